/*
 * Gives a view three button references and, beside each, a callback slot for its owner to fill.
 * The buttons carry no verdict text themselves.
 */
#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>

namespace UI {
class Button;
}

namespace ReviewTool {

// The three verdict buttons: reject, approve with changes, approve.
class SessionItemStatusBehaviour : public Engine::ComponentT<SessionItemStatusBehaviour, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemStatusBehaviour> aTable);

    // SessionItemStatusPanelBehaviour::SetData assigns all three slots. They take no argument, so
    // which slot is called is the only sign of the verdict chosen.
    FreshOnCopy<std::function<void()>> OnRejectClick;
    FreshOnCopy<std::function<void()>> OnApproveWithChangesClick;
    FreshOnCopy<std::function<void()>> OnApproveClick;
    Engine::Ref<UI::Button> RejectButton;
    Engine::Ref<UI::Button> ApproveWithChangesButton;
    Engine::Ref<UI::Button> ApproveButton;

    void OnRejectClickHandler();
    void OnApproveWithChangesClickHandler();
    void OnApproveClickHandler();

protected:
    void OnStart() override;
};

} // namespace ReviewTool

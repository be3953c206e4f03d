/*
 * Declares a small view with two buttons that knows nothing of sessions or positions: its owner
 * decides what a click does and when a button is enabled.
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

// The previous and next buttons of the review screen.
class SessionItemNavigationBehaviour : public Engine::ComponentT<SessionItemNavigationBehaviour, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemNavigationBehaviour> aTable);

    // May be empty, in which case the click is ignored; assigning a new function replaces the old
    // one.
    FreshOnCopy<std::function<void()>> OnRightClick;
    FreshOnCopy<std::function<void()>> OnLeftClick;
    // Either button may be unset: wiring and enabling then skip it, and the other still works.
    Engine::Ref<UI::Button> RightButton;
    Engine::Ref<UI::Button> LeftButton;

    void SetRightButtonEnabled(bool aEnabled);
    void SetLeftButtonEnabled(bool aEnabled);
    void OnRightClickHandler();
    void OnLeftClickHandler();

protected:
    void OnStart() override;
};

} // namespace ReviewTool

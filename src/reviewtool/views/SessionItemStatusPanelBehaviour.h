#pragma once

#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

class Session;

namespace ReviewTool {

class SessionItemStatusBehaviour;

// The status panel: turns the verdict buttons into verdict texts.
class SessionItemStatusPanelBehaviour : public Engine::ComponentT<SessionItemStatusPanelBehaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemStatusPanelBehaviour> aTable);

    // (verdict: a SessionItemStatus value)
    FreshOnCopy<std::function<void(const std::string&)>> OnSessionItemStatusChanged;
    Engine::Ref<SessionItemStatusBehaviour> SessionItemStatus;

    // The buttons act only once a session is given.
    void SetData(const std::shared_ptr<Session>& aSession);
    void OnRejectClickHandler();
    void OnApproveWithChangesClickHandler();
    void OnApproveClickHandler();

private:
    void Report(const std::string& aVerdict);
};

} // namespace ReviewTool

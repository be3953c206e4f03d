/*
 * Declares the panel component that ties a finish button to a session: SetData stores the session
 * and hooks the button, and a click hands that session to OnSessionFinish.
 */
#pragma once

#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>

class Session;

namespace ReviewTool {

class SessionFinishBehavior;

// The finish panel: its button reports the session it was given.
class SessionItemFinishPanelBehaviour : public Engine::ComponentT<SessionItemFinishPanelBehaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemFinishPanelBehaviour> aTable);

    FreshOnCopy<std::function<void(const std::shared_ptr<Session>&)>> OnSessionFinish;
    Engine::Ref<ReviewTool::SessionFinishBehavior> SessionFinishBehavior;
    // Whatever SetData last received, null included; a click reports it as it is.
    std::shared_ptr<Session> currentSession;

    void SetData(const std::shared_ptr<Session>& aSession);
    void OnButtonClickHandler();
};

} // namespace ReviewTool

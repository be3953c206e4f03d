/*
 * Keeps the current state and the last announced state in two process-wide slots and moves them at
 * different times. SetState replaces the current one at once and starts a coroutine on the
 * application behaviour; at the end of the frame that coroutine updates the announced one and
 * sends the notification. In between, State() is already new while Announced() is still old.
 */
#include "src/reviewtool/state/ApplicationStateProxy.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/state/ApplicationState.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace ReviewTool {

// A friend of the proxy, since the coroutine writes the private LastAnnounced slot. Key and state
// are taken by value, so they outlive the SetState call that passed them.
struct StateAnnouncement {
    static Engine::Routine AtEndOfFrame(std::string aFacadeKey, std::shared_ptr<AppStateVO> aState)
    {
        co_await Engine::WaitForEndOfFrame{};
        // The facade is looked up by key only after the wait; if the core is gone by then, nothing
        // is announced and the slot stays as it was.
        if (Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey)) {
            // Set before the notification goes out, so a receiver that asks Announced() gets the
            // state it is being told about.
            ApplicationStateProxy::LastAnnounced() = aState;
            facade->SendNotification(BikeloftReviewToolNotes::APPLICATION_STATE_UPDATED, aState);
        }
    }
};

std::shared_ptr<AppStateVO>& ApplicationStateProxy::Current()
{
    static std::shared_ptr<AppStateVO> current =
        std::make_shared<AppStateVO>(ApplicationState::DEFAULT, ApplicationSubState::DEFAULT);
    return current;
}

std::shared_ptr<AppStateVO>& ApplicationStateProxy::LastAnnounced()
{
    static std::shared_ptr<AppStateVO> announced =
        std::make_shared<AppStateVO>(ApplicationState::DEFAULT, ApplicationSubState::DEFAULT);
    return announced;
}

const std::shared_ptr<AppStateVO>& ApplicationStateProxy::State()
{
    return Current();
}

const std::shared_ptr<AppStateVO>& ApplicationStateProxy::Announced()
{
    return LastAnnounced();
}

void ApplicationStateProxy::ResetProcessState()
{
    Current() = std::make_shared<AppStateVO>(ApplicationState::DEFAULT, ApplicationSubState::DEFAULT);
    LastAnnounced() = std::make_shared<AppStateVO>(ApplicationState::DEFAULT, ApplicationSubState::DEFAULT);
}

bool ApplicationStateProxy::isStateChanged(const AppStateVO& aState) const
{
    const AppStateVO& current = *State();
    return aState.State != current.State || aState.SubState != current.SubState;
}

void ApplicationStateProxy::SetState(const std::shared_ptr<AppStateVO>& aState)
{
    // Null, or a pair equal to the current one, changes nothing and announces nothing.
    if (!aState || !isStateChanged(*aState))
        return;
    // A new record with the two names only. Linking the current record itself would keep its own
    // PreviousState alive and let the chain grow with each change.
    aState->PreviousState = std::make_shared<AppStateVO>(State()->State, State()->SubState);
    // The change stands even when no behaviour is found below; then only a warning follows and
    // Announced() does not move.
    Current() = aState;
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    CoreBehaviour* behaviour = facade ? facade->GetAppBehavior() : nullptr;
    if (!behaviour) {
        AppLogger::LogWarning("ApplicationStateProxy: no application behaviour to announce " + aState->ToString());
        return;
    }
    behaviour->StartCoroutine(StateAnnouncement::AtEndOfFrame(facade->GetMultitonKey(), aState));
}

} // namespace ReviewTool

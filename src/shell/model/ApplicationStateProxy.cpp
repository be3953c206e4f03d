/*
 * Keeps the current application state and menu state, and announces each real change by
 * notification. Both setters store the new value before sending, so a handler that asks the proxy
 * already sees it.
 */
#include "src/shell/model/ApplicationStateProxy.h"

#include "platform/input/GestureSystem.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/utilities/logging/AppLogger.h"

namespace Bikeloft {

// Starting with a real object keeps _AppState non-null, which IsStateChanged relies on.
ApplicationStateProxy::ApplicationStateProxy()
    : Mvc::Proxy(NAME), _AppState(std::make_shared<AppStateVO>(ApplicationState::INIT, ApplicationSubState::DEFAULT))
{}

bool ApplicationStateProxy::IsStateChanged(const AppStateVO& aState) const
{
    return aState.State != _AppState->State || aState.SubState != _AppState->SubState;
}

void ApplicationStateProxy::SetState(const std::shared_ptr<AppStateVO>& aState)
{
    // A started pinch or swipe must not carry over into the next screen,
    // even when the request changes nothing.
    Input::GestureSystem::Instance().ResetGestures();
    if (!aState || !IsStateChanged(*aState)) {
        return;
    }
    AppLogger::Log("ApplicationStateProxy::SetState -> " + aState->State + ":" + aState->SubState);
    // Copies just the two names, so the old state's own PreviousState is dropped and no chain of
    // past states builds up. This writes into the caller's object, which then becomes the current
    // state.
    aState->PreviousState = std::make_shared<AppStateVO>(_AppState->State, _AppState->SubState);
    _AppState = aState;
    SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, aState);
    // Only after the announcement: its handlers still read false.
    if (aState->State == ApplicationState::START) {
        _ApplicationStarted = true;
    }
}

void ApplicationStateProxy::SetMenuState(MenuState aState)
{
    // An unchanged menu state returns before the gesture reset, unlike in SetState.
    if (aState == _MenuState) {
        return;
    }
    AppLogger::Log("ApplicationStateProxy::SetMenuState -> " + MenuStates::Name(_MenuState) + ":" +
                   MenuStates::Name(aState));
    _MenuState = aState;
    Input::GestureSystem::Instance().ResetGestures();
    SendNotification(BikeloftNotes::MENU_STATE_UPDATED, aState);
}

} // namespace Bikeloft

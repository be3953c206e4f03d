/*
 * Turns a notification into an application state and hands it to the state proxy. MapToState is a
 * pure lookup on the notification's name, and for two names on its body as well;
 * SetApplicationState then applies the result or drops it. Null is the common signal for "leave
 * the state as it is", so an unmapped name needs no handling of its own.
 */
#include "src/reviewtool/commands/SetApplicationStateCommand.h"

#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/SettingsNotes.h"
#include "src/reviewtool/state/ApplicationState.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

namespace {

std::shared_ptr<AppStateVO> Make(const char* aState, const char* aSubState = ApplicationSubState::DEFAULT)
{
    return std::make_shared<AppStateVO>(aState, aSubState);
}

} // namespace

std::shared_ptr<AppStateVO> SetApplicationStateCommand::MapToState(const Mvc::Notification& aNotification)
{
    const std::string& name = aNotification.GetName();
    using Notes = BikeloftReviewToolNotes;
    if (name == CoreNotes::APPLICATION_READY)
        return Make(ApplicationState::READY);
    if (name == SettingsNotes::SETTINGS_DATA_LOADED)
        return Make(ApplicationState::LOAD_LOCALIZATION);
    if (name == LocalizationNotes::LOCALE_UPDATED)
        return Make(ApplicationState::CHECK_LOGIN);
    if (name == Notes::LOGIN_STATUS_CHANGED) {
        const LoginState* login = aNotification.GetBody().As<LoginState>();
        // A body that holds no LoginState asks for no state, as do the login values that the
        // switch does not list.
        if (!login)
            return nullptr;
        switch (*login) {
        case LoginState::LOGIN_SUCCESSFUL:
            return Make(ApplicationState::LOAD_DATA);
        case LoginState::LOGOUT:
            return Make(ApplicationState::LOGOUT);
        case LoginState::INIT:
            return Make(ApplicationState::LOGIN);
        default:
            return nullptr;
        }
    }
    if (name == CoreNotes::PRODUCT_DATA_COMPLETE)
        return Make(ApplicationState::LOAD_MANIFEST);
    // Finishing a session leads back to the same session list that the loaded manifest first
    // opens.
    if (name == Notes::MANIFEST_DATA_LOADED || name == Notes::SESSION_FINISHED)
        return Make(ApplicationState::RUNNING, ApplicationSubState::SESSIONS);
    if (name == Notes::SELECTED_SESSION_CHANGED)
        return Make(ApplicationState::RUNNING, ApplicationSubState::REVIEW);
    // Here the sender picks the state: the body itself is the state record, as
    // StartApplicationCommand sends it with READY.
    if (name == Notes::SET_APPLICATION_STATE)
        return aNotification.GetBody().Record<AppStateVO>();
    return nullptr;
}

void SetApplicationStateCommand::Execute(const Mvc::Notification& aNotification)
{
    AppLogger::Log("SET APPLICATION STATE: " + aNotification.GetName());
    SetApplicationState(MapToState(aNotification));
}

void SetApplicationStateCommand::SetApplicationState(const std::shared_ptr<AppStateVO>& aState)
{
    // An empty state name is dropped like null, so a record sent with SET_APPLICATION_STATE must
    // name its state to have an effect.
    if (!aState || aState->State.empty())
        return;
    if (auto* proxy = Retrieve<ApplicationStateProxy>())
        proxy->SetState(aState);
}

} // namespace ReviewTool

/*
 * Turns an announced application state into the notifications that carry it out. Execute compares
 * the state's name with the known ones and calls the matching handler, which mostly just sends a
 * notification for other parts to act on. READY also announces the next state, LOAD_SETTINGS,
 * itself; the other handlers leave the next step to whoever receives their notifications. The
 * command keeps no data of its own between runs.
 */
#include "src/reviewtool/commands/CheckApplicationStateCommand.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/CoreNotes.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/SettingsNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/state/AppStateVO.h"
#include "src/reviewtool/state/ApplicationState.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

namespace {
// Sent wrapped in std::string, so the CHANGE_VIEW body has the same type as the sub-state that
// HandleStateRunning sends.
constexpr const char* VIEW_START = "start";
constexpr const char* VIEW_QUIT = "quit";
} // namespace

void CheckApplicationStateCommand::Execute(const std::shared_ptr<AppStateVO>& aState)
{
    if (!aState)
        return;
    AppLogger::Log("NEW APPLICATION STATE: " + aState->State);
    const std::string& state = aState->State;
    // The names are compared as strings and at most one handler runs. An unknown name has been
    // logged by now and has no other effect.
    if (state == ApplicationState::READY)
        HandleStateReady();
    else if (state == ApplicationState::LOAD_SETTINGS)
        HandleStateLoadSettings();
    else if (state == ApplicationState::LOAD_LOCALIZATION)
        HandleStateLoadLocalization();
    else if (state == ApplicationState::CHECK_LOGIN)
        HandleStateCheckLogin();
    else if (state == ApplicationState::LOGIN)
        HandleStateLogin();
    else if (state == ApplicationState::LOAD_DATA)
        HandleStateLoadData();
    else if (state == ApplicationState::LOAD_MANIFEST)
        HandleStateLoadManifest();
    else if (state == ApplicationState::RUNNING)
        HandleStateRunning(aState->SubState);
    else if (state == ApplicationState::LOGOUT)
        HandleStateLogout();
    else if (state == ApplicationState::QUIT)
        HandleStateQuit();
}

void CheckApplicationStateCommand::HandleStateReady()
{
    SendNotification(CoreNotes::APPLICATION_READY);
    SendNotification(ViewNotes::CHANGE_VIEW, std::string(VIEW_START));
    // Sent last, so the ready notice and the start view are requested before the settings load is
    // set off.
    SendNotification(BikeloftReviewToolNotes::SET_APPLICATION_STATE,
                     std::make_shared<AppStateVO>(ApplicationState::LOAD_SETTINGS, ApplicationSubState::DEFAULT));
}

void CheckApplicationStateCommand::HandleStateLoadSettings()
{
    SendNotification(SettingsNotes::LOAD_SETTINGS_DATA);
}

void CheckApplicationStateCommand::HandleStateLoadLocalization()
{
    SendNotification(BikeloftReviewToolNotes::LOAD_LOCALIZATION_DATA);
}

void CheckApplicationStateCommand::HandleStateCheckLogin()
{
    SendNotification(BikeloftReviewToolNotes::CHECK_LOGIN_STATUS);
}

// The start view is requested before the popup, so the login is asked for over that view whichever
// one was open.
void CheckApplicationStateCommand::HandleStateLogin()
{
    SendNotification(ViewNotes::CHANGE_VIEW, std::string(VIEW_START));
    SendNotification(ViewNotes::SHOW_LOGIN_POPUP);
}

void CheckApplicationStateCommand::HandleStateLoadData()
{
    SendNotification(BikeloftReviewToolNotes::LOAD_FEED_DATA);
}

void CheckApplicationStateCommand::HandleStateLoadManifest()
{
    SendNotification(BikeloftReviewToolNotes::LOAD_MANIFEST);
}

// The sub-state is itself the name of the view to open and is passed on unchecked, even when
// empty.
void CheckApplicationStateCommand::HandleStateRunning(const std::string& aSubState)
{
    AppLogger::Log("RUNNING: " + aSubState);
    SendNotification(ViewNotes::CHANGE_VIEW, aSubState);
}

// Unlike LOGIN, this does not ask for the popup directly; it returns to the start view and has the
// login status checked again.
void CheckApplicationStateCommand::HandleStateLogout()
{
    SendNotification(ViewNotes::CHANGE_VIEW, std::string(VIEW_START));
    SendNotification(BikeloftReviewToolNotes::CHECK_LOGIN_STATUS);
}

void CheckApplicationStateCommand::HandleStateQuit()
{
    SendNotification(ViewNotes::CHANGE_VIEW, std::string(VIEW_QUIT));
    // The cast gives null for a missing facade or one of another type. Without a behaviour to
    // call, only the quit view is requested.
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    if (CoreBehaviour* behaviour = facade ? facade->GetAppBehavior() : nullptr)
        behaviour->QuitApplication();
}

void CheckApplicationStateCommand::HandleStateDownloadData()
{
    SendNotification(BikeloftReviewToolNotes::LOAD_ALL_SEGMENT_SCENES);
}

} // namespace ReviewTool

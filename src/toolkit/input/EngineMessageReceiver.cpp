/*
 * Tracks one pending sign-in through two flags. StartWatchForReply arms the watch, the next resume
 * starts the countdown, and then either OnAuthReply or the timeout in Update clears both flags and
 * sends a notification.
 */
#include "src/toolkit/input/EngineMessageReceiver.h"

#include "platform/engine/Log.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/core/notes/CoreNotes.h"

void EngineMessageReceiver::Start()
{
    Engine::Log::Info("EngineMessageReceiver: Start");
}

void EngineMessageReceiver::StartWatchForReply()
{
    _watchForReply = true;
    _appResumed = false;
    _watchForReplyStartTime = Now();
}

void EngineMessageReceiver::OnApplicationPause(bool aPaused)
{
    if (aPaused || !_watchForReply) {
        return;
    }
    Engine::Log::Info("EngineMessageReceiver::Watching for auth reply timeout started...");
    // The clock restarts on resume, so time spent away in the browser does not count towards the
    // limit.
    _watchForReplyStartTime = Now();
    _appResumed = true;
}

void EngineMessageReceiver::Update()
{
    // Until the app has resumed there is no timeout. The wait must exceed 3 seconds; exactly 3
    // still waits.
    if (!_appResumed || Now().SecondsSince(_watchForReplyStartTime) <= _maxSecondsToWaitForAuthReply) {
        return;
    }
    Engine::Log::Warning("EngineMessageReceiver::No auth reply received, assuming the user cancelled or was unable to "
                         "complete the sign-in.");
    // Both flags are cleared before sending, so a handler that starts a new watch does not have it
    // wiped afterwards.
    _watchForReply = false;
    _appResumed = false;
    ApplicationFacade::GetInstance()->SendNotification(ApplicationNotes::LOGIN_CANCEL);
}

void EngineMessageReceiver::OnAuthReply(const std::string& aReply)
{
    _watchForReply = false;
    _appResumed = false;
    // The reply carries the sign-in result: it never goes to the log.
    Engine::Log::Warning("EngineMessageReceiver: auth reply received");
    if (aReply == EXIT_REPLY) {
        ApplicationFacade::GetInstance()->SendNotification(ApplicationNotes::LOGIN_CANCEL);
    } else {
        ApplicationFacade::GetInstance()->SendNotification(CoreNotes::ENGINE_MESSAGE_RECEIVED, aReply);
    }
}

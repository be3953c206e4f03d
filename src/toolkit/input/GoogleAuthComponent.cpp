/*
 * Bridges a social sign-in result to the installed hooks and the loading indicator.
 * GoogleAuthSuccess hands over the message, resets the response and starts WaitForResponse, which
 * polls each frame until a download handler sets the response or time runs out. The hooks are
 * static, so they are shared by all instances and must be installed before a success arrives.
 */
#include "src/toolkit/input/GoogleAuthComponent.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"

namespace {

// A function-local static is built on first use, so hooks can be installed at any point of
// startup.
GoogleAuthComponent::Hooks& InstalledHooks()
{
    static GoogleAuthComponent::Hooks hooks;
    return hooks;
}

} // namespace

void GoogleAuthComponent::DescribeProperties(Engine::PropertyTable<GoogleAuthComponent>)
{}

void GoogleAuthComponent::SetHooks(Hooks aHooks)
{
    InstalledHooks() = std::move(aHooks);
}

void GoogleAuthComponent::Start()
{
    Engine::DontDestroyOnLoad(GetGameObject());
}

void GoogleAuthComponent::GoogleAuthSuccess(const std::string& aMessage)
{
    // The message carries the social sign-in's token: never logged.
    const Hooks& hooks = InstalledHooks();
    // A missing hook counts as a refusal. Returning here leaves the loading indicator unopened and
    // no wait running.
    if (!hooks.OnSuccess || !hooks.OnSuccess(aMessage)) {
        AppLogger::LogWarning("GoogleAuthComponent: the social sign-in result cannot be kept");
        return;
    }
    // Must be reset before the wait starts, or the answer to an earlier sign-in would end it at
    // once.
    response = AuthResponse::NONE;
    StartCoroutine(WaitForResponse());
    if (ApplicationFacade* facade = ApplicationFacade::GetInstance()) {
        facade->SendNotification(CoreNotes::LOADING_START, std::optional<std::string>());
        facade->SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                                 std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0, false));
    }
}

Engine::Routine GoogleAuthComponent::WaitForResponse()
{
    const float started = Engine::Time::GetUnscaledTime();
    // Unscaled time keeps the limit at real seconds even when game time is slowed or stopped.
    while (response == AuthResponse::NONE && Engine::Time::GetUnscaledTime() - started < MAX_WAIT_SECONDS) {
        co_await Engine::WaitForEndOfFrame{};
    }
    if (response == AuthResponse::NONE) {
        AppLogger::LogWarning("GoogleAuthComponent: no answer to the social sign-in in time");
    } else if (const Hooks& hooks = InstalledHooks(); hooks.OnResponse) {
        hooks.OnResponse(response);
    }
    // Sent after an answer and after a timeout alike, to balance the LOADING_START from
    // GoogleAuthSuccess.
    if (ApplicationFacade* facade = ApplicationFacade::GetInstance()) {
        facade->SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>());
        facade->SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                                 std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::GENERAL));
    }
}

void GoogleAuthComponent::GoogleAuthFail(const std::string& aMessage)
{
    AppLogger::LogWarning("GoogleAuthComponent.GoogleAuthFail: {0}", aMessage);
}

void GoogleAuthComponent::HandleonDownloadComplete(const std::string&)
{
    response = AuthResponse::GOOD;
}

void GoogleAuthComponent::HandleonDownloadError(const std::string& aErrorMessage)
{
    // Other errors leave the response at NONE, so the wait goes on until its time limit and
    // OnResponse is not called.
    if (aErrorMessage.find("(400) Bad Request") != std::string::npos) {
        response = AuthResponse::ERROR_400;
    }
}

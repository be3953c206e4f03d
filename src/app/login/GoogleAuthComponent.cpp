/*
 * Bridges a native sign-in result and the web request that follows it. GoogleAuthSuccess stores
 * the login on the profile, shows the loading indicator and starts a coroutine; the download
 * handlers only set response, which the coroutine polls each frame. When an answer or the time
 * limit ends the wait, the coroutine picks the menu and closes the indicator.
 */
#include "src/app/login/GoogleAuthComponent.h"

#include "src/app/model/BikeloftNotes.h"
#include "src/app/model/MenuState.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/auth/SocialLoginVO.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

void GoogleAuthComponent::Start()
{
    // The object has to outlive scene changes, since the sign-in result is delivered to it.
    Engine::DontDestroyOnLoad(GetGameObject());
}

void GoogleAuthComponent::GoogleAuthSuccess(const std::string& aMessage)
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    auto* profile = facade ? facade->Retrieve<UserProfileProxy>() : nullptr;
    if (!profile) {
        AppLogger::LogWarning("GoogleAuthComponent: no UserProfileProxy; the social sign-in is dropped");
        return;
    }
    auto record = SocialLoginVO::FromJson(aMessage);
    if (!record) {
        AppLogger::LogWarning("GoogleAuthComponent: the social sign-in message is no JSON object");
        return;
    }
    record->provider = PROVIDER;
    profile->socialLoginVO = record;
    // Must be reset before the coroutine starts, or the answer to an earlier sign-in would end the
    // new wait at once. It also makes the coroutine wait at least one frame, so its finish notes
    // follow the start notes below.
    response = AuthResponse::NONE;
    StartCoroutine(WaitForResponse());
    facade->SendNotification(CoreNotes::LOADING_START, std::optional<std::string>());
    facade->SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                             std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0, false));
}

Engine::Routine GoogleAuthComponent::WaitForResponse()
{
    // Unscaled time keeps the limit in real seconds even if the game time is slowed or paused: a
    // wait begun at 100 ends by about 130.
    const float started = Engine::Time::GetUnscaledTime();
    while (response == AuthResponse::NONE && Engine::Time::GetUnscaledTime() - started < MAX_WAIT_SECONDS) {
        co_await Engine::WaitForEndOfFrame{};
    }
    // Fetched again, as the facade may have gone while the coroutine waited.
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    if (!facade) {
        co_return;
    }
    if (response == AuthResponse::ERROR_400) {
        facade->SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::OpenSocialLoginRegistration);
    } else if (response == AuthResponse::GOOD) {
        facade->SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
    } else {
        AppLogger::LogWarning("GoogleAuthComponent: no answer to the social sign-in in time");
    }
    // Reached after success, refusal and time-out alike, so the indicator opened by
    // GoogleAuthSuccess is closed in each case.
    facade->SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>());
    facade->SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                             std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::GENERAL));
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
    // Only a 400 answer ends the wait. Other errors leave response at NONE, and the coroutine
    // polls on until its time limit.
    if (aErrorMessage.find("(400) Bad Request") != std::string::npos) {
        response = AuthResponse::ERROR_400;
    }
}

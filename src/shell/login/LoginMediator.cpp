/*
 * Drives sign-in, restore, cancel and sign-out by turning notifications into calls on WebApiProxy,
 * and the resulting statuses into notifications for the rest of the app. A request handler mostly
 * just starts the work; the outcome arrives in HandleLoginStatusChanged, which stores the status
 * and uses Start to run one of four static routines. Those close the loading indicator, announce a
 * LoginEvent or show a box, as the status needs. The static flag StartupLogin links the steps:
 * ShowBox and OnProfileFetched read it to tell a quiet start-up restore from a sign-in by hand.
 */
#include "src/shell/login/LoginMediator.h"

#include "src/shell/login/DeviceAuthorizationResponseParams.h"
#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/NotificationParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountNotes.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/SocialLoginVO.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/toolkit/input/GoogleAuthComponent.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/RoutineFactory.h"

namespace Bikeloft {

// Raised by LOGIN_RESTORE and by an ACCESS_TOKEN_REFRESH status; lowered by OnLoginError,
// OnLoggedOut, OnProfileFetched, and by OnLoginRestore when restoreLogin answers INIT.
// OnLoginSuccess leaves it alone, because OnProfileFetched still has to read it.
bool LoginMediator::StartupLogin = false;

LoginMediator::LoginMediator() : BaseViewMediator(NAME)
{
    // No view: nothing to create or adopt.
    SetPrefabPath("");
    SetComponentName("");
}

void LoginMediator::OnRegister()
{
    BaseViewMediator::OnRegister();
    InstallSocialSignInHooks();
}

void LoginMediator::InstallSocialSignInHooks()
{
    // The hooks capture nothing and look the facade up on each call, so they hold no pointer to a
    // mediator and stay usable after one is gone.
    GoogleAuthComponent::SetHooks({
        [](const std::string& aMessage) {
            ApplicationFacade* facade = ApplicationFacade::GetInstance();
            auto* profile = facade ? facade->Retrieve<UserProfileProxy>() : nullptr;
            auto record = profile ? SocialLoginVO::FromJson(aMessage) : nullptr;
            if (!record) {
                return false;
            }
            // Set after parsing, so it replaces any provider the message may have carried.
            record->provider = "Google";
            profile->socialLoginVO = record;
            return true;
        },
        [](GoogleAuthComponent::AuthResponse aResponse) {
            if (ApplicationFacade* facade = ApplicationFacade::GetInstance()) {
                facade->SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE,
                                         aResponse == GoogleAuthComponent::AuthResponse::ERROR_400
                                             ? MenuState::OpenSocialLoginRegistration
                                             : MenuState::Close);
            }
        },
    });
}

void LoginMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(BikeloftNotes::LOGIN_START, &LoginMediator::OnLoginStart)
        .On(BikeloftNotes::LOGIN_LOGOUT, &LoginMediator::OnLogout)
        .On(BikeloftNotes::LOGIN_CANCEL, &LoginMediator::OnLogInCancel)
        .On(BikeloftNotes::LOGIN_RESTORE,
            [this] {
                // The flag goes up first: if the account is already signed in, OnLoginRestore
                // starts OnProfileFetched itself, and that routine would otherwise show the
                // success box instead of asking for the garage list.
                StartupLogin = true;
                OnLoginRestore();
            })
        .On(BikeloftNotes::DEVICE_AUTHORIZATION_RECEIVED, &LoginMediator::OnDeviceAuthorizationReceived);
}

void LoginMediator::OnLoginStart(const std::shared_ptr<LoginCredentialsVO>& aCredentials)
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web) {
        return;
    }
    // Sent only once the web API is known to exist, so the indicator is not opened for a sign-in
    // that cannot start. FinishLoading closes it by the same tag.
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(LOADING_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0, false));
    // Both halves must be filled to count as typed: a name with an empty password, or a null body,
    // takes the login() without arguments. A typed pair whose call is in progress matches none of
    // the branches below, so the indicator stays up until a later status closes it.
    const bool typed = aCredentials && !aCredentials->Username.empty() && !aCredentials->Password.empty();
    const LoginState result = typed ? web->login(aCredentials->Username, aCredentials->Password) : web->login();
    if (result == LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS && !typed) {
        // The buyer may give up waiting for the browser's page.
        SendNotification(CoreNotes::LOADING_CANCEL_OFFER,
                         std::make_shared<NotificationParams>(BikeloftNotes::LOGIN_CANCEL.GetName()));
    } else if (result == LoginState::LOGIN_SUCCESSFUL) {
        // An offline dealer, signed in at once.
        SendNotification(AccountNotes::LOGIN_STATUS, static_cast<int>(result));
    } else if (result != LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS) {
        // Already signed in, or a pair the menu should not have sent: no
        // status follows, so the indicator closes here.
        AppLogger::LogWarning("LoginMediator: sign-in not started: {0}", LoginStateName(result));
        FinishLoading();
    }
}

// Asks for the sign-out and announces the changed configurations; the event and the box come from
// OnLoggedOut, once LOGIN_SUCCESSFUL_LOGGED_OUT arrives.
void LoginMediator::OnLogout()
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web) {
        return;
    }
    web->logout(true);
    SendNotification(BikeloftNotes::API_CONFIGS_UPDATED, std::optional<bool>(true));
}

void LoginMediator::OnLogInCancel()
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web) {
        return;
    }
    web->LogInCancel();
    // Closed here because HandleLoginStatusChanged starts no routine for LOGIN_CANCELED.
    FinishLoading();
}

void LoginMediator::OnLoginRestore()
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web) {
        return;
    }
    // With a live sign-in there is no restore to wait for, so the event and the profile step are
    // started from here.
    if (WebApiProxy::isLoggedIn(true)) {
        SendLoginEvent(LoginEvent::EVENT_LOGGED_IN);
        Start(&LoginMediator::OnProfileFetched);
        return;
    }
    // On INIT the flag is lowered at once; left up, it would silence the boxes of the next sign-in
    // by hand.
    if (web->restoreLogin() == LoginState::INIT) {
        StartupLogin = false;
    }
}

void LoginMediator::OnDeviceAuthorizationReceived(const std::shared_ptr<DeviceAuthorizationResponseParams>&)
{
    FinishLoading();
}

void LoginMediator::HandleLoginStatusChanged(int aStatus, const std::string& aType)
{
    BaseViewMediator::HandleLoginStatusChanged(aStatus, aType);
    const auto status = static_cast<LoginState>(aStatus);
    AppLogger::LogWarning("LoginMediator: HandleLoginStatusChanged -> {0}", LoginStateName(status));
    // Stored before the switch, because the routines receive only a weak pointer and OnLoginError
    // picks its text from this field.
    _loginState = status;
    switch (status) {
    case LoginState::NO_INTERNET_CONNECTION:
    case LoginState::LOGIN_BAD_COMBINATION_EMAIL_PASSWORD:
    case LoginState::LOGIN_UNSUCCESSFUL:
    case LoginState::LOGIN_TIMEOUT:
        Start(&LoginMediator::OnLoginError);
        break;
    case LoginState::LOGIN_SUCCESSFUL:
        Start(&LoginMediator::OnLoginSuccess);
        break;
    case LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT:
        Start(&LoginMediator::OnLoggedOut);
        break;
    // Handled like a start-up restore: the next fetched profile asks for the garage list without a
    // success box.
    case LoginState::ACCESS_TOKEN_REFRESH:
        StartupLogin = true;
        break;
    case LoginState::USER_PROFILE_FETCHED:
        Start(&LoginMediator::OnProfileFetched);
        break;
    default:
        break;
    }
}

void LoginMediator::Start(Engine::Routine (*aRoutine)(std::weak_ptr<LoginMediator>))
{
    auto* application = Retrieve<ApplicationProxy>();
    if (!application) {
        AppLogger::LogWarning("LoginMediator: no ApplicationProxy; the login status is not handled");
        return;
    }
    // The queued routine holds a weak pointer, so it does not keep the mediator alive, and it
    // skips its work when lock() fails. shared_from_this() needs a shared_ptr that already owns
    // the mediator, so Start cannot be used from the constructor.
    std::weak_ptr<LoginMediator> self = shared_from_this();
    application->StartCoroutine(Engine::RoutineFactory([aRoutine, self] { return aRoutine(self); }));
}

Engine::Routine LoginMediator::OnLoginError(std::weak_ptr<LoginMediator> aSelf)
{
    if (auto self = aSelf.lock()) {
        AppLogger::LogWarning("LoginMediator::OnLoginError: state: {0} - StartupLogin: {1}",
                              LoginStateName(self->_loginState), StartupLogin);
        self->FinishLoading();
        auto* web = self->Retrieve<WebApiProxy>();
        const bool noBrowser =
            self->_loginState == LoginState::LOGIN_UNSUCCESSFUL && web && web->GetAccount().LastSignInFoundNoBrowser();
        // LOGIN_UNSUCCESSFUL gives LOGIN_NO_BROWSER if the last attempt found no browser, else its
        // own key. NO_INTERNET_CONNECTION and LOGIN_TIMEOUT share the last key.
        const char* key = self->_loginState == LoginState::LOGIN_BAD_COMBINATION_EMAIL_PASSWORD
                              ? "LOGIN_BAD_COMBINATION_EMAIL_PASSWORD"
                          : noBrowser                                           ? "LOGIN_NO_BROWSER"
                          : self->_loginState == LoginState::LOGIN_UNSUCCESSFUL ? "LOGIN_UNSUCCESSFUL"
                                                                                : "LOGIN_TIMEOUT";
        self->ShowBox(key, false, noBrowser ? NO_BROWSER_TEXT : "NA");
        // Lowered only after ShowBox, which reads it: a failed start-up restore stays silent, and
        // the next failure is shown.
        StartupLogin = false;
    }
    // The co_await is what makes this function a coroutine. The strong pointer above is out of
    // scope by now, so the wait does not prolong the mediator's life.
    co_await Engine::WaitForNextFrame{};
}

Engine::Routine LoginMediator::OnLoginSuccess(std::weak_ptr<LoginMediator> aSelf)
{
    if (auto self = aSelf.lock()) {
        self->FinishLoading();
        self->SendLoginEvent(LoginEvent::EVENT_LOGGED_IN);
    }
    co_await Engine::WaitForNextFrame{};
}

Engine::Routine LoginMediator::OnLoggedOut(std::weak_ptr<LoginMediator> aSelf)
{
    if (auto self = aSelf.lock()) {
        self->SendLoginEvent(LoginEvent::EVENT_LOGGED_OUT);
        self->ShowBox("LOGIN_SUCCESSFUL_LOGGED_OUT", false);
        StartupLogin = false;
    }
    co_await Engine::WaitForNextFrame{};
}

Engine::Routine LoginMediator::OnProfileFetched(std::weak_ptr<LoginMediator> aSelf)
{
    if (auto self = aSelf.lock()) {
        self->SendNotification(BikeloftNotes::LOGIN_STATUS_COMPLETE);
        self->FinishLoading();
        self->SendLoginEvent(LoginEvent::EVENT_PROFILE_FETCHED);
        // Both ways lead to API_GET_ALL_CONFIGS: at once after a start-up restore, otherwise
        // through the box's callback and OnLoginOK.
        if (StartupLogin) {
            self->SendNotification(BikeloftNotes::API_GET_ALL_CONFIGS);
        } else {
            self->ShowBox("LOGIN_SUCCESSFUL", true);
        }
        StartupLogin = false;
    }
    co_await Engine::WaitForNextFrame{};
}

void LoginMediator::SendLoginEvent(LoginEvent aEvent)
{
    // The body travels as a plain int, so EVENT_PROFILE_FETCHED goes out as 2.
    SendNotification(ViewNotes::LOGIN_EVENT, static_cast<int>(aEvent));
}

void LoginMediator::FinishLoading()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG));
}

void LoginMediator::ShowBox(const std::string& aKey, bool aAskForGarageOnClose, const std::string& aFallback)
{
    auto* texts = Retrieve<LocalizationProxy>();
    if (!texts || StartupLogin) {
        return;
    }
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = TextFor(aKey, aFallback);
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    if (aAskForGarageOnClose) {
        // The callback can run long after this call, so it holds the mediator weakly and does
        // nothing once that is gone.
        std::weak_ptr<LoginMediator> self = shared_from_this();
        box->Callback = [self](const std::string&, std::uint32_t) {
            if (auto mediator = self.lock()) {
                mediator->OnLoginOK();
            }
        };
    }
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void LoginMediator::OnLoginOK()
{
    SendNotification(BikeloftNotes::API_GET_ALL_CONFIGS);
}

} // namespace Bikeloft

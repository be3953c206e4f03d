#pragma once

#include "src/shell/login/LoginEvent.h"
#include "src/shell/views/BaseViewMediator.h"
#include "src/services/auth/LoginState.h"

#include "platform/engine/Routine.h"

#include <memory>
#include <string>

class LoginCredentialsVO;
class DeviceAuthorizationResponseParams;

namespace Bikeloft {

// The login flow: takes the requests to sign in, restore, cancel and sign
// out, calls the account session of WebApiProxy, and turns every
// "Bikeloft.LoginStatus" into the loading indicator, "ViewNotes.LoginEvent",
// the result boxes and, after a sign-in, the request for the garage list.
// It has no view. Each status's work runs as a routine on the main thread.
class LoginMediator : public BaseViewMediator, public std::enable_shared_from_this<LoginMediator> {
public:
    static constexpr const char* NAME = "LoginMediator";
    static constexpr const char* LOADING_TAG = "Login";

    LoginMediator();

    void HandleLoginStatusChanged(int aStatus, const std::string& aType) override;

    // Set while the start-up restore runs: no boxes, and a fetched profile
    // asks for the garage list at once. Outlives the mediator.
    static bool StartupLogin;

    LoginState GetLoginState() const { return _loginState; }

    // What a social sign-in result means to the app: the record kept for the
    // registration form, the menu state by the registration's answer.
    static void InstallSocialSignInHooks();

    void OnRegister() override;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnLoginStart(const std::shared_ptr<LoginCredentialsVO>& aCredentials);
    void OnLogout();
    void OnLogInCancel();
    void OnLoginRestore();
    void OnDeviceAuthorizationReceived(const std::shared_ptr<DeviceAuthorizationResponseParams>& aParams);

    // The routine by status, started on the application's routine queue.
    void Start(Engine::Routine (*aRoutine)(std::weak_ptr<LoginMediator>));
    static Engine::Routine OnLoginError(std::weak_ptr<LoginMediator> aSelf);
    static Engine::Routine OnLoginSuccess(std::weak_ptr<LoginMediator> aSelf);
    static Engine::Routine OnLoggedOut(std::weak_ptr<LoginMediator> aSelf);
    static Engine::Routine OnProfileFetched(std::weak_ptr<LoginMediator> aSelf);

    void SendLoginEvent(LoginEvent aEvent);
    void FinishLoading();
    // The box of aKey, when the texts are there and no start-up restore runs.
    void ShowBox(const std::string& aKey, bool aAskForGarageOnClose, const std::string& aFallback = "NA");
    // Said when no browser could show the sign-in page (xdg-open found none).
    static constexpr const char* NO_BROWSER_TEXT =
        "No web browser could be opened for the sign-in. Install one, or sign in on a computer that has one.";
    void OnLoginOK();

    LoginState _loginState = LoginState::INIT;
};

} // namespace Bikeloft

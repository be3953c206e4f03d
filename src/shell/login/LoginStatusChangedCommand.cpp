/*
 * Turns a login status into at most one analytics event and, for three of the statuses, a refresh
 * of the analytics user. Execute picks a label and a flag in its switch and acts on them
 * afterwards: the event first, then UpdateUserState, which reads the account as it stands at that
 * moment.
 */
#include "src/shell/login/LoginStatusChangedCommand.h"

#include "src/services/TrackerUtil.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/LoginState.h"
#include "src/utilities/validation/MD5HashUtility.h"

namespace Bikeloft {

void LoginStatusChangedCommand::Execute(const int& aStatus)
{
    // Null means no event: LOGIN_SUCCESSFUL falls to the default and causes neither action, while
    // USER_PROFILE_FETCHED causes both.
    const char* label = nullptr;
    bool updateUser = false;
    switch (static_cast<LoginState>(aStatus)) {
    case LoginState::NO_INTERNET_CONNECTION:
        label = "no_internet";
        break;
    case LoginState::LOGIN_UNSUCCESSFUL:
        label = "error";
        break;
    case LoginState::LOGIN_TIMEOUT:
        label = "timeout";
        break;
    case LoginState::LOGIN_CANCELED:
        label = "cancel";
        break;
    case LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS:
        label = "start";
        break;
    case LoginState::USER_PROFILE_FETCHED:
        label = "profile_loaded";
        updateUser = true;
        break;
    case LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT:
    case LoginState::USER_PROFILE_LOADED:
        updateUser = true;
        break;
    default:
        break;
    }
    if (label) {
        TrackerUtil::TrackEvent(TrackerUtil::CAT_USER, TrackerUtil::ACTION_LOGIN, label);
    }
    if (updateUser) {
        UpdateUserState();
    }
}

void LoginStatusChangedCommand::UpdateUserState()
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web || !web->GetAccount().IsUerLoggedIn()) {
        // The id reported while nobody is signed in, or when there is no web API.
        TrackerUtil::SetUserId("-1");
        return;
    }
    const AccountSession& account = web->GetAccount();
    // With an empty account id the analytics id set earlier stays, but the user type below is
    // still sent.
    if (!account.getUserId().empty()) {
        TrackerUtil::SetUserId(MD5HashUtility::GetMD5Hash(account.getUserId()));
    }
    const bool dealer = web->userType == WebApiProxy::USER_TYPE::TYPE_DEALER;
    TrackerUtil::SetUserProperty("userType", dealer ? "dealer" : "user");
    if (dealer && !account.DealerVicinityId().empty()) {
        TrackerUtil::SetUserProperty("vicinityId", account.DealerVicinityId());
    }
}

} // namespace Bikeloft

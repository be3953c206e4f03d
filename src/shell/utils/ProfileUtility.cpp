/*
 * Answers who uses the app from fields the web API client already holds, looking the client up
 * through the facade each time. A missing facade or proxy reads as false.
 */
#include "src/shell/utils/ProfileUtility.h"

#include "src/core/ApplicationFacade.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/WebApiProxy.h"

namespace {

// Looked up at every call: the proxies may come and go with the app.
WebApiProxy* Web()
{
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(ApplicationFacade::KEY);
    return facade ? facade->Retrieve<WebApiProxy>() : nullptr;
}

} // namespace

bool ProfileUtility::IsDealerLoggedIn()
{
    const WebApiProxy* web = Web();
    // Compares a stored field, so no token is renewed here, unlike MessageUtility::IsLoggedIn.
    return web && web->userType == WebApiProxy::USER_TYPE::TYPE_DEALER;
}

bool ProfileUtility::IsUserLoggedIn()
{
    const WebApiProxy* web = Web();
    return web && web->userType == WebApiProxy::USER_TYPE::TYPE_USER;
}

bool ProfileUtility::IsOfflineDealer()
{
    const WebApiProxy* web = Web();
    return web && web->isOfflineDealer;
}

bool ProfileUtility::IsEventMode()
{
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(ApplicationFacade::KEY);
    const auto* profile = facade ? facade->Retrieve<UserProfileProxy>() : nullptr;
    // Both the stored setting and a dealer are needed: EventMode set for a plain user still gives
    // false. UserSettings can be null, so it is tested before it is read.
    return profile && profile->UserSettings && profile->UserSettings->EventMode && IsDealerLoggedIn();
}

/*
 * Answers the web view's questions and requests from the application's proxies, its account and a
 * few static utilities. Methods that need a proxy look it up anew and, if it is missing, give back
 * a null, empty or false result, or a failed reply. The mail and dealer requests report through
 * the Reply callback, which is copied into the success and error handlers because the answer may
 * come after the method has returned. The two dealer queries share one locator, created by
 * whichever runs first.
 */
#include "src/shell/views/WebAppServices.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/web/WebAppRecords.h"
#include "src/toolkit/input/DPIUtility.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"

#include "platform/mvc/Facade.h"

namespace Bikeloft {

namespace {

// Builds new records, so a caller that changes the result does not touch the proxy's own state.
// The depth counts the steps back that are still allowed: starting at 2, the current state and up
// to two predecessors are copied, and the next call, at -1, ends the chain with null.
std::shared_ptr<AppStateVO> Copy(const std::shared_ptr<AppStateVO>& aState, int aDepth)
{
    if (!aState || aDepth < 0)
        return nullptr;
    auto copy = std::make_shared<AppStateVO>(aState->State, aState->SubState);
    copy->PreviousState = Copy(aState->PreviousState, aDepth - 1);
    return copy;
}

} // namespace

// Callers test the result for null before they ask it for a proxy.
Mvc::Facade* WebAppServices::Facade()
{
    return Mvc::Facade::RetrieveCore(ApplicationFacade::KEY);
}

std::shared_ptr<AppStateVO> WebAppServices::GetCurrentStateRecord() const
{
    Mvc::Facade* facade = Facade();
    const auto* states = facade ? facade->Retrieve<ApplicationStateProxy>() : nullptr;
    // The proxy keeps one step of history; the depth only guards against records linked in a circle.
    return states ? Copy(states->GetState(), 2) : nullptr;
}

float WebAppServices::GetUIScale() const
{
    return DPIUtility::UIScale();
}

bool WebAppServices::IsLoggedIn() const
{
    return MessageUtility::IsLoggedIn();
}

bool WebAppServices::HasWebApi() const
{
    Mvc::Facade* facade = Facade();
    return facade && facade->Retrieve<WebApiProxy>() != nullptr;
}

nlohmann::json WebAppServices::GetLoginRecord() const
{
    Mvc::Facade* facade = Facade();
    auto* api = facade ? facade->Retrieve<WebApiProxy>() : nullptr;
    // The null pointer becomes a JSON null, which a reader can tell from the object returned for
    // an account with few details.
    if (!api)
        return nullptr;
    const AccountSession& account = api->GetAccount();
    // The members of the stored record the page may read, in its forms; the
    // tokens and credential digests stay in the account.
    nlohmann::json record = nlohmann::json::object();
    auto put = [&record](const char* aKey, const std::string& aValue) {
        // Empty values are left out, so a missing key means "no value": an account without a city
        // yields no "city" key at all. The optional fields below are turned into empty strings
        // first and drop out in the same way.
        if (!aValue.empty())
            record[aKey] = aValue;
    };
    put("prefix", account.getPrefix());
    put("userId", account.getUserId());
    put("firstName", account.getFirstName());
    put("lastName", account.getLastName());
    put("emailAddress", account.getEmail());
    put("city", account.getCity());
    put("culture", account.getCulture().value_or(""));
    put("country", account.getCountry());
    put("profileImageUrl", account.getProfileImageUrl().value_or(""));
    put("profileUrl", account.getProfileUrl().value_or(""));
    put("dealerName", account.DealerName());
    put("vicinityId", account.DealerVicinityId());
    // From here on the keys are written whatever their value. The user type is read from the
    // proxy, the rest from the account.
    record["userType"] = static_cast<int>(api->userType);
    record["inStoreOptions"] = account.InStoreOptions();
    record["isTemporary"] = account.IsTempAccount();
    // This is a text, not a boolean. A script must compare it with "True", because the non-empty
    // string "False" also counts as true in JavaScript.
    record["loggedIn"] = account.IsUerLoggedIn() ? "True" : "False";
    return record;
}

void WebAppServices::EmailDealer(const std::string& aBikeId, const std::string& aVicinityId,
                                 const std::string& aCustomInfo, Reply aReply)
{
    Mvc::Facade* facade = Facade();
    auto* api = facade ? facade->Retrieve<WebApiProxy>() : nullptr;
    if (!api) {
        // The reply is made at once, before this method returns, so a caller must be ready for it
        // during the call. The reason is given only here; a failure reported by the service itself
        // replies with an empty text.
        aReply(false, "no configuration service");
        return;
    }
    api->bikeConfigurationsEmailDealer(
        aBikeId, aVicinityId, aCustomInfo,
        [aReply] {
            AppLogger::Log("Contact a dealer SUCCESS");
            aReply(true, "");
        },
        [aReply] {
            AppLogger::Log("Contact a dealer ERROR");
            aReply(false, "");
        });
}

// The dealer locator asks by publication: the country's, through the app-settings document.
std::string WebAppServices::PublicationOfCountryCode(const std::string& aCountryCode) const
{
    Mvc::Facade* facade = Facade();
    const auto* settings = facade ? facade->Retrieve<SettingsProxy>() : nullptr;
    if (!settings)
        return "";
    // Goes in two steps, from country code to country id and from there to the publication id.
    return settings->GetPublicationIDByCountryID(settings->GetCountryIDByCountryCode(aCountryCode));
}

void WebAppServices::GetDealers(const std::string& aCountryCode, double aLatitude, double aLongitude, Reply aReply)
{
    Mvc::Facade* facade = Facade();
    const auto* settings = facade ? facade->Retrieve<SettingsProxy>() : nullptr;
    const auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    // Both proxies are needed: the settings map the country to its publication, and the
    // localization knows the current country and the dealer service.
    if (!settings || !localization) {
        aReply(false, "no country settings");
        return;
    }
    if (!_locator)
        _locator = std::make_shared<APIService>();
    // The locator's CountryID receives a publication id, taken from the app's current country;
    // aCountryCode goes to the search as a separate argument. It is set on each search because the
    // locator is kept, and the user may have changed country since the last one.
    _locator->CountryID = settings->GetPublicationIDByCountryID(localization->GetCurrentCountryID());
    _locator->GetDealers(
        aCountryCode, localization->GetDealerService(), aLatitude, aLongitude,
        [aReply](const std::string& aData) { aReply(true, aData); },
        [aReply](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) { aReply(false, aError); });
}

// Here the publication follows from the country code passed in, whereas GetDealers takes it from
// the app's current country.
void WebAppServices::GetDealersLastUpdateDate(const std::string& aCountryCode, Reply aReply)
{
    const std::string publication = PublicationOfCountryCode(aCountryCode);
    AppLogger::Log("WebViewMediator.getDealersLastUpdateDate {0}", publication);
    if (!_locator)
        _locator = std::make_shared<APIService>();
    _locator->GetDealersLastUpdateDate(
        publication, [aReply](const std::string& aData) { aReply(true, aData); },
        [aReply](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) { aReply(false, aError); });
}

bool WebAppServices::OpenUrl(const std::string& aUrl)
{
    return UrlOpener::Open(aUrl);
}

// An empty optional means the country could not be determined, either because a proxy is missing
// or because the settings have no data for the current id.
std::optional<std::string> WebAppServices::GetCurrentCountryName() const
{
    Mvc::Facade* facade = Facade();
    const auto* settings = facade ? facade->Retrieve<SettingsProxy>() : nullptr;
    const auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    if (!settings || !localization)
        return std::nullopt;
    std::shared_ptr<const CountryData> country = settings->GetCountryDataByID(localization->GetCurrentCountryID());
    if (!country)
        return std::nullopt;
    return country->CountryName;
}

bool WebAppServices::HasOtherThanDefaultCountry() const
{
    Mvc::Facade* facade = Facade();
    const auto* settings = facade ? facade->Retrieve<SettingsProxy>() : nullptr;
    const auto* profile = facade ? facade->Retrieve<UserProfileProxy>() : nullptr;
    if (!settings || !profile || !profile->UserSettings)
        return false;
    // The profile stores a publication, not a country, so it is mapped back to a country id before
    // the comparison with the default.
    const std::optional<std::string> country =
        settings->GetCountryIDByPublicationID(profile->UserSettings->PublicationID);
    // A publication that maps to no country gives false, the same answer as the default country,
    // so false does not prove that the default is set.
    return country && *country != SettingsProxy::DEFAULT_COUNTRY_ID.ID;
}

void WebAppServices::TrackPage(const std::string& aScreenTitle)
{
    TrackerUtil::TrackPage(aScreenTitle);
}

void WebAppServices::TrackEvent(const std::string& aEvent, const EventParams& aParams)
{
    TrackerUtil::TrackEvent(aEvent, aParams);
}

} // namespace Bikeloft

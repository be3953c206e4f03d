/*
 * Answers the web layer's questions about the app by forwarding them to proxies and utilities.
 * Proxies are looked up through the facade on each call and nothing is cached, so a call made
 * before they are registered gets an empty or false answer and a later one can succeed. State
 * records are converted to the global AppStateVO type, and the dealer requests reply at once that
 * they are unavailable.
 */
#include "src/app/views/WebAppServices.h"

#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationStateProxy.h"
#include "src/app/settings/SettingsProxy.h"
#include "src/app/utils/MessageUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/web/WebAppRecords.h"
#include "src/utilities/input/DPIUtility.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"

#include "platform/mvc/Facade.h"

namespace Bikeloft {

namespace {

constexpr const char* kNotAvailable = "not available in this build";

// Turns an app state into the separate global type of the same name, following PreviousState while
// the depth lasts. Depth 2 allows three records: the state itself at 2, its predecessor at 1 and
// the one before at 0; the next call gets -1 and ends the chain with null.
std::shared_ptr<::AppStateVO> Copy(const std::shared_ptr<AppStateVO>& aState, int aDepth)
{
    if (!aState || aDepth < 0)
        return nullptr;
    auto copy = std::make_shared<::AppStateVO>(aState->State, aState->SubState);
    copy->PreviousState = Copy(aState->PreviousState, aDepth - 1);
    return copy;
}

} // namespace

Mvc::Facade* WebAppServices::Facade()
{
    return Mvc::Facade::RetrieveCore(ApplicationFacade::KEY);
}

std::shared_ptr<::AppStateVO> WebAppServices::GetCurrentStateRecord() const
{
    Mvc::Facade* facade = Facade();
    // Without a facade or a state proxy the caller gets null, as it does when the proxy holds no
    // state.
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

void WebAppServices::EmailDealer(const std::string&, const std::string&, const std::string&, Reply aReply)
{
    AppLogger::LogWarning(std::string("The dealer mail is ") + kNotAvailable);
    // The reply runs before this method returns, so a caller must be ready for it during the call.
    // The dealer requests below do the same, with false and the reason as text.
    aReply(false, kNotAvailable);
}

void WebAppServices::GetDealers(const std::string&, double, double, Reply aReply)
{
    aReply(false, std::string("The dealer search is ") + kNotAvailable);
}

void WebAppServices::GetDealersLastUpdateDate(const std::string&, Reply aReply)
{
    aReply(false, std::string("The dealers' last update is ") + kNotAvailable);
}

bool WebAppServices::OpenUrl(const std::string& aUrl)
{
    return UrlOpener::Open(aUrl);
}

std::optional<std::string> WebAppServices::GetCurrentCountryName() const
{
    Mvc::Facade* facade = Facade();
    const auto* settings = facade ? facade->Retrieve<SettingsProxy>() : nullptr;
    const auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    if (!settings || !localization)
        return std::nullopt;
    // The current country's ID comes from localization and its record from settings, so both
    // proxies are needed for a name.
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
    // Without loaded user settings there is no publication to derive a country from, and the
    // answer is false.
    if (!settings || !profile || !profile->UserSettings)
        return false;
    const std::optional<std::string> country =
        settings->GetCountryIDByPublicationID(profile->UserSettings->PublicationID);
    // A publication that maps to no country counts as false too; only a known country different
    // from the default gives true.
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

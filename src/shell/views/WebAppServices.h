#pragma once

#include "src/services/APIService.h"
#include "src/services/web/WebAppServicesStandIn.h"

#include <memory>

namespace Mvc {
class Facade;
}

namespace Bikeloft {

// What the web view mediator reads of the consumer app: the state record,
// the UI scale, the sign-in state, the countries of the app-settings
// document (SettingsProxy) and analytics (TrackerUtil). Looked up on the
// application facade on every call, so a proxy registered later is found.
// The URL opener is the desktop's (UrlOpener). The login record is the
// account's (WebApiProxy::GetAccount), the dealer mail the configuration
// service's, the dealer search and last update the dealer locator's
// (APIService, by the publication of the country).
class WebAppServices : public WebAppServicesStandIn {
public:
    std::shared_ptr<AppStateVO> GetCurrentStateRecord() const override;
    float GetUIScale() const override;
    bool IsLoggedIn() const override;
    nlohmann::json GetLoginRecord() const override;
    bool HasWebApi() const override;
    void EmailDealer(const std::string& aBikeId, const std::string& aVicinityId, const std::string& aCustomInfo,
                     Reply aReply) override;
    void GetDealers(const std::string& aCountryCode, double aLatitude, double aLongitude, Reply aReply) override;
    void GetDealersLastUpdateDate(const std::string& aCountryCode, Reply aReply) override;
    bool OpenUrl(const std::string& aUrl) override;

    std::optional<std::string> GetCurrentCountryName() const override;
    bool HasOtherThanDefaultCountry() const override;
    void TrackPage(const std::string& aScreenTitle) override;
    void TrackEvent(const std::string& aEvent, const EventParams& aParams) override;

private:
    static Mvc::Facade* Facade();
    std::string PublicationOfCountryCode(const std::string& aCountryCode) const;

    std::shared_ptr<APIService> _locator;
};

} // namespace Bikeloft

#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Bikeloft {
class AppStateVO;
}

// What the web view mediator needs of the layers above the core.
// Bikeloft::WebAppServices (src/shell/views) answers the state record, the UI
// scale, the sign-in state, the login record, the countries, the dealer mail,
// the dealer locator, analytics and the URL opener from the consumer app.
// Replies may arrive on any thread.
class WebAppServicesStandIn {
public:
    using Reply = std::function<void(bool aSuccess, const std::string& aText)>;
    using EventParams = std::vector<std::pair<std::string, std::string>>;

    virtual ~WebAppServicesStandIn() = default;

    // The current state record of the state machine (with its previous state).
    virtual std::shared_ptr<Bikeloft::AppStateVO> GetCurrentStateRecord() const = 0;
    virtual float GetUIScale() const { return 1.0f; }
    virtual bool IsLoggedIn() const = 0;
    // The account's login record; null without an account service.
    virtual nlohmann::json GetLoginRecord() const = 0;
    // Null when there is no account service.
    virtual bool HasWebApi() const { return true; }
    virtual void EmailDealer(const std::string& aBikeId, const std::string& aVicinityId, const std::string& aCustomInfo,
                             Reply aReply) = 0;
    virtual void GetDealers(const std::string& aCountryCode, double aLatitude, double aLongitude, Reply aReply) = 0;
    virtual void GetDealersLastUpdateDate(const std::string& aCountryCode, Reply aReply) = 0;
    // The device browser or mail program; false when none opened.
    virtual bool OpenUrl(const std::string& aUrl) = 0;

    // The name of the current country's publication; none when the current
    // country id matches no publication.
    virtual std::optional<std::string> GetCurrentCountryName() const { return std::nullopt; }
    // The publication kept in the user settings belongs to a country other
    // than the default one (an unknown or missing one counts as the default).
    virtual bool HasOtherThanDefaultCountry() const { return false; }
    virtual void TrackPage(const std::string&) {}
    virtual void TrackEvent(const std::string&, const EventParams&) {}
};

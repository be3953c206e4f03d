#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

struct AppStateVO;

// STAND-IN, to be replaced: what the web view mediator needs of services that
// are not built yet: the consumer shell's state record and UI scale (issue 22),
// the account and the dealer mail (issues 31, 32), the dealer locator (issue
// 32) and the URL opener (issue 31). Replies may arrive on any thread.
class WebAppServicesStandIn {
public:
    using Reply = std::function<void(bool aSuccess, const std::string& aText)>;

    virtual ~WebAppServicesStandIn() = default;

    // The current state record of the state machine (with its previous state).
    virtual std::shared_ptr<AppStateVO> GetCurrentStateRecord() const = 0;
    virtual float GetUIScale() const { return 1.0f; }
    virtual bool IsLoggedIn() const = 0;
    // The account's login record as stored, tokens included; null without one.
    virtual nlohmann::json GetLoginRecord() const = 0;
    // Null when there is no account service.
    virtual bool HasWebApi() const { return true; }
    virtual void EmailDealer(const std::string& aBikeId, const std::string& aVicinityId, const std::string& aCustomInfo,
                             Reply aReply) = 0;
    virtual void GetDealers(const std::string& aCountryCode, double aLatitude, double aLongitude, Reply aReply) = 0;
    virtual void GetDealersLastUpdateDate(const std::string& aCountryCode, Reply aReply) = 0;
    // The device browser or mail program; false when none opened.
    virtual bool OpenUrl(const std::string& aUrl) = 0;
};

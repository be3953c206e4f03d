#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The account queries the configurator's screens make, as they find them on
// the proxy registered as "WebApiProxy" (the web services implement it).
class ConfiguratorAccountAccess {
public:
    static constexpr const char* PROXY_NAME = "WebApiProxy";

    // (answer text)
    using DealerInfoComplete = std::function<void(const std::string&)>;
    // (message, APIService::DOWNLOAD_ERROR_TYPE as a number)
    using DealerInfoError = std::function<void(const std::string&, std::int32_t)>;

    virtual ~ConfiguratorAccountAccess() = default;
    // The signed-in account is a dealer's; the guest and every other account are users.
    virtual bool IsDealerAccount() const = 0;
    // May renew an expired access token first, blocking for a while.
    virtual bool IsSignedIn() = 0;
    // A dealer's address data from the dealer locator; the callbacks run on
    // the request's own thread.
    virtual void RequestDealerInfo(const std::string& aVicinityId, const std::string& aPublicationId,
                                   DealerInfoComplete aComplete, DealerInfoError aError) = 0;
};

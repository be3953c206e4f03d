#pragma once

#include "tools/loopback/StandInServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A local stand-in of the maker's configuration service and dealer locator on
// 127.0.0.1. Configurations are kept per user in memory. Every bearer must be
// an identity token of the identity-provider stand-in (RS256 by its key set,
// iss, aud, exp), else the answer is 401. Paths can be told to misbehave as in
// the content stand-in. Requests are recorded without their tokens and read at
// GET "/records".
class ServiceStub {
public:
    enum class FailMode {
        None,
        NotFound,     // 404
        ServerError,  // 500
        Unauthorized, // 401
        Hang,         // never answers until stopped or the hang limit passes
        CloseEarly,   // announces a body, sends half, closes
        Slow,         // sends the body in small paced chunks
    };

    struct Options {
        // The identity provider's issuer, "http://127.0.0.1:<port>".
        std::string Issuer;
        std::string Audience = "bikeloft-local";
        // The provider's key set; fetched from Issuer + "/id/keys" when null.
        nlohmann::json KeySet;
        // Seconds since the epoch for the "exp" check and the dates it stamps.
        std::function<std::int64_t()> Clock;
        std::chrono::milliseconds HangLimit{30000};
        // How long a transfer code can be redeemed.
        std::int64_t TransferTtlSeconds = 7 * 24 * 3600;
        // The identity provider's users ({"user_id", "email", "given_name",
        // "family_name", "custom_attributes"}): who a bearer's "sub" is, for
        // the owner of a transferred configuration and the customers mailed.
        nlohmann::json Accounts = nlohmann::json::array();
    };

    struct RecordedRequest {
        std::string Method;
        std::string Path;
        std::string Query;
        std::string Body;
        // "none", "valid" or "invalid: <reason>"; never the token.
        std::string Bearer;
        // The "sub" of a valid bearer.
        std::string User;
    };

    ServiceStub();
    ~ServiceStub();
    ServiceStub(const ServiceStub&) = delete;
    ServiceStub& operator=(const ServiceStub&) = delete;

    // aPort 0 picks a free one; false when the port is taken.
    bool Start(int aPort, Options aOptions);
    // Codes issued from now on can be redeemed for aSeconds.
    void SetTransferTtl(std::int64_t aSeconds);
    // Releases hanging requests, then stops; safe to call twice.
    void Stop();
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // Roots as the app-settings document names them.
    std::string ConfigurationsUrl() const { return BaseUrl() + "/api/bikeconfigurations"; }
    std::string DealerLocatorUrl() const { return BaseUrl() + "/locator/"; }

    // A path prefix ("/api/bikeconfigurations" covers its ids); None clears it.
    void FailPath(const std::string& aPrefix, FailMode aMode);
    void ClearFailures();
    static std::optional<FailMode> ParseFailMode(const std::string& aText);

    // The reply to the next saves instead of the normal one (for replies
    // without "id" and the like); null goes back to normal answers.
    void SetSaveReply(nlohmann::json aReply);
    // The reply to the next dealer mails (a text is sent as it stands); null
    // goes back to {"request": "200"}.
    void SetDealerMailReply(nlohmann::json aReply);
    // The status the next deletes answer with (200 normally).
    void SetDeleteStatus(int aStatus);

    std::vector<RecordedRequest> GetRequests() const;
    nlohmann::json GetRequestsJson() const;
    int GetRequestCount(const std::string& aMethod, const std::string& aPath) const;
    void ResetRequests();
    // The configuration mails sent (PUT "/api/transfer"), oldest first, also
    // at GET "/mails": {"to", "firstName", "lastName", "bikeConfigurationId",
    // "from" (the sender's "sub"), "isTemporary"}.
    nlohmann::json GetMails() const;
    // The configurations the service holds for a user ("sub").
    std::vector<nlohmann::json> GetConfigurations(const std::string& aUser) const;
    // Adds configurations before any request: {"<sub>": [document, ...], ...}.
    // A document without a positive "id" gets the next free one, without a
    // "lastModDate" the present moment. False with the reason (nothing
    // added) when the seed is no such object.
    bool Seed(const nlohmann::json& aSeed, std::string& aError);

    // Great-circle distance in kilometres.
    static double DistanceKm(double aLat1, double aLong1, double aLat2, double aLong2);
    static nlohmann::json DemoDealers();

private:
    void Handle(const httplib::Request& aRequest, httplib::Response& aResponse);
    void Answer(const httplib::Request& aRequest, const std::string& aPath, const std::string& aUser,
                httplib::Response& aResponse);
    void Configurations(const httplib::Request& aRequest, const std::string& aRest, const std::string& aUser,
                        httplib::Response& aResponse);
    void Transfer(const httplib::Request& aRequest, const std::string& aRest, const std::string& aUser,
                  httplib::Response& aResponse);
    void Locator(const httplib::Request& aRequest, const std::string& aRest, httplib::Response& aResponse);
    // The verdict on the request's bearer and its user when valid.
    std::string CheckBearer(const httplib::Request& aRequest, std::string& aUser);
    FailMode GetFailMode(const std::string& aPath) const;
    std::int64_t Now() const;
    std::string NowText() const;
    static std::string TimeText(std::int64_t aSeconds);

    mutable std::mutex _mutex;
    StandInServer _server{_mutex};
    Options _options;
    std::map<std::string, FailMode> _failPaths;
    nlohmann::json _saveReply;
    nlohmann::json _dealerMailReply;
    int _deleteStatus = 200;
    std::vector<RecordedRequest> _requests;
    // User, then server id, to the stored document.
    std::map<std::string, std::map<std::int64_t, nlohmann::json>> _configurations;
    struct TransferCode {
        std::int64_t Id = 0;
        std::int64_t Expires = 0;
    };
    // Issued and not yet redeemed codes.
    std::map<std::string, TransferCode> _transferCodes;
    // "transferredFrom" of a user; null for an unknown "sub".
    nlohmann::json TransferUser(const std::string& aUser) const;
    // "dealer" of a copy mailed by a dealer account.
    nlohmann::json DealerOf(const std::string& aUser) const;
    // The account of an e-mail address: a user's "sub" or a temporary one's.
    std::optional<std::string> AccountOfAddress(const std::string& aAddress) const;
    // Accounts the service made for customers mailed at unknown addresses.
    nlohmann::json _temporaryAccounts = nlohmann::json::array();
    nlohmann::json _mails = nlohmann::json::array();
    std::uint32_t _codeSeed = 0x5eed;
    std::int64_t _nextId = 42;
};

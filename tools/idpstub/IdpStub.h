#pragma once

#include "tools/loopback/StandInServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// A local stand-in of the maker's identity provider on 127.0.0.1: OpenID
// Connect discovery, the key set, the sign-in page, the authorization code
// with PKCE (S256 only), the refresh grant, user info and profile pictures.
// Users come from a JSON file with salted password digests. Every request is
// recorded (without passwords or tokens) for tests to read. It also answers
// "/appsettings/index.json" naming itself, so one stand-in serves a demo.
class IdpStub {
public:
    enum class RefreshMode {
        Normal,
        NoRotation, // answers without a new refresh token
        Refuse,     // 400 invalid_grant
        ServerError,
        Hang, // holds the request for HangFor, then answers normally
    };

    struct Options {
        // The "users" list of users.json.
        nlohmann::json Users;
        std::string ClientId = "bikeloft-local";
        // A user's e-mail: the authorize request is answered at once with
        // the redirect (loopback redirect addresses only).
        std::string AutoApprove;
        RefreshMode Refresh = RefreshMode::Normal;
        std::chrono::milliseconds HangFor{30000};
        int AccessTokenSeconds = 3600;
    };

    struct RecordedRequest {
        std::string Method;
        std::string Path;
        // Query and form fields; secrets of the user are left out.
        std::map<std::string, std::string> Fields;
        bool HadAuthorization = false;
    };

    IdpStub();
    ~IdpStub();
    IdpStub(const IdpStub&) = delete;
    IdpStub& operator=(const IdpStub&) = delete;

    // aPort 0 picks a free one. False when the port is taken or no key can be made.
    bool Start(int aPort, Options aOptions);
    // Releases hanging requests, then stops.
    void Stop();
    // "http://127.0.0.1:<port>", the issuer.
    std::string BaseUrl() const;

    void SetRefreshMode(RefreshMode aMode);
    void SetAutoApprove(std::string aEmail);
    std::vector<RecordedRequest> GetRequests() const;
    nlohmann::json GetRequestsJson() const;

    // "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>"
    static std::string HashPassword(const std::string& aPassword, int aIterations = 100000);
    static bool CheckPassword(const std::string& aHash, const std::string& aPassword);
    // The users of a users.json text; null when it is no such document.
    static nlohmann::json ReadUsers(const std::string& aText);

private:
    struct Grant;
    void Handle(const httplib::Request& aRequest, httplib::Response& aResponse);
    void Record(const httplib::Request& aRequest);
    void Authorize(const httplib::Request& aRequest, httplib::Response& aResponse);
    void LoginForm(const httplib::Request& aRequest, httplib::Response& aResponse);
    void Token(const httplib::Request& aRequest, httplib::Response& aResponse);
    void UserInfo(const httplib::Request& aRequest, httplib::Response& aResponse);
    // Redirects to the client with a new code for aUser.
    void Approve(const std::map<std::string, std::string>& aAuthorize, const nlohmann::json& aUser,
                 httplib::Response& aResponse);
    nlohmann::json IssueTokens(const nlohmann::json& aUser, const std::string& aNonce, bool aWithRefresh);
    std::string SignJwt(const nlohmann::json& aClaims) const;
    const nlohmann::json* FindUser(const std::string& aEmail) const;
    nlohmann::json Claims(const nlohmann::json& aUser) const;

    mutable std::mutex _mutex;
    StandInServer _server{_mutex};
    Options _options;
    struct KeyHolder;
    std::unique_ptr<KeyHolder> _key;
    std::string _keyId = "stub-1";
    std::vector<RecordedRequest> _requests;
    std::map<std::string, std::unique_ptr<Grant>> _codes;
    // Token to user e-mail.
    std::map<std::string, std::string> _accessTokens;
    std::map<std::string, std::string> _refreshTokens;
};

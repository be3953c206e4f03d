#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

// What a sign-in client is created with. A public client: no secret is
// held, the code exchange is bound to the app by PKCE.
struct OidcOptions {
    std::string Authority;
    std::string ClientId;
    std::string Scope = "openid profile email refresh_token web";
    // Where the provider sends its reply; the loopback listener sets its own
    // address here when it is used.
    std::string RedirectUri;
    std::chrono::milliseconds Timeout{10000};
};

// The OpenID Connect client: discovery, the authorize request with state,
// nonce and an S256 challenge, the code exchange, the identity token check,
// user info and the refresh grant. Every call blocks its thread (a worker of
// the sign-in or a renewal), none touches engine state.
class OidcClient {
public:
    static constexpr const char* TOKEN_PATH = "/services/oauth2/token";

    struct Discovery {
        std::string Issuer;
        std::string AuthorizationEndpoint;
        std::string TokenEndpoint;
        std::string UserInfoEndpoint;
        std::string JwksUri;
        nlohmann::json Keys;
    };

    // One pending sign-in: the secrets that must match its reply.
    struct LoginRequest {
        std::string StartUrl;
        std::string State;
        std::string Nonce;
        std::string Verifier;
        std::string RedirectUri;
    };

    struct TokenResult {
        bool Ok = false;
        // No answer, a time-out or a server fault: worth trying again later.
        bool TransportFailure = false;
        std::string Error;
        std::string IdToken;
        std::string AccessToken;
        std::string RefreshToken;
        std::string TokenType;
        std::int64_t AuthTime = 0;
    };

    struct UserInfoResult {
        bool Ok = false;
        bool TransportFailure = false;
        std::string Error;
        nlohmann::json Claims;
    };

    using Clock = std::function<std::int64_t()>;

    explicit OidcClient(OidcOptions aOptions);

    const OidcOptions& GetOptions() const { return _options; }
    void SetRedirectUri(std::string aUri) { _options.RedirectUri = std::move(aUri); }
    // Seconds since 1970 (tests give their own).
    void SetClock(Clock aClock) { _clock = std::move(aClock); }

    // Reads the provider's configuration and key set once; the issuer must be the authority.
    bool Discover(std::string* aError);
    const std::optional<Discovery>& GetDiscovery() const { return _discovery; }
    // The provider's configuration document (its key set not yet read): none,
    // aError filled, unless it names aAuthority and its end points.
    static std::optional<Discovery> ReadDiscovery(const std::string& aText, const std::string& aAuthority,
                                                  std::string* aError);

    // A new state unless one is given (a listener may need it first).
    LoginRequest PrepareLogin(const std::string& aState = {}) const;
    // The code and state of a redirect reply (a URL or its query); none when it carries an error or no code.
    static std::optional<std::pair<std::string, std::string>> ParseReply(const std::string& aReply,
                                                                         std::string* aError);
    static std::map<std::string, std::string> ParseQuery(const std::string& aQuery);

    // Exchanges the code and checks the identity token against the request's nonce.
    TokenResult ExchangeCode(const LoginRequest& aRequest, const std::string& aCode);
    UserInfoResult RequestUserInfo(const std::string& aAccessToken);
    TokenResult RefreshTokens(const std::string& aRefreshToken);

private:
    TokenResult PostToken(const std::map<std::string, std::string>& aFields, const std::string& aNonce);
    std::string TokenEndpoint() const;
    std::int64_t Now() const;

    OidcOptions _options;
    std::optional<Discovery> _discovery;
    Clock _clock;
};

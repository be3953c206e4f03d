#pragma once

#include "src/services/auth/EngineOAuth.h"
#include "src/services/auth/LoginState.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "src/services/WebApiProxy.h"

// The signed-in user of the consumer app, the account half of WebApiProxy:
// the browser sign-in through EngineOAuth, offline dealers signed in
// locally, the login data sealed into "loginData" of the user settings and
// restored at start, the renewal of an expired access token and sign-out.
//
// Threads: everything runs on the main thread except the renewal's request,
// which runs on a thread of its own while the asking thread waits at most
// RENEWAL_WAIT. One renewal runs at a time; its result is applied by the
// waiter, or when it comes late, on the main thread. Settings saves and
// notifications happen only there.
class AccountSession {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr std::chrono::milliseconds RENEWAL_WAIT{5000};
    static constexpr const char* DEFAULT_SCOPE = "openid profile email refresh_token web";
    // The provider's reply address on platforms that hand back the app's own scheme.
    static constexpr const char* CUSTOM_SCHEME_REDIRECT = "com.korvani.bikeloft://callback";
    static constexpr int PASSWORD_ITERATIONS = 100000;

    explicit AccountSession(WebApiProxy& aProxy);
    ~AccountSession();
    AccountSession(const AccountSession&) = delete;
    AccountSession& operator=(const AccountSession&) = delete;

    // --- sign-in and session ------------------------------------------
    Bikeloft::LoginState login();
    Bikeloft::LoginState login(const std::string& aEmail, const std::string& aPassword);
    static Bikeloft::LoginState validate(const std::string& aEmail, const std::string& aPassword);
    Bikeloft::LoginState restoreLogin();
    bool hasLoginData() const;
    bool isLoggedIn(bool aRefreshAccessTokenIfExpired);
    Bikeloft::LoginState logout(bool aDeleteConfigs);
    void LogInCancel();
    // The provider's redirect reply, from the native layer (kind KIND_REPLY).
    void SendFeedbackResponse(const std::string& aKind, const OAuth::AuthorizationReplyVO& aValue);
    std::string serialize(bool aSaveUserData);
    // Accepts the stored (sealed) form or the JSON itself.
    void deserialize(const std::string& aLoginData);

    // --- readers ---------------------------------------------------------
    bool IsUerLoggedIn() const { return _loggedIn; }
    bool InStoreOptions() const { return inStoreOptions; }
    bool IsTempAccount() const { return isTempAccount; }
    void SetTempAccount(bool aValue) { isTempAccount = aValue; }
    bool IsOfflineDealer() const;
    const std::string& DealerName() const { return dealerName; }
    const std::string& DealerVicinityId() const { return dealerVicinityId; }
    const std::string& GetAccessToken() const { return accessToken; }
    const std::string& GetIdToken() const { return idToken; }
    const std::string& GetRefreshToken() const { return refreshToken; }
    const std::string& getUserId() const { return userId; }
    const std::string& getPrefix() const { return prefix; }
    const std::string& getFirstName() const { return firstName; }
    const std::string& getLastName() const { return lastName; }
    const std::string& getEmail() const { return emailAddress; }
    const std::optional<std::string>& getCulture() const { return culture; }
    std::string getName() const { return firstName + " " + lastName; }
    std::optional<std::string> getLocation() const;
    const std::string& getCity() const { return city; }
    const std::string& getCountry() const { return country; }
    const std::optional<std::string>& getProfileUrl() const { return profileUrl; }
    std::optional<std::string> getProfileImageUrl() const;
    TimePoint GetLoggedInTime() const { return loggedInTime; }
    TimePoint GetAccessTokenExpirationTime() const { return accessTokenExpirationTime; }
    // The stored e-mail digest and the salted in-store password digest.
    void GetStoredCredentials(std::string& aEmail, std::string& aPassword) const;
    // Whether aPassword is the one typed at the last credentials sign-in;
    // false when none was typed.
    bool CheckInStorePassword(const std::string& aPassword) const;

    // --- offline dealers (WebApiProxy::SetOfflineDealers) ----------------
    // The entry for exactly this e-mail whose password hash matches aPassword.
    const WebApiProxy::OfflineDealerVO* GetOfflineDealer(const std::string& aEmail, const std::string& aPassword) const;
    bool IsOfflineDealerListed(const std::string& aEmail) const;

    // --- sign-in client --------------------------------------------------
    std::string GetSalesforceApiUrl() const;
    std::string GetClientId() const;
    void SetClientId(std::optional<std::string> aClientId) { _clientId = std::move(aClientId); }
    // The last browser sign-in failed because no browser could show its page.
    bool LastSignInFoundNoBrowser() const { return _noBrowser; }
    void SetDefaultAuthority(std::string aAuthority) { _defaultAuthority = std::move(aAuthority); }
    // Replies through the app's own scheme instead of the loopback listener.
    void SetUseCustomScheme(bool aUse) { _useCustomScheme = aUse; }
    void CreateOAuthClient();
    OAuth::EngineOAuth* GetOAuthClient() const { return oAuthClient.get(); }
    // The sign-in's and the renewal's request time-out.
    void SetRequestTimeout(std::chrono::milliseconds aTimeout) { _requestTimeout = aTimeout; }
    // The clock of the session's validity (the provider's tokens are checked on the real one).
    void SetClock(Clock aClock) { _clock = std::move(aClock); }
    // Whether a renewal's result is still to come.
    bool IsRenewing() const;

    void OnFeedbackHandler(const std::string& aKind, const std::any& aPayload);

private:
    struct Renewal;

    TimePoint Now() const;
    void Notify(Bikeloft::LoginState aState);
    void NotifyUserType();
    void StartBrowserSignIn();
    void onInternetAvailable();
    void onInternetUnavailable(const std::string& aReason);
    void ApplySignIn(const OAuth::AuthorizationResultVO& aResult);
    // A renewal's result, on the main thread, once.
    void ApplyRenewal(const std::shared_ptr<Renewal>& aRenewal);
    void EndSession(bool aDeleteConfigs);
    nlohmann::json LoginDataFromClaims(const OAuth::AuthorizationResultVO& aResult) const;
    void ReadLoginData(const nlohmann::json& aData);
    void ClearFields();

    WebApiProxy& _proxy;
    std::unique_ptr<OAuth::EngineOAuth> oAuthClient;
    std::string idToken, accessToken, refreshToken, tokenType;
    // Typed at a credentials sign-in; held only until the next save.
    std::string email, password;
    std::string storedEmail, storedPassword;
    std::string userId, prefix, firstName, lastName, emailAddress, city, country;
    std::optional<std::string> culture, profileImageUrl, profileUrl;
    std::string dealerName, dealerVicinityId;
    bool inStoreOptions = false;
    bool isTempAccount = false;
    std::atomic<bool> _loggedIn{false};
    TimePoint loggedInTime{};
    TimePoint accessTokenExpirationTime{};
    std::int32_t accessTokenValiditySeconds = 43200;

    std::optional<std::string> _clientId;
    bool _noBrowser = false;
    std::string _defaultAuthority;
    bool _useCustomScheme = false;
    std::chrono::milliseconds _requestTimeout{10000};
    Clock _clock;

    mutable std::mutex _renewalMutex;
    std::shared_ptr<Renewal> _renewal;
    std::vector<std::thread> _renewalThreads;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

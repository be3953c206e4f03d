#pragma once

#include "src/catalogue/Segments.h"
#include "src/services/ConfiguratorAccountAccess.h"
#include "src/services/APIService.h"
#include "src/services/WebDownload.h"
#include "src/services/auth/LoginState.h"

#include "platform/mvc/Proxy.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class SaveConfigurationParams;

// The consumer app's client of its web services: the server environment, the
// service end points with their built-in defaults, and the app-settings
// document, fetched at start-up, which doubles as the internet check and
// replaces the end points. Every end point the document names must be an
// absolute https URL (http only on loopback, for the local stand-ins) on the
// build's host allow-list when one is set; others are refused with a warning
// and the earlier value stays.
class AccountSession;

class WebApiProxy : public Mvc::Proxy, public ConfiguratorAccountAccess {
public:
    enum class API_ENVIRONMENT : std::int32_t { TEST = 0, STAGING = 1, PRODUCTION = 2 };
    // TYPE_USER also when nobody is signed in.
    enum class USER_TYPE : std::int32_t { TYPE_USER = 0, TYPE_DEALER = 1 };

    struct MigrationDataVO {
        int id = 0;
        bool online = false;
        bool enabled = false;
        bool blocking = false;
        std::string titleLabel;
        std::string subtitleLabel;
        std::string googleplayurl;
        std::string appstoreurl;
    };

    struct SystemDataVO {
        std::string OS;
        std::string device;
        std::string appVersion;
        std::string contentVersion;
    };

    // An account that signs in without the identity provider. Only the
    // password's hash is held (OfflineDealerCredentials); it is never logged.
    struct OfflineDealerVO {
        std::string emailAddress;
        std::string passwordHash;
        std::string firstName;
        std::string lastName;
        std::string culture;
        std::string country;
    };

    // The outcome handed to the check's callbacks: the read completion, or
    // null when the check could not start.
    using CheckCallback = std::function<void(const WebDownload::Completion*)>;

    static constexpr const char* NAME = "WebApiProxy";
    static constexpr const char* APP_SETTINGS_DOCUMENT = "appsettings/index.json";
    static constexpr int DEFAULT_TIMEOUT = 30;
    static constexpr int MAX_RETRY_ATTEMPTS = 3;
    static constexpr int DEFAULT_INTERNET_CHECK_TIMEOUT = 5;
    static constexpr int DEFAULT_INTERNET_CHECK_RETRY_TIMEOUT = 3;

    // Deployment values; none names a real host.
    static constexpr const char* PRODUCTION_API_ROOT = "https://configurations.invalid";
    static constexpr const char* STAGING_API_ROOT = "https://configurations-staging.invalid";
    static constexpr const char* TEST_API_ROOT = "https://configurations-test.invalid";

    // The single instance, created on first use.
    static std::shared_ptr<WebApiProxy> Instance();
    // Forgets the single instance (process reset).
    static void ResetInstance();

    explicit WebApiProxy(const std::optional<std::string>& aName = std::nullopt);
    ~WebApiProxy() override;

    // Fetches the app-settings document; exactly one callback runs, once, on
    // the main thread in a later frame (or at once when the check cannot start).
    void checkInternetConnection(CheckCallback aOnHasInternet, CheckCallback aOnNoInternet);

    // The document address; outside PRODUCTION with "?t=" and a new tick count on every call.
    std::string checkConnectionStatusUrl();
    std::string APIUrl() const;

    const std::optional<std::string>& GetAppSettingsUrl() const { return appSettingsURL; }
    void SetAppSettingsUrl(std::optional<std::string> aUrl) { appSettingsURL = std::move(aUrl); }
    API_ENVIRONMENT GetEnvironment() const { return environment; }
    void SetEnvironment(API_ENVIRONMENT aEnvironment) { environment = aEnvironment; }
    const std::optional<std::string>& GetSettingsData() const { return settings_data; }
    void SetSettingsData(std::optional<std::string> aData) { settings_data = std::move(aData); }
    const std::optional<std::string>& GetCountryCode() const { return _countryCode; }
    void SetCountryCode(std::optional<std::string> aCode) { _countryCode = std::move(aCode); }
    const std::optional<std::string>& GetCultureName() const { return _cultureName; }
    void SetCultureName(std::optional<std::string> aCulture) { _cultureName = std::move(aCulture); }

    // The account's user id and its profile page from the login data; set by the account code.
    void SetUserId(std::string aUserId) { _userId = std::move(aUserId); }
    void SetLoginProfileUrl(std::optional<std::string> aUrl) { _loginProfileUrl = std::move(aUrl); }

    // "" for none; every "{0}" replaced by the culture, "en-GB" (kept) when none is set.
    std::string GetParsedUrl(const std::optional<std::string>& aUri);
    std::string GetShopcraftUrl();
    // The profile page of the account. The access token is never put into
    // an address a browser opens: the query parameter that would carry it is left out.
    std::optional<std::string> GetEditProfileUrl() const;
    std::optional<std::string> GetDeleteProfileUrl() const;
    std::optional<std::string> GetFeedEndPoint() const { return feedendpoint; }
    std::string GetAssetsEndPoint() const;
    std::string GetAPIEndPoint() { return checkConnectionStatusUrl(); }
    void UpdateSystemInfoData();

    // Appends one account per entry of a list of account objects ("emailAddress",
    // "passwordHash", "firstName", "lastName", "culture", "country"); anything
    // but a list adds nothing. An entry without a hash, or with a clear
    // "password", is refused with a warning that names no secret.
    void SetOfflineDealers(const nlohmann::json& aAccounts);
    const std::vector<OfflineDealerVO>& GetOfflineDealers() const { return _offlineDealers; }

    // Restores the signed-in account from the stored login data (sealed or
    // plain) for offline use.
    virtual bool deserialize(const std::string& aLoginData);

    // Whether an account of the single instance is signed in, an expired
    // token renewed first when asked (waiting at most 5000 ms).
    static bool isLoggedIn(bool aRenewIfExpired);

    // --- Configuration service ---------------------------------------------
    // Uploads a configuration document with "finishAction" = aSaveAction (POST,
    // or PUT when its "id" > 0) and answers with "Bikeloft.SaveStatusComplete"
    // when aParams is given. The reply's "id" and "lastModDate" go into the
    // sent configuration's own slot: aSlot of aSegment, else the slot of the
    // configuration aParams carries, else the local one holding that id.
    void saveBikeConfiguration(const std::string& configJson, std::int32_t aSaveAction,
                               const std::shared_ptr<SaveConfigurationParams>& aParams, int aSlot = -1,
                               Segments aSegment = Segments::NONE);
    void SimpleSaveConfiguration(const std::string& aData, std::int32_t aSaveAction,
                                 APIService::DownloadThread::onDownloadComplete aComplete,
                                 APIService::DownloadThread::onDownloadError aError);
    // Deletes a slot's configuration on the service (200 only is success),
    // then locally; one that never reached the service only locally.
    void deleteBikeConfiguration(int slotIndex, Segments segmentId,
                                 const std::shared_ptr<SaveConfigurationParams>& aParams);
    void GetBikeConfigurations(APIService::DownloadThread::onDownloadComplete aComplete,
                               APIService::DownloadThread::onDownloadError aError, bool aIsDealer);
    void GetBikeConfiguration(std::int32_t aId, APIService::DownloadThread::onDownloadComplete aComplete,
                              APIService::DownloadThread::onDownloadError aError);
    void UpdateFavouriteFlag(std::int32_t aId, bool aValue, APIService::DownloadThread::onDownloadComplete aComplete,
                             APIService::DownloadThread::onDownloadError aError);
    // The token arguments are not used: the account's identity token is the bearer.
    void GetTransferCode(std::int32_t aConfigurationId, const std::string& aToken,
                         APIService::DownloadThread::onDownloadComplete aComplete,
                         APIService::DownloadThread::onDownloadError aError);
    void EnterTransferCode(const std::string& aTransferCode, const std::string& aToken,
                           APIService::DownloadThread::onDownloadComplete aComplete,
                           APIService::DownloadThread::onDownloadError aError);
    // Mails a configuration the service holds to a customer; the locale is not used.
    void EmailConfiguration(const std::string& aFirstName, const std::string& aLastName,
                            const std::string& aEmailAddress, std::int32_t aConfigurationId, const std::string& aLocale,
                            APIService::DownloadThread::onDownloadComplete aComplete,
                            APIService::DownloadThread::onDownloadError aError);
    // A dealer's address data from the dealer locator; no bearer.
    void GetDealerInfo(const std::string& aVicinityId, const std::string& aPublicationId,
                       APIService::DownloadThread::onDownloadComplete aComplete,
                       APIService::DownloadThread::onDownloadError aError);

    // The configurator's account queries: the user type, isLoggedIn(true) and GetDealerInfo.
    bool IsDealerAccount() const override { return userType == USER_TYPE::TYPE_DEALER; }
    bool IsSignedIn() override { return isLoggedIn(true); }
    void RequestDealerInfo(const std::string& aVicinityId, const std::string& aPublicationId,
                           DealerInfoComplete aComplete, DealerInfoError aError) override;
    void GetTermsAndConditionsLinks(APIService::DownloadThread::onDownloadComplete aComplete,
                                    APIService::DownloadThread::onDownloadError aError);
    // A customer's message about a configuration to a dealer, as a form.
    // Exactly one of the callbacks runs, once; a null id or vicinity id, or
    // nobody signed in, calls aOnFailed at once and sends nothing.
    void bikeConfigurationsEmailDealer(const std::optional<std::string>& aId,
                                       const std::optional<std::string>& aVicinityId,
                                       const std::optional<std::string>& aMessage, std::function<void()> aOnSent,
                                       std::function<void()> aOnFailed);
    // The dealer-mail address: everything from the last "/api" of the
    // configuration address on becomes "/api/DealerMails".
    static std::string DealerMailUrl(const std::string& aConfigurationUrl);
    // A failure report of the offline queue; no bearer. Without an end point
    // nothing is sent and aError gets "apifailureServiceURL is NULL".
    void SendFailedApiRequest(const std::string& aData, APIService::DownloadThread::onDownloadComplete aComplete,
                              APIService::DownloadThread::onDownloadError aError);
    // Does nothing: the garage synchronisation fetches the list itself.
    bool getAllBikeConfigurations(const std::string& afterScreenShotsCompleteRedirectTo);
    // The entries whose "model" and "year" name a catalogue model, newest
    // "lastModDate" first.
    std::vector<nlohmann::json> SortByDate(const std::vector<nlohmann::json>& aList) const;
    static bool CompareByDate(const nlohmann::json& aFirst, const nlohmann::json& aSecond);
    // The request of the thread-per-request operations: time-out, JSON, and
    // the identity token as bearer when aWithBearer.
    std::shared_ptr<Net::WebRequest> CreateServiceRequest(const std::string& aMethod, const std::string& aUrl,
                                                          int aTimeoutMs, bool aWithBearer) const;
    // The method and body of a save: "finishAction" set, PUT for an "id" > 0.
    static std::pair<std::string, std::string> PrepareSave(const std::string& aConfigJson, std::int32_t aSaveAction);

    // The signed-in account (sign-in, restore, sign-out, its readers).
    AccountSession& GetAccount() { return *_account; }
    Bikeloft::LoginState login();
    Bikeloft::LoginState login(const std::string& aEmail, const std::string& aPassword);
    Bikeloft::LoginState restoreLogin();
    Bikeloft::LoginState logout(bool aDeleteConfigs);
    void LogInCancel();

    // Applies an app-settings document as the check does with a reply: end
    // points in table order, then the migration rules. A text that is no
    // JSON object is logged and applies nothing.
    void ApplyAppSettingsDocument(const std::string& aText);

    // Hosts the document may name (exact names, or ".example.com" for a
    // domain and its subdomains); empty allows any. Starts from the build's list.
    void SetAllowedHosts(std::vector<std::string> aHosts) { _allowedHosts = std::move(aHosts); }
    const std::vector<std::string>& GetAllowedHosts() const { return _allowedHosts; }

    // End points, readable by the other service clients.
    std::optional<std::string> feedendpoint;
    std::optional<std::string> assetcdnurl;
    std::optional<std::string> shopcrafturl;
    std::optional<std::string> salesforceAPIURL;
    std::optional<std::string> salesforceProfileURL;
    std::optional<std::string> salesforceDeleteProfileURL;
    std::optional<std::string> apifailureServiceURL;
    std::optional<std::string> bikeConfigurationUrl;
    std::optional<std::string> dealerBikeConfigurationUrl;
    std::optional<std::string> transferURL;
    std::string testAPIURL;
    std::string productionAPIURL;
    std::string stagingAPIURL;
    SystemDataVO systemDataVO;
    MigrationDataVO MigrationData;
    // The signed-in account as the account code sets it; views read these
    // as held, the services authorise.
    USER_TYPE userType = USER_TYPE::TYPE_USER;
    bool isOfflineDealer = false;

protected:
    // The stored login data last handed to deserialize, for the account code.
    const std::optional<std::string>& GetRestoredLoginData() const { return _restoredLoginData; }

private:
    struct Check;

    void OnCheckCompleted(const std::shared_ptr<Check>& aCheck, const WebDownload::Completion& aCompletion);
    void ApplyMigration(const nlohmann::json& aRules);
    // The value when it may stand as an end point; nothing (and a warning) otherwise.
    std::optional<std::string> AcceptEndPoint(const std::string& aKey, const nlohmann::json& aValue) const;
    void FinishCheck(const std::shared_ptr<Check>& aCheck);
    // One read of the document (aUrl, else a new address).
    void StartAttempt(Check& aCheck, std::optional<std::string> aUrl = std::nullopt);
    std::int64_t NextTicks();

    std::optional<std::string> appSettingsURL;
    std::optional<std::string> settings_data;
    API_ENVIRONMENT environment = API_ENVIRONMENT::PRODUCTION;
    std::optional<std::string> _countryCode;
    std::optional<std::string> _cultureName;
    std::string _userId;
    std::optional<std::string> _loginProfileUrl;
    std::optional<std::string> _restoredLoginData;
    std::vector<std::string> _allowedHosts;
    std::set<std::shared_ptr<Check>> _checks;
    // Running uploads, kept until their completion returns.
    std::set<std::shared_ptr<WebDownload>> _uploads;
    void OnSaveReply(const WebDownload::Completion& aCompletion,
                     const std::shared_ptr<SaveConfigurationParams>& aParams, int aSlot, Segments aSegment);
    std::vector<OfflineDealerVO> _offlineDealers;
    std::int64_t _lastTicks = 0;
    // Last: it goes first, before the checks it may wait on.
    std::unique_ptr<AccountSession> _account;
};

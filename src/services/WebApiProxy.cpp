#include "src/services/WebApiProxy.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/OfflineDealerCredentials.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/APIService.h"
#include "src/services/JsonConvert.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/JsonLimited.h"
#include "platform/net/Url.h"
#include "platform/text/Ascii.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <sys/utsname.h>

#ifndef BIKELOFT_SERVICE_HOSTS
#define BIKELOFT_SERVICE_HOSTS ""
#endif

namespace {

using Json = nlohmann::json;

std::shared_ptr<WebApiProxy>& SingleInstance()
{
    static std::shared_ptr<WebApiProxy> instance;
    return instance;
}

std::vector<std::string> BuildHostList()
{
    std::vector<std::string> hosts;
    std::string list = BIKELOFT_SERVICE_HOSTS;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find_first_of(",; ", start), list.size());
        if (end > start) {
            hosts.push_back(Text::ToLowerAscii(list.substr(start, end - start)));
        }
        start = end + 1;
    }
    return hosts;
}

void ReplaceAll(std::string& aText, const std::string& aFrom, const std::string& aTo)
{
    for (std::size_t at = aText.find(aFrom); at != std::string::npos; at = aText.find(aFrom, at + aTo.size())) {
        aText.replace(at, aFrom.size(), aTo);
    }
}

// Placeholders such as "{0}" or "{userid}" stand for plain text when a template is checked.
std::string WithoutPlaceholders(std::string aTemplate)
{
    for (std::size_t open = aTemplate.find('{'); open != std::string::npos; open = aTemplate.find('{', open)) {
        const std::size_t close = aTemplate.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        aTemplate.replace(open, close - open + 1, "x");
    }
    return aTemplate;
}

// Leaves out every query parameter whose value holds aPlaceholder, and the
// placeholder wherever else it stands.
std::string DropParameterCarrying(const std::string& aUrl, const std::string& aPlaceholder)
{
    const std::size_t query = aUrl.find('?');
    if (query == std::string::npos) {
        std::string text = aUrl;
        ReplaceAll(text, aPlaceholder, "");
        return text;
    }
    const std::size_t fragment = aUrl.find('#', query);
    std::string head = aUrl.substr(0, query);
    const std::string parameters =
        aUrl.substr(query + 1, fragment == std::string::npos ? std::string::npos : fragment - query - 1);
    const std::string tail = fragment == std::string::npos ? "" : aUrl.substr(fragment);
    std::string kept;
    std::size_t start = 0;
    while (start <= parameters.size()) {
        const std::size_t end = std::min(parameters.find('&', start), parameters.size());
        const std::string parameter = parameters.substr(start, end - start);
        if (!parameter.empty() && parameter.find(aPlaceholder) == std::string::npos) {
            kept += (kept.empty() ? "" : "&") + parameter;
        }
        start = end + 1;
    }
    ReplaceAll(head, aPlaceholder, "");
    return head + (kept.empty() ? "" : "?" + kept) + tail;
}

std::string TextOf(const Json& aValue)
{
    if (aValue.is_string()) {
        return aValue.get<std::string>();
    }
    return aValue.is_null() ? "" : aValue.dump();
}

} // namespace

struct WebApiProxy::Check {
    std::shared_ptr<WebDownload> Client;
    CheckCallback OnHasInternet;
    CheckCallback OnNoInternet;
    int RetryCount = 0;
};

std::shared_ptr<WebApiProxy> WebApiProxy::Instance()
{
    std::shared_ptr<WebApiProxy>& instance = SingleInstance();
    if (!instance) {
        instance = std::make_shared<WebApiProxy>();
    }
    return instance;
}

void WebApiProxy::ResetInstance()
{
    SingleInstance().reset();
}

WebApiProxy::WebApiProxy(const std::optional<std::string>& aName)
    : Mvc::Proxy(aName.value_or(NAME)),
      bikeConfigurationUrl(std::string(PRODUCTION_API_ROOT) + "/api/bikeconfigurations"),
      dealerBikeConfigurationUrl(std::string(PRODUCTION_API_ROOT) + "/api/bikeconfigurations"),
      transferURL(std::string(PRODUCTION_API_ROOT) + "/api/transfer"), testAPIURL(std::string(TEST_API_ROOT) + "/api"),
      productionAPIURL(std::string(PRODUCTION_API_ROOT) + "/api"),
      stagingAPIURL(std::string(STAGING_API_ROOT) + "/api"), _allowedHosts(BuildHostList()),
      _account(std::make_unique<AccountSession>(*this))
{}

WebApiProxy::~WebApiProxy()
{
    // A check still running ends without its callbacks.
    for (const auto& check : _checks) {
        check->Client->SetCompletionHandler(nullptr);
        check->Client->CancelAsync();
    }
}

std::int64_t WebApiProxy::NextTicks()
{
    // Ticks: 100 ns since the start of year 1, local time; never the same twice.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto subMillisecond = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() % 1000000 / 100;
    std::int64_t ticks = DateTime::Now().GetMilliseconds() * 10000 + subMillisecond;
    if (ticks <= _lastTicks) {
        ticks = _lastTicks + 1;
    }
    _lastTicks = ticks;
    return ticks;
}

std::string WebApiProxy::checkConnectionStatusUrl()
{
    std::string url = appSettingsURL.value_or("") + APP_SETTINGS_DOCUMENT;
    if (environment != API_ENVIRONMENT::PRODUCTION) {
        url += "?t=" + std::to_string(NextTicks());
    }
    AppLogger::Log("checkConnectionStatusUrl: {0}", url);
    return url;
}

std::string WebApiProxy::APIUrl() const
{
    switch (environment) {
    case API_ENVIRONMENT::STAGING:
        return stagingAPIURL;
    case API_ENVIRONMENT::TEST:
        return testAPIURL;
    default:
        return productionAPIURL;
    }
}

void WebApiProxy::checkInternetConnection(CheckCallback aOnHasInternet, CheckCallback aOnNoInternet)
{
    auto check = std::make_shared<Check>();
    check->Client = std::make_shared<WebDownload>(static_cast<float>(DEFAULT_INTERNET_CHECK_TIMEOUT),
                                                  WebDownload::Options{{"ContentType", "application/json"}});
    check->OnHasInternet = std::move(aOnHasInternet);
    check->OnNoInternet = std::move(aOnNoInternet);
    std::weak_ptr<Check> weak = check;
    check->Client->SetCompletionHandler([this, weak](const WebDownload::Completion& aCompletion) {
        if (auto running = weak.lock()) {
            OnCheckCompleted(running, aCompletion);
        }
    });
    const std::string url = checkConnectionStatusUrl();
    if (!Net::ParseUrl(url)) {
        AppLogger::LogWarning("WebApiProxy.checkInternetConnection: {0} is no absolute address", url);
        if (check->OnNoInternet) {
            check->OnNoInternet(nullptr);
        }
        return;
    }
    _checks.insert(check);
    StartAttempt(*check, url);
}

void WebApiProxy::StartAttempt(Check& aCheck, std::optional<std::string> aUrl)
{
    const std::string url = aUrl ? *aUrl : checkConnectionStatusUrl();
    AppLogger::Log("WebApiProxy.checkInternetConnection attempt {0} - time-out {1} ms", aCheck.RetryCount + 1,
                   aCheck.Client->Timeout);
    aCheck.Client->OpenReadAsync(url);
}

void WebApiProxy::OnCheckCompleted(const std::shared_ptr<Check>& aCheck, const WebDownload::Completion& aCompletion)
{
    if (aCompletion.Failed) {
        ++aCheck->RetryCount;
        if (aCheck->RetryCount <= MAX_RETRY_ATTEMPTS) {
            AppLogger::LogWarning("WebApiProxy.checkInternetConnection Retry  #{0} - error: {1}", aCheck->RetryCount,
                                  aCompletion.Error);
            aCheck->Client->Timeout += DEFAULT_INTERNET_CHECK_RETRY_TIMEOUT * 1000;
            StartAttempt(*aCheck);
            return;
        }
        AppLogger::Log("checkInternetConnection.internetAvailable={0} - error: {1}", false, aCompletion.Error);
        auto* profile = Retrieve<UserProfileProxy>();
        if (profile && profile->UserSettings) {
            deserialize(profile->UserSettings->LoginData);
        }
        FinishCheck(aCheck);
        if (aCheck->OnNoInternet) {
            aCheck->OnNoInternet(&aCompletion);
        }
        return;
    }
    // The document carries the identity provider's keys: its size goes to the log, never its text.
    AppLogger::Log("checkInternetConnection.internetAvailable={0} - {1} bytes", true, aCompletion.Result.size());
    settings_data = aCompletion.Result;
    ApplyAppSettingsDocument(aCompletion.Result);
    FinishCheck(aCheck);
    if (aCheck->OnHasInternet) {
        aCheck->OnHasInternet(&aCompletion);
    }
}

void WebApiProxy::FinishCheck(const std::shared_ptr<Check>& aCheck)
{
    // The client stays alive in aCheck until its completion handler returns.
    _checks.erase(aCheck);
}

std::optional<std::string> WebApiProxy::AcceptEndPoint(const std::string& aKey, const Json& aValue) const
{
    const std::string text = TextOf(aValue);
    auto refuse = [&](const std::string& aReason) {
        AppLogger::LogWarning("WebApiProxy: {0} FROM API refused ({1}); the earlier value stays", aKey, aReason);
        return std::optional<std::string>();
    };
    const std::optional<Net::UrlParts> url = Net::ParseUrl(WithoutPlaceholders(text));
    if (!url) {
        return refuse("no absolute URL");
    }
    if (url->Scheme != "https" && !(url->Scheme == "http" && Net::IsLoopbackHost(url->Host))) {
        return refuse(url->Scheme + " to " + url->Host);
    }
    if (!_allowedHosts.empty()) {
        bool allowed = false;
        for (const std::string& host : _allowedHosts) {
            allowed = allowed || url->Host == host ||
                      (host.starts_with('.') && (url->Host.ends_with(host) || "." + url->Host == host));
        }
        if (!allowed) {
            return refuse("host " + url->Host + " is not allowed");
        }
    }
    return text;
}

void WebApiProxy::ApplyAppSettingsDocument(const std::string& aText)
{
    std::string error;
    const Json document = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "app-settings document", &error);
    if (!document.is_object()) {
        AppLogger::LogWarning("WebApiProxy: the app-settings document is no JSON object; nothing applied{0}",
                              error.empty() ? std::string() : " (" + error + ")");
        return;
    }
    struct Target {
        const char* Key;
        std::optional<std::string>* Field;
    };
    const Target targets[] = {
        {"salesforceapiendpoint", &salesforceAPIURL},
        {"salesforcedeleteprofileendpoint", &salesforceDeleteProfileURL},
        {"salesforceprofileendpoint", &salesforceProfileURL},
        {"apifailureserviceendpoint", &apifailureServiceURL},
        {"bikeconfigurationsendpoint", &bikeConfigurationUrl},
        {"dealerbikeconfigurationsendpoint", &dealerBikeConfigurationUrl},
        {"apiserviceendpoint", nullptr},
        {"transferconfigurationendpoint", &transferURL},
        {"shopcrafturl", &shopcrafturl},
        {"feedendpoint", &feedendpoint},
        {"assetcdnurl", &assetcdnurl},
    };
    for (const Target& target : targets) {
        auto found = document.find(target.Key);
        if (found == document.end()) {
            continue;
        }
        std::optional<std::string> value = AcceptEndPoint(target.Key, *found);
        if (!value) {
            continue;
        }
        AppLogger::Log(std::string(target.Key) + " FROM API -> " + *value);
        if (target.Field) {
            *target.Field = *value;
        } else {
            APIService::SetApiUrl(*value);
        }
    }
    if (auto migration = document.find("migration"); migration != document.end()) {
        ApplyMigration(*migration);
    }
}

void WebApiProxy::ApplyMigration(const Json& aRules)
{
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (!catalogue) {
        return;
    }
    MigrationData.online = true;
    if (!aRules.is_array()) {
        return;
    }
    auto text = [](const Json& aRule, const char* aKey) -> std::optional<std::string> {
        auto found = aRule.find(aKey);
        return found != aRule.end() && found->is_string() ? std::optional(found->get<std::string>()) : std::nullopt;
    };
    int lastId = -1;
    for (const Json& rule : aRules) {
        if (!rule.is_object()) {
            continue;
        }
        const auto minVersion = text(rule, "minVersion");
        const auto maxVersion = text(rule, "maxVersion");
        if (!minVersion || minVersion->empty() || !maxVersion || maxVersion->empty() ||
            !catalogue->BuildInfo.IsInVersionInterval(*minVersion, *maxVersion)) {
            continue;
        }
        int id = -1;
        if (auto found = rule.find("id"); found != rule.end()) {
            id = JsonConvert::ToInt(*found).value_or(-1);
        }
        if (id <= lastId) {
            continue;
        }
        lastId = id;
        MigrationData.enabled = true;
        MigrationData.id = id;
        if (auto found = rule.find("blocking"); found != rule.end()) {
            MigrationData.blocking = JsonConvert::ToBool(*found).value_or(false);
        }
        for (auto [key, field] : {std::pair{"titleLabel", &MigrationData.titleLabel},
                                  std::pair{"subtitleLabel", &MigrationData.subtitleLabel},
                                  std::pair{"googleplayurl", &MigrationData.googleplayurl},
                                  std::pair{"appstoreurl", &MigrationData.appstoreurl}}) {
            if (auto value = text(rule, key)) {
                *field = *value;
            }
        }
    }
}

std::string WebApiProxy::GetParsedUrl(const std::optional<std::string>& aUri)
{
    if (!_cultureName || _cultureName->empty()) {
        _cultureName = "en-GB";
    }
    if (!aUri) {
        return "";
    }
    std::string text = *aUri;
    ReplaceAll(text, "{0}", *_cultureName);
    return text;
}

std::string WebApiProxy::GetShopcraftUrl()
{
    return GetParsedUrl(shopcrafturl);
}

std::optional<std::string> WebApiProxy::GetEditProfileUrl() const
{
    if (salesforceProfileURL && !salesforceProfileURL->empty()) {
        AppLogger::Log("GetEditProfileUrl: {0}", *salesforceProfileURL);
        std::string url = *salesforceProfileURL;
        ReplaceAll(url, "{userid}", _userId);
        return DropParameterCarrying(url, "{access_token}");
    }
    return _loginProfileUrl;
}

std::optional<std::string> WebApiProxy::GetDeleteProfileUrl() const
{
    if (!salesforceDeleteProfileURL || salesforceDeleteProfileURL->empty()) {
        return std::nullopt;
    }
    AppLogger::Log("GetDeleteProfileUrl: {0}", *salesforceDeleteProfileURL);
    std::string url = *salesforceDeleteProfileURL;
    ReplaceAll(url, "{userid}", _userId);
    return DropParameterCarrying(url, "{access_token}");
}

std::string WebApiProxy::GetAssetsEndPoint() const
{
    if (!assetcdnurl) {
        if (environment == API_ENVIRONMENT::PRODUCTION) {
            return AssetManagerProxy::GetConfiguredServerPath(false);
        }
        if (environment == API_ENVIRONMENT::STAGING) {
            return AssetManagerProxy::GetConfiguredServerPath(true);
        }
    }
    if (!assetcdnurl || assetcdnurl->empty()) {
        return AssetManagerProxy::GetConfiguredServerPath(false);
    }
    return *assetcdnurl;
}

void WebApiProxy::SetOfflineDealers(const nlohmann::json& aAccounts)
{
    if (!aAccounts.is_array()) {
        return;
    }
    auto text = [](const nlohmann::json& aAccount, const char* aKey) {
        auto found = aAccount.find(aKey);
        return found != aAccount.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    int position = 0;
    for (const nlohmann::json& account : aAccounts) {
        ++position;
        if (!account.is_object()) {
            continue;
        }
        OfflineDealerVO dealer;
        dealer.passwordHash = text(account, OfflineDealerCredentials::PASSWORD_HASH_KEY);
        if (account.contains(OfflineDealerCredentials::CLEAR_PASSWORD_KEY) || dealer.passwordHash.empty()) {
            AppLogger::LogWarning("WebApiProxy.OfflineDealers: account {0} refused - it needs a password hash and no "
                                  "clear password",
                                  position);
            continue;
        }
        dealer.emailAddress = text(account, "emailAddress");
        dealer.firstName = text(account, "firstName");
        dealer.lastName = text(account, "lastName");
        dealer.culture = text(account, "culture");
        dealer.country = text(account, "country");
        _offlineDealers.push_back(std::move(dealer));
    }
}

void WebApiProxy::UpdateSystemInfoData()
{
    SystemDataVO data;
    if (auto* catalogue = Retrieve<ProductDataProxy>()) {
        data.appVersion = catalogue->BuildInfo.GetVersionString();
    }
    if (auto* assets = Retrieve<AssetManagerProxy>()) {
        data.contentVersion = assets->GetAssetFileVersion();
    }
    utsname system{};
    if (uname(&system) == 0) {
        data.device = system.machine;
        data.OS = std::string(system.sysname) + " " + system.release;
    }
    systemDataVO = std::move(data);
}

bool WebApiProxy::isLoggedIn(bool aRenewIfExpired)
{
    const std::shared_ptr<WebApiProxy>& instance = SingleInstance();
    return instance && instance->_account->isLoggedIn(aRenewIfExpired);
}

bool WebApiProxy::deserialize(const std::string& aLoginData)
{
    AppLogger::Log("WebApiProxy.deserialize: {0} bytes of stored login data", aLoginData.size());
    _restoredLoginData = aLoginData;
    _account->deserialize(aLoginData);
    return !aLoginData.empty();
}

Bikeloft::LoginState WebApiProxy::login()
{
    return _account->login();
}

Bikeloft::LoginState WebApiProxy::login(const std::string& aEmail, const std::string& aPassword)
{
    return _account->login(aEmail, aPassword);
}

Bikeloft::LoginState WebApiProxy::restoreLogin()
{
    return _account->restoreLogin();
}

Bikeloft::LoginState WebApiProxy::logout(bool aDeleteConfigs)
{
    return _account->logout(aDeleteConfigs);
}

void WebApiProxy::LogInCancel()
{
    _account->LogInCancel();
}

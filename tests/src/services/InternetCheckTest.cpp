/*
 * Tests the internet check of WebApiProxy, which fetches appsettings/index.json and takes end
 * points and migration data from it. A ContentStub serves that document from the test's data
 * folder, so a test can rewrite it or make the server fail. Replies reach the callbacks only while
 * Net::WebClient::DispatchReplies is being called, so whoever starts a check must keep calling it
 * until an outcome arrives. The remaining tests cover the address getters, which need no request,
 * and the services tool, which runs the same check from a command line.
 */
#include "ServicesTestSupport.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/services/APIService.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "tools/contentstub/ContentStub.h"
#include "tools/servicecheck/ServiceCheck.h"

#include "platform/mvc/Facade.h"

#include <set>
#include <sstream>

namespace ServicesTest {
namespace {

using namespace std::chrono_literals;
using Environment = WebApiProxy::API_ENVIRONMENT;

// Keeps what the check hands to the account code.
class RecordingWebApiProxy : public WebApiProxy {
public:
    // Notes the login data and then passes it on, so the account code still behaves as it does
    // without the recorder.
    bool deserialize(const std::string& aLoginData) override
    {
        Restored.push_back(aLoginData);
        return WebApiProxy::deserialize(aLoginData);
    }
    std::vector<std::string> Restored;
};

// Each test gets its own copy of the settings document, so Document() can overwrite it without
// touching the shared test documents. The document is in place before the stub starts, and the
// stub runs before its address is given to the proxy.
class InternetCheckTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        fs::create_directories(_data / "served" / "appsettings");
        fs::copy_file(fs::path(SERVICES_TEST_DOCUMENTS) / "appsettings" / "index.json",
                      _data / "served" / "appsettings" / "index.json");
        _stub = std::make_unique<ContentStub>(_data / "served");
        ASSERT_TRUE(_stub->Start());
        _facade = Mvc::Facade::GetInstance("InternetCheckTest");
        auto proxy = std::make_shared<RecordingWebApiProxy>();
        _facade->RegisterProxy(proxy);
        // The plain pointer is valid only while the facade holds this proxy. A test that registers
        // another WebApiProxy must not use it afterwards.
        _proxy = proxy.get();
        _proxy->SetAppSettingsUrl(_stub->BaseUrl());
    }

    void TearDown() override
    {
        // The web client stops first, so that no request is under way when the stub goes. The stub
        // goes before the base class cleans up, because it serves files from the data folder.
        Net::WebClient::Shutdown();
        _stub.reset();
        DataFolderTest::TearDown();
    }

    // Takes effect for checks started afterwards, so call it before checkInternetConnection.
    void Document(const std::string& aText) const { Write(_data / "served" / "appsettings" / "index.json", aText); }

    // Runs one check to its end; "has" or "no" internet.
    std::string Check()
    {
        std::vector<std::string> outcomes;
        _proxy->checkInternetConnection([&outcomes](const WebDownload::Completion*) { outcomes.push_back("has"); },
                                        [&outcomes](const WebDownload::Completion*) { outcomes.push_back("no"); });
        // The limit fits a server that answers at once, even with an error. Four attempts that all
        // ran into their time-outs would take 5 + 8 + 11 + 14 = 38 seconds.
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (outcomes.empty() && std::chrono::steady_clock::now() < end) {
            Net::WebClient::DispatchReplies();
            std::this_thread::sleep_for(1ms);
        }
        // Exactly one outcome, once: nothing more arrives later.
        for (int i = 0; i < 20; ++i) {
            Net::WebClient::DispatchReplies();
            std::this_thread::sleep_for(1ms);
        }
        // An EXPECT is needed here because the ASSERT macros return without a value and do not
        // compile in a function that returns a string. After a time-out the result is an empty
        // text, which matches neither "has" nor "no".
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.empty() ? "" : outcomes.front();
    }

    // Registers a catalogue whose build version the migration rules are compared with. It has to
    // be there before the check runs.
    void SetAppVersion(const std::string& aMajor, const std::string& aMinor, const std::string& aBuild)
    {
        auto catalogue = std::make_shared<ProductDataProxy>();
        _facade->RegisterProxy(catalogue);
        catalogue->BuildInfo = BuildInfoVO(VersionInfoVO{aMajor, aMinor, aBuild}, SERVER_ENVIRONMENT::PRODUCTION);
    }

    std::unique_ptr<ContentStub> _stub;
    Mvc::Facade* _facade = nullptr;
    RecordingWebApiProxy* _proxy = nullptr;
};

TEST_F(InternetCheckTest, TheDocumentAddressCarriesANewTickCountOutsideProduction)
{
    EXPECT_EQ(Check(), "has");
    ASSERT_EQ(_stub->GetRequestCount(), 1);
    EXPECT_EQ(_stub->GetRequests()[0].Path, "/appsettings/index.json");
    // The fixture sets no environment, and in that state the address has no query at all.
    EXPECT_EQ(_stub->GetRequests()[0].Query, "");
    EXPECT_EQ(_stub->GetRequests()[0].GetHeader("cache-control"), "no-cache, no-store");

    for (Environment environment : {Environment::STAGING, Environment::TEST}) {
        _proxy->SetEnvironment(environment);
        // Starts the count again for each environment, so the five requests below are one for the
        // check that succeeds and four for the one that fails.
        _stub->ResetRequests();
        EXPECT_EQ(Check(), "has");
        _stub->FailAll(ContentStub::FailMode::ServerError);
        EXPECT_EQ(Check(), "no");
        // Without this the first check for the next environment would fail as well.
        _stub->ClearFailures();
        const auto requests = _stub->GetRequests();
        ASSERT_EQ(requests.size(), 5u);
        // A set drops duplicates, so five entries from five requests prove that no tick value was
        // used twice.
        std::set<std::string> ticks;
        for (const auto& request : requests) {
            ASSERT_TRUE(request.Query.starts_with("t=")) << request.Query;
            ticks.insert(request.Query);
        }
        EXPECT_EQ(ticks.size(), 5u) << "a new value on every attempt, retries included";
    }
}

TEST_F(InternetCheckTest, AServerThatFailsGetsFourAttemptsThenTheStoredAccountIsRestored)
{
    auto profile = std::make_shared<UserProfileProxy>();
    _facade->RegisterProxy(profile);
    // The check finds the login data here, in the user settings, when it has to fall back on the
    // stored account.
    profile->UserSettings->LoginData = "stored-login-data";
    const auto before = _proxy->bikeConfigurationUrl;
    _stub->FailAll(ContentStub::FailMode::ServerError);

    EXPECT_EQ(Check(), "no");
    EXPECT_EQ(_stub->GetRequestCount(), 4);
    // Each attempt waits 3000 ms longer than the one before: 5000, 8000, 11000 and 14000.
    for (const char* attempt : {"attempt 1 - time-out 5000 ms", "attempt 2 - time-out 8000 ms",
                                "attempt 3 - time-out 11000 ms", "attempt 4 - time-out 14000 ms"}) {
        EXPECT_TRUE(_log.LoggedAbout(attempt)) << attempt;
    }
    EXPECT_FALSE(_log.LoggedAbout("attempt 5"));
    // The first attempt is no retry, so four attempts give three warnings. They are counted one by
    // one because WarnedAbout would not notice a repeated one.
    int retries = 0;
    for (const auto& warning : _log.Warnings) {
        retries += warning.starts_with("WebApiProxy.checkInternetConnection Retry  #") ? 1 : 0;
    }
    EXPECT_EQ(retries, 3);
    EXPECT_TRUE(_log.WarnedAbout("Retry  #3 - error: The remote server returned an error: (500)"));
    EXPECT_TRUE(_log.LoggedAbout("checkInternetConnection.internetAvailable=False - error: "));
    // Comparing with a list of one entry also shows that the account is restored once at the end
    // and not after each failed attempt.
    EXPECT_EQ(_proxy->Restored, std::vector<std::string>{"stored-login-data"});
    EXPECT_FALSE(_log.LoggedAbout("stored-login-data")) << "login data never reach the log";
    // A failed check leaves the end points as they were.
    EXPECT_EQ(_proxy->bikeConfigurationUrl, before);
}

TEST_F(InternetCheckTest, AnAddressThatCannotBeFetchedEndsInNoInternetAtOnce)
{
    _proxy->SetAppSettingsUrl(std::nullopt);
    int none = 0;
    // With no address the callback runs before checkInternetConnection returns, so nothing is
    // dispatched here. It receives a null completion, which every handler of this check must be
    // ready for.
    _proxy->checkInternetConnection([](const WebDownload::Completion*) { FAIL(); },
                                    [&none](const WebDownload::Completion* aCompletion) {
                                        EXPECT_EQ(aCompletion, nullptr);
                                        ++none;
                                    });
    EXPECT_EQ(none, 1);
}

TEST_F(InternetCheckTest, TheDocumentReplacesOnlyEndPointsThatMayStandAsSuch)
{
    // One served document with the hosts allowed for it. The check function looks at the proxy
    // after the document has been applied.
    struct Case {
        const char* name;
        nlohmann::json document;
        std::vector<std::string> allowedHosts;
        std::function<void(const WebApiProxy&)> check;
    };
    // Taken from an untouched proxy, so the cases can tell whether a refused or absent key left
    // the built-in address in place.
    const std::string defaultConfigurations = WebApiProxy().bikeConfigurationUrl.value();
    const Case cases[] = {
        {"one key changes one end point",
         {{"bikeconfigurationsendpoint", "https://api.example.com/configs"}},
         {},
         [&](const WebApiProxy& p) {
             // The dealer address starts with the same default, so it would show a change that
             // spilled over from the neighbouring key. An empty list of hosts, as in this case,
             // sets no limit on the host.
             EXPECT_EQ(p.bikeConfigurationUrl, "https://api.example.com/configs");
             EXPECT_EQ(p.dealerBikeConfigurationUrl, defaultConfigurations);
             EXPECT_FALSE(p.feedendpoint);
         }},
        {"http on another host is refused",
         {{"bikeconfigurationsendpoint", "http://api.example.com/configs"},
          {"apiserviceendpoint", "http://dealers.example.com/"}},
         {},
         [&](const WebApiProxy& p) {
             // A refused address is skipped and the earlier value stays, both in the proxy and in
             // the static address of APIService.
             EXPECT_EQ(p.bikeConfigurationUrl, defaultConfigurations);
             EXPECT_EQ(APIService::GetApiUrl(), "");
         }},
        {"http on loopback serves the stand-ins",
         {{"transferconfigurationendpoint", "http://127.0.0.1:8099/api/transfer"},
          {"apiserviceendpoint", "http://localhost:8098/"}},
         {},
         [](const WebApiProxy& p) {
             EXPECT_EQ(p.transferURL, "http://127.0.0.1:8099/api/transfer");
             EXPECT_EQ(APIService::GetApiUrl(), "http://localhost:8098/");
         }},
        {"no absolute web address",
         {{"feedendpoint", "feeds/"},
          {"assetcdnurl", "javascript:alert(1)"},
          {"shopcrafturl", "ftp://x.example/{0}"},
          {"salesforceapiendpoint", 42}},
         {},
         [](const WebApiProxy& p) {
             // The four values fail in different ways: a relative path, two schemes that are not
             // http or https, and a number where a text is expected.
             EXPECT_FALSE(p.feedendpoint);
             EXPECT_FALSE(p.assetcdnurl);
             EXPECT_FALSE(p.shopcrafturl);
             EXPECT_FALSE(p.salesforceAPIURL);
         }},
        {"templates are checked with their placeholders",
         {{"shopcrafturl", "https://shop.example.com/{0}/custom"},
          {"salesforceprofileendpoint", "https://id.example.com/p?u={userid}&t={access_token}"}},
         {},
         [](const WebApiProxy& p) {
             // The placeholders are stored as they are; the getters fill them in when an address
             // is asked for.
             EXPECT_EQ(p.shopcrafturl, "https://shop.example.com/{0}/custom");
             EXPECT_EQ(p.salesforceProfileURL, "https://id.example.com/p?u={userid}&t={access_token}");
         }},
        {"hosts off the allow-list are refused",
         {{"feedendpoint", "https://feeds.example.com/"},
          {"assetcdnurl", "https://cdn.evil.example/"},
          {"apifailureserviceendpoint", "https://example.com/failures"}},
         {".example.com"},
         [](const WebApiProxy& p) {
             // The entry ".example.com" covers subdomains and also example.com itself. Keys are
             // judged one at a time, so the refused asset address does not stop the other two from
             // being applied.
             EXPECT_EQ(p.feedendpoint, "https://feeds.example.com/");
             EXPECT_FALSE(p.assetcdnurl);
             EXPECT_EQ(p.apifailureServiceURL, "https://example.com/failures");
         }},
        {"a document that is no object applies nothing",
         nlohmann::json::array({1, 2}),
         {},
         [&](const WebApiProxy& p) { EXPECT_EQ(p.bikeConfigurationUrl, defaultConfigurations); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new proxy for each case keeps the end points of one document out of the next.
        auto proxy = std::make_shared<WebApiProxy>();
        _facade->RegisterProxy(proxy);
        // The facade now holds the new proxy under the same name, so the fixture's pointer may no
        // longer be used.
        _proxy = nullptr;
        // This address is static and would otherwise carry over from the case before.
        APIService::SetApiUrl("");
        proxy->SetAppSettingsUrl(_stub->BaseUrl());
        proxy->SetAllowedHosts(c.allowedHosts);
        Document(c.document.dump());
        std::vector<std::string> outcomes;
        proxy->checkInternetConnection([&outcomes](const WebDownload::Completion*) { outcomes.push_back("has"); },
                                       [&outcomes](const WebDownload::Completion*) { outcomes.push_back("no"); });
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (outcomes.empty() && std::chrono::steady_clock::now() < end) {
            Net::WebClient::DispatchReplies();
            std::this_thread::sleep_for(1ms);
        }
        // Every document here counts as internet, even the array: the outcome depends on the
        // fetch, not on whether the content can be used.
        EXPECT_EQ(outcomes, std::vector<std::string>{"has"});
        // The settings text is kept exactly as received, including refused values.
        EXPECT_EQ(proxy->GetSettingsData(), c.document.dump());
        c.check(*proxy);
    }
    // The log collects over all cases, so these two warnings can be looked up after the loop.
    EXPECT_TRUE(_log.WarnedAbout("bikeconfigurationsendpoint FROM API refused (http to api.example.com)"));
    EXPECT_TRUE(_log.WarnedAbout("no JSON object"));
}

TEST_F(InternetCheckTest, MigrationRulesMatchTheAppVersion)
{
    // All rules below are measured against version 2.5.0.
    SetAppVersion("2", "5", "0");
    using Rules = nlohmann::json;
    struct Case {
        const char* name;
        Rules rules;
        WebApiProxy::MigrationDataVO expected;
    };
    // A rule counts when 2.5.0 lies between its versions, both ends included, and its id is above
    // the highest one taken so far, starting from 0. With ids 2 then 1 the second is skipped. With
    // 1 then 2 both apply: the title becomes "two", while "sub one" stays because the second rule
    // has no subtitle. Ids and flags may also come as texts, as "2" and "false" show. Versions
    // with two parts, an empty end or a missing start never match, and a missing id counts as -1,
    // which is not above 0.
    const Case cases[] = {
        {"ids 2 then 1: only the first",
         Rules::array({{{"minVersion", "2.0.0"}, {"maxVersion", "3.0.0"}, {"id", 2}, {"titleLabel", "two"}},
                       {{"minVersion", "2.0.0"}, {"maxVersion", "3.0.0"}, {"id", 1}, {"titleLabel", "one"}}}),
         {2, true, true, false, "two", "", "", ""}},
        {"ids 1 then 2: the second wins where it has fields",
         Rules::array({{{"minVersion", "2.0.0"},
                        {"maxVersion", "3.0.0"},
                        {"id", 1},
                        {"titleLabel", "one"},
                        {"subtitleLabel", "sub one"},
                        {"blocking", true}},
                       {{"minVersion", "2.5.0"},
                        {"maxVersion", "2.5.0"},
                        {"id", "2"},
                        {"titleLabel", "two"},
                        {"blocking", "false"},
                        {"googleplayurl", "https://store.example.com/app"}}}),
         {2, true, true, false, "two", "sub one", "https://store.example.com/app", ""}},
        {"intervals that end below the version or are empty never match",
         Rules::array({{{"minVersion", "1.0.0"}, {"maxVersion", "2.4.9"}, {"id", 5}},
                       {{"minVersion", "2.0.0"}, {"maxVersion", ""}, {"id", 6}},
                       {{"minVersion", "2.0"}, {"maxVersion", "3.0"}, {"id", 7}},
                       {{"maxVersion", "3.0.0"}, {"id", 8}}}),
         {0, true, false, false, "", "", "", ""}},
        {"a rule without id counts as -1",
         Rules::array({{{"minVersion", "0.0.0"}, {"maxVersion", "9.9.9"}}}),
         {0, true, false, false, "", "", "", ""}},
        {"no list: online only", Rules("none"), {0, true, false, false, "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Migration data live in the proxy, so a new one starts each case with no rule applied.
        // The catalogue with the app version stays registered on the facade.
        auto proxy = std::make_shared<WebApiProxy>();
        _facade->RegisterProxy(proxy);
        proxy->SetAppSettingsUrl(_stub->BaseUrl());
        Document(nlohmann::json{{"migration", c.rules}}.dump());
        bool done = false;
        // Both callbacks only end the wait. Whether the check succeeded shows in the online field,
        // which is expected to be true in every case, even without a list of rules.
        proxy->checkInternetConnection([&done](const WebDownload::Completion*) { done = true; },
                                       [&done](const WebDownload::Completion*) { done = true; });
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done && std::chrono::steady_clock::now() < end) {
            Net::WebClient::DispatchReplies();
            std::this_thread::sleep_for(1ms);
        }
        const auto& m = proxy->MigrationData;
        EXPECT_EQ(m.id, c.expected.id);
        EXPECT_EQ(m.online, c.expected.online);
        EXPECT_EQ(m.enabled, c.expected.enabled);
        EXPECT_EQ(m.blocking, c.expected.blocking);
        EXPECT_EQ(m.titleLabel, c.expected.titleLabel);
        EXPECT_EQ(m.subtitleLabel, c.expected.subtitleLabel);
        EXPECT_EQ(m.googleplayurl, c.expected.googleplayurl);
    }
}

TEST_F(InternetCheckTest, AddressGettersFillTheirTemplates)
{
    // This proxy is neither registered nor used for a request: the getters work from its fields
    // alone.
    WebApiProxy proxy;
    // The placeholder appears twice to show that every occurrence is replaced, not just the first.
    proxy.shopcrafturl = "https://shop.example.com/{0}/custom/{0}";
    EXPECT_EQ(proxy.GetShopcraftUrl(), "https://shop.example.com/en-GB/custom/en-GB");
    EXPECT_EQ(proxy.GetCultureName(), "en-GB");
    proxy.SetCultureName("de-DE");
    EXPECT_EQ(proxy.GetShopcraftUrl(), "https://shop.example.com/de-DE/custom/de-DE");
    EXPECT_EQ(proxy.GetParsedUrl(std::nullopt), "");

    proxy.SetUserId("u-7");
    // The access token is not filled in. Its whole parameter is removed, and the "&" before "lang"
    // still joins the rest correctly.
    proxy.salesforceProfileURL = "https://id.example.com/profile?user={userid}&access_token={access_token}&lang=de";
    EXPECT_EQ(proxy.GetEditProfileUrl(), "https://id.example.com/profile?user=u-7&lang=de");
    // Here the token is the only parameter, so the question mark goes with it.
    proxy.salesforceDeleteProfileURL = "https://id.example.com/delete/{userid}?token={access_token}";
    EXPECT_EQ(proxy.GetDeleteProfileUrl(), "https://id.example.com/delete/u-7");
    proxy.salesforceDeleteProfileURL = "";
    EXPECT_FALSE(proxy.GetDeleteProfileUrl());
    // Without a template of its own, the edit address falls back to the profile address received
    // at login.
    proxy.salesforceProfileURL.reset();
    proxy.SetLoginProfileUrl("https://id.example.com/me");
    EXPECT_EQ(proxy.GetEditProfileUrl(), "https://id.example.com/me");

    struct Row {
        Environment environment;
        std::optional<std::string> cdn;
        std::string endsWith;
    };
    // A missing and an empty CDN address both lead to the built-in one of the environment, and
    // TEST shares that of PRODUCTION. The last row shows that a given CDN address wins over the
    // environment.
    const Row rows[] = {
        {Environment::PRODUCTION, std::nullopt, "/configurator-data/prod/bikeloft/"},
        {Environment::STAGING, std::nullopt, "/data/korvani-unifold/assets/"},
        {Environment::TEST, std::nullopt, "/configurator-data/prod/bikeloft/"},
        {Environment::TEST, "", "/configurator-data/prod/bikeloft/"},
        {Environment::STAGING, "https://cdn.example.com/a/", "https://cdn.example.com/a/"},
    };
    for (const Row& row : rows) {
        proxy.SetEnvironment(row.environment);
        proxy.assetcdnurl = row.cdn;
        EXPECT_TRUE(proxy.GetAssetsEndPoint().ends_with(row.endsWith)) << proxy.GetAssetsEndPoint();
    }
    proxy.SetEnvironment(Environment::STAGING);
    EXPECT_EQ(proxy.APIUrl(), proxy.stagingAPIURL);
    proxy.SetEnvironment(Environment::PRODUCTION);
    EXPECT_EQ(proxy.APIUrl(), proxy.productionAPIURL);
}

TEST_F(InternetCheckTest, TheServicesToolRunsTheCheckAsTheAppDoes)
{
    // The tool runs inside the test process and writes to these streams, so its output can be
    // parsed and its error text shown when a check fails.
    std::ostringstream out;
    std::ostringstream err;
    // The status is 0 when there is internet, 1 when there is none and 2 for arguments the tool
    // cannot use, as the calls further down show.
    const int status = ServiceCheck::Run({"check-internet", "--url", _stub->BaseUrl(), "--environment", "PRODUCTION",
                                          "--data-dir", (_data / "tool").string()},
                                         out, err);
    ASSERT_EQ(status, 0) << err.str();
    const nlohmann::json result = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_TRUE(result.is_object()) << out.str();
    EXPECT_EQ(result["internet"], true);
    EXPECT_EQ(result["endPoints"]["bikeConfigurationUrl"],
              "https://configurations.bikeloft-test.invalid/api/bikeconfigurations");
    EXPECT_EQ(result["endPoints"]["apiServiceUrl"], "https://dealers.bikeloft-test.invalid/api/");
    EXPECT_EQ(result["migration"]["online"], true);
    ASSERT_GE(_stub->GetRequestCount(), 1);
    for (const auto& request : _stub->GetRequests()) {
        EXPECT_EQ(request.Query.find("t="), std::string::npos) << request.Query;
    }

    _stub->ResetRequests();
    _stub->FailAll(ContentStub::FailMode::ServerError);
    // Empties the text of the first run. Otherwise the second JSON object would follow the first
    // in the same stream and the parse would fail.
    out.str("");
    EXPECT_EQ(ServiceCheck::Run({"check-internet", "--url", _stub->BaseUrl(), "--environment", "STAGING", "--data-dir",
                                 (_data / "tool").string()},
                                out, err),
              1);
    EXPECT_EQ(nlohmann::json::parse(out.str(), nullptr, false)["internet"], false) << out.str();
    // The tool goes through the same four attempts as the app, each with a tick value of its own.
    EXPECT_EQ(_stub->GetRequestCount(), 4);
    std::set<std::string> queries;
    for (const auto& request : _stub->GetRequests()) {
        EXPECT_TRUE(request.Query.starts_with("t=")) << request.Query;
        queries.insert(request.Query);
    }
    EXPECT_EQ(queries.size(), 4u);

    // The settings subcommand on an empty folder writes the defaults.
    out.str("");
    ASSERT_EQ(ServiceCheck::Run({"settings", "--data-dir", (_data / "fresh").string()}, out, err), 0) << err.str();
    const nlohmann::json settings = nlohmann::json::parse(out.str(), nullptr, false);
    EXPECT_EQ(settings["editMode"], 0);
    // The two unset values are shown differently: the profile image is present as null, while the
    // last used dealer is left out altogether.
    EXPECT_TRUE(settings["profileImageUrl"].is_null());
    EXPECT_FALSE(settings.contains("lastUsedDealer"));
    // Merely reading the settings of a new folder creates the folder and the file.
    EXPECT_TRUE(fs::is_regular_file(_data / "fresh" / "settings.json"));

    // An unknown slot name is treated like an unknown command, with status 2 and not the 1 of a
    // failed check.
    EXPECT_EQ(ServiceCheck::Run({"slots", "NOSUCH", "--data-dir", (_data / "fresh").string()}, out, err), 2);
    EXPECT_EQ(ServiceCheck::Run({"frobnicate"}, out, err), 2);
}

} // namespace
} // namespace ServicesTest

#include "src/shell/settings/SettingsProxy.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/views/WebAppServices.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/services/web/WebViewMediator.h"
#include "tests/support/NotificationRecorder.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/ServicesRuntime.h"
#include "src/services/APIService.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "tools/servicestub/ServiceStub.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"
#include "tests/support/RuntimeTest.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewMessage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>

namespace {

// Records the pages opened; the test plays the page.
class PageDouble : public Web::WebView {
public:
    void AddMessageScheme(const std::string&) override {}
    bool Load(const std::string& aUrl) override
    {
        Loads.push_back(aUrl);
        return true;
    }
    void Stop() override {}
    std::string GetUrl() const override { return Loads.empty() ? "" : Loads.back(); }
    void Show() override { _visible = true; }
    void Hide() override { _visible = false; }
    bool IsVisible() const override { return _visible; }
    void SetInsets(const Web::WebViewInsets&) override {}
    Web::WebViewInsets GetInsets() const override { return {}; }
    void SetTransparentBackground(bool) override {}
    void CleanCache() override {}
    void EvaluateJavaScript(const std::string&) override { ReportJavaScriptFinished("undefined"); }
    void SendPointerEvent(const Web::WebPointerEvent&) override {}
    void SendKeyEvent(Input::KeyCode, bool) override {}
    void SendText(const std::string&) override {}
    std::shared_ptr<Render::Texture2D> GetTexture() override { return nullptr; }

    void FinishLoad() { ReportLoadComplete(true, ""); }
    void PageSends(const std::string& aUrl) { ReportMessage(*Web::WebViewMessage::Parse(aUrl)); }

    std::vector<std::string> Loads;

private:
    bool _visible = false;
};

// The countries the web app reads, from the proxies the consumer app registers.
class WebAppServicesTest : public Engine::Testing::RuntimeTest {
protected:
    WebAppServicesTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        AppLogger::SetThrowWarnings(false);
        _data = std::filesystem::temp_directory_path() / ("web-app-services-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_data);
        _previousData = Engine::Application::GetPersistentDataPath();
        Engine::Application::SetPersistentDataPath(_data.string());
        _facade = ApplicationFacade::GetInstance();
        _facade->RegisterProxy(std::make_shared<Bikeloft::SettingsProxy>());
        _facade->RegisterProxy(std::make_shared<LocalizationProxy>());
        _facade->RegisterProxy(std::make_shared<UserProfileProxy>());
        nlohmann::json publications = nlohmann::json::array();
        for (const auto& [name, code, culture, id] :
             std::vector<std::tuple<std::string, std::string, std::string, int>>{{"Europe", "EU", "en-EU", 114},
                                                                                 {"Nederland", "NL", "nl-NL", 31}}) {
            publications.push_back(
                {{"countryName", name}, {"countryCode", code}, {"cultureName", culture}, {"publicationid", id}});
        }
        _facade->Retrieve<Bikeloft::SettingsProxy>()->SetSettingsData(
            nlohmann::json{{"publications", publications}}.dump());
    }

    void TearDown() override
    {
        APIService::DownloadThread::WaitForAll(std::chrono::seconds(20));
        APIService::Reset();
        _stub.Stop();
        RuntimeTest::TearDown();
        WebApiProxy::ResetInstance();
        Engine::Application::SetPersistentDataPath(_previousData);
        std::error_code error;
        std::filesystem::remove_all(_data, error);
    }

    ApplicationFacade* _facade = nullptr;
    std::filesystem::path _data;
    std::string _previousData;
    Bikeloft::WebAppServices _services;
    ServiceStub _stub;
};

TEST_F(WebAppServicesTest, CurrentCountryNameComesFromThePublications)
{
    auto* localization = _facade->Retrieve<LocalizationProxy>();
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"NL|nl-NL", "Nederland"}, {"EU|en-EU", "Europe"}, {"XX|xx-XX", std::nullopt}};
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        localization->SetCurrentCountryID(id);
        EXPECT_EQ(_services.GetCurrentCountryName(), name);
    }
}

TEST_F(WebAppServicesTest, StoredPublicationOfAnotherCountryThanTheDefault)
{
    auto& settings = *_facade->Retrieve<UserProfileProxy>()->UserSettings;
    // An unknown or missing publication counts as the default country.
    const std::vector<std::pair<std::string, bool>> cases = {{"31", true}, {"114", false}, {"999", false}, {"", false}};
    for (const auto& [publication, other] : cases) {
        SCOPED_TRACE(publication);
        settings.PublicationID = publication;
        EXPECT_EQ(_services.HasOtherThanDefaultCountry(), other);
    }
}

TEST_F(WebAppServicesTest, AddressesOpenThroughTheDesktopOpenerWhole)
{
    std::vector<std::string> opened;
    UrlOpener::SetLauncher([&](const std::string& aUrl) {
        opened.push_back(aUrl);
        return true;
    });
    EXPECT_TRUE(_services.OpenUrl("https://dealer.example.invalid/book?model=V1&colour=red"));
    // What the opener refuses never reaches the launcher.
    EXPECT_FALSE(_services.OpenUrl("file:///etc/passwd"));
    UrlOpener::SetLauncher(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://dealer.example.invalid/book?model=V1&colour=red"});
}

TEST_F(WebAppServicesTest, LoginRecordHoldsTheProfileButNoSecrets)
{
    // No account service: no record.
    EXPECT_TRUE(_services.GetLoginRecord().is_null());

    auto proxy = WebApiProxy::Instance();
    _facade->RegisterProxy(proxy);
    proxy->deserialize(nlohmann::json{
        {"idToken", "id-secret"},
        {"accessToken", "access-secret"},
        {"refreshToken", "refresh-secret"},
        {"email", "digest"},
        {"password", "salted"},
        {"firstName", "Ada"},
        {"lastName", "Rider"},
        {"emailAddress", "ada@example.invalid"},
        {"city", "Utrecht"},
        {"culture", "nl-NL"},
        {"loggedIn",
         "True"}}.dump());
    const nlohmann::json record = _services.GetLoginRecord();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record.value("firstName", ""), "Ada");
    EXPECT_EQ(record.value("emailAddress", ""), "ada@example.invalid");
    EXPECT_EQ(record.value("city", ""), "Utrecht");
    EXPECT_EQ(record.value("culture", ""), "nl-NL");
    EXPECT_EQ(record.value("loggedIn", ""), "True");
    for (const char* secret : {"idToken", "accessToken", "refreshToken", "tokenType", "email", "password",
                               "accessTokenValiditySeconds", "accessTokenExpirationTime"}) {
        EXPECT_FALSE(record.contains(secret)) << secret;
    }
    // Fields never set are left out rather than sent empty.
    EXPECT_FALSE(record.contains("dealerName"));
}

TEST_F(WebAppServicesTest, DealerSearchAndLastUpdateAskTheLocatorByPublication)
{
    ASSERT_TRUE(_stub.Start(0, {}));
    APIService::SetApiUrl(_stub.DealerLocatorUrl());
    _facade->Retrieve<LocalizationProxy>()->SetCurrentCountryID("NL|nl-NL");

    std::mutex mutex;
    std::vector<std::pair<bool, std::string>> replies;
    auto record = [&](bool aSuccess, const std::string& aText) {
        std::lock_guard lock(mutex);
        replies.emplace_back(aSuccess, aText);
    };
    _services.GetDealers("NL", 52.37, 4.9, record);
    _services.GetDealersLastUpdateDate("NL", record);
    // A country code the publications do not list asks for the default country's.
    _services.GetDealersLastUpdateDate("XX", record);
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(std::chrono::seconds(20)));

    std::vector<std::string> paths;
    for (const auto& request : _stub.GetRequests())
        paths.push_back(request.Method + " " + request.Path);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"GET /locator/114/lastupdate", "GET /locator/31/lastupdate",
                                               "POST /locator/31/dealers"}));
    ASSERT_EQ(replies.size(), 3u);
    for (const auto& [success, text] : replies) {
        EXPECT_TRUE(success) << text;
        EXPECT_TRUE(nlohmann::json::parse(text, nullptr, false).is_object()) << text;
    }

    // A locator that cannot be reached is a failure with its reason.
    _stub.Stop();
    replies.clear();
    _services.GetDealers("NL", 52.37, 4.9, record);
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(std::chrono::seconds(20)));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].first);
    EXPECT_FALSE(replies[0].second.empty());
}

TEST_F(WebAppServicesTest, TheWebAppMediatorFollowsTheAppsOwnStatesAndRequests)
{
    auto states = std::make_shared<Bikeloft::ApplicationStateProxy>();
    _facade->RegisterProxy(states);
    PageDouble* page = nullptr;
    auto* view = Engine::GameObject::Create("WebView")->AddComponent<WebViewBehavior>();
    view->CreateWebView = [&page]() -> std::unique_ptr<Web::WebView> {
        auto created = std::make_unique<PageDouble>();
        page = created.get();
        return created;
    };
    auto mediator = std::make_shared<WebViewMediator>(std::make_shared<Bikeloft::WebAppServices>());
    _facade->RegisterMediator(mediator);
    mediator->InstantiateComponent();

    states->SetState(std::make_shared<Bikeloft::AppStateVO>("Home", "CityOverview"));
    states->SetState(std::make_shared<Bikeloft::AppStateVO>("Impressions", "default"));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Loads.size(), 1u);
    EXPECT_EQ(page->Loads[0], "bikeloft-app://app/index.html?segment=Vintaro");
    page->FinishLoad();
    Engine::Player::Step();

    // Back from the page: a request the state machine reads.
    NotificationRecorder recorder(*_facade, {"Bikeloft.RequestApplicationStateChange"});
    page->PageSends("webbridge://goBack");
    Engine::Player::Step();
    ASSERT_EQ(recorder.GetNotifications().size(), 1u);
    const auto request = recorder.GetNotifications()[0].GetBody().Record<Bikeloft::AppStateVO>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->State + "/" + request->SubState, "Home/CityInit");
    _facade->RemoveMediator(WebViewMediator::NAME);
}

} // namespace

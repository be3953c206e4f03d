/*
 * Tests the mediator between application notes and the web page, with the platform view and the
 * app's services replaced by recording fakes. A test sends a state note, which makes the mediator
 * open the page through a real WebViewBehavior; the test then finishes the load and plays the page
 * by sending webbridge addresses or script results. Answers are read back from the scripts the
 * fake view received, and state changes from the notes a recorder collected. Transfers move on
 * only when scripts are answered and frames are stepped, which the Sent helper does. Most tests
 * mark the location as checked first, because the dealer page otherwise waits for a position.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/input/LocationService.h"
#include "platform/engine/Application.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/ConfiguratorAccess.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/ComponentTypes.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/startup/CoreRuntime.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/services/web/WebViewMediator.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/src/services/web/WebFixture.h"
#include "tests/support/RuntimeTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using Bikeloft::AppStateVO;

// The platform web view as the mediator's tests drive it: loads and
// evaluations are recorded, the page's side is played by the test.
class FakeWebView : public Web::WebView {
public:
    void AddMessageScheme(const std::string& aScheme) override { Schemes.push_back(aScheme); }
    // Reports only that loading has begun. The outcome comes when the test calls FinishLoad, which
    // lets it look at the time in between or leave a load hanging.
    bool Load(const std::string& aUrl) override
    {
        Loads.push_back(aUrl);
        return true;
    }
    void Stop() override {}
    std::string GetUrl() const override { return Loads.empty() ? "" : Loads.back(); }
    void Show() override { Visible = true; }
    void Hide() override { Visible = false; }
    bool IsVisible() const override { return Visible; }
    void SetInsets(const Web::WebViewInsets&) override {}
    Web::WebViewInsets GetInsets() const override { return {}; }
    void SetTransparentBackground(bool) override {}
    void CleanCache() override {}
    void EvaluateJavaScript(const std::string& aScript) override { Scripts.push_back(aScript); }
    void SendPointerEvent(const Web::WebPointerEvent&) override {}
    void SendKeyEvent(Input::KeyCode, bool) override {}
    void SendText(const std::string&) override {}
    std::shared_ptr<Render::Texture2D> GetTexture() override { return nullptr; }

    void FinishLoad(bool aSuccess = true) { ReportLoadComplete(aSuccess, aSuccess ? "" : "failed"); }
    // Takes the same path as a navigation in the page. The address must be one that Parse accepts,
    // as its result is dereferenced at once.
    void PageSends(const std::string& aUrl) { ReportMessage(*Web::WebViewMessage::Parse(aUrl)); }
    // Hands over a script result of the test's choice, as with the polled values in the dealer
    // search.
    void Result(const std::string& aResult) { ReportJavaScriptFinished(aResult); }
    // Answers every evaluation so far, as the engine would.
    void AnswerAll()
    {
        while (_answered < Scripts.size()) {
            ++_answered;
            ReportJavaScriptFinished("undefined");
        }
    }

    std::vector<std::string> Schemes;
    std::vector<std::string> Loads;
    std::vector<std::string> Scripts;
    bool Visible = false;

private:
    std::size_t _answered = 0;
};

// Answers from its public fields, which a test may change at any time, and records each request as
// a line of text that can be compared in one go.
class FakeServices : public WebAppServicesStandIn {
public:
    std::shared_ptr<AppStateVO> GetCurrentStateRecord() const override { return Record; }
    bool IsLoggedIn() const override { return LoggedIn; }
    nlohmann::json GetLoginRecord() const override { return Login; }
    void EmailDealer(const std::string& aBikeId, const std::string& aVicinityId, const std::string& aCustomInfo,
                     Reply aReply) override
    {
        Mails.push_back(aBikeId + "|" + aVicinityId + "|" + aCustomInfo);
        // The reply is given inside the call, so the mail's outcome is known before EmailDealer
        // returns. A failure carries the text "502".
        aReply(MailSucceeds, MailSucceeds ? "" : "502");
    }
    void GetDealers(const std::string& aCountryCode, double aLatitude, double aLongitude, Reply aReply) override
    {
        // std::to_string writes six decimals, so a latitude of 52.37 is recorded as "52.370000".
        DealerRequests.push_back(aCountryCode + " " + std::to_string(aLatitude) + " " + std::to_string(aLongitude));
        // Kept instead of called, so the test decides when the dealers arrive and on which thread.
        DealerReply = aReply;
    }
    void GetDealersLastUpdateDate(const std::string& aCountryCode, Reply aReply) override
    {
        LastUpdateRequests.push_back(aCountryCode);
    }
    bool OpenUrl(const std::string& aUrl) override
    {
        Opened.push_back(aUrl);
        return true;
    }
    std::optional<std::string> GetCurrentCountryName() const override { return CountryName; }
    bool HasOtherThanDefaultCountry() const override { return OtherCountry; }
    void TrackPage(const std::string& aScreenTitle) override { Pages.push_back(aScreenTitle); }
    void TrackEvent(const std::string& aEvent, const EventParams& aParams) override
    {
        std::string line = aEvent;
        // Parameters follow the event name in the order the container gives them, as in
        // "Configuration contactdealer=success".
        for (const auto& [name, value] : aParams)
            line += " " + name + "=" + value;
        Events.push_back(line);
    }

    std::shared_ptr<AppStateVO> Record;
    bool LoggedIn = false;
    nlohmann::json Login;
    bool MailSucceeds = true;
    std::vector<std::string> Mails;
    std::vector<std::string> DealerRequests;
    Reply DealerReply;
    std::vector<std::string> LastUpdateRequests;
    std::vector<std::string> Opened;
    std::optional<std::string> CountryName;
    bool OtherCountry = false;
    std::vector<std::string> Pages;
    std::vector<std::string> Events;
};

// The configurator's current configuration, as the catalogue sees it.
class FakeConfigurator : public Mvc::Proxy, public ConfiguratorAccess {
public:
    // Registered under the name of the access interface, so a lookup by that name finds this proxy
    // in place of the real configurator.
    FakeConfigurator() : Mvc::Proxy(ConfiguratorAccess::PROXY_NAME) {}
    std::shared_ptr<ModelConfigVO> GetCurrentConfig() override { return Config; }
    void SetCurrentConfig(std::shared_ptr<ModelConfigVO> aConfig) override { Config = std::move(aConfig); }
    std::shared_ptr<ModelVO> GetCurrentModelData() const override { return nullptr; }
    void SetCurrentModelData(std::shared_ptr<ModelVO>) override {}
    bool AddParts(const std::vector<std::shared_ptr<PartVO>>&) override { return false; }

    // Starts as an empty configuration, not null, so a test needs to fill in no more than its
    // parts.
    std::shared_ptr<ModelConfigVO> Config = std::make_shared<ModelConfigVO>();
};

// Positions after a number of seconds of game time; none when disabled.
class SlowLocation : public Input::LocationProvider {
public:
    SlowLocation(bool aEnabled, double aReadyAfter) : _enabled(aEnabled), _readyAfter(aReadyAfter) {}
    bool IsEnabledByUser() const override { return _enabled; }
    // Game time, not wall time, so waiting for a position is a matter of stepping frames.
    void Start() override { _startedAt = Engine::Time::GetTime(); }
    void Stop() override { _startedAt = -1.0; }
    Input::LocationServiceStatus GetStatus() const override
    {
        if (_startedAt < 0.0)
            return Input::LocationServiceStatus::Stopped;
        // Exactly aReadyAfter seconds after the start already counts as running. Being enabled
        // plays no part here; the caller has to ask for that separately.
        return Engine::Time::GetTime() - _startedAt >= _readyAfter ? Input::LocationServiceStatus::Running
                                                                   : Input::LocationServiceStatus::Initializing;
    }
    Input::LocationInfo GetLastData() const override
    {
        // The same position whatever the status is, so a caller that reads it too early is not
        // stopped by this class.
        Input::LocationInfo info;
        info.latitude = 52.37;
        info.longitude = 4.9;
        return info;
    }

private:
    bool _enabled;
    double _readyAfter;
    // Negative means not started, since a start at game time 0 is a valid one.
    double _startedAt = -1.0;
};

// Connects a real mediator and a real behaviour to the fakes. The behaviour owns the platform view
// and makes a new one through the factory when a page is opened after a close, so _fake changes
// during a test.
class WebViewMediatorTest : public WebFixture {
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        _facade = ApplicationFacade::GetInstance();
        // Created before the mediator is registered, so notes the mediator sends from its very
        // start are recorded too.
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        _services = std::make_shared<FakeServices>();
        // Carries the current state, and its PreviousState decides where closing a page leads.
        // EnterState does not touch it, so a test that depends on it sets it itself.
        _services->Record = std::make_shared<AppStateVO>("FindDealers", "default");
        // The view's object has to exist before the mediator is told to instantiate its component.
        MakeView();
        _mediator = std::make_shared<WebViewMediator>(_services);
        _facade->RegisterMediator(_mediator);
        _mediator->InstantiateComponent();
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it goes before the runtime is torn down.
        _recorder.reset();
        // The provider is set through a static call; without the reset, the location of one test
        // would still answer in the next.
        Input::LocationService::Reset();
        RuntimeTest::TearDown();
    }

    void MakeView()
    {
        _behaviour = Engine::GameObject::Create("WebView")->AddComponent<WebViewBehavior>();
        _behaviour->CreateWebView = [this]() -> std::unique_ptr<Web::WebView> {
            auto fake = std::make_unique<FakeWebView>();
            // Replaced with each new view. After a page is closed the pointer refers to a view
            // that is gone, so use it again only once another page has been opened.
            _fake = fake.get();
            return fake;
        };
    }

    void EnterState(const std::string& aState, const std::string& aSubState = "default")
    {
        // Only the note is sent, as if the state machine had already switched. No state machine
        // runs behind it that would follow a request for another state.
        _facade->SendNotification(ApplicationNotes::APPLICATION_STATE_UPDATED,
                                  std::make_shared<AppStateVO>(aState, aSubState));
    }

    void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i)
            Engine::Player::Step();
    }

    // Opens the state's page and finishes its first load.
    void OpenLoaded(const std::string& aState)
    {
        // The page has to open while the note is being handled. For FindDealers that needs
        // hasLocationChecked to be true, as the location check would otherwise come first and
        // leave no view to finish.
        EnterState(aState);
        ASSERT_TRUE(_fake);
        _fake->FinishLoad();
    }

    // The texts sent to the page for a type, joined.
    std::string Sent(const std::string& aType)
    {
        // Chunks go one a frame, each after the answer to the one before, so a round answers first
        // and then steps. Twenty rounds are ample for the short answers used here; a much longer
        // text would need more.
        for (int i = 0; i < 20; ++i) {
            _fake->AnswerAll();
            Step();
        }
        std::string joined;
        const std::string prefix =
            std::string(WebViewBehavior::VIEW_DATA_SERVICE) + "onDataDownload(" + WebViewBehavior::Literal(aType) + ",";
        for (const std::string& script : _fake->Scripts) {
            if (script.rfind(prefix, 0) != 0)
                continue;
            // What is left looks like "a,b",0); with the text as a literal. The last comma is the
            // one before the offset, even if the text contains commas, and parsing the literal as
            // JSON undoes its escapes.
            const std::string rest = script.substr(prefix.size());
            const std::size_t comma = rest.rfind(',');
            joined += nlohmann::json::parse(rest.substr(0, comma)).get<std::string>();
        }
        // An empty result can mean an empty answer or none, so tests that expect one also check
        // that endData was called.
        return joined;
    }

    bool Called(const std::string& aFunction, const std::string& aArgument) const
    {
        // Compares whole scripts, so it finds calls with exactly this one argument. It says that
        // such a call was made, not how often or when.
        const std::string call = WebViewBehavior::PageCall(aFunction, {WebViewBehavior::Literal(aArgument)});
        return std::find(_fake->Scripts.begin(), _fake->Scripts.end(), call) != _fake->Scripts.end();
    }

    // Later requests win. The result is null when none was recorded, which some tests check on
    // purpose. It sees what the present recorder holds, so a fresh or cleared recorder leaves out
    // earlier requests.
    std::shared_ptr<AppStateVO> LastStateRequest() const
    {
        std::shared_ptr<AppStateVO> found;
        for (const auto& note : _recorder->GetNotifications()) {
            if (note.GetName() == ApplicationNotes::REQUEST_APPLICATION_STATE_CHANGE)
                found = note.GetBody().Record<AppStateVO>();
        }
        return found;
    }

    ApplicationFacade* _facade = nullptr;
    std::unique_ptr<NotificationRecorder> _recorder;
    std::shared_ptr<FakeServices> _services;
    std::shared_ptr<WebViewMediator> _mediator;
    WebViewBehavior* _behaviour = nullptr;
    FakeWebView* _fake = nullptr;
};

TEST_F(WebViewMediatorTest, EachPageStateOpensThePackagedPageAndSelectsItsView)
{
    // Skips the wait for a position, so FindDealers opens at once and its page shows 0/0 as the
    // position.
    _mediator->hasLocationChecked = true;
    _services->LoggedIn = false;
    // Sent once, before any page opens: the part id is kept until the AccessoriesGallery state
    // puts it in its page address.
    _facade->SendNotification(ApplicationNotes::SHOW_WEB_VIEW, [] {
        auto params = std::make_shared<WebViewParams>();
        params->Data["partId"] = "P-77";
        return params;
    }());
    // The state name is not always the page name: both profile states share editProfile, and
    // Shopcraft selects news. The dealer page also carries a flag and the position.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Impressions", "impressions"}, {"FindDealers", "findDealers/False/0/0"},
        {"Register", "register"},       {"EditProfilePicture", "editProfile"},
        {"EditProfile", "editProfile"}, {"AccessoriesGallery", "accessoriesGallery/P-77"},
        {"Shopcraft", "news"},          {"ForgotPassword", "forgotPassword"},
    };
    for (const auto& [state, page] : cases) {
        SCOPED_TRACE(state);
        // The count grows over the whole loop, so each round compares with the value from before
        // its own opening.
        const int menuButtons = _recorder->Count(ApplicationNotes::SHOW_MENU_BUTTON);
        OpenLoaded(state);
        // One entry in each round, because each opening has a view of its own and registers the
        // scheme there once.
        EXPECT_EQ(_fake->Schemes, std::vector<std::string>{"webbridge"});
        EXPECT_EQ(_fake->Loads.back(), "bikeloft-app://app/index.html?segment=Vintaro");
        EXPECT_TRUE(_fake->Visible);
        EXPECT_TRUE(Called("openPage", page));
        EXPECT_EQ(_recorder->Count(ApplicationNotes::SHOW_MENU_BUTTON), menuButtons + 1);
        // A later load within the page selects nothing again.
        const std::size_t scripts = _fake->Scripts.size();
        _fake->FinishLoad();
        EXPECT_EQ(_fake->Scripts.size(), scripts);
        // Any other state hides the page and destroys the platform view.
        EnterState("Home");
        EXPECT_FALSE(_behaviour->Initialized());
        EXPECT_EQ(_behaviour->GetPendingTypes().size(), 0u);
    }
}

TEST_F(WebViewMediatorTest, ReturnGoesToTheBackStateOrHome)
{
    struct Case {
        std::shared_ptr<AppStateVO> Previous;
        bool BackStateSet;
        std::string Expected;
    };
    // The back state counts only if it is set and the previous state is a real page. A previous
    // state of Home or Init, or none, leads to Home, and so does a missing back state.
    const std::vector<Case> cases = {
        {std::make_shared<AppStateVO>("Configurator", "default"), true, "BikeSelect/list"},
        {std::make_shared<AppStateVO>("Home", "default"), true, "Home/CityInit"},
        {std::make_shared<AppStateVO>("Init", "default"), true, "Home/CityInit"},
        {std::make_shared<AppStateVO>("Configurator", "default"), false, "Home/CityInit"},
        {nullptr, true, "Home/CityInit"},
    };
    _mediator->hasLocationChecked = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        _services->Record = std::make_shared<AppStateVO>("Register", "default");
        _services->Record->PreviousState = c.Previous;
        OpenLoaded("Register");
        // A null body means that there is no back state, whatever an earlier case has set.
        _facade->SendNotification(ApplicationNotes::FIND_DEALERS_BACK_STATE_SET,
                                  c.BackStateSet ? std::make_shared<AppStateVO>("BikeSelect", "list") : nullptr);
        _fake->PageSends("webbridge://goBack");
        auto request = LastStateRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->State + "/" + request->SubState, c.Expected);
        // The message closes the page as well as asking for the next state.
        EXPECT_FALSE(_behaviour->Initialized());
        // A back state is used once.
        if (c.Expected == "BikeSelect/list") {
            EXPECT_FALSE(_mediator->GetBackState());
        }
    }
}

TEST_F(WebViewMediatorTest, TheMenuStateOfTheStateMachineHidesThePageWhenTheMenuOpens)
{
    _mediator->hasLocationChecked = true;
    OpenLoaded("Impressions");
    // A note that the menu is closed must leave the page open; the two open states below must not.
    _facade->SendNotification(ApplicationNotes::MENU_STATE_UPDATED, MenuState::Close);
    EXPECT_TRUE(_behaviour->Initialized());
    for (MenuState open : {MenuState::Open, MenuState::OpenSettings}) {
        SCOPED_TRACE(MenuStates::Name(open));
        // The page is opened again in each round, since the round before has closed it.
        OpenLoaded("Impressions");
        _facade->SendNotification(ApplicationNotes::MENU_STATE_UPDATED, open);
        EXPECT_FALSE(_behaviour->Initialized());
    }
}

TEST_F(WebViewMediatorTest, DataAnswersAndRequestsWithoutAnswerEndTheirTransfer)
{
    auto localization = std::make_shared<LocalizationProxy>();
    _facade->RegisterProxy(localization);
    nlohmann::json entries = nlohmann::json::array();
    // The page gets the names without "APP_", so this one arrives as VIEW_IMPRESSIONS_HEADER. The
    // second entry has two placeholders and quotes, to show that each placeholder is replaced and
    // the quotes survive.
    entries.push_back({{"name", "APP_VIEW_IMPRESSIONS_HEADER"}, {"value", "Meet the {0}"}});
    entries.push_back({{"name", "APP_VIEW_IMPRESSIONS_BODY"}, {"value", "{0} \"rides\" {0}"}});
    localization->OnLocaleDataLoaded("en", FeedTypes::LOCALE, entries.dump());
    auto model = std::make_shared<ModelVO>();
    model->ModelDetails = std::make_shared<ModelDetailsVO>();
    model->ModelDetails->ProductName = "Vintaro Scrambler";
    _mediator->SetCurrentModel(model);
    _mediator->hasLocationChecked = true;
    OpenLoaded("Impressions");

    _fake->PageSends("webbridge://requestdata?type=localized&view=impressions");
    const nlohmann::json texts = nlohmann::json::parse(Sent("localized"));
    // The product name is put in capitals before it takes the place of "{0}".
    EXPECT_EQ(texts["VIEW_IMPRESSIONS_HEADER"], "Meet the VINTARO SCRAMBLER");
    EXPECT_EQ(texts["VIEW_IMPRESSIONS_BODY"], "VINTARO SCRAMBLER \"rides\" VINTARO SCRAMBLER");

    // Without a model "{0}" becomes nothing.
    _mediator->SetCurrentModel(nullptr);
    // Sent joins all chunks still recorded for a type. Without clearing, the first answer would
    // stand in front of the second and the joined text would not parse.
    _fake->Scripts.clear();
    _fake->PageSends("webbridge://requestdata?type=localized&view=impressions");
    EXPECT_EQ(nlohmann::json::parse(Sent("localized"))["VIEW_IMPRESSIONS_HEADER"], "Meet the ");

    // The profile, never its tokens.
    _services->Login = {{"firstName", "Ada"},
                        {"emailAddress", "ada@example.invalid"},
                        {"userType", 0},
                        {"accessToken", "secret-a"},
                        {"refreshToken", "secret-r"},
                        {"idToken", "secret-i"},
                        {"passwordHash", "h"},
                        {"loggedIn", true}};
    _fake->PageSends("webbridge://requestdata?type=userData");
    const std::string profile = Sent("userData");
    // Compared as a whole, so an extra field fails as much as a missing one. The three tokens and
    // the password hash are the four fields left out.
    EXPECT_EQ(
        nlohmann::json::parse(profile),
        nlohmann::json(
            {{"firstName", "Ada"}, {"emailAddress", "ada@example.invalid"}, {"userType", 0}, {"loggedIn", true}}));
    // The base fixture's Logged matches a part of a line, so one word covers the three token
    // values.
    EXPECT_FALSE(Logged("secret"));

    // A request the app cannot answer is ended empty, so the next one is heard.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The same request is made twice. If the first had been left pending, the second would be
        // refused as a repeat and leave a line in the log.
        _fake->Scripts.clear();
        _fake->PageSends("webbridge://requestdata?type=shopCraftsDetails&_id=nope");
        Sent("shopCraftsDetails");
        EXPECT_TRUE(Called("startData", "shopCraftsDetails")) << attempt;
        EXPECT_TRUE(Called("endData", "shopCraftsDetails")) << attempt;
    }
    EXPECT_FALSE(Logged("still in progress"));
}

TEST_F(WebViewMediatorTest, ImpressionsListTheCurrentModelsImagesAndVideosInOrder)
{
    auto catalogue = std::make_shared<ProductDataProxy>();
    _facade->RegisterProxy(catalogue);
    auto segment = std::make_shared<SegmentVO>();
    auto model = std::make_shared<ModelVO>();
    model->Code = "V1";
    // The video stands between two images, so the expected lists show that the kinds are separated
    // while each keeps the order of the catalogue.
    for (const auto& [type, url] : std::vector<std::pair<ModelAssetVO::ASSET_TYPE, std::string>>{
             {ModelAssetVO::ASSET_TYPE::IMAGE, "images/models/V1/side.jpg"},
             {ModelAssetVO::ASSET_TYPE::VIDEO, "clip-7"},
             {ModelAssetVO::ASSET_TYPE::IMAGE, "images/models/V1/front.jpg"}}) {
        auto asset = std::make_shared<ModelAssetVO>();
        asset->AssetType = type;
        asset->URL = url;
        model->Assets.push_back(asset);
    }
    segment->Models.push_back(model);
    catalogue->GetSegments().push_back(segment);
    _mediator->hasLocationChecked = true;
    OpenLoaded("Impressions");

    // Without a current model the request still ends.
    _fake->PageSends("webbridge://requestdata?type=impressions");
    EXPECT_EQ(Sent("impressions"), "");
    EXPECT_TRUE(Called("endData", "impressions"));

    auto current = std::make_shared<ModelVO>();
    // This is another object than the catalogue's model and has no assets; the shared code "V1" is
    // what links the two.
    current->Code = "V1";
    _mediator->SetCurrentModel(current);
    _fake->Scripts.clear();
    _fake->PageSends("webbridge://requestdata?type=impressions");
    // Images are listed by their address under "url", videos by their asset's URL text under "id".
    const nlohmann::json expected = {
        {"images", {{{"url", "images/models/V1/side.jpg"}}, {{"url", "images/models/V1/front.jpg"}}}},
        {"video", {{{"id", "clip-7"}}}}};
    EXPECT_EQ(nlohmann::json::parse(Sent("impressions")), expected);

    // Assets that arrive later go to the open page unasked.
    _fake->Scripts.clear();
    // No request is open at this point, so the chunks found next can only come from the note about
    // the asset feed.
    _facade->SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::ASSETS);
    EXPECT_EQ(nlohmann::json::parse(Sent("impressions")), expected);
}

TEST_F(WebViewMediatorTest, ContactDealerAnswersTheMailsResult)
{
    _mediator->hasLocationChecked = true;
    OpenLoaded("FindDealers");
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        _services->MailSucceeds = succeeds;
        _fake->Scripts.clear();
        _fake->PageSends("webbridge://requestdata?type=contactDealer&BikeId=B1&VicinityId=V9&CustomInfo=Call%20me");
        // The outcome travels as the text "true" or "false", not as a JSON boolean.
        EXPECT_EQ(nlohmann::json::parse(Sent("contactDealer")),
                  nlohmann::json({{"success", succeeds ? "true" : "false"}}));
    }
    // The "%20" in the address has been decoded to a space by the time the text reaches the
    // services.
    EXPECT_EQ(_services->Mails, (std::vector<std::string>{"B1|V9|Call me", "B1|V9|Call me"}));

    // Without ids no mail goes out, and the request still ends.
    _fake->Scripts.clear();
    // The dealer's id is absent, which is enough to hold the mail back.
    _fake->PageSends("webbridge://requestdata?type=contactDealer&BikeId=B1");
    EXPECT_EQ(Sent("contactDealer"), "");
    EXPECT_TRUE(Called("endData", "contactDealer"));
    EXPECT_EQ(_services->Mails.size(), 2u);
}

TEST_F(WebViewMediatorTest, DealerSearchPollsRequestsAndSelects)
{
    _mediator->hasLocationChecked = true;
    OpenLoaded("FindDealers");
    _fake->PageSends("webbridge://search");
    // Scripts from opening the page are dropped, so the poll found below was sent after the search
    // began.
    _fake->Scripts.clear();
    // The page is asked at intervals, so many frames are stepped and the test checks that the
    // question was put, not how often.
    Step(150);
    EXPECT_NE(std::find(_fake->Scripts.begin(), _fake->Scripts.end(), "getData(\"position\");"), _fake->Scripts.end());
    // The page has no position yet; that answer must not start a request.
    _fake->Result("position:undefined");
    EXPECT_TRUE(_services->DealerRequests.empty());
    // Results are told apart by the text before the colon, and what follows is the value: here a
    // country code.
    _fake->Result("dealersLastUpdateDate:NL");
    EXPECT_EQ(_services->LastUpdateRequests, std::vector<std::string>{"NL"});
    _fake->Result("position:NL 52.37 4.9");
    // "NL 52.37 4.9" is split into country, latitude and longitude. The longer decimals come from
    // the fake's own formatting.
    ASSERT_EQ(_services->DealerRequests, std::vector<std::string>{"NL 52.370000 4.900000"});

    // The reply comes on another thread and reaches the page in a frame.
    const std::string reply =
        R"({"Results":[{"VicinityId":"V1","Name":"Moto Amsterdam","City":"Amsterdam","Distance":1.5}]})";
    // The join makes sure the reply has been handed over before the test goes on, so nothing runs
    // at the same time as the step below.
    std::thread([&] { _services->DealerReply(true, reply); }).join();
    // Cleared after the reply, so a startData found below must have been sent during the next step
    // and not from the other thread.
    _fake->Scripts.clear();
    Step();
    EXPECT_TRUE(Called("startData", "dealers"));
    // The dealers' JSON goes to the page character for character, without being written anew.
    EXPECT_EQ(Sent("dealers"), reply);

    // A known dealer goes with its record, an unknown one with none.
    for (const auto& [id, name] :
         std::vector<std::pair<std::string, std::string>>{{"V1", "Moto Amsterdam"}, {"V404", ""}}) {
        SCOPED_TRACE(id);
        // Choosing a dealer asks for another state, so each round enters the dealer page again.
        OpenLoaded("FindDealers");
        // A fresh recorder, so the count of one and the last state request belong to this round.
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        _fake->PageSends("webbridge://selectDealer?dealerId=" + id);
        ASSERT_EQ(_recorder->Count(ApplicationNotes::DEALER_SELECTED_FROM_MAP), 1);
        std::shared_ptr<DealerInfoVO> dealer;
        for (const auto& note : _recorder->GetNotifications()) {
            // The note is sent for an unknown id too, with a body that gives no record; dealer
            // then stays null and the name compares as empty.
            if (note.GetName() == ApplicationNotes::DEALER_SELECTED_FROM_MAP)
                dealer = note.GetBody().Record<DealerInfoVO>();
        }
        EXPECT_EQ(dealer ? dealer->name : "", name);
        auto request = LastStateRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->State + "/" + request->SubState, "Configurator/ContactADealer");
    }
}

TEST_F(WebViewMediatorTest, ExternalAddressesOpenOnlyForTheWebAndMail)
{
    _mediator->hasLocationChecked = true;
    OpenLoaded("Impressions");
    // The first address contains an unescaped "&colour=red" and is expected back whole: what
    // follows "URL=" is one value, not a list of further parameters. Plain http is refused, and so
    // is an https address with a single slash.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://dealer.example.invalid/book?model=V1&colour=red", true},
        {"mailto:shop@example.invalid?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"http://dealer.example.invalid/", false},
        {"javascript:alert(1)", false},
        {"HTTPS:/no-slashes", false},
        {"intent://x", false},
        {"", false},
    };
    for (const auto& [address, opens] : cases) {
        // Cleared in each round, so an address opened earlier cannot pass for this one.
        _services->Opened.clear();
        _fake->PageSends("webbridge://LOAD_EXTERNAL?URL=" + address);
        EXPECT_EQ(_services->Opened, opens ? std::vector<std::string>{address} : std::vector<std::string>{}) << address;
    }
}

TEST_F(WebViewMediatorTest, LocationCheckOpensTheDealerPageAfterSuccessOrFailure)
{
    // ReadyAfter counts seconds of game time from the start of the location service. Note is the
    // one outcome expected, and Page shows whether the position came through.
    struct Case {
        bool Enabled;
        double ReadyAfter;
        std::string Note;
        std::string Page;
    };
    const std::vector<Case> cases = {
        {false, 0.0, ApplicationNotes::LOCATION_NOT_ENABLED, "findDealers/False/0/0"},
        {true, 100.0, ApplicationNotes::LOCATION_INITIALIZATION_TIMEOUT, "findDealers/False/0/0"},
        // Ready at the last count is still a time-out.
        {true, 14.5, ApplicationNotes::LOCATION_INITIALIZATION_TIMEOUT, "findDealers/False/0/0"},
        {true, 3.5, ApplicationNotes::LOCATION_UPDATED, "findDealers/False/52.37/4.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Note + " " + std::to_string(c.ReadyAfter));
        // A successful check sets this flag and later openings then skip the check, so it is put
        // back for each case.
        _mediator->hasLocationChecked = false;
        Input::LocationService::SetProvider(std::make_unique<SlowLocation>(c.Enabled, c.ReadyAfter));
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        EnterState("FindDealers");
        EXPECT_EQ(_recorder->Count(CoreNotes::LOADING_START), 1);
        auto gps = [&](bool aShow) {
            return std::count_if(_recorder->GetNotifications().begin(), _recorder->GetNotifications().end(),
                                 [&](const Mvc::Notification& aNote) {
                                     auto progress = aNote.GetBody().Record<LoadingProgressVO>();
                                     return aNote.GetName() == CoreNotes::LOADING_PROGRESS_INFO && progress &&
                                            progress->Type == LoadingProgressVO::GPS && progress->Show == aShow;
                                 });
        };
        EXPECT_EQ(gps(true), 1);
        // Long enough for the time limit to pass, so even the case that would be ready after 100
        // seconds has ended by now.
        Step(60 * 17);
        EXPECT_EQ(_recorder->Count(c.Note), 1);
        // The GPS notice is taken down exactly once, whether the check succeeded, timed out or was
        // refused at the start.
        EXPECT_EQ(gps(false), 1);
        // The page opens at the end of the check in each case; a missing position does not keep
        // the user from it.
        ASSERT_TRUE(_fake);
        EXPECT_EQ(_fake->Loads.back(), "bikeloft-app://app/index.html?segment=Vintaro");
        _fake->FinishLoad();
        EXPECT_TRUE(Called("openPage", c.Page));
        // Success alone marks the location as checked, so after a failure the next visit tries
        // again.
        EXPECT_EQ(_mediator->hasLocationChecked, c.Note == ApplicationNotes::LOCATION_UPDATED);
        // Leaves the dealer page, so the next case opens one of its own.
        EnterState("Home");
    }
}

TEST_F(WebViewMediatorTest, MessageBoxesAndTheMenuCloseThePage)
{
    _mediator->hasLocationChecked = true;
    OpenLoaded("Register");
    // The body is null: the note itself closes the page, whatever the box would show.
    _facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, std::shared_ptr<MessageBoxParams>());
    EXPECT_FALSE(_behaviour->Initialized());

    OpenLoaded("Register");
    _fake->PageSends("webbridge://menu");
    // One frame is given for the removal to take effect before the component is looked for.
    Step();
    // The view's object is gone; the mediator holds no live component.
    EXPECT_EQ(_mediator->GetWebView(), nullptr);
    // Entering a page state again must cope with the missing component and not bring the old one
    // back.
    EnterState("Register");
    EXPECT_EQ(_mediator->GetWebView(), nullptr);
}

// A page that fails to load, or does not load in time, never leaves the
// user at the spinner: the page closes, an error box says so and its OK
// goes back as the page's own close would.
TEST_F(WebViewMediatorTest, APageNotLoadedInTimeOrFailingGivesAnErrorBoxThatGoesBack)
{
    _mediator->hasLocationChecked = true;
    // The limit runs in real time, which is why this test sleeps instead of stepping many frames.
    // At 50 milliseconds it stays short, and the sleeps of 120 go well past it.
    _mediator->SetLoadTimeLimit(std::chrono::milliseconds(50));
    for (const bool timesOut : {false, true}) {
        SCOPED_TRACE(timesOut ? "time limit" : "load error");
        // Counts and the last request below must come from this round alone.
        _recorder->Clear();
        _services->Record = std::make_shared<AppStateVO>("AccessoriesGallery", "default");
        _services->Record->PreviousState = std::make_shared<AppStateVO>("Configurator", "default");
        EnterState("AccessoriesGallery");
        ASSERT_TRUE(_fake);
        EXPECT_EQ(_recorder->Count(CoreNotes::LOADING_START_FORCED), 1);
        // The loader says what it waits for, not only spins.
        std::shared_ptr<LoadingProgressVO> progress;
        for (const auto& note : _recorder->GetNotifications()) {
            if (note.GetName() == CoreNotes::LOADING_PROGRESS_INFO)
                progress = note.GetBody().Record<LoadingProgressVO>();
        }
        // Of the progress notes the last one is kept, so this is the message shown while the page
        // is still loading.
        ASSERT_TRUE(progress);
        EXPECT_TRUE(progress->Show);
        EXPECT_EQ(progress->Type, LoadingProgressVO::GENERAL);
        Step();
        EXPECT_EQ(_recorder->Count(MessageBoxNotes::SHOW_MESSAGE_BOX), 0) << "still within the limit";
        if (timesOut) {
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            // The passed limit is noticed in a frame, so sleeping alone would not bring up the
            // box.
            Step();
        } else {
            _fake->FinishLoad(false);
        }
        // Closed, its platform view gone.
        EXPECT_FALSE(_behaviour->Initialized());
        // Forgets the view that is gone, so the check at the start of the next round proves that a
        // new one was made.
        _fake = nullptr;
        EXPECT_GE(_recorder->Count(CoreNotes::LOADING_FINISH), 1);
        const auto box = _recorder->GetLastBody<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->ID, WebViewMediator::NOT_LOADED_BOX);
        EXPECT_EQ(box->Body, WebViewMediator::NOT_LOADED_TEXT);
        // The state changes when the user answers the box, not when the load fails.
        EXPECT_EQ(LastStateRequest(), nullptr) << "the box waits for the user";
        // Nothing more once it has been reported.
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        Step();
        EXPECT_EQ(_recorder->Count(MessageBoxNotes::SHOW_MESSAGE_BOX), 1);
        ASSERT_TRUE(box->Callback);
        // Plays the user's OK by calling the box's callback with its own id and button 1.
        box->Callback(box->ID, 1);
        auto request = LastStateRequest();
        ASSERT_TRUE(request);
        // With no back state set, the gallery returns to the state before it.
        EXPECT_EQ(request->State, "Configurator");
    }
}

TEST_F(WebViewMediatorTest, ShopcraftOverviewAndDetailsComeFromTheFeedLoadedOnce)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("web-shopcrafts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    // The data path is global to the process, so it is kept here and put back at the end.
    const std::string previousData = Engine::Application::GetPersistentDataPath();
    Engine::Application::SetPersistentDataPath(data.string());
    auto loader = std::make_shared<CachingLoaderProxy>();
    _facade->RegisterProxy(loader);
    loader->SetForceFallback(true);
    _mediator->hasLocationChecked = true;
    OpenLoaded("Shopcraft");

    // Details before the list is loaded: no answer and no page view.
    _fake->PageSends("webbridge://requestdata?type=shopCraftsDetails&_id=sc-1001");
    // The details request does not load the list itself; the transfer just ends empty.
    EXPECT_EQ(Sent("shopCraftsDetails"), "");
    EXPECT_TRUE(Called("endData", "shopCraftsDetails"));
    EXPECT_TRUE(_services->Pages.empty());

    // The overview: id, title and the first image only, in feed order.
    _fake->Scripts.clear();
    _fake->PageSends("webbridge://requestdata?type=shopCraftsOverview");
    const nlohmann::json overview = nlohmann::json::parse(Sent("shopCraftsOverview"));
    ASSERT_EQ(overview.size(), 3u);
    EXPECT_EQ(overview[0], nlohmann::json({{"_id", "sc-1001"},
                                           {"title", "Scrambler seat, hand-stitched"},
                                           {"images", {"images/models/V1/side.jpg"}}}));
    // An entry without pictures still has the "images" key, with an empty list.
    EXPECT_EQ(overview[1]["images"], nlohmann::json::array());
    // The feed's numeric id stays a number in the overview. The details below find it by the text
    // "1003", as it arrives in an address.
    EXPECT_EQ(overview[2]["_id"], 1003);

    // Details by id, numbers compared as text; an unknown id is tracked as well.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sc-1002", "Brushed tank, clear coat"}, {"1003", "Café racer tail for the Citiflux"}, {"nope", ""}};
    for (const auto& [id, title] : cases) {
        SCOPED_TRACE(id);
        _fake->Scripts.clear();
        _fake->PageSends("webbridge://requestdata?type=shopCraftsDetails&_id=" + id);
        const std::string text = Sent("shopCraftsDetails");
        // An unknown id gives an empty text, which must not be parsed; it is compared with the
        // empty title instead.
        EXPECT_EQ(text.empty() ? "" : nlohmann::json::parse(text)["title"].get<std::string>(), title);
        EXPECT_TRUE(Called("endData", "shopCraftsDetails"));
        EXPECT_EQ(_services->Pages.back(), "Shopcraft:" + id);
    }

    // The list is read once; a new language reads it again.
    const auto reads = [&] { return std::count(_log.begin(), _log.end(), std::string("SendShopcraftsData")); };
    _fake->PageSends("webbridge://requestdata?type=shopCraftsOverview");
    Sent("shopCraftsOverview");
    // Two overviews and several details have been asked for by now, and they share the one read.
    EXPECT_EQ(reads(), 1);
    // The list belongs to a language, so the note drops it and the next overview has to load it
    // again.
    _facade->SendNotification(LocalizationNotes::LOCALE_UPDATED, std::string("de"));
    _fake->PageSends("webbridge://requestdata?type=shopCraftsOverview");
    Sent("shopCraftsOverview");
    EXPECT_EQ(reads(), 2);

    // The loader goes first, then the path is restored, and the folder is deleted when neither
    // refers to it any more.
    _facade->RemoveProxy(CachingLoaderProxy::NAME);
    Engine::Application::SetPersistentDataPath(previousData);
    std::error_code error;
    // With an error code the call does not throw, so a folder that cannot be removed does not fail
    // the test.
    std::filesystem::remove_all(data, error);
}

TEST_F(WebViewMediatorTest, AccessoriesGalleryListsTheConfiguredPartsInTheirChosenColours)
{
    auto catalogue = std::make_shared<ProductDataProxy>();
    _facade->RegisterProxy(catalogue);
    auto configurator = std::make_shared<FakeConfigurator>();
    _facade->RegisterProxy(configurator);
    // The order differs from the configuration's on purpose, and the plain P-2 is present beside
    // P-2-RED, so taking the wrong order or the uncoloured part would show.
    for (const char* code : {"P-1", "P-2-RED", "P-2", "P-3"})
        catalogue->GetAccessorySummaries().push_back({{"PartCode", code}, {"Name", std::string("Part ") + code}});
    // Builds a part from pairs of colour key and variation code. An empty aSelected means that no
    // colour has been chosen.
    auto part = [](const std::string& aId, std::vector<std::pair<std::string, std::string>> aColours,
                   const std::string& aSelected) {
        auto result = std::make_shared<PartVO>();
        result->ID = aId;
        for (const auto& [key, variation] : aColours) {
            auto colour = std::make_shared<PartColorDetailsVO>();
            colour->Key = key;
            colour->VariationPartCode = variation;
            result->Colors.push_back(colour);
        }
        result->SelectedColorKey = aSelected;
        return result;
    };
    // P-3 has no colours and keeps its own code. P-2 has two with red chosen, so it is listed as
    // P-2-RED. P-1 has a single one and none chosen.
    configurator->Config->Parts = {part("P-3", {}, ""),
                                   part("P-2", {{"black", "P-2-BLACK"}, {"red", "P-2-RED"}}, "red"),
                                   part("P-1", {{"black", "P-1-BLACK"}}, "")};
    _mediator->hasLocationChecked = true;
    OpenLoaded("AccessoriesGallery");

    // Without a current segment the catalogue has no summaries to give.
    _fake->PageSends("webbridge://requestdata?type=accessoriesGallery");
    EXPECT_EQ(Sent("accessoriesGallery"), "");
    EXPECT_TRUE(Called("endData", "accessoriesGallery"));

    // An empty segment is enough: the summaries were already there, but are given out only while a
    // segment is current.
    catalogue->SetCurrentSegment(std::make_shared<SegmentVO>());
    _fake->Scripts.clear();
    _fake->PageSends("webbridge://requestdata?type=accessoriesGallery");
    const nlohmann::json gallery = nlohmann::json::parse(Sent("accessoriesGallery"));
    std::vector<std::string> codes;
    for (const auto& summary : gallery)
        codes.push_back(summary["PartCode"]);
    // Configuration order; a single colour is no choice, so P-1 stays itself.
    EXPECT_EQ(codes, (std::vector<std::string>{"P-3", "P-2-RED", "P-1"}));
}

TEST_F(WebViewMediatorTest, CurrentCountryAnswersTheNameOrEndsEmpty)
{
    _mediator->hasLocationChecked = true;
    OpenLoaded("Register");
    _fake->PageSends("webbridge://requestdata?type=currentCountry");
    // Without a name no object is sent at all, not one with an empty name.
    EXPECT_EQ(Sent("currentCountry"), "");
    EXPECT_TRUE(Called("endData", "currentCountry"));

    // The quotes are escaped twice on the way, once in the JSON and once in the script literal,
    // and must come back as they were.
    _services->CountryName = "Nederland \"NL\"";
    _fake->Scripts.clear();
    _fake->PageSends("webbridge://requestdata?type=currentCountry");
    EXPECT_EQ(nlohmann::json::parse(Sent("currentCountry")), nlohmann::json({{"CountryName", "Nederland \"NL\""}}));
}

TEST_F(WebViewMediatorTest, DealerPageFlagNeedsSignInAnotherCountryAndASegment)
{
    struct Case {
        bool LoggedIn;
        bool OtherCountry;
        bool Segment;
        std::string Flag;
    };
    // The first case meets all three conditions and each of the others drops exactly one, so a
    // condition that is ignored makes one case fail.
    const std::vector<Case> cases = {
        {true, true, true, "True"},
        {false, true, true, "False"},
        {true, false, true, "False"},
        {true, true, false, "False"},
    };
    _mediator->hasLocationChecked = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.LoggedIn) + std::to_string(c.OtherCountry) + std::to_string(c.Segment));
        _services->LoggedIn = c.LoggedIn;
        _services->OtherCountry = c.OtherCountry;
        // The segment has no content; that there is one is what counts.
        _mediator->SetCurrentSegment(c.Segment ? std::make_shared<SegmentVO>() : nullptr);
        OpenLoaded("FindDealers");
        // The flag is written into the page address as text with a capital letter.
        EXPECT_TRUE(Called("openPage", "findDealers/" + c.Flag + "/0/0"));
        // Closes the page, so the next case opens a new view whose scripts hold no flag from this
        // one.
        EnterState("Home");
    }
}

TEST_F(WebViewMediatorTest, DealerMailIsTrackedWhenSentAndWhenAnswered)
{
    _mediator->hasLocationChecked = true;
    OpenLoaded("FindDealers");
    for (bool succeeds : {true, false}) {
        _services->MailSucceeds = succeeds;
        _fake->PageSends("webbridge://requestdata?type=contactDealer&BikeId=B1&VicinityId=V9");
        // The text is of no interest here. The call answers the scripts and steps the frames, so
        // the transfer ends and the next request is not taken for a repeat.
        Sent("contactDealer");
    }
    // The list covers both rounds: the attempt is tracked first, then its outcome, and a failed
    // mail has the same attempt line as a successful one.
    EXPECT_EQ(_services->Events, (std::vector<std::string>{
                                     "Configuration contactdealer=submit_find_dealer bike_id=B1 vicinity_id=V9",
                                     "Configuration contactdealer=success",
                                     "Configuration contactdealer=submit_find_dealer bike_id=B1 vicinity_id=V9",
                                     "Configuration contactdealer=error",
                                 }));
    // A form without ids sends nothing and tracks nothing.
    _fake->PageSends("webbridge://requestdata?type=contactDealer&VicinityId=V9");
    Sent("contactDealer");
    // Still the four lines from above, so neither an attempt nor an error was added.
    EXPECT_EQ(_services->Events.size(), 4u);
}

} // namespace

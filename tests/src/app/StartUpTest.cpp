/*
 * Checks the application's start-up: what is registered and in which order, how the state climbs
 * from "Prepared" to the city overview, and how pauses, state requests and the shader setting are
 * handled once the app is up. The tests run the first frame and then drive the facade by hand,
 * with the completions in RunLadder or with single notifications. What comes out is read from the
 * recorder, from StateWatcher mediators and from the proxies. Where the ladder is driven by hand,
 * HoldLoadingSteps is called before the first completion is sent.
 */
#include "tests/src/app/ConsumerAppFixture.h"
#include "tests/src/app/ConsumerRegistrations.h"

#include "src/app/commands/SetApplicationStateCommand.h"
#include "src/shell/model/SettingsNotes.h"
#include "src/app/worldmap/OfflineStorageProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/WebApiProxy.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Player.h"
#include "platform/render/Shader.h"

#include <algorithm>

using Bikeloft::AppStateVO;

namespace {

class StartUpTest : public ConsumerAppFixture {
protected:
    // The start-up completions, as the loading steps would send them.
    void RunLadder()
    {
        // The order matters, as each completion moves the state one rung: settings to
        // "LoadLocalization", locale to "LoadData", product data to "LoadManifest" and manifest to
        // "Home". The sends are handled at once, so no frame is needed between them.
        facade->SendNotification(Bikeloft::SettingsNotes::SETTINGS_DATA_LOADED);
        facade->SendNotification(LocalizationNotes::LOCALE_UPDATED, std::string("DE|de-DE"));
        facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
        facade->SendNotification(BikeloftNotes::MANIFEST_DATA_LOADED);
    }

    // One line per announced state in sending order, such as
    // "Bikeloft.ApplicationStateUpdated|Home:CityReady".
    std::vector<std::string> StateLines() const { return recorder->GetLines(BikeloftNotes::APPLICATION_STATE_UPDATED); }
};

// Compares the registration lists as slices between two known names, so whatever is registered
// ahead of the slice may change freely. Inside a slice an added, dropped or moved entry fails the
// test and has to be entered here at its place.
TEST_F(StartUpTest, TheFirstFrameRegistersInTableOrderAndStopsAtPrepared)
{
    StartApp();

    // "Prepared" is as far as the first frame gets without a loading completion, which is why the
    // application does not count as started yet.
    EXPECT_EQ(Current(), "Prepared:default");
    EXPECT_EQ(StateProxy().GetMenuState(), MenuState::Close);
    EXPECT_FALSE(StateProxy().GetApplicationStarted());
    const std::vector<std::string> proxies = facade->GetProxyNames();
    const auto web = std::find(proxies.begin(), proxies.end(), "WebApiProxy");
    const auto state = std::find(proxies.begin(), proxies.end(), "ApplicationStateProxy");
    ASSERT_NE(web, proxies.end());
    ASSERT_NE(state, proxies.end());
    // The end of an iterator range is exclusive, so state + 1 keeps "ApplicationStateProxy" itself
    // in the slice.
    EXPECT_EQ(std::vector<std::string>(web, state + 1),
              (std::vector<std::string>{"WebApiProxy", "UserProfileProxy", "SettingsProxy", "LocalizationProxy",
                                        "ThemesProxy", "ConfiguratorProxy", "CompareProxy", "AnalyticsTrackerProxy",
                                        "ShareProxy", "CampaignModeProxy", "ApplicationStateProxy"}));
    EXPECT_EQ(proxies.back(), OfflineStorageProxy::NAME) << "the world map registers after the consumer proxies";
    const std::vector<std::string> mediators = facade->GetMediatorNames();
    const auto audio = std::find(mediators.begin(), mediators.end(), "BikeloftCameraMediator");
    ASSERT_NE(audio, mediators.end());
    // This slice runs to the end of the list, so a mediator registered later than the expected
    // ones shows up as a difference too.
    EXPECT_EQ(std::vector<std::string>(audio, mediators.end()), Testing::ConsumerMediators());
    const std::vector<std::string> commands = facade->GetCommandNames();
    const auto first = std::find(commands.begin(), commands.end(), BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE);
    const auto last = std::find(commands.begin(), commands.end(), CoreNotes::APPLICATION_PAUSE_STATUS_CHANGED);
    // A range needs its start ahead of its end, so the order of the two names is asserted before
    // the slice is cut.
    ASSERT_LT(first, last);
    // The table's rows that exist, the configurator's among them.
    EXPECT_EQ(
        std::vector<std::string>(first, last + 1),
        (std::vector<std::string>{
            "Bikeloft.RequestApplicationStateChange", "Bikeloft.ApplicationStateUpdated", "Bikeloft.StartInternetCheck",
            "Bikeloft.LoadLocalization", "Bikeloft.LoadFeedData", "Bikeloft.LoadManifest",
            "Bikeloft.RequestApplicationUpdate", "Bikeloft.ResquestCheckFirstStart", "Bikeloft.ReqMenuStateChange",
            "Bikeloft.RequestShareImage", "Bikeloft.RequestChangeSegment", "Bikeloft.RequestBikeOfTransferCode",
            "Bikeloft.MandatoryBundlesLoadResult", "Bikeloft.MandatoryBundlesDownloadResult",
            "Bikeloft.ConfigRequestStartConfigurator", "Bikeloft.ConfigRequestAddPart",
            "Bikeloft.ConfigRequestAddPartDone", "Bikeloft.ConfigRequestAddPartBack",
            "Bikeloft.ConfigRequestRemovePart", "Bikeloft.ConfigConfirmChangePart",
            "Bikeloft.ConfigConfirmSelectablePart", "Bikeloft.ConfigCancelChangePart",
            "Bikeloft.ConfigRequestAddAccessoryBundle", "Bikeloft.ConfigRequestRemoveAccessoryBundle",
            "Bikeloft.ConfigRequestLoad", "Bikeloft.ConfigRequestLoadForScreenShot",
            "Bikeloft.ConfigRequestBikeColorChange", "Bikeloft.ConfigRequestPartColorChange",
            "Bikeloft.ConfigRequestPartColorChangeOK", "Bikeloft.ConfigRequestNonVisiblePartMessage",
            "Bikeloft.ConfigChangedPartAdded", "Bikeloft.ConfigChangedPartRemoved",
            // The garage's rows follow the configurator's run
            // (their names are their own, so the place has no effect).
            "Bikeloft.ConfigRequestSave", "Bikeloft.ConfigRequestSaveComplete", "Bikeloft.RequestSyncGarage",
            "Bikeloft.ShareImageByEmail", "Bikeloft.ShareImageOnTwitter", "Bikeloft.ShareImageOnFacebook",
            "Bikeloft.ShareImageOnWhatsapp", "Bikeloft.ShareImageOnDefaultApp", "Bikeloft.SaveImageToPhotoLibrary",
            "Bikeloft.LoginStatusComplete", "Bikeloft.LoginStatus", "CoreNotes.ApplicationPauseStatusChanged"}));
    // "Prepared" tells the views the application is ready; the world map then says so itself.
    const std::vector<std::string> names = recorder->GetNames();
    const auto ready = std::find(names.begin(), names.end(), CoreNotes::APPLICATION_READY);
    ASSERT_NE(ready, names.end());
    // The search starts at the core note's position, not at the beginning, so a hit also proves
    // that "applicationReady" was sent after it.
    EXPECT_NE(std::find(ready, names.end(), "applicationReady"), names.end());
}

// Follows the whole ladder without real loading: first the hand-sent completions up to "Home",
// then real frames until the city is shown, and last the same completions once more on the started
// app.
TEST_F(StartUpTest, TheLadderDrivenByItsCompletionsReachesTheCityOverviewThroughTheStandIn)
{
    StartApp();
    HoldLoadingSteps();
    auto watcher = std::make_shared<StateWatcher>();
    // Registered after StartApp, so the watcher hears none of the first frame's notes and its list
    // starts with the ladder.
    facade->RegisterMediator(watcher);

    RunLadder();

    // Views hear "Home" and what the world map asks for next before "Start".
    EXPECT_EQ(watcher->Heard, (std::vector<std::string>{
                                  "Bikeloft.LoadLocalization|",
                                  "Bikeloft.ApplicationStateUpdated|LoadLocalization:default",
                                  "Bikeloft.LoadFeedData|",
                                  "Bikeloft.ApplicationStateUpdated|LoadData:default",
                                  "Bikeloft.LoadManifest|",
                                  "Bikeloft.ApplicationStateUpdated|LoadManifest:default",
                                  "Bikeloft.ApplicationStateUpdated|Home:CityLoading",
                                  "Bikeloft.ApplicationStateUpdated|Home:default",
                                  "Bikeloft.ApplicationStateUpdated|Start:default",
                              }));
    EXPECT_TRUE(StateProxy().GetApplicationStarted());
    EXPECT_EQ(recorder->Count(BikeloftNotes::REQUEST_CHECK_FIRST_START), 1);
    EXPECT_TRUE(facade->Retrieve<OfflineStorageProxy>()->IsInitialized());
    // "Start" is announced last but does not become the current state; the city's loading state
    // remains.
    EXPECT_EQ(Current(), "Home:CityLoading");

    ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
    const auto lines = StateLines();
    // "CityReady" can come and go between two checks of Current(), so the last two recorded lines
    // are compared instead.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"Bikeloft.ApplicationStateUpdated|Home:CityReady",
                                        "Bikeloft.ApplicationStateUpdated|Home:CityOverview"}));
    // The camera flies to the overview (a second on the fixed step).
    EXPECT_TRUE(StepUntil([this] { return recorder->Has("moveToComplete"); }));

    // After "Start" the start-up completions no longer move the state
    // ladder; the catalogue completing again returns the shown city to
    // "CityReady", and the camera to the overview.
    const std::size_t announced = StateLines().size();
    RunLadder();
    // Gives the shown city two frames to answer the repeated catalogue completion.
    Step(2);
    const auto again = StateLines();
    EXPECT_EQ(std::vector<std::string>(again.begin() + static_cast<std::ptrdiff_t>(announced), again.end()),
              (std::vector<std::string>{"Bikeloft.ApplicationStateUpdated|Home:CityReady",
                                        "Bikeloft.ApplicationStateUpdated|Home:CityOverview"}));
    EXPECT_EQ(Current(), "Home:CityOverview");
}

// The state check must send its loading request before any view hears of the new state. If a view
// were served first, its list would open with the state line and not with
// "Bikeloft.LoadLocalization|".
TEST_F(StartUpTest, TheStateCheckRunsBeforeEveryViewMediator)
{
    StartApp();
    HoldLoadingSteps();
    // Mediators registered after the start-up, as every view is: each finds
    // the check's loading step already sent when the state reaches it.
    auto first = std::make_shared<StateWatcher>("ViewA");
    // With two watchers the result cannot depend on being the first or the last view registered.
    auto second = std::make_shared<StateWatcher>("ViewB");
    facade->RegisterMediator(first);
    facade->RegisterMediator(second);

    facade->SendNotification(Bikeloft::SettingsNotes::SETTINGS_DATA_LOADED);

    const std::vector<std::string> expected{"Bikeloft.LoadLocalization|",
                                            "Bikeloft.ApplicationStateUpdated|LoadLocalization:default"};
    EXPECT_EQ(first->Heard, expected);
    EXPECT_EQ(second->Heard, expected);
}

// Pauses and resumes the player and reads the queue straight afterwards, without stepping a frame,
// so the pause notification has to reach the queue at once.
TEST_F(StartUpTest, PauseAndResumeReachTheQueueAsStopAndUnforcedStart)
{
    StartApp();
    auto* queue = facade->Retrieve<OfflineStorageProxy>();
    ASSERT_TRUE(queue);
    // An account with one queued save; its model is in the catalogue, so the
    // request survives the queue's reload from its file.
    WebApiProxy::Instance()->deserialize(R"({"userId":"rider-1"})");
    auto model = CatalogueTest::Model("VN1", 2024, 1000.0f, "WHT");
    auto segment = std::make_shared<SegmentVO>();
    segment->SegmentID = Segments::VINTARO;
    segment->Models = {model};
    // The catalogue and the request share one model object, and the request also carries that
    // model's code as its ModelId.
    facade->Retrieve<ProductDataProxy>()->GetSegments().push_back(segment);
    auto request = std::make_shared<OfflineStorageProxy::OfflineStorageVO>();
    request->Config = std::make_shared<ModelConfigVO>();
    request->Config->ModelData = model;
    request->Config->ModelId = model->Code;
    queue->AddRequest(request);
    // With an empty queue the running state below would say nothing about a pending save.
    ASSERT_EQ(queue->GetOfflineRequestCount(), 1);

    // Within 60 s of the queue's start a resume waits (running, delayed).
    Engine::Player::SetPaused(true);
    EXPECT_FALSE(queue->IsRunning());
    Engine::Player::SetPaused(false);
    // A resume counts as running even while the start is still delayed, so the flag does not show
    // that a request has been sent.
    EXPECT_TRUE(queue->IsRunning());
    Engine::Player::SetPaused(true);
    EXPECT_FALSE(queue->IsRunning());

    // Without the queue (not registered yet): nothing, and no failure.
    facade->RemoveProxy(OfflineStorageProxy::NAME);
    Engine::Player::SetPaused(false);
    Engine::Player::SetPaused(true);
    // Three changes with the queue and two without it make five. The notification goes out whether
    // or not there is a queue to act on it.
    EXPECT_EQ(recorder->Count(CoreNotes::APPLICATION_PAUSE_STATUS_CHANGED), 5);
}

// A request for either state without a current segment is answered with a message box, and the
// state stays at "Prepared". The refusal comes at once, without an internet check or a frame.
TEST_F(StartUpTest, ConfiguratorAndGarageNeedACurrentSegment)
{
    StartApp();
    auto* catalogue = facade->Retrieve<ProductDataProxy>();
    ASSERT_TRUE(catalogue);
    catalogue->SetCurrentSegmentByEnum(Segments::NONE);
    ASSERT_FALSE(catalogue->GetCurrentSegment());

    for (const char* state : {"Configurator", "Bikeloft"}) {
        // Cleared for each state, so the box found below belongs to this request and not to the
        // previous one.
        recorder->Clear();
        Request(state);
        EXPECT_EQ(Current(), "Prepared:default") << state;
        const auto boxes = recorder->GetNotifications();
        const auto box = std::find_if(boxes.begin(), boxes.end(), [](const Mvc::Notification& aNote) {
            return aNote.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX;
        });
        ASSERT_NE(box, boxes.end()) << state;
        const auto params = box->GetBody().Record<MessageBoxParams>();
        ASSERT_TRUE(params);
        EXPECT_EQ(params->Mode, 2u);
        EXPECT_TRUE(params->ResizeByTextSize);
    }
    // CommunityMainPage without a ride sub-state needs nothing.
    Request("CommunityMainPage");
    // The same missing segment does not hold this state back, so the refusals above belong to the
    // states in the loop and not to requests in general.
    EXPECT_EQ(Current(), "CommunityMainPage:default");
    EXPECT_FALSE(recorder->Has(CoreNotes::LOADING_START));
}

// Sends three requests that lack a usable state: one without a body, one whose body is a string
// and one under a name the command maps to nothing. All of them must leave the state and the
// announcements untouched.
TEST_F(StartUpTest, ARequestWithoutAStateRecordIsIgnored)
{
    StartApp();
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE);
    // "Home" is a valid state name, so it is the type of the body that gets this request ignored,
    // not its content.
    facade->SendNotification(std::string(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE),
                             Mvc::Body(std::string("Home")));
    // A start-up name that maps to no state, sent to the command directly.
    facade->RegisterCommand<Bikeloft::SetApplicationStateCommand>("Bikeloft.SomethingElse");
    facade->SendNotification("Bikeloft.SomethingElse");

    EXPECT_EQ(Current(), "Prepared:default");
    // The recorder was cleared after the start, so the announcement of "Prepared" does not count
    // here.
    EXPECT_FALSE(recorder->Has(BikeloftNotes::APPLICATION_STATE_UPDATED));
}

TEST_F(StartUpTest, CultureIsSetAfterTheStartUpAndTheShaderCapFollowsTheMobileFlag)
{
    // A culture other than the one expected later, so that the change made by the start can be
    // seen at all.
    CultureInfo::SetCurrentCulture("de-DE");
    std::string cultureAtReady;
    // The start is written out here instead of calling StartApp, because the listener has to be in
    // place before the first frame runs.
    facade = ApplicationFacade::GetInstance();
    // Read while the views are told the application is ready, inside the
    // first frame's start-up.
    const int id = facade->AddSendListener([&cultureAtReady](const Mvc::Notification& aNote) {
        // The test for an empty string keeps the first reading, should the note be sent again
        // later in the same frame.
        if (aNote.GetName() == CoreNotes::APPLICATION_READY && cultureAtReady.empty()) {
            cultureAtReady = CultureInfo::CurrentCulture().Name;
        }
    });
    _object = Engine::GameObject::Create("Application");
    behaviour = _object->AddComponent<BikeloftBehaviour>();
    Step();
    // The listener holds a reference to a local variable, so it must be gone before the test ends.
    facade->RemoveSendListener(id);

    EXPECT_EQ(cultureAtReady, "de-DE");
    // The two readings bracket the change: still "de-DE" when the views are told the application
    // is ready, "en-US" once the frame is over.
    EXPECT_EQ(CultureInfo::CurrentCulture().Name, "en-US");
    EXPECT_EQ(Render::Shader::GetGlobalMaximumLOD(), 400);
    std::vector<std::string> logs;
    AppLogger::SetLogCallback([&logs](const std::string& aText) { logs.push_back(aText); });
    behaviour->SetUseMobileShaders(false);
    // 2147483647 is the largest signed 32-bit value, so with the mobile flag off the cap excludes
    // no shader level.
    EXPECT_EQ(Render::Shader::GetGlobalMaximumLOD(), 2147483647);
    // The callback refers to the local list, so it is taken out before that list goes away. The
    // line from the last switch is therefore not collected.
    AppLogger::SetLogCallback({});
    EXPECT_EQ(logs, (std::vector<std::string>{"Setting shader fallback: False"}));
    // Switches back, which shows that the cap follows the flag both ways and leaves the global
    // shader setting as the start had set it.
    behaviour->SetUseMobileShaders(true);
    EXPECT_EQ(Render::Shader::GetGlobalMaximumLOD(), 400);
}

} // namespace

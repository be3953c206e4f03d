#include "tests/src/reviewtool/ReviewToolFixture.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/reviewtool/commands/StartApplicationCommand.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/commands/LoadManifestDataCommand.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/UserVO.h"
#include "src/reviewtool/state/ApplicationState.h"

#include "tools/contentstub/ContentStub.h"

#include <cstdlib>

namespace {

using namespace ReviewTesting;
using ReviewTool::ApplicationStateProxy;
using ReviewTool::AppStateVO;
using Notes = BikeloftReviewToolNotes;

class ReviewToolStartUpTest : public ReviewToolTest {
protected:
    // Gives the announced states as "state/detail" in the order they were sent, so a test can
    // compare a whole run with one list. It reads the recorder, not the current state, so a state
    // that is set but not yet announced is missing from it.
    std::vector<std::string> Announced() const
    {
        std::vector<std::string> states;
        for (const auto& note : _recorder->GetNotifications()) {
            if (note.GetName() == Notes::APPLICATION_STATE_UPDATED)
                states.push_back(note.GetBody().Record<AppStateVO>()->ToString());
        }
        return states;
    }
};

TEST_F(ReviewToolStartUpTest, ANewDataFolderEndsInLoginWithoutARequest)
{
    CreateTool();
    ASSERT_TRUE(RunUntil("login")) << StateNow();
    // The comparison covers the full sequence, so an extra, missing or swapped start-up state
    // fails. RunUntil steps one more frame after it sees the state, which is why the login
    // announcement is already in the list.
    EXPECT_EQ(Announced(),
              (std::vector<std::string>{"ready/default", "loadSettings/default", "loadLocalization/default",
                                        "checkLogin/default", "login/default"}));
    EXPECT_TRUE(_stub.GetRequests().empty());
    EXPECT_EQ(Lines(ReviewTool::ViewNotes::CHANGE_VIEW).size(), 2u) << "ready and login show the start view";
    EXPECT_TRUE(_recorder->Has(ReviewTool::ViewNotes::SHOW_LOGIN_POPUP));

    const auto tables = ReviewTool::Bindings::GetEntries("BikeloftReviewToolNotes");
    // The counts pin the size of the binding tables and the names pin their order, so a binding
    // that is added, removed or moved must be matched here.
    ASSERT_EQ(tables.size(), 23u);
    EXPECT_EQ(tables.front().Name, "BikeloftReviewToolNotes.ApplicationStateUpdated");
    EXPECT_EQ(tables.back().Target, "ReviewManagerAPIError");
    const auto controller = ReviewTool::Bindings::GetEntries("PrepareControllerCommand");
    ASSERT_EQ(controller.size(), 26u);
    EXPECT_EQ(controller.front().Name, "CoreNotes.CoreApplicationDestroyed");
    EXPECT_EQ(controller[17].Name, "CoreNotes.AppliationReady");
    EXPECT_EQ(controller.back().Name, "BikeloftReviewToolNotes.SessionFinished");
    std::vector<std::string> proxies;
    for (const auto& entry : ReviewTool::Bindings::GetEntries("proxies"))
        proxies.push_back(entry.Name);
    EXPECT_EQ(proxies, (std::vector<std::string>{"SettingsProxy", "ApplicationStateProxy", "ReviewManagementProxy",
                                                 "LocalizationProxy", "ThemesProxy"}));
    // The built-in settings list three countries; the device language picks none of them here.
    EXPECT_EQ(_facade->Retrieve<LocalizationProxy>()->GetCurrentCountryID(), "EU|en-EU");
}

TEST_F(ReviewToolStartUpTest, AStoredTokenSignsInAndLoadsTheCatalogue)
{
    // The service has to know the token before the tool starts, because the stored login is tried
    // during start-up. The same text stands in the stored record below.
    ASSERT_TRUE(_stub.IssueToken("u-lead", "pre-issued"));
    WriteStoredLogin(R"({"ID":"u-lead","Fullname":"Lena Lead","Email":"lead@bikeloft.com",)"
                     R"("Role":"lead artist,reviewer","AccessToken":"pre-issued"})");
    CreateTool();
    ASSERT_TRUE(RunUntil("loadManifest")) << StateNow() << "\n" << _recorder->Dump();
    const auto requests = _stub.GetRequests();
    // One request is all that start-up makes to the service up to loadManifest: the stored token
    // is checked there once. That request goes out without a bearer; the token serves as one only
    // after the sign-in, as the fetch further down shows.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Path, "/api/login");
    EXPECT_FALSE(requests[0].Bearer);
    auto* client = _facade->Retrieve<ReviewManagementProxy>();
    ASSERT_TRUE(client->GetUser()) << "the stored user is the client's";
    // The stored role is one string split at the comma, and the space inside "lead artist"
    // survives.
    EXPECT_EQ(client->GetUser()->role, (std::vector<std::string>{"lead artist", "reviewer"}));
    EXPECT_TRUE(_recorder->Has(Notes::USER_CHANGED));

    // Its requests now carry the stored token.
    _stub.ResetRequests();
    EXPECT_EQ(FetchNow(*client).size(), 5u);
    // The request list was emptied just before the fetch, so entry 0 is the fetch itself, and the
    // service names the user it found for the token.
    EXPECT_EQ(_stub.GetRequests().at(0).User, "u-lead");
    // The token must appear neither in the engine log nor in the dumped notifications, so new
    // logging around the sign-in must leave it out.
    EXPECT_EQ(AllLog().find("pre-issued"), std::string::npos);
    EXPECT_EQ(_recorder->Dump().find("pre-issued"), std::string::npos);
}

TEST_F(ReviewToolStartUpTest, StoredLoginsThatDoNotSignIn)
{
    // The last field is the number of requests the service should see. Only a record with a token
    // that is not empty is worth asking about: "stale" was never issued and is refused after one
    // request, while the other rows reach login without any.
    struct Row {
        const char* name;
        const char* record;
        std::size_t requests;
    };
    for (const Row& row : {Row{"refused token", R"({"ID":"u-lead","AccessToken":"stale"})", 1},
                           Row{"empty token", R"({"ID":"u-lead","AccessToken":""})", 0},
                           Row{"no token", R"({"Email":"lead@bikeloft.com"})", 0}, Row{"not JSON", "{{{", 0},
                           Row{"empty file", "", 0}}) {
        SCOPED_TRACE(row.name);
        WriteStoredLogin(row.record);
        _stub.ResetRequests();
        CreateTool();
        EXPECT_TRUE(RunUntil("login")) << StateNow();
        EXPECT_EQ(_stub.GetRequests().size(), row.requests);
        EXPECT_FALSE(_facade->Retrieve<ReviewManagementProxy>()->GetUser());
        // Every row needs a start-up of its own, so the fixture's clean-up is repeated here. The
        // pointer is cleared because TearDown would otherwise destroy the object a second time.
        // The checks above are EXPECTs, so a failing row still gets this far and the next one
        // starts fresh.
        Engine::DestroyImmediate(_object);
        _object = nullptr;
        _recorder.reset();
        GetRuntime().Reset();
        // Set again after the reset so that the next row's tool reads the folder its record is
        // written to.
        Engine::Application::SetPersistentDataPath(_dataFolder.string());
    }
}

TEST_F(ReviewToolStartUpTest, TheDeviceLanguagePicksTheCountryAndItsCurrency)
{
    const char* old = std::getenv("LANG");
    // Copied before setenv, which may invalidate the text that getenv returned; afterwards the old
    // pointer is only tested for null.
    const std::string saved = old ? old : "";
    ::setenv("LANG", "sl_SI.UTF-8", 1);
    ContentStub feeds(std::filesystem::path(REVIEWTOOL_SOURCE_DIR) / "content/Segments/Global/Resources/Data/fallback");
    ASSERT_TRUE(feeds.Start(0));
    BikeloftReviewToolBehaviour* tool = CreateTool();
    // The tool starts on the next frame, so settings changed here, before the first step, still
    // count for its start-up.
    tool->ForceFallbackFeeds = false;
    tool->Settings.FeedBase = feeds.BaseUrl();
    // Kept in a variable and asserted only after LANG is restored, since a failing ASSERT returns
    // at once and would leave the changed language to later tests.
    const bool reached = RunUntil("login");
    if (old)
        ::setenv("LANG", saved.c_str(), 1);
    else
        ::unsetenv("LANG");
    ASSERT_TRUE(reached) << StateNow();
    EXPECT_GE(feeds.GetRequestCount("/v4.0/appsettings/index.json"), 1) << "the settings came from the network";
    // The device language sl_SI gives country SI with language sl-SI, where the first test ends
    // with EU|en-EU.
    EXPECT_EQ(_facade->Retrieve<LocalizationProxy>()->GetCurrentCountryID(), "SI|sl-SI");
    ASSERT_TRUE(LocalizationProxy::NumberFormat);
    EXPECT_EQ(LocalizationProxy::NumberFormat->CurrencySymbol, "\xE2\x82\xAC");
}

TEST_F(ReviewToolStartUpTest, EndPointsPerBuildEnvironment)
{
    BikeloftReviewToolBehaviour* tool = CreateTool();
    ASSERT_TRUE(RunUntil("login"));
    // CreateTool filled in both addresses; they are emptied so that the build environment decides
    // instead.
    tool->Settings.FeedBase.reset();
    tool->Settings.AssetBase.reset();
    // Binding the start command to a name of the test's own lets each row run it again without a
    // new tool.
    _facade->RegisterCommand<ReviewTool::StartApplicationCommand>("Test.StartApplication");
    auto* catalogue = _facade->Retrieve<ProductDataProxy>();
    auto* loader = _facade->Retrieve<CachingLoaderProxy>();
    auto* assets = _facade->Retrieve<AssetManagerProxy>();
    struct Row {
        int environment;
        std::string feeds;
        std::string assets;
        bool staging;
    };
    const std::string production = "https://content.invalid/configurator-data/prod/production/";
    const std::string productionAssets = "https://content.invalid/configurator-data/prod/bikeloft/";
    const std::string staging = "https://content.invalid/configurator-data/prod/acceptance/";
    const std::string stagingAssets = "https://content.invalid/data/korvani-unifold/assets/";
    for (const Row& row : {Row{0, production, productionAssets, false}, Row{1, staging, stagingAssets, true},
                           Row{2, staging, stagingAssets, true}, Row{7, production, productionAssets, false}}) {
        catalogue->BuildInfo.EnvironmentInfo = static_cast<SERVER_ENVIRONMENT>(row.environment);
        _facade->SendNotification("Test.StartApplication");
        // Checked without stepping a frame, so the command has to finish inside SendNotification.
        // The feed path gets "v4.0/" appended, the asset path is used as it is.
        EXPECT_EQ(loader->GetServerPath(), row.feeds + "v4.0/") << row.environment;
        EXPECT_EQ(assets->GetServerPath(), row.assets) << row.environment;
        EXPECT_EQ(assets->IsStaging(), row.staging) << row.environment;
        EXPECT_EQ(loader->GetForceStaging(), row.staging) << row.environment;
        EXPECT_EQ(loader->GetForceNeedsUpdated(), row.staging) << row.environment;
        EXPECT_TRUE(loader->GetForceFallback()) << "the behaviour's setting";
    }
    EXPECT_FALSE(_log->Contains(Engine::LogType::Log, "GetFeedEndPoint"));
}

TEST_F(ReviewToolStartUpTest, TwoStateChangesInOneFrameAreAnnouncedInOrder)
{
    CreateTool();
    ASSERT_TRUE(RunUntil("login"));
    auto* states = _facade->Retrieve<ApplicationStateProxy>();
    _recorder->Clear();
    // Two states whose actions send nothing that changes the state again.
    states->SetState(std::make_shared<AppStateVO>("downloadScenes", "default"));
    states->SetState(std::make_shared<AppStateVO>("unknownState", "x"));
    // The same state a second time is not announced again: three calls here lead to two
    // announcements.
    states->SetState(std::make_shared<AppStateVO>("unknownState", "x"));
    EXPECT_TRUE(Announced().empty()) << "never inside SetState";
    // The state itself changes at once; only its announcement waits for the next frame.
    EXPECT_EQ(StateNow(), "unknownState/x");
    Engine::Player::Step();
    EXPECT_EQ(Announced(), (std::vector<std::string>{"downloadScenes/default", "unknownState/x"}));
    const auto second = _recorder->GetNotifications().back().GetBody().Record<AppStateVO>();
    ASSERT_TRUE(second && second->PreviousState);
    EXPECT_EQ(second->PreviousState->ToString(), "downloadScenes/default");
    // The announced state keeps its predecessor, but that one's own link is cut, so the chain does
    // not grow with every change.
    EXPECT_FALSE(second->PreviousState->PreviousState) << "one step only";

    // Login values that are neither 0, 2 nor 3 leave the state alone.
    states->SetState(std::make_shared<AppStateVO>("login", "default"));
    Engine::Player::Step();
    for (int value : {1, 4, 6, 9, 10, 11, 14}) {
        _facade->SendNotification(Notes::LOGIN_STATUS_CHANGED, static_cast<ReviewTool::LoginState>(value));
        Engine::Player::Step();
        EXPECT_EQ(StateNow(), "login/default") << value;
    }
    _facade->SendNotification(Notes::SEGMENT_SCENE_LOADED, std::string("vintaro"));
    EXPECT_EQ(StateNow(), "login/default");
    _facade->SendNotification(Notes::SELECTED_SESSION_CHANGED, std::make_shared<Session>());
    EXPECT_EQ(StateNow(), "running/review") << "the mapping ignores the current state";
}

TEST_F(ReviewToolStartUpTest, AFailingContentNetworkIsAskedAgainAfterAPause)
{
    const auto empty = _dataFolder / "empty-network";
    std::filesystem::create_directories(empty);
    ContentStub network(empty);
    ASSERT_TRUE(network.Start(0));
    network.FailAll(ContentStub::FailMode::ServerError);
    ASSERT_TRUE(_stub.IssueToken("u-lead", "pre-issued"));
    WriteStoredLogin(R"({"ID":"u-lead","AccessToken":"pre-issued"})");
    CreateTool()->Settings.AssetBase = network.BaseUrl();
    ASSERT_TRUE(RunUntil("loadManifest")) << StateNow();
    // Waits for a second failure, which comes only after the first pause has run out. Each round
    // sleeps at least 1 ms, so the limit allows 20 seconds or more.
    for (int i = 0; i < 20000 && _recorder->Count(AssetManagerNotes::MANIFEST_LOADING_FAILED) < 2; ++i) {
        Engine::Player::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(_recorder->Count(AssetManagerNotes::MANIFEST_LOADING_FAILED), 2) << _recorder->Dump();
    EXPECT_TRUE(_log->Contains(Engine::LogType::Warning, "trying again in 1 s"));
    EXPECT_TRUE(_log->Contains(Engine::LogType::Warning, "trying again in 2 s"));
    EXPECT_GE(network.GetRequestCount(), 2);
    // Two failures are still within the retries; the message box comes with the sixth, as the next
    // test shows.
    EXPECT_FALSE(_recorder->Has(MessageBoxNotes::SHOW_MESSAGE_BOX));
    EXPECT_EQ(StateNow(), "loadManifest/default");
}

TEST_F(ReviewToolStartUpTest, FailedManifestsAreRetriedWithGrowingPausesThenReported)
{
    CreateTool();
    ASSERT_TRUE(RunUntil("login"));
    // Without a stored login the tool stops at login, so the state is set by hand. The step after
    // it delivers the announcement, and clearing the recorder then leaves only what the failures
    // cause.
    _facade->Retrieve<ApplicationStateProxy>()->SetState(std::make_shared<AppStateVO>("loadManifest", "default"));
    Engine::Player::Step();
    _recorder->Clear();
    // Six failures in a row with no frame between them: the first five each log a pause, the sixth
    // brings the message box.
    for (int failure = 0; failure < 6; ++failure)
        _facade->SendNotification(AssetManagerNotes::MANIFEST_LOADING_FAILED);
    for (const char* delay : {"1 s", "2 s", "4 s", "8 s", "16 s"}) {
        EXPECT_TRUE(_log->Contains(Engine::LogType::Warning, std::string("trying again in ") + delay)) << delay;
    }
    EXPECT_EQ(_recorder->Count(MessageBoxNotes::SHOW_MESSAGE_BOX), 1);
    EXPECT_EQ(_recorder->Count(ModelNotes::REQUEST_UPDATE_ASSETS), 0) << "nothing at once";
    EXPECT_EQ(StateNow(), "loadManifest/default");
    // The pause doubles from 1 s and the count starts at 0, so the fifth failure has number 4 and
    // waits 16 s.
    EXPECT_DOUBLE_EQ(ReviewTool::LoadManifestDataCommand::DelayOf(4), 16.0);
}

} // namespace

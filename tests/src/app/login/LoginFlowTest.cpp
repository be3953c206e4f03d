/*
 * Drives the login, restore, logout and social sign-in flows by sending notes or calling
 * components, stepping engine frames, and comparing the notes a recorder collected with exact
 * expected lines. The fixture adds the flow's commands and the mediator to an account session, so
 * a note travels through the real commands and comes back as statuses, login events, indicator
 * notes and message boxes. Box texts are loaded as "text:" plus their key, which lets a check on a
 * box's body tell which key was used. Tests that sign in first step the frames or clear the
 * recorder before the part they measure, because the sign-in sends notes of its own.
 */
#include "tests/src/services/auth/AuthTestSupport.h"

#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/login/LoginMediator.h"
#include "src/shell/login/LoginStatusChangedCommand.h"
#include "src/shell/login/LoginStatusCompleteCommand.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/OfflineDealerCredentials.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/services/auth/AccountNotes.h"
#include "src/services/auth/HandleEngineMessageReceivedCommand.h"
#include "src/services/auth/SocialLoginVO.h"
#include "src/shared/MessageBoxParams.h"
#include "src/toolkit/input/EngineMessageReceiver.h"
#include "src/toolkit/input/GoogleAuthComponent.h"
#include "src/utilities/validation/MD5HashUtility.h"

#include <sstream>

namespace {

using namespace std::chrono_literals;
using AuthTest::LoginState;
using Bikeloft::LoginEvent;
using Bikeloft::LoginMediator;
using Json = nlohmann::json;

// These names are handed to the recorder. A check that a note was not sent proves something only
// if its name stands here, so add a new name before testing for its absence.
const char* const FLOW_NOTES[] = {
    "CoreNotes.LoadingStart",         "CoreNotes.LoadingFinish",      "Bikeloft.LoginStatus",
    "ViewNotes.LoginEvent",           "Bikeloft.LoginStatusComplete", "Bikeloft.APIGetAllConfigs",
    "MessageBoxNotes.ShowMessageBox", "Bikeloft.APIConfigsUpdated",   "LocalizationNotes.RequestLocaleUpdate",
    "ModelNotes.RequestUpdateAssets", "Bikeloft.ReqMenuStateChange"};

// The login flow on the account session, as the consumer app registers it,
// with the texts of the result boxes loaded.
class LoginFlowTest : public AuthTest::SessionTest {
protected:
    void SetUp() override
    {
        // The session has to be set up first, since the lines below already use _facade.
        SessionTest::SetUp();
        _facade->RegisterCommand<Bikeloft::LoginStatusCompleteCommand>(BikeloftNotes::LOGIN_STATUS_COMPLETE);
        _facade->RegisterCommand<Bikeloft::LoginStatusChangedCommand>(AccountNotes::LOGIN_STATUS);
        _facade->RegisterCommand<HandleEngineMessageReceivedCommand>(CoreNotes::ENGINE_MESSAGE_RECEIVED);
        // LoadTexts uses the retrieved proxy without a null check, so one must be registered by
        // then. One that the session already brought is kept.
        if (!_facade->Retrieve<LocalizationProxy>()) {
            _facade->RegisterProxy(std::make_shared<LocalizationProxy>());
        }
        LoadTexts();
        _mediator = std::make_shared<LoginMediator>();
        _facade->RegisterMediator(_mediator);
        // Recording starts last, so that notes sent while the fixture is being built do not turn
        // up in the exact line comparisons.
        _flow.emplace(*_facade, std::vector<std::string>(std::begin(FLOW_NOTES), std::end(FLOW_NOTES)));
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it is dropped before the session that owns the
        // setup is taken down.
        _flow.reset();
        SessionTest::TearDown();
    }

    // The texts of the result boxes (the core's own locale may replace them
    // while it loads, so tests load them again before a box is due).
    void LoadTexts()
    {
        // The array has one name/value pair for each text. LOGIN_TIMEOUT, for example, is stored
        // under "APP_LOGIN_TIMEOUT" with the value "text:LOGIN_TIMEOUT", while GetText is asked
        // for the key without the prefix.
        Json texts = Json::array();
        for (const char* key : {"LOGIN_SUCCESSFUL", "LOGIN_TIMEOUT", "LOGIN_UNSUCCESSFUL",
                                "LOGIN_SUCCESSFUL_LOGGED_OUT", "LOGIN_BAD_COMBINATION_EMAIL_PASSWORD"}) {
            // Keys of the app's texts carry its prefix.
            texts.push_back({{"name", std::string("APP_") + key}, {"value", std::string("text:") + key}});
        }
        _facade->Retrieve<LocalizationProxy>()->OnLocaleDataLoaded("en", FeedTypes::LOCALE, texts.dump());
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(_facade->Retrieve<LocalizationProxy>()->GetText("LOGIN_TIMEOUT"), "text:LOGIN_TIMEOUT");
    }

    // Runs a fixed number of frames instead of waiting for a condition. That suits checks that
    // something did not happen or happened just once, where there is no event to wait for.
    void Frames(int aCount = 5)
    {
        for (int i = 0; i < aCount; ++i) {
            Engine::Player::Step();
        }
    }

    // Sends "Bikeloft.LoginStart" and runs the flow until a routine has ended.
    void Start(std::shared_ptr<LoginCredentialsVO> aCredentials = nullptr)
    {
        // A browser that already exists is kept, so its Opened record carries over when a test
        // calls Start twice.
        if (!_browser) {
            _browser = std::make_unique<AuthTest::ScriptedBrowser>();
        }
        LoadTexts();
        // No frame is stepped here. The caller must run Frames or StepUntil before it checks
        // results that arrive later. Without credentials the body is a null pointer, which the
        // tests use for the sign-in through the browser.
        _facade->SendNotification(BikeloftNotes::LOGIN_START, aCredentials);
    }

    // A line is the note's name, a bar and its body, as in "CoreNotes.LoadingStart|Login". With an
    // empty body the bar still stands at the end.
    std::vector<std::string> Lines(const std::string& aName) const { return _flow->GetLines(aName); }

    // The list is rebuilt from the recorded notes on each call, in the order they were sent.
    // Boxes()[0] therefore means the same box in successive statements until the recorder is
    // cleared or a test ends.
    std::vector<std::shared_ptr<MessageBoxParams>> Boxes() const
    {
        std::vector<std::shared_ptr<MessageBoxParams>> boxes;
        for (const auto& note : _flow->GetNotifications()) {
            if (note.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX.GetName()) {
                boxes.push_back(note.GetBody().Record<MessageBoxParams>());
            }
        }
        return boxes;
    }

    // The recorder prints a login event as a number, so the expected line is built from the enum
    // value and stays right if the enum is renumbered.
    static std::string Event(LoginEvent aEvent)
    {
        return "ViewNotes.LoginEvent|" + std::to_string(static_cast<int>(aEvent));
    }

    std::shared_ptr<LoginMediator> _mediator;
    // Optional, because the recorder needs the facade, which is available only once the base SetUp
    // has run, and because TearDown must be able to end it early.
    std::optional<NotificationRecorder> _flow;
};

TEST_F(LoginFlowTest, BrowserSignInEndsWithOneProfileRoutineAndTheGarageAfterTheBox)
{
    Start();
    // The success box is the last visible result of this flow, so its arrival serves as the end
    // signal. The frames after it give a second, unwanted routine the chance to add lines that the
    // exact comparisons below would catch.
    ASSERT_TRUE(StepUntil([this] { return !Boxes().empty(); }, 20s));
    Frames();
    EXPECT_EQ(Lines("CoreNotes.LoadingStart"), std::vector<std::string>{"CoreNotes.LoadingStart|Login"});
    EXPECT_EQ(Lines("Bikeloft.LoginStatus"), (std::vector<std::string>{Status(LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS),
                                                                       Status(LoginState::USER_PROFILE_FETCHED)}));
    EXPECT_EQ(_flow->Count("Bikeloft.LoginStatusComplete"), 1);
    EXPECT_EQ(Lines("ViewNotes.LoginEvent"), std::vector<std::string>{Event(LoginEvent::EVENT_PROFILE_FETCHED)});
    EXPECT_EQ(Lines("CoreNotes.LoadingFinish"), std::vector<std::string>{"CoreNotes.LoadingFinish|Login"});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0]->Body, "text:LOGIN_SUCCESSFUL");
    EXPECT_EQ(_flow->Count("Bikeloft.APIGetAllConfigs"), 0) << "only once the box is closed";
    ASSERT_TRUE(Boxes()[0]->Callback);
    // Calling the callback by hand plays the closing of the box. The request for the
    // configurations must go out within this call, as no frame is stepped before the next count.
    Boxes()[0]->Callback("", 1);
    EXPECT_EQ(_flow->Count("Bikeloft.APIGetAllConfigs"), 1);
    // A user, no dealer: neither a language switch nor an asset update.
    EXPECT_EQ(_flow->Count("LocalizationNotes.RequestLocaleUpdate"), 0);
    EXPECT_EQ(_flow->Count("ModelNotes.RequestUpdateAssets"), 0);
}

TEST_F(LoginFlowTest, OfflineDealerFromTheMenuIsSignedInAtOnce)
{
    // The stored hash is made from the address and the password together, so the entry matches
    // just the pair passed to Start. It has to be in place before the login note is sent.
    _proxy->SetOfflineDealers(
        Json::array({{{"emailAddress", "store@bikeloft.test"},
                      {"passwordHash", OfflineDealerCredentials::HashPassword("store@bikeloft.test", "counter-7")}}}));
    Start(std::make_shared<LoginCredentialsVO>("store@bikeloft.test", "counter-7"));
    Frames();
    // LOGIN_SUCCESSFUL is the single status expected: unlike the browser sign-in, this path
    // reports no call in progress, fetches no profile and shows no box.
    EXPECT_EQ(Lines("Bikeloft.LoginStatus"), std::vector<std::string>{Status(LoginState::LOGIN_SUCCESSFUL)});
    EXPECT_EQ(Lines("CoreNotes.LoadingFinish"), std::vector<std::string>{"CoreNotes.LoadingFinish|Login"});
    EXPECT_EQ(Lines("ViewNotes.LoginEvent"), std::vector<std::string>{Event(LoginEvent::EVENT_LOGGED_IN)});
    EXPECT_EQ(_flow->Count("Bikeloft.LoginStatusComplete"), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LoginFlowTest, RequestsThatStartNoSignInCloseTheIndicator)
{
    // The first of two refused requests has a malformed address. The indicator must be closed
    // although no status is ever sent; otherwise it would stay open with nothing left to end it.
    Start(std::make_shared<LoginCredentialsVO>("not-an-address", "x"));
    Frames();
    EXPECT_EQ(Lines("CoreNotes.LoadingFinish"), std::vector<std::string>{"CoreNotes.LoadingFinish|Login"});
    EXPECT_TRUE(Lines("Bikeloft.LoginStatus").empty());

    SignIn();
    // Without this, the LoadingFinish of the first request would still be in the list, and the
    // comparison below would see more than one line.
    _flow->Clear();
    Start();
    Frames();
    EXPECT_EQ(Lines("CoreNotes.LoadingFinish"), std::vector<std::string>{"CoreNotes.LoadingFinish|Login"})
        << "already signed in";
    EXPECT_TRUE(Lines("Bikeloft.LoginStatus").empty());
}

TEST_F(LoginFlowTest, RestoreAtStartWithALiveSessionAsksForTheGarageAtOnce)
{
    SignIn();
    // The sign-in's own late notes are let through first and then cleared, so the lines below
    // belong to the restore alone.
    Frames();
    _flow->Clear();
    _facade->SendNotification(BikeloftNotes::LOGIN_RESTORE);
    Frames();
    EXPECT_EQ(Lines("ViewNotes.LoginEvent"),
              (std::vector<std::string>{Event(LoginEvent::EVENT_LOGGED_IN), Event(LoginEvent::EVENT_PROFILE_FETCHED)}));
    // The configurations are requested without any callback being called, in contrast to the
    // browser sign-in, where the request waits for the box to be closed.
    EXPECT_EQ(_flow->Count("Bikeloft.APIGetAllConfigs"), 1);
    EXPECT_TRUE(Boxes().empty());
    // The flag is a static member, so it outlives the mediator of a single test. The restore has
    // to reset it both here and when there is no login to restore.
    EXPECT_FALSE(LoginMediator::StartupLogin);
}

TEST_F(LoginFlowTest, RestoreWithoutStoredLoginEndsTheStartupRestore)
{
    _facade->SendNotification(BikeloftNotes::LOGIN_RESTORE);
    Frames();
    // Nobody has signed in during this test, so the restore finds nothing. It must still end the
    // startup phase, and do so without a login event.
    EXPECT_FALSE(LoginMediator::StartupLogin);
    EXPECT_TRUE(Lines("ViewNotes.LoginEvent").empty());
}

TEST_F(LoginFlowTest, NoInternetShowsTheTimeoutBox)
{
    // The settings address is moved to a local port away from the stub, so the sign-in cannot load
    // its settings. It must be changed before Start.
    _proxy->SetAppSettingsUrl("http://127.0.0.1:9/");
    Start();
    // The 60 seconds are an upper limit; the wait ends as soon as a box is recorded. The indicator
    // must already be closed by then, since no frame runs between the wait and the checks.
    ASSERT_TRUE(StepUntil([this] { return !Boxes().empty(); }, 60s));
    EXPECT_EQ(Boxes()[0]->Body, "text:LOGIN_TIMEOUT");
    EXPECT_EQ(Lines("CoreNotes.LoadingFinish"), std::vector<std::string>{"CoreNotes.LoadingFinish|Login"});
}

TEST_F(LoginFlowTest, TheNativeReplyExitCancels)
{
    // The object carries the name the receiver is known by. The test creates it, so the test also
    // destroys it at the end.
    Engine::GameObject* object = Engine::GameObject::Create(EngineMessageReceiver::OBJECT_NAME);
    auto* receiver = object->AddComponent<EngineMessageReceiver>();
    _stub.SetAutoApprove("");
    Start();
    // The reply may be delivered only once a page has been opened, because until then no sign-in
    // is waiting for one.
    ASSERT_TRUE(StepUntil([this] { return !_browser->Opened.empty(); }));
    EXPECT_TRUE(receiver->IsWatchingForReply());
    receiver->OnAuthReply("exit");
    Frames();
    // Only the last status is compared, as the sign-in may have reported its progress before it
    // was cancelled.
    EXPECT_EQ(Lines("Bikeloft.LoginStatus").back(), Status(LoginState::LOGIN_CANCELED));
    EXPECT_EQ(Lines("CoreNotes.LoadingFinish"), std::vector<std::string>{"CoreNotes.LoadingFinish|Login"});
    Engine::Destroy(object);
}

TEST_F(LoginFlowTest, LogoutDeletesTheGarageAnnouncesItAndShowsItsBox)
{
    SignIn();
    Frames();
    _flow->Clear();
    // This test never calls Start, which would otherwise reload the texts, so it does so itself
    // before the logout box is due.
    LoadTexts();
    _facade->SendNotification(BikeloftNotes::LOGIN_LOGOUT);
    Frames();
    EXPECT_EQ(Lines("Bikeloft.APIConfigsUpdated"), std::vector<std::string>{"Bikeloft.APIConfigsUpdated|true"});
    EXPECT_EQ(Lines("ViewNotes.LoginEvent"), std::vector<std::string>{Event(LoginEvent::EVENT_LOGGED_OUT)});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0]->Body, "text:LOGIN_SUCCESSFUL_LOGGED_OUT");
}

TEST_F(LoginFlowTest, DealerGetsTheFirstLanguageAndThePublicationOfTheCulturesCountry)
{
    auto settings = std::make_shared<Bikeloft::SettingsProxy>();
    _facade->RegisterProxy(settings);
    // Two publications are offered so that the choice can be seen. The culture en-GB belongs to
    // the second one, which gives publication 301 instead of 201, and "en" is the first of its
    // locales "en" and "cy". The settings must be loaded before the dealer signs in.
    settings->SetSettingsData(Json{{"publications",
                                    {{{"countryCode", "DE"},
                                      {"countryName", "Deutschland"},
                                      {"cultureName", "de-DE"},
                                      {"defaultlocale", "de"},
                                      {"publicationid", 201},
                                      {"availableLocales", {{{"locale", "de"}}}}},
                                     {{"countryCode", "GB"},
                                      {"countryName", "United Kingdom"},
                                      {"cultureName", "en-GB"},
                                      {"defaultlocale", "en"},
                                      {"publicationid", 301},
                                      {"availableLocales", {{{"locale", "en"}}, {{"locale", "cy"}}}}}}}}
                                  .dump());
    ASSERT_TRUE(settings->IsCountrySettingsLoaded());
    SignIn(DEALER);
    Frames();
    EXPECT_EQ(Lines("LocalizationNotes.RequestLocaleUpdate"),
              std::vector<std::string>{"LocalizationNotes.RequestLocaleUpdate|GB|en-GB,en"});
    EXPECT_EQ(_flow->Count("ModelNotes.RequestUpdateAssets"), 1);
    // The id is the number 301 in the settings but text in the profile, and the same text must
    // have reached settings.json.
    EXPECT_EQ(Profile()->UserSettings->PublicationID, "301");
    EXPECT_EQ(ReadJson(_data / "settings.json").value("publicationID", ""), "301");
}

TEST_F(LoginFlowTest, AnalyticsKnowTheDealerByADigestAndForgetTheUserAtLogout)
{
    AnalyticsSink::Settings sink;
    sink.Folder = _data / "analytics";
    // This recorder has to exist before the proxy is registered, or a ready note sent during the
    // registration would be missed.
    NotificationRecorder ready(*_facade, {AnalyticsTrackerProxy::ANALYTICS_READY});
    _facade->RegisterProxy(std::make_shared<AnalyticsTrackerProxy>(sink));
    ASSERT_TRUE(StepUntil([&ready] { return ready.Count(AnalyticsTrackerProxy::ANALYTICS_READY) > 0; }));
    SignIn(DEALER);
    Frames();
    _proxy->logout(false);
    Frames();
    std::vector<Json> lines;
    std::istringstream text(Read(_data / "analytics" / "events.jsonl"));
    // The event file holds one JSON document per line. Parsing runs with exceptions turned off, so
    // a broken line yields a discarded value instead of throwing here.
    for (std::string line; std::getline(text, line);) {
        lines.push_back(Json::parse(line, nullptr, false));
    }
    std::vector<std::string> seen;
    for (const Json& line : lines) {
        // Each entry is flattened to kind, name and parameters joined by colons, so the prefix
        // "event:User" matches whatever the rest of the name and the parameters are.
        seen.push_back(line.value("kind", "") + ":" + line.value("name", "") + ":" + line["params"].dump());
    }
    // The digest is worked out from the dealer's account id. The file must contain this digest and
    // must not contain the id itself.
    const std::string digest = MD5HashUtility::GetMD5Hash("0055000000DEAL01");
    auto has = [&seen](const std::string& aPrefix) {
        return std::any_of(seen.begin(), seen.end(),
                           [&aPrefix](const std::string& aLine) { return aLine.starts_with(aPrefix); });
    };
    EXPECT_TRUE(has("event:User")) << testing::PrintToString(seen);
    EXPECT_NE(Read(_data / "analytics" / "events.jsonl").find("profile_loaded"), std::string::npos);
    EXPECT_NE(Read(_data / "analytics" / "events.jsonl").find(digest), std::string::npos);
    EXPECT_EQ(Read(_data / "analytics" / "events.jsonl").find("0055000000DEAL01"), std::string::npos)
        << "the account id itself never reaches analytics";
    EXPECT_NE(Read(_data / "analytics" / "events.jsonl").find("AB-5071"), std::string::npos);
    EXPECT_NE(Read(_data / "analytics" / "events.jsonl").find("\"dealer\""), std::string::npos);
    ASSERT_FALSE(lines.empty());
    // The check reads the last line only, so it relies on the logout being the last thing written
    // to the file.
    EXPECT_NE(lines.back().dump().find("-1"), std::string::npos) << "the user id after the logout";
}

TEST_F(LoginFlowTest, SocialSignInDrivesTheIndicatorUntilTheRegistrationAnswersOrGivesUp)
{
    Engine::GameObject* object = Engine::GameObject::Create(GoogleAuthComponent::OBJECT_NAME);
    auto* google = object->AddComponent<GoogleAuthComponent>();
    Frames(1);
    google->GoogleAuthSuccess(R"({"token":"t-secret","email":"g@bikeloft.test","publicationId":114})");
    EXPECT_EQ(Profile()->socialLoginVO->provider, "Google");
    EXPECT_EQ(Profile()->socialLoginVO->email, "g@bikeloft.test");
    EXPECT_EQ(Lines("CoreNotes.LoadingStart"), std::vector<std::string>{"CoreNotes.LoadingStart|"});
    // The two errors are told apart: a 500 must not change the menu, while a 400 asks for menu
    // state 6. Over both together the indicator is closed once.
    google->HandleonDownloadError("The remote server returned an error: (500) Internal Server Error");
    Frames();
    EXPECT_TRUE(Lines("Bikeloft.ReqMenuStateChange").empty());
    google->HandleonDownloadError("The remote server returned an error: (400) Bad Request.");
    Frames();
    EXPECT_EQ(Lines("Bikeloft.ReqMenuStateChange"), std::vector<std::string>{"Bikeloft.ReqMenuStateChange|6"});
    EXPECT_EQ(_flow->Count("CoreNotes.LoadingFinish"), 1);

    // Nobody answers: the indicator closes after the poll's limit, without a menu change.
    _flow->Clear();
    google->GoogleAuthSuccess(R"({"token":"t2"})");
    // The loop stops at the first LoadingFinish. The cap of 10000 steps makes the test fail rather
    // than hang if the indicator is never closed.
    for (int i = 0; i < 10000 && _flow->Count("CoreNotes.LoadingFinish") == 0; ++i) {
        Engine::Player::Step();
    }
    EXPECT_EQ(_flow->Count("CoreNotes.LoadingFinish"), 1);
    EXPECT_TRUE(Lines("Bikeloft.ReqMenuStateChange").empty());
    // The token of the first sign-in must not appear in any log line. It is distinctive enough for
    // a plain text search to find it.
    for (const auto& line : AllLogLines()) {
        EXPECT_EQ(line.find("t-secret"), std::string::npos) << line;
    }
    Engine::Destroy(object);
}

} // namespace

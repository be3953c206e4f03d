/*
 * Runs the offline request queue against a local service and judges it by recorded requests, the
 * storage file and the notifications it sends. Two clocks are involved: the queue's own, which
 * stands still until a test moves it and decides whether a resume may send at once, and game time,
 * which gains one second per frame and drives the waits between tries. A typical test calls
 * Start(), queues a request, starts a run, and steps frames until the queue is empty and idle.
 * Failure modes set on the service steer what each try meets.
 */
#include "AuthTestSupport.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/services/OfflineStorageProxy.h"
#include "src/services/OfflineStorageStatusParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/StoreFailedApiParams.h"
#include "src/services/StoreFailedApiRequestCommand.h"
#include "src/services/UpdateOfflineStorageQueueCommand.h"
#include "tools/servicestub/ServiceStub.h"

#include "platform/engine/Time.h"
#include "platform/mvc/Notification.h"

namespace AuthTest {
namespace {

using Json = nlohmann::json;
using Type = OfflineStorageProxy::OfflineStorageType;
using Fail = ServiceStub::FailMode;

// Bare paths, because the same text serves as the key for FailPath, as the path compared with
// recorded requests and, for the last two, as the ending added to the service's base address.
constexpr const char* CONFIGURATIONS = "/api/bikeconfigurations";
constexpr const char* TRANSFER = "/api/transfer";
constexpr const char* FAILURES = "/api/failures";

// A signed-in rider, the service stand-in, the queue on a clock the test
// moves, and game time in one-second frames.
class OfflineQueueTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        ServiceStub::Options options;
        options.Issuer = _stub.BaseUrl();
        // A hanging upload ends in a 504 after this much wall time.
        options.HangLimit = std::chrono::milliseconds(3000);
        ASSERT_TRUE(_service.Start(0, options));
        _model = AddVintaroModel();
        // Queue() and StartByHand() only send notifications; these two commands are what carries
        // them to the queue.
        _facade->RegisterCommand<StoreFailedApiRequestCommand>(ServiceNotes::STORE_FAILED_API_REQUEST);
        _facade->RegisterCommand<UpdateOfflineStorageQueueCommand>(ServiceNotes::REQUEST_UPDATE_OFFLINE_STORAGE_QUEUE);
        // The listener captures this, so its handle is kept and TearDown removes it before
        // anything else goes away.
        _listener = _facade->AddSendListener([this](const Mvc::Notification& aNote) {
            if (ServiceNotes::OFFLINE_QUEUE_CHANGED == aNote.GetName()) {
                if (auto status = aNote.GetBody().Record<OfflineStorageStatusParams>()) {
                    _statuses.push_back(*status);
                }
            } else if (ServiceNotes::API_FORCE_CONFIGS_UPDATE == aNote.GetName()) {
                ++_forcedUpdates;
            }
        });
        // Each frame now adds a full second of game time however short it really was, so a
        // twenty-second wait costs about twenty frames instead of twenty real seconds.
        Engine::Time::SetCaptureDeltaTime(1.0f);
    }

    void TearDown() override
    {
        _facade->RemoveSendListener(_listener);
        _service.Stop();
        SessionTest::TearDown();
    }

    // Signs in, points the services at the stand-in and registers the queue.
    void Start()
    {
        SignIn();
        ASSERT_TRUE(Account().IsUerLoggedIn());
        // The queue's internet check reads the stand-in's document, which
        // names the stand-in's own end points.
        _proxy->SetAppSettingsUrl(_service.BaseUrl() + "/");
        _proxy->bikeConfigurationUrl = _service.ConfigurationsUrl();
        _proxy->transferURL = _service.BaseUrl() + TRANSFER;
        _proxy->apifailureServiceURL = _service.BaseUrl() + FAILURES;
        RegisterQueue();
        // Comes last so that the counts in a test start from zero, whatever signing in and
        // registering the queue have sent.
        _service.ResetRequests();
    }

    void RegisterQueue()
    {
        // Calling this a second time acts as a restart: the old queue and its list in memory are
        // gone, and the new one knows only what Init() reads from the file. Any pointer taken from
        // the old queue is invalid afterwards.
        _facade->RemoveProxy(OfflineStorageProxy::NAME);
        // The lambda reads _clock at each call, so a later assignment to the field moves the time
        // of a queue that already exists.
        auto queue = std::make_shared<OfflineStorageProxy>([this] { return _clock; });
        _facade->RegisterProxy(queue);
        _queue = queue.get();
    }

    std::shared_ptr<ModelConfigVO> Config(int aId = 0, int aSlot = 3)
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = _model;
        config->ModelId = _model->Code;
        config->Id = aId;
        config->index = aSlot;
        // The default id 0 gives a configuration that was never uploaded; an id such as 17 also
        // marks it as saved. A test that needs id 0 together with the saved flag sets the flag
        // itself.
        config->IsSaved = aId > 0;
        config->LastModDate = "2026-12-01T10:00:00";
        return config;
    }

    // Queues as the save router and the e-mail screen do.
    void Queue(Type aType, std::shared_ptr<ModelConfigVO> aConfig)
    {
        auto params = std::make_shared<StoreFailedApiParams>();
        params->Config = std::move(aConfig);
        params->Type = aType;
        // These details are stored with the request: they return as the "user" of the mail body
        // and are still there after a restart.
        params->UserInfo.FirstName = "Ada";
        params->UserInfo.LastName = "Rider";
        params->UserInfo.EmailAddress = "ada@example.org";
        _facade->SendNotification(ServiceNotes::STORE_FAILED_API_REQUEST, params);
    }

    // The true in the body marks a start by the user, which sends at once even shortly after the
    // last run. Tests call StartQueue(false) directly for the start that may have to wait.
    void StartByHand() { _facade->SendNotification(ServiceNotes::REQUEST_UPDATE_OFFLINE_STORAGE_QUEUE, true); }

    // What reached the service, less the internet checks.
    std::vector<ServiceStub::RecordedRequest> Sent() const
    {
        std::vector<ServiceStub::RecordedRequest> sent;
        for (auto& request : _service.GetRequests()) {
            // The internet check fetches its document from the same service, so its requests would
            // otherwise mix with the uploads and mails.
            if (!request.Path.starts_with("/appsettings")) {
                sent.push_back(request);
            }
        }
        return sent;
    }

    int Count(const std::string& aMethod, const std::string& aPath) const
    {
        return _service.GetRequestCount(aMethod, aPath);
    }

    // Frames (one game second each) until aDone; false when the wall clock runs out.
    bool RunUntil(const std::function<bool()>& aDone) { return StepUntil(aDone, std::chrono::seconds(60)); }

    // aFrames frames with time between them for the replies of what they start.
    static void Settle(int aFrames)
    {
        // Mostly used to show that nothing happens: 40 frames are 40 game seconds, twice the wait
        // between tries, while the sleeps add about 0.4 s of real time for replies to arrive.
        for (int frame = 0; frame < aFrames; ++frame) {
            Engine::Player::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Both flags are needed: a queue waiting for its next try is running without sending, and a
    // stopped one can still have a request on its way.
    bool Idle() const { return !_queue->IsRunning() && !_queue->IsSending(); }

    // Reads the disk and not the queue's memory. The top level maps a user id to that user's array
    // of requests.
    Json StoredFile() const { return ReadJson(_data / "offline" / "storage.json"); }

    ServiceStub _service;
    std::shared_ptr<ModelVO> _model;
    // Borrowed: the facade keeps the queue alive, and RegisterQueue() renews this pointer.
    OfflineStorageProxy* _queue = nullptr;
    // Taken once per test and then fixed, so real time spent stepping never carries the queue past
    // its sixty-second limit.
    DateTime _clock = DateTime::UtcNow();
    std::vector<OfflineStorageStatusParams> _statuses;
    int _forcedUpdates = 0;
    int _listener = 0;
};

TEST_F(OfflineQueueTest, AFailingSaveIsTriedThreeTimesTwentySecondsApartThenReportedUntilAccepted)
{
    Start();
    // The report path fails as well, so that the request outlives its three uploads and the first
    // report too.
    _service.FailPath(CONFIGURATIONS, Fail::ServerError);
    _service.FailPath(FAILURES, Fail::ServerError);
    Queue(Type::SAVE_CONFIGURATION, Config());
    ASSERT_EQ(_queue->GetOfflineRequestCount(), 1);

    StartByHand();
    // Game time from each failed try's end to the next try's start, seen on the main thread.
    std::vector<float> waits;
    // Sampled right after the start, so that a first try already on its way isn't logged as a
    // wait. The first change is then its end, which sets failedAt.
    bool sending = _queue->IsSending();
    float failedAt = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        if (sending != _queue->IsSending()) {
            sending = _queue->IsSending();
            if (sending) {
                waits.push_back(Engine::Time::GetTime() - failedAt);
            } else {
                failedAt = Engine::Time::GetTime();
            }
        }
        // A second report can only follow a refused first one, so at this point three uploads and
        // one report have failed.
        return Count("POST", FAILURES) >= 2;
    }));
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 3) << "the report replaces the upload after the third try";
    // The three waits are those from the first try to the second, from the second to the third,
    // and from the third to the first report.
    ASSERT_GE(waits.size(), 3u);
    // Game time moves in whole one-second frames; the half second only absorbs float rounding.
    for (float wait : waits) {
        EXPECT_GE(wait, 19.5f);
    }
    // Three uploads plus one refused report make four; the second report may have been refused by
    // now as well, hence the lower bound.
    EXPECT_GE(StoredFile()[Account().getUserId()][0]["retries"].get<int>(), 4) << "a refused report counts as a try";

    // The report carries the stored request, the device and no bearer.
    const auto requests = _service.GetRequests();
    const auto report =
        std::find_if(requests.begin(), requests.end(), [](const auto& aRequest) { return aRequest.Path == FAILURES; });
    ASSERT_NE(report, requests.end());
    EXPECT_EQ(report->Bearer, "none");
    const Json body = Json::parse(report->Body);
    EXPECT_EQ(body["type"], "saveConfiguration");
    EXPECT_EQ(body["errorType"], "No internet connection");
    EXPECT_TRUE(body.contains("device") && body.contains("os"));
    EXPECT_FALSE(body.contains("dealerInfo"));

    _service.ClearFailures();
    ASSERT_TRUE(RunUntil([&] { return _queue->GetOfflineRequestCount() == 0 && Idle(); }));
    // Still three: once the tries are used up the request leaves as a report, even when the
    // service would take the upload again. The user's key stays in the file with an empty array.
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 3);
    EXPECT_EQ(_forcedUpdates, 0) << "an accepted report changes nothing on the service";
    EXPECT_EQ(StoredFile()[Account().getUserId()], Json::array());
}

TEST_F(OfflineQueueTest, AnUploadThatSucceedsOnALaterTryForcesOneGarageUpdateWhenTheRunEnds)
{
    Start();
    _service.FailPath(CONFIGURATIONS, Fail::ServerError);
    Queue(Type::SAVE_CONFIGURATION, Config());
    Queue(Type::SAVE_CONFIGURATION, Config(0, 4));
    StartByHand();
    // Waiting for the end of the try, not just its arrival, makes sure that the first upload has
    // failed before the service recovers.
    ASSERT_TRUE(RunUntil([&] { return Count("POST", CONFIGURATIONS) == 1 && !_queue->IsSending(); }));
    _service.ClearFailures();
    ASSERT_TRUE(RunUntil([&] { return _queue->GetOfflineRequestCount() == 0 && Idle(); }));
    // One refused upload and two accepted ones. Both requests finish in the same run, so the two
    // successes lead to a single forced update.
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 3);
    EXPECT_EQ(_forcedUpdates, 1);
    for (const auto& request : Sent()) {
        EXPECT_EQ(Json::parse(request.Body)["finishAction"], 0);
    }
}

TEST_F(OfflineQueueTest, AnUnsavedEmailIsUploadedWithItsActionThenMailedInTheSameRun)
{
    struct Case {
        Type Kind;
        int Action;
        // Saved on the device only (a configuration read from its slot): no server id to mail yet.
        bool SavedLocally;
    };
    // The third case has the saved flag but id 0. The flag alone must not send it straight to the
    // mail, which needs an id from the service.
    for (const Case& test : {Case{Type::EMAIL_CONFIGURATION, 2, false}, Case{Type::EMAIL_CONFIGURATION_BACK, 3, false},
                             Case{Type::EMAIL_CONFIGURATION, 2, true}}) {
        // Gives each case its own number in the trace, since the first and third share a kind and
        // differ only in the flag.
        SCOPED_TRACE(static_cast<int>(test.Kind) * 10 + test.SavedLocally);
        // The cases share one fixture, so only the first signs in and registers the queue. Each
        // case leaves the queue empty for the next.
        if (!Account().IsUerLoggedIn()) {
            Start();
        }
        _service.ResetRequests();
        auto config = Config(0, test.SavedLocally ? 5 : 3);
        config->IsSaved = test.SavedLocally;
        Queue(test.Kind, config);
        StartByHand();
        ASSERT_TRUE(RunUntil([&] { return _queue->GetOfflineRequestCount() == 0 && Idle(); }));
        const auto requests = Sent();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].Method, "POST");
        EXPECT_EQ(Json::parse(requests[0].Body)["finishAction"], test.Action);
        EXPECT_EQ(requests[1].Method, "PUT");
        EXPECT_EQ(requests[1].Path, TRANSFER);
        const Json mail = Json::parse(requests[1].Body);
        // The mail must name the id that the service gave to the upload just made, which is the
        // last in its list, and not the 0 that was queued.
        EXPECT_EQ(mail["bikeConfigurationId"], _service.GetConfigurations(requests[0].User).back()["id"]);
        EXPECT_EQ(mail["user"], (Json{{"username", "ada@example.org"}, {"firstName", "Ada"}, {"lastName", "Rider"}}));
        EXPECT_EQ(_forcedUpdates, 0);
    }
}

TEST_F(OfflineQueueTest, AFailedEmailAfterItsUploadGoesStraightToTheEmailNextTime)
{
    Start();
    _service.FailPath(TRANSFER, Fail::ServerError);
    Queue(Type::EMAIL_CONFIGURATION, Config());
    StartByHand();
    // The upload has been accepted by now and only the mail was refused, so the request is left
    // half done.
    ASSERT_TRUE(RunUntil([&] { return Count("PUT", TRANSFER) == 1 && !_queue->IsSending(); }));
    _service.ClearFailures();
    ASSERT_TRUE(RunUntil([&] { return _queue->GetOfflineRequestCount() == 0 && Idle(); }));
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 1) << "the configuration was uploaded once";
    // One refused mail and one accepted. The request remembers its finished upload, so the second
    // try doesn't create another configuration.
    EXPECT_EQ(Count("PUT", TRANSFER), 2);
}

TEST_F(OfflineQueueTest, TheSameConfigurationQueuedAgainReplacesTheQueuedRequest)
{
    Start();
    auto first = Config(17);
    first->SetCreateDate("12/01/2026 10:00:00");
    Queue(Type::SAVE_CONFIGURATION, first);
    // This one matches the first in type, id, create date and slot and differs only in its
    // modification date. The third differs in its slot, so two of the three requests remain.
    auto again = Config(17);
    again->SetCreateDate("12/01/2026 10:00:00");
    again->LastModDate = "2026-12-02T10:00:00";
    Queue(Type::SAVE_CONFIGURATION, again);
    auto otherSlot = Config(17, 4);
    otherSlot->SetCreateDate("12/01/2026 10:00:00");
    Queue(Type::SAVE_CONFIGURATION, otherSlot);
    EXPECT_EQ(_queue->GetOfflineRequestCount(), 2);
    const Json stored = StoredFile()[Account().getUserId()];
    ASSERT_EQ(stored.size(), 2u);
    // The replacement takes the place of the first request at index 0. The configuration is stored
    // as JSON text inside the JSON file, hence the second parse.
    EXPECT_EQ(Json::parse(stored[0]["configuration"].get<std::string>())["lastModDate"], "2026-12-02T10:00:00");
}

TEST_F(OfflineQueueTest, AFileWithTwoAccountsKeepsBothAndSendsOnlyTheSignedInOnes)
{
    Start();
    const std::string document = UserProfileProxy::ModelConfigToJSON(Config(), true);
    const auto entry = [&document](const std::string& aId) {
        return Json{{"id", aId},
                    {"isConfigSaved", false},
                    {"retries", 0},
                    {"errorType", ""},
                    {"created", "12/01/2026 10:00:00"},
                    {"configuration", document},
                    {"type", "saveConfiguration"}};
    };
    const Json file = {{Account().getUserId(), {entry("mine")}},
                       {"someone-else", {entry("theirs1"), entry("theirs2")}}};
    // Written behind the queue's back; a newly registered queue and Init() are then needed to pick
    // it up.
    Write(_data / "offline" / "storage.json", file.dump());
    RegisterQueue();
    _queue->Init();
    // The file holds three requests, but only the signed-in user's one is counted, here and in the
    // status.
    EXPECT_EQ(_queue->GetOfflineRequestCount(), 1);
    ASSERT_FALSE(_statuses.empty());
    EXPECT_EQ(_statuses.back().Count, 1);

    StartByHand();
    ASSERT_TRUE(RunUntil([&] { return _queue->GetOfflineRequestCount() == 0 && Idle(); }));
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 1);
    // Sending rewrites the file, and that must carry along the two requests of the account that
    // isn't loaded.
    const Json stored = StoredFile();
    EXPECT_EQ(stored[Account().getUserId()], Json::array());
    ASSERT_EQ(stored["someone-else"].size(), 2u);
    EXPECT_EQ(stored["someone-else"][1]["id"], "theirs2");
}

TEST_F(OfflineQueueTest, WithinSixtySecondsOfTheLastRunAResumeWaitsAndLaterItSendsAtOnce)
{
    Start();
    Queue(Type::SAVE_CONFIGURATION, Config());
    // Construction counts as the last run.
    _queue->StartQueue(false);
    EXPECT_TRUE(_queue->IsRunning());
    EXPECT_FALSE(_queue->IsSending());
    const float waitFrom = Engine::Time::GetTime();
    ASSERT_TRUE(RunUntil([&] { return _queue->IsSending(); }));
    EXPECT_GE(Engine::Time::GetTime() - waitFrom, 19.5f);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));

    Queue(Type::SAVE_CONFIGURATION, Config(0, 5));
    // Only the queue's clock is moved, by one second more than the limit; no frame is stepped
    // before the check that it sends.
    _clock = _clock.AddSeconds(61);
    _queue->StartQueue(false);
    EXPECT_TRUE(_queue->IsSending()) << "after 60 s the queue sends at once";
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 2);
}

TEST_F(OfflineQueueTest, StoppingCancelsThePendingDelayedStart)
{
    Start();
    Queue(Type::SAVE_CONFIGURATION, Config());
    _queue->StartQueue(false);
    ASSERT_TRUE(_queue->IsWaiting() || _queue->IsRunning());
    _queue->StopQueue();
    EXPECT_FALSE(_queue->IsRunning());
    EXPECT_FALSE(_queue->IsWaiting());
    // Runs well past the twenty-second wait, so a delayed start that survived the stop would show
    // up as an upload.
    Settle(40);
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 0);
    // Stopping ends the run but keeps the request for a later one.
    EXPECT_EQ(_queue->GetOfflineRequestCount(), 1);
}

TEST_F(OfflineQueueTest, ADelayedStartThatFallsDueWhileAHandStartedRequestIsOnItsWaySendsNothing)
{
    Start();
    Queue(Type::SAVE_CONFIGURATION, Config());
    // Start-up schedules a delayed start; the user presses send before it
    // falls due, and the upload hangs past it.
    _queue->Init();
    // Ten seconds leave the delayed start still pending when the user's start comes.
    Settle(10);
    _service.FailPath(CONFIGURATIONS, Fail::Hang);
    StartByHand();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", CONFIGURATIONS) == 1; }));
    // The delayed start falls due during these frames. Their sleeps take about 0.4 s of the 3 s
    // hang, so it meets an upload that is still unanswered and must not send a second one.
    Settle(40);
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 1);
}

TEST_F(OfflineQueueTest, AFailureWhileStoppedSchedulesAStartThatAHandStartedRunDoesNotRepeat)
{
    Start();
    _service.FailPath(CONFIGURATIONS, Fail::Hang);
    Queue(Type::SAVE_CONFIGURATION, Config());
    StartByHand();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", CONFIGURATIONS) == 1; }));
    // Stopped while the upload is on its way: its failure still counts and
    // schedules a delayed start.
    _queue->StopQueue();
    // Stopping doesn't abort the upload; this waits until the hang limit ends it in an error.
    ASSERT_TRUE(RunUntil([&] { return !_queue->IsSending(); }));
    EXPECT_EQ(_queue->GetQueue()[0]->Retries, 1);
    StartByHand();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", CONFIGURATIONS) == 2; }));
    // Gives the start scheduled by the first failure time to fall due while the second upload
    // hangs. A third upload would mean that it had sent the same request again.
    Settle(40);
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 2);
}

TEST_F(OfflineQueueTest, WithoutInternetNoTryIsCountedAndTheStatusShowsTheConnectionComingBack)
{
    Start();
    Queue(Type::SAVE_CONFIGURATION, Config());
    const auto settings = _proxy->GetAppSettingsUrl();
    // Only the address used by the internet check is broken. The service itself could still take
    // the upload, so the check alone holds the request back.
    _proxy->SetAppSettingsUrl("http://127.0.0.1:1/");
    StartByHand();
    ASSERT_TRUE(RunUntil([&] { return !_queue->IsConnected() && _queue->IsWaiting(); }));
    ASSERT_FALSE(_statuses.empty());
    EXPECT_FALSE(_statuses.back().IsConnected);
    EXPECT_TRUE(_statuses.back().IsRunning);
    // A try that never left the device must not use up one of the three that lead to a report.
    EXPECT_EQ(StoredFile()[Account().getUserId()][0]["retries"], 0);

    _proxy->SetAppSettingsUrl(settings);
    ASSERT_TRUE(RunUntil([&] { return _queue->GetOfflineRequestCount() == 0 && Idle(); }));
    const auto back = std::find_if(_statuses.begin(), _statuses.end(),
                                   [](const auto& aStatus) { return aStatus.IsConnected && aStatus.IsRunning; });
    EXPECT_NE(back, _statuses.end());
    EXPECT_TRUE(_queue->IsConnected());
}

TEST_F(OfflineQueueTest, TheQueueAndItsRetriesSurviveARestartAndAnAddWhileSendingLosesNothing)
{
    Start();
    _service.FailPath(CONFIGURATIONS, Fail::ServerError);
    Queue(Type::SAVE_CONFIGURATION, Config());
    StartByHand();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", CONFIGURATIONS) == 1 && !_queue->IsSending(); }));
    // Kept to show that the restarted queue holds the same stored request and not a new one made
    // from it.
    const std::string id = StoredFile()[Account().getUserId()][0]["id"];

    RegisterQueue();
    _queue->Init();
    ASSERT_EQ(_queue->GetOfflineRequestCount(), 1);
    EXPECT_EQ(_queue->GetQueue()[0]->Id, id);
    EXPECT_EQ(_queue->GetQueue()[0]->Retries, 1);
    EXPECT_EQ(_queue->GetQueue()[0]->UserInfo->EmailAddress, "ada@example.org");

    // The queue is rebuilt from its file on every add: a request added while
    // the head is on its way must not cost the head its completion.
    _service.ClearFailures();
    StartByHand();
    // The add below has to happen while the head is on its way, so the test is void unless sending
    // has begun at once.
    ASSERT_TRUE(_queue->IsSending());
    Queue(Type::SAVE_CONFIGURATION, Config(0, 7));
    ASSERT_TRUE(RunUntil([&] { return _queue->GetOfflineRequestCount() == 0 && Idle(); }));
    // The refused upload, its repeat after the restart, and the added request. A fourth would mean
    // that the head's completion was lost and it went out again.
    EXPECT_EQ(Count("POST", CONFIGURATIONS), 3);
}

TEST_F(OfflineQueueTest, SignedOutTheRunStopsAndTheRequestsStay)
{
    Start();
    Queue(Type::SAVE_CONFIGURATION, Config());
    // Read before signing out, because it is the key needed to find the requests in the file
    // afterwards.
    const std::string user = Account().getUserId();
    _proxy->logout(false);
    // Nobody known: nothing to count or send.
    EXPECT_EQ(_queue->GetOfflineRequestCount(), 0);
    StartByHand();
    EXPECT_FALSE(_queue->IsRunning());
    EXPECT_EQ(StoredFile()[user].size(), 1u);
}

TEST(OfflineQueueReplyTest, RequestTwoHundredAsNumberOrTextIsTheOnlySuccess)
{
    struct Case {
        const char* Reply;
        bool Result;
        const char* Message;
    };
    // Text that isn't JSON, an empty reply and an array around a good object must give a failed
    // result, not an exception. The message is passed on when the reply has one ("bad") and is
    // empty otherwise.
    for (const Case& test : {
             Case{R"({"request":200,"id":5})", true, ""},
             Case{R"({"request":"200"})", true, ""},
             Case{R"({"request":400,"message":"bad"})", false, "bad"},
             Case{R"({"request":"404"})", false, ""},
             Case{R"({"id":5})", false, ""},
             Case{R"([{"request":200}])", false, ""},
             Case{"not json", false, ""},
             Case{"", false, ""},
         }) {
        SCOPED_TRACE(test.Reply);
        const auto result = OfflineStorageProxy::ParseResponse(test.Reply);
        EXPECT_EQ(result.Result, test.Result);
        EXPECT_EQ(result.Message, test.Message);
    }
}

} // namespace
} // namespace AuthTest

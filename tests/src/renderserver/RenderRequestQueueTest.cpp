/*
 * Checks how the render queue takes, refuses, starts, cancels and ends requests. Tests put
 * requests in by notification or through the channel's Submit, then compare the queue, the job
 * status and the notifications held by the recorder. They play the renderer's part themselves,
 * setting a flow's stage and sending its completion or error by hand. Nothing starts until the
 * server is both ready and connected, so most tests begin with MakeReady. A completed render hands
 * over to the next request at once, a failed one a frame later.
 */
#include "tests/src/renderserver/ServerTestFixture.h"

#include "src/renderserver/records/RenderError.h"

namespace {

using namespace ServerTesting;

class RenderRequestQueueTest : public ServerTest {
protected:
    // The recorder is built on the facade, so it comes after CreateQueueServer. It comes before
    // the first step so that it also hears what that step sends.
    void SetUp() override
    {
        ServerTest::SetUp();
        CreateQueueServer();
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        Step();
        ASSERT_NE(Queue(), nullptr);
    }

    // The recorder goes first, while the facade it was built on is still up.
    void TearDown() override
    {
        _recorder.reset();
        ServerTest::TearDown();
    }

    // Sends the bare notification, which returns neither an id nor an answer. Tests that need a
    // job status use Channel()->Submit instead.
    void Add(const std::shared_ptr<RenderRequestVO>& aRequest)
    {
        _facade->SendNotification(BikeloftServerNotes::ADD_RENDER_REQUEST, aRequest);
    }
    void Complete(const std::shared_ptr<RenderRequestVO>& aRequest)
    {
        _facade->SendNotification(BikeloftServerNotes::RENDER_REQUEST_COMPLETE, aRequest);
    }
    // Counts from the last Clear of the recorder, not from the start of the test.
    int Starts() const { return _recorder->Count(BikeloftServerNotes::START_RENDER_REQUEST); }

    // A ready server with two requests added: the first renders, the second waits.
    std::pair<std::shared_ptr<RenderRequestVO>, std::shared_ptr<RenderRequestVO>> ReadyWithTwo()
    {
        MakeReady();
        auto first = MakeRequest("A");
        auto second = MakeRequest("B");
        Add(first);
        Add(second);
        return {first, second};
    }

    std::unique_ptr<NotificationRecorder> _recorder;
};

// The server is not made ready, so the request stays in the list for the second Add to meet. Both
// calls pass the same object; two objects with equal fields are not covered.
TEST_F(RenderRequestQueueTest, TheSameRequestTwiceIsQueuedOnce)
{
    const auto request = MakeRequest("XR9");
    Add(request);
    Add(request);
    EXPECT_EQ(Queue()->GetRenderRequestList().size(), 1u);
    EXPECT_TRUE(HasWarning("RenderRequestVO data already present in queue."));
}

TEST_F(RenderRequestQueueTest, ARequestWithoutBikeIdIsRefusedWithTheValidationError)
{
    MakeReady();
    // Getting ready may already have logged this warning, so the test compares the growth of the
    // count and not the count itself.
    const int emptyBefore = CountWarning("renderRequestList is empty.");
    // A BikeId of blanks only counts as missing, just like an empty one.
    for (const std::string& bikeId : {std::string(), std::string("   ")}) {
        Add(MakeRequest(bikeId));
    }
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());
    EXPECT_EQ(_recorder->GetLines(BikeloftServerNotes::RENDER_ERROR),
              (std::vector<std::string>{"BikeloftServer.RenderError|7", "BikeloftServer.RenderError|7"}));
    EXPECT_EQ(CountWarning("RenderRequestVO data is not valid."), 2);
    // The start still runs and finds nothing to render.
    EXPECT_EQ(CountWarning("renderRequestList is empty.") - emptyBefore, 2);
    EXPECT_EQ(Starts(), 0);
}

TEST_F(RenderRequestQueueTest, RequestsWaitUntilTheServerIsReadyAndConnected)
{
    const auto request = MakeRequest("XR9");
    // A request added too early is kept, not refused; it starts later without being sent again.
    Add(request);
    EXPECT_TRUE(HasWarning("RenderServer not ready. Waiting for ready command before start rendering"));
    EXPECT_EQ(Starts(), 0);

    Server()->SetServerReady(true);
    EXPECT_EQ(Starts(), 0) << "ready but not connected";
    // The second flag starts the waiting request inside the setter itself, so no Step is needed
    // before the check.
    Server()->SetServerConnected(true);
    ASSERT_EQ(Starts(), 1);
    EXPECT_EQ(Queue()->GetCurrentRequest(), request);
    EXPECT_EQ(Queue()->GetRenderStatus(), RenderStatus::RENDERING);
    EXPECT_EQ(
        _recorder->GetLines(BikeloftServerNotes::RENDER_SERVER_READY),
        (std::vector<std::string>{"BikeloftServer.RenderServerReady|false", "BikeloftServer.RenderServerReady|true"}));
    // The flow starts before the status change is announced.
    const auto names = _recorder->GetNames();
    const auto start = std::find(names.begin(), names.end(), BikeloftServerNotes::START_RENDER_REQUEST);
    const auto status = std::find(names.begin(), names.end(), BikeloftServerNotes::RENDER_STATUS_CHANGED);
    EXPECT_LT(start, status);
}

// The announced value is true only when both flags are set. The first flag to rise therefore
// announces false and the second true, in either order, and setting Ready a second time announces
// nothing.
TEST_F(RenderRequestQueueTest, ReadyAndConnectedInEitherOrderAnnounceTrueOnceEach)
{
    for (const bool connectFirst : {true, false}) {
        _recorder->Clear();
        Server()->SetServerReady(false);
        Server()->SetServerConnected(false);
        // Lowering the flags can send announcements of its own, above all in the second pass,
        // where both were true. They are dropped so that the expected lines cover the rise alone.
        _recorder->Clear();
        if (connectFirst) {
            Server()->SetServerConnected(true);
            Server()->SetServerReady(true);
            Server()->SetServerReady(true);
        } else {
            Server()->SetServerReady(true);
            Server()->SetServerReady(true);
            Server()->SetServerConnected(true);
        }
        EXPECT_EQ(_recorder->GetLines(BikeloftServerNotes::RENDER_SERVER_READY),
                  (std::vector<std::string>{"BikeloftServer.RenderServerReady|false",
                                            "BikeloftServer.RenderServerReady|true"}))
            << (connectFirst ? "connected first" : "ready first");
    }
    EXPECT_TRUE(HasInfo("ServerProxy::SetServerReady -> True"));
    EXPECT_TRUE(HasInfo("ServerProxy::SetServerConnected -> False"));
}

// Normalising changes the caller's own object, so the results are read back from the request that
// was added.
TEST_F(RenderRequestQueueTest, AddingNormalisesTheFieldsTheFlowReads)
{
    auto request = MakeRequest(" 2024-XR9 ");
    request->EnvironmentId = " SX ";
    request->Camera = " 30X45X2 ";
    request->Format = "\t1280X720 ";
    request->PartIds = {" B2", "A1 ", "a1"};
    request->Options = {};
    request->BikeColor = " Red ";
    request->ImagePath = " Out.jpg";
    Add(request);

    EXPECT_EQ(request->BikeId, "2024-XR9");
    EXPECT_EQ(request->EnvironmentId, "sx");
    EXPECT_EQ(request->Camera, "30x45x2");
    EXPECT_EQ(request->Format, "1280x720");
    // Ids are trimmed but keep their case, and are sorted without regard to it: " B2", "A1 ", "a1"
    // become a1, A1, B2, where a plain byte order would give A1, B2, a1. Ids that differ only in
    // case both stay.
    EXPECT_EQ(request->PartIds, (std::vector<std::string>{"a1", "A1", "B2"}));
    EXPECT_TRUE(request->Options.empty());
    // Colour and image path keep their spaces and case, unlike the fields above.
    EXPECT_EQ(request->BikeColor, " Red ");
    EXPECT_EQ(request->ImagePath, " Out.jpg");
    const auto warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& aLine) {
        return aLine.rfind("Unify Render Request RenderRequestVO(", 0) == 0 &&
               aLine.find(" 2024-XR9 ") != std::string::npos;
    })) << "logged before the fields change";

    // A requester chooses how long a request is; the log line is not.
    auto huge = MakeRequest("2024-XR9");
    // The ids run from PART-0 to PART-4999, nearly 44,000 characters in all, against a log line
    // that must stay below 700.
    for (int i = 0; i < 5000; ++i) {
        huge->PartIds.push_back("PART-" + std::to_string(i));
    }
    Add(huge);
    const auto after = Warnings();
    // The first request logged a line with the same prefix, so the search runs from the newest
    // line backwards.
    const auto logged = std::find_if(after.rbegin(), after.rend(), [](const std::string& aLine) {
        return aLine.rfind("Unify Render Request", 0) == 0;
    });
    ASSERT_NE(logged, after.rend());
    EXPECT_LT(logged->size(), 700u);
    EXPECT_NE(logged->find("characters)"), std::string::npos) << *logged;
}

// Nothing was ever added, and the specific cancel carries no request. Each of the two
// notifications logs one warning and leaves the status as it was.
TEST_F(RenderRequestQueueTest, CancellingTheCurrentRequestWhileIdleOnlyWarns)
{
    _facade->SendNotification(BikeloftServerNotes::CANCEL_CURRENT_RENDER_REQUEST);
    _facade->SendNotification(BikeloftServerNotes::CANCEL_SPECIFIC_RENDER_REQUEST);
    EXPECT_EQ(CountWarning("RenderRequestVO data is unkhown."), 2);
    EXPECT_EQ(Queue()->GetRenderStatus(), RenderStatus::IDLE);
}

TEST_F(RenderRequestQueueTest, CancellingAQueuedRequestKeepsTheRenderGoing)
{
    const auto [first, second] = ReadyWithTwo();
    _facade->SendNotification(BikeloftServerNotes::CANCEL_SPECIFIC_RENDER_REQUEST, second);
    // The request being rendered stays in the list until it ends or is cancelled, so first is
    // still there.
    EXPECT_EQ(Queue()->GetRenderRequestList(), RenderRequestProxy::RequestList{first});
    _facade->SendNotification(BikeloftServerNotes::CANCEL_CURRENT_RENDER_REQUEST);
    // The list and the current request are separate state: cancelling takes first out of the list,
    // while its render stays current and runs on.
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());
    EXPECT_EQ(Queue()->GetCurrentRequest(), first) << "cancelling never stops a render in progress";
    EXPECT_TRUE(Queue()->IsRendering());
}

TEST_F(RenderRequestQueueTest, CancelAllDuringARenderEmptiesTheQueueAndTheCompletionGoesIdle)
{
    const auto [first, second] = ReadyWithTwo();
    _facade->SendNotification(BikeloftServerNotes::CANCEL_ALL_RENDER_REQUESTS);
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());
    EXPECT_EQ(Queue()->GetCurrentRequest(), first);

    // The completion still ends the render although its request has left the list. With nothing
    // waiting, the current request is cleared and no new start follows.
    Complete(first);
    EXPECT_EQ(Queue()->GetCurrentRequest(), nullptr);
    EXPECT_EQ(Queue()->GetRenderStatus(), RenderStatus::IDLE);
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(_recorder->GetLines(BikeloftServerNotes::RENDER_STATUS_CHANGED).back(),
              "BikeloftServer.RenderStatusChanged|1");

    _facade->SendNotification(BikeloftServerNotes::CANCEL_ALL_RENDER_REQUESTS);
    EXPECT_TRUE(HasWarning("renderRequestList is empty."));
}

TEST_F(RenderRequestQueueTest, CompletingAQueuedRequestDoesNotRestartTheOneRendering)
{
    MakeReady();
    const auto first = MakeRequest("A");
    const auto second = MakeRequest("B");
    const auto third = MakeRequest("C");
    Add(first);
    Add(second);
    Add(third);
    // B is only waiting, so its completion just removes it from the list, and A goes on without a
    // second start.
    Complete(second);
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(Queue()->GetCurrentRequest(), first);
    EXPECT_EQ(Queue()->GetRenderRequestList(), (RenderRequestProxy::RequestList{first, third}));

    // Completing the current request starts the next one within the same notification. That is C,
    // because B has already gone.
    Complete(first);
    ASSERT_EQ(Starts(), 2);
    EXPECT_EQ(Queue()->GetCurrentRequest(), third);
    _facade->SendNotification(BikeloftServerNotes::RENDER_REQUEST_COMPLETE);
    EXPECT_EQ(Starts(), 2) << "a completion without request does nothing";
}

TEST_F(RenderRequestQueueTest, AFailedRenderEndsWithItsErrorAndTheNextOneStarts)
{
    MakeReady();
    const auto first = MakeRequest("A");
    const auto second = MakeRequest("B");
    // The first request goes through Submit because the checks below need a job id to look up its
    // status; the second only has to wait.
    const WebSocketProxy::SubmitResult submitted = Channel()->Submit(first);
    ASSERT_TRUE(submitted.Accepted);
    Add(second);
    // No scene is loaded here. The stage and the error are set by hand to stand for a render that
    // broke off while switching scenes.
    Queue()->GetCurrentRender()->SetStage(RenderFlow::Stage::SWITCHING_SCENE);
    _facade->SendNotification(BikeloftServerNotes::RENDER_ERROR, RenderError::SCENE_LOAD_ERROR);

    const auto status = Channel()->GetStatus(submitted.Id);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->State, RenderJob::State::FAILED);
    EXPECT_EQ(status->Error, RenderError::SCENE_LOAD_ERROR);
    EXPECT_EQ(status->ErrorText, "Unable to render request: Scene load error");
    // A second error for the same render changes nothing.
    _facade->SendNotification(BikeloftServerNotes::RENDER_ERROR, RenderError::CAMERA_ERROR);
    EXPECT_EQ(Channel()->GetStatus(submitted.Id)->Error, RenderError::SCENE_LOAD_ERROR);

    // The next render starts one frame later, never inside the failing one.
    EXPECT_EQ(Starts(), 1);
    // The failed render is closed on this frame, and only then does the second one start. A
    // successful completion needs no such step.
    Step();
    EXPECT_EQ(Starts(), 2);
    EXPECT_EQ(Queue()->GetCurrentRequest(), second);
}

// A refused request sends the same RENDER_ERROR notification as a broken render, so the error must
// not be charged to whichever render happens to be current.
TEST_F(RenderRequestQueueTest, AValidationErrorNeverFailsTheRenderInProgress)
{
    MakeReady();
    const auto first = MakeRequest("A");
    const WebSocketProxy::SubmitResult submitted = Channel()->Submit(first);
    Add(MakeRequest(""));
    // A failure takes effect one frame later, so the step gives a wrongly failed render time to
    // show.
    Step();
    EXPECT_EQ(Channel()->GetStatus(submitted.Id)->State, RenderJob::State::RENDERING);
    EXPECT_EQ(Queue()->GetCurrentRequest(), first);
}

TEST_F(RenderRequestQueueTest, ARefusedSubmissionIsAnsweredByTheCallAndTouchesNothing)
{
    MakeReady();
    const WebSocketProxy::SubmitResult rendering = Channel()->Submit(MakeRequest("A"));
    ASSERT_TRUE(rendering.Accepted);
    // Held to compare identity after each refusal: an equal but newly made flow would mean that
    // the render had been restarted.
    const std::shared_ptr<RenderFlow> flow = Queue()->GetCurrentRender();
    struct Case {
        std::string Name;
        std::string BikeId;
        std::string ImagePath;
        bool Ready;
        RenderRefusal Why;
        std::string Detail;
        int ValidationNotes;
    };
    // The rows fix the order of the checks: a missing BikeId is reported as INVALID even when the
    // server is not ready. They also show that only the BikeId refusal sends a RENDER_ERROR; the
    // other two are told to the caller alone.
    for (const Case& entry : std::vector<Case>{
             {"not ready", "B", "", false, RenderRefusal::NOT_READY, "", 0},
             {"no BikeId", "  ", "", true, RenderRefusal::INVALID, "BikeId is required", 1},
             {"no BikeId while not ready", "", "", false, RenderRefusal::INVALID, "BikeId is required", 1},
             {"bad ImagePath", "B", "../b.jpg", true, RenderRefusal::INVALID, "ImagePath", 0},
         }) {
        // Clearing for each row makes the counts below belong to that row only, and drops the
        // start of the render set up before the loop.
        _recorder->Clear();
        Server()->SetServerReady(entry.Ready);
        auto request = MakeRequest(entry.BikeId);
        request->ImagePath = entry.ImagePath;
        const WebSocketProxy::SubmitResult refused = Channel()->Submit(request);
        // Readiness is restored before the checks, so they also prove that going from not ready to
        // ready during a render starts nothing.
        Server()->SetServerReady(true);
        EXPECT_FALSE(refused.Accepted) << entry.Name;
        EXPECT_EQ(refused.Why, entry.Why) << entry.Name;
        EXPECT_TRUE(refused.Id.empty()) << entry.Name;
        // An empty Detail is found in any string, so the first row does not check the text.
        EXPECT_NE(refused.Detail.find(entry.Detail), std::string::npos) << entry.Name << ": " << refused.Detail;
        EXPECT_EQ(_recorder->Count(BikeloftServerNotes::RENDER_ERROR), entry.ValidationNotes) << entry.Name;
        EXPECT_EQ(Starts(), 0) << entry.Name;
        EXPECT_EQ(Queue()->GetRenderRequestList().size(), 1u) << entry.Name;
        EXPECT_EQ(Queue()->GetCurrentRender(), flow) << entry.Name << ": the render goes on as it was";
        EXPECT_EQ(Channel()->GetStatus(rendering.Id)->State, RenderJob::State::RENDERING) << entry.Name;
    }
    // The one accepted request is being rendered, yet it is counted as queued, in line with the
    // list that keeps it.
    EXPECT_EQ(Channel()->GetServerState().Queued, 1);
}

TEST_F(RenderRequestQueueTest, EachRenderHasItsOwnFlowAndAFailedOneIsAnsweredOnce)
{
    MakeReady();
    const WebSocketProxy::SubmitResult first = Channel()->Submit(MakeRequest("A"));
    const WebSocketProxy::SubmitResult second = Channel()->Submit(MakeRequest("B"));
    ASSERT_TRUE(first.Accepted && second.Accepted);
    // A weak pointer lets the test see the flow being released; a shared one would itself keep the
    // flow alive and the later expired check would fail.
    std::weak_ptr<RenderFlow> firstFlow = Queue()->GetCurrentRender();
    ASSERT_FALSE(firstFlow.expired());
    firstFlow.lock()->SetStage(RenderFlow::Stage::CAPTURING);
    _facade->SendNotification(BikeloftServerNotes::RENDER_ERROR, RenderError::SCREENSHOT_GENERATION_ERROR);

    // Its image or another error arriving before the completion finds the render ended.
    Channel()->HandleScreenshotComplete({0xFF, 0xD8, 0xFF, 0xD9}, ".jpg");
    // This second error and the image before it both arrive after the failure but before the frame
    // that closes it. Neither may change the recorded error, and the image is dropped with a
    // warning instead of being stored.
    _facade->SendNotification(BikeloftServerNotes::RENDER_ERROR, RenderError::CAMERA_ERROR);
    EXPECT_EQ(CountWarning("WebSocketProxy -> an image arrived without a render in progress"), 1);
    Step();
    ASSERT_EQ(Starts(), 2);
    const std::optional<RenderJobStatus> failed = Channel()->GetStatus(first.Id);
    EXPECT_EQ(failed->State, RenderJob::State::FAILED);
    EXPECT_EQ(failed->Error, RenderError::SCREENSHOT_GENERATION_ERROR);
    EXPECT_FALSE(Channel()->GetImage(first.Id));
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "renders" / (first.Id + ".jpg")));

    // The next request starts afresh, and the ended render is let go.
    EXPECT_TRUE(firstFlow.expired());
    const std::shared_ptr<RenderFlow> next = Queue()->GetCurrentRender();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetRequest(), Queue()->GetCurrentRequest());
    // A flow that was reused would still be at CAPTURING here and could carry the old error
    // detail.
    EXPECT_EQ(next->GetStage(), RenderFlow::Stage::NONE);
    EXPECT_TRUE(next->GetErrorDetail().empty());
    EXPECT_EQ(Channel()->GetStatus(second.Id)->State, RenderJob::State::RENDERING);
    // Further frames would bring out a second completion left behind by the late image or the
    // second error.
    Step(3);
    EXPECT_EQ(Starts(), 2) << "one completion for the failed render";
    EXPECT_EQ(Queue()->GetCurrentRender(), next);
}

TEST_F(RenderRequestQueueTest, TheWatchdogFailsARenderStuckInItsStep)
{
    // Shortened before any request is added, so that both renders run under it and the time-out
    // falls within a few dozen frames.
    _server->Settings.RenderTimeoutSeconds = 0.5;
    const auto [first, second] = ReadyWithTwo();
    // The stage is set once and nothing moves it on, which is how a stuck render looks to the
    // watchdog.
    Queue()->GetCurrentRender()->SetStage(RenderFlow::Stage::LOADING_MODEL);

    // These 20 frames must stay within the time limit; up to 60 more are then allowed for the
    // render to be given up and the next one to start.
    Step(20);
    EXPECT_EQ(Queue()->GetCurrentRequest(), first) << "not yet timed out";
    // Copied for the lambda: clang 14 captures no structured binding.
    ASSERT_TRUE(StepUntil([&, awaited = second] { return Queue()->GetCurrentRequest() == awaited; }, 60));
    EXPECT_EQ(_recorder->GetLines(BikeloftServerNotes::RENDER_ERROR),
              std::vector<std::string>{"BikeloftServer.RenderError|0"});
    // The second render gets its own time; a render that ends in time is not failed later.
    Complete(second);
    // Runs as many frames as the first render was given to time out, so a timer left over from the
    // completed one would show up as a second error.
    Step(60);
    EXPECT_EQ(_recorder->Count(BikeloftServerNotes::RENDER_ERROR), 1);
}

} // namespace

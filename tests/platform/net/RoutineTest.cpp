/*
 * Runs web requests inside engine coroutines and checks how they end: by a reply, by a time-out,
 * by being stopped, and after the player was reset. A test starts one of the Fetcher coroutines,
 * then steps frames until the routine handle stops running. The coroutine copies the outcome into
 * Fetcher's fields, and the test reads them once the routine has ended. The tests do not dispatch
 * replies themselves, so an answer reaches a routine through the stepped frames.
 */
#include "NetTestSupport.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"

namespace NetTest {
namespace {

class Fetcher : public Engine::MonoBehaviour {
public:
    // The URL is taken by value because the coroutine outlives the call that made it; a reference
    // to the caller's temporary string would dangle after the first suspension. The request is a
    // local of the coroutine, so it goes away with the coroutine's frame.
    Engine::Routine Fetch(std::string aUrl, std::chrono::milliseconds aTimeout)
    {
        auto request = Net::WebRequest::Get(aUrl);
        request->SetTimeout(aTimeout);
        co_await request->SendWebRequest();
        doneFrame = Engine::Time::GetFrameCount();
        result = request->GetResult();
        text = request->GetText();
        code = request->GetResponseCode();
    }

    // The by-value shared_ptr keeps the request alive across the await even if the starter lets go
    // of its own pointer. The frame and the response code are not recorded here, so those fields
    // keep what an earlier Fetch left.
    Engine::Routine FetchShared(std::shared_ptr<Net::WebRequest> aRequest)
    {
        co_await aRequest->SendWebRequest();
        result = aRequest->GetResult();
        text = aRequest->GetText();
    }

    int doneFrame = 0;
    Net::WebRequestResult result = Net::WebRequestResult::NotSent;
    std::string text;
    long code = 0;
};

class RoutineTest : public StubFixture {
protected:
    void SetUp() override
    {
        Engine::Player::Reset();
        StubFixture::SetUp();
        _fetcher = Engine::GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    }
    void TearDown() override
    {
        // The client is shut down first, so requests still running are ended before the player and
        // the stub fixture are taken down.
        Net::WebClient::Shutdown();
        Engine::Player::Reset();
        StubFixture::TearDown();
    }

    // Frames only: the player's input hook hands the replies back.
    bool StepUntil(const std::function<bool()>& aDone, std::chrono::milliseconds aLimit = 10s)
    {
        auto end = std::chrono::steady_clock::now() + aLimit;
        while (!aDone() && std::chrono::steady_clock::now() < end) {
            Engine::Player::Step();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more after the loop, so a condition met by the last step counts even when the
        // limit has just passed.
        return aDone();
    }

    Fetcher* _fetcher = nullptr;
};

TEST_F(RoutineTest, RoutineAwaitsTheReplyThroughThePlayer)
{
    WriteFile("zor-prod-eu/en/locale/index.json", R"({"APP_HELLO":"Hello"})");
    auto routine = _fetcher->StartCoroutine(_fetcher->Fetch(Url("zor-prod-eu/en/locale/index.json"), 5s));
    EXPECT_TRUE(routine.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(_fetcher->result, Net::WebRequestResult::Success);
    EXPECT_EQ(_fetcher->text, R"({"APP_HELLO":"Hello"})");
    EXPECT_EQ(_fetcher->code, 200);
    // doneFrame starts at 0, so a positive value shows that the code behind the await ran on a
    // counted frame.
    EXPECT_GT(_fetcher->doneFrame, 0);

    // A shared request may be awaited as well.
    auto shared = std::shared_ptr<Net::WebRequest>(Net::WebRequest::Get(Url("zor-prod-eu/en/locale/index.json")));
    auto second = _fetcher->StartCoroutine(_fetcher->FetchShared(shared));
    ASSERT_TRUE(StepUntil([&] { return !second.IsRunning(); }));
    EXPECT_EQ(_fetcher->text, R"({"APP_HELLO":"Hello"})");
}

TEST_F(RoutineTest, TimeOutResumesTheRoutineAndAStoppedRoutineAbortsItsRequest)
{
    WriteFile("feed.json", "{}");
    _stub->FailAll(ContentStub::FailMode::Hang);
    // The 200 ms of the request lie far below the 5 s step limit, so the routine has to end
    // through the request's own time-out.
    auto routine = _fetcher->StartCoroutine(_fetcher->Fetch(Url("feed.json"), 200ms));
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }, 5s));
    EXPECT_EQ(_fetcher->result, Net::WebRequestResult::TimedOut);

    auto stopped = _fetcher->StartCoroutine(_fetcher->Fetch(Url("feed.json"), 5s));
    // One request counts as running before a frame was stepped: starting the routine runs it up to
    // its await, which sends. The timed-out request is no longer counted.
    EXPECT_EQ(Net::WebClient::GetRunningCount(), 1);
    _fetcher->StopCoroutine(stopped);
    // The count is read after one further frame, so the test does not demand that the request is
    // gone the moment StopCoroutine returns.
    Engine::Player::Step();
    EXPECT_EQ(Net::WebClient::GetRunningCount(), 0);
}

TEST_F(RoutineTest, RepliesStillArriveAfterThePlayerWasReset)
{
    WriteFile("feed.json", "{}");
    auto routine = _fetcher->StartCoroutine(_fetcher->Fetch(Url("feed.json"), 5s));
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));

    // Reset drops every hook; the client must notice without a Shutdown.
    Engine::Player::Reset();
    // The new component starts with an empty text, so the "{}" below can only come from the second
    // request.
    _fetcher = Engine::GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    auto again = _fetcher->StartCoroutine(_fetcher->Fetch(Url("feed.json"), 5s));
    ASSERT_TRUE(StepUntil([&] { return !again.IsRunning(); }));
    EXPECT_EQ(_fetcher->text, "{}");
}

} // namespace
} // namespace NetTest

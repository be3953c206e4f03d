/*
 * Pins down when a routine requested from a behaviour starts, in what order, and what stops or
 * refuses it. Requests are factories that wait in a queue, and the queue is drained while Step
 * lets a frame pass, so tests compare the frame stamped by a first step with the frame count read
 * before stepping. Marker builds routines that write to a Journal, and Ticker has one that counts
 * frames until it is stopped. The fixture steps once before each test, so that no request is left
 * waiting from the start-up.
 */
#include "tests/src/core/CoreTestFixture.h"

#include "src/core/ApplicationProxy.h"

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Records "tag@frame" when each routine's first step runs; shared with a background thread.
class Journal {
public:
    void Add(const std::string& aEntry)
    {
        std::lock_guard<std::mutex> guard(_lock);
        _entries.push_back(aEntry);
    }
    // Returns a copy made under the lock, so the caller can compare it while another thread goes
    // on adding.
    std::vector<std::string> Entries() const
    {
        std::lock_guard<std::mutex> guard(_lock);
        return _entries;
    }

private:
    mutable std::mutex _lock;
    std::vector<std::string> _entries;
};

// The frame is read at the call. Marker calls this inside the routine's body, which gives the
// frame of the start and not that of the request.
std::string Stamp(const std::string& aTag)
{
    return aTag + "@" + std::to_string(Engine::Time::GetFrameCount());
}

Engine::RoutineFactory Marker(Journal& aJournal, const std::string& aTag, std::function<void()> aFirstStep = {})
{
    return Engine::RoutineFactory(&aJournal, aTag, [&aJournal, aTag, aFirstStep]() -> Engine::Routine {
        // The coroutine gets its data as parameters, which are kept in its own frame. Captures
        // would live in the lambda object, a temporary that is gone after the return statement,
        // while the routine may still have to run. The journal is passed by reference and must
        // outlive the routine.
        return [](Journal& aInto, std::string aName, std::function<void()> aStep) -> Engine::Routine {
            aInto.Add(Stamp(aName));
            if (aStep) {
                aStep();
            }
            // Makes the lambda a coroutine although it never waits; the routine ends with its
            // first step.
            co_return;
        }(aJournal, aTag, aFirstStep);
    });
}

// Adds one to Count per frame and copy, so the growth over some steps tells how many copies are
// alive.
struct Ticker {
    int Count = 0;
    Engine::Routine Tick()
    {
        while (true) {
            ++Count;
            co_await Engine::WaitForNextFrame{};
        }
    }
};

class RoutineQueueTest : public CoreTestFixture {
protected:
    void SetUp() override
    {
        CoreTestFixture::SetUp();
        _behaviour = CreateBehaviour();
        Step();
        ASSERT_NE(_behaviour->GetFacade(), nullptr);
        ASSERT_FALSE(_behaviour->HasPendingRoutines());
    }

    TestBehaviour* _behaviour = nullptr;
    Journal _journal;
};

TEST_F(RoutineQueueTest, RequestsStartInArrivalOrderAtTheNextDrainNeverInsideTheCall)
{
    _behaviour->StartSafeCoroutine(Marker(_journal, "a"));
    _behaviour->StartSafeCoroutine(Marker(_journal, "b"));
    EXPECT_TRUE(_journal.Entries().empty());
    EXPECT_TRUE(_behaviour->HasPendingRoutines());
    // The drain sees a frame count one higher than the count read here.
    const int frame = Engine::Time::GetFrameCount() + 1;
    Step();
    EXPECT_EQ(_journal.Entries(),
              (std::vector<std::string>{"a@" + std::to_string(frame), "b@" + std::to_string(frame)}));
    EXPECT_FALSE(_behaviour->HasPendingRoutines());
    // A further step shows that a started request has left the queue.
    Step();
    EXPECT_EQ(_journal.Entries().size(), 2u);
}

TEST_F(RoutineQueueTest, ARoutineQueuedByAFirstStepStartsInTheSameDrain)
{
    // The inner request is made while the drain is running and goes behind what already waits,
    // hence outer, second, inner in one frame.
    _behaviour->StartSafeCoroutine(
        Marker(_journal, "outer", [this] { _behaviour->StartSafeCoroutine(Marker(_journal, "inner")); }));
    _behaviour->StartSafeCoroutine(Marker(_journal, "second"));
    const std::string frame = std::to_string(Engine::Time::GetFrameCount() + 1);
    Step();
    EXPECT_EQ(_journal.Entries(), (std::vector<std::string>{"outer@" + frame, "second@" + frame, "inner@" + frame}));
    EXPECT_FALSE(_behaviour->HasPendingRoutines());
}

TEST_F(RoutineQueueTest, ARequestFromAnotherThreadDuringADrainWaitsForTheNextDrain)
{
    std::thread worker;
    std::atomic<bool> workerStarted{false};
    // This first step runs inside the drain and does not return until the worker is alive, so the
    // worker's request falls in the middle of it.
    _behaviour->StartSafeCoroutine(Marker(_journal, "first", [&] {
        worker = std::thread([&] {
            workerStarted = true;
            _behaviour->StartSafeCoroutine(Marker(_journal, "fromThread"));
            _journal.Add("request returned");
        });
        while (!workerStarted) {
            std::this_thread::yield();
        }
        // Gives the worker time to reach the lock while the drain holds it.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }));
    _behaviour->StartSafeCoroutine(Marker(_journal, "last"));
    const int frame = Engine::Time::GetFrameCount() + 1;
    Step();
    // Joined before the journal is read, because the worker's last entry may come after Step has
    // returned.
    worker.join();
    const std::string now = std::to_string(frame);
    // "request returned" stands after "last": the worker's call was held up until the drain had
    // started everything that was queued.
    EXPECT_EQ(_journal.Entries(), (std::vector<std::string>{"first@" + now, "last@" + now, "request returned"}));
    EXPECT_TRUE(_behaviour->HasPendingRoutines());
    Step();
    EXPECT_EQ(_journal.Entries().back(), "fromThread@" + std::to_string(frame + 1));
}

TEST_F(RoutineQueueTest, StoppingWithAnEqualFactoryStopsExactlyOneCopy)
{
    Ticker ticker;
    // Each call makes a new factory object bound to the same ticker and method. Stopping goes by
    // this equality, so nobody has to keep the factory that was started.
    auto factory = [&ticker] { return Engine::RoutineFactory::Bind(&ticker, &Ticker::Tick); };

    _behaviour->StartSafeCoroutine(factory());
    _behaviour->StartSafeCoroutine(factory());
    Step(2);
    // Two copies over two frames give 4; with one copy stopped, two more frames add only 2, which
    // makes 6.
    EXPECT_EQ(ticker.Count, 4);

    _behaviour->StopSafeCoroutine(factory());
    Step(2);
    EXPECT_EQ(ticker.Count, 6) << "one copy runs on";

    _behaviour->StopSafeCoroutine(factory());
    Step(2);
    EXPECT_EQ(ticker.Count, 6);

    // The new copy counts from the very next frame, so three steps add three: 6 + 3 = 9.
    _behaviour->StartSafeCoroutine(factory());
    Step(3);
    EXPECT_EQ(ticker.Count, 9) << "started again: exactly one copy";

    // A request that still waits is dropped by an equal factory.
    _behaviour->StopSafeCoroutine(factory());
    _behaviour->StartSafeCoroutine(factory());
    _behaviour->StopSafeCoroutine(factory());
    Step(2);
    EXPECT_EQ(ticker.Count, 9);
    EXPECT_FALSE(_behaviour->HasPendingRoutines());

    // Stopping what has already ended does nothing.
    EXPECT_NO_THROW(_behaviour->StopSafeCoroutine(factory()));
}

// The co_return is never reached but makes this a coroutine, so the throw belongs to the routine's
// body. As a plain function it would fail in the factory call, as the lambda in the next test
// does.
Engine::Routine FailingFirstStep()
{
    throw std::runtime_error("first step broke");
    co_return;
}

TEST_F(RoutineQueueTest, FailingRequestsAreLoggedAndTheOthersStillStartOnce)
{
    // Debug builds throw on errors; the drain must not let that escape either.
    AppLogger::SetThrowErrors(true);
    _behaviour->StartSafeCoroutine(Marker(_journal, "before"));
    _behaviour->StartSafeCoroutine(
        Engine::RoutineFactory([]() -> Engine::Routine { throw std::runtime_error("factory broke"); }));
    _behaviour->StartSafeCoroutine(Engine::RoutineFactory(&FailingFirstStep));
    _behaviour->StartSafeCoroutine(Marker(_journal, "after"));
    const std::string frame = std::to_string(Engine::Time::GetFrameCount() + 1);
    Step();
    EXPECT_EQ(_journal.Entries(), (std::vector<std::string>{"before@" + frame, "after@" + frame}));
    EXPECT_FALSE(_behaviour->HasPendingRoutines());

    const auto errors = Errors();
    auto logged = [&errors](const std::string& aPart) {
        return std::any_of(errors.begin(), errors.end(),
                           [&aPart](const std::string& aText) { return aText.find(aPart) != std::string::npos; });
    };
    EXPECT_TRUE(logged("factory broke"));
    EXPECT_TRUE(logged("first step broke"));
    EXPECT_NE(AppLogger::GetLastMessage().find("first step broke"), std::string::npos);

    Step(2);
    EXPECT_EQ(_journal.Entries().size(), 2u);
}

TEST_F(RoutineQueueTest, InvokeNextUpdateRunsTheActionInTheFrameAfterTheDrain)
{
    auto* proxy = _behaviour->GetFacade()->Retrieve<ApplicationProxy>();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetApplicationBehaviour(), _behaviour);
    int ranInFrame = 0;
    const int requested = Engine::Time::GetFrameCount();
    // Requested in frame 10, say, the action's routine is drained in frame 11 and runs the action
    // in frame 12, so the first step still reads 0.
    proxy->InvokeNextUpdate([&ranInFrame] { ranInFrame = Engine::Time::GetFrameCount(); });
    Step();
    EXPECT_EQ(ranInFrame, 0);
    Step();
    EXPECT_EQ(ranInFrame, requested + 2);
}

TEST_F(RoutineQueueTest, RequestsAfterDestructionAreRefusedWithAWarning)
{
    // The shared pointer keeps the proxy usable after the behaviour is destroyed, so that a late
    // request can still be made through it.
    std::shared_ptr<Mvc::Proxy> proxy = _behaviour->GetFacade()->RetrieveProxy(ApplicationProxy::NAME);
    auto* applicationProxy = dynamic_cast<ApplicationProxy*>(proxy.get());
    ASSERT_NE(applicationProxy, nullptr);
    Engine::Destroy(_object);
    Step();
    ASSERT_EQ(applicationProxy->GetApplicationBehaviour(), nullptr);

    applicationProxy->StartCoroutine(Marker(_journal, "late"));
    Step(2);
    EXPECT_TRUE(_journal.Entries().empty());
    EXPECT_TRUE(HasWarning(CoreBehaviour::STOPPED_PLAYER_WARNING));
    EXPECT_EQ(AppLogger::GetLastMessage(), CoreBehaviour::STOPPED_PLAYER_WARNING);
}

TEST_F(RoutineQueueTest, WhileQuittingARequestStartsAtOnce)
{
    _behaviour->QuitApplication();
    _behaviour->StartSafeCoroutine(Marker(_journal, "now"));
    // No Step lies between the request and this check, so the entry can only come from the call
    // itself, and Stamp still gives the same frame.
    EXPECT_EQ(_journal.Entries(), std::vector<std::string>{Stamp("now")});
    EXPECT_FALSE(_behaviour->HasPendingRoutines());
}

} // namespace

/*
 * Checks when routines start, resume, fail, stop and get freed, by running them on a Host
 * component and stepping frames. A Routine method only creates the routine; StartCoroutine runs it
 * up to its first wait, and the player loop resumes it at the point in the frame that the wait
 * names. Host's callbacks and routines write to the shared Journal, so the expected strings show
 * where a resume falls between Update and LateUpdate. The rest covers RoutineFactory, whose
 * equality lets a routine be stopped by an equal factory instead of a handle.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

#include "Journal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Player.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineLogCapture.h"
#include "tests/support/PlayerTest.h"

using namespace Engine;

namespace {

// Sets a flag when the routine frame that holds it is freed.
struct FrameGuard {
    // Points into the test's own locals, so the flag must outlive the routine.
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

// Supplies one routine for each behaviour under test. Update and LateUpdate log in every test as
// fixed marks around the resume point.
class Host : public Engine::ComponentT<Host> {
public:
    void Update() override { Journal::Add("Update"); }
    void LateUpdate() override { Journal::Add("LateUpdate"); }
    void FixedUpdate() override
    {
        // Off by default: with 1/60 s frames and a 0.02 s step, some frames have no fixed step,
        // which would clutter the other expected strings.
        if (logFixed) {
            Journal::Add("FixedUpdate");
        }
    }

    Routine Frames(int aCount)
    {
        Journal::Add("step0");
        for (int i = 1; i <= aCount; ++i) {
            co_await WaitForNextFrame{};
            // The number after @ is the frame of the resume. The first stepped frame is 1, so
            // Frames(2) logs step0, step1@1 and step2@2 when started before any frame.
            Journal::Add("step" + std::to_string(i) + "@" + std::to_string(Time::GetFrameCount()));
        }
    }

    Routine Ticker()
    {
        // Counts the start as well as each resume: after n frames, one running copy has added n +
        // 1.
        ++ticks;
        while (true) {
            co_await WaitForNextFrame{};
            ++ticks;
        }
    }

    Routine Guarded(bool* aFreed)
    {
        // The guard lives in the routine's frame and the loop has no exit, so the flag turns true
        // only when someone else ends the routine and its frame is freed.
        FrameGuard guard{aFreed};
        while (true) {
            co_await WaitForNextFrame{};
        }
    }

    Routine Seconds(double aSeconds, bool aRealtime)
    {
        if (aRealtime) {
            co_await WaitForSecondsRealtime{aSeconds};
        } else {
            co_await WaitForSeconds{aSeconds};
        }
        // Stays at -1 until the wait is over, which lets a test tell "not yet" from any frame
        // number.
        resumedAt = Time::GetFrameCount();
    }

    Routine EndOfFrame()
    {
        co_await WaitForEndOfFrame{};
        Journal::Add("end@" + std::to_string(Time::GetFrameCount()));
        // A second wait begun at the end of a frame must last until the end of the next one, not
        // finish in the same pass.
        co_await WaitForEndOfFrame{};
        Journal::Add("end@" + std::to_string(Time::GetFrameCount()));
    }

    Routine Fixed()
    {
        co_await WaitForFixedUpdate{};
        Journal::Add("fixed");
    }

    Routine Until(const bool* aFlag)
    {
        // The flag is read through the pointer at each check, so the test can change it between
        // frames. It must live as long as the routine waits.
        co_await WaitUntil{[aFlag] { return *aFlag; }};
        Journal::Add("until@" + std::to_string(Time::GetFrameCount()));
        co_await WaitWhile{[aFlag] { return *aFlag; }};
        Journal::Add("while@" + std::to_string(Time::GetFrameCount()));
    }

    Routine Child(int aFrames)
    {
        Journal::Add("child.begin");
        // With aFrames 0 the routine never suspends and ends inside the parent's current step.
        for (int i = 0; i < aFrames; ++i) {
            co_await WaitForNextFrame{};
        }
        Journal::Add("child.end@" + std::to_string(Time::GetFrameCount()));
    }

    Routine Parent()
    {
        Journal::Add("parent.begin");
        co_await Child(2);
        Journal::Add("parent.after@" + std::to_string(Time::GetFrameCount()));
        co_await Child(0);
        Journal::Add("parent.end");
    }

    Routine Failing()
    {
        // The wait moves the throw into a resumed step, so the player loop is running when it
        // happens, not the caller of StartCoroutine.
        co_await WaitForNextFrame{};
        throw std::runtime_error("routine failed");
    }

    Routine FailsAtOnce()
    {
        throw std::runtime_error("first step failed");
        // Never reached, but it makes this function a coroutine. Without it the exception would be
        // thrown by the plain call, before StartCoroutine gets a routine.
        co_return;
    }

    Routine Catching()
    {
        try {
            co_await Failing();
        } catch (const std::runtime_error& e) {
            Journal::Add(std::string("caught ") + e.what());
        }
    }

    Routine StopsItself(bool aFromChild)
    {
        Journal::Add("self.begin");
        co_await WaitForNextFrame{};
        if (aFromChild) {
            co_await StopperChild();
        } else {
            // Stopping from inside does not cut the running step short: the next line still runs,
            // and the routine ends at the following co_await.
            StopAllCoroutines();
            Journal::Add("self.after-stop");
        }
        co_await WaitForNextFrame{};
        Journal::Add("self.never");
    }

    Routine StopperChild()
    {
        // Ends the awaiting parent too. The child runs on to its own next wait, and neither of the
        // two is resumed after that.
        StopAllCoroutines();
        Journal::Add("child.after-stop");
        co_await WaitForNextFrame{};
        Journal::Add("child.never");
    }

    Routine DestroysOwner()
    {
        co_await WaitForNextFrame{};
        DestroyImmediate(GetGameObject());
        // Reads a member after the owner was destroyed, so it relies on the component's memory
        // lasting until the running step suspends.
        Journal::Add("after-destroy " + std::to_string(ticks));
        co_await WaitForNextFrame{};
        Journal::Add("never");
    }

    int ticks = 0;
    int resumedAt = -1;
    bool logFixed = false;
};

class RoutineTest : public Testing::PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        Journal::Clear();
        // Each test gets a new Host on its own object, after the base set-up and with an empty
        // Journal.
        host = GameObject::Create("Host")->AddComponent<Host>();
    }

    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsAfterUpdate)
{
    host->StartCoroutine(host->Frames(2));
    // Already logged before any frame is stepped, so the first step ran inside StartCoroutine.
    EXPECT_EQ(Journal::Take(), "step0");
    StepFrames(3);
    EXPECT_EQ(Journal::Take(), "Update step1@1 LateUpdate Update step2@2 LateUpdate Update LateUpdate");
}

// One wait, the time scale it runs under, and the frame in which it must resume, counted at the
// default 1/60 s per frame.
struct SecondsCase {
    double seconds;
    float timeScale;
    bool realtime;
    int frame;
};

class RoutineSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(RoutineSecondsTest, ResumesAtTheFirstFrameAtOrPastTheTime)
{
    const SecondsCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    host->StartCoroutine(host->Seconds(c.seconds, c.realtime));
    // Stops one frame short to show that the wait is not over early, then takes the one frame that
    // must end it. For a wait of 0 s this steps no frames and shows that even such a wait does not
    // finish within the start.
    StepFrames(c.frame - 1);
    EXPECT_EQ(host->resumedAt, -1);
    StepFrames(1);
    EXPECT_EQ(host->resumedAt, c.frame);
}

// Scaled waits need seconds / timeScale * 60 frames, rounded up: 0.25 s at scale 2 is 7.5, so
// frame 8. The same 0.5 s at scale 0.5 takes 60 frames scaled but 30 in real time. Waits such as
// 0.1 s end exactly on frame 6, so rounding errors in the clock must not push them to 7.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineSecondsTest,
                         ::testing::Values(SecondsCase{0.0, 1.0f, false, 1}, SecondsCase{0.1, 1.0f, false, 6},
                                           SecondsCase{0.3, 1.0f, false, 18}, SecondsCase{1.0, 1.0f, false, 60},
                                           SecondsCase{0.5, 0.5f, false, 60}, SecondsCase{0.5, 0.5f, true, 30},
                                           SecondsCase{0.25, 2.0f, false, 8}));

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateAndRendering)
{
    Player::AddHook(Player::Phase::Render, [] { Journal::Add("Render"); });
    host->StartCoroutine(host->EndOfFrame());
    StepFrames(2);
    EXPECT_EQ(Journal::Take(), "Update LateUpdate Render end@1 Update LateUpdate Render end@2");
}

TEST_F(RoutineTest, FixedUpdateWaitResumesAfterTheNextFixedStep)
{
    Time::SetCaptureDeltaTime(0.01f);
    host->logFixed = true;
    host->StartCoroutine(host->Fixed());
    StepFrames(2);
    // No fixed step in the first 0.01 s; the second frame reaches 0.02.
    EXPECT_EQ(Journal::Take(), "Update LateUpdate FixedUpdate fixed Update LateUpdate");
}

TEST_F(RoutineTest, PredicatesAreCheckedAfterUpdateAndGoOnAtOnceWhenTheyHold)
{
    bool flag = false;
    host->StartCoroutine(host->Until(&flag));
    StepFrames(2);
    // Changed between frames, so it is noticed in frame 3 after Update. The routine then reaches
    // WaitWhile, which holds it because the flag is still true.
    flag = true;
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "Update LateUpdate Update LateUpdate Update until@3 LateUpdate");
    flag = false;
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "Update while@4 LateUpdate");

    flag = true;
    // The condition already holds, so the first wait does not suspend and "until@4" is logged
    // within the start. WaitWhile then holds the routine.
    host->StartCoroutine(host->Until(&flag));
    EXPECT_EQ(Journal::Take(), "until@4");
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheParentGoesOnWhenItEnds)
{
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(Journal::Take(), "parent.begin child.begin");
    // Child(2) ends in frame 2 and the parent goes on in that same step. Child(0) does not
    // suspend, so it begins and ends there too, and all of it comes before LateUpdate.
    StepFrames(2);
    EXPECT_EQ(Journal::Take(), "Update LateUpdate Update child.end@2 parent.after@2 child.begin child.end@2 "
                               "parent.end LateUpdate");
}

TEST_F(RoutineTest, ExceptionOfANestedRoutineReachesTheParent)
{
    Testing::EngineLogCapture log;
    host->StartCoroutine(host->Catching());
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "Update caught routine failed LateUpdate");
    // An exception the parent catches counts as handled and leaves no error in the log.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(RoutineTest, UncaughtExceptionEndsOnlyThatRoutine)
{
    Testing::EngineLogCapture log;
    // The name given here appears in the error message, which is checked below.
    Coroutine failing = host->StartCoroutine("Failing", host->Failing());
    host->StartCoroutine(host->Ticker());
    StepFrames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(log.Contains(LogType::Error, "routine failed"));
    EXPECT_TRUE(log.Contains(LogType::Error, "'Failing'"));
    // One tick at the start and one in each of two frames: the failure of its neighbour did not
    // hold up the ticker.
    EXPECT_EQ(host->ticks, 3);

    log.Clear();
    Coroutine atOnce = host->StartCoroutine(host->FailsAtOnce());
    // The handle is valid although the routine is already over, unlike the false handle of a
    // refused start. The exception is logged and does not escape StartCoroutine.
    EXPECT_TRUE(atOnce);
    EXPECT_FALSE(atOnce.IsRunning());
    EXPECT_TRUE(log.Contains(LogType::Error, "first step failed"));
}

// An operation the test finishes by hand, by setting done.
class FakeOperation : public AsyncOperation {
public:
    bool done = false;
    bool IsDone() const override { return done; }
    float GetProgress() const override { return done ? 1.0f : 0.5f; }
};

TEST_F(RoutineTest, AsyncOperationsAndOtherRoutinesCanBeAwaited)
{
    auto operation = std::make_shared<FakeOperation>();
    struct Waiter : Engine::ComponentT<Waiter> {
        Routine Wait(std::shared_ptr<FakeOperation> aOperation, Coroutine aOther)
        {
            // The routine's own copy of the shared_ptr keeps the operation alive while it waits.
            co_await aOperation;
            Journal::Add("op@" + std::to_string(Time::GetFrameCount()));
            co_await aOther;
            Journal::Add("other@" + std::to_string(Time::GetFrameCount()));
            FakeOperation done;
            done.done = true;
            // An operation that is already done does not suspend the routine, so the next word
            // falls in the same step as "other@4".
            co_await done;
            Journal::Add("done-at-once");
        }
    };
    Coroutine frames = host->StartCoroutine(host->Frames(4));
    auto* waiter = host->GetGameObject()->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait(operation, frames));
    Journal::Clear();

    StepFrames(2);
    // Set after frame 2, so the routine sees it in frame 3 and logs "op@3".
    operation->done = true;
    std::weak_ptr<FakeOperation> watch = operation;
    // Drops the test's reference. The weak pointer stays valid because the waiting routine still
    // holds one, and expires once that routine has ended.
    operation.reset();
    EXPECT_FALSE(watch.expired());
    StepFrames(3);
    // Frames was started first and resumes first, so "step4@4" ends it and the waiter goes on in
    // the same frame.
    EXPECT_EQ(Journal::Take(), "Update step1@1 LateUpdate Update step2@2 LateUpdate Update step3@3 op@3 LateUpdate "
                               "Update step4@4 other@4 done-at-once LateUpdate Update LateUpdate");
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, StopByHandleAndByName)
{
    Coroutine byHandle = host->StartCoroutine(host->Ticker());
    host->StartCoroutine("Named", host->Ticker());
    host->StartCoroutine("Named", host->Ticker());
    EXPECT_TRUE(byHandle.IsRunning());
    EXPECT_EQ(host->ticks, 3);

    host->StopCoroutine(byHandle);
    EXPECT_FALSE(byHandle.IsRunning());
    StepFrames(1);
    // Three starts gave 3 ticks; the two named copies left add one each.
    EXPECT_EQ(host->ticks, 5);
    // A name stops every routine started under it, so both copies end and the count stays at 5.
    host->StopCoroutine("Named");
    StepFrames(1);
    EXPECT_EQ(host->ticks, 5);
    // Stopping a routine that has already ended must do no harm.
    host->StopCoroutine(byHandle);
}

TEST_F(RoutineTest, EqualFactoryStopsExactlyOneCopy)
{
    RoutineFactory factory = RoutineFactory::Bind(host, &Host::Ticker);
    host->StartCoroutine(factory);
    host->StartCoroutine(RoutineFactory::Bind(host, &Host::Ticker));
    EXPECT_EQ(host->ticks, 2);

    // A newly built factory equal to the first ends one of the two copies, so the next frame adds
    // a single tick, from 2 to 3. The next stop takes the other copy, and a third finds none and
    // gives false.
    EXPECT_TRUE(host->StopCoroutine(RoutineFactory::Bind(host, &Host::Ticker)));
    StepFrames(1);
    EXPECT_EQ(host->ticks, 3);
    EXPECT_TRUE(host->StopCoroutine(factory));
    EXPECT_FALSE(host->StopCoroutine(factory));

    host->StartCoroutine(factory);
    // Cleared after the start so that only resumes count. A result of 1 shows that the stopped
    // copies did not come back.
    host->ticks = 0;
    StepFrames(1);
    EXPECT_EQ(host->ticks, 1);
}

TEST_F(RoutineTest, StoppingFromInsideRunsToTheNextWaitAndEnds)
{
    for (bool fromChild : {false, true}) {
        host->StartCoroutine(host->StopsItself(fromChild));
        // The first frame does the stopping; the two after it show that nothing is resumed later.
        StepFrames(3);
    }
    EXPECT_EQ(Journal::Take(), "self.begin Update self.after-stop LateUpdate Update LateUpdate Update LateUpdate "
                               "self.begin Update child.after-stop LateUpdate Update LateUpdate Update LateUpdate");
}

TEST_F(RoutineTest, RoutinesEndWithTheirBehaviour)
{
    bool freed = false;
    Coroutine coroutine = host->StartCoroutine(host->Guarded(&freed));
    StepFrames(1);
    Destroy(host);
    // Destroy is deferred, so the routine and its frame live on until the next frame is stepped.
    EXPECT_FALSE(freed);
    StepFrames(1);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(coroutine.IsRunning());
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject)
{
    host->StartCoroutine(host->Ticker());
    host->StartCoroutine(host->DestroysOwner());
    Journal::Clear();
    StepFrames(3);
    // Ticker was started first, so it raises ticks from 1 to 2 before the destroy. LateUpdate is
    // missing even in that first frame because the host is already gone.
    EXPECT_EQ(Journal::Take(), "Update after-destroy 2");
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot)
{
    bool freed = false;
    host->StartCoroutine(host->Ticker());
    host->SetEnabled(false);
    StepFrames(1);
    // A disabled behaviour still has its routines resumed: 1 at the start plus 1 for the frame.
    EXPECT_EQ(host->ticks, 2);

    host->StartCoroutine(host->Guarded(&freed));
    host->GetGameObject()->SetActive(false);
    // Deactivating the object frees the routine at once, without waiting for a frame.
    EXPECT_TRUE(freed);
    host->GetGameObject()->SetActive(true);
    StepFrames(1);
    // Activating the object again does not bring stopped routines back.
    EXPECT_EQ(host->ticks, 2);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused)
{
    Testing::EngineLogCapture log;
    host->GetGameObject()->SetActive(false);
    Coroutine refused = host->StartCoroutine(host->Ticker());
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.IsRunning());
    // The call to Ticker() created a routine but ran none of its body, since only an accepted
    // start does that.
    EXPECT_EQ(host->ticks, 0);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// A plain class, not a component, as Bind also takes such targets.
class Target {
public:
    Routine Run() { co_return; }
    Routine Other() { co_return; }
    Routine WithArgument(int aValue)
    {
        value = aValue;
        co_return;
    }
    int value = 0;
};

TEST(RoutineFactoryTest, EqualWhenSameTargetAndSameFunction)
{
    Target a;
    Target b;
    // A factory made from a bare callable has no target or name to compare, so it equals only its
    // own copies.
    RoutineFactory anonymous([] { return Routine(); });
    RoutineFactory copy = anonymous;

    struct Case {
        RoutineFactory left;
        RoutineFactory right;
        bool equal;
    };
    // Bound factories compare target and function but not arguments, so WithArgument with 1 equals
    // WithArgument with 2. Named ones compare target and name, so two separate lambdas under
    // "fade" are equal.
    const Case cases[] = {
        {RoutineFactory::Bind(&a, &Target::Run), RoutineFactory::Bind(&a, &Target::Run), true},
        {RoutineFactory::Bind(&a, &Target::Run), RoutineFactory::Bind(&b, &Target::Run), false},
        {RoutineFactory::Bind(&a, &Target::Run), RoutineFactory::Bind(&a, &Target::Other), false},
        {RoutineFactory::Bind(&a, &Target::WithArgument, 1), RoutineFactory::Bind(&a, &Target::WithArgument, 2), true},
        {RoutineFactory(&a, "fade", [] { return Routine(); }), RoutineFactory(&a, "fade", [] { return Routine(); }),
         true},
        {RoutineFactory(&a, "fade", [] { return Routine(); }), RoutineFactory(&a, "blink", [] { return Routine(); }),
         false},
        {anonymous, copy, true},
        {anonymous, RoutineFactory([] { return Routine(); }), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].left == cases[i].right, cases[i].equal) << "case " << i;
        // Equal factories must have equal hashes or lookups by hash would miss them. Unequal ones
        // may collide, so nothing is checked for them.
        if (cases[i].equal) {
            EXPECT_EQ(cases[i].left.Hash(), cases[i].right.Hash()) << "case " << i;
        }
    }

    Routine made = RoutineFactory::Bind(&a, &Target::WithArgument, 5)();
    EXPECT_TRUE(made.IsValid());
    // Calling an empty factory gives an invalid routine instead of failing.
    EXPECT_FALSE(RoutineFactory()().IsValid());
}

TEST_F(RoutineTest, FactoryOfADestroyedObjectMakesNothing)
{
    RoutineFactory factory = RoutineFactory::Bind(host, &Host::Ticker);
    DestroyImmediate(host->GetGameObject());
    // The factory notices that its target is gone and returns an invalid routine, so Ticker is not
    // called on a dead object.
    EXPECT_FALSE(factory().IsValid());
}

TEST_F(RoutineTest, ResetFreesWaitingRoutines)
{
    bool freed = false;
    host->StartCoroutine(host->Guarded(&freed));
    // Reset frees suspended routines before it returns, while the flag they point to is still in
    // scope.
    Player::Reset();
    EXPECT_TRUE(freed);
}

} // namespace

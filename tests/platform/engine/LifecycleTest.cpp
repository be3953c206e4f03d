/*
 * Checks when the engine calls the hooks of components and in which order. The tests create
 * objects with probes, change them by activating, destroying, reparenting or pausing, step some
 * frames and compare the journal with the expected sequence. Many clear the journal after the
 * setup, so that the hooks run by adding a probe stay out of the result. Helper components that
 * destroy, add or throw from inside a hook test the loop while it is running.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Journal.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineLogCapture.h"
#include "tests/support/PlayerTest.h"

using namespace Engine;

namespace {

// Clears the journal after the base setup, since its list is static and would otherwise carry
// entries over from an earlier test.
class LifecycleTest : public Testing::PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        Journal::Clear();
    }
};

TEST_F(LifecycleTest, AddedToActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate)
{
    GameObject* object = GameObject::Create("A");
    AddProbe(object, "a");
    EXPECT_EQ(Journal::Take(), "a.Awake a.OnEnable");

    StepFrames(1);
    // Take emptied the journal above, so this text covers one frame. Start shows up here and is
    // gone from the next frame.
    EXPECT_EQ(Journal::Take(), "a.Start a.Update a.LateUpdate");
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "a.Update a.LateUpdate");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly)
{
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    AddProbe(object, "a");
    StepFrames(2);
    EXPECT_EQ(Journal::Take(), "");

    object->SetActive(true);
    EXPECT_EQ(Journal::Take(), "a.Awake a.OnEnable");
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "a.Start a.Update a.LateUpdate");

    // Switching off and on again repeats neither Awake nor Start, just the disable and enable
    // pair.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Journal::Take(), "a.OnDisable a.OnEnable");
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "a.Update a.LateUpdate");
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButStartsOnlyOnceEnabled)
{
    GameObject* object = GameObject::Create("A");
    // The object sleeps while the probe is added, so the probe can be disabled before a hook has
    // run. On an active object OnEnable would already have been written by AddProbe.
    object->SetActive(false);
    Probe* probe = AddProbe(object, "a");
    probe->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(Journal::Take(), "a.Awake");
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_FALSE(probe->IsActiveAndEnabled());

    probe->SetEnabled(true);
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    EXPECT_EQ(Journal::Take(), "a.OnEnable");
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "a.Start a.Update a.LateUpdate");
}

TEST_F(LifecycleTest, DestroyRunsDisableAndDestroyAtEndOfFrame)
{
    GameObject* object = GameObject::Create("A");
    // Frame logging is off, which leaves Start and the teardown hooks to compare.
    AddProbe(object, "a", false);
    Journal::Clear();

    Destroy(object);
    EXPECT_EQ(Journal::Take(), "");
    StepFrames(1);
    // The object lives on until the end of the frame, so its pending Start still runs before the
    // teardown.
    EXPECT_EQ(Journal::Take(), "a.Start a.OnDisable a.OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksInsideTheCall)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->GetTransform()->SetParent(parent->GetTransform());
    AddProbe(parent, "p", false);
    AddProbe(child, "c", false);
    Journal::Clear();

    DestroyImmediate(parent);
    // The whole tree is disabled first, parent before child, and OnDestroy follows in the same
    // order.
    EXPECT_EQ(Journal::Take(), "p.OnDisable c.OnDisable p.OnDestroy c.OnDestroy");
}

TEST_F(LifecycleTest, NeverAwokenComponentGetsNoDestroyHook)
{
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    AddProbe(object, "a");
    DestroyImmediate(object);
    // Without an Awake there is nothing to undo, so OnDestroy is left out along with OnDisable.
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject)
{
    GameObject* object = GameObject::Create("A");
    Probe* first = AddProbe(object, "a", false);
    AddProbe(object, "b", false);
    Journal::Clear();

    DestroyImmediate(first);
    EXPECT_EQ(Journal::Take(), "a.OnDisable a.OnDestroy");
    // With the first probe gone, the lookup by type finds the second one.
    ASSERT_NE(object->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(object->GetComponent<Probe>()->tag, "b");
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone)
{
    Testing::EngineLogCapture log;
    GameObject* object = GameObject::Create("A");
    DestroyImmediate(object->GetTransform());
    EXPECT_TRUE(object->IsAlive());
    EXPECT_NE(object->GetTransform(), nullptr);
    // The refused call leaves the object as it was and logs one error.
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// Flags to set on parent and child, and whether the child should then be active in the hierarchy,
// which takes both flags.
struct ActivationCase {
    bool parentActive;
    bool childActive;
    bool childInHierarchy;
};

class ActivationTest : public LifecycleTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, ChildFollowsItsOwnFlagAndItsParent)
{
    const ActivationCase& c = GetParam();
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->GetTransform()->SetParent(parent->GetTransform());
    Probe* probe = AddProbe(child, "c", false);
    Journal::Clear();

    // The parent is switched first. With both flags false the child is disabled by its parent
    // already, so clearing its own flag adds no second OnDisable. With both true nothing changes
    // and the journal stays empty.
    parent->SetActive(c.parentActive);
    child->SetActive(c.childActive);
    EXPECT_EQ(child->IsActiveSelf(), c.childActive);
    EXPECT_EQ(child->IsActiveInHierarchy(), c.childInHierarchy);
    EXPECT_EQ(probe->IsActiveAndEnabled(), c.childInHierarchy);
    std::string expected = c.childInHierarchy ? "" : "c.OnDisable";
    EXPECT_EQ(Journal::Take(), expected);
}

INSTANTIATE_TEST_SUITE_P(Flags, ActivationTest,
                         ::testing::Values(ActivationCase{true, true, true}, ActivationCase{true, false, false},
                                           ActivationCase{false, true, false}, ActivationCase{false, false, false}));

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables)
{
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* object = GameObject::Create("A");
    AddProbe(object, "a", false);
    Journal::Clear();

    // The object's own flag stays on throughout. Moving it under an inactive parent disables its
    // probe, and moving it back to the root enables it again.
    object->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_EQ(Journal::Take(), "a.OnDisable");
    object->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(Journal::Take(), "a.OnEnable");
}

// Destroys or adds components of others while the loop runs.
class Meddler : public Engine::ComponentT<Meddler> {
public:
    Ref<GameObject> victim;
    Ref<GameObject> grow;
    void Update() override
    {
        Journal::Add("m.Update");
        // On the second frame victim already reads null, and the call leaves no trace in the
        // journal.
        DestroyImmediate(victim);
        if (grow) {
            AddProbe(grow.Get(), "late");
            // Cleared so that the probe is added in the first frame and not again in the next.
            grow = nullptr;
        }
    }
};

TEST_F(LifecycleTest, UpdateLoopSurvivesDestroyAndAddDuringIteration)
{
    GameObject* first = GameObject::Create("First");
    auto* meddler = first->AddComponent<Meddler>();
    GameObject* second = GameObject::Create("Second");
    AddProbe(second, "b");
    GameObject* third = GameObject::Create("Third");
    meddler->victim = second;
    meddler->grow = third;
    Journal::Clear();

    StepFrames(1);
    // Start runs for the waiting components before the updates, so b starts but is destroyed
    // before its own Update. The late probe awakes inside the call that adds it, while its Start,
    // Update and LateUpdate wait for the next frame.
    EXPECT_EQ(Journal::Take(), "b.Start m.Update b.OnDisable b.OnDestroy late.Awake late.OnEnable");
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "late.Start m.Update late.Update late.LateUpdate");
}

// Takes another object along when it goes.
class Companion : public Engine::ComponentT<Companion> {
public:
    Ref<GameObject> other;
    void OnDestroy() override
    {
        Journal::Add("companion.OnDestroy");
        // Asks for a destroy while the engine is already working through its destroy requests.
        Destroy(other);
    }
};

TEST_F(LifecycleTest, DestroyRequestedWhileDestroyingHappensInTheSameFrame)
{
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    AddProbe(second, "s", false);
    first->AddComponent<Companion>()->other = second;
    Journal::Clear();

    Destroy(first);
    StepFrames(1);
    // The second object is still alive when the frame begins, so its probe starts. Its teardown
    // comes after the companion's hook but within the same single step.
    EXPECT_EQ(Journal::Take(), "s.Start companion.OnDestroy s.OnDisable s.OnDestroy");
}

class Thrower : public Engine::ComponentT<Thrower> {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInHookIsLoggedAndOthersGoOn)
{
    Testing::EngineLogCapture log;
    // The thrower is created before the probe, whose Update and LateUpdate must still run in that
    // frame.
    GameObject::Create("T")->AddComponent<Thrower>();
    AddProbe(GameObject::Create("A"), "a");
    Journal::Clear();

    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "a.Start a.Update a.LateUpdate");
    EXPECT_TRUE(log.Contains(LogType::Error, "boom"));
}

TEST_F(LifecycleTest, FixedUpdateFollowsGameTime)
{
    GameObject* object = GameObject::Create("A");
    AddProbe(object, "a", false);
    int fixedSteps = 0;
    class Counter : public Engine::ComponentT<Counter> {
    public:
        int* count = nullptr;
        void FixedUpdate() override { ++*count; }
    };
    // The pointer must be set before time is stepped, as FixedUpdate writes through it without a
    // check.
    object->AddComponent<Counter>()->count = &fixedSteps;

    StepSeconds(1.0);
    // Fifty steps in one second make a fixed step of 0.02 seconds.
    EXPECT_EQ(fixedSteps, 50);
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFixedUpdate)
{
    GameObject* object = GameObject::Create("A");
    AddProbe(object, "a")->logFixed = true;
    Journal::Clear();
    // A frame as long as one fixed step, so that the first frame contains exactly one FixedUpdate.
    Time::SetCaptureDeltaTime(0.02f);
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "a.Start a.FixedUpdate a.Update a.LateUpdate");
}

TEST_F(LifecycleTest, PauseReachesActiveBehavioursOncePerChange)
{
    AddProbe(GameObject::Create("A"), "a", false);
    GameObject* hidden = GameObject::Create("B");
    AddProbe(hidden, "b", false);
    hidden->SetActive(false);
    // Drops the b.OnDisable written by hiding the object, together with the hooks from adding the
    // probes.
    Journal::Clear();

    int events = 0;
    Application::PauseChanged().AddListener([&events](bool) { ++events; });
    Player::SetPaused(true);
    // Already paused, so nothing is sent: three calls make two changes, for the hook as well as
    // for the listener.
    Player::SetPaused(true);
    Player::SetPaused(false);
    EXPECT_EQ(Journal::Take(), "a.OnApplicationPause(true) a.OnApplicationPause(false)");
    EXPECT_EQ(events, 2);
}

} // namespace

/*
 * Steps a headless player frame by frame and checks how hooks, component callbacks, time, screen
 * facts and application state behave. Callbacks, resumed routines and hooks append words to the
 * static Journal, and a test compares the joined text with the order it expects. Journal::Take
 * also empties the Journal, so a second comparison covers only what was logged since the first.
 * Player, Time, Screen and Application are reached through static calls, so a setting made early
 * in a test affects its later steps unless it is changed or Player::Reset is called. Environment
 * variables are process-wide as well and are put back by a scope guard.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Journal.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "tests/support/PlayerTest.h"

using namespace Engine;

namespace {

// Marks the points in a frame where a component gets control: plain callbacks log their own name,
// and three endless routines log the name of the wait that has just resumed them.
class PhaseRecorder : public Engine::ComponentT<PhaseRecorder> {
public:
    void Start() override
    {
        // Each routine runs only as far as its first co_await here and logs nothing yet. Its word
        // appears when the loop resumes it, so the word's place in the Journal is the place of
        // that wait in the frame.
        StartCoroutine(FixedWaits());
        StartCoroutine(FrameWaits());
        StartCoroutine(EndWaits());
    }
    void FixedUpdate() override { Journal::Add("FixedUpdate"); }
    void Update() override { Journal::Add("Update"); }
    void LateUpdate() override { Journal::Add("LateUpdate"); }
    void OnDestroy() override { Journal::Add("OnDestroy"); }

    Routine FixedWaits()
    {
        while (true) {
            co_await WaitForFixedUpdate{};
            Journal::Add("WaitForFixedUpdate");
        }
    }
    Routine FrameWaits()
    {
        while (true) {
            co_await WaitForNextFrame{};
            Journal::Add("WaitForNextFrame");
        }
    }
    Routine EndWaits()
    {
        while (true) {
            co_await WaitForEndOfFrame{};
            Journal::Add("WaitForEndOfFrame");
        }
    }
};

class PlayerLoopTest : public Testing::PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // The Journal is static, so words left by an earlier test would otherwise end up in this
        // test's first comparison.
        Journal::Clear();
    }
};

TEST_F(PlayerLoopTest, PhasesRunInPlayerLoopOrder)
{
    // A frame as long as the 0.02 s fixed step gives the measured frame one fixed step. With
    // shorter frames, some would have none and the expected text would not hold.
    Time::SetCaptureDeltaTime(0.02f);
    // The hooks are registered in a different order from the phases, PostRender before Render and
    // PreRender for example, so the expected text can only come from the phase order.
    Player::AddHook(Player::Phase::Input, [] { Journal::Add("Input"); });
    Player::AddHook(Player::Phase::PostRender, [] { Journal::Add("PostRender"); });
    Player::AddHook(Player::Phase::Render, [] { Journal::Add("Render"); });
    Player::AddHook(Player::Phase::PreRender, [] { Journal::Add("PreRender"); });
    Player::AddHook(Player::Phase::FixedStep, [] { Journal::Add("FixedStep"); });
    GameObject* object = GameObject::Create("Recorder");
    object->AddComponent<PhaseRecorder>();
    StepFrames(1);
    // Drops the first frame, in which the component starts and its routines reach their first
    // wait. Only the second frame is compared.
    Journal::Clear();

    // Destroy is deferred: the object still gets every callback and resume of the coming frame,
    // and OnDestroy is logged last, after the end-of-frame waits.
    Destroy(object);
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "Input FixedUpdate FixedStep WaitForFixedUpdate Update WaitForNextFrame LateUpdate "
                               "PreRender Render PostRender WaitForEndOfFrame OnDestroy");
}

TEST_F(PlayerLoopTest, HooksRunByOrderThenRegistrationAndCanBeRemoved)
{
    // Order 10 puts this hook behind those with the default order, although it is registered
    // first.
    int late = Player::AddHook(
        Player::Phase::Render, [] { Journal::Add("ui"); }, 10);
    Player::AddHook(Player::Phase::Render, [] { Journal::Add("camera1"); });
    // Captured by reference because the id exists only once the last hook has been added, after
    // the lambda that uses it. It has its final value before the first frame runs.
    int removedInside = 0;
    Player::AddHook(Player::Phase::Render, [&removedInside] {
        Journal::Add("camera2");
        // Removing a hook while its phase is running takes effect at once: "gone" is next in line
        // in this same frame and must not run. In the second frame the id is already removed and
        // the call changes nothing.
        Player::RemoveHook(removedInside);
    });
    removedInside = Player::AddHook(Player::Phase::Render, [] { Journal::Add("gone"); });
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "camera1 camera2 ui");
    // The result tells whether the id was still registered, so a repeated removal gives false.
    EXPECT_TRUE(Player::RemoveHook(late));
    EXPECT_FALSE(Player::RemoveHook(late));
    StepFrames(1);
    EXPECT_EQ(Journal::Take(), "camera1 camera2");
}

TEST_F(PlayerLoopTest, HeadlessTimeAdvancesByTheCaptureDelta)
{
    EXPECT_EQ(Time::GetFrameCount(), 0);
    // With the default capture delta of 1/60 s, 60 frames make one second.
    StepFrames(60);
    EXPECT_EQ(Time::GetFrameCount(), 60);
    EXPECT_NEAR(Time::GetTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::GetDeltaTime(), 1.0f / 60.0f, 1e-7f);
    EXPECT_FLOAT_EQ(Time::GetFixedDeltaTime(), 0.02f);

    // Scaling affects only the scaled clock: 60 more frames add 60 / 60 * 0.5 = 0.5 s to reach
    // 1.5, while unscaled time gains a full second and reaches 2.0.
    Time::SetTimeScale(0.5f);
    StepFrames(60);
    EXPECT_NEAR(Time::GetTime(), 1.5f, 1e-5f);
    EXPECT_NEAR(Time::GetUnscaledTime(), 2.0f, 1e-5f);

    // Stores what Time reports inside FixedUpdate, where the delta is the fixed step and not the
    // frame's 1/60 s.
    struct DeltaProbe : Engine::ComponentT<DeltaProbe> {
        float fixedDelta = 0.0f;
        bool inFixed = false;
        void FixedUpdate() override
        {
            fixedDelta = Time::GetDeltaTime();
            inFixed = Time::IsInFixedTimeStep();
        }
    };
    auto* probe = GameObject::Create("D")->AddComponent<DeltaProbe>();
    Time::SetTimeScale(1.0f);
    // Three frames cover 0.05 s, more than one 0.02 s step, so FixedUpdate runs at least once
    // before the values are read.
    StepFrames(3);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
    EXPECT_TRUE(probe->inFixed);
    EXPECT_FALSE(Time::IsInFixedTimeStep());
}

TEST_F(PlayerLoopTest, ScreenFactsAreSettableAndSafeAreaFollowsTheSize)
{
    EXPECT_EQ(Screen::GetWidth(), 1920);
    // Until a safe area is set, it covers the whole screen and changes with the size.
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(Screen::GetSafeArea(), (Rect{0, 0, 1080, 2340}));
    Screen::SetSafeArea(Rect{0, 80, 1080, 2200});
    // An explicit safe area survives a resize, even though 2200 is now taller than the screen.
    // Only ResetSafeArea makes it follow the size again.
    Screen::SetSize(2340, 1080);
    EXPECT_EQ(Screen::GetSafeArea(), (Rect{0, 80, 1080, 2200}));
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::GetSafeArea(), (Rect{0, 0, 2340, 1080}));
    Screen::SetDpi(460.0f);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_FLOAT_EQ(Screen::GetDpi(), 460.0f);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::Portrait);

    Player::Reset();
    EXPECT_EQ(Screen::GetWidth(), 1920);
    EXPECT_FLOAT_EQ(Screen::GetDpi(), 96.0f);
}

// Restores an environment variable when the test ends.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* aName, const char* aValue) : _name(aName)
    {
        const char* old = std::getenv(aName);
        // Kept apart from the text so that a variable set to an empty string is restored as empty,
        // not removed.
        _had = old != nullptr;
        // Copied, because the pointer from getenv may become invalid once the variable is changed
        // below.
        _old = old ? old : "";
        // A null value means the variable must be absent while this object lives.
        if (aValue) {
            setenv(aName, aValue, 1);
        } else {
            unsetenv(aName);
        }
    }
    ~EnvironmentOverride()
    {
        if (_had) {
            setenv(_name, _old.c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* _name;
    bool _had;
    std::string _old;
};

TEST_F(PlayerLoopTest, ApplicationPathsFollowXdgUnlessSet)
{
    {
        EnvironmentOverride data("XDG_DATA_HOME", "/tmp/xdg-data");
        EnvironmentOverride cache("XDG_CACHE_HOME", "/tmp/xdg-cache");
        EXPECT_EQ(Application::GetPersistentDataPath(), "/tmp/xdg-data/bikeloft");
        EXPECT_EQ(Application::GetTemporaryCachePath(), "/tmp/xdg-cache/bikeloft");
    }
    {
        // Without XDG_DATA_HOME the path is built from HOME. The first block already asked for the
        // path, so this also shows that its answer was not kept.
        EnvironmentOverride data("XDG_DATA_HOME", nullptr);
        EnvironmentOverride home("HOME", "/home/rider");
        EXPECT_EQ(Application::GetPersistentDataPath(), "/home/rider/.local/share/bikeloft");
        // An explicit path wins over the environment.
        Application::SetPersistentDataPath("/data/app");
        EXPECT_EQ(Application::GetPersistentDataPath(), "/data/app");
    }
    EXPECT_EQ(Application::GetPlatformName(), "Linux");
    EXPECT_GT(Application::GetSystemMemorySize(), 0);
}

TEST_F(PlayerLoopTest, SystemLanguageComesFromLang)
{
    struct Case {
        const char* lang;
        const char* language;
    };
    // Chinese is split by region, while German is found with or without an encoding suffix being
    // relevant to French. "C", an unknown code and an unset variable fall back to English.
    for (const Case& c :
         {Case{"de_DE.UTF-8", "German"}, Case{"fr_FR", "French"}, Case{"zh_TW.UTF-8", "ChineseTraditional"},
          Case{"zh_CN.UTF-8", "ChineseSimplified"}, Case{"C", "English"}, Case{"C.UTF-8", "English"},
          Case{"xx_YY", "English"}, Case{nullptr, "English"}}) {
        EnvironmentOverride lang("LANG", c.lang);
        EXPECT_EQ(Application::GetSystemLanguage(), c.language) << (c.lang ? c.lang : "unset");
    }
    Application::SetSystemLanguage("Italian");
    EXPECT_EQ(Application::GetSystemLanguage(), "Italian");
}

TEST_F(PlayerLoopTest, LowMemoryAndFocusEventsReachListeners)
{
    int lowMemory = 0;
    std::vector<bool> focus;
    int id = Application::LowMemory().AddListener([&lowMemory] { ++lowMemory; });
    Application::FocusChanged().AddListener([&focus](bool aFocused) { focus.push_back(aFocused); });
    Application::RaiseLowMemory();
    // After removal the second raise is not counted, so lowMemory stays at 1.
    Application::LowMemory().RemoveListener(id);
    Application::RaiseLowMemory();
    Player::SetFocused(false);
    // Repeating the current state raises no event, so three calls give the two entries false and
    // true.
    Player::SetFocused(false);
    Player::SetFocused(true);
    EXPECT_EQ(lowMemory, 1);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Application::IsFocused());
}

TEST_F(PlayerLoopTest, RunStopsWhenQuitIsRequested)
{
    // The limit of 0 below does not mean zero frames: the loop goes on until this hook asks to
    // quit in frame 3, and no fourth frame starts.
    Player::AddHook(Player::Phase::Input, [] {
        if (Time::GetFrameCount() == 3) {
            Application::Quit();
        }
    });
    Player::Run(0);
    EXPECT_EQ(Time::GetFrameCount(), 3);
    // Clears the frame count, the quit request and the hook. With the hook still there, the next
    // run would stop at 3 instead of 5.
    Player::Reset();
    Player::Run(5);
    EXPECT_EQ(Time::GetFrameCount(), 5);
}

} // namespace

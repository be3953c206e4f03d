/*
 * Drives the engine frame by frame: Step runs input, fixed steps, Update, routines, LateUpdate,
 * rendering hooks and destruction in a fixed order, and Run repeats it at the target frame rate.
 * Hooks registered with AddHook run at their phase of the step, while behaviours come from
 * detail::World and routines from the Scheduler. Hooks and the step, pause and focus flags sit in
 * one static PlayerState without a lock. Step and Reset refuse to run inside a frame.
 */
#include "platform/engine/Player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/Scheduler.h"
#include "platform/engine/detail/TimeControl.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {

struct Hook {
    int id;
    Player::Phase phase;
    int order;
    std::function<void()> run;
};

struct PlayerState {
    std::vector<Hook> hooks;
    int nextHookId = 0;
    bool inStep = false;
    bool paused = false;
    bool focused = true;
};

PlayerState& State()
{
    static PlayerState state;
    return state;
}

// Kept outside PlayerState, so Reset leaves it as it is. Until SetMainThread is called it holds
// the id of no thread, and IsMainThread is false everywhere.
std::atomic<std::thread::id> gMainThread{};

void RunHooks(Player::Phase aPhase)
{
    // Works on a copy because a hook may add or remove hooks, which would invalidate iterators
    // into the live list. A hook added during the pass waits for the next run of its phase.
    std::vector<Hook> due;
    for (const Hook& hook : State().hooks) {
        if (hook.phase == aPhase) {
            due.push_back(hook);
        }
    }
    // Stable, so equal orders keep their registration order: hooks 1, 2 and 3 with orders 5, 0 and
    // 5 run as 2, 1, 3.
    std::stable_sort(due.begin(), due.end(),
                     [](const Hook& aLeft, const Hook& aRight) { return aLeft.order < aRight.order; });
    for (const Hook& hook : due) {
        const auto& hooks = State().hooks;
        // A hook removed by an earlier one in this pass is still in the copy, so each id is looked
        // up again in the live list just before its call.
        bool registered =
            std::any_of(hooks.begin(), hooks.end(), [&hook](const Hook& aHook) { return aHook.id == hook.id; });
        if (!registered) {
            continue;
        }
        try {
            hook.run();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a player hook: ") + e.what());
        } catch (...) {
            Log::Error("Unknown exception in a player hook");
        }
    }
}

// The state is tested right before each call, so a behaviour destroyed or disabled by an earlier
// one in the same pass is skipped, and so is one still waiting for its Start.
template <class F>
void ForEachBehaviour(const char* aWhat, F&& aCall)
{
    for (const Ref<MonoBehaviour>& ref : detail::World::Get().ActiveBehaviours()) {
        MonoBehaviour* behaviour = ref.Get();
        if (behaviour && behaviour->IsActiveAndEnabled() && behaviour->HasStarted()) {
            detail::SafeCall(aWhat, behaviour, [&] { aCall(behaviour); });
        }
    }
}

} // namespace

int Player::AddHook(Phase aPhase, std::function<void()> aHook, int aOrder)
{
    PlayerState& state = State();
    int id = ++state.nextHookId;
    state.hooks.push_back({id, aPhase, aOrder, std::move(aHook)});
    return id;
}

bool Player::RemoveHook(int aHookId)
{
    auto& hooks = State().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [aHookId](const Hook& aHook) { return aHook.id == aHookId; });
    if (it == hooks.end()) {
        return false;
    }
    hooks.erase(it);
    return true;
}

void Player::Step()
{
    PlayerState& state = State();
    // A hook or behaviour calling Step would start a second frame in the middle of this one.
    if (state.inStep) {
        Log::Error("Player::Step called inside a frame; ignored");
        return;
    }
    state.inStep = true;
    detail::World& world = detail::World::Get();
    detail::Scheduler& scheduler = detail::Scheduler::Get();

    detail::TimeBeginFrame();
    // Done ahead of all hooks, so objects whose destruction falls due this frame are already
    // flagged when the render phases run.
    world.MarkDueDestroys();
    scheduler.NextSerial();
    RunHooks(Phase::Input);

    world.RunPendingStarts();
    // Runs zero or more times a frame. Each pass that enters a fixed step must also leave it,
    // after FixedUpdate, the FixedStep hooks and the routines waiting for that point.
    while (detail::TimeEnterFixedStep()) {
        scheduler.NextSerial();
        ForEachBehaviour("FixedUpdate", [](MonoBehaviour* aBehaviour) { aBehaviour->FixedUpdate(); });
        RunHooks(Phase::FixedStep);
        scheduler.NextSerial();
        scheduler.ResumeAt(detail::Scheduler::Point::Fixed);
        detail::TimeLeaveFixedStep();
    }

    scheduler.NextSerial();
    // Run again because hooks, FixedUpdate and routines may have created behaviours since the
    // first call; these get Start before Update in the same frame.
    world.RunPendingStarts();
    ForEachBehaviour("Update", [](MonoBehaviour* aBehaviour) { aBehaviour->Update(); });

    scheduler.NextSerial();
    scheduler.ResumeAt(detail::Scheduler::Point::Frame);

    scheduler.NextSerial();
    ForEachBehaviour("LateUpdate", [](MonoBehaviour* aBehaviour) { aBehaviour->LateUpdate(); });

    scheduler.NextSerial();
    RunHooks(Phase::PreRender);
    RunHooks(Phase::Render);
    RunHooks(Phase::PostRender);

    scheduler.NextSerial();
    scheduler.ResumeAt(detail::Scheduler::Point::EndOfFrame);

    // Destruction comes after rendering and the end-of-frame routines, so those still find the
    // objects alive; the graveyard is emptied last.
    world.ProcessDestroys(false);
    scheduler.Compact();
    world.EmptyGraveyard();
    state.inStep = false;
}

void Player::Run(int aFrames)
{
    using Clock = std::chrono::steady_clock;
    for (int frame = 0; aFrames <= 0 || frame < aFrames; ++frame) {
        // Tested between frames, so a quit requested during Step lets that frame finish. With
        // aFrames zero or negative this is the loop's only exit.
        if (Application::IsQuitRequested()) {
            break;
        }
        Clock::time_point start = Clock::now();
        Step();
        int target = Application::GetTargetFrameRate();
        // The wait counts from the start of the frame: at a target of 50 a frame lasts 0.02 s, so
        // 0.005 s of work leaves about 0.015 s of sleep, and a slower frame does not wait. A
        // positive capture delta turns the pacing off.
        if (Time::GetCaptureDeltaTime() <= 0.0f && target > 0) {
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target)));
        }
    }
}

void Player::Reset()
{
    PlayerState& state = State();
    if (state.inStep) {
        Log::Error("Player::Reset called inside a frame; ignored");
        return;
    }
    detail::World::Get().Clear();
    detail::Scheduler::Get().Clear();
    detail::World::Get().EmptyGraveyard();
    SceneManager::sceneLoaded.RemoveAllListeners();
    SceneManager::sceneUnloaded.RemoveAllListeners();
    SceneManager::activeSceneChanged.RemoveAllListeners();
    // Drops the hooks and restarts their ids at 1, so an id from before a Reset must not be passed
    // to RemoveHook afterwards: it may now name another hook.
    state = PlayerState{};
    detail::TimeReset();
    detail::ScreenReset();
    detail::ApplicationReset();
    // Sinks go last, so anything logged by the steps above still reaches them.
    Log::ResetSinks();
}

void Player::SetPaused(bool aPaused)
{
    PlayerState& state = State();
    if (state.paused == aPaused) {
        return;
    }
    // Stored before the callbacks, so a behaviour that sets the same value again from
    // OnApplicationPause returns early and does not recurse.
    state.paused = aPaused;
    for (const Ref<MonoBehaviour>& ref : detail::World::Get().ActiveBehaviours()) {
        MonoBehaviour* behaviour = ref.Get();
        // Unlike the frame passes, this does not ask for HasStarted: an active behaviour is told
        // of the pause even before its Start.
        if (behaviour && behaviour->IsActiveAndEnabled()) {
            detail::SafeCall("OnApplicationPause", behaviour,
                             [behaviour, aPaused] { behaviour->OnApplicationPause(aPaused); });
        }
    }
    detail::ApplicationSetPaused(aPaused);
}

void Player::SetFocused(bool aFocused)
{
    PlayerState& state = State();
    if (state.focused == aFocused) {
        return;
    }
    state.focused = aFocused;
    detail::ApplicationSetFocused(aFocused);
}

bool Player::IsInStep()
{
    return State().inStep;
}

void Player::SetMainThread()
{
    gMainThread = std::this_thread::get_id();
}

bool Player::IsMainThread()
{
    return std::this_thread::get_id() == gMainThread.load();
}

} // namespace Engine

/*
 * Keeps a shared state for each started routine and resumes it when its current wait is over.
 * Start runs the routine at once up to its first wait; after that ResumeAt, called for one point
 * of the player loop, asks IsDue about each state and hands the due ones to Resume. Stopping and
 * finishing both lead to End, which destroys the coroutine frame. Ended states stay in _states
 * until Compact or Clear drops them. Running or freeing a routine can start and stop others, so
 * loops that do this walk copies.
 */
#include "platform/engine/detail/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/TimeControl.h"

namespace Engine::detail {

namespace {

// Slack for rounding in frame times: a wait until 2.0 is over at 1.999995, since 1.999995 +
// 0.00001 is at least 2.0.
constexpr double kTimeEpsilon = 1e-5;

std::string Describe(const RoutineState& aState)
{
    std::string owner;
    if (MonoBehaviour* behaviour = aState.ownerRef.Get()) {
        owner = behaviour->GetName();
    }
    std::string text = "routine";
    if (!aState.name.empty()) {
        text += " '" + aState.name + "'";
    }
    return text + " of '" + owner + "'";
}

void ReportError(const RoutineState& aState, const std::exception_ptr& aError)
{
    try {
        std::rethrow_exception(aError);
    } catch (const std::exception& e) {
        Log::Error("Exception in " + Describe(aState) + ": " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + Describe(aState));
    }
}

} // namespace

Scheduler& Scheduler::Get()
{
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

// The state joins _states before the first Resume, so even the first steps of the routine can find
// and stop it. The returned Coroutine may stand for a routine that is already over.
Coroutine Scheduler::Start(MonoBehaviour* aOwner, Routine aRoutine, const std::string& aName,
                           const RoutineFactory* aFactory)
{
    auto state = std::make_shared<RoutineState>();
    state->owner = aOwner;
    state->ownerRef = aOwner;
    state->name = aName;
    if (aFactory) {
        state->hasFactory = true;
        state->factory = *aFactory;
    }
    state->root = aRoutine.Release();
    state->current = state->root;
    state->root.promise().state = state.get();
    _states.push_back(state);
    Resume(state);
    return Coroutine(state);
}

// Callers pass a shared_ptr of their own, not the element in _states: the routine may start
// others, and a growing vector would leave that reference dangling.
void Scheduler::Resume(const std::shared_ptr<RoutineState>& aState)
{
    RoutineState& state = *aState;
    if (state.ended || state.running) {
        return;
    }
    if (state.stopped) {
        End(state);
        return;
    }
    state.running = true;
    // Must come before the resume, since a wait set while the routine runs has to remain for
    // IsDue.
    state.wait = WaitSpec{};
    Routine::Handle handle = state.current;
    try {
        handle.resume();
    } catch (...) {
        ReportError(state, std::current_exception());
        state.stopped = true;
    }
    state.running = false;
    if (state.finished) {
        if (state.root && state.root.promise().error) {
            ReportError(state, state.root.promise().error);
        }
        End(state);
    } else if (state.stopped) {
        End(state);
    }
}

void Scheduler::End(RoutineState& aState)
{
    if (aState.ended) {
        return;
    }
    // Set before the frame is destroyed: destructors of its locals may call Stop again, which then
    // returns at once.
    aState.ended = true;
    aState.stopped = true;
    aState.wait = WaitSpec{};
    aState.current = {};
    // Freeing the frame frees the frames of the routines it awaits.
    if (Routine::Handle root = std::exchange(aState.root, {})) {
        root.destroy();
    }
}

void Scheduler::Stop(RoutineState& aState)
{
    if (aState.ended) {
        return;
    }
    // Destroying a frame that is still executing is undefined behaviour, so a running routine is
    // only marked here and Resume ends it once control is back.
    aState.stopped = true;
    // A routine stopped from inside runs on to its next wait, then goes.
    if (!aState.running) {
        End(aState);
    }
}

void Scheduler::StopAll(const MonoBehaviour* aOwner)
{
    if (!aOwner) {
        return;
    }
    // Stopping frees frames, and their destructors may start routines that grow _states, which
    // would invalidate an iterator into it.
    std::vector<std::shared_ptr<RoutineState>> matches;
    for (const auto& state : _states) {
        if (state->owner == aOwner && !state->ended) {
            matches.push_back(state);
        }
    }
    for (const auto& state : matches) {
        Stop(*state);
    }
}

void Scheduler::StopNamed(const MonoBehaviour* aOwner, const std::string& aName)
{
    std::vector<std::shared_ptr<RoutineState>> matches;
    for (const auto& state : _states) {
        if (state->owner == aOwner && !state->ended && state->name == aName) {
            matches.push_back(state);
        }
    }
    for (const auto& state : matches) {
        Stop(*state);
    }
}

// Stops at most one routine, the earliest started match. Those already marked stopped are passed
// over, so a second call can reach the next one.
bool Scheduler::StopByFactory(const MonoBehaviour* aOwner, const RoutineFactory& aFactory)
{
    for (const auto& state : _states) {
        if (state->owner == aOwner && !state->ended && !state->stopped && state->hasFactory &&
            state->factory == aFactory) {
            std::shared_ptr<RoutineState> keep = state;
            Stop(*keep);
            return true;
        }
    }
    return false;
}

// Each kind of wait is served at one point only. Fixed and end-of-frame waits compare serials: one
// with serial 7 stays asleep while _serial is 7 and is due at 8.
bool Scheduler::IsDue(RoutineState& aState, Point aPoint)
{
    const WaitSpec& wait = aState.wait;
    switch (wait.kind) {
    case WaitKind::None:
        return false;
    case WaitKind::FixedUpdate:
        return aPoint == Point::Fixed && aState.serial < _serial;
    case WaitKind::EndOfFrame:
        return aPoint == Point::EndOfFrame && aState.serial < _serial;
    default:
        break;
    }
    // With frame 10 in the state nothing is due in frame 10; from frame 11 on the kind of wait
    // decides.
    if (aPoint != Point::Frame || aState.frame >= Time::GetFrameCount()) {
        return false;
    }
    switch (wait.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        return TimeFrameTime() + kTimeEpsilon >= aState.until;
    case WaitKind::SecondsRealtime:
        return TimeUnscaledTime() + kTimeEpsilon >= aState.until;
    case WaitKind::Until:
        // A missing predicate or operation counts as over, so the routine goes on instead of
        // waiting for ever.
        return !wait.predicate || wait.predicate();
    case WaitKind::While:
        return !wait.predicate || !wait.predicate();
    case WaitKind::Async:
        return !wait.operation || wait.operation->IsDone();
    case WaitKind::Coroutine:
        return IsRoutineOver(wait.target);
    default:
        return false;
    }
}

void Scheduler::ResumeAt(Point aPoint)
{
    // Routines started during this pass are not in the snapshot; Start has already run them to
    // their first wait.
    std::vector<std::shared_ptr<RoutineState>> snapshot = _states;
    for (const auto& state : snapshot) {
        if (state->ended || state->stopped || state->running) {
            continue;
        }
        bool due = false;
        try {
            due = IsDue(*state, aPoint);
        } catch (...) {
            ReportError(*state, std::current_exception());
            Stop(*state);
            continue;
        }
        if (due) {
            Resume(state);
        }
    }
    Compact();
}

void Scheduler::Compact()
{
    _states.erase(std::remove_if(_states.begin(), _states.end(), [](const auto& aState) { return aState->ended; }),
                  _states.end());
}

void Scheduler::Clear()
{
    // Frame destructors may start routines; those go too.
    for (int pass = 0; pass < 64 && !_states.empty(); ++pass) {
        std::vector<std::shared_ptr<RoutineState>> all;
        all.swap(_states);
        for (const auto& state : all) {
            state->running = false;
            End(*state);
        }
    }
    _states.clear();
    _serial = 0;
}

int Scheduler::GetRunningCount() const
{
    return static_cast<int>(
        std::count_if(_states.begin(), _states.end(), [](const auto& aState) { return !aState->ended; }));
}

} // namespace Engine::detail

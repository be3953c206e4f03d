/*
 * Moves control between routine frames and records in the shared RoutineState what a suspended
 * routine waits for. A nested chain shares one state, whose current handle names the frame to go
 * on with: Park and AttachChild point it at the inner frame, FinishFrame back at the parent.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/Scheduler.h"
#include "platform/engine/detail/TimeControl.h"

namespace Engine {

namespace detail {

void Park(Routine::Handle aHandle, WaitSpec&& aSpec)
{
    RoutineState* state = aHandle.promise().state;
    if (!state) {
        Log::Error("A routine waited without being started on a behaviour; it will never resume");
        return;
    }
    state->current = aHandle;
    state->wait = std::move(aSpec);
    state->frame = Time::GetFrameCount();
    state->serial = Scheduler::Get().GetSerial();
    if (state->wait.kind == WaitKind::Seconds) {
        // The deadline is absolute: a 2 second wait begun at frame time 10 ends at 12.
        state->until = TimeFrameTime() + state->wait.seconds;
    } else if (state->wait.kind == WaitKind::SecondsRealtime) {
        state->until = TimeUnscaledTime() + state->wait.seconds;
    }
}

std::coroutine_handle<> AttachChild(Routine::Handle aParent, Routine::Handle aChild)
{
    Routine::promise_type& child = aChild.promise();
    // A state or parent means the child was already started or awaited. Returning aParent resumes
    // it at once instead of running one frame from two places.
    if (child.state || child.parent) {
        Log::Error("A routine that runs elsewhere cannot be awaited; going on without it");
        return aParent;
    }
    child.state = aParent.promise().state;
    child.parent = aParent;
    if (child.state) {
        child.state->current = aChild;
    }
    return aChild;
}

std::coroutine_handle<> FinishFrame(Routine::Handle aHandle) noexcept
{
    Routine::promise_type& promise = aHandle.promise();
    if (promise.parent) {
        if (promise.state) {
            promise.state->current = promise.parent;
        }
        return promise.parent;
    }
    // Only the outermost frame marks the state finished; a nested one hands control to its parent.
    // The frame itself stays allocated for its owning Routine to destroy.
    if (promise.state) {
        promise.state->finished = true;
    }
    return std::noop_coroutine();
}

bool IsRoutineOver(const std::weak_ptr<RoutineState>& aState)
{
    std::shared_ptr<RoutineState> state = aState.lock();
    return !state || state->ended || state->finished || state->stopped;
}

} // namespace detail

bool Coroutine::IsRunning() const
{
    return !detail::IsRoutineOver(_state);
}

Coroutine::operator bool() const
{
    // Ownership order tells a handle that never had a state from one whose state has expired,
    // which lock() cannot. A handle therefore stays true after its routine is gone.
    std::weak_ptr<detail::RoutineState> empty;
    return _state.owner_before(empty) || empty.owner_before(_state);
}

bool Coroutine::operator==(const Coroutine& aOther) const
{
    return !_state.owner_before(aOther._state) && !aOther._state.owner_before(_state);
}

} // namespace Engine

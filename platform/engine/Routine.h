/*
 * Defines the coroutine type for routines and turns each co_await into a wait record or a nested
 * run. The promise's await_transform overloads build an awaiter; if it is not ready, a WaitAwaiter
 * hands its WaitSpec to Park, while a ChildAwaiter links the child to its parent and continues in
 * the child. When a frame ends, FinalAwaiter passes control back to the parent, whose await_resume
 * rethrows any exception the child left in its promise. A Routine object owns its frame until
 * Release.
 */
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Waits.h"

namespace Engine {

namespace detail {
struct RoutineState;
struct WaitAwaiter;
struct ChildAwaiter;
struct FinalAwaiter;
} // namespace detail

// Return type of a routine (a C++20 coroutine):
//     Engine::Routine Fade(float aDuration) { ...; co_await Engine::WaitForNextFrame{}; ... }
// Nothing runs until MonoBehaviour::StartCoroutine takes it (or a running
// routine awaits it, which runs it nested: the awaiting routine goes on when
// it ends). Dropping a Routine that never ran frees it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle aHandle) : _handle(aHandle) {}
    Routine(Routine&& aOther) noexcept : _handle(std::exchange(aOther._handle, {})) {}
    Routine& operator=(Routine&& aOther) noexcept
    {
        if (this != &aOther) {
            Free();
            _handle = std::exchange(aOther._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Free(); }

    // False for an empty routine (nothing to run).
    bool IsValid() const { return static_cast<bool>(_handle); }
    // An empty routine counts as done, so awaiting one does not suspend.
    bool IsDone() const { return !_handle || _handle.done(); }

    // Lends the handle; the Routine still destroys the frame.
    Handle GetHandle() const { return _handle; }
    // Gives up ownership: the caller must see that the frame is destroyed.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Free()
    {
        if (_handle) {
            // The handle is cleared before destroy() runs the destructors of the frame's locals.
            // These include a ChildAwaiter and the nested routine it owns, so a whole chain can go
            // with its outer frame.
            std::exchange(_handle, {}).destroy();
        }
    }

    Handle _handle;
};

namespace detail {

enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    FixedUpdate,
    Until,
    While,
    Async,
    Coroutine,
};

// What a parked routine waits for; kind decides which of the other fields matter. keepAlive is set
// only when the operation came as a shared_ptr, and target is weak so that waiting does not
// prolong the other routine's state.
struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
    const AsyncOperation* operation = nullptr;
    std::shared_ptr<const AsyncOperation> keepAlive;
    std::weak_ptr<RoutineState> target;
};

// Records what the suspended routine waits for.
void Park(Routine::Handle aHandle, WaitSpec&& aSpec);
// Runs a routine nested in aParent's; returns the frame to continue with.
std::coroutine_handle<> AttachChild(Routine::Handle aParent, Routine::Handle aChild);
std::coroutine_handle<> FinishFrame(Routine::Handle aHandle) noexcept;
bool IsRoutineOver(const std::weak_ptr<RoutineState>& aState);

struct WaitAwaiter {
    WaitSpec spec;
    bool ready = false;

    // When ready is already true the routine runs straight on and Park is not called.
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle aHandle) { Park(aHandle, std::move(spec)); }
    void await_resume() const noexcept {}
};

// Awaits a nested routine, either one moved into owned, which then lives in the awaiting frame, or
// one the caller keeps, reached through external. A Routine behind external must stay in place
// until the await is over.
struct ChildAwaiter {
    Routine owned;
    Routine* external = nullptr;

    Routine& Target() { return external ? *external : owned; }
    bool await_ready() { return Target().IsDone(); }
    std::coroutine_handle<> await_suspend(Routine::Handle aParent)
    {
        // The handle is not null here, because await_ready lets an empty routine through without
        // suspending.
        return AttachChild(aParent, Target().GetHandle());
    }
    void await_resume();
};

struct FinalAwaiter {
    // The finished frame must stay suspended: IsDone and the stored error are read from it
    // afterwards, and its Routine destroys it. Without this suspension the frame would free itself
    // first.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle aHandle) noexcept { return FinishFrame(aHandle); }
    void await_resume() const noexcept {}
};

} // namespace detail

// Per-frame bookkeeping. state is shared by all frames of a nested chain, parent is the frame to
// resume at the end (empty for the outermost), and error holds an exception that escaped the body.
// Because await_transform is declared, a routine can only co_await the types that have an overload
// here.
struct Routine::promise_type {
    detail::RoutineState* state = nullptr;
    Handle parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    detail::WaitAwaiter await_transform(WaitForNextFrame) { return Wait(detail::WaitKind::NextFrame); }
    // ready stays false for timed waits, so even zero seconds suspends the routine.
    detail::WaitAwaiter await_transform(WaitForSeconds aWait) { return Wait(detail::WaitKind::Seconds, aWait.seconds); }
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime aWait)
    {
        return Wait(detail::WaitKind::SecondsRealtime, aWait.seconds);
    }
    detail::WaitAwaiter await_transform(WaitForEndOfFrame) { return Wait(detail::WaitKind::EndOfFrame); }
    detail::WaitAwaiter await_transform(WaitForFixedUpdate) { return Wait(detail::WaitKind::FixedUpdate); }
    detail::WaitAwaiter await_transform(WaitUntil aWait)
    {
        detail::WaitAwaiter awaiter = Wait(detail::WaitKind::Until);
        // The predicate is tested right away, before it is moved into the spec: if it already
        // holds, or there is none, the routine does not suspend.
        awaiter.ready = !aWait.predicate || aWait.predicate();
        awaiter.spec.predicate = std::move(aWait.predicate);
        return awaiter;
    }
    detail::WaitAwaiter await_transform(WaitWhile aWait)
    {
        detail::WaitAwaiter awaiter = Wait(detail::WaitKind::While);
        awaiter.ready = !aWait.predicate || !aWait.predicate();
        awaiter.spec.predicate = std::move(aWait.predicate);
        return awaiter;
    }
    // The operation must outlive the wait; hand over a shared_ptr to be safe.
    detail::WaitAwaiter await_transform(const AsyncOperation& aOperation)
    {
        detail::WaitAwaiter awaiter = Wait(detail::WaitKind::Async);
        awaiter.spec.operation = &aOperation;
        awaiter.ready = aOperation.IsDone();
        return awaiter;
    }
    template <class T>
    requires std::derived_from<T, AsyncOperation> detail::WaitAwaiter
    await_transform(const std::shared_ptr<T>& aOperation)
    {
        detail::WaitAwaiter awaiter = Wait(detail::WaitKind::Async);
        awaiter.spec.operation = aOperation.get();
        awaiter.spec.keepAlive = aOperation;
        // A null pointer counts as done, so awaiting it goes straight on.
        awaiter.ready = !aOperation || aOperation->IsDone();
        return awaiter;
    }
    detail::WaitAwaiter await_transform(const Coroutine& aCoroutine)
    {
        detail::WaitAwaiter awaiter = Wait(detail::WaitKind::Coroutine);
        awaiter.spec.target = aCoroutine.GetState();
        // A target that has ended, was stopped or whose state is gone needs no wait.
        awaiter.ready = detail::IsRoutineOver(aCoroutine.GetState());
        return awaiter;
    }
    detail::ChildAwaiter await_transform(Routine&& aRoutine) { return {std::move(aRoutine)}; }
    detail::ChildAwaiter await_transform(Routine& aRoutine) { return {Routine(), &aRoutine}; }

private:
    static detail::WaitAwaiter Wait(detail::WaitKind aKind, double aSeconds = 0.0)
    {
        detail::WaitAwaiter awaiter;
        awaiter.spec.kind = aKind;
        awaiter.spec.seconds = aSeconds;
        return awaiter;
    }
};

inline void detail::ChildAwaiter::await_resume()
{
    Routine& target = Target();
    if (target.GetHandle()) {
        // Taking the error out makes it surface once; awaiting the same finished routine again
        // does not throw it a second time.
        if (auto error = std::exchange(target.GetHandle().promise().error, nullptr)) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace Engine

#pragma once

#include <memory>

namespace Engine {

namespace detail {
struct RoutineState;
class Scheduler;
} // namespace detail

// Handle of a started routine. Empty when the start was refused; a routine
// can await it (`co_await otherHandle`) to wait until that routine has ended.
class Coroutine {
public:
    Coroutine() = default;

    // Started and neither ended nor stopped.
    bool IsRunning() const;
    // The start was accepted (the routine may have ended since).
    explicit operator bool() const;
    bool operator==(const Coroutine& aOther) const;

    const std::weak_ptr<detail::RoutineState>& GetState() const { return _state; }

private:
    friend class detail::Scheduler;

    explicit Coroutine(std::weak_ptr<detail::RoutineState> aState) : _state(std::move(aState)) {}

    std::weak_ptr<detail::RoutineState> _state;
};

} // namespace Engine

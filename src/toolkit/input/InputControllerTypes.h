/*
 * Defines the swipe directions and gesture kinds that input code shares. Directions are bit flags
 * combined and tested through the two operators, while gesture kinds are plain consecutive
 * numbers. A gesture pairs its kind with the callback to run for it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// The input controller's vocabulary; InputController names them as its own
// nested types (InputController::SwipeDirection, ...).
enum class InputControllerSwipeDirection : std::int32_t {
    None = 0,
    Right = 1,
    Left = 2,
    // The sum of its two bits, Right | Left = 1 | 2 = 3; likewise Vertical is 4 | 8 = 12 and All
    // is 3 | 12 = 15. A new direction needs an unused bit.
    Horizontal = 3,
    Up = 4,
    Down = 8,
    Vertical = 12,
    All = 15,
};

constexpr InputControllerSwipeDirection operator|(InputControllerSwipeDirection aLeft,
                                                  InputControllerSwipeDirection aRight)
{
    return static_cast<InputControllerSwipeDirection>(static_cast<std::int32_t>(aLeft) |
                                                      static_cast<std::int32_t>(aRight));
}

// Tests a mask: Horizontal & Left gives Left (3 & 2 = 2), Horizontal & Up gives None (3 & 4 = 0).
// A scoped enum does not convert to bool, so compare the result with None.
constexpr InputControllerSwipeDirection operator&(InputControllerSwipeDirection aLeft,
                                                  InputControllerSwipeDirection aRight)
{
    return static_cast<InputControllerSwipeDirection>(static_cast<std::int32_t>(aLeft) &
                                                      static_cast<std::int32_t>(aRight));
}

enum class InputControllerGestureType : std::int32_t {
    NonBlocking = 0,
    SingleFingerDrag,
    SingleFingerLongPress,
    SingleFingerSwipe,
    SingleFingerTap,
    TwoFingerDrag,
    TwoFingerLongPress,
    TwoFingerSwipe,
    TwoFingerTap,
    Pinch,
    Rotate,
};

struct InputControllerGesture {
    InputControllerGesture(InputControllerGestureType aType, std::function<void()> aInvoke)
        : Type(aType), Invoke(std::move(aInvoke))
    {}

    InputControllerGestureType Type;
    // May be empty; calling an empty std::function throws std::bad_function_call.
    std::function<void()> Invoke;
};

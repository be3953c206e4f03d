/*
 * Keeps the values of one touch in a flat record that all three constructors share. Each fills its
 * own subset and the member initialisers cover the rest, so zero can mean either "not given" or a
 * real zero.
 */
#pragma once

#include "src/toolkit/input/InputControllerTypes.h"
#include "src/toolkit/input/UsableEventArgs.h"

#include <glm/vec2.hpp>

#include <optional>

// One-finger touch arguments; part of the vocabulary, raised by nothing.
class MonoTouchEventArgs : public UsableEventArgs {
public:
    MonoTouchEventArgs(int aId, glm::vec2 aPosition, std::optional<glm::vec2> aDelta = std::nullopt,
                       std::optional<int> aCount = std::nullopt,
                       std::optional<glm::vec2> aStartPosition = std::nullopt);
    // A bare number as third argument selects this overload; a count has to come fourth, after a
    // delta or std::nullopt.
    MonoTouchEventArgs(int aId, glm::vec2 aPosition, float aTime);
    MonoTouchEventArgs(int aId, glm::vec2 aPosition, InputControllerSwipeDirection aDirection, float aSpeed);

    int Id = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 StartPosition{0.0f};
    glm::vec2 Delta{0.0f};
    InputControllerSwipeDirection Direction = InputControllerSwipeDirection::None;
    float Time = 0.0f;
    float Speed = 0.0f;
    int Count = 0;
};

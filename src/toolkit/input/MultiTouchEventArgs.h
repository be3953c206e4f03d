#pragma once

#include "src/toolkit/input/UsableEventArgs.h"

#include <glm/vec2.hpp>

// Two-finger touch arguments; part of the vocabulary, raised by nothing.
class MultiTouchEventArgs : public UsableEventArgs {
public:
    MultiTouchEventArgs(glm::vec2 aPosition1, glm::vec2 aPosition2, float aDelta = 0.0f)
        : Position1(aPosition1), Position2(aPosition2), Delta(aDelta)
    {}

    glm::vec2 Position1;
    glm::vec2 Position2;
    float Delta;
};

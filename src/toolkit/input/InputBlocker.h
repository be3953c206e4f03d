#pragma once

#include "platform/engine/ComponentT.h"

// Marks a screen element whose touches must not reach the gestures.
class InputBlocker : public Engine::ComponentT<InputBlocker> {
public:
    InputBlocker() = default;
    InputBlocker(const InputBlocker&) = default;
};

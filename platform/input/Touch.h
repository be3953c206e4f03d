#pragma once

#include <glm/vec2.hpp>

namespace Input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    // Movement since the previous frame.
    glm::vec2 deltaPosition{0.0f};
    glm::vec2 startPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // Made up from the mouse (the UI gets the mouse itself instead).
    bool fromMouse = false;
    // One of the wheel's pinch fingers: for the gestures only, the UI gets
    // the wheel itself as a scroll.
    bool fromWheel = false;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

} // namespace Input

#pragma once

#include "platform/input/KeyCode.h"

#include <glm/vec2.hpp>

#include <string>
#include <variant>

namespace Input {

// Raw events as a source delivers them, before they become frame state.
// Positions are screen pixels, origin bottom-left.
struct TouchEvent {
    enum class Kind { Press, Move, Release, Cancel };
    Kind kind = Kind::Press;
    int fingerId = 0;
    glm::vec2 position{0.0f};
    bool fromMouse = false;
    // One of the two fingers the mouse wheel pinches with.
    bool fromWheel = false;
};

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};

// Text typed, UTF-8.
struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    glm::vec2 position{0.0f};
};

struct MouseButtonEvent {
    int button = 0; // 0 left, 1 right, 2 middle
    bool down = true;
    glm::vec2 position{0.0f};
};

struct MouseWheelEvent {
    // Positive away from the user.
    float delta = 0.0f;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent>;

} // namespace Input

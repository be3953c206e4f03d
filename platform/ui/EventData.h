#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace UI {

class Graphic;

// One hit of a pointer ray: the graphic, its object and its drawing depth
// (greater is in front).
struct RaycastResult {
    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<Graphic> graphic;
    int depth = 0;
    int sortingOrder = 0;
    glm::vec2 screenPosition{0.0f};

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer (mouse, or one touch) as the handlers see it.
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;

    Engine::Ref<Engine::GameObject> pointerEnter;
    Engine::Ref<Engine::GameObject> pointerPress;
    Engine::Ref<Engine::GameObject> rawPointerPress;
    Engine::Ref<Engine::GameObject> lastPress;
    Engine::Ref<Engine::GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Engine::Ref<Engine::GameObject>> hovered;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

// Data of selection and keyboard events.
struct BaseEventData {
    bool used = false;
};

} // namespace UI

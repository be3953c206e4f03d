#pragma once

#include <glm/vec2.hpp>

namespace UI {

class RectTransform;

// Screen points against rect transforms of screen-space canvases (their world
// units are screen pixels).
class RectTransformUtility {
public:
    static bool RectangleContainsScreenPoint(const RectTransform& aRect, glm::vec2 aScreenPoint);
    // The point in the rectangle's local units (pivot at the origin); false
    // when it cannot be computed (a rectangle turned edge-on).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& aRect, glm::vec2 aScreenPoint,
                                                   glm::vec2& aLocalPoint);
    static glm::vec2 WorldToScreenPoint(const RectTransform& aRect, glm::vec2 aLocalPoint);
};

} // namespace UI

#pragma once

#include "platform/ui/EventData.h"

#include <glm/vec2.hpp>

#include <vector>

namespace UI {

// Pointer hits on the graphics of every root canvas, front to back: later
// canvases (by sorting order) before earlier ones, and within a canvas the
// graphics drawn later first. Hits outside a mask's rectangle do not count.
class Raycaster {
public:
    static std::vector<RaycastResult> RaycastAll(glm::vec2 aScreenPosition);
};

} // namespace UI

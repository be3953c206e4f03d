#pragma once

#include <glm/vec3.hpp>

namespace Render {

// A half-line in world space; the direction is normalised.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float aDistance) const { return origin + direction * aDistance; }
};

} // namespace Render

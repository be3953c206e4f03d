#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The seven values a camera target hands to the orbit camera. A struct, so
// no entry can be missing or of another type.
struct CameraTargetTable {
    glm::vec3 CameraPosition{0.0f};
    // Yaw, pitch (degrees) and a distance offset.
    glm::vec3 Attitude{0.0f};
    float Zoom = 0.0f;
    glm::vec2 RotXLimits{0.0f};
    glm::vec2 RotYLimits{0.0f};
    glm::vec2 ZoomLimits{0.0f};
    bool IsLocked = false;
};

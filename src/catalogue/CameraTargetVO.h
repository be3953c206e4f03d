#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

// Where the orbit camera should stand: pivot, attitude (yaw, pitch, distance
// offset), distance and limits, plus the settings of the 3D part carousel
// that uses the same preset. Travels on the bus as a shared record.
class CameraTargetVO {
public:
    CameraTargetVO() = default;
    CameraTargetVO(glm::vec3 aCameraPosition, glm::vec3 aAttitude, float aZoom, glm::vec2 aRotXLimits,
                   glm::vec2 aRotYLimits, glm::vec2 aZoomLimits, bool aIsLocked);

    glm::vec3 CameraPosition{0.0f};
    glm::vec3 Attitude{0.0f};
    float Zoom = 0.0f;
    // Not set by the feed and not used by the camera.
    float Fov = 38.7f;
    glm::vec2 ZoomLimits{0.0f};
    glm::vec2 RotXLimits{0.0f};
    glm::vec2 RotYLimits{0.0f};
    bool IsLocked = false;

    float orientation = 0.0f;
    float spacing = 0.7f;
    glm::vec2 swipeAreaMin{0.0f, 0.0f};
    glm::vec2 swipeAreaMax{1.0f, 1.0f};
    glm::vec3 centerOffset{0.0f};

    // Camera values only; the carousel values start at their defaults.
    std::shared_ptr<CameraTargetVO> Clone() const;

    std::string ToString() const;
};

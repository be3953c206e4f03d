#pragma once

#include "platform/engine/ComponentT.h"

#include <glm/gtc/quaternion.hpp>

namespace WorldMapView {

// On the rig's root: a quick turn of the device tilts the rig a little (never
// past maxAngle of the rest rotation), and it settles back to rest over
// `time` seconds once the device is still.
class GyroComponent : public Engine::ComponentT<GyroComponent> {
public:
    glm::quat originalCamRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool gyroBool = false;
    float rotX = 0.0f;
    float rotY = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float maxAngle = 0.004f;
    float resetSens = 0.4f;
    float rotSlowdown = 6.0f;
    glm::quat resetFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float elapsed = 0.0f;
    float time = 0.75f;

    void Start() override;
    void Update() override;

    // The rest rotation becomes the rig's rotation now.
    void StartGyro();
    void StopGyro();
};

} // namespace WorldMapView

#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"

#include <glm/gtc/quaternion.hpp>

// Tilts its object a little against the device's turning and eases it back
// to its starting rotation while the device is still.
class GyroRotate : public Engine::ComponentT<GyroRotate> {
public:
    static void DescribeProperties(Engine::PropertyTable<GyroRotate> aTable);
    float maxAngle = 0.005f;
    float resetSpeed = 0.001f;
    float resetSens = 0.1f;
    float rotSlowdown = 6.0f;

    void Start() override;
    void Update() override;

private:
    glm::quat originalCamRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool gyroBool = false;
    float rotX = 0.0f;
    float rotY = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

#pragma once

#include "platform/engine/ComponentT.h"

// Follows the device attitude, slightly: the first two attitude quaternion
// components become the object's Euler angles in degrees.
class Gyro : public Engine::ComponentT<Gyro> {
public:
    void Start() override;
    void LateUpdate() override;

private:
    // The device gyroscope is present and enabled for this object.
    bool gyro = false;
};

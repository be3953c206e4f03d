/*
 * Start turns the gyroscope on where the device has one; without it LateUpdate returns early and
 * the object keeps its authored rotation.
 */
#include "src/toolkit/effects/Gyro.h"

#include "platform/engine/Transform.h"
#include "platform/input/Gyroscope.h"

void Gyro::Start()
{
    if (Input::Gyroscope::IsSupported()) {
        Input::Gyroscope::SetEnabled(true);
        gyro = true;
    }
}

void Gyro::LateUpdate()
{
    if (!gyro) {
        return;
    }
    const glm::quat attitude = Input::Gyroscope::Read().attitude;
    GetTransform()->SetEulerAngles(glm::vec3(attitude.x, attitude.y, 0.0f));
}

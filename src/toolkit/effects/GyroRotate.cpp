/*
 * Start stores the object's rotation as the rest pose, and Update either turns the object against
 * the rotation rate or slerps it back to that pose. Without a gyroscope gyroBool stays false and
 * Update does nothing.
 */
#include "src/toolkit/effects/GyroRotate.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gyroscope.h"

#include <algorithm>

void GyroRotate::Start()
{
    gyroBool = Input::Gyroscope::IsSupported();
    if (!gyroBool) {
        Engine::Log::Info("NO GYRO");
        return;
    }
    Input::Gyroscope::SetEnabled(true);
    originalCamRot = GetTransform()->GetRotation();
}

void GyroRotate::Update()
{
    if (!gyroBool) {
        return;
    }
    Engine::Transform* transform = GetTransform();
    const glm::vec3 rate = Input::Gyroscope::Read().rotationRate;
    rotX = rate.x;
    rotY = rate.y;
    const glm::quat rotation = transform->GetRotation();
    offsetX = rotation.x - originalCamRot.x;
    offsetY = rotation.y - originalCamRot.y;

    const bool moving = rotX > resetSens || rotX < -resetSens || rotY > resetSens || rotY < -resetSens;
    // Offsets are differences of quaternion components, not degrees. From an unrotated start, x is
    // the sine of half the angle, so 0.005 allows about 0.57 degrees.
    const bool inside = offsetX > -maxAngle && offsetX < maxAngle && offsetY > -maxAngle && offsetY < maxAngle;
    if (moving && inside) {
        transform->Rotate(glm::vec3(-rotX / rotSlowdown, -rotY / rotSlowdown, 0.0f), Engine::Space::Self);
    } else {
        // Also reached while the device still turns but the offset is at its limit, so the object
        // is drawn back before it can tilt further.
        const float factor = std::clamp(Engine::Time::GetTime() * resetSpeed, 0.0f, 1.0f);
        transform->SetRotation(glm::slerp(rotation, originalCamRot, factor));
    }
}

void GyroRotate::DescribeProperties(Engine::PropertyTable<GyroRotate> aTable)
{
    aTable.Field("maxAngle", &GyroRotate::maxAngle)
        .Field("resetSpeed", &GyroRotate::resetSpeed)
        .Field("resetSens", &GyroRotate::resetSens)
        .Field("rotSlowdown", &GyroRotate::rotSlowdown);
}

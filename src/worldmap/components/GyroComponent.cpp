/*
 * Tilts the component's own transform with the device's rotation rate and eases it back to a
 * stored rest rotation. Start and StartGyro record that rest rotation and set gyroBool, without
 * which Update returns at once. Update then takes one of two paths: a strong turn near rest
 * rotates the rig and restarts the timer, and otherwise the rig is blended from its last tilted
 * rotation to rest.
 */
#include "src/worldmap/components/GyroComponent.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gyroscope.h"

#include <algorithm>

namespace WorldMapView {

void GyroComponent::Start()
{
    if (!Input::Gyroscope::IsSupported()) {
        Engine::Log::Info("NO GYRO");
        return;
    }
    Input::Gyroscope::SetEnabled(true);
    originalCamRot = resetFromRotation = GetTransform()->GetRotation();
    gyroBool = true;
}

void GyroComponent::StartGyro()
{
    gyroBool = true;
    originalCamRot = resetFromRotation = GetTransform()->GetRotation();
    elapsed = 0.0f;
}

void GyroComponent::StopGyro()
{
    gyroBool = false;
}

void GyroComponent::Update()
{
    if (!gyroBool) {
        return;
    }
    const Input::GyroscopeReading reading = Input::Gyroscope::Read();
    rotX = reading.rotationRate.x;
    rotY = reading.rotationRate.y;
    Engine::Transform* rig = GetTransform();
    const glm::quat rotation = rig->GetRotation();
    // These are differences of quaternion components, not angles. From an identity rest, a
    // component of 0.004 is a turn of about 0.46 degrees.
    offsetX = rotation.x - originalCamRot.x;
    offsetY = rotation.y - originalCamRot.y;
    const bool strong = rotX > resetSens || rotX < -resetSens || rotY > resetSens || rotY < -resetSens;
    const bool nearRest = -maxAngle < offsetX && offsetX < maxAngle && -maxAngle < offsetY && offsetY < maxAngle;
    if (strong && nearRest) {
        // The rates go in as degrees, which keeps the tilt small.
        rig->Rotate(glm::vec3(-rotX / rotSlowdown, -rotY / rotSlowdown, 0.0f), Engine::Space::Self);
        resetFromRotation = rig->GetRotation();
        elapsed = 0.0f;
        return;
    }
    elapsed += Engine::Time::GetDeltaTime();
    rig->SetRotation(glm::slerp(resetFromRotation, originalCamRot, std::clamp(elapsed / time, 0.0f, 1.0f)));
}

} // namespace WorldMapView

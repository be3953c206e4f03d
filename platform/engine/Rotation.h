#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Axis convention of the whole engine: +X right, +Y up, +Z forward (the
// left-handed layout of common game engines). A positive yaw turns forward
// towards +X, a positive pitch turns it down. Euler angles are degrees,
// applied roll (Z) first, then pitch (X), then yaw (Y).
namespace Engine {

namespace Axis {
inline const glm::vec3 Right{1.0f, 0.0f, 0.0f};
inline const glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline const glm::vec3 Forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

glm::quat QuaternionFromEuler(const glm::vec3& aDegrees);
// Each angle in [0, 360).
glm::vec3 EulerFromQuaternion(const glm::quat& aRotation);
// Rotation whose forward is aForward and whose up leans to aUp.
glm::quat LookRotation(const glm::vec3& aForward, const glm::vec3& aUp = Axis::Up);
glm::quat AngleAxis(float aDegrees, const glm::vec3& aAxis);

} // namespace Engine

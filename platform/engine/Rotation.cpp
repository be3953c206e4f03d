#include "platform/engine/Rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace Engine {

namespace {

float LengthSquared(const glm::vec3& aVector)
{
    return glm::dot(aVector, aVector);
}

float Wrap360(float aDegrees)
{
    float wrapped = std::fmod(aDegrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Rounding noise just below a full turn reads as 0.
    if (wrapped >= 360.0f - 1e-4f) {
        wrapped = 0.0f;
    }
    return wrapped;
}

} // namespace

glm::quat AngleAxis(float aDegrees, const glm::vec3& aAxis)
{
    if (LengthSquared(aAxis) < 1e-12f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::angleAxis(glm::radians(aDegrees), glm::normalize(aAxis));
}

glm::quat QuaternionFromEuler(const glm::vec3& aDegrees)
{
    return AngleAxis(aDegrees.y, Axis::Up) * AngleAxis(aDegrees.x, Axis::Right) * AngleAxis(aDegrees.z, Axis::Forward);
}

glm::vec3 EulerFromQuaternion(const glm::quat& aRotation)
{
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(aRotation));
    float r12 = m[2][1];
    float x = std::asin(std::clamp(-r12, -1.0f, 1.0f));
    float y;
    float z;
    if (std::fabs(r12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the roll folds into the yaw.
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& aForward, const glm::vec3& aUp)
{
    if (LengthSquared(aForward) < 1e-12f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    glm::vec3 forward = glm::normalize(aForward);
    glm::vec3 right = glm::cross(aUp, forward);
    if (LengthSquared(right) < 1e-12f) {
        // Up parallel to forward: any right at a right angle will do.
        glm::vec3 helper = std::fabs(forward.z) < 0.9f ? Axis::Forward : Axis::Right;
        right = glm::cross(helper, forward);
    }
    right = glm::normalize(right);
    glm::vec3 up = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

} // namespace Engine

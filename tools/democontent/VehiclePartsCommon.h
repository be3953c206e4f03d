#pragma once

#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

// What the part builders share (VehiclePartsCommon.cpp and the two vehicle
// groups' VehicleParts*.cpp): the vehicle frame's axes and the small helpers
// every part is drawn with.
namespace DemoContent::PartGeometry {

inline constexpr float kPi = glm::pi<float>();
inline const glm::vec3 kX(1.0f, 0.0f, 0.0f);
inline const glm::vec3 kY(0.0f, 1.0f, 0.0f);
inline const glm::vec3 kZ(0.0f, 0.0f, 1.0f);

// aPoint moved across the vehicle to aZ (a side of the vehicle, a wheel's track).
inline glm::vec3 WithZ(const glm::vec3& aPoint, float aZ)
{
    return {aPoint.x, aPoint.y, aZ};
}

// A smooth bump between 0 and 1 that peaks in the middle.
inline float Bump(float aT)
{
    return std::sin(kPi * std::clamp(aT, 0.0f, 1.0f));
}

} // namespace DemoContent::PartGeometry

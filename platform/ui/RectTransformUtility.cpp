/*
 * Converts between screen points and a rectangle's local units, taking world x and y as screen x
 * and y. The hit test builds on the plane conversion, so a rotated or scaled rectangle is tested
 * in its own upright space.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/RectTransform.h"

#include <glm/mat4x4.hpp>

#include <cmath>

namespace UI {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& aRect, glm::vec2 aScreenPoint,
                                                              glm::vec2& aLocalPoint)
{
    // Intersect the view ray (along z) with the rectangle's plane.
    const glm::mat4& toWorld = aRect.GetLocalToWorldMatrix();
    const glm::vec3 origin(toWorld[3]);
    const glm::vec3 axisX(toWorld[0]);
    const glm::vec3 axisY(toWorld[1]);
    const glm::vec3 normal = glm::cross(axisX, axisY);
    // With a normal whose z is near zero the plane holds the view ray's direction, and the
    // division below has no usable result; aLocalPoint stays unwritten.
    if (std::abs(normal.z) < 1e-6f) {
        return false;
    }
    // Solves dot(normal, p - origin) = 0 for p.z, with p.x and p.y from the screen point.
    const float z =
        origin.z - (normal.x * (aScreenPoint.x - origin.x) + normal.y * (aScreenPoint.y - origin.y)) / normal.z;
    const glm::vec3 world(aScreenPoint, z);
    const glm::vec3 local = aRect.InverseTransformPoint(world);
    aLocalPoint = glm::vec2(local);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& aRect, glm::vec2 aScreenPoint)
{
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(aRect, aScreenPoint, local)) {
        return false;
    }
    const Engine::Rect r = aRect.GetRect();
    // Points exactly on an edge count as inside.
    return local.x >= r.GetXMin() && local.x <= r.GetXMax() && local.y >= r.GetYMin() && local.y <= r.GetYMax();
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const RectTransform& aRect, glm::vec2 aLocalPoint)
{
    return glm::vec2(aRect.TransformPoint(glm::vec3(aLocalPoint, 0.0f)));
}

} // namespace UI

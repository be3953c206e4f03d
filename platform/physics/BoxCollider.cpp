/*
 * Answers point and ray queries by turning them into the box's own axes, where the box spans minus
 * to plus its half extents, and turning the result back. Centre, rotation and half extents are
 * derived from the transform on each call, so nothing has to be refreshed after a move. Scale is
 * already in the half extents, so local lengths equal world lengths.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Physics {

void BoxCollider::DescribeProperties(Engine::PropertyTable<BoxCollider> aTable)
{
    aTable.Field("center", &BoxCollider::GetCenter, &BoxCollider::SetCenter)
        .Field("size", &BoxCollider::GetSize, &BoxCollider::SetSize);
}

glm::vec3 BoxCollider::GetWorldCenter() const
{
    return GetTransform()->TransformPoint(_center);
}

glm::quat BoxCollider::GetWorldRotation() const
{
    return GetTransform()->GetRotation();
}

glm::vec3 BoxCollider::GetWorldHalfExtents() const
{
    // A size of 2 under a scale of -3 gives 3; without abs a mirrored object would get negative
    // extents and Contains could not succeed.
    return glm::abs(_size * GetTransform()->GetLossyScale()) * 0.5f;
}

glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& aPoint) const
{
    const glm::quat rotation = GetWorldRotation();
    const glm::vec3 extents = GetWorldHalfExtents();
    const glm::vec3 local = glm::inverse(rotation) * (aPoint - GetWorldCenter());
    return GetWorldCenter() + rotation * glm::clamp(local, -extents, extents);
}

bool BoxCollider::Contains(const glm::vec3& aPoint) const
{
    const glm::vec3 extents = GetWorldHalfExtents();
    const glm::vec3 local = glm::inverse(GetWorldRotation()) * (aPoint - GetWorldCenter());
    return glm::all(glm::lessThanEqual(glm::abs(local), extents));
}

bool BoxCollider::Intersect(const Render::Ray& aRay, float aMaxDistance, RaycastHit& aHit) const
{
    const glm::quat rotation = GetWorldRotation();
    const glm::vec3 extents = GetWorldHalfExtents();
    const glm::quat inverse = glm::inverse(rotation);
    const glm::vec3 origin = inverse * (aRay.origin - GetWorldCenter());
    const glm::vec3 heading = inverse * aRay.direction;
    if (glm::all(glm::lessThanEqual(glm::abs(origin), extents))) {
        return false;
    }
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by almost zero; it either misses
        // outright or this axis sets no limit.
        if (std::abs(heading[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > extents[axis]) {
                return false;
            }
            continue;
        }
        float near = (-extents[axis] - origin[axis]) / heading[axis];
        float far = (extents[axis] - origin[axis]) / heading[axis];
        if (near > far) {
            std::swap(near, far);
        }
        // The latest entry and the earliest exit bound the hit. With extents 1, origin (-3,0,0)
        // and heading (1,0,0), x gives 2 and 4, so the distance is 2 and the normal (-1,0,0).
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
    }
    if (enterAxis < 0 || enter > leave || enter < 0.0f || enter > aMaxDistance) {
        return false;
    }
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = heading[enterAxis] > 0.0f ? -1.0f : 1.0f;
    aHit.distance = enter;
    aHit.point = aRay.GetPoint(enter);
    aHit.normal = rotation * localNormal;
    return true;
}

} // namespace Physics

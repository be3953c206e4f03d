#include "platform/physics/BoxCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <glm/common.hpp>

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
    return glm::abs(_size * GetTransform()->GetLossyScale()) * 0.5f;
}

Rigidbody* BoxCollider::GetAttachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>(true);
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

void BoxCollider::OnEnable()
{
    AddCollider(this);
}

void BoxCollider::OnDisable()
{
    RemoveCollider(this);
}

} // namespace Physics

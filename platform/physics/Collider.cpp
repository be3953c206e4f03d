/*
 * Lists a collider with the physics world when enabled, unlists it when disabled, and looks up its
 * body.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Physics {

Rigidbody* Collider::GetAttachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>(true);
}

void Collider::OnEnable()
{
    AddCollider(this);
}

void Collider::OnDisable()
{
    RemoveCollider(this);
}

} // namespace Physics

#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/render/Ray.h"

namespace Physics {

class Rigidbody;
struct RaycastHit;

// What ray casts take: a box or a mesh on an object. Only enabled colliders
// on active objects take part.
class Collider : public Engine::Behaviour {
public:
    // The body this collider moves with: the nearest one on its object or a parent.
    Rigidbody* GetAttachedRigidbody() const;

    // Where a ray (normalised direction) enters this collider within
    // aMaxDistance: distance, point and outward normal into aHit (its
    // collider and object are left to Physics::Raycast). A ray that starts
    // inside does not hit.
    virtual bool Intersect(const Render::Ray& aRay, float aMaxDistance, RaycastHit& aHit) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
};

} // namespace Physics

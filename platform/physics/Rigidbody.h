#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"

namespace Physics {

// A body moved by its transform (kinematic): no forces, no gravity. Its
// colliders (on its object and below) are tested against all others once
// per fixed step, and the contacts reach its object's behaviours that are
// a CollisionListener.
class Rigidbody : public Engine::ComponentT<Rigidbody> {
public:
    static void DescribeProperties(Engine::PropertyTable<Rigidbody> aTable);

    // Kept for templates; every body moves kinematically.
    bool isKinematic = true;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Physics

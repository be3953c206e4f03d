#pragma once

namespace Physics {

// "BoxCollider" and "Rigidbody" in the engine's component registry.
class PhysicsComponents {
public:
    static void Register();
};

} // namespace Physics

/*
 * Registers BoxCollider, MeshCollider and Rigidbody in the engine's component registry, each under
 * a string equal to its class name; one call covers all three.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Physics {

void PhysicsComponents::Register()
{
    Engine::ComponentRegistry::Register<BoxCollider>("BoxCollider");
    Engine::ComponentRegistry::Register<MeshCollider>("MeshCollider");
    Engine::ComponentRegistry::Register<Rigidbody>("Rigidbody");
}

} // namespace Physics

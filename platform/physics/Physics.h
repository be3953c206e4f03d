#pragma once

#include "platform/render/Ray.h"

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
}

#include <limits>

// Our own small physics: box and mesh colliders, kinematic bodies, ray casts and the
// contacts of each fixed step.
namespace Physics {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};
    // Away from the surface, against the ray.
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The collider's object.
    Engine::GameObject* gameObject = nullptr;
};

// The nearest collider (box or mesh) the ray enters within aMaxDistance. A
// ray that starts inside a box does not hit that one.
bool Raycast(const Render::Ray& aRay, RaycastHit& aHit, float aMaxDistance = std::numeric_limits<float>::infinity());
// The same, distance first.
bool Raycast(const Render::Ray& aRay, float aMaxDistance, RaycastHit& aHit);

// One step of contacts: each body's colliders against all others; contacts
// that begin and end reach the body's listeners. The player's fixed step
// runs it once installed.
void Simulate();

// The player hook; again after Player::Reset (the runtime's physics layer).
void Install();
// Forgets the colliders, bodies and contacts.
void Reset();

// For the components.
void AddCollider(Collider* aCollider);
void RemoveCollider(Collider* aCollider);
void AddBody(Rigidbody* aBody);
void RemoveBody(Rigidbody* aBody);

} // namespace Physics

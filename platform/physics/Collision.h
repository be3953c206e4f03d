#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Physics {

class BoxCollider;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    // Away from the other collider, towards this one.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    BoxCollider* thisCollider = nullptr;
    BoxCollider* otherCollider = nullptr;
    // Negative: how deep the boxes overlap along the normal.
    float separation = 0.0f;
};

// What a body's behaviour hears about one collider it touches.
struct Collision {
    BoxCollider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
};

// Implemented by a behaviour on a body's object to hear its contacts; the
// calls come in the fixed step, after FixedUpdate.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& aCollision) = 0;
    virtual void OnCollisionExit(const Collision& aCollision) = 0;

protected:
    ~CollisionListener() = default;
};

} // namespace Physics

#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/physics/Collider.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Physics {

// A box in its object's space (centre and size), turned and scaled with the
// object. Only enabled colliders on active objects take part in contacts
// and ray casts; contacts are between boxes only.
class BoxCollider : public Engine::ComponentT<BoxCollider, Collider> {
public:
    static void DescribeProperties(Engine::PropertyTable<BoxCollider> aTable);

    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& aCenter) { _center = aCenter; }
    const glm::vec3& GetSize() const { return _size; }
    void SetSize(const glm::vec3& aSize) { _size = aSize; }

    // The box in world space: centre, axes (columns of the rotation) and half
    // extents along them.
    glm::vec3 GetWorldCenter() const;
    glm::quat GetWorldRotation() const;
    glm::vec3 GetWorldHalfExtents() const;

    // The point of the box nearest to aPoint (aPoint itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& aPoint) const;
    bool Contains(const glm::vec3& aPoint) const;

    bool Intersect(const Render::Ray& aRay, float aMaxDistance, RaycastHit& aHit) const override;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

} // namespace Physics

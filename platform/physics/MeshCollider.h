#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/physics/Collider.h"

#include <memory>

namespace Render {
class Mesh;
}

namespace Physics {

// The triangles of a mesh in its object's space, moved, turned and scaled
// with the object: its own mesh ("sharedMesh") or, without one, the mesh of
// the object's MeshFilter. Rays hit both faces of a triangle; a mesh takes
// no part in contacts.
class MeshCollider : public Engine::ComponentT<MeshCollider, Collider> {
public:
    static void DescribeProperties(Engine::PropertyTable<MeshCollider> aTable);

    const std::shared_ptr<Render::Mesh>& GetSharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Render::Mesh> aMesh) { _sharedMesh = std::move(aMesh); }
    // The mesh rays are cast against: the own one, else the MeshFilter's.
    std::shared_ptr<Render::Mesh> GetEffectiveMesh() const;

    bool Intersect(const Render::Ray& aRay, float aMaxDistance, RaycastHit& aHit) const override;

private:
    std::shared_ptr<Render::Mesh> _sharedMesh;
};

} // namespace Physics

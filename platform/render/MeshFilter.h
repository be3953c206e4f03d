#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"

#include <memory>

namespace Render {

class Mesh;

// Holds the mesh its object's MeshRenderer draws. Copies share the mesh.
class MeshFilter : public Engine::ComponentT<MeshFilter, Engine::Component> {
public:
    static void DescribeProperties(Engine::PropertyTable<MeshFilter> aTable);
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> aMesh) { _mesh = std::move(aMesh); }
    // Same as the shared mesh: meshes are not copied per filter.
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> aMesh) { _mesh = std::move(aMesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Render

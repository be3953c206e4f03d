#pragma once

#include "platform/render/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Render {

class Mesh;
class Texture2D;

// Builds a binary glTF (.glb) from meshes, materials and a node tree given in
// the engine's space; the inverse of GltfLoader's conversion is applied, so
// loading the written file gives the same data back.
class GltfWriter {
public:
    GltfWriter();
    ~GltfWriter();
    GltfWriter(const GltfWriter&) = delete;
    GltfWriter& operator=(const GltfWriter&) = delete;

    // Returns the material's index. The texture is embedded as PNG.
    int AddMaterial(const std::string& aName, const Color& aBaseColor,
                    const std::shared_ptr<Texture2D>& aBaseColorTexture = nullptr, float aMetallic = 0.0f,
                    float aRoughness = 0.5f);
    // One primitive per submesh, each with the material of the same position
    // in aSubMeshMaterials (-1 or missing: none). Returns the mesh index, or
    // -1 for an empty mesh.
    int AddMesh(const Mesh& aMesh, const std::vector<int>& aSubMeshMaterials = {});
    // aParent -1 makes a root node. Returns the node index, or -1 for a bad
    // mesh or parent index.
    int AddNode(const std::string& aName, int aMesh = -1, int aParent = -1,
                const glm::vec3& aPosition = glm::vec3(0.0f),
                const glm::quat& aRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                const glm::vec3& aScale = glm::vec3(1.0f));

    std::vector<std::uint8_t> WriteToMemory() const;
    bool WriteToFile(const std::string& aPath) const;

private:
    struct Data;
    std::unique_ptr<Data> _data;
};

} // namespace Render

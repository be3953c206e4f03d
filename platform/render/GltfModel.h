#pragma once

#include "platform/render/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Render {

class Mesh;
class Texture2D;

// What a glTF file holds, in the engine's space: meshes (one submesh per
// primitive), their materials and the node tree.
struct GltfModel {
    struct Material {
        std::string name;
        Color baseColor{1.0f};
        std::shared_ptr<Texture2D> baseColorTexture;
        float metallic = 1.0f;
        float roughness = 1.0f;
    };

    struct Node {
        std::string name;
        int mesh = -1;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::vector<int> children;
    };

    std::vector<std::shared_ptr<Mesh>> meshes;
    // Per mesh, the material index of each submesh (-1: none).
    std::vector<std::vector<int>> meshMaterials;
    std::vector<Material> materials;
    std::vector<Node> nodes;
    std::vector<int> rootNodes;
};

} // namespace Render

#pragma once

#include "platform/render/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Render {

class Mesh;
class Texture2D;

enum class GltfAlphaMode { Opaque, Mask, Blend };

// What a glTF file holds, in the engine's space: meshes (one submesh per
// primitive), their materials and the node tree.
struct GltfModel {
    // Where a texture is read: the mesh's coordinate slot (0: TEXCOORD_0, 1:
    // the material's secondTexCoord) and KHR_texture_transform in the engine's flipped rows,
    // uv' = rotate(uv * scale, rotation) + offset, the rotation counter-
    // clockwise in radians with v upwards.
    struct TextureMapping {
        int texCoord = 0;
        glm::vec2 scale{1.0f};
        glm::vec2 offset{0.0f};
        float rotation = 0.0f;

        bool operator==(const TextureMapping&) const = default;
    };

    // Factors are linear; colour textures hold sRGB texels, the others linear
    // data. Materials naming the same image and sampler share one texture.
    struct Material {
        std::string name;
        Color baseColor{1.0f};
        std::shared_ptr<Texture2D> baseColorTexture;
        TextureMapping baseColorMapping;
        float metallic = 1.0f;
        float roughness = 1.0f;
        // Roughness in G, metalness in B.
        std::shared_ptr<Texture2D> metallicRoughnessTexture;
        TextureMapping metallicRoughnessMapping;
        std::shared_ptr<Texture2D> normalTexture;
        TextureMapping normalMapping;
        float normalScale = 1.0f;
        std::shared_ptr<Texture2D> occlusionTexture;
        TextureMapping occlusionMapping;
        float occlusionStrength = 1.0f;
        Color emissive{0.0f, 0.0f, 0.0f, 1.0f};
        float emissiveStrength = 1.0f;
        std::shared_ptr<Texture2D> emissiveTexture;
        TextureMapping emissiveMapping;
        GltfAlphaMode alphaMode = GltfAlphaMode::Opaque;
        float alphaCutoff = 0.5f;
        bool doubleSided = false;
        // KHR_materials_clearcoat factors (the layer's own textures and
        // normal are not read).
        float clearcoat = 0.0f;
        float clearcoatRoughness = 0.0f;
        // The glTF set (TEXCOORD_n, n >= 1) its primitives' second slot
        // holds: the normal map's, else the lowest other one a map names.
        int secondTexCoord = 1;
    };

    struct Node {
        std::string name;
        int mesh = -1;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::vector<int> children;
    };

    // A mesh that could not be read is null here (and no node shows it).
    std::vector<std::shared_ptr<Mesh>> meshes;
    // Per mesh, the material index of each submesh (-1: none).
    std::vector<std::vector<int>> meshMaterials;
    std::vector<Material> materials;
    std::vector<Node> nodes;
    std::vector<int> rootNodes;
    // Material variants (KHR_materials_variants) by name, and per mesh and
    // submesh the material each variant gives it (variant -> material; -1
    // holds the submesh's own material, for variants that name none).
    std::vector<std::string> variants;
    std::vector<std::vector<std::map<int, int>>> meshVariants;

    // Puts the materials of the named variant on the submeshes it names;
    // false for an unknown name.
    bool SelectVariant(const std::string& aName)
    {
        const auto found = std::find(variants.begin(), variants.end(), aName);
        if (found == variants.end())
            return false;
        const int variant = static_cast<int>(found - variants.begin());
        for (std::size_t mesh = 0; mesh < meshVariants.size() && mesh < meshMaterials.size(); ++mesh) {
            for (std::size_t sub = 0; sub < meshVariants[mesh].size() && sub < meshMaterials[mesh].size(); ++sub) {
                const auto& mappings = meshVariants[mesh][sub];
                if (auto it = mappings.find(variant); it != mappings.end())
                    meshMaterials[mesh][sub] = it->second;
                else if (auto own = mappings.find(-1); own != mappings.end())
                    meshMaterials[mesh][sub] = own->second;
            }
        }
        return true;
    }
};

} // namespace Render

#pragma once

#include "platform/render/GltfModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Render {

class Material;

// Turns a loaded glTF model into scene objects: one object per node (named
// like it, with its local pose), a MeshFilter and MeshRenderer where the node
// has a mesh, and one material per glTF material made from the given shader
// with "_Color" and "_MainTex" from the base colour. The tree is walked
// without recursion; below a depth of 64 it is flattened (poses kept).
class GltfSceneBuilder {
public:
    // As a shader name: each material gets the metallic-roughness shader of
    // its alpha mode and sidedness, with every glTF material property.
    static constexpr const char* kPbr = "PBR";

    // The root is named aName and holds the scene's root nodes; it is made in
    // the active scene. Null for a model without nodes.
    static Engine::GameObject* Instantiate(const GltfModel& aModel, const std::string& aName,
                                           const std::string& aShaderName = "Standard");
    static std::vector<std::shared_ptr<Material>> CreateMaterials(const GltfModel& aModel,
                                                                  const std::string& aShaderName);
};

} // namespace Render

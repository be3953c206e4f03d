#include "platform/render/GltfSceneBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Texture2D.h"

namespace Render {

namespace {

void BuildNode(const GltfModel& aModel, int aIndex, Engine::Transform* aParent,
               const std::vector<std::shared_ptr<Material>>& aMaterials, std::vector<bool>& aVisited)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(aModel.nodes.size()) || aVisited[static_cast<std::size_t>(aIndex)])
        return;
    aVisited[static_cast<std::size_t>(aIndex)] = true;
    const GltfModel::Node& node = aModel.nodes[static_cast<std::size_t>(aIndex)];
    Engine::GameObject* object = Engine::GameObject::Create(node.name.empty() ? "Node" : node.name);
    Engine::Transform* transform = object->GetTransform();
    transform->SetParent(aParent, false);
    transform->SetLocalPosition(node.position);
    transform->SetLocalRotation(node.rotation);
    transform->SetLocalScale(node.scale);
    if (node.mesh >= 0 && node.mesh < static_cast<int>(aModel.meshes.size())) {
        const auto mesh = aModel.meshes[static_cast<std::size_t>(node.mesh)];
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        std::vector<std::shared_ptr<Material>> materials;
        const auto& slots = aModel.meshMaterials[static_cast<std::size_t>(node.mesh)];
        for (int slot : slots) {
            if (slot >= 0 && slot < static_cast<int>(aMaterials.size()))
                materials.push_back(aMaterials[static_cast<std::size_t>(slot)]);
            else
                materials.push_back(aMaterials.empty() ? nullptr : aMaterials.back());
        }
        object->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
    }
    for (int child : node.children)
        BuildNode(aModel, child, transform, aMaterials, aVisited);
}

} // namespace

std::vector<std::shared_ptr<Material>> GltfSceneBuilder::CreateMaterials(const GltfModel& aModel,
                                                                         const std::string& aShaderName)
{
    std::vector<std::shared_ptr<Material>> materials;
    for (const GltfModel::Material& source : aModel.materials) {
        auto material = Material::Create(aShaderName);
        if (!material)
            return {};
        material->SetName(source.name);
        material->SetColor(source.baseColor);
        if (source.baseColorTexture)
            material->SetMainTexture(source.baseColorTexture);
        materials.push_back(std::move(material));
    }
    // Primitives without a material get a plain one.
    auto fallback = Material::Create(aShaderName);
    if (!fallback)
        return {};
    fallback->SetName("Default");
    materials.push_back(std::move(fallback));
    return materials;
}

Engine::GameObject* GltfSceneBuilder::Instantiate(const GltfModel& aModel, const std::string& aName,
                                                  const std::string& aShaderName)
{
    if (aModel.rootNodes.empty()) {
        LogError("Render: glTF model " + aName + " has no nodes to instantiate");
        return nullptr;
    }
    const auto materials = CreateMaterials(aModel, aShaderName);
    if (materials.empty())
        return nullptr;
    Engine::GameObject* root = Engine::GameObject::Create(aName);
    std::vector<bool> visited(aModel.nodes.size(), false);
    for (int node : aModel.rootNodes)
        BuildNode(aModel, node, root->GetTransform(), materials, visited);
    return root;
}

} // namespace Render

/*
 * Builds a tree of game objects from a GltfModel. Instantiate has CreateMaterials make the
 * material list, then walks each root node with BuildTree, which creates an object per node, poses
 * it and lets AddRenderer attach the mesh with its materials. The list follows the order of the
 * model's materials with one default added at the end, and AddRenderer relies on that layout. The
 * visited array and the flattened flag are shared by the walks of one model.
 */
#include "platform/render/GltfSceneBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Texture2D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace Render {

namespace {

// Deeper trees are flattened: a node below this depth hangs from its
// ancestor at the limit with the pose it would have had, so the engine never
// walks a hierarchy deeper than this.
constexpr int kMaxDepth = 64;

glm::mat4 LocalMatrix(const GltfModel::Node& aNode)
{
    return glm::translate(glm::mat4(1.0f), aNode.position) * glm::mat4_cast(aNode.rotation) *
           glm::scale(glm::mat4(1.0f), aNode.scale);
}

// Splits a matrix back into position, rotation and scale, for poses that are a product of local
// matrices. Scale is the length of each axis column, and rotation is what remains once the columns
// are divided by it.
void SetPose(Engine::Transform& aTransform, const glm::mat4& aMatrix)
{
    glm::vec3 scale(glm::length(glm::vec3(aMatrix[0])), glm::length(glm::vec3(aMatrix[1])),
                    glm::length(glm::vec3(aMatrix[2])));
    // Lengths carry no sign, so a negative determinant, which means a mirrored pose, is put on X.
    // A scale of (1, -2, 1) comes out as (-1, 2, 1) with a half turn about Z, which is the same
    // transform.
    if (glm::determinant(glm::mat3(aMatrix)) < 0.0f)
        scale.x = -scale.x;
    aTransform.SetLocalPosition(glm::vec3(aMatrix[3]));
    // A zero scale would divide by zero, so the rotation is then left as the transform has it.
    if (scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f)
        aTransform.SetLocalRotation(glm::quat_cast(glm::mat3(
            glm::vec3(aMatrix[0]) / scale.x, glm::vec3(aMatrix[1]) / scale.y, glm::vec3(aMatrix[2]) / scale.z)));
    aTransform.SetLocalScale(scale);
}

void AddRenderer(const GltfModel& aModel, const GltfModel::Node& aNode, Engine::GameObject& aObject,
                 const std::vector<std::shared_ptr<Material>>& aMaterials)
{
    if (aNode.mesh < 0 || aNode.mesh >= static_cast<int>(aModel.meshes.size()) ||
        !aModel.meshes[static_cast<std::size_t>(aNode.mesh)])
        return;
    const auto mesh = aModel.meshes[static_cast<std::size_t>(aNode.mesh)];
    aObject.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    std::vector<std::shared_ptr<Material>> materials;
    const auto& slots = aModel.meshMaterials[static_cast<std::size_t>(aNode.mesh)];
    // Each submesh gets an entry, even for a slot of -1, so that later submeshes keep their place.
    // Such a slot takes the last material, the default: with two glTF materials the list holds
    // three, and slots {1, -1} pick entries 1 and 2.
    for (int slot : slots) {
        if (slot >= 0 && slot < static_cast<int>(aMaterials.size()))
            materials.push_back(aMaterials[static_cast<std::size_t>(slot)]);
        else
            materials.push_back(aMaterials.empty() ? nullptr : aMaterials.back());
    }
    aObject.AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

// Walks the tree with an explicit stack, parents before children.
void BuildTree(const GltfModel& aModel, int aRoot, Engine::Transform* aParent,
               const std::vector<std::shared_ptr<Material>>& aMaterials, std::vector<bool>& aVisited, bool& aFlattened)
{
    struct Pending {
        int node;
        Engine::Transform* parent;
        int depth;
        // The pose relative to the parent when the tree was flattened here.
        glm::mat4 offset;
    };
    std::vector<Pending> stack{{aRoot, aParent, 0, glm::mat4(1.0f)}};
    while (!stack.empty()) {
        // Copied, since pop_back destroys the element and the pushes below may reallocate the
        // stack.
        const Pending item = stack.back();
        stack.pop_back();
        // A node can be listed by two parents or sit in a cycle. Checking when it is popped makes
        // one object for it, under the parent that reaches it first, and lets the walk end.
        if (item.node < 0 || item.node >= static_cast<int>(aModel.nodes.size()) ||
            aVisited[static_cast<std::size_t>(item.node)])
            continue;
        aVisited[static_cast<std::size_t>(item.node)] = true;
        const GltfModel::Node& node = aModel.nodes[static_cast<std::size_t>(item.node)];
        Engine::GameObject* object = Engine::GameObject::Create(node.name.empty() ? "Node" : node.name);
        Engine::Transform* transform = object->GetTransform();
        transform->SetParent(item.parent, false);
        // Root nodes have depth 0, so nodes at depth 63 are the last to become parents, and
        // whatever lies deeper hangs from its ancestor there.
        const bool deep = item.depth >= kMaxDepth;
        if (deep) {
            aFlattened = true;
            SetPose(*transform, item.offset * LocalMatrix(node));
        } else {
            transform->SetLocalPosition(node.position);
            transform->SetLocalRotation(node.rotation);
            transform->SetLocalScale(node.scale);
        }
        AddRenderer(aModel, node, *object, aMaterials);
        // Children in reverse so that they are made in their file order.
        for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) {
            // A flattened node hands its own parent on to its children and multiplies its pose
            // into their offset. If the first one sits at (1, 0, 0) and its child at (0, 2, 0),
            // both unrotated and unscaled, the child is placed at (1, 2, 0).
            if (deep)
                stack.push_back({*it, item.parent, item.depth, item.offset * LocalMatrix(node)});
            else
                stack.push_back({*it, transform, item.depth + 1, glm::mat4(1.0f)});
        }
    }
}

} // namespace

namespace {

std::string PbrShaderName(const GltfModel::Material& aSource)
{
    std::string name = aSource.alphaMode == GltfAlphaMode::Blend ? "PBR/Transparent" : "PBR/Standard";
    return aSource.doubleSided ? name + " Double Sided" : name;
}

// A map's coordinate set and transform as the PBR shaders read them.
void SetMapping(Material& aMaterial, const std::string& aName, const GltfModel::TextureMapping& aMapping)
{
    if (aMapping == GltfModel::TextureMapping{})
        return;
    aMaterial.SetTextureScale(aName, aMapping.scale);
    aMaterial.SetTextureOffset(aName, aMapping.offset);
    // Holds cosine, sine and coordinate slot: no rotation on the second slot gives (1, 0, 1, 0).
    aMaterial.SetVector(aName + "_UV", glm::vec4(std::cos(aMapping.rotation), std::sin(aMapping.rotation),
                                                 static_cast<float>(aMapping.texCoord), 0.0f));
}

void SetPbrProperties(Material& aMaterial, const GltfModel::Material& aSource)
{
    auto texture = [&aMaterial](const char* aName, const std::shared_ptr<Texture2D>& aTexture,
                                const GltfModel::TextureMapping& aMapping) {
        if (aTexture) {
            aMaterial.SetTexture(aName, aTexture);
            SetMapping(aMaterial, aName, aMapping);
        }
    };
    // CreateMaterials has already set the main texture with its scale and offset; this adds the
    // rotation and coordinate slot.
    if (aSource.baseColorTexture)
        SetMapping(aMaterial, "_MainTex", aSource.baseColorMapping);
    aMaterial.SetFloat("_Metallic", aSource.metallic);
    aMaterial.SetFloat("_Roughness", aSource.roughness);
    texture("_MetallicRoughnessTex", aSource.metallicRoughnessTexture, aSource.metallicRoughnessMapping);
    texture("_BumpMap", aSource.normalTexture, aSource.normalMapping);
    aMaterial.SetFloat("_BumpScale", aSource.normalScale);
    texture("_OcclusionTex", aSource.occlusionTexture, aSource.occlusionMapping);
    // The strength is 1 by default, so it is replaced by 0 when there is no map.
    aMaterial.SetFloat("_OcclusionStrength", aSource.occlusionTexture ? aSource.occlusionStrength : 0.0f);
    const Color emissive = aSource.emissive * aSource.emissiveStrength;
    aMaterial.SetColor("_EmissionColor", Color(emissive.r, emissive.g, emissive.b, 1.0f));
    texture("_EmissionTex", aSource.emissiveTexture, aSource.emissiveMapping);
    // The cutoff is 0.5 by default even in opaque and blended materials, so it is passed on for
    // Mask alone.
    aMaterial.SetFloat("_AlphaCutoff", aSource.alphaMode == GltfAlphaMode::Mask ? aSource.alphaCutoff : 0.0f);
    aMaterial.SetFloat("_ClearCoat", aSource.clearcoat);
    aMaterial.SetFloat("_ClearCoatRoughness", aSource.clearcoatRoughness);
}

} // namespace

// The result has one material more than the model: index i belongs to glTF material i, and the
// last is the default. It is all or nothing, since skipping a failed material would shift the
// indices of those after it.
std::vector<std::shared_ptr<Material>> GltfSceneBuilder::CreateMaterials(const GltfModel& aModel,
                                                                         const std::string& aShaderName)
{
    const bool pbr = aShaderName == kPbr;
    std::vector<std::shared_ptr<Material>> materials;
    for (const GltfModel::Material& source : aModel.materials) {
        auto material = Material::Create(pbr ? PbrShaderName(source) : aShaderName);
        if (!material)
            return {};
        material->SetName(source.name);
        material->SetColor(source.baseColor);
        if (source.baseColorTexture) {
            material->SetMainTexture(source.baseColorTexture);
            // Shaders other than the PBR ones take scale and offset alone.
            material->SetMainTextureScale(source.baseColorMapping.scale);
            material->SetMainTextureOffset(source.baseColorMapping.offset);
        }
        if (pbr)
            SetPbrProperties(*material, source);
        materials.push_back(std::move(material));
    }
    // Primitives without a material get a plain one.
    auto fallback = Material::Create(pbr ? PbrShaderName({}) : aShaderName);
    if (!fallback)
        return {};
    fallback->SetName("Default");
    if (pbr)
        SetPbrProperties(*fallback, {});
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
    // Made before any object, so a failure here leaves nothing in the scene. The default material
    // keeps a successful list from being empty.
    const auto materials = CreateMaterials(aModel, aShaderName);
    if (materials.empty())
        return nullptr;
    Engine::GameObject* root = Engine::GameObject::Create(aName);
    // Shared by all root nodes, so a node reachable from two of them is made once.
    std::vector<bool> visited(aModel.nodes.size(), false);
    bool flattened = false;
    for (int node : aModel.rootNodes)
        BuildTree(aModel, node, root->GetTransform(), materials, visited, flattened);
    if (flattened)
        LogWarning("Render: glTF model " + aName + " is deeper than " + std::to_string(kMaxDepth) +
                   " levels; the deeper nodes hang from their ancestor at that depth");
    return root;
}

} // namespace Render

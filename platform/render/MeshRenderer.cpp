/*
 * Keeps a renderer's material slots and works out its world bounds and layer from its object. Two
 * parallel lists hold the slots: _materials and, at the same index, an _owned flag telling whether
 * the material already counts as this renderer's own. The shared setters clear the flag, the plain
 * setters set it, and GetMaterials clones the non-null materials whose flag is clear. Both lists
 * must change together, since GetMaterials indexes _owned by the position in _materials.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/CopyMembers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Render {

void MeshRenderer::CopyState(const Engine::Component& aOriginal)
{
    ComponentT::CopyState(aOriginal);
    // The block is not in the property table below, so it is copied here by hand; without this a
    // copy would lose its overrides.
    Engine::CopyMembers(aOriginal, *this, &MeshRenderer::_block);
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> aMaterials)
{
    _materials = std::move(aMaterials);
    _owned.assign(_materials.size(), false);
}

std::shared_ptr<Material> MeshRenderer::GetSharedMaterial() const
{
    return _materials.empty() ? nullptr : _materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> aMaterial)
{
    if (_materials.empty()) {
        _materials.push_back(std::move(aMaterial));
        _owned.push_back(false);
    } else {
        _materials.front() = std::move(aMaterial);
        _owned.front() = false;
    }
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::GetMaterials()
{
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        // Owned slots are skipped, so a second call clones nothing and earlier instances keep
        // their edits; null slots have nothing to clone.
        if (_owned[i] || !_materials[i])
            continue;
        auto instance = _materials[i]->Clone();
        instance->SetName(_materials[i]->GetName() + " (Instance)");
        _materials[i] = std::move(instance);
        _owned[i] = true;
    }
    return _materials;
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> aMaterials)
{
    _materials = std::move(aMaterials);
    _owned.assign(_materials.size(), true);
}

std::shared_ptr<Material> MeshRenderer::GetMaterial()
{
    // Goes through the whole list, so asking for the first material also clones the shared
    // materials in the other slots.
    const auto& materials = GetMaterials();
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> aMaterial)
{
    if (_materials.empty()) {
        _materials.push_back(std::move(aMaterial));
        _owned.push_back(true);
    } else {
        _materials.front() = std::move(aMaterial);
        _owned.front() = true;
    }
}

Bounds MeshRenderer::GetBounds() const
{
    const Engine::Transform* transform = GetTransform();
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!transform)
        return {};
    if (!filter || !filter->GetSharedMesh())
        return {transform->GetPosition(), glm::vec3(0.0f)};
    return filter->GetSharedMesh()->GetBounds().Transformed(transform->GetLocalToWorldMatrix());
}

int MeshRenderer::GetLayer() const
{
    return GetGameObject() ? GetGameObject()->GetLayer() : 0;
}

void MeshRenderer::DescribeProperties(Engine::PropertyTable<MeshRenderer> aTable)
{
    aTable.Field("enabled", &MeshRenderer::IsEnabled, &MeshRenderer::SetEnabled)
        .Field("castShadows", &MeshRenderer::GetCastShadows, &MeshRenderer::SetCastShadows)
        .AssetList<Material>("materials", &MeshRenderer::GetSharedMaterials, &MeshRenderer::SetSharedMaterials);
}

} // namespace Render

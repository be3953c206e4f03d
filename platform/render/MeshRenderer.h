#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/render/Bounds.h"
#include "platform/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace Render {

class Material;

// Draws the mesh of its object's MeshFilter, submesh i with material i.
// Shared materials may be used by many renderers; GetMaterials() turns this
// renderer's slots into its own copies first (once per slot), like a
// per-renderer instance. The property block overrides material values for
// this renderer only.
class MeshRenderer : public Engine::ComponentT<MeshRenderer, Engine::Component> {
public:
    static void DescribeProperties(Engine::PropertyTable<MeshRenderer> aTable);
    MeshRenderer() = default;
    // Copied by the property table: a copy shares the materials (and gets its
    // own instances on demand) and keeps the property block.
    MeshRenderer(const MeshRenderer&) = delete;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool aEnabled) { _enabled = aEnabled; }
    // Floors and other surfaces that only catch shadows turn this off: a
    // caster also widens the shadow maps and hides what lies under it from
    // the contact shadow.
    bool GetCastShadows() const { return _castShadows; }
    void SetCastShadows(bool aCast) { _castShadows = aCast; }

    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> aMaterials);
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> aMaterial);

    // This renderer's own materials: a slot holding a shared material gets a
    // copy named like it + " (Instance)".
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    // Takes the list as this renderer's own (no further copies).
    void SetMaterials(std::vector<std::shared_ptr<Material>> aMaterials);
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> aMaterial);

    // Copies the block's values in; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& aBlock) { _block = aBlock; }
    // Copies the current overrides out.
    void GetPropertyBlock(MaterialPropertyBlock& aBlock) const { aBlock = _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }
    const MaterialPropertyBlock& GetPropertyBlockRef() const { return _block; }

    // The mesh's bounds in world space (empty at the object's position
    // without a mesh).
    Bounds GetBounds() const;
    int GetLayer() const;

protected:
    void CopyState(const Engine::Component& aOriginal) override;

private:
    bool _enabled = true;
    bool _castShadows = true;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _owned;
    MaterialPropertyBlock _block;
};

} // namespace Render

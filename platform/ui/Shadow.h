/*
 * Holds the settings of a mesh effect that ModifyMesh reads each time it runs; the setters just
 * store them and do not rebuild a mesh.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/render/Color.h"
#include "platform/ui/MeshModifier.h"

#include <glm/vec2.hpp>

namespace UI {

// A copy of the graphic's mesh behind it, offset and in the shadow colour.
class Shadow : public Engine::ComponentT<Shadow, Engine::Behaviour>, public IMeshModifier {
public:
    static void DescribeProperties(Engine::PropertyTable<Shadow> aTable);
    Shadow() = default;
    Shadow(const Shadow&) = default;

    const Render::Color& GetEffectColor() const { return _effectColor; }
    void SetEffectColor(const Render::Color& aColor) { _effectColor = aColor; }
    glm::vec2 GetEffectDistance() const { return _effectDistance; }
    void SetEffectDistance(glm::vec2 aDistance) { _effectDistance = aDistance; }
    bool GetUseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool aUse) { _useGraphicAlpha = aUse; }

    void ModifyMesh(VertexHelper& aHelper) override;

private:
    // Red, green and blue replace the vertex colour rather than tinting it.
    Render::Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    // Added to the vertex positions: one unit right and one down.
    glm::vec2 _effectDistance{1.0f, -1.0f};
    // When true, fading the graphic's vertices fades the shadow too.
    bool _useGraphicAlpha = true;
};

} // namespace UI

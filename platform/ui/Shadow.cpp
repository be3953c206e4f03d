/*
 * Replaces a mesh with two copies of itself, the first shifted and recoloured as the shadow, the
 * second unchanged.
 */
#include "platform/ui/Shadow.h"
#include "platform/engine/PropertyTable.h"

#include <vector>

namespace UI {

void Shadow::ModifyMesh(VertexHelper& aHelper)
{
    // Both lists are copied by value, because Clear empties the helper before they are read again.
    const std::vector<UIVertex> vertices = aHelper.GetVertices();
    const std::vector<std::uint32_t> indices = aHelper.GetIndices();
    aHelper.Clear();
    // The shadow first, so the graphic draws over it.
    for (int pass = 0; pass < 2; ++pass) {
        // Indices count from the start of their own copy. For a quad of 4 vertices the second pass
        // adds 4, so index 2 becomes 6.
        const int start = aHelper.GetCurrentVertCount();
        for (UIVertex vertex : vertices) {
            if (pass == 0) {
                vertex.position.x += _effectDistance.x;
                vertex.position.y += _effectDistance.y;
                // A half-transparent vertex under an effect alpha of 0.5 gives a shadow alpha of
                // 0.25.
                const float alpha = _useGraphicAlpha ? _effectColor.a * vertex.color.a : _effectColor.a;
                vertex.color = Render::Color(_effectColor.r, _effectColor.g, _effectColor.b, alpha);
            }
            aHelper.AddVert(vertex);
        }
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            aHelper.AddTriangle(start + static_cast<int>(indices[i]), start + static_cast<int>(indices[i + 1]),
                                start + static_cast<int>(indices[i + 2]));
        }
    }
}

void Shadow::DescribeProperties(Engine::PropertyTable<Shadow> aTable)
{
    aTable.Field("effectColor", &Shadow::GetEffectColor, &Shadow::SetEffectColor)
        .Field("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance)
        .Field("useGraphicAlpha", &Shadow::GetUseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

} // namespace UI

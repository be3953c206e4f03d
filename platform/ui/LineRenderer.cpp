/*
 * Draws a polyline as one separate quad per pair of neighbouring points and tests pointer hits
 * against the same segments. The setters change the points or the thickness and mark the vertices
 * dirty, so the mesh is filled again from the new values. Fewer than two points give neither mesh
 * nor hits.
 */
#include "platform/ui/LineRenderer.h"
#include "platform/engine/PropertyTable.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace UI {

void LineRenderer::SetPoints(std::vector<glm::vec2> aPoints)
{
    _points = std::move(aPoints);
    SetVerticesDirty();
}

void LineRenderer::SetPoint(int aIndex, glm::vec2 aPoint)
{
    if (aIndex < 0) {
        return;
    }
    // Grows the list to reach the index: setting point 4 of a two-point line adds points 2 and 3
    // at the origin.
    if (static_cast<std::size_t>(aIndex) >= _points.size()) {
        _points.resize(static_cast<std::size_t>(aIndex) + 1, glm::vec2(0.0f));
    }
    _points[static_cast<std::size_t>(aIndex)] = aPoint;
    SetVerticesDirty();
}

void LineRenderer::SetLineThickness(float aThickness)
{
    _thickness = std::max(0.0f, aThickness);
    SetVerticesDirty();
}

bool LineRenderer::Raycast(glm::vec2 aLocalPoint) const
{
    const float half = _thickness * 0.5f;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const glm::vec2 a = _points[i - 1];
        const glm::vec2 b = _points[i];
        const glm::vec2 ab = b - a;
        const float length2 = glm::dot(ab, ab);
        // t is the nearest place on the segment, 0 at a and 1 at b; a zero-length segment is
        // tested as a point. From (0,0) to (10,0) with thickness 4, the point (12,0) gives t =
        // 1.2, clamped to 1, and a distance of 2, which still hits.
        const float t = length2 > 0.0f ? std::clamp(glm::dot(aLocalPoint - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
        if (glm::length(aLocalPoint - (a + ab * t)) <= half) {
            return true;
        }
    }
    return false;
}

void LineRenderer::OnPopulateMesh(VertexHelper& aHelper, float)
{
    const float half = _thickness * 0.5f;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const glm::vec2 a = _points[i - 1];
        const glm::vec2 b = _points[i];
        const glm::vec2 direction = b - a;
        const float length = glm::length(direction);
        // Two equal points have no direction, and the division below would be by zero.
        if (length <= 0.0f) {
            continue;
        }
        // The direction turned a quarter left, half a thickness long: (10,0) with thickness 4
        // gives (0,2), so the quad spans y from -2 to 2.
        const glm::vec2 normal = glm::vec2(-direction.y, direction.x) / length * half;
        const int start = aHelper.GetCurrentVertCount();
        aHelper.AddVert({glm::vec3(a - normal, 0.0f), GetColor(), glm::vec2(0.0f, 0.0f)});
        aHelper.AddVert({glm::vec3(a + normal, 0.0f), GetColor(), glm::vec2(0.0f, 1.0f)});
        aHelper.AddVert({glm::vec3(b + normal, 0.0f), GetColor(), glm::vec2(1.0f, 1.0f)});
        aHelper.AddVert({glm::vec3(b - normal, 0.0f), GetColor(), glm::vec2(1.0f, 0.0f)});
        aHelper.AddTriangle(start, start + 1, start + 2);
        aHelper.AddTriangle(start + 2, start + 3, start);
    }
}

void LineRenderer::DescribeProperties(Engine::PropertyTable<LineRenderer> aTable)
{
    Graphic::DescribeProperties(aTable);
    aTable.Field("points", &LineRenderer::GetPoints, &LineRenderer::SetPoints)
        .Field("lineThickness", &LineRenderer::GetLineThickness, &LineRenderer::SetLineThickness);
}

} // namespace UI

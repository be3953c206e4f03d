/*
 * Collects the vertices and triangle indices of a graphic's mesh in two growing lists. AddVert
 * appends to one and AddTriangle to the other, with AddQuad doing both for a rectangle. Indices
 * refer to positions in the vertex list, so the two belong together and Clear empties both.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace UI {

struct UIVertex {
    glm::vec3 position{0.0f}; // local units of the graphic's rect transform
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

// The mesh a graphic fills: vertices and triangles.
class VertexHelper {
public:
    void Clear()
    {
        _vertices.clear();
        _indices.clear();
    }
    int GetCurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    void AddVert(const UIVertex& aVertex) { _vertices.push_back(aVertex); }
    // The indices are stored without a range check, so each must name a vertex that exists by the
    // time the mesh is used.
    void AddTriangle(int a, int b, int c)
    {
        _indices.push_back(static_cast<std::uint32_t>(a));
        _indices.push_back(static_cast<std::uint32_t>(b));
        _indices.push_back(static_cast<std::uint32_t>(c));
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 aUvMin, glm::vec2 aUvMax, const glm::vec4& aColor)
    {
        // Taken before the four corners are added, so the indices point at this quad. With 4
        // vertices present, the triangles are 4, 5, 6 and 6, 7, 4, sharing the diagonal from
        // bottom-left to top-right.
        const int start = GetCurrentVertCount();
        AddVert({glm::vec3(aMin.x, aMin.y, 0.0f), aColor, glm::vec2(aUvMin.x, aUvMin.y)});
        AddVert({glm::vec3(aMin.x, aMax.y, 0.0f), aColor, glm::vec2(aUvMin.x, aUvMax.y)});
        AddVert({glm::vec3(aMax.x, aMax.y, 0.0f), aColor, glm::vec2(aUvMax.x, aUvMax.y)});
        AddVert({glm::vec3(aMax.x, aMin.y, 0.0f), aColor, glm::vec2(aUvMax.x, aUvMin.y)});
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }

    std::vector<UIVertex>& GetVertices() { return _vertices; }
    const std::vector<UIVertex>& GetVertices() const { return _vertices; }
    const std::vector<std::uint32_t>& GetIndices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace UI

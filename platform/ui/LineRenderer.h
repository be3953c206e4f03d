#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/ui/Graphic.h"

#include <glm/vec2.hpp>

#include <vector>

namespace UI {

// A polyline through points in the rectangle's local units, of a given
// thickness, drawn in the graphic's colour.
class LineRenderer : public Engine::ComponentT<LineRenderer, Graphic> {
public:
    static void DescribeProperties(Engine::PropertyTable<LineRenderer> aTable);
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    const std::vector<glm::vec2>& GetPoints() const { return _points; }
    void SetPoints(std::vector<glm::vec2> aPoints);
    void SetPoint(int aIndex, glm::vec2 aPoint);
    float GetLineThickness() const { return _thickness; }
    void SetLineThickness(float aThickness);

    // Hits are taken along the line, not over the whole rectangle.
    bool Raycast(glm::vec2 aLocalPoint) const override;

protected:
    void OnPopulateMesh(VertexHelper& aHelper, float aPixelsPerUnit) override;

private:
    std::vector<glm::vec2> _points;
    float _thickness = 2.0f;
};

} // namespace UI

/*
 * A plain float rectangle whose far edges are worked out from corner and size when asked for, so
 * changing x or y moves it without resizing it.
 */
#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// An axis-aligned rectangle: position of the minimum corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The size is a plain difference: MinMax(1, 2, 4, 6) gives {1, 2, 3, 4}. Corners in the wrong
    // order are not swapped and give a negative size.
    static Rect MinMax(float aXMin, float aYMin, float aXMax, float aYMax)
    {
        return Rect{aXMin, aYMin, aXMax - aXMin, aYMax - aYMin};
    }

    float GetXMin() const { return x; }
    float GetYMin() const { return y; }
    float GetXMax() const { return x + width; }
    float GetYMax() const { return y + height; }
    glm::vec2 GetPosition() const { return {x, y}; }
    glm::vec2 GetSize() const { return {width, height}; }
    glm::vec2 GetCenter() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 GetMin() const { return {GetXMin(), GetYMin()}; }
    glm::vec2 GetMax() const { return {GetXMax(), GetYMax()}; }

    // Inclusive of the minimum edges, exclusive of the maximum ones.
    bool Contains(const glm::vec2& aPoint) const
    {
        return aPoint.x >= GetXMin() && aPoint.x < GetXMax() && aPoint.y >= GetYMin() && aPoint.y < GetYMax();
    }

    // Strict on every side, so rectangles that only share an edge do not overlap: x 0..2 against x
    // 2..3 fails on 2 < 2.
    bool Overlaps(const Rect& aOther) const
    {
        return aOther.GetXMax() > GetXMin() && aOther.GetXMin() < GetXMax() && aOther.GetYMax() > GetYMin() &&
               aOther.GetYMin() < GetYMax();
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine

#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Render {

// Axis-aligned box given by centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds MinMax(const glm::vec3& aMin, const glm::vec3& aMax)
    {
        return {(aMin + aMax) * 0.5f, (aMax - aMin) * 0.5f};
    }

    glm::vec3 GetMin() const { return center - extents; }
    glm::vec3 GetMax() const { return center + extents; }
    glm::vec3 GetSize() const { return extents * 2.0f; }

    void Encapsulate(const glm::vec3& aPoint);
    void Encapsulate(const Bounds& aOther);
    bool Contains(const glm::vec3& aPoint) const;
    bool Intersects(const Bounds& aOther) const;
    // The box around this one after aMatrix (the eight corners transformed).
    Bounds Transformed(const glm::mat4& aMatrix) const;

    bool operator==(const Bounds&) const = default;
};

} // namespace Render

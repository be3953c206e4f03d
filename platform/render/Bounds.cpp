/*
 * Grows, tests and transforms boxes stored as centre and half size. Growing and testing work on
 * the corners from GetMin and GetMax, and growing converts back through MinMax.
 */
#include "platform/render/Bounds.h"

#include <glm/common.hpp>

namespace Render {

// A default-made box is the point at the origin, so growing one keeps the origin inside; start
// from a first point to avoid that.
void Bounds::Encapsulate(const glm::vec3& aPoint)
{
    *this = MinMax(glm::min(GetMin(), aPoint), glm::max(GetMax(), aPoint));
}

void Bounds::Encapsulate(const Bounds& aOther)
{
    *this = MinMax(glm::min(GetMin(), aOther.GetMin()), glm::max(GetMax(), aOther.GetMax()));
}

bool Bounds::Contains(const glm::vec3& aPoint) const
{
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    return aPoint.x >= min.x && aPoint.y >= min.y && aPoint.z >= min.z && aPoint.x <= max.x && aPoint.y <= max.y &&
           aPoint.z <= max.z;
}

// The comparisons include equality, so boxes that only share a face intersect.
bool Bounds::Intersects(const Bounds& aOther) const
{
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    const glm::vec3 otherMin = aOther.GetMin();
    const glm::vec3 otherMax = aOther.GetMax();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

Bounds Bounds::Transformed(const glm::mat4& aMatrix) const
{
    // Centre moves with the matrix; the half size grows by the absolute
    // values of the rotation-scale part (exact for an axis-aligned box).
    const glm::vec3 newCenter = glm::vec3(aMatrix * glm::vec4(center, 1.0f));
    glm::vec3 newExtents(0.0f);
    for (int column = 0; column < 3; ++column) {
        // A quarter turn about z takes half sizes (2, 1, 1) to (1, 2, 1).
        newExtents += glm::abs(glm::vec3(aMatrix[column])) * extents[column];
    }
    return {newCenter, newExtents};
}

} // namespace Render

/*
 * Builds a tangent and a handedness sign per vertex in two passes. The first walks the triangles,
 * solves the u and v directions of each and adds them to its corners' sums, weighted by
 * CornerAngle. The second turns a used vertex's sums into a unit tangent and w, with
 * AnyPerpendicular standing in when the u sum leaves nothing usable.
 */
#include "platform/render/Tangents.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

float CornerAngle(const glm::vec3& aCorner, const glm::vec3& aNext, const glm::vec3& aPrevious)
{
    const glm::vec3 a = aNext - aCorner;
    const glm::vec3 b = aPrevious - aCorner;
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 0.0f)
        return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN and spoil the sums.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f));
}

glm::vec3 AnyPerpendicular(const glm::vec3& aNormal)
{
    // An axis nearly parallel to the normal would leave almost nothing after the projection, so Y
    // replaces X from |x| = 0.9 on.
    const glm::vec3 axis = std::abs(aNormal.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 t = axis - aNormal * glm::dot(aNormal, axis);
    const float length = glm::length(t);
    return length > 0.0f ? t / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

} // namespace

void GenerateTangents(const std::vector<glm::vec3>& aPositions, const std::vector<glm::vec3>& aNormals,
                      const std::vector<glm::vec2>& aUVs, const std::vector<std::uint32_t>& aIndices,
                      std::vector<glm::vec4>& aTangents)
{
    const std::size_t count = aPositions.size();
    if (aNormals.size() != count || aUVs.size() != count || aTangents.size() != count)
        return;
    std::vector<glm::vec3> uSum(count, glm::vec3(0.0f));
    std::vector<glm::vec3> vSum(count, glm::vec3(0.0f));
    std::vector<bool> used(count, false);
    for (std::size_t i = 0; i + 2 < aIndices.size(); i += 3) {
        const std::uint32_t corner[3] = {aIndices[i], aIndices[i + 1], aIndices[i + 2]};
        if (corner[0] >= count || corner[1] >= count || corner[2] >= count)
            continue;
        // Marked before the uv test, so a vertex whose triangles have no uv area still reaches the
        // fallback tangent.
        for (std::uint32_t index : corner)
            used[index] = true;
        const glm::vec3& p0 = aPositions[corner[0]];
        const glm::vec3 e1 = aPositions[corner[1]] - p0;
        const glm::vec3 e2 = aPositions[corner[2]] - p0;
        const glm::vec2 d1 = aUVs[corner[1]] - aUVs[corner[0]];
        const glm::vec2 d2 = aUVs[corner[2]] - aUVs[corner[0]];
        const float area = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(area) < 1e-12f)
            continue;
        // Positions as a linear function of uv: dP/du and dP/dv.
        glm::vec3 u = (e1 * d2.y - e2 * d1.y) / area;
        glm::vec3 v = (e2 * d1.x - e1 * d2.x) / area;
        const float uLength = glm::length(u);
        const float vLength = glm::length(v);
        if (!(uLength > 0.0f) || !(vLength > 0.0f) || !std::isfinite(uLength) || !std::isfinite(vLength))
            continue;
        u /= uLength;
        v /= vLength;
        for (int k = 0; k < 3; ++k) {
            // Angle weights make the split of a flat face irrelevant: a 90° corner cut into two of
            // 45° adds the same total.
            const float weight =
                CornerAngle(aPositions[corner[k]], aPositions[corner[(k + 1) % 3]], aPositions[corner[(k + 2) % 3]]);
            uSum[corner[k]] += u * weight;
            vSum[corner[k]] += v * weight;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!used[i])
            continue;
        const glm::vec3& n = aNormals[i];
        glm::vec3 t = uSum[i] - n * glm::dot(n, uSum[i]);
        const float length = glm::length(t);
        t = length > 1e-8f ? t / length : AnyPerpendicular(n);
        // With normal +Z, u along -X and v along +Y (a mirrored island), cross(n, t) is -Y, the
        // dot product is negative and w becomes -1.
        const float w = glm::dot(glm::cross(n, t), vSum[i]) < 0.0f ? -1.0f : 1.0f;
        aTangents[i] = glm::vec4(t, w);
    }
}

} // namespace Render

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Render {

// Per-vertex tangent frames for normal maps, for the vertices that
// aIndices (a triangle list) uses; other entries of aTangents stay as they
// are. Each triangle adds its u and v directions (solved from its edges and
// their uv differences, each normalised) to its corners, weighted by the
// corner's angle; per vertex the sum of the u directions is made
// perpendicular to the normal and the sign of the v directions' sum against
// glm::cross(normal, tangent) is kept in w (+1 or -1), so mirrored uv
// islands get the opposite handedness. A vertex whose triangles have no uv
// area gets any tangent perpendicular to its normal, w +1.
// aTangents must hold one entry per vertex.
void GenerateTangents(const std::vector<glm::vec3>& aPositions, const std::vector<glm::vec3>& aNormals,
                      const std::vector<glm::vec2>& aUVs, const std::vector<std::uint32_t>& aIndices,
                      std::vector<glm::vec4>& aTangents);

} // namespace Render

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Render {

// Decodes the geometry of a KHR_draco_mesh_compression primitive (libdraco).
// The data comes from outside: whatever the bytes say, the result is either
// complete and consistent (every stream one entry per vertex, every index
// below the vertex count) or refused with a reason.
class GltfDracoDecoder {
public:
    // One primitive's vertex streams in glTF's own space (right-handed, v
    // downwards); empty streams were not in the file.
    struct Primitive {
        std::vector<glm::vec3> positions;
        std::vector<glm::vec3> normals;
        std::vector<glm::vec2> uvs;
        std::vector<glm::vec2> uvs2;
        std::vector<glm::vec4> colors;
        // TANGENT (xyz, handedness in w); never compressed here.
        std::vector<glm::vec4> tangents;
        std::vector<std::uint32_t> indices;
    };

    // aAttributes maps glTF attribute names ("POSITION", "NORMAL",
    // "TEXCOORD_0", "TEXCOORD_1", "COLOR_0") to the ids of the compressed
    // attributes; others are ignored. At most aMaxVertices vertices.
    static bool Decode(const std::uint8_t* aData, std::size_t aSize, const std::map<std::string, int>& aAttributes,
                       std::size_t aMaxVertices, Primitive& aOut, std::string& aWhy);
};

} // namespace Render

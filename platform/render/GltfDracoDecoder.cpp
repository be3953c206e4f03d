/*
 * Turns a Draco-compressed triangle mesh into plain vertex streams and an index list. Decode first
 * settles the geometry type and the vertex and triangle counts, then reads positions, the optional
 * streams and last the indices. ReadAttribute resizes a stream to the point count, so all filled
 * streams share one length, and every index is tested against that count. A failure leaves a
 * reason in aWhy and may leave aOut partly filled, so its contents count only after true.
 */
#include "platform/render/GltfDracoDecoder.h"

#include <draco/compression/decode.h>
#include <draco/mesh/mesh.h>

#include <array>
#include <limits>

namespace Render {

namespace {

// Reads one attribute of N components for every point; false when the
// attribute is missing or holds another number of components.
template <int N>
bool ReadAttribute(const draco::Mesh& aMesh, int aId, std::vector<glm::vec<N, float>>& aOut, std::string& aWhy,
                   const std::string& aName)
{
    const draco::PointAttribute* attribute =
        aId >= 0 ? aMesh.GetAttributeByUniqueId(static_cast<std::uint32_t>(aId)) : nullptr;
    if (!attribute || !attribute->IsValid()) {
        aWhy = "its compressed " + aName + " is missing";
        return false;
    }
    if (attribute->num_components() != N) {
        aWhy = "its compressed " + aName + " has " + std::to_string(attribute->num_components()) + " components";
        return false;
    }
    const std::size_t points = aMesh.num_points();
    aOut.resize(points);
    std::array<float, N> value{};
    for (std::size_t i = 0; i < points; ++i) {
        // Draco can store a value once and map several points to it, so points 0 and 5 may both
        // name value 2; reading by point number would mix values up. The mapped index is checked
        // against the attribute's size before ConvertValue uses it.
        const draco::AttributeValueIndex index =
            attribute->mapped_index(draco::PointIndex(static_cast<std::uint32_t>(i)));
        if (index.value() >= attribute->size() || !attribute->ConvertValue<float, N>(index, value.data())) {
            aWhy = "its compressed " + aName + " cannot be read";
            return false;
        }
        for (int c = 0; c < N; ++c)
            aOut[i][c] = value[static_cast<std::size_t>(c)];
    }
    return true;
}

// -1 stands for an attribute the file does not name: Decode skips an optional stream on it, while
// for POSITION it goes on to ReadAttribute, which reports it as missing.
int IdOf(const std::map<std::string, int>& aAttributes, const char* aName)
{
    const auto it = aAttributes.find(aName);
    return it == aAttributes.end() ? -1 : it->second;
}

} // namespace

bool GltfDracoDecoder::Decode(const std::uint8_t* aData, std::size_t aSize,
                              const std::map<std::string, int>& aAttributes, std::size_t aMaxVertices, Primitive& aOut,
                              std::string& aWhy)
{
    aOut = {};
    if (!aData || aSize == 0) {
        aWhy = "its compressed data is empty";
        return false;
    }
    draco::DecoderBuffer buffer;
    buffer.Init(reinterpret_cast<const char*>(aData), aSize);
    const auto type = draco::Decoder::GetEncodedGeometryType(&buffer);
    if (!type.ok() || type.value() != draco::TRIANGULAR_MESH) {
        aWhy = "its compressed data is not a triangle mesh";
        return false;
    }
    draco::Decoder decoder;
    auto decoded = decoder.DecodeMeshFromBuffer(&buffer);
    if (!decoded.ok() || !decoded.value()) {
        aWhy = "its compressed data cannot be decoded" +
               (decoded.ok() ? std::string() : " (" + decoded.status().error_msg_string() + ")");
        return false;
    }
    const draco::Mesh& mesh = *decoded.value();
    const std::size_t points = mesh.num_points();
    // Bounds the allocations that follow, since each stream gets one entry per point. The 32-bit
    // limit keeps point numbers within the index type, and zero points are refused too, so a
    // decoded primitive has at least one vertex.
    if (points == 0 || points > aMaxVertices ||
        points > static_cast<std::size_t>(std::numeric_limits<std::uint32_t>::max())) {
        aWhy = "its compressed data has " + std::to_string(points) + " vertices";
        return false;
    }
    if (static_cast<std::size_t>(mesh.num_faces()) > aMaxVertices) {
        aWhy = "its compressed data has too many triangles";
        return false;
    }
    if (!ReadAttribute<3>(mesh, IdOf(aAttributes, "POSITION"), aOut.positions, aWhy, "POSITION"))
        return false;
    // An optional stream with an id must be readable; only an absent id leaves it empty.
    if (const int id = IdOf(aAttributes, "NORMAL");
        id >= 0 && !ReadAttribute<3>(mesh, id, aOut.normals, aWhy, "NORMAL"))
        return false;
    if (const int id = IdOf(aAttributes, "TEXCOORD_0");
        id >= 0 && !ReadAttribute<2>(mesh, id, aOut.uvs, aWhy, "TEXCOORD_0"))
        return false;
    if (const int id = IdOf(aAttributes, "TEXCOORD_1");
        id >= 0 && !ReadAttribute<2>(mesh, id, aOut.uvs2, aWhy, "TEXCOORD_1"))
        return false;
    // Colours may hold three or four components; three are widened with an alpha of 1, so (0.2,
    // 0.4, 0.6) becomes (0.2, 0.4, 0.6, 1). A null attribute goes to the second branch, where
    // ReadAttribute gives the reason.
    if (const int id = IdOf(aAttributes, "COLOR_0"); id >= 0) {
        const draco::PointAttribute* attribute = mesh.GetAttributeByUniqueId(static_cast<std::uint32_t>(id));
        if (attribute && attribute->num_components() == 3) {
            std::vector<glm::vec3> rgb;
            if (!ReadAttribute<3>(mesh, id, rgb, aWhy, "COLOR_0"))
                return false;
            for (const glm::vec3& color : rgb)
                aOut.colors.emplace_back(color, 1.0f);
        } else if (!ReadAttribute<4>(mesh, id, aOut.colors, aWhy, "COLOR_0")) {
            return false;
        }
    }
    aOut.indices.reserve(static_cast<std::size_t>(mesh.num_faces()) * 3);
    for (draco::FaceIndex face(0); face < mesh.num_faces(); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t index = mesh.face(face)[corner].value();
            if (index >= points) {
                aWhy = "its compressed data has indices beyond its vertices";
                return false;
            }
            aOut.indices.push_back(index);
        }
    }
    return true;
}

} // namespace Render

/*
 * Turns glTF 2 text or binary files into a GltfModel in the engine's left-handed space with v
 * upwards. Load finds the JSON, checks it against limits, rewrites parts tinygltf would refuse or
 * read unchecked, and only then lets tinygltf parse, with callbacks that confine outside files to
 * the model's folder. Materials are converted first, because meshes need their material's second
 * coordinate set; then come meshes, nodes and root nodes. An unusable mesh or image is left out
 * with a warning unless the caller requires that mesh, while a bad document, node transform or
 * node tree refuses the whole file.
 */
#include "platform/render/GltfLoader.h"

#include "platform/engine/JsonLimited.h"
#include "platform/render/GltfDracoDecoder.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Tangents.h"
#include "platform/render/Texture2D.h"

#include "platform/render/TinyGltfConfig.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

namespace Render {

namespace {

// Far above any product model, low enough that a forged count cannot make
// us allocate without bound.
constexpr std::size_t kMaxElements = std::size_t{1} << 26;

// Extensions a file may require that this loader understands: quantized
// attributes are read like any other component type.
const char* const kSupportedRequired[] = {"KHR_mesh_quantization", "KHR_materials_emissive_strength",
                                          "KHR_materials_clearcoat", "KHR_texture_transform",
                                          "KHR_draco_mesh_compression"};

// What one model may hold. Far above any product model; low enough that a
// forged file is refused before it costs minutes or gigabytes.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
constexpr std::size_t kMaxNodes = 100000;
constexpr std::size_t kMaxMeshes = 10000;
// Summed over all meshes, since one mesh may hold many primitives and each triangle primitive
// becomes a submesh of its own.
constexpr std::size_t kMaxPrimitives = 20000;
constexpr std::size_t kMaxMaterials = 4096;
constexpr std::size_t kMaxAccessors = 200000;
// A file-wide total of 4,194,304 declared vertices, against the 67,108,864 elements kMaxElements
// grants one accessor. CheckDocument adds up the POSITION counts to test it.
constexpr std::uint64_t kMaxVertices = std::uint64_t{1} << 22;

// The data URIs tinygltf decodes; any other "data:" text it would take for a
// file name.
const char* const kDataUriHeads[] = {"data:application/octet-stream;base64,",
                                     "data:application/gltf-buffer;base64,",
                                     "data:image/png;base64,",
                                     "data:image/jpeg;base64,",
                                     "data:image/bmp;base64,",
                                     "data:image/gif;base64,",
                                     "data:text/plain;base64,"};

// A glTF file's JSON: the whole text, or a binary file's first chunk. False
// for a binary file whose chunk does not fit in it.
bool JsonPart(const std::vector<std::uint8_t>& aBytes, bool& aBinary, std::string_view& aJson)
{
    // The four-byte magic alone decides between the two forms. aBinary is set even when the
    // function then returns false, and the size test keeps memcmp inside short files.
    aBinary = aBytes.size() >= 4 && std::memcmp(aBytes.data(), "glTF", 4) == 0;
    if (!aBinary) {
        aJson = std::string_view(reinterpret_cast<const char*>(aBytes.data()), aBytes.size());
        return true;
    }
    std::uint32_t length = 0;
    // A binary file opens with a 12-byte header and an 8-byte chunk header, so the JSON starts at
    // byte 20 and its length stands at byte 12. Subtracting 20 from a size known to be at least 20
    // cannot wrap: a 100-byte file may name at most 80 bytes of JSON.
    if (aBytes.size() < 20)
        return false;
    std::memcpy(&length, aBytes.data() + 12, 4);
    if (length > aBytes.size() - 20)
        return false;
    // The view points into aBytes, so it is valid only while those bytes live unchanged.
    aJson = std::string_view(reinterpret_cast<const char*>(aBytes.data()) + 20, length);
    return true;
}

std::string CountLimit(const char* aWhat, std::uint64_t aCount, std::uint64_t aLimit)
{
    return "it holds " + std::to_string(aCount) + " " + aWhat + ", more than the limit of " + std::to_string(aLimit);
}

// The checks made on the document before tinygltf sees it: its depth and
// size through our own reader (tinygltf's conversion of extras and
// extensions recurses once per level), its version, how much it holds, and
// data URIs that are no data tinygltf can decode. aError says what is wrong.
bool CheckDocument(const nlohmann::json& aDocument, std::string& aError)
{
    if (!aDocument.is_object()) {
        aError = "its JSON is not an object";
        return false;
    }
    const auto asset = aDocument.find("asset");
    if (asset != aDocument.end() && asset->is_object()) {
        const auto version = asset->find("version");
        // A document without an asset or version passes here and is left to tinygltf. A version
        // must be text of at least three characters starting with "2.", so "2.0" passes, while
        // "1.0", "2" and the number 2.0 are refused; the number is described by DescribeJson
        // because it has no text to show.
        if (version != asset->end()) {
            const std::string text = version->is_string() ? version->get<std::string>() : std::string();
            if (text.size() < 3 || text.compare(0, 2, "2.") != 0) {
                aError = "asset version " + (version->is_string() ? text : Engine::DescribeJson(*version)) +
                         " is not supported (glTF 2.x only)";
                return false;
            }
        }
    }
    // Null for a key that is absent or holds no array, so malformed sections are skipped here
    // instead of being counted.
    const auto list = [&aDocument](const char* aKey) -> const nlohmann::json* {
        const auto it = aDocument.find(aKey);
        return it != aDocument.end() && it->is_array() ? &*it : nullptr;
    };
    const struct {
        const char* key;
        const char* what;
        std::size_t limit;
    } counts[] = {{"nodes", "nodes", kMaxNodes},
                  {"meshes", "meshes", kMaxMeshes},
                  {"materials", "materials", kMaxMaterials},
                  {"accessors", "accessors", kMaxAccessors}};
    for (const auto& count : counts) {
        if (const nlohmann::json* items = list(count.key); items && items->size() > count.limit) {
            aError = CountLimit(count.what, items->size(), count.limit);
            return false;
        }
    }
    const nlohmann::json* accessors = list("accessors");
    std::uint64_t primitives = 0;
    std::uint64_t vertices = 0;
    if (const nlohmann::json* meshes = list("meshes")) {
        for (const nlohmann::json& mesh : *meshes) {
            const auto found = mesh.is_object() ? mesh.find("primitives") : mesh.end();
            if (!mesh.is_object() || found == mesh.end() || !found->is_array())
                continue;
            primitives += found->size();
            if (primitives > kMaxPrimitives) {
                aError = CountLimit("primitives", primitives, kMaxPrimitives);
                return false;
            }
            // Counts vertices the way ConvertMesh will hold them: an uncompressed primitive copies
            // its whole POSITION accessor, so two primitives sharing one of 3,000,000 elements
            // count 6,000,000 and go past the limit.
            for (const nlohmann::json& primitive : *found) {
                const nlohmann::json* position = nullptr;
                if (primitive.is_object() && primitive.contains("attributes") && primitive["attributes"].is_object() &&
                    primitive["attributes"].contains("POSITION"))
                    position = &primitive["attributes"]["POSITION"];
                if (!position || !position->is_number_unsigned() || !accessors ||
                    position->get<std::uint64_t>() >= accessors->size())
                    continue;
                // A count above what any accessor may hold is the mesh's own
                // fault (it is left out, or refused when asked for).
                const nlohmann::json& accessor = (*accessors)[position->get<std::size_t>()];
                if (accessor.is_object() && accessor.contains("count") && accessor["count"].is_number_unsigned() &&
                    accessor["count"].get<std::uint64_t>() <= kMaxElements)
                    vertices += accessor["count"].get<std::uint64_t>();
                // Testing after each addition keeps the sum from wrapping: it is at most
                // kMaxVertices before, and one step adds at most kMaxElements.
                if (vertices > kMaxVertices) {
                    aError = "its meshes hold more than the limit of " + std::to_string(kMaxVertices) + " vertices";
                    return false;
                }
            }
        }
    }
    for (const char* key : {"buffers", "images"}) {
        const nlohmann::json* items = list(key);
        for (std::size_t i = 0; items && i < items->size(); ++i) {
            const nlohmann::json& item = (*items)[i];
            const auto uri = item.is_object() ? item.find("uri") : item.end();
            if (!item.is_object() || uri == item.end() || !uri->is_string())
                continue;
            const std::string& text = uri->get_ref<const std::string&>();
            // The scheme is recognised in any letter case, but the supported heads are matched
            // exactly, so "DATA:image/png;base64," is seen as a data URI and refused. Names
            // without the scheme are left for ReadConfinedFile to judge.
            if (text.size() < 5 || !std::equal(text.begin(), text.begin() + 5, "data:", [](char aLeft, char aRight) {
                    return std::tolower(static_cast<unsigned char>(aLeft)) == aRight;
                }))
                continue;
            if (std::none_of(std::begin(kDataUriHeads), std::end(kDataUriHeads),
                             [&text](const char* aHead) { return text.rfind(aHead, 0) == 0; })) {
                aError = std::string(key).substr(0, std::strlen(key) - 1) + " " + std::to_string(i) +
                         " has a data URI that is not base64 data of a supported type";
                return false;
            }
        }
    }
    return true;
}

// Zero marks a component type the loader does not read; ReadAccessor refuses it before the size is
// used in any product.
std::size_t ComponentSize(int aType)
{
    switch (aType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    case TINYGLTF_COMPONENT_TYPE_INT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
    default:
        return 0;
    }
}

// The bytes of aCount elements of aElementSize, aStride apart, from aOffset
// into a buffer view; null unless all of them lie inside the view and the
// view inside its buffer. Written so that no sum or product can wrap.
const std::uint8_t* ViewBytes(const tinygltf::Model& aModel, int aView, std::size_t aOffset, std::size_t aCount,
                              std::size_t aElementSize, std::size_t aStride, std::string& aWhy)
{
    if (aView < 0 || static_cast<std::size_t>(aView) >= aModel.bufferViews.size()) {
        aWhy = "names a missing buffer view";
        return nullptr;
    }
    const tinygltf::BufferView& view = aModel.bufferViews[static_cast<std::size_t>(aView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= aModel.buffers.size()) {
        aWhy = "names a missing buffer";
        return nullptr;
    }
    const std::size_t size = aModel.buffers[static_cast<std::size_t>(view.buffer)].data.size();
    // The view's length is compared with what is left after its offset, not as offset plus length,
    // which could wrap for huge values. In a 100-byte buffer with an offset of 90, a length of 10
    // fits and 11 does not.
    if (view.byteOffset > size || view.byteLength > size - view.byteOffset) {
        aWhy = "has a buffer view beyond its buffer";
        return nullptr;
    }
    if (aOffset > view.byteLength) {
        aWhy = "starts beyond its buffer view";
        return nullptr;
    }
    const std::size_t available = view.byteLength - aOffset;
    // The last element needs only its own size, not a whole stride. With 40 bytes available,
    // elements of 12 and a stride of 16, (40 - 12) / 16 gives 1, so two elements fit, at bytes 0
    // to 11 and 16 to 27. The first test keeps the subtraction from wrapping, and aStride has to
    // be above zero because it divides.
    if (aCount > 0 && (aElementSize > available || (aCount - 1) > (available - aElementSize) / aStride)) {
        aWhy = "reaches beyond its buffer view";
        return nullptr;
    }
    return aModel.buffers[static_cast<std::size_t>(view.buffer)].data.data() + view.byteOffset + aOffset;
}

// Gives one component as a float, scaled to 0..1 or -1..1 when the accessor is normalized. Values
// wider than a byte are copied with memcpy, since their address in the buffer need not be aligned
// for the type.
float ReadFloat(const std::uint8_t* aData, int aType, bool aNormalized)
{
    switch (aType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float value;
        std::memcpy(&value, aData, sizeof value);
        return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return aNormalized ? aData[0] / 255.0f : aData[0];
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto value = static_cast<float>(static_cast<std::int8_t>(aData[0]));
        // A signed byte runs from -128 to 127, so -128 / 127 would be about -1.008; the clamp
        // makes both -128 and -127 give exactly -1. The signed 16-bit case below does the same
        // with 32767.
        return aNormalized ? std::max(value / 127.0f, -1.0f) : value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value;
        std::memcpy(&value, aData, sizeof value);
        return aNormalized ? value / 65535.0f : value;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t value;
        std::memcpy(&value, aData, sizeof value);
        return aNormalized ? std::max(value / 32767.0f, -1.0f) : value;
    }
    default:
        return 0.0f;
    }
}

bool IsIndexType(int aType)
{
    return aType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE || aType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
           aType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

// Unsigned integer components only (indices); others read as an index no
// mesh has.
std::uint32_t ReadIndex(const std::uint8_t* aData, int aType, bool)
{
    switch (aType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return aData[0];
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value;
        std::memcpy(&value, aData, sizeof value);
        return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t value;
        std::memcpy(&value, aData, sizeof value);
        return value;
    }
    // The largest 32-bit value lies above any count ReadAccessor accepts, so a range test on it
    // fails instead of picking a real element.
    default:
        return UINT32_MAX;
    }
}

// Reads an accessor of aComponents components per element into a flat
// array, sparse substitutions applied. aWhy says what is wrong otherwise.
template <typename T, typename Convert>
bool ReadAccessor(const tinygltf::Model& aModel, int aIndex, int aComponents, std::vector<T>& aOut, Convert aConvert,
                  std::string& aWhy)
{
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= aModel.accessors.size()) {
        aWhy = "accessor " + std::to_string(aIndex) + " is missing";
        return false;
    }
    const tinygltf::Accessor& accessor = aModel.accessors[static_cast<std::size_t>(aIndex)];
    const std::string name = "accessor " + std::to_string(aIndex) + " ";
    // The caller fixes the component count, so three-component data asked for as four stops here
    // instead of being split wrongly into elements.
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != aComponents) {
        aWhy = name + "has the wrong element type";
        return false;
    }
    const std::size_t componentSize = ComponentSize(accessor.componentType);
    if (componentSize == 0) {
        aWhy = name + "has an unknown component type";
        return false;
    }
    // This bound comes before the allocation and before the product count * components, which it
    // keeps small: at most 67,108,864 elements of up to the four components the callers ask for.
    if (accessor.count > kMaxElements) {
        aWhy = name + "has too many elements";
        return false;
    }
    const std::size_t components = static_cast<std::size_t>(aComponents);
    const std::size_t elementSize = componentSize * components;
    const std::size_t count = accessor.count;
    // A sparse accessor may have no buffer view; its elements then start as these zeros, as glTF
    // defines, and only the substituted ones change.
    aOut.assign(count * components, T{});
    if (accessor.bufferView >= 0) {
        // A stride of 0 in the view means tightly packed elements. A larger one allows interleaved
        // streams: positions of 12 bytes with a stride of 32 are read at bytes 0, 32 and 64. A
        // stride below the element size is refused, as elements would overlap. A missing view
        // keeps the default here, and ViewBytes then reports it.
        std::size_t stride = elementSize;
        if (static_cast<std::size_t>(accessor.bufferView) < aModel.bufferViews.size()) {
            const std::size_t viewStride = aModel.bufferViews[static_cast<std::size_t>(accessor.bufferView)].byteStride;
            if (viewStride > 0)
                stride = viewStride;
        }
        if (stride < elementSize) {
            aWhy = name + "has a stride below its element size";
            return false;
        }
        std::string why;
        const std::uint8_t* data =
            ViewBytes(aModel, accessor.bufferView, accessor.byteOffset, count, elementSize, stride, why);
        if (!data) {
            aWhy = name + why;
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t c = 0; c < components; ++c)
                aOut[i * components + c] =
                    aConvert(data + i * stride + c * componentSize, accessor.componentType, accessor.normalized);
        }
    } else if (!accessor.sparse.isSparse) {
        aWhy = name + "has no data";
        return false;
    }
    if (!accessor.sparse.isSparse)
        return true;

    // Substitutions overwrite elements after the base data is in place, so this part has to come
    // last. Their number may not exceed the element count, and the offsets are tested for negative
    // values before the casts to size_t, where -1 would become a huge offset.
    const auto& sparse = accessor.sparse;
    const std::size_t indexSize = ComponentSize(sparse.indices.componentType);
    if (sparse.count < 0 || static_cast<std::size_t>(sparse.count) > count || sparse.indices.byteOffset < 0 ||
        sparse.values.byteOffset < 0 || !IsIndexType(sparse.indices.componentType)) {
        aWhy = name + "has bad sparse substitutions";
        return false;
    }
    const auto substitutions = static_cast<std::size_t>(sparse.count);
    std::string why;
    // Both tables are tightly packed, so the element size doubles as the stride. The values are
    // only looked up once the indices are found, so why describes whichever lookup failed first.
    const std::uint8_t* indices =
        ViewBytes(aModel, sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset), substitutions,
                  indexSize, indexSize, why);
    const std::uint8_t* values =
        indices ? ViewBytes(aModel, sparse.values.bufferView, static_cast<std::size_t>(sparse.values.byteOffset),
                            substitutions, elementSize, elementSize, why)
                : nullptr;
    if (!values) {
        aWhy = name + "sparse data " + why;
        return false;
    }
    for (std::size_t k = 0; k < substitutions; ++k) {
        const std::uint32_t target = ReadIndex(indices + k * indexSize, sparse.indices.componentType, false);
        if (target >= count) {
            aWhy = name + "substitutes an element beyond its count";
            return false;
        }
        for (std::size_t c = 0; c < components; ++c)
            aOut[target * components + c] =
                aConvert(values + k * elementSize + c * componentSize, accessor.componentType, accessor.normalized);
    }
    return true;
}

// Reads into a flat float array and regroups it, so six floats with N = 3 become two vectors. aOut
// keeps its old contents on failure, which lets ReadPrimitive try four colour components and then
// three.
template <int N>
bool ReadVectors(const tinygltf::Model& aModel, int aIndex, std::vector<glm::vec<N, float>>& aOut, std::string& aWhy)
{
    std::vector<float> flat;
    if (!ReadAccessor(aModel, aIndex, N, flat, &ReadFloat, aWhy))
        return false;
    aOut.resize(flat.size() / N);
    for (std::size_t i = 0; i < aOut.size(); ++i) {
        for (int c = 0; c < N; ++c)
            aOut[i][c] = flat[i * N + static_cast<std::size_t>(c)];
    }
    return true;
}

// Refuses signed and float components up front: ReadAccessor accepts them by size, and ReadIndex
// would turn each into UINT32_MAX, which would show up later only as an index out of range. A
// missing accessor passes this test so that ReadAccessor reports it.
bool ReadIndices(const tinygltf::Model& aModel, int aIndex, std::vector<std::uint32_t>& aOut, std::string& aWhy)
{
    if (aIndex >= 0 && static_cast<std::size_t>(aIndex) < aModel.accessors.size() &&
        !IsIndexType(aModel.accessors[static_cast<std::size_t>(aIndex)].componentType)) {
        aWhy = "accessor " + std::to_string(aIndex) + " is not of an unsigned integer type";
        return false;
    }
    return ReadAccessor(aModel, aIndex, 1, aOut, &ReadIndex, aWhy);
}

// -1 says the primitive lacks the attribute. ReadPrimitive skips an optional stream on it, while
// for POSITION the -1 goes on to ReadAccessor and fails there as a missing accessor.
int AttributeOf(const tinygltf::Primitive& aPrimitive, const char* aName)
{
    auto it = aPrimitive.attributes.find(aName);
    return it == aPrimitive.attributes.end() ? -1 : it->second;
}

// glTF is right-handed; mirroring X gives the engine's left-handed space and
// keeps the on-screen winding of front faces.
glm::vec3 MirrorX(const glm::vec3& aValue)
{
    return {-aValue.x, aValue.y, aValue.z};
}

// The variant -> material mappings of a primitive; entries naming a missing
// variant or material are left out.
std::map<int, int> VariantMappings(const tinygltf::Model& aModel, const tinygltf::Primitive& aPrimitive,
                                   std::size_t aVariantCount)
{
    std::map<int, int> result;
    const auto extension = aPrimitive.extensions.find("KHR_materials_variants");
    if (extension == aPrimitive.extensions.end())
        return result;
    // Key -1 holds the primitive's own material beside the variant numbers, which start at 0. A
    // primitive without the extension gives an empty map, so the key also tells the two cases
    // apart. Load later resets this entry to -1 if the file lacks the material.
    result[-1] = aPrimitive.material;
    const tinygltf::Value& mappings = extension->second.Get("mappings");
    if (!mappings.IsArray())
        return result;
    for (std::size_t i = 0; i < mappings.ArrayLen(); ++i) {
        const tinygltf::Value& mapping = mappings.Get(static_cast<int>(i));
        const tinygltf::Value& material = mapping.Get("material");
        const tinygltf::Value& variants = mapping.Get("variants");
        if (!material.IsInt() || material.Get<int>() < 0 ||
            static_cast<std::size_t>(material.Get<int>()) >= aModel.materials.size() || !variants.IsArray())
            continue;
        for (std::size_t k = 0; k < variants.ArrayLen(); ++k) {
            const tinygltf::Value& variant = variants.Get(static_cast<int>(k));
            // A later mapping naming the same variant replaces an earlier one. For a mapping with
            // material 4 and variants [0, 2], the result gains 0 -> 4 and 2 -> 4.
            if (variant.IsInt() && variant.Get<int>() >= 0 &&
                static_cast<std::size_t>(variant.Get<int>()) < aVariantCount)
                result[variant.Get<int>()] = material.Get<int>();
        }
    }
    return result;
}

std::string TexCoordName(int aSet)
{
    return "TEXCOORD_" + std::to_string(aSet);
}

// Reads a primitive's streams from its accessors, TEXCOORD_<aSecondSet> as
// the second set. aWhy names what is wrong.
bool ReadPrimitive(const tinygltf::Model& aModel, const tinygltf::Primitive& aPrimitive, int aSecondSet,
                   GltfDracoDecoder::Primitive& aOut, std::string& aWhy)
{
    std::string why;
    // Positions come first because their count is the length the other streams are held to.
    if (!ReadVectors<3>(aModel, AttributeOf(aPrimitive, "POSITION"), aOut.positions, why)) {
        aWhy = "no readable positions (" + why + ")";
        return false;
    }
    const std::size_t count = aOut.positions.size();
    if (count == 0) {
        aWhy = "no positions (its POSITION accessor has a count of 0)";
        return false;
    }
    const int normalAccessor = AttributeOf(aPrimitive, "NORMAL");
    const int uvAccessor = AttributeOf(aPrimitive, "TEXCOORD_0");
    const int uv2Accessor = AttributeOf(aPrimitive, TexCoordName(aSecondSet).c_str());
    const int colorAccessor = AttributeOf(aPrimitive, "COLOR_0");
    const int tangentAccessor = AttributeOf(aPrimitive, "TANGENT");
    // A stream that is present but unreadable or of another length refuses the primitive, since
    // ConvertMesh indexes all streams with one counter. A stream the file does not name stays
    // empty and gets placeholders there.
    if (normalAccessor >= 0 &&
        (!ReadVectors<3>(aModel, normalAccessor, aOut.normals, why) || aOut.normals.size() != count)) {
        aWhy = "unreadable normals " + why;
        return false;
    }
    if (uvAccessor >= 0 && (!ReadVectors<2>(aModel, uvAccessor, aOut.uvs, why) || aOut.uvs.size() != count)) {
        aWhy = "unreadable texture coordinates " + why;
        return false;
    }
    if (uv2Accessor >= 0 && (!ReadVectors<2>(aModel, uv2Accessor, aOut.uvs2, why) || aOut.uvs2.size() != count)) {
        aWhy = "unreadable second texture coordinates " + why;
        return false;
    }
    if (tangentAccessor >= 0 &&
        (!ReadVectors<4>(aModel, tangentAccessor, aOut.tangents, why) || aOut.tangents.size() != count)) {
        aWhy = "unreadable tangents " + why;
        return false;
    }
    if (colorAccessor >= 0) {
        std::vector<glm::vec3> rgb;
        // COLOR_0 may have three or four components, and the type is not looked up: a failed read
        // as four leads to one as three, with alpha 1. If both fail the colours stay empty, and
        // the length test below refuses them.
        if (ReadVectors<4>(aModel, colorAccessor, aOut.colors, why)) {
        } else if (ReadVectors<3>(aModel, colorAccessor, rgb, why)) {
            for (const glm::vec3& color : rgb)
                aOut.colors.emplace_back(color, 1.0f);
        }
        if (aOut.colors.size() != count) {
            aWhy = "unreadable colours " + why;
            return false;
        }
    }
    if (aPrimitive.indices >= 0) {
        if (!ReadIndices(aModel, aPrimitive.indices, aOut.indices, why)) {
            aWhy = "unreadable indices (" + why + ")";
            return false;
        }
    } else {
        // Without an index accessor the vertices are used in order, so 6 vertices give 0 to 5,
        // which is two triangles in list mode.
        aOut.indices.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            aOut.indices[i] = static_cast<std::uint32_t>(i);
    }
    return true;
}

// Reads a KHR_draco_mesh_compression primitive: its streams come from the
// compressed buffer view, not from its accessors.
bool ReadDracoPrimitive(const tinygltf::Model& aModel, const tinygltf::Value& aExtension, int aSecondSet,
                        GltfDracoDecoder::Primitive& aOut, std::string& aWhy)
{
    const tinygltf::Value& view = aExtension.Get("bufferView");
    const tinygltf::Value& attributes = aExtension.Get("attributes");
    if (!view.IsInt() || !attributes.IsObject()) {
        aWhy = "compressed without a buffer view or attributes";
        return false;
    }
    std::map<std::string, int> ids;
    for (const std::string& key : attributes.Keys()) {
        const tinygltf::Value& id = attributes.Get(key);
        if (!id.IsInt() || id.Get<int>() < 0) {
            aWhy = "compressed attribute " + key + " has no id";
            return false;
        }
        ids[key] = id.Get<int>();
    }
    // The decoder fills the second set from "TEXCOORD_1".
    if (aSecondSet != 1) {
        ids.erase("TEXCOORD_1");
        if (auto it = ids.find(TexCoordName(aSecondSet)); it != ids.end()) {
            ids["TEXCOORD_1"] = it->second;
            ids.erase(it);
        }
    }
    const int viewIndex = view.Get<int>();
    std::string why;
    std::size_t length = 0;
    if (viewIndex >= 0 && static_cast<std::size_t>(viewIndex) < aModel.bufferViews.size())
        length = aModel.bufferViews[static_cast<std::size_t>(viewIndex)].byteLength;
    // The compressed data is checked as one element as long as the whole view, so the stride of 1
    // only serves as a divisor. An empty view or a bad view index leads to no lookup and an empty
    // why, which gives the "is missing" message.
    const std::uint8_t* bytes = length > 0 ? ViewBytes(aModel, viewIndex, 0, 1, length, 1, why) : nullptr;
    if (!bytes) {
        aWhy = "compressed data " + (why.empty() ? std::string("is missing") : why);
        return false;
    }
    return GltfDracoDecoder::Decode(bytes, length, ids, kMaxElements, aOut, aWhy);
}

// Triangle lists from strips and fans, each triangle wound as the first one;
// triangles with a repeated corner (strip restarts) are left out.
std::vector<std::uint32_t> ToTriangleList(const std::vector<std::uint32_t>& aIndices, int aMode)
{
    std::vector<std::uint32_t> triangles;
    if (aIndices.size() < 3)
        return triangles;
    triangles.reserve((aIndices.size() - 2) * 3);
    for (std::size_t i = 0; i + 2 < aIndices.size(); ++i) {
        std::uint32_t a;
        std::uint32_t b;
        std::uint32_t c;
        if (aMode == TINYGLTF_MODE_TRIANGLE_FAN) {
            a = aIndices[0];
            b = aIndices[i + 1];
            c = aIndices[i + 2];
        } else if (i % 2 == 0) {
            a = aIndices[i];
            b = aIndices[i + 1];
            c = aIndices[i + 2];
        } else {
            // Each odd strip triangle runs the other way round, so its first two corners are
            // swapped: the strip 0 1 2 3 gives 0 1 2 and then 2 1 3. A fan over the same indices
            // gives 0 1 2 and 0 2 3.
            a = aIndices[i + 1];
            b = aIndices[i];
            c = aIndices[i + 2];
        }
        if (a == b || b == c || a == c)
            continue;
        triangles.insert(triangles.end(), {a, b, c});
    }
    return triangles;
}

const char* NonTriangleKind(int aMode)
{
    switch (aMode) {
    case TINYGLTF_MODE_POINTS:
        return "points";
    case TINYGLTF_MODE_LINE:
    case TINYGLTF_MODE_LINE_LOOP:
    case TINYGLTF_MODE_LINE_STRIP:
        return "lines";
    default:
        return "an unknown mode";
    }
}

// Joins the primitives of one mesh into shared vertex arrays, one submesh each. Every accepted
// primitive adds one entry to submeshes, tangentWork, aMaterials and aVariants, so the four stay
// parallel; a skipped one is dropped before any of them grows. On false the output lists may hold
// entries of earlier primitives, which Load clears, and aMesh has not been written to.
bool ConvertMesh(const tinygltf::Model& aModel, const tinygltf::Mesh& aSource,
                 const std::vector<GltfModel::Material>& aSourceMaterials, Mesh& aMesh, std::vector<int>& aMaterials,
                 std::vector<std::map<int, int>>& aVariants, std::size_t aVariantCount, std::string& aError)
{
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec2> uvs2;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec4> tangents;
    std::vector<std::vector<std::uint32_t>> submeshes;
    // Per submesh: tangents to make once the normals are final, from the
    // second uv set or the first.
    struct TangentWork {
        bool make = false;
        bool secondSet = false;
    };
    std::vector<TangentWork> tangentWork;
    bool anyNormals = false;
    bool anyUVs = false;
    bool anyUVs2 = false;
    bool anyColors = false;
    bool anyTangents = false;
    int skipped = 0;
    const std::string name = "mesh " + aSource.name + ": ";

    for (const tinygltf::Primitive& primitive : aSource.primitives) {
        const int mode = primitive.mode == -1 ? TINYGLTF_MODE_TRIANGLES : primitive.mode;
        if (mode != TINYGLTF_MODE_TRIANGLES && mode != TINYGLTF_MODE_TRIANGLE_STRIP &&
            mode != TINYGLTF_MODE_TRIANGLE_FAN) {
            LogWarning("Render: glTF " + name + "a primitive of " + NonTriangleKind(mode) +
                       " is not drawn (only triangles are)");
            ++skipped;
            continue;
        }
        const GltfModel::Material* material =
            primitive.material >= 0 && static_cast<std::size_t>(primitive.material) < aSourceMaterials.size()
                ? &aSourceMaterials[static_cast<std::size_t>(primitive.material)]
                : nullptr;
        if (primitive.material >= 0 && !material)
            LogWarning("Render: glTF " + name + "a primitive names material " + std::to_string(primitive.material) +
                       ", which the file does not hold; it is drawn with the default material");
        // The set chosen by AssignTextureSlots; without a material TEXCOORD_1 fills the second
        // slot.
        const int secondSet = material ? material->secondTexCoord : 1;
        GltfDracoDecoder::Primitive data;
        std::string why;
        const auto draco = primitive.extensions.find("KHR_draco_mesh_compression");
        const bool read = draco != primitive.extensions.end()
                              ? ReadDracoPrimitive(aModel, draco->second, secondSet, data, why)
                              : ReadPrimitive(aModel, primitive, secondSet, data, why);
        if (!read) {
            aError = name + why;
            return false;
        }
        if (mode != TINYGLTF_MODE_TRIANGLES)
            data.indices = ToTriangleList(data.indices, mode);
        const std::vector<glm::vec3>& positions = data.positions;
        const std::vector<glm::vec3>& primitiveNormals = data.normals;
        const std::vector<glm::vec2>& primitiveUVs = data.uvs;
        const std::vector<glm::vec2>& primitiveUVs2 = data.uvs2;
        const std::vector<glm::vec4>& primitiveColors = data.colors;
        std::vector<std::uint32_t> indices = std::move(data.indices);
        const std::size_t count = positions.size();
        // One NaN or infinite position would spread to whatever is computed from the vertices,
        // such as recalculated normals, so it refuses the mesh.
        if (std::any_of(positions.begin(), positions.end(), [](const glm::vec3& aPosition) {
                return !std::isfinite(aPosition.x) || !std::isfinite(aPosition.y) || !std::isfinite(aPosition.z);
            })) {
            aError = name + "a position is not a finite number";
            return false;
        }
        // The subtraction cannot wrap, as the sum so far passed this same test. Keeping the total
        // at or below 67,108,864 also lets every vertex number fit in 32 bits when base is added
        // below.
        if (count > kMaxElements - vertices.size()) {
            aError = name + "too many vertices";
            return false;
        }
        // The indices are tested against this primitive's own count, before base shifts them;
        // afterwards a bad index could land on another primitive's vertex unnoticed. Their number
        // must also be a multiple of 3, as the submesh is a triangle list.
        if (indices.size() % 3 != 0 ||
            std::any_of(indices.begin(), indices.end(), [count](std::uint32_t aIndex) { return aIndex >= count; })) {
            aError = name + "indices beyond its vertices";
            return false;
        }

        const auto base = static_cast<std::uint32_t>(vertices.size());
        // With 4 vertices already in the arrays, the next primitive's indices 0 1 2 become 4 5 6.
        for (std::uint32_t& index : indices)
            index += base;
        // The arrays take an entry per vertex even for streams this primitive lacks, so that one
        // index addresses the same vertex in all of them. Missing colours become white, and v is
        // flipped to the engine's upward rows: 0.25 turns into 0.75.
        for (std::size_t i = 0; i < count; ++i) {
            vertices.push_back(MirrorX(positions[i]));
            normals.push_back(primitiveNormals.empty() ? glm::vec3(0.0f) : MirrorX(primitiveNormals[i]));
            uvs.push_back(primitiveUVs.empty() ? glm::vec2(0.0f)
                                               : glm::vec2(primitiveUVs[i].x, 1.0f - primitiveUVs[i].y));
            uvs2.push_back(primitiveUVs2.empty() ? glm::vec2(0.0f)
                                                 : glm::vec2(primitiveUVs2[i].x, 1.0f - primitiveUVs2[i].y));
            colors.push_back(primitiveColors.empty() ? glm::vec4(1.0f) : primitiveColors[i]);
            // Mirroring X turns the handedness: glTF's bitangent is
            // cross(n, t) * w there, cross(n', t') * -w here.
            tangents.push_back(data.tangents.empty() ? glm::vec4(0.0f)
                                                     : glm::vec4(MirrorX(glm::vec3(data.tangents[i])),
                                                                 data.tangents[i].w < 0.0f ? 1.0f : -1.0f));
        }
        anyNormals = anyNormals || !primitiveNormals.empty();
        anyUVs = anyUVs || !primitiveUVs.empty();
        anyUVs2 = anyUVs2 || !primitiveUVs2.empty();
        anyColors = anyColors || !primitiveColors.empty();
        // Normal maps without supplied tangents get generated ones.
        TangentWork work;
        // Tangents are generated only for a primitive that has a normal map, lacks tangents of its
        // own and has the coordinates they are made from. By now texCoord names a slot, 0 or 1, as
        // AssignTextureSlots left it; a normal map on slot 1 falls back to the first set if the
        // second is empty.
        work.make = data.tangents.empty() && material && material->normalTexture;
        work.secondSet = material && material->normalMapping.texCoord == 1 && !primitiveUVs2.empty();
        if (work.make && (work.secondSet ? primitiveUVs2.empty() : primitiveUVs.empty()))
            work.make = false;
        anyTangents = anyTangents || !data.tangents.empty() || work.make;
        tangentWork.push_back(work);
        submeshes.push_back(std::move(indices));
        aMaterials.push_back(primitive.material);
        aVariants.push_back(VariantMappings(aModel, primitive, aVariantCount));
    }
    if (submeshes.empty()) {
        aError = name + "no triangles" +
                 (skipped > 0 ? " (" + std::to_string(skipped) + " primitive(s) of points or lines)" : "");
        return false;
    }

    aMesh.SetVertices(std::move(vertices));
    // A stream no primitive supplied is not set at all, so the placeholders pushed above do not
    // reach the mesh.
    if (anyUVs)
        aMesh.SetUVs(std::move(uvs));
    if (anyUVs2)
        aMesh.SetUV2s(std::move(uvs2));
    if (anyColors)
        aMesh.SetColors(std::move(colors));
    aMesh.SetSubMeshCount(static_cast<int>(submeshes.size()));
    for (std::size_t i = 0; i < submeshes.size(); ++i)
        aMesh.SetTriangles(std::move(submeshes[i]), static_cast<int>(i));
    // Normals have to be settled before tangents, because GenerateTangents is given the mesh's own
    // normals; the triangles are set earlier for the same reason.
    if (anyNormals)
        aMesh.SetNormals(std::move(normals));
    else
        aMesh.RecalculateNormals();
    if (anyTangents) {
        // The array already holds the supplied tangents, mirrored; only submeshes marked in
        // tangentWork are worked on, each with its own triangles and coordinate set.
        for (std::size_t i = 0; i < submeshes.size(); ++i) {
            if (tangentWork[i].make)
                GenerateTangents(aMesh.GetVertices(), aMesh.GetNormals(),
                                 tangentWork[i].secondSet ? aMesh.GetUV2s() : aMesh.GetUVs(),
                                 aMesh.GetTriangles(static_cast<int>(i)), tangents);
        }
        aMesh.SetTangents(std::move(tangents));
    }
    return true;
}

// tinygltf hands over each image's encoded bytes while parsing; they are
// kept as they are and decoded only for a texture a material uses. An image
// in a buffer view is checked against its buffer first (tinygltf does not).
bool KeepImage(tinygltf::Image* aImage, const int aIndex, std::string* aError, std::string* aWarning, int, int,
               const unsigned char* aBytes, int aSize, void* aModel)
{
    (void)aError;
    aImage->image.clear();
    aImage->width = 0;
    aImage->height = 0;
    aImage->as_is = true;
    if (aImage->bufferView >= 0) {
        const auto* model = static_cast<const tinygltf::Model*>(aModel);
        std::string why;
        const std::uint8_t* bytes = nullptr;
        std::size_t length = 0;
        if (static_cast<std::size_t>(aImage->bufferView) < model->bufferViews.size()) {
            length = model->bufferViews[static_cast<std::size_t>(aImage->bufferView)].byteLength;
            bytes = ViewBytes(*model, aImage->bufferView, 0, 1, length, 1, why);
        }
        // Returning true with no bytes keeps the load going, since a false would fail the whole
        // file; TextureCache later treats the empty image as one that cannot be decoded and leaves
        // its texture out.
        if (!bytes || length == 0) {
            if (aWarning)
                *aWarning += "image " + std::to_string(aIndex) + " lies outside its buffer\n";
            return true;
        }
        aImage->image.assign(bytes, bytes + length);
        return true;
    }
    if (aSize > 0)
        aImage->image.assign(aBytes, aBytes + aSize);
    return true;
}

// Reads a file of the model (the model itself or one it names): a regular
// file within the size limit, checked before anything is read, so a folder,
// a pipe or a device never blocks or fills memory. aWhy says what is wrong.
bool ReadModelFile(const std::filesystem::path& aPath, std::vector<unsigned char>& aOut, std::string& aWhy)
{
    // status follows links, so a link to a folder or device is judged by what it points at. The
    // error_code forms report failures without throwing.
    std::error_code error;
    const auto status = std::filesystem::status(aPath, error);
    if (error || !std::filesystem::exists(status)) {
        aWhy = "no such file";
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        aWhy = "a folder, not a file";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        aWhy = "not a regular file (a pipe, socket or device)";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(aPath, error);
    if (error || size > kMaxFileBytes) {
        aWhy = error ? "unreadable"
                     : "a file of " + std::to_string(size) + " bytes, more than the limit of " +
                           std::to_string(kMaxFileBytes);
        return false;
    }
    std::ifstream stream(aPath, std::ios::binary);
    aOut.resize(static_cast<std::size_t>(size));
    // The size was taken before opening, so the file may have changed since. A short read shows
    // that it shrank, and anything left after size bytes, which peek finds, shows that it grew. An
    // empty file passes with no bytes, and Load then refuses it as not a glTF file.
    if (!stream ||
        (size > 0 && !stream.read(reinterpret_cast<char*>(aOut.data()), static_cast<std::streamsize>(size))) ||
        stream.peek() != std::ifstream::traits_type::eof()) {
        aOut.clear();
        aWhy = "unreadable (or it changed while read)";
        return false;
    }
    return true;
}

// Passed to the file callbacks as their user pointer; Load keeps it alive for the whole parse.
struct FileAccess {
    // Empty: no outside file may be read.
    std::filesystem::path folder;
};

// An outside file is read only when it lies inside the model's own folder:
// a relative name without "..", no absolute path, no link leading out.
bool ReadConfinedFile(std::vector<unsigned char>* aOut, std::string* aError, const std::string& aPath, void* aAccess)
{
    const auto* access = static_cast<const FileAccess*>(aAccess);
    auto refuse = [&](const std::string& aWhy) {
        if (aError)
            *aError += "external file " + aPath + " is not allowed: " + aWhy + "\n";
        return false;
    };
    if (access->folder.empty())
        return refuse("the model is read from memory");
    // Load gives tinygltf this same folder as the base path, so a name relative to it arrives with
    // the prefix: "tex/a.png" in /m/car comes as "/m/car/tex/a.png" and is cut back to
    // "tex/a.png".
    const std::string prefix = access->folder.string() + "/";
    if (aPath.compare(0, prefix.size(), prefix) != 0)
        return refuse("outside the model's folder");
    const std::filesystem::path relative(aPath.substr(prefix.size()));
    // Appending an absolute path with operator/ would replace the folder entirely, so such a rest
    // is refused first.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return refuse("absolute path");
    // A ".." is refused even in "tex/../a.png", which would stay inside the folder.
    for (const auto& part : relative) {
        if (part == "..")
            return refuse("leads out of the model's folder");
    }
    std::error_code error;
    // canonical follows links, so the comparison is made on real locations. Components are matched
    // one by one: for the folder /m/car the target /m/car2/a.bin differs at "car2", although the
    // text of one path begins with the other.
    const auto folder = std::filesystem::canonical(access->folder, error);
    const auto target = std::filesystem::canonical(access->folder / relative, error);
    if (error)
        return refuse("no such file");
    const auto [folderEnd, targetAt] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (folderEnd != folder.end())
        return refuse("outside the model's folder");
    std::string why;
    if (!ReadModelFile(target, *aOut, why))
        return refuse(why);
    return true;
}

// Claims every file exists so that the reader above names the reason for a
// refusal, and only the model's folder is ever looked in.
bool FileInFolder(const std::string& aPath, void* aAccess)
{
    const auto* access = static_cast<const FileAccess*>(aAccess);
    return access->folder.empty() ||
           aPath.compare(0, access->folder.string().size() + 1, access->folder.string() + "/") == 0;
}

// Leaves the path unchanged, with no expansion of home folders or variables, so ReadConfinedFile
// sees it still starting with the folder.
std::string SameName(const std::string& aPath, void*)
{
    return aPath;
}

bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*)
{
    return false;
}

// A sampler's wrap value (unknown ones repeat, glTF's default). The engine's
// flipped rows do not change the mode: mirroring and clamping are symmetric.
TextureWrapMode WrapModeOf(int aWrap)
{
    switch (aWrap) {
    case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
        return TextureWrapMode::Clamp;
    case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
        return TextureWrapMode::Mirror;
    default:
        return TextureWrapMode::Repeat;
    }
}

// Decodes textures on first use; one texture per image and sampler.
class TextureCache {
public:
    explicit TextureCache(const tinygltf::Model& aModel) : _model(aModel) {}

    std::shared_ptr<Texture2D> Get(int aTextureIndex, const std::string& aModelName)
    {
        if (aTextureIndex < 0)
            return nullptr;
        if (static_cast<std::size_t>(aTextureIndex) >= _model.textures.size()) {
            LogWarning("Render: glTF " + aModelName + ": a material names texture " + std::to_string(aTextureIndex) +
                       ", which the file does not hold; it is left out");
            return nullptr;
        }
        const tinygltf::Texture& texture = _model.textures[static_cast<std::size_t>(aTextureIndex)];
        if (texture.source < 0 || static_cast<std::size_t>(texture.source) >= _model.images.size()) {
            LogWarning("Render: glTF " + aModelName + ": texture " + std::to_string(aTextureIndex) +
                       " names no image the file holds; it is left out");
            return nullptr;
        }
        const int sampler = texture.sampler >= 0 && static_cast<std::size_t>(texture.sampler) < _model.samplers.size()
                                ? texture.sampler
                                : -1;
        const auto key = std::make_pair(texture.source, sampler);
        if (auto it = _textures.find(key); it != _textures.end())
            return it->second;
        // Puts a null entry in the map before decoding. Every early return below leaves it there,
        // so a broken image is decoded and reported once for its sampler and later requests get
        // null straight away. The reference is filled only after all steps have worked; nothing is
        // erased meanwhile, so it stays valid.
        auto& made = _textures[key];
        const tinygltf::Image& image = _model.images[static_cast<std::size_t>(texture.source)];
        ImageData data;
        if (image.image.empty() || !ImageFile::Decode(image.image.data(), image.image.size(), data, 4)) {
            LogWarning("Render: glTF " + aModelName + ": image " + std::to_string(texture.source) +
                       " could not be decoded");
            return nullptr;
        }
        FilterMode filter = FilterMode::Trilinear;
        TextureWrapMode wrapU = TextureWrapMode::Repeat;
        TextureWrapMode wrapV = TextureWrapMode::Repeat;
        if (sampler >= 0) {
            const tinygltf::Sampler& source = _model.samplers[static_cast<std::size_t>(sampler)];
            // minFilter decides, and magFilter only counts when minFilter is unset (-1). NEAREST
            // gives Point and LINEAR gives Bilinear, while the mipmapped kinds or no filter at all
            // keep Trilinear, the one case that sets the last argument of Create below.
            if (source.minFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ||
                (source.minFilter == -1 && source.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST))
                filter = FilterMode::Point;
            else if (source.minFilter == TINYGLTF_TEXTURE_FILTER_LINEAR)
                filter = FilterMode::Bilinear;
            wrapU = WrapModeOf(source.wrapS);
            wrapV = WrapModeOf(source.wrapT);
        }
        auto result =
            Texture2D::Create(data.width, data.height, TextureFormat::RGBA32, filter == FilterMode::Trilinear);
        if (!result)
            return nullptr;
        std::vector<Color32> pixels(static_cast<std::size_t>(data.width) * static_cast<std::size_t>(data.height));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint8_t* p = data.pixels.data() + i * 4;
            pixels[i] = Color32(p[0], p[1], p[2], p[3]);
        }
        if (!result->SetPixels32(pixels))
            return nullptr;
        result->SetFilterMode(filter);
        result->SetWrapModeU(wrapU);
        result->SetWrapModeV(wrapV);
        result->SetName(image.name.empty() ? texture.name : image.name);
        made = std::move(result);
        return made;
    }

private:
    // Held by reference, so the model has to outlive the cache; in Load both are locals and the
    // model is declared first.
    const tinygltf::Model& _model;
    std::map<std::pair<int, int>, std::shared_ptr<Texture2D>> _textures;
};

// Three numbers get an alpha of 1; a list of a length other than 3 or 4, such as the empty one of
// an absent factor, gives the default.
Color ColorOf(const std::vector<double>& aFactor, const Color& aDefault)
{
    if (aFactor.size() == 4)
        return Color(static_cast<float>(aFactor[0]), static_cast<float>(aFactor[1]), static_cast<float>(aFactor[2]),
                     static_cast<float>(aFactor[3]));
    if (aFactor.size() == 3)
        return Color(static_cast<float>(aFactor[0]), static_cast<float>(aFactor[1]), static_cast<float>(aFactor[2]),
                     1.0f);
    return aDefault;
}

// A texture's coordinate set and KHR_texture_transform, turned into the
// engine's rows (v' = 1 - v on both sides). glTF turns the coordinates by
// u' = c u + s v, v' = -s u + c v (v downwards); with v flipped that is the
// ordinary counter-clockwise rotation by the same angle.
template <typename TInfo>
GltfModel::TextureMapping MappingOf(const TInfo& aInfo)
{
    GltfModel::TextureMapping mapping;
    mapping.texCoord = std::max(aInfo.texCoord, 0);
    const auto it = aInfo.extensions.find("KHR_texture_transform");
    if (it == aInfo.extensions.end())
        return mapping;
    // Takes two finite numbers or falls back to the default as a whole: [2, "x"] gives aDefault,
    // not 2 beside half a default.
    auto pair = [&it](const char* aName, glm::vec2 aDefault) {
        const tinygltf::Value& value = it->second.Get(aName);
        if (value.IsArray() && value.ArrayLen() == 2 && value.Get(0).IsNumber() && value.Get(1).IsNumber()) {
            const glm::vec2 result(value.Get(0).GetNumberAsDouble(), value.Get(1).GetNumberAsDouble());
            if (std::isfinite(result.x) && std::isfinite(result.y))
                return result;
        }
        return aDefault;
    };
    const glm::vec2 offset = pair("offset", glm::vec2(0.0f));
    const glm::vec2 scale = pair("scale", glm::vec2(1.0f));
    float rotation = 0.0f;
    if (const tinygltf::Value& value = it->second.Get("rotation");
        value.IsNumber() && std::isfinite(value.GetNumberAsDouble()))
        rotation = static_cast<float>(value.GetNumberAsDouble());
    if (const tinygltf::Value& set = it->second.Get("texCoord"); set.IsInt())
        mapping.texCoord = std::max(set.Get<int>(), 0);
    const float c = std::cos(rotation);
    const float sine = std::sin(rotation);
    mapping.scale = scale;
    mapping.rotation = rotation;
    // Where the engine's (0, 0), glTF's (0, 1), lands, flipped back.
    mapping.offset = glm::vec2(offset.x + sine * scale.y, 1.0f - offset.y - c * scale.y);
    return mapping;
}

// Meshes carry two texture coordinate slots: TEXCOORD_0 and one other set,
// the one the material's normal map reads (its tangents are made from it),
// else the lowest other set a map names. The mappings then name the slot
// (0 or 1); a map naming a third set reads the first, with a warning.
void AssignTextureSlots(GltfModel::Material& aMaterial, const std::string& aModelName)
{
    const std::pair<const std::shared_ptr<Texture2D>*, GltfModel::TextureMapping*> maps[] = {
        {&aMaterial.normalTexture, &aMaterial.normalMapping},
        {&aMaterial.baseColorTexture, &aMaterial.baseColorMapping},
        {&aMaterial.metallicRoughnessTexture, &aMaterial.metallicRoughnessMapping},
        {&aMaterial.occlusionTexture, &aMaterial.occlusionMapping},
        {&aMaterial.emissiveTexture, &aMaterial.emissiveMapping}};
    // 0 means no further set is named yet. With the normal map on set 2, base colour on 0 and
    // emissive on 3, second becomes 2: the normal map then reads slot 1, and the emissive map is
    // sent to slot 0 with a warning. With the normal map on set 0, the emissive map's set 3 would
    // be chosen.
    int second = 0;
    if (aMaterial.normalTexture && aMaterial.normalMapping.texCoord > 0) {
        second = aMaterial.normalMapping.texCoord;
    } else {
        for (const auto& [texture, mapping] : maps) {
            if (*texture && mapping->texCoord > 0)
                second = second == 0 ? mapping->texCoord : std::min(second, mapping->texCoord);
        }
    }
    // Never 0, so that ReadPrimitive and ReadDracoPrimitive do not fill the second slot from
    // TEXCOORD_0; with no further set named it is 1.
    aMaterial.secondTexCoord = second > 0 ? second : 1;
    for (const auto& [texture, mapping] : maps) {
        if (mapping->texCoord == 0)
            continue;
        if (mapping->texCoord == aMaterial.secondTexCoord) {
            mapping->texCoord = 1;
            continue;
        }
        if (*texture)
            LogWarning("Render: glTF " + aModelName + ": material " + aMaterial.name + " names TEXCOORD_" +
                       std::to_string(mapping->texCoord) + " beside TEXCOORD_" +
                       std::to_string(aMaterial.secondTexCoord) + "; that map reads TEXCOORD_0");
        mapping->texCoord = 0;
    }
}

// Copies factors and fetches textures, a null texture standing for one that is absent or unusable.
// AssignTextureSlots has to come last, since it needs all five textures with the file's set
// numbers and replaces those numbers by slots.
GltfModel::Material ConvertMaterial(const tinygltf::Material& aSource, TextureCache& aTextures,
                                    const std::string& aModelName)
{
    GltfModel::Material converted;
    converted.name = aSource.name;
    const auto& pbr = aSource.pbrMetallicRoughness;
    converted.baseColor = ColorOf(pbr.baseColorFactor, Color(1.0f));
    converted.metallic = static_cast<float>(pbr.metallicFactor);
    converted.roughness = static_cast<float>(pbr.roughnessFactor);
    converted.baseColorTexture = aTextures.Get(pbr.baseColorTexture.index, aModelName);
    converted.baseColorMapping = MappingOf(pbr.baseColorTexture);
    converted.metallicRoughnessTexture = aTextures.Get(pbr.metallicRoughnessTexture.index, aModelName);
    converted.metallicRoughnessMapping = MappingOf(pbr.metallicRoughnessTexture);
    converted.normalTexture = aTextures.Get(aSource.normalTexture.index, aModelName);
    converted.normalMapping = MappingOf(aSource.normalTexture);
    converted.normalScale = static_cast<float>(aSource.normalTexture.scale);
    converted.occlusionTexture = aTextures.Get(aSource.occlusionTexture.index, aModelName);
    converted.occlusionMapping = MappingOf(aSource.occlusionTexture);
    converted.occlusionStrength = static_cast<float>(aSource.occlusionTexture.strength);
    converted.emissive = ColorOf(aSource.emissiveFactor, Color(0.0f, 0.0f, 0.0f, 1.0f));
    converted.emissive.a = 1.0f;
    converted.emissiveTexture = aTextures.Get(aSource.emissiveTexture.index, aModelName);
    converted.emissiveMapping = MappingOf(aSource.emissiveTexture);
    if (auto it = aSource.extensions.find("KHR_materials_emissive_strength"); it != aSource.extensions.end()) {
        const tinygltf::Value& strength = it->second.Get("emissiveStrength");
        if (strength.IsNumber())
            converted.emissiveStrength = static_cast<float>(strength.GetNumberAsDouble());
    }
    if (auto it = aSource.extensions.find("KHR_materials_clearcoat"); it != aSource.extensions.end()) {
        // Both values are held to 0..1, so a factor of 1.5 counts as 1; an absent one keeps the
        // material's initial value.
        const tinygltf::Value& factor = it->second.Get("clearcoatFactor");
        const tinygltf::Value& roughness = it->second.Get("clearcoatRoughnessFactor");
        if (factor.IsNumber())
            converted.clearcoat = std::clamp(static_cast<float>(factor.GetNumberAsDouble()), 0.0f, 1.0f);
        if (roughness.IsNumber())
            converted.clearcoatRoughness = std::clamp(static_cast<float>(roughness.GetNumberAsDouble()), 0.0f, 1.0f);
    }
    // Any other mode text, "OPAQUE" included, leaves alphaMode at its initial value.
    if (aSource.alphaMode == "MASK")
        converted.alphaMode = GltfAlphaMode::Mask;
    else if (aSource.alphaMode == "BLEND")
        converted.alphaMode = GltfAlphaMode::Blend;
    converted.alphaCutoff = static_cast<float>(aSource.alphaCutoff);
    converted.doubleSided = aSource.doubleSided;
    AssignTextureSlots(converted, aModelName);
    return converted;
}

// Mirroring X is M' = S M S with S = diag(-1, 1, 1): the same conversion the
// translation/rotation/scale form gets.
void DecomposeMatrix(const std::vector<double>& aMatrix, GltfModel::Node& aNode)
{
    // glTF stores matrices by column, as glm does, so entries 12 to 14 land in m[3], the
    // translation. aMatrix must have 16 entries, which Load checks before calling.
    glm::mat4 m(1.0f);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row)
            m[column][row] = static_cast<float>(aMatrix[static_cast<std::size_t>(column * 4 + row)]);
    }
    const glm::mat4 mirror =
        glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
    m = mirror * m * mirror;
    aNode.position = glm::vec3(m[3]);
    glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2])));
    // A negative determinant means the matrix mirrors space, which no rotation can express. Column
    // lengths are never negative, so the sign is moved to x, and dividing the x column by it below
    // leaves a proper rotation. diag(1, 1, -1) gives the scale (-1, 1, 1) and a half turn about Y.
    if (glm::determinant(glm::mat3(m)) < 0.0f)
        scale.x = -scale.x;
    // Dividing by a zero length would fill the rotation with NaN, so the node keeps its initial
    // rotation.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
        aNode.scale = scale;
        return;
    }
    const glm::mat3 rotation(glm::vec3(m[0]) / scale.x, glm::vec3(m[1]) / scale.y, glm::vec3(m[2]) / scale.z);
    aNode.rotation = glm::normalize(glm::quat_cast(rotation));
    aNode.scale = scale;
}

// Why a node's transform cannot place anything (a number that is not finite,
// a zero scale, a matrix that flattens space); empty when it can.
std::string DegenerateTransform(const tinygltf::Node& aNode)
{
    const auto finite = [](const std::vector<double>& aValues) {
        return std::all_of(aValues.begin(), aValues.end(), [](double aValue) { return std::isfinite(aValue); });
    };
    if (!finite(aNode.matrix) || !finite(aNode.translation) || !finite(aNode.rotation) || !finite(aNode.scale))
        return "has a transform that is not a finite number";
    if (aNode.matrix.size() == 16) {
        glm::dmat3 m(1.0);
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row)
                m[column][row] = aNode.matrix[static_cast<std::size_t>(column * 4 + row)];
        }
        // Computed in double but judged as float, the precision DecomposeMatrix works in: a
        // uniform scale of 1e-16 gives a determinant of 1e-48, which becomes 0 as a float and is
        // refused.
        const auto determinant = static_cast<float>(glm::determinant(m));
        if (determinant == 0.0f || !std::isfinite(determinant))
            return "has a matrix that flattens its contents to nothing";
    } else if (aNode.scale.size() == 3 && (aNode.scale[0] == 0.0 || aNode.scale[1] == 0.0 || aNode.scale[2] == 0.0)) {
        return "has a scale of zero";
    }
    return {};
}

// Links the nodes into trees in one pass; a node with two parents or a loop
// makes the file unusable. Nodes not reached from a parentless node lie on a
// loop.
bool LinkNodes(const tinygltf::Model& aSource, const std::string& aName, GltfModel& aModel, std::vector<int>& aParents,
               std::string& aError)
{
    const std::size_t count = aSource.nodes.size();
    aParents.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        for (int child : aSource.nodes[i].children) {
            if (child < 0 || static_cast<std::size_t>(child) >= count) {
                LogWarning("Render: glTF " + aName + ": node " + std::to_string(i) + " names child " +
                           std::to_string(child) + ", which the file does not hold; it is left out");
                continue;
            }
            // A parent already recorded means a second one, or the same one listing the child
            // twice. After this loop each node has at most one parent, which the walk below relies
            // on.
            if (aParents[static_cast<std::size_t>(child)] >= 0 || static_cast<std::size_t>(child) == i) {
                aError = "node " + std::to_string(child) + " has more than one parent or is its own child";
                return false;
            }
            aParents[static_cast<std::size_t>(child)] = static_cast<int>(i);
            aModel.nodes[i].children.push_back(child);
        }
    }
    std::vector<int> stack;
    std::size_t reached = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (aParents[i] < 0)
            stack.push_back(static_cast<int>(i));
    }
    // With at most one parent per node, no node is reached twice and the walk ends. Nodes on a
    // loop all have parents, so none of them is a starting point: with 0 -> 1 and 2 -> 3 -> 2 the
    // walk reaches 2 of 4 nodes and the file is refused.
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        ++reached;
        const auto& children = aModel.nodes[static_cast<std::size_t>(node)].children;
        stack.insert(stack.end(), children.begin(), children.end());
    }
    if (reached != count) {
        aError = "the node tree has a loop";
        return false;
    }
    return true;
}

// tinygltf refuses a primitive whose index accessor has no buffer view, as
// every Draco-compressed primitive's has (its indices are in the compressed
// data): such primitives lose their index reference. True when one did.
bool DropDracoIndices(nlohmann::json& aDocument)
{
    if (!aDocument.contains("meshes") || !aDocument["meshes"].is_array())
        return false;
    bool changed = false;
    for (nlohmann::json& mesh : aDocument["meshes"]) {
        if (!mesh.is_object() || !mesh.contains("primitives") || !mesh["primitives"].is_array())
            continue;
        for (nlohmann::json& primitive : mesh["primitives"]) {
            if (primitive.is_object() && primitive.contains("indices") && primitive.contains("extensions") &&
                primitive["extensions"].is_object() && primitive["extensions"].contains("KHR_draco_mesh_compression")) {
                primitive.erase("indices");
                changed = true;
            }
        }
    }
    return changed;
}

// tinygltf takes the start of an image's buffer view unchecked, before
// KeepImage sees it: an image whose view does not lie inside its buffer (as
// the file declares both) loses the view, so nothing is read for it, and
// aWarning says so. True when one did.
bool DropImagesOutsideTheirBuffer(nlohmann::json& aDocument, std::string& aWarning)
{
    const auto array = [&aDocument](const char* aKey) -> const nlohmann::json* {
        const auto found = aDocument.find(aKey);
        return found != aDocument.end() && found->is_array() ? &*found : nullptr;
    };
    const nlohmann::json* views = array("bufferViews");
    const nlohmann::json* buffers = array("buffers");
    if (!aDocument.contains("images") || !aDocument["images"].is_array() || !views || !buffers)
        return false;
    // A missing key counts as 0, while one that is not an unsigned number gives no value, and
    // inside then treats the view as outside.
    const auto size = [](const nlohmann::json& aObject, const char* aKey) -> std::optional<std::uint64_t> {
        const auto found = aObject.find(aKey);
        if (found == aObject.end())
            return std::uint64_t{0};
        if (!found->is_number_unsigned())
            return std::nullopt;
        return found->get<std::uint64_t>();
    };
    const auto inside = [&](const nlohmann::json& aView) {
        if (!aView.is_object() || !aView.contains("buffer") || !aView["buffer"].is_number_unsigned())
            return true; // tinygltf refuses such a view itself
        const auto buffer = aView["buffer"].get<std::uint64_t>();
        if (buffer >= buffers->size() || !(*buffers)[buffer].is_object())
            return true;
        const auto offset = size(aView, "byteOffset");
        const auto length = size(aView, "byteLength");
        const auto total = size((*buffers)[buffer], "byteLength");
        // Compares against the remainder so that huge declared numbers cannot wrap: offset 90 and
        // length 20 in a buffer of 100 leave 10, so the view lies outside.
        return offset && length && total && *offset <= *total && *length <= *total - *offset;
    };
    bool changed = false;
    std::size_t index = 0;
    for (nlohmann::json& image : aDocument["images"]) {
        if (image.is_object() && image.contains("bufferView") && image["bufferView"].is_number_unsigned()) {
            const auto view = image["bufferView"].get<std::uint64_t>();
            if (view < views->size() && !inside((*views)[view])) {
                image["bufferView"] = -1;
                aWarning += "image " + std::to_string(index) + " lies outside its buffer\n";
                changed = true;
            }
        }
        // Counts every entry, also those without a view, so the number in the warning is the
        // image's index in the file.
        ++index;
    }
    return changed;
}

// The file as tinygltf may read it (aDocument, read from aBytes' JSON of
// aJsonLength bytes): Draco primitives without their index reference,
// images outside their buffer without their view (aWarning says which).
// False when nothing had to change; aOut is the same file otherwise.
bool Rewritten(const std::vector<std::uint8_t>& aBytes, bool aBinary, std::size_t aJsonLength,
               nlohmann::json& aDocument, std::vector<std::uint8_t>& aOut, std::string& aWarning)
{
    const bool binary = aBinary;
    const std::size_t jsonStart = binary ? 20 : 0;
    const std::size_t jsonLength = aJsonLength;
    nlohmann::json& document = aDocument;
    if (!document.is_object())
        return false;
    // Both passes have to run, so the first result is stored and the second call stands on the
    // left of the &&; otherwise dropped indices would keep the images from being checked.
    const bool withoutIndices = DropDracoIndices(document);
    if (!DropImagesOutsideTheirBuffer(document, aWarning) && !withoutIndices)
        return false;
    std::string text = document.dump();
    if (!binary) {
        aOut.assign(text.begin(), text.end());
        return true;
    }
    // Chunks of a binary file are a multiple of four bytes long, and JSON is padded with spaces,
    // so 101 bytes become 104.
    while (text.size() % 4 != 0)
        text += ' ';
    // Everything after the old JSON is kept as it is, while the total length at byte 8 and the
    // chunk length at byte 12 have to match the new text: replacing 200 bytes of JSON by 180 in a
    // 1220-byte file gives 20 + 180 + 1000 = 1200.
    const std::size_t rest = jsonStart + jsonLength;
    const std::size_t total = 20 + text.size() + (aBytes.size() - rest);
    if (total > UINT32_MAX)
        return false;
    // The first 12 bytes carry over the magic and version, with the total then overwritten; the
    // chunk's type at byte 16 is copied from the old header.
    aOut.assign(aBytes.begin(), aBytes.begin() + 12);
    const auto put = [&aOut](std::size_t aValue, std::size_t aAt) {
        const auto value = static_cast<std::uint32_t>(aValue);
        std::memcpy(aOut.data() + aAt, &value, 4);
    };
    put(total, 8);
    aOut.resize(20);
    put(text.size(), 12);
    std::memcpy(aOut.data() + 16, aBytes.data() + 16, 4);
    aOut.insert(aOut.end(), text.begin(), text.end());
    aOut.insert(aOut.end(), aBytes.begin() + static_cast<std::ptrdiff_t>(rest), aBytes.end());
    return true;
}

} // namespace

std::shared_ptr<GltfModel> GltfLoader::Load(const std::vector<std::uint8_t>& aBytes, const std::string& aName,
                                            const std::string& aFolder, int aRequiredMesh)
{
    std::string error;
    bool binary = false;
    std::string_view json;
    nlohmann::json document;
    // For text files the first character that is not white space has to be an opening brace, which
    // turns away other formats and empty input before the JSON reader runs. Binary files skip this
    // test.
    const auto first =
        std::find_if(aBytes.begin(), aBytes.end(), [](std::uint8_t aByte) { return !std::isspace(aByte); });
    if (!JsonPart(aBytes, binary, json))
        error = "its binary header names more JSON than the file holds";
    else if (!binary && (first == aBytes.end() || *first != '{'))
        error = "not a glTF file";
    else
        document = Engine::ReadJsonLimited(
            json, Engine::JsonLimits{kMaxFileBytes, Engine::ReaderLimits::Get(Engine::JsonKind::Asset).MaxDepth},
            "its JSON", &error);
    if (error.empty() && !CheckDocument(document, error) && error.empty())
        error = "its JSON is not readable";
    if (!error.empty()) {
        LogError("Render: glTF " + aName + " could not be read: " + error);
        return nullptr;
    }
    std::vector<std::uint8_t> rewritten;
    std::string warning;
    // Refers to either rewritten or aBytes without a copy, so both have to stay untouched until
    // tinygltf is done.
    const std::vector<std::uint8_t>& bytes =
        Rewritten(aBytes, binary, json.size(), document, rewritten, warning) ? rewritten : aBytes;
    // Frees the parsed tree before tinygltf builds its own, so the two are not held in memory
    // together.
    document = nullptr;
    tinygltf::Model source;
    bool loaded = false;
    FileAccess access;
    if (!aFolder.empty()) {
        std::error_code failure;
        // ReadConfinedFile's prefix test is built on an absolute, normalised folder without a
        // trailing slash. "." becomes "/work/." and then "/work/", whose file name is empty, so
        // parent_path cuts it to "/work". An empty aFolder leaves access.folder empty, which
        // refuses all outside files.
        access.folder = std::filesystem::absolute(aFolder, failure).lexically_normal();
        if (!access.folder.empty() && access.folder.filename().empty())
            access.folder = access.folder.parent_path();
    }
    // Standard exceptions thrown while parsing, a failed allocation included, end as an ordinary
    // read error instead of reaching the caller.
    try {
        tinygltf::TinyGLTF loader;
        loader.SetImageLoader(&KeepImage, &source);
        loader.SetFsCallbacks({&FileInFolder, &SameName, &ReadConfinedFile, &RefuseWrite, &access});
        const std::string base = access.folder.string();
        // tinygltf takes the length as unsigned int, so a larger size would be cut short by the
        // casts.
        if (bytes.size() > UINT32_MAX)
            error = "it is too large";
        else if (binary)
            loaded = loader.LoadBinaryFromMemory(&source, &error, &warning, bytes.data(),
                                                 static_cast<unsigned int>(bytes.size()), base);
        else
            loaded = loader.LoadASCIIFromString(&source, &error, &warning, reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<unsigned int>(bytes.size()), base);
    } catch (const std::exception& e) {
        error = e.what();
        loaded = false;
    }
    // Holds what Rewritten noted as well as tinygltf's own warnings, and is logged even if the
    // load failed.
    if (!warning.empty())
        LogWarning("Render: glTF " + aName + ": " + warning);
    if (loaded) {
        // An extension that is merely used may be ignored, but a required one changes how the file
        // has to be read, so an unknown one refuses the file.
        for (const std::string& extension : source.extensionsRequired) {
            if (std::find(std::begin(kSupportedRequired), std::end(kSupportedRequired), extension) ==
                std::end(kSupportedRequired)) {
                error = "it requires the unsupported extension " + extension;
                loaded = false;
                break;
            }
        }
    }
    if (!loaded) {
        LogError("Render: glTF " + aName + " could not be read: " + error);
        return nullptr;
    }

    auto model = std::make_shared<GltfModel>();
    TextureCache textures(source);
    for (const tinygltf::Material& material : source.materials)
        model->materials.push_back(ConvertMaterial(material, textures, aName));
    // Variants keep their file position, with an empty name for one that has none, because
    // VariantMappings refers to them by number.
    if (auto it = source.extensions.find("KHR_materials_variants"); it != source.extensions.end()) {
        const tinygltf::Value& variants = it->second.Get("variants");
        for (std::size_t i = 0; variants.IsArray() && i < variants.ArrayLen(); ++i) {
            const tinygltf::Value& name = variants.Get(static_cast<int>(i)).Get("name");
            model->variants.push_back(name.IsString() ? name.Get<std::string>() : std::string());
        }
    }
    for (std::size_t i = 0; i < source.meshes.size(); ++i) {
        const tinygltf::Mesh& sourceMesh = source.meshes[i];
        auto mesh = Mesh::Create(sourceMesh.name);
        std::vector<int> materials;
        std::vector<std::map<int, int>> variants;
        std::string meshError;
        if (!ConvertMesh(source, sourceMesh, model->materials, *mesh, materials, variants, model->variants.size(),
                         meshError)) {
            // Only the mesh the caller named is worth refusing the file for; a negative
            // aRequiredMesh matches none, and every mesh is then optional.
            if (static_cast<int>(i) == aRequiredMesh) {
                LogError("Render: glTF " + aName + " could not be read: " + meshError);
                return nullptr;
            }
            LogWarning("Render: glTF " + aName + ": " + meshError + "; the mesh is left out");
            // The null stays in the list, so that mesh 3 remains at index 3 when mesh 2 is left
            // out; the node loop tests for it.
            mesh = nullptr;
            materials.clear();
            variants.clear();
        }
        // ConvertMesh stores the primitive's number as the file gives it. One beyond the materials
        // becomes -1, the same as no material, so users of the list need not check the upper
        // bound.
        for (int& material : materials) {
            if (material >= static_cast<int>(model->materials.size()))
                material = -1;
        }
        for (auto& mappings : variants) {
            if (auto own = mappings.find(-1);
                own != mappings.end() && own->second >= static_cast<int>(model->materials.size()))
                own->second = -1;
        }
        model->meshes.push_back(std::move(mesh));
        model->meshMaterials.push_back(std::move(materials));
        model->meshVariants.push_back(std::move(variants));
    }
    // The loop cannot notice a required mesh that does not exist; with no meshes at all, 0 >= 0
    // refuses a call that wants mesh 0.
    if (aRequiredMesh >= static_cast<int>(model->meshes.size())) {
        LogError("Render: glTF " + aName + " holds no mesh " + std::to_string(aRequiredMesh));
        return nullptr;
    }
    for (std::size_t i = 0; i < source.nodes.size(); ++i) {
        const tinygltf::Node& sourceNode = source.nodes[i];
        // Unlike a bad mesh, a bad transform refuses the file. The test comes before
        // DecomposeMatrix, which divides by the lengths of the matrix columns.
        if (const std::string why = DegenerateTransform(sourceNode); !why.empty()) {
            LogError("Render: glTF " + aName + " could not be read: node " + std::to_string(i) + " " + why);
            return nullptr;
        }
        GltfModel::Node node;
        node.name = sourceNode.name;
        if (sourceNode.mesh >= static_cast<int>(model->meshes.size()))
            LogWarning("Render: glTF " + aName + ": node " + std::to_string(i) + " names mesh " +
                       std::to_string(sourceNode.mesh) + ", which the file does not hold; it is left out");
        // Only a mesh that exists and was not left out is linked, so a mesh number taken over here
        // points to a usable entry.
        if (sourceNode.mesh >= 0 && sourceNode.mesh < static_cast<int>(model->meshes.size()) &&
            model->meshes[static_cast<std::size_t>(sourceNode.mesh)])
            node.mesh = sourceNode.mesh;
        if (sourceNode.matrix.size() == 16) {
            DecomposeMatrix(sourceNode.matrix, node);
        } else {
            if (sourceNode.translation.size() == 3)
                node.position =
                    MirrorX(glm::vec3(sourceNode.translation[0], sourceNode.translation[1], sourceNode.translation[2]));
            if (sourceNode.rotation.size() == 4) {
                // Mirroring X negates the rotation's Y and Z axis components.
                node.rotation =
                    glm::quat(static_cast<float>(sourceNode.rotation[3]), static_cast<float>(sourceNode.rotation[0]),
                              static_cast<float>(-sourceNode.rotation[1]), static_cast<float>(-sourceNode.rotation[2]));
            }
            if (sourceNode.scale.size() == 3)
                node.scale = glm::vec3(sourceNode.scale[0], sourceNode.scale[1], sourceNode.scale[2]);
        }
        model->nodes.push_back(std::move(node));
    }
    std::vector<int> parents;
    std::string nodeError;
    // Runs after all nodes are converted, as it fills their child lists, and gives the parents
    // that the root selection below needs.
    if (!LinkNodes(source, aName, *model, parents, nodeError)) {
        LogError("Render: glTF " + aName + " could not be read: " + nodeError);
        return nullptr;
    }
    const int nodeCount = static_cast<int>(model->nodes.size());
    if (!source.scenes.empty()) {
        const int sceneIndex = source.defaultScene >= 0 && source.defaultScene < static_cast<int>(source.scenes.size())
                                   ? source.defaultScene
                                   : 0;
        // Keeps a node named twice from becoming two roots. Nodes that have a parent are passed
        // over too, as they belong under it, and so are numbers outside the file.
        std::vector<bool> listed(model->nodes.size(), false);
        for (int root : source.scenes[static_cast<std::size_t>(sceneIndex)].nodes) {
            if (root >= 0 && root < nodeCount && parents[static_cast<std::size_t>(root)] < 0 &&
                !listed[static_cast<std::size_t>(root)]) {
                listed[static_cast<std::size_t>(root)] = true;
                model->rootNodes.push_back(root);
            }
        }
    } else {
        for (int i = 0; i < nodeCount; ++i) {
            if (parents[static_cast<std::size_t>(i)] < 0)
                model->rootNodes.push_back(i);
        }
    }
    return model;
}

std::shared_ptr<GltfModel> GltfLoader::LoadFromMemory(const std::vector<std::uint8_t>& aBytes, const std::string& aName,
                                                      int aRequiredMesh)
{
    // The empty folder makes ReadConfinedFile refuse every outside file, so buffers and images
    // have to be embedded.
    return Load(aBytes, aName, "", aRequiredMesh);
}

std::shared_ptr<GltfModel> GltfLoader::LoadFromFile(const std::string& aPath, int aRequiredMesh)
{
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!ReadModelFile(aPath, bytes, why)) {
        LogError("Render: glTF " + aPath + " could not be read: " + why);
        return nullptr;
    }
    // A bare file name has an empty parent path, which Load would take as leave to read nothing
    // outside; "." names the current folder instead. For "models/car.gltf" the folder is "models".
    std::string folder = std::filesystem::path(aPath).parent_path().string();
    return Load(bytes, aPath, folder.empty() ? "." : folder, aRequiredMesh);
}

std::shared_ptr<Mesh> GltfLoader::LoadMesh(const std::string& aPath)
{
    // Asking for mesh 0 makes Load fail if that mesh is absent or unusable, so front() below finds
    // a list that is not empty and a mesh that is not null.
    auto model = LoadFromFile(aPath, 0);
    if (!model)
        return nullptr;
    return model->meshes.front();
}

} // namespace Render

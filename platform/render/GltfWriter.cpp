/*
 * Gathers materials, meshes and nodes in a tinygltf model and writes it out as binary glTF,
 * turning the geometry and poses back to glTF's axes. Binary data goes through AddView into one
 * shared buffer, and AddAccessor describes what a view holds. The Add methods return indices that
 * later calls take, so materials come before the meshes that use them, meshes before their nodes
 * and parents before children. WriteToMemory serialises a copy of the model, and WriteToFile
 * stores the resulting bytes.
 */
#include "platform/render/GltfWriter.h"

#include "platform/render/ImageFile.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Texture2D.h"

#include "platform/render/TinyGltfConfig.h"

#include <cstring>
#include <exception>
#include <sstream>

namespace Render {

struct GltfWriter::Data {
    tinygltf::Model model;
    std::vector<std::uint8_t>& Buffer() { return model.buffers[0].data; }

    // Appends bytes as a new buffer view (4-byte aligned) and returns its index.
    int AddView(const void* aBytes, std::size_t aSize, int aTarget)
    {
        // The offset is read after the padding: a buffer of 10 bytes gets two zeros and the view
        // starts at 12. aBytes must not point into this buffer, since growing it may move the
        // data.
        std::vector<std::uint8_t>& buffer = Buffer();
        while (buffer.size() % 4 != 0)
            buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = aSize;
        view.target = aTarget;
        const auto* bytes = static_cast<const std::uint8_t*>(aBytes);
        buffer.insert(buffer.end(), bytes, bytes + aSize);
        model.bufferViews.push_back(view);
        return static_cast<int>(model.bufferViews.size()) - 1;
    }

    // Covers its view from the first byte. aCount is in elements, not bytes: three positions are a
    // view of 36 bytes and a count of 3. The bounds may stay empty, but glTF demands them for
    // POSITION.
    int AddAccessor(int aView, int aComponentType, int aType, std::size_t aCount, std::vector<double> aMin = {},
                    std::vector<double> aMax = {})
    {
        tinygltf::Accessor accessor;
        accessor.bufferView = aView;
        accessor.componentType = aComponentType;
        accessor.type = aType;
        accessor.count = aCount;
        accessor.minValues = std::move(aMin);
        accessor.maxValues = std::move(aMax);
        model.accessors.push_back(accessor);
        return static_cast<int>(model.accessors.size()) - 1;
    }
};

// Buffer and AddNode index buffers[0] and scenes[0] without a check, so both are made here.
GltfWriter::GltfWriter() : _data(std::make_unique<Data>())
{
    _data->model.asset.version = "2.0";
    _data->model.asset.generator = "bikeloft";
    _data->model.buffers.emplace_back();
    _data->model.scenes.emplace_back();
    _data->model.defaultScene = 0;
}

GltfWriter::~GltfWriter() = default;

int GltfWriter::AddMaterial(const std::string& aName, const Color& aBaseColor,
                            const std::shared_ptr<Texture2D>& aBaseColorTexture, float aMetallic, float aRoughness)
{
    tinygltf::Material material;
    material.name = aName;
    material.pbrMetallicRoughness.baseColorFactor = {aBaseColor.r, aBaseColor.g, aBaseColor.b, aBaseColor.a};
    material.pbrMetallicRoughness.metallicFactor = aMetallic;
    material.pbrMetallicRoughness.roughnessFactor = aRoughness;
    if (aBaseColorTexture) {
        const std::vector<std::uint8_t> png = aBaseColorTexture->EncodeToPNG();
        // A texture that yields no PNG is left out, and the material is still added.
        if (!png.empty()) {
            tinygltf::Image image;
            image.name = aBaseColorTexture->GetName();
            image.mimeType = "image/png";
            // The PNG goes into the buffer, so the result needs no outside image. It is neither
            // vertex nor index data, hence target 0.
            image.bufferView = _data->AddView(png.data(), png.size(), 0);
            _data->model.images.push_back(image);
            tinygltf::Texture texture;
            texture.source = static_cast<int>(_data->model.images.size()) - 1;
            _data->model.textures.push_back(texture);
            material.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(_data->model.textures.size()) - 1;
        }
    }
    _data->model.materials.push_back(material);
    return static_cast<int>(_data->model.materials.size()) - 1;
}

int GltfWriter::AddMesh(const Mesh& aMesh, const std::vector<int>& aSubMeshMaterials)
{
    const std::vector<glm::vec3>& vertices = aMesh.GetVertices();
    if (vertices.empty()) {
        LogError("Render: glTF writer: mesh " + aMesh.GetName() + " has no vertices");
        return -1;
    }
    // Back to glTF's right-handed space and top-down texture coordinates.
    std::vector<glm::vec3> positions(vertices.size());
    // The bounds start from the first vertex, as zeros would pull the origin into the box. They
    // are taken after mirroring, which swaps the ends of X: 2 to 5 becomes -5 to -2.
    glm::vec3 min(vertices.front().x * -1.0f, vertices.front().y, vertices.front().z);
    glm::vec3 max = min;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        positions[i] = glm::vec3(-vertices[i].x, vertices[i].y, vertices[i].z);
        min = glm::min(min, positions[i]);
        max = glm::max(max, positions[i]);
    }
    // The attributes are gathered once and copied into each submesh's primitive, so all submeshes
    // refer to the same vertex data and their indices must count through the vertices of the whole
    // mesh.
    tinygltf::Primitive shared;
    shared.mode = TINYGLTF_MODE_TRIANGLES;
    int view = _data->AddView(positions.data(), positions.size() * sizeof(glm::vec3), TINYGLTF_TARGET_ARRAY_BUFFER);
    shared.attributes["POSITION"] = _data->AddAccessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                                       positions.size(), {min.x, min.y, min.z}, {max.x, max.y, max.z});
    if (!aMesh.GetNormals().empty()) {
        std::vector<glm::vec3> normals = aMesh.GetNormals();
        for (glm::vec3& normal : normals)
            normal.x = -normal.x;
        view = _data->AddView(normals.data(), normals.size() * sizeof(glm::vec3), TINYGLTF_TARGET_ARRAY_BUFFER);
        shared.attributes["NORMAL"] =
            _data->AddAccessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, normals.size());
    }
    if (!aMesh.GetUVs().empty()) {
        std::vector<glm::vec2> uvs = aMesh.GetUVs();
        for (glm::vec2& uv : uvs)
            uv.y = 1.0f - uv.y;
        view = _data->AddView(uvs.data(), uvs.size() * sizeof(glm::vec2), TINYGLTF_TARGET_ARRAY_BUFFER);
        shared.attributes["TEXCOORD_0"] =
            _data->AddAccessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, uvs.size());
    }
    if (!aMesh.GetColors().empty()) {
        const std::vector<glm::vec4>& colors = aMesh.GetColors();
        view = _data->AddView(colors.data(), colors.size() * sizeof(glm::vec4), TINYGLTF_TARGET_ARRAY_BUFFER);
        shared.attributes["COLOR_0"] =
            _data->AddAccessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, colors.size());
    }

    tinygltf::Mesh mesh;
    mesh.name = aMesh.GetName();
    for (int submesh = 0; submesh < aMesh.GetSubMeshCount(); ++submesh) {
        // The index order is kept: mirroring X already reverses the winding, so a triangle that is
        // clockwise in the engine is counter-clockwise, glTF's front, in the file.
        const std::vector<std::uint32_t>& indices = aMesh.GetTriangles(submesh);
        tinygltf::Primitive primitive = shared;
        view = _data->AddView(indices.data(), indices.size() * sizeof(std::uint32_t),
                              TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        primitive.indices =
            _data->AddAccessor(view, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, indices.size());
        const std::size_t slot = static_cast<std::size_t>(submesh);
        const int material = slot < aSubMeshMaterials.size() ? aSubMeshMaterials[slot] : -1;
        // A missing, negative or unknown index becomes -1, which leaves the primitive without a
        // material. Materials added after this call do not count.
        primitive.material =
            material >= 0 && material < static_cast<int>(_data->model.materials.size()) ? material : -1;
        mesh.primitives.push_back(primitive);
    }
    _data->model.meshes.push_back(mesh);
    return static_cast<int>(_data->model.meshes.size()) - 1;
}

int GltfWriter::AddNode(const std::string& aName, int aMesh, int aParent, const glm::vec3& aPosition,
                        const glm::quat& aRotation, const glm::vec3& aScale)
{
    tinygltf::Model& model = _data->model;
    // Since a parent must already exist, a node can never become its own ancestor. Negative
    // indices pass: they mean no mesh, or a root of the scene.
    if (aMesh >= static_cast<int>(model.meshes.size()) || aParent >= static_cast<int>(model.nodes.size())) {
        LogError("Render: glTF writer: node " + aName + " names a mesh or parent that does not exist");
        return -1;
    }
    tinygltf::Node node;
    node.name = aName;
    node.mesh = aMesh < 0 ? -1 : aMesh;
    node.translation = {-aPosition.x, aPosition.y, aPosition.z};
    // Mirroring X keeps turns about X and reverses those about Y and Z, so y and z change sign: a
    // quarter turn about Y goes from (0, 0.707, 0, 0.707) to (0, -0.707, 0, 0.707) in x, y, z, w
    // order. Scale runs along the axes and needs no change.
    node.rotation = {aRotation.x, -aRotation.y, -aRotation.z, aRotation.w};
    node.scale = {aScale.x, aScale.y, aScale.z};
    model.nodes.push_back(node);
    const int index = static_cast<int>(model.nodes.size()) - 1;
    if (aParent >= 0)
        model.nodes[static_cast<std::size_t>(aParent)].children.push_back(index);
    else
        model.scenes[0].nodes.push_back(index);
    return index;
}

std::vector<std::uint8_t> GltfWriter::WriteToMemory() const
{
    std::ostringstream stream;
    bool written = false;
    try {
        tinygltf::TinyGLTF writer;
        // The copy lets an empty buffer be dropped while the writer keeps its own, so more can be
        // added and written again later.
        tinygltf::Model model = _data->model;
        // An empty buffer is not valid glTF.
        if (model.buffers[0].data.empty())
            model.buffers.clear();
        written = writer.WriteGltfSceneToStream(&model, stream, false, true);
    } catch (const std::exception& e) {
        LogError(std::string("Render: glTF writer failed: ") + e.what());
        return {};
    }
    if (!written) {
        LogError("Render: glTF writer failed");
        return {};
    }
    const std::string bytes = stream.str();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool GltfWriter::WriteToFile(const std::string& aPath) const
{
    // Empty bytes mean a failure that is already logged, and then no file is written.
    const std::vector<std::uint8_t> bytes = WriteToMemory();
    return !bytes.empty() && ImageFile::WriteBytes(aPath, bytes);
}

} // namespace Render

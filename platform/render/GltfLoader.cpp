#include "platform/render/GltfLoader.h"

#include "platform/render/ImageFile.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Texture2D.h"

#include "platform/render/TinyGltfConfig.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace Render {

namespace {

struct AccessorView {
    const std::uint8_t* data = nullptr;
    std::size_t stride = 0;
    std::size_t count = 0;
    int componentType = 0;
    bool normalized = false;
};

std::size_t ComponentSize(int aType)
{
    switch (aType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_INT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    default: return 0;
    }
}

// Resolves an accessor to raw bytes, checking that every element lies inside
// its buffer so a corrupt file cannot make us read past it.
bool ViewAccessor(const tinygltf::Model& aModel, int aIndex, int aComponents, AccessorView& aView)
{
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= aModel.accessors.size())
        return false;
    const tinygltf::Accessor& accessor = aModel.accessors[static_cast<std::size_t>(aIndex)];
    if (accessor.sparse.isSparse || accessor.bufferView < 0 ||
        static_cast<std::size_t>(accessor.bufferView) >= aModel.bufferViews.size())
        return false;
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != aComponents)
        return false;
    const tinygltf::BufferView& view = aModel.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= aModel.buffers.size())
        return false;
    const tinygltf::Buffer& buffer = aModel.buffers[static_cast<std::size_t>(view.buffer)];
    const std::size_t componentSize = ComponentSize(accessor.componentType);
    if (componentSize == 0)
        return false;
    const std::size_t elementSize = componentSize * static_cast<std::size_t>(aComponents);
    const std::size_t stride = view.byteStride > 0 ? view.byteStride : elementSize;
    if (view.byteOffset > buffer.data.size() || view.byteLength > buffer.data.size() - view.byteOffset)
        return false;
    if (accessor.count > 0) {
        const std::size_t last = accessor.byteOffset + stride * (accessor.count - 1) + elementSize;
        if (stride < elementSize || last > view.byteLength)
            return false;
    }
    aView.data = buffer.data.data() + view.byteOffset + accessor.byteOffset;
    aView.stride = stride;
    aView.count = accessor.count;
    aView.componentType = accessor.componentType;
    aView.normalized = accessor.normalized;
    return true;
}

float ReadComponent(const std::uint8_t* aData, int aType, bool aNormalized)
{
    switch (aType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float value;
        std::memcpy(&value, aData, sizeof value);
        return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return aNormalized ? aData[0] / 255.0f : aData[0];
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto value = static_cast<float>(static_cast<std::int8_t>(aData[0]));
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
    default: return 0.0f;
    }
}

template<int N>
bool ReadVectors(const tinygltf::Model& aModel, int aIndex, std::vector<glm::vec<N, float>>& aOut)
{
    AccessorView view;
    if (!ViewAccessor(aModel, aIndex, N, view))
        return false;
    const std::size_t componentSize = ComponentSize(view.componentType);
    aOut.resize(view.count);
    for (std::size_t i = 0; i < view.count; ++i) {
        const std::uint8_t* element = view.data + i * view.stride;
        for (int c = 0; c < N; ++c)
            aOut[i][c] = ReadComponent(element + static_cast<std::size_t>(c) * componentSize, view.componentType,
                                       view.normalized);
    }
    return true;
}

bool ReadIndices(const tinygltf::Model& aModel, int aIndex, std::vector<std::uint32_t>& aOut)
{
    AccessorView view;
    if (!ViewAccessor(aModel, aIndex, 1, view))
        return false;
    aOut.resize(view.count);
    for (std::size_t i = 0; i < view.count; ++i) {
        const std::uint8_t* element = view.data + i * view.stride;
        switch (view.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: aOut[i] = element[0]; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t value;
            std::memcpy(&value, element, sizeof value);
            aOut[i] = value;
            break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&aOut[i], element, sizeof(std::uint32_t)); break;
        default: return false;
        }
    }
    return true;
}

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

bool ConvertMesh(const tinygltf::Model& aModel, const tinygltf::Mesh& aSource, Mesh& aMesh,
                 std::vector<int>& aMaterials, std::string& aError)
{
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::vector<std::uint32_t>> submeshes;
    bool anyNormals = false;
    bool anyUVs = false;
    bool anyColors = false;

    for (const tinygltf::Primitive& primitive : aSource.primitives) {
        if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) {
            LogWarning("Render: glTF mesh " + aSource.name + ": a primitive that is not a triangle list is skipped");
            continue;
        }
        std::vector<glm::vec3> positions;
        if (!ReadVectors<3>(aModel, AttributeOf(primitive, "POSITION"), positions)) {
            aError = "mesh " + aSource.name + " has no readable positions";
            return false;
        }
        const std::size_t count = positions.size();
        std::vector<glm::vec3> primitiveNormals;
        std::vector<glm::vec2> primitiveUVs;
        std::vector<glm::vec4> primitiveColors;
        const int normalAccessor = AttributeOf(primitive, "NORMAL");
        const int uvAccessor = AttributeOf(primitive, "TEXCOORD_0");
        const int colorAccessor = AttributeOf(primitive, "COLOR_0");
        if (normalAccessor >= 0 && (!ReadVectors<3>(aModel, normalAccessor, primitiveNormals) ||
                                    primitiveNormals.size() != count)) {
            aError = "mesh " + aSource.name + " has unreadable normals";
            return false;
        }
        if (uvAccessor >= 0 && (!ReadVectors<2>(aModel, uvAccessor, primitiveUVs) || primitiveUVs.size() != count)) {
            aError = "mesh " + aSource.name + " has unreadable texture coordinates";
            return false;
        }
        if (colorAccessor >= 0) {
            std::vector<glm::vec3> rgb;
            if (ReadVectors<4>(aModel, colorAccessor, primitiveColors)) {
            } else if (ReadVectors<3>(aModel, colorAccessor, rgb)) {
                for (const glm::vec3& color : rgb)
                    primitiveColors.emplace_back(color, 1.0f);
            }
            if (primitiveColors.size() != count) {
                aError = "mesh " + aSource.name + " has unreadable colours";
                return false;
            }
        }

        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0) {
            if (!ReadIndices(aModel, primitive.indices, indices)) {
                aError = "mesh " + aSource.name + " has unreadable indices";
                return false;
            }
        } else {
            indices.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                indices[i] = static_cast<std::uint32_t>(i);
        }
        if (indices.size() % 3 != 0 ||
            std::any_of(indices.begin(), indices.end(), [count](std::uint32_t aIndex) { return aIndex >= count; })) {
            aError = "mesh " + aSource.name + " has indices beyond its vertices";
            return false;
        }

        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t& index : indices)
            index += base;
        for (std::size_t i = 0; i < count; ++i) {
            vertices.push_back(MirrorX(positions[i]));
            normals.push_back(primitiveNormals.empty() ? glm::vec3(0.0f) : MirrorX(primitiveNormals[i]));
            uvs.push_back(primitiveUVs.empty() ? glm::vec2(0.0f)
                                               : glm::vec2(primitiveUVs[i].x, 1.0f - primitiveUVs[i].y));
            colors.push_back(primitiveColors.empty() ? glm::vec4(1.0f) : primitiveColors[i]);
        }
        anyNormals = anyNormals || !primitiveNormals.empty();
        anyUVs = anyUVs || !primitiveUVs.empty();
        anyColors = anyColors || !primitiveColors.empty();
        submeshes.push_back(std::move(indices));
        aMaterials.push_back(primitive.material);
    }
    if (submeshes.empty()) {
        aError = "mesh " + aSource.name + " has no triangles";
        return false;
    }

    aMesh.SetVertices(std::move(vertices));
    if (anyUVs)
        aMesh.SetUVs(std::move(uvs));
    if (anyColors)
        aMesh.SetColors(std::move(colors));
    aMesh.SetSubMeshCount(static_cast<int>(submeshes.size()));
    for (std::size_t i = 0; i < submeshes.size(); ++i)
        aMesh.SetTriangles(std::move(submeshes[i]), static_cast<int>(i));
    if (anyNormals)
        aMesh.SetNormals(std::move(normals));
    else
        aMesh.RecalculateNormals();
    return true;
}

// tinygltf hands over each embedded image; our codecs turn it into pixels.
bool LoadImage(tinygltf::Image* aImage, const int aIndex, std::string* aError, std::string* aWarning, int, int,
               const unsigned char* aBytes, int aSize, void*)
{
    ImageData decoded;
    if (aSize <= 0 || !ImageFile::Decode(aBytes, static_cast<std::size_t>(aSize), decoded, 4)) {
        // A broken texture leaves the mesh usable.
        if (aWarning)
            *aWarning += "image " + std::to_string(aIndex) + " could not be decoded\n";
        aImage->image.clear();
        aImage->width = 0;
        aImage->height = 0;
        return true;
    }
    (void)aError;
    aImage->width = decoded.width;
    aImage->height = decoded.height;
    aImage->component = 4;
    aImage->bits = 8;
    aImage->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    aImage->image = std::move(decoded.pixels);
    return true;
}

std::shared_ptr<Texture2D> ImageTexture(const tinygltf::Model& aModel, int aTextureIndex)
{
    if (aTextureIndex < 0 || static_cast<std::size_t>(aTextureIndex) >= aModel.textures.size())
        return nullptr;
    const int source = aModel.textures[static_cast<std::size_t>(aTextureIndex)].source;
    if (source < 0 || static_cast<std::size_t>(source) >= aModel.images.size())
        return nullptr;
    const tinygltf::Image& image = aModel.images[static_cast<std::size_t>(source)];
    if (image.width <= 0 || image.height <= 0 || image.image.empty())
        return nullptr;
    ImageData data;
    data.width = image.width;
    data.height = image.height;
    data.channels = 4;
    data.pixels = image.image;
    auto texture = Texture2D::FromImage(data);
    if (texture)
        texture->SetName(image.name);
    return texture;
}

bool RefuseFile(std::vector<unsigned char>*, std::string* aError, const std::string& aPath, void*)
{
    if (aError)
        *aError += "external file " + aPath + " is not allowed\n";
    return false;
}

// Claims every file exists so that the refusal below names the reason.
bool AnyFile(const std::string&, void*)
{
    return true;
}

std::string SameName(const std::string& aPath, void*)
{
    return aPath;
}

bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*)
{
    return false;
}

} // namespace

std::shared_ptr<GltfModel> GltfLoader::LoadFromMemory(const std::vector<std::uint8_t>& aBytes,
                                                      const std::string& aName)
{
    tinygltf::Model source;
    std::string error;
    std::string warning;
    bool loaded = false;
    try {
        tinygltf::TinyGLTF loader;
        loader.SetImageLoader(&LoadImage, nullptr);
        loader.SetFsCallbacks({&AnyFile, &SameName, &RefuseFile, &RefuseWrite, nullptr});
        if (aBytes.size() >= 4 && std::memcmp(aBytes.data(), "glTF", 4) == 0)
            loaded = loader.LoadBinaryFromMemory(&source, &error, &warning, aBytes.data(),
                                                 static_cast<unsigned int>(aBytes.size()), "");
        else
            error = "not a binary glTF file";
    } catch (const std::exception& e) {
        error = e.what();
        loaded = false;
    }
    if (!warning.empty())
        LogWarning("Render: glTF " + aName + ": " + warning);
    if (!loaded) {
        LogError("Render: glTF " + aName + " could not be read: " + error);
        return nullptr;
    }

    auto model = std::make_shared<GltfModel>();
    for (const tinygltf::Material& material : source.materials) {
        GltfModel::Material converted;
        converted.name = material.name;
        const auto& factor = material.pbrMetallicRoughness.baseColorFactor;
        if (factor.size() == 4)
            converted.baseColor = Color(factor[0], factor[1], factor[2], factor[3]);
        converted.metallic = static_cast<float>(material.pbrMetallicRoughness.metallicFactor);
        converted.roughness = static_cast<float>(material.pbrMetallicRoughness.roughnessFactor);
        converted.baseColorTexture = ImageTexture(source, material.pbrMetallicRoughness.baseColorTexture.index);
        model->materials.push_back(std::move(converted));
    }
    for (const tinygltf::Mesh& sourceMesh : source.meshes) {
        auto mesh = Mesh::Create(sourceMesh.name);
        std::vector<int> materials;
        std::string meshError;
        if (!ConvertMesh(source, sourceMesh, *mesh, materials, meshError)) {
            LogError("Render: glTF " + aName + " could not be read: " + meshError);
            return nullptr;
        }
        for (int& material : materials) {
            if (material >= static_cast<int>(model->materials.size()))
                material = -1;
        }
        model->meshes.push_back(std::move(mesh));
        model->meshMaterials.push_back(std::move(materials));
    }
    const int nodeCount = static_cast<int>(source.nodes.size());
    for (const tinygltf::Node& sourceNode : source.nodes) {
        GltfModel::Node node;
        node.name = sourceNode.name;
        node.mesh = sourceNode.mesh < static_cast<int>(model->meshes.size()) ? sourceNode.mesh : -1;
        if (sourceNode.translation.size() == 3)
            node.position = MirrorX(glm::vec3(sourceNode.translation[0], sourceNode.translation[1],
                                              sourceNode.translation[2]));
        if (sourceNode.rotation.size() == 4) {
            // Mirroring X negates the rotation's Y and Z axis components.
            node.rotation = glm::quat(static_cast<float>(sourceNode.rotation[3]),
                                      static_cast<float>(sourceNode.rotation[0]),
                                      static_cast<float>(-sourceNode.rotation[1]),
                                      static_cast<float>(-sourceNode.rotation[2]));
        }
        if (sourceNode.scale.size() == 3)
            node.scale = glm::vec3(sourceNode.scale[0], sourceNode.scale[1], sourceNode.scale[2]);
        model->nodes.push_back(std::move(node));
    }
    // Keep the node links a tree: a child with a parent already, or one that
    // would close a loop, is dropped.
    std::vector<int> parents(static_cast<std::size_t>(nodeCount), -1);
    auto isAncestor = [&parents](int aCandidate, int aNode) {
        for (int current = aNode; current >= 0; current = parents[static_cast<std::size_t>(current)]) {
            if (current == aCandidate)
                return true;
        }
        return false;
    };
    for (int i = 0; i < nodeCount; ++i) {
        for (int child : source.nodes[static_cast<std::size_t>(i)].children) {
            if (child < 0 || child >= nodeCount || parents[static_cast<std::size_t>(child)] >= 0 ||
                isAncestor(child, i))
                continue;
            parents[static_cast<std::size_t>(child)] = i;
            model->nodes[static_cast<std::size_t>(i)].children.push_back(child);
        }
    }
    if (!source.scenes.empty()) {
        const int sceneIndex = source.defaultScene >= 0 &&
                                       source.defaultScene < static_cast<int>(source.scenes.size())
                                   ? source.defaultScene
                                   : 0;
        for (int root : source.scenes[static_cast<std::size_t>(sceneIndex)].nodes) {
            if (root >= 0 && root < nodeCount && parents[static_cast<std::size_t>(root)] < 0 &&
                std::find(model->rootNodes.begin(), model->rootNodes.end(), root) == model->rootNodes.end())
                model->rootNodes.push_back(root);
        }
    } else {
        for (int i = 0; i < nodeCount; ++i) {
            if (parents[static_cast<std::size_t>(i)] < 0)
                model->rootNodes.push_back(i);
        }
    }
    return model;
}

std::shared_ptr<GltfModel> GltfLoader::LoadFromFile(const std::string& aPath)
{
    std::vector<std::uint8_t> bytes;
    if (!ImageFile::ReadBytes(aPath, bytes))
        return nullptr;
    return LoadFromMemory(bytes, aPath);
}

std::shared_ptr<Mesh> GltfLoader::LoadMesh(const std::string& aPath)
{
    auto model = LoadFromFile(aPath);
    if (!model)
        return nullptr;
    if (model->meshes.empty()) {
        LogError("Render: glTF " + aPath + " holds no mesh");
        return nullptr;
    }
    return model->meshes.front();
}

} // namespace Render

/*
 * Connects renderer types to the asset system: a registration gives a type its name, the asset
 * kinds and file extensions it accepts, and a loader. The file loaders turn an AssetSource into an
 * object named after the source, while the shader loader works from a path alone. Loaders return a
 * shared_ptr<void>, or null with aError filled. Since the pointer no longer carries its type, a
 * loader must produce exactly the type it is registered under.
 */
#include "platform/content/AssetNames.h"
#include "platform/content/AssetTypes.h"
#include "platform/content/render/MaterialDocument.h"

#include "platform/engine/ComponentRegistry.h"

#include "platform/render/GltfLoader.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// Everything of platform/content that needs the renderer: the loaders of
// textures, sprites, materials, meshes and shaders, and the registration of
// the mesh components, whose properties name those assets.

namespace Engine {

namespace {

// Copies the characters as unsigned bytes, the form the image and glTF loaders are given; a char
// of -1 becomes 255.
std::vector<std::uint8_t> Bytes(const std::string& aBytes)
{
    return {aBytes.begin(), aBytes.end()};
}

std::string DisplayName(const AssetSource& aSource)
{
    return std::string(AssetNames::Stem(aSource.Name));
}

// Common to the texture and sprite loaders, so both report an unreadable image in the same words.
std::shared_ptr<Render::Texture2D> DecodeTexture(const AssetSource& aSource, std::string& aError)
{
    auto texture = Render::Texture2D::LoadFromBytes(Bytes(aSource.Bytes));
    if (!texture) {
        aError = "not a readable PNG or JPEG image";
        return nullptr;
    }
    texture->SetName(DisplayName(aSource));
    return texture;
}

std::shared_ptr<void> LoadTexture(const AssetSource& aSource, std::string& aError)
{
    return DecodeTexture(aSource, aError);
}

// Decodes a texture of its own instead of asking the resolver for one. Texture and sprite get the
// same name.
std::shared_ptr<void> LoadSprite(const AssetSource& aSource, std::string& aError)
{
    auto texture = DecodeTexture(aSource, aError);
    if (!texture)
        return nullptr;
    auto sprite = Render::Sprite::Create(texture);
    if (!sprite) {
        aError = "no sprite could be made of the image";
        return nullptr;
    }
    sprite->SetName(DisplayName(aSource));
    return sprite;
}

// The source's own resolver is passed on, because the document names its textures as further
// assets.
std::shared_ptr<void> LoadMaterial(const AssetSource& aSource, std::string& aError)
{
    return ReadMaterialDocument(aSource.Bytes, DisplayName(aSource), aSource.Resolver, aError);
}

// A mesh asset is the first mesh of its glTF binary file.
std::shared_ptr<void> LoadMesh(const AssetSource& aSource, std::string& aError)
{
    auto model = Render::GltfLoader::LoadFromMemory(Bytes(aSource.Bytes), DisplayName(aSource), 0);
    // The list may be empty or its first entry null; both count as having no mesh.
    if (!model || model->meshes.empty() || !model->meshes.front()) {
        aError = "not a glTF binary with a mesh";
        return nullptr;
    }
    auto mesh = model->meshes.front();
    mesh->SetName(DisplayName(aSource));
    return mesh;
}

// "Shaders/Unlit/Color" finds "Unlit/Color": the longest tail of the path
// that names a built-in shader.
std::shared_ptr<void> LoadShader(const std::string& aPath, std::string& aError)
{
    const auto names = Render::Shader::GetBuiltinNames();
    // Cuts one leading folder per round: "Shaders/Unlit/Color" is tried whole at 0, then as
    // "Unlit/Color" at 8, which matches. Starting with the whole path is what makes the longest
    // tail win. An empty path or one ending in a slash leaves the loop through its condition, with
    // the error below.
    for (size_t start = 0; start < aPath.size();) {
        const std::string tail = aPath.substr(start);
        if (std::find(names.begin(), names.end(), tail) != names.end())
            return Render::Shader::Find(tail);
        const size_t slash = aPath.find('/', start);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    aError = "no built-in shader of that name";
    return nullptr;
}

// These strings are the registered names by which documents refer to the components, so renaming
// one breaks existing documents.
void RegisterMeshComponents()
{
    ComponentRegistry::Register<Render::MeshFilter>("MeshFilter");
    ComponentRegistry::Register<Render::MeshRenderer>("MeshRenderer");
}

} // namespace

void RegisterRenderAssetTypes()
{
    // Texture and sprite accept the same kinds and extensions, so one image file can serve as
    // either, depending on the type asked for.
    AssetTypes::Register<Render::Texture2D>("texture", {AssetKind::Texture, AssetKind::Sprite},
                                            {".png", ".jpg", ".jpeg"}, LoadTexture);
    AssetTypes::Register<Render::Sprite>("sprite", {AssetKind::Sprite, AssetKind::Texture}, {".png", ".jpg", ".jpeg"},
                                         LoadSprite);
    AssetTypes::Register<Render::Material>("material", {AssetKind::Material}, {".mat"}, LoadMaterial);
    AssetTypes::Register<Render::Mesh>("mesh", {AssetKind::Mesh}, {".glb"}, LoadMesh);
    // Uses Add with an explicit typeid, since LoadShader takes a path and not an AssetSource.
    // Built-in shaders have no file, hence the empty lists.
    AssetTypes::Add({typeid(Render::Shader), "shader", {}, {}, {}, LoadShader});
    RegisterMeshComponents();
}

} // namespace Engine

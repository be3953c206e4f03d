#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// What an entry of a bundle's asset table holds; the names are the table's.
enum class AssetKind {
    Template,  // "template": an object-tree document (.prefab)
    Scene,     // "scene": a scene document (.scene)
    Material,  // "material": a material document (.mat)
    Mesh,      // "mesh": glTF binary (.glb)
    Texture,   // "texture": PNG or JPEG
    Sprite,    // "sprite": PNG or JPEG used as a sprite
    AudioClip, // "audio": WAV or OGG
    Text,      // "text": any text or bytes
    Json,      // "json": a JSON document
    Font,      // "font": TrueType or OpenType
    Manifest,  // "manifest": the dependency manifest
};

std::string_view AssetKindName(AssetKind aKind);
std::optional<AssetKind> AssetKindFromName(std::string_view aName);
// The kind a file of this extension (with the dot, any case) gets by default.
std::optional<AssetKind> AssetKindFromExtension(std::string_view aExtension);

} // namespace Engine

/*
 * Maps asset kinds to their table names and back, and file extensions to a default kind, by linear
 * search through two constant tables. A new kind needs a row in kNames to be written and read by
 * name, and rows in kExtensions only if files should get it by default.
 */
#include "platform/content/AssetKind.h"

#include "platform/text/Ascii.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

// The size must equal the number of rows: a larger one would add a pair of Template and an empty
// name, so looking up "" would succeed.
constexpr std::array<std::pair<AssetKind, std::string_view>, 11> kNames{{
    {AssetKind::Template, "template"},
    {AssetKind::Scene, "scene"},
    {AssetKind::Material, "material"},
    {AssetKind::Mesh, "mesh"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::AudioClip, "audio"},
    {AssetKind::Text, "text"},
    {AssetKind::Json, "json"},
    {AssetKind::Font, "font"},
    {AssetKind::Manifest, "manifest"},
}};

// Rows must be lower case with the dot, because only the argument is lowered: ".PNG" finds
// Texture, "png" finds nothing. No extension leads to Sprite or Manifest.
constexpr std::array<std::pair<std::string_view, AssetKind>, 16> kExtensions{{
    {".prefab", AssetKind::Template},
    {".scene", AssetKind::Scene},
    {".mat", AssetKind::Material},
    {".glb", AssetKind::Mesh},
    {".png", AssetKind::Texture},
    {".jpg", AssetKind::Texture},
    {".jpeg", AssetKind::Texture},
    {".wav", AssetKind::AudioClip},
    {".ogg", AssetKind::AudioClip},
    {".txt", AssetKind::Text},
    {".bytes", AssetKind::Text},
    {".csv", AssetKind::Text},
    {".xml", AssetKind::Text},
    {".json", AssetKind::Json},
    {".ttf", AssetKind::Font},
    {".otf", AssetKind::Font},
}};

} // namespace

std::string_view AssetKindName(AssetKind aKind)
{
    for (const auto& [kind, name] : kNames)
        if (kind == aKind)
            return name;
    return "";
}

std::optional<AssetKind> AssetKindFromName(std::string_view aName)
{
    // Exact comparison, unlike extensions: "Mesh" is not a kind name.
    for (const auto& [kind, name] : kNames)
        if (name == aName)
            return kind;
    return std::nullopt;
}

std::optional<AssetKind> AssetKindFromExtension(std::string_view aExtension)
{
    const std::string lower = Text::ToLowerAscii(aExtension);
    for (const auto& [extension, kind] : kExtensions)
        if (extension == lower)
            return kind;
    return std::nullopt;
}

} // namespace Engine

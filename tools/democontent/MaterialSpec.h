#pragma once

#include "tools/democontent/VehicleParts.h"

#include "platform/render/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Render {
class Material;
}

namespace DemoContent {

// One material as the generator writes it: a ".mat" document of our
// content format, and the same material in memory for the tool's own renders.
struct MaterialSpec {
    std::string Name;
    std::string Shader = "Standard";
    Render::Color Color{1.0f};
    Render::Color SpecColor{0.3f, 0.3f, 0.3f, 1.0f};
    float Shininess = 0.3f;
    // Metallic-roughness values of "Standard"; a negative metallic leaves
    // both to the shader's reading of the specular colour and shininess.
    float Metallic = -1.0f;
    float Roughness = -1.0f;
    float ClearCoat = 0.0f;
    float ClearCoatRoughness = 0.03f;
    // Light the surface gives off of itself (linear; "Standard" only).
    Render::Color Emission{0.0f, 0.0f, 0.0f, 1.0f};
    std::string MainTexture; // asset name, or empty

    nlohmann::json ToDocument() const;
    // Without the texture, which only the bundles resolve.
    std::shared_ptr<Render::Material> ToMaterial() const;
};

// "#A01010", "A01010", "0xA01010" (any case); none for anything else.
std::optional<Render::Color> ParseHexColour(std::string_view aText);

// A named colour word inside a material or colour name ("red", "blk"), for
// names the catalogue gives no colour for.
std::optional<Render::Color> ColourOfWord(std::string_view aName);

// The look of a finish, painted with aPaint where the finish takes a colour
// (paint, leather, accents, and any finish given an explicit colour).
MaterialSpec MaterialOfFinish(const std::string& aName, Finish aFinish, const std::optional<Render::Color>& aPaint);

} // namespace DemoContent

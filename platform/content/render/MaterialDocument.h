#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Render {
class Material;
}

namespace Engine {

class AssetResolver;

// Reads a ".mat" document (docs/formats/templates.md, "Material documents")
// into a material named aName; textures come through the resolver. Null with
// aError filled for a malformed document, an unknown shader or a missing texture.
std::shared_ptr<Render::Material> ReadMaterialDocument(std::string_view aBytes, const std::string& aName,
                                                       const AssetResolver& aResolver, std::string& aError);

} // namespace Engine

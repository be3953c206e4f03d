#pragma once

#include <string>
#include <string_view>

namespace Engine {

class AssetResolver;
class GameObject;

// Reads a template document into the asset holder. The root is named after
// the asset (aName); null with aError filled when the document is malformed,
// names an unknown component or a reference that does not resolve. Nothing of
// a failed template stays behind.
GameObject* BuildTemplateAsset(std::string_view aBytes, const std::string& aName, const std::string& aDocumentName,
                               const AssetResolver& aResolver, std::string& aError);

} // namespace Engine

#include "platform/content/TemplateAsset.h"

#include "platform/content/AssetHolder.h"
#include "platform/content/TemplateReader.h"

#include "platform/engine/GameObject.h"

namespace Engine {

GameObject* BuildTemplateAsset(std::string_view aBytes, const std::string& aName, const std::string& aDocumentName,
                               const AssetResolver& aResolver, std::string& aError) {
    nlohmann::json document = nlohmann::json::parse(aBytes, nullptr, false);
    if (document.is_discarded()) {
        aError = aDocumentName + ": not valid JSON";
        return nullptr;
    }
    TemplateReader reader(aResolver, aDocumentName);
    const nlohmann::json* root = reader.OpenTemplate(document);
    if (!root) {
        aError = reader.GetError();
        return nullptr;
    }
    // The asset's own name wins over whatever the document calls its root.
    nlohmann::json named = *root;
    named["name"] = aName;
    GameObject* object = reader.BuildObject(named, Scene(), AssetHolder::GetParent());
    if (!object || !reader.ApplyProperties()) {
        aError = reader.GetError();
        reader.DestroyBuilt();
        return nullptr;
    }
    reader.Release();
    return object;
}

} // namespace Engine

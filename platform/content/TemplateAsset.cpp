#include "platform/content/TemplateAsset.h"

#include "platform/content/AssetHolder.h"
#include "platform/content/TemplateReader.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"

namespace Engine {

GameObject* BuildTemplateAsset(std::string_view aBytes, const std::string& aName, const std::string& aDocumentName,
                               const AssetResolver& aResolver, std::string& aError)
{
    std::string error;
    nlohmann::json document = ReadJsonLimited(aBytes, JsonKind::Template, aDocumentName, &error);
    if (document.is_discarded()) {
        aError = error;
        return nullptr;
    }
    TemplateReader reader(aResolver, aDocumentName);
    const nlohmann::json* root = reader.OpenTemplate(document);
    if (!root) {
        aError = reader.GetError();
        return nullptr;
    }
    // The asset's own name wins over whatever the document calls its root;
    // set in place, as a copy of the root would copy the whole tree.
    document["root"]["name"] = aName;
    GameObject* object = reader.BuildObject(*root, Scene(), AssetHolder::GetParent());
    if (!object || !reader.ApplyProperties()) {
        aError = reader.GetError();
        reader.DestroyBuilt();
        return nullptr;
    }
    reader.Release();
    return object;
}

} // namespace Engine

#pragma once

#include "platform/content/AssetResolver.h"

#include <string>
#include <vector>

namespace Engine {

// Names in a built-in resource document are looked up beside the document
// first, then from the resource root; a name may carry its extension
// ("red.mat") or not.
class ResourceResolver final : public AssetResolver {
public:
    explicit ResourceResolver(const std::string& aDocumentPath);

    std::shared_ptr<void> ResolveShared(std::type_index aType, const std::string& aName,
                                        std::string& aError) const override;
    GameObject* ResolveTemplate(const std::string& aName, std::string& aError) const override;

private:
    std::vector<std::string> Candidates(const std::string& aName) const;

    std::string _folder;
};

} // namespace Engine

#pragma once

#include "platform/content/AssetResolver.h"

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Engine::Testing {

// A resolver under which every asset and template reference names nothing,
// with the given errors: what a reader does with such a reference is its own.
class NoAssets : public AssetResolver {
public:
    explicit NoAssets(std::string aAssetError = "none", std::string aTemplateError = "none")
        : _assetError(std::move(aAssetError)), _templateError(std::move(aTemplateError))
    {}

    std::shared_ptr<void> ResolveShared(std::type_index, const std::string&, std::string& aError) const override
    {
        aError = _assetError;
        return nullptr;
    }
    GameObject* ResolveTemplate(const std::string&, std::string& aError) const override
    {
        aError = _templateError;
        return nullptr;
    }

private:
    std::string _assetError;
    std::string _templateError;
};

} // namespace Engine::Testing

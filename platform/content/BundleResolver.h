#pragma once

#include "platform/content/AssetResolver.h"

#include "platform/engine/Ref.h"

#include <vector>

namespace Engine {

class AssetBundle;

// A bundle's documents name assets of their own bundle first, then of any
// other loaded bundle (their dependencies are loaded before them). The bundle
// may be unloaded meanwhile; then only the others are searched.
class BundleResolver final : public AssetResolver {
public:
    explicit BundleResolver(AssetBundle* aBundle);

    std::shared_ptr<void> ResolveShared(std::type_index aType, const std::string& aName,
                                        std::string& aError) const override;
    GameObject* ResolveTemplate(const std::string& aName, std::string& aError) const override;

private:
    std::vector<AssetBundle*> Order() const;

    Ref<AssetBundle> _bundle;
};

} // namespace Engine

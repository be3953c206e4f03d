#pragma once

#include "src/assets/AssetManagerRequest.h"

#include "platform/content/AssetBundle.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Body of a successful completion: the loaded bundles by name, in the order
// the request named them. Download requests map every name to no bundle; a
// delete request completes with none.
class AssetManagerRequestResult {
public:
    using BundleEntry = std::pair<std::string, Engine::Ref<Engine::AssetBundle>>;

    std::shared_ptr<AssetManagerRequest> Request;
    std::vector<BundleEntry> AssetBundles;

    bool HasBundle(const std::string& aName) const;
    // Null for a name without entry or mapped to no bundle.
    Engine::AssetBundle* GetBundle(const std::string& aName) const;
    // Replaces the entry of that name, or appends one.
    void SetBundle(const std::string& aName, Engine::AssetBundle* aBundle);

    std::string ToString() const;
};

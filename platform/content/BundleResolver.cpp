/*
 * Looks up an asset or template by asking loaded bundles one after another and returning the first
 * hit. Both lookups walk the list from Order, which puts the resolver's own bundle first. That
 * list is rebuilt on each call, so bundles loaded or unloaded in between are taken into account.
 */
#include "platform/content/BundleResolver.h"

#include "platform/content/AssetBundle.h"

namespace Engine {

BundleResolver::BundleResolver(AssetBundle* aBundle) : _bundle(aBundle)
{}

std::shared_ptr<void> BundleResolver::ResolveShared(std::type_index aType, const std::string& aName,
                                                    std::string& aError) const
{
    for (AssetBundle* bundle : Order())
        if (auto asset = bundle->LoadShared(aName, aType))
            return asset;
    aError = "in no loaded bundle";
    return nullptr;
}

GameObject* BundleResolver::ResolveTemplate(const std::string& aName, std::string& aError) const
{
    for (AssetBundle* bundle : Order())
        if (GameObject* prefab = bundle->LoadTemplate(aName))
            return prefab;
    aError = "in no loaded bundle";
    return nullptr;
}

std::vector<AssetBundle*> BundleResolver::Order() const
{
    std::vector<AssetBundle*> order;
    if (AssetBundle* own = _bundle.Get())
        order.push_back(own);
    // The own bundle is skipped here because it already stands at the front.
    for (AssetBundle* bundle : AssetBundle::GetAllLoadedAssetBundles())
        if (bundle != _bundle.Get())
            order.push_back(bundle);
    return order;
}

} // namespace Engine

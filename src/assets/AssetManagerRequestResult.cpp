/*
 * Keeps the bundles in an ordered list and finds them by a linear scan, so a name stays unique as
 * long as entries come in through SetBundle.
 */
#include "src/assets/AssetManagerRequestResult.h"

bool AssetManagerRequestResult::HasBundle(const std::string& aName) const
{
    for (const BundleEntry& entry : AssetBundles) {
        if (entry.first == aName) {
            return true;
        }
    }
    return false;
}

Engine::AssetBundle* AssetManagerRequestResult::GetBundle(const std::string& aName) const
{
    for (const BundleEntry& entry : AssetBundles) {
        if (entry.first == aName) {
            return entry.second.Get();
        }
    }
    return nullptr;
}

void AssetManagerRequestResult::SetBundle(const std::string& aName, Engine::AssetBundle* aBundle)
{
    for (BundleEntry& entry : AssetBundles) {
        if (entry.first == aName) {
            // Overwritten in place, so replacing a bundle leaves the order unchanged.
            entry.second = Engine::Ref<Engine::AssetBundle>(aBundle);
            return;
        }
    }
    AssetBundles.emplace_back(aName, Engine::Ref<Engine::AssetBundle>(aBundle));
}

std::string AssetManagerRequestResult::ToString() const
{
    std::string text = "[";
    for (std::size_t i = 0; i < AssetBundles.size(); ++i) {
        // No comma before the first name: entries a and b give [a,b], an empty list gives [].
        text += (i ? "," : "") + AssetBundles[i].first;
    }
    return text + "]";
}

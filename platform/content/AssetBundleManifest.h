#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// The dependency manifest of a bundle set: every bundle name, its hash and its
// direct dependencies in order. It is the asset "AssetBundleManifest" of the
// manifest bundle (format in docs/formats/bundles.md).
class AssetBundleManifest {
public:
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr int kFormatVersion = 1;

    struct Bundle {
        std::string Name;
        std::string Hash;
        std::vector<std::string> Dependencies;
    };

    static std::optional<AssetBundleManifest> Parse(std::string_view aJson, std::string& aError);
    std::string Serialize() const;
    // A repeated name is kept but never found: the first one wins.
    void Add(Bundle aBundle);

    std::vector<std::string> GetAllAssetBundles() const;
    // Every bundle aName needs, at all levels, each before the bundles that
    // need it (so loading them in this order loads dependencies first).
    std::vector<std::string> GetAllDependencies(std::string_view aName) const;
    std::vector<std::string> GetDirectDependencies(std::string_view aName) const;
    // Empty for a bundle the manifest does not list.
    std::string GetAssetBundleHash(std::string_view aName) const;

private:
    // Names hash as views, so a lookup by std::string_view allocates nothing.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view aName) const { return std::hash<std::string_view>{}(aName); }
    };

    const Bundle* Find(std::string_view aName) const;

    std::vector<Bundle> _bundles;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> _index;
};

} // namespace Engine

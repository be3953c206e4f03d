#pragma once

#include <optional>
#include <string>
#include <string_view>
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
    void Add(Bundle aBundle) { _bundles.push_back(std::move(aBundle)); }

    std::vector<std::string> GetAllAssetBundles() const;
    // Every bundle aName needs, at all levels, each before the bundles that
    // need it (so loading them in this order loads dependencies first).
    std::vector<std::string> GetAllDependencies(std::string_view aName) const;
    std::vector<std::string> GetDirectDependencies(std::string_view aName) const;
    // Empty for a bundle the manifest does not list.
    std::string GetAssetBundleHash(std::string_view aName) const;

private:
    const Bundle* Find(std::string_view aName) const;
    void Collect(const Bundle& aBundle, std::vector<std::string>& aOut, std::vector<std::string>& aVisiting) const;

    std::vector<Bundle> _bundles;
};

} // namespace Engine

#include "platform/content/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Engine {

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view aJson, std::string& aError) {
    nlohmann::json doc = nlohmann::json::parse(aJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        aError = "bundle manifest is not a JSON object";
        return std::nullopt;
    }
    if (doc.value("format", std::string()) != "bikeloft-bundle-manifest") {
        aError = "bundle manifest has no \"format\": \"bikeloft-bundle-manifest\"";
        return std::nullopt;
    }
    if (!doc.contains("bundles") || !doc["bundles"].is_array()) {
        aError = "bundle manifest has no \"bundles\" list";
        return std::nullopt;
    }
    AssetBundleManifest manifest;
    std::set<std::string> seen;
    for (const auto& item : doc["bundles"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            aError = "bundle manifest entry without a \"name\"";
            return std::nullopt;
        }
        Bundle bundle;
        bundle.Name = item["name"].get<std::string>();
        if (bundle.Name.empty() || !seen.insert(bundle.Name).second) {
            aError = "bundle manifest lists an empty or repeated name \"" + bundle.Name + "\"";
            return std::nullopt;
        }
        if (item.contains("hash") && item["hash"].is_string())
            bundle.Hash = item["hash"].get<std::string>();
        if (item.contains("dependencies")) {
            if (!item["dependencies"].is_array()) {
                aError = "dependencies of " + bundle.Name + " are not a list";
                return std::nullopt;
            }
            for (const auto& dep : item["dependencies"]) {
                if (!dep.is_string()) {
                    aError = "dependencies of " + bundle.Name + " hold a non-text";
                    return std::nullopt;
                }
                bundle.Dependencies.push_back(dep.get<std::string>());
            }
        }
        manifest._bundles.push_back(std::move(bundle));
    }
    return manifest;
}

std::string AssetBundleManifest::Serialize() const {
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    for (const auto& bundle : _bundles)
        bundles.push_back({{"name", bundle.Name}, {"hash", bundle.Hash}, {"dependencies", bundle.Dependencies}});
    nlohmann::ordered_json doc;
    doc["format"] = "bikeloft-bundle-manifest";
    doc["version"] = kFormatVersion;
    doc["bundles"] = bundles;
    return doc.dump(2);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& bundle : _bundles)
        names.push_back(bundle.Name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view aName) const {
    std::vector<std::string> out;
    const Bundle* bundle = Find(aName);
    if (!bundle)
        return out;
    std::vector<std::string> visiting{bundle->Name};
    Collect(*bundle, out, visiting);
    return out;
}

void AssetBundleManifest::Collect(const Bundle& aBundle, std::vector<std::string>& aOut,
                                  std::vector<std::string>& aVisiting) const {
    for (const auto& dep : aBundle.Dependencies) {
        // A cycle or a repeat would list a bundle twice; the first place wins.
        if (std::find(aOut.begin(), aOut.end(), dep) != aOut.end() ||
            std::find(aVisiting.begin(), aVisiting.end(), dep) != aVisiting.end())
            continue;
        if (const Bundle* child = Find(dep)) {
            aVisiting.push_back(dep);
            Collect(*child, aOut, aVisiting);
            aVisiting.pop_back();
        }
        if (std::find(aOut.begin(), aOut.end(), dep) == aOut.end())
            aOut.push_back(dep);
    }
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view aName) const {
    const Bundle* bundle = Find(aName);
    return bundle ? bundle->Dependencies : std::vector<std::string>{};
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view aName) const {
    const Bundle* bundle = Find(aName);
    return bundle ? bundle->Hash : std::string();
}

const AssetBundleManifest::Bundle* AssetBundleManifest::Find(std::string_view aName) const {
    for (const auto& bundle : _bundles)
        if (bundle.Name == aName)
            return &bundle;
    return nullptr;
}

} // namespace Engine

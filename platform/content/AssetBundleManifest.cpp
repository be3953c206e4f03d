/*
 * Turns manifest JSON into an in-memory list of bundles and back, and answers dependency and hash
 * questions about it. Parse checks each entry before handing it to Add, which appends to _bundles
 * and records the position in _index; lookups by name go through Find, which reads that index. The
 * two must be filled together, since an index value is a position in the vector. Asking for an
 * unlisted name gives an empty result, not an error.
 */
#include "platform/content/AssetBundleManifest.h"

#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <unordered_set>

namespace Engine {

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view aJson, std::string& aError)
{
    std::string error;
    nlohmann::json doc = ReadJsonLimited(aJson, JsonKind::Manifest, "bundle manifest", &error);
    if (doc.is_discarded()) {
        aError = error;
        return std::nullopt;
    }
    if (!doc.is_object()) {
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
        // The comparison is exact, so "Bikes" and "bikes" pass as two bundles.
        if (bundle.Name.empty() || !seen.insert(bundle.Name).second) {
            aError = "bundle manifest lists an empty or repeated name \"" + bundle.Name + "\"";
            return std::nullopt;
        }
        // A missing or non-text hash just leaves Hash empty, whereas a malformed dependency list
        // refuses the whole manifest.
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
        manifest.Add(std::move(bundle));
    }
    return manifest;
}

std::string AssetBundleManifest::Serialize() const
{
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    for (const auto& bundle : _bundles)
        bundles.push_back({{"name", bundle.Name}, {"hash", bundle.Hash}, {"dependencies", bundle.Dependencies}});
    nlohmann::ordered_json doc;
    doc["format"] = "bikeloft-bundle-manifest";
    doc["version"] = kFormatVersion;
    doc["bundles"] = bundles;
    return doc.dump(2);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const
{
    std::vector<std::string> names;
    for (const auto& bundle : _bundles)
        names.push_back(bundle.Name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view aName) const
{
    std::vector<std::string> out;
    const Bundle* bundle = Find(aName);
    if (!bundle)
        return out;
    // Depth first, dependencies before the bundles that need them, without
    // recursion and with sets in place of list searches: a manifest from
    // outside may chain any number of bundles. A cycle or a repeat would list
    // a bundle twice; the first place wins and the root is never listed.
    struct Step {
        const Bundle* bundle;
        // Position of the next dependency to look at, so a bundle resumes where it stopped once a
        // child is popped.
        std::size_t next;
    };
    std::unordered_set<std::string_view> listed;
    // Holds the bundles now on the stack; meeting one of them again means a cycle, and that
    // dependency is skipped. The views point at names stored in _bundles, which this const method
    // leaves unchanged.
    std::unordered_set<std::string_view> visiting{bundle->Name};
    std::vector<Step> stack{{bundle, 0}};
    while (!stack.empty()) {
        Step& step = stack.back();
        // All dependencies are handled, so the bundle itself can be listed. If A needs B and C,
        // and B needs C, then C is popped first, B next, and A's own C is skipped: the result is
        // C, B.
        if (step.next == step.bundle->Dependencies.size()) {
            const Bundle* done = step.bundle;
            visiting.erase(done->Name);
            stack.pop_back();
            // An empty stack after the pop means the root has just finished.
            if (!stack.empty() && listed.insert(done->Name).second)
                out.push_back(done->Name);
            continue;
        }
        // The counter advances before the push below, which may reallocate the stack and leave
        // step dangling. dep stays valid because it lives in the bundle, not on the stack.
        const std::string& dep = step.bundle->Dependencies[step.next++];
        if (listed.count(dep) || visiting.count(dep))
            continue;
        if (const Bundle* child = Find(dep)) {
            visiting.insert(child->Name);
            stack.push_back({child, 0});
        } else if (listed.insert(dep).second) {
            // A name the manifest does not list has no dependencies to walk, but it is still
            // reported.
            out.push_back(dep);
        }
    }
    return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view aName) const
{
    const Bundle* bundle = Find(aName);
    return bundle ? bundle->Dependencies : std::vector<std::string>{};
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view aName) const
{
    const Bundle* bundle = Find(aName);
    return bundle ? bundle->Hash : std::string();
}

void AssetBundleManifest::Add(Bundle aBundle)
{
    // Indexing comes first: size() is still the position the bundle is about to take, and its Name
    // has not been moved away yet.
    _index.emplace(aBundle.Name, _bundles.size());
    _bundles.push_back(std::move(aBundle));
}

const AssetBundleManifest::Bundle* AssetBundleManifest::Find(std::string_view aName) const
{
    const auto found = _index.find(aName);
    // The pointer leads into the vector, so a later Add may invalidate it.
    return found == _index.end() ? nullptr : &_bundles[found->second];
}

} // namespace Engine

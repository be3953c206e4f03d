#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace DemoContent {

// The bundle builder's source tree (docs/formats/bundles.md) as the
// generator writes it: one folder per bundle, named like the bundle, with
// its files and a bundles.json that lists them.
class SourceTree {
public:
    explicit SourceTree(std::filesystem::path aRoot) : _root(std::move(aRoot)) {}

    const std::filesystem::path& GetRoot() const { return _root; }

    void AddBundle(const std::string& aName, const std::string& aType, std::vector<std::string> aDependencies = {});
    bool HasBundle(const std::string& aName) const { return _bundles.count(aName) != 0; }
    bool HasAsset(const std::string& aBundle, const std::string& aAsset) const;

    // aKind overrides the kind the extension gives ("sprite" for images).
    bool WriteBytes(const std::string& aBundle, const std::string& aAsset, const std::vector<std::uint8_t>& aBytes,
                    const std::string& aKind = "");
    bool WriteJson(const std::string& aBundle, const std::string& aAsset, const nlohmann::json& aDocument);

    // Writes every bundles.json; false with the first failure.
    bool Finish(std::string& aError);
    const std::string& GetError() const { return _error; }

private:
    struct Bundle {
        std::string Type;
        std::vector<std::string> Dependencies;
        std::map<std::string, std::string> Assets; // asset name -> kind override
    };
    bool Write(const std::string& aBundle, const std::string& aAsset, const char* aData, std::size_t aSize,
               const std::string& aKind);

    std::filesystem::path _root;
    std::map<std::string, Bundle> _bundles;
    std::vector<std::string> _order;
    std::string _error;
};

} // namespace DemoContent

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

// Makes the whole demo content from the built-in demo catalogue:
//   <out>/source/                 the bundle builder's source tree
//   <out>/assetbundles/v1.2/      the bundles (Linux/<bundle>), the manifest
//                                 bundle and assetfilesmanifest.json: the
//                                 assets server's structure-version folder
//   <out>/resources/...           generated built-in resources: the fallback
//                                 asset file manifest of that build
struct GeneratorOptions {
    std::filesystem::path ContentDir; // the built-in resources with the demo catalogue
    std::filesystem::path OutDir;
    std::string Platform = "Linux";
    std::string StructureVersion = "v1.2";
    std::string ManifestVersion = "v1.0";
    std::string FontDir; // DejaVu fonts
};

struct GeneratorResult {
    bool Ok = false;
    std::vector<std::string> Errors;
    int Models = 0;
    int Bundles = 0;
    std::vector<std::pair<std::string, double>> Phases; // name, seconds
};

GeneratorResult GenerateDemoContent(const GeneratorOptions& aOptions);

// Where the generator puts the fallback asset file manifest below the
// generated resources, as the caching loader names it.
inline constexpr const char* kFallbackManifestResource =
    "Segments/Global/Resources/Data/fallback/v4.0/assetfilesmanifest.json";
// The images bundle of the global part pictures (segment none).
inline constexpr const char* kPartImagesBundle = "partimages";

} // namespace DemoContent

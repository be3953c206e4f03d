#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace BundleBuilder {

struct Options {
    std::filesystem::path Source;          // tree with bundles.json files
    std::filesystem::path Out;             // becomes the structure-version folder of the server
    std::string Platform = "Linux";        // manifest platform and folder of the bundle files
    std::string StructureVersion = "v1.2"; // "info"."version"
    std::string ManifestVersion = "v1.0";  // "info"."manifestVersion"
    std::string ManifestBundle;            // name of the manifest bundle; empty: the platform name
};

// One line per built file, for the command's output.
struct Result {
    bool Ok = false;
    std::vector<std::string> Errors;
    std::vector<std::string> Built;
};

// Reads every bundles.json below the source, checks the whole tree first and
// writes nothing when anything is wrong; otherwise writes the bundles, the
// manifest bundle and the asset file manifest (docs/formats/bundles.md).
Result Build(const Options& aOptions);

} // namespace BundleBuilder

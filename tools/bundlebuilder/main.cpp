#include "tools/bundlebuilder/BundleBuilder.h"

#include <cstring>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage = R"(usage: bundlebuilder --source DIR --out DIR [options]

Turns a source tree into asset bundles, the manifest bundle and the asset file
manifest. Every bundles.json below DIR declares bundles: their names, types,
versions, assets and dependencies (docs/formats/bundles.md).

Output, below --out (the structure-version folder on the assets server):
  PLATFORM/<bundle name>     one zip archive per bundle
  PLATFORM/<manifest name>   the manifest bundle holding "AssetBundleManifest"
  assetfilesmanifest.json    platform, filePath, bundleName, hash (SHA-256),
                             type, size, lastModDate, version of every file

Options:
  --source DIR               source tree (required)
  --out DIR                  output folder (required)
  --platform NAME            manifest platform and bundle folder (default Linux)
  --structure-version V      "info"."version" (default v1.2)
  --manifest-version V       "info"."manifestVersion" (default v1.0)
  --manifest-bundle NAME     name of the manifest bundle (default: the platform)
  --help                     this text

Nothing is written when the tree has an error; the errors are listed and the
exit status is 1.
)";

} // namespace

int main(int argc, char** argv) {
    BundleBuilder::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& aTarget) {
            if (i + 1 >= argc) {
                std::cerr << "bundlebuilder: " << arg << " needs a value\n";
                return false;
            }
            aTarget = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--source") {
            if (!value(text))
                return 2;
            options.Source = text;
        } else if (arg == "--out") {
            if (!value(text))
                return 2;
            options.Out = text;
        } else if (arg == "--platform") {
            if (!value(options.Platform))
                return 2;
        } else if (arg == "--structure-version") {
            if (!value(options.StructureVersion))
                return 2;
        } else if (arg == "--manifest-version") {
            if (!value(options.ManifestVersion))
                return 2;
        } else if (arg == "--manifest-bundle") {
            if (!value(options.ManifestBundle))
                return 2;
        } else {
            std::cerr << "bundlebuilder: unknown argument " << arg << "\n" << kUsage;
            return 2;
        }
    }
    if (options.Source.empty() || options.Out.empty()) {
        std::cerr << "bundlebuilder: --source and --out are required\n" << kUsage;
        return 2;
    }
    BundleBuilder::Result result = BundleBuilder::Build(options);
    for (const auto& error : result.Errors)
        std::cerr << "bundlebuilder: error: " << error << "\n";
    if (!result.Ok)
        return 1;
    for (const auto& file : result.Built)
        std::cout << "bundlebuilder: wrote " << file << "\n";
    return 0;
}

/*
 * Binds the command line to a set of build options, runs the build once and turns its result into
 * output and an exit status: errors go to the error stream with status 1, written files to
 * standard output with status 0.
 */
#include "tools/bundlebuilder/BundleBuilder.h"

#include "platform/os/CommandLine.h"

#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* kFooter = R"(Output, below --out (the structure-version folder on the assets server):
  PLATFORM/<bundle name>     one zip archive per bundle
  PLATFORM/<manifest name>   the manifest bundle holding "AssetBundleManifest"
  assetfilesmanifest.json    platform, filePath, bundleName, hash (SHA-256),
                             type, size, lastModDate, version of every file

Nothing is written when the tree has an error; the errors are listed and the
exit status is 1.)";

} // namespace

int main(int argc, char** argv)
{
    BundleBuilder::Options options;
    Os::CommandLine commandLine("bundlebuilder",
                                "Turns a source tree into asset bundles, the manifest bundle and the asset file\n"
                                "manifest. Every bundles.json below DIR declares bundles: their names, types,\n"
                                "versions, assets and dependencies (docs/formats/bundles.md).");
    CLI::App& app = commandLine.Options();
    // The parser writes straight into the fields of options, so a field whose option is absent
    // keeps its default, such as Linux for the platform; the two folders have none and are
    // required.
    app.add_option("--source", options.Source, "source tree")->type_name("DIR")->required();
    app.add_option("--out", options.Out, "output folder")->type_name("DIR")->required();
    app.add_option("--platform", options.Platform, "manifest platform and bundle folder (default Linux)")
        ->type_name("NAME");
    app.add_option("--structure-version", options.StructureVersion, "\"info\".\"version\" (default v1.2)")
        ->type_name("V");
    app.add_option("--manifest-version", options.ManifestVersion, "\"info\".\"manifestVersion\" (default v1.0)")
        ->type_name("V");
    app.add_option("--manifest-bundle", options.ManifestBundle, "name of the manifest bundle (default: the platform)")
        ->type_name("NAME");
    app.footer(kFooter);
    // A status here means that the run ends before any build, and the process exits with it.
    if (const std::optional<int> status = commandLine.Parse(argc, argv))
        return *status;
    BundleBuilder::Result result = BundleBuilder::Build(options);
    // Printed before the result is tested, so that the messages show whatever the outcome.
    for (const auto& error : result.Errors)
        std::cerr << "bundlebuilder: error: " << error << "\n";
    if (!result.Ok)
        return 1;
    for (const auto& file : result.Built)
        std::cout << "bundlebuilder: wrote " << file << "\n";
    return 0;
}

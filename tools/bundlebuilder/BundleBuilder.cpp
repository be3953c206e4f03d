/*
 * Turns a source tree with bundle declarations into packed bundle files, a manifest bundle and a
 * JSON list of all of them. Build checks the options, then TreeReader collects and checks the
 * declarations, and nothing is written if that left an error in the shared Result. The bundles are
 * packed next, each one's hash, size and date going into a Built. The manifest bundle follows
 * because it holds their hashes, and the file list comes last because it also names the manifest
 * bundle's hash. A failure while writing ends the run and leaves the files written so far.
 */
#include "tools/bundlebuilder/BundleBuilder.h"

#include "platform/content/AssetBundleManifest.h"
#include "platform/content/AssetKind.h"
#include "platform/content/AssetNames.h"
#include "platform/content/AssetTable.h"
#include "platform/content/BundleWriter.h"
#include "tools/bundlebuilder/Sha256.h"

#include "platform/os/Files.h"
#include "platform/text/Ascii.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace BundleBuilder {

namespace {

// The walk looks for this file name, and folder assets leave it out, so a declaration does not get
// packed along with its neighbours.
constexpr const char* kSourceFile = "bundles.json";

// Name is the path relative to the declaration's folder, with forward slashes; File is where the
// bytes are read from.
struct AssetSpec {
    std::string Name;
    Engine::AssetKind Kind = Engine::AssetKind::Text;
    fs::path File;
};

// Dependencies are plain names, resolved once all declarations are read. Declaration is kept
// because that file's date counts towards the bundle's.
struct BundleSpec {
    std::string Name;
    std::string Type;
    int Version = 1;
    std::vector<AssetSpec> Assets;
    std::vector<std::string> Dependencies;
    fs::path Declaration;
};

// One line of the file list. Build fills it by position, so the order of the fields matters. Hash
// and Size stay empty until WriteBundle sets them; LastModDate is in seconds since the Unix epoch.
struct Built {
    std::string Name;
    std::string Type;
    int Version = 1;
    std::string Hash;
    long long Size = 0;
    long long LastModDate = 0;
};

// Writes to a temporary file beside the target and renames it, so a reader finds the old or the
// new content but not half of it. A folder that cannot be created is not reported here, but shows
// when the file fails to open.
bool WriteFile(const fs::path& aPath, const std::string& aBytes, std::string& aError)
{
    std::error_code ec;
    fs::create_directories(aPath.parent_path(), ec);
    const fs::path temp = aPath.string() + ".tmp";
    {
        // The enclosing block closes the file before the rename, since Windows does not move a
        // file that is still open this way.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(aBytes.data(), std::streamsize(aBytes.size()));
        // Buffered bytes may fail only when they reach the disk; flushing first lets the check
        // below see that.
        out.flush();
        if (!out) {
            aError = "cannot write " + temp.string();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, aPath, ec);
    if (ec) {
        aError = "cannot move " + temp.string() + " to " + aPath.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Gives 0 when the date cannot be read. The callers take the maximum of several dates, so a 0
// never wins over a real one.
long long ModifiedSeconds(const fs::path& aPath)
{
    std::error_code ec;
    auto stamp = fs::last_write_time(aPath, ec);
    if (ec)
        return 0;
    // The file clock's epoch depends on the platform; this brings the time to the Unix epoch.
    auto system = std::chrono::file_clock::to_sys(stamp);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

bool IsJsonKind(Engine::AssetKind aKind)
{
    return aKind == Engine::AssetKind::Template || aKind == Engine::AssetKind::Scene ||
           aKind == Engine::AssetKind::Material || aKind == Engine::AssetKind::Json;
}

// Reads declarations and checks them, adding to the caller's Result instead of stopping, so that
// one run reports as many mistakes as it can. It keeps references to the options and the result,
// and both must outlive it.
class TreeReader {
public:
    TreeReader(const Options& aOptions, Result& aResult) : _options(aOptions), _result(aResult) {}

    // All declarations are read before names and dependencies are checked, because a bundle may
    // depend on one declared in another file.
    std::vector<BundleSpec> Read()
    {
        std::vector<fs::path> declarations;
        std::error_code ec;
        // increment(ec) reports a failing step through ec, where ++ would throw; the error is
        // turned into a message after the loop.
        for (auto it = fs::recursive_directory_iterator(_options.Source, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file() && it->path().filename() == kSourceFile)
                declarations.push_back(it->path());
        }
        if (ec)
            Error("cannot walk " + _options.Source.string() + ": " + ec.message());
        // Directory order is unspecified. Sorting gives the same tree the same order of bundles in
        // each run, and so the same order in the lists.
        std::sort(declarations.begin(), declarations.end());
        if (declarations.empty())
            Error("no " + std::string(kSourceFile) + " below " + _options.Source.string());
        std::vector<BundleSpec> bundles;
        for (const auto& declaration : declarations)
            ReadDeclaration(declaration, bundles);
        CheckNames(bundles);
        CheckDependencies(bundles);
        return bundles;
    }

private:
    void Error(std::string aText) { _result.Errors.push_back(std::move(aText)); }

    // How much is skipped depends on the mistake: a file of the wrong shape is left out whole, a
    // bundle without a usable name or assets is left out alone, and a wrong version or dependency
    // is reported while the bundle stays in for the later checks.
    void ReadDeclaration(const fs::path& aFile, std::vector<BundleSpec>& aBundles)
    {
        const std::string where = aFile.string();
        auto text = Os::ReadFile(aFile);
        // With exceptions off, text that is no JSON comes back as a discarded value, which the
        // next test catches.
        nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!text || doc.is_discarded() || !doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array()) {
            Error(where + ": not a JSON object with a \"bundles\" list");
            return;
        }
        for (const auto& item : doc["bundles"]) {
            if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
                Error(where + ": a bundle without a \"name\"");
                continue;
            }
            BundleSpec bundle;
            bundle.Declaration = aFile;
            bundle.Name = item["name"].get<std::string>();
            const std::string label = where + ": bundle \"" + bundle.Name + "\"";
            // The name becomes a file path below the output folder, and a ".." segment could lead
            // out of it.
            if (!Engine::AssetNames::IsSafeRelativePath(bundle.Name)) {
                Error(label + ": the name must be a relative path without \".\" or \"..\" segments");
                continue;
            }
            bundle.Type = item.value("type", std::string("bundle"));
            if (item.contains("version")) {
                // 1.0 is refused too, since the parser keeps it as a floating-point number.
                if (!item["version"].is_number_integer())
                    Error(label + ": \"version\" is not a whole number");
                else
                    bundle.Version = item["version"].get<int>();
            }
            if (item.contains("dependencies")) {
                if (!item["dependencies"].is_array())
                    Error(label + ": \"dependencies\" is not a list");
                else
                    for (const auto& dep : item["dependencies"]) {
                        if (dep.is_string())
                            bundle.Dependencies.push_back(dep.get<std::string>());
                        else
                            Error(label + ": a dependency that is not a text");
                    }
            }
            if (!item.contains("assets") || !item["assets"].is_array() || item["assets"].empty()) {
                Error(label + ": no \"assets\" list");
                continue;
            }
            // Asset paths count from the folder of the declaration, not from the source root.
            for (const auto& asset : item["assets"])
                ReadAsset(asset, aFile.parent_path(), label, bundle);
            CheckAssets(label, bundle);
            aBundles.push_back(std::move(bundle));
        }
    }

    // Accepts a plain path or an object with "path" and an optional "kind". A folder stands for
    // all files below it, and a given kind then holds for each of them; without one, each file's
    // extension decides.
    void ReadAsset(const nlohmann::json& aItem, const fs::path& aBase, const std::string& aLabel, BundleSpec& aBundle)
    {
        std::string path;
        std::optional<Engine::AssetKind> kind;
        if (aItem.is_string()) {
            path = aItem.get<std::string>();
        } else if (aItem.is_object() && aItem.contains("path") && aItem["path"].is_string()) {
            path = aItem["path"].get<std::string>();
            if (aItem.contains("kind")) {
                // A kind that is no text and a kind with an unknown name both end as nullopt and
                // share one message.
                kind = aItem["kind"].is_string() ? Engine::AssetKindFromName(aItem["kind"].get<std::string>())
                                                 : std::nullopt;
                if (!kind) {
                    Error(aLabel + ": asset \"" + path + "\" has an unknown \"kind\"");
                    return;
                }
            }
        } else {
            Error(aLabel + ": an asset that is neither a path nor an object with a \"path\"");
            return;
        }
        // "textures/" and "textures" mean the same folder; the check below sees the bare path.
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        if (!Engine::AssetNames::IsSafeRelativePath(path)) {
            Error(aLabel + ": asset path \"" + path + "\" must be relative, without \".\" or \"..\" segments");
            return;
        }
        const fs::path file = aBase / path;
        std::error_code ec;
        if (fs::is_directory(file, ec)) {
            std::vector<fs::path> files;
            // Looks at the file's own name to leave out declarations and names that begin with a
            // dot.
            for (auto it = fs::recursive_directory_iterator(file, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec))
                if (it->is_regular_file() && it->path().filename() != kSourceFile &&
                    it->path().filename().string().front() != '.')
                    files.push_back(it->path());
            // The order of files decides the order of entries in the bundle and thereby its bytes;
            // unsorted, the hash could change without a change in the content.
            std::sort(files.begin(), files.end());
            for (const auto& found : files)
                AddAsset(aBase, found, kind, aLabel, aBundle);
        } else if (fs::is_regular_file(file, ec)) {
            AddAsset(aBase, file, kind, aLabel, aBundle);
        } else {
            Error(aLabel + ": asset \"" + path + "\" not found");
        }
    }

    void AddAsset(const fs::path& aBase, const fs::path& aFile, std::optional<Engine::AssetKind> aKind,
                  const std::string& aLabel, BundleSpec& aBundle)
    {
        AssetSpec asset;
        asset.File = aFile;
        // Relative to the declaration even for files found through a folder: with "textures"
        // listed, textures/wood/oak.png keeps that full name. generic_string gives forward slashes
        // on Windows too.
        asset.Name = fs::relative(aFile, aBase).generic_string();
        // A kind given in the declaration wins over the extension.
        auto kind = aKind ? aKind : Engine::AssetKindFromExtension(aFile.extension().string());
        if (!kind) {
            Error(aLabel + ": asset \"" + asset.Name + "\" has an extension of no known kind; give a \"kind\"");
            return;
        }
        if (*kind == Engine::AssetKind::Manifest) {
            Error(aLabel + ": asset \"" + asset.Name + "\": the manifest is made by the builder");
            return;
        }
        asset.Kind = *kind;
        aBundle.Assets.push_back(std::move(asset));
    }

    // Names are compared in lower case, so "Logo.png" and "logo.png" clash. A file listed by
    // itself and again through its folder is caught the same way.
    void CheckAssets(const std::string& aLabel, const BundleSpec& aBundle)
    {
        std::set<std::string> names;
        for (const auto& asset : aBundle.Assets) {
            if (!names.insert(Text::ToLowerAscii(asset.Name)).second)
                Error(aLabel + ": asset \"" + asset.Name + "\" is listed twice (names ignore letter case)");
            if (IsJsonKind(asset.Kind)) {
                // Read just to see that it parses; Build reads the bytes again when it packs them.
                auto text = Os::ReadFile(asset.File);
                if (!text || nlohmann::json::parse(*text, nullptr, false).is_discarded())
                    Error(aLabel + ": asset \"" + asset.Name + "\" is not valid JSON");
            }
        }
    }

    // Works over the bundles of all declarations together, as they share one output folder. The
    // manifest bundle goes there too, so its name is taken. For the folder rule, "a" clashes with
    // "a/b" because a '/' follows the shared start, while "ab" is fine.
    void CheckNames(const std::vector<BundleSpec>& aBundles)
    {
        const std::string manifest = ManifestName(_options);
        std::set<std::string> names;
        for (const auto& bundle : aBundles) {
            if (bundle.Name == manifest)
                Error("bundle \"" + bundle.Name + "\" has the name of the manifest bundle");
            if (!names.insert(bundle.Name).second)
                Error("bundle \"" + bundle.Name + "\" is declared twice");
        }
        // Bundle names are file paths: "a" and "a/b" cannot both be files.
        for (const auto& name : names)
            for (const auto& other : names)
                if (other.size() > name.size() && other.compare(0, name.size(), name) == 0 && other[name.size()] == '/')
                    Error("bundle \"" + name + "\" is a folder of bundle \"" + other + "\"");
    }

    void CheckDependencies(const std::vector<BundleSpec>& aBundles)
    {
        // Points into aBundles, which must not change while the map is in use. For a name declared
        // twice the first bundle is kept.
        std::map<std::string, const BundleSpec*> byName;
        for (const auto& bundle : aBundles)
            byName.emplace(bundle.Name, &bundle);
        for (const auto& bundle : aBundles)
            for (const auto& dep : bundle.Dependencies)
                if (!byName.count(dep))
                    Error("bundle \"" + bundle.Name + "\" depends on unknown bundle \"" + dep + "\"");
        // 0 unvisited, 1 on the current path, 2 done
        std::map<std::string, int> state;
        // Walks the dependencies depth first. Meeting a bundle in state 1 again means the path has
        // come back to itself: with a to b, b to c and c to a, the message names c and a, the link
        // that closes the circle. A bundle that names itself is caught too. It is a std::function
        // because the lambda calls itself.
        std::function<void(const BundleSpec&)> visit = [&](const BundleSpec& aBundle) {
            state[aBundle.Name] = 1;
            for (const auto& dep : aBundle.Dependencies) {
                auto it = byName.find(dep);
                // Unknown names were reported above and have nothing to follow.
                if (it == byName.end())
                    continue;
                if (state[dep] == 1)
                    Error("bundles \"" + aBundle.Name + "\" and \"" + dep + "\" depend on each other");
                else if (state[dep] == 0)
                    visit(*it->second);
            }
            state[aBundle.Name] = 2;
        };
        for (const auto& bundle : aBundles)
            if (state[bundle.Name] == 0)
                visit(bundle);
    }

public:
    // Static, because Build needs the name before a reader exists. Without a name of its own, the
    // manifest bundle is called like the platform.
    static std::string ManifestName(const Options& aOptions)
    {
        return aOptions.ManifestBundle.empty() ? aOptions.Platform : aOptions.ManifestBundle;
    }

private:
    const Options& _options;
    Result& _result;
};

// Path of the asset inside the bundle file: a scene named "main.json" goes to "scenes/main.json",
// anything else below "assets/".
std::string EntryFor(const AssetSpec& aAsset)
{
    return (aAsset.Kind == Engine::AssetKind::Scene ? "scenes/" : "assets/") + aAsset.Name;
}

// Packs one bundle: the table with names, kinds and entry paths goes in first, then the contents
// under those same paths. In aBuilt just Hash and Size are set; the rest is the caller's.
bool WriteBundle(const fs::path& aFile, const std::string& aBundleName,
                 const std::vector<std::pair<Engine::AssetTable::Entry, std::string>>& aContent, Built& aBuilt,
                 std::string& aError)
{
    Engine::AssetTable table;
    table.SetBundleName(aBundleName);
    Engine::BundleWriter writer;
    for (const auto& [entry, bytes] : aContent)
        table.Add(entry);
    writer.AddEntry(std::string(Engine::AssetTable::kEntryName), table.Serialize());
    for (const auto& [entry, bytes] : aContent)
        writer.AddEntry(entry.Entry, bytes);
    if (!writer.Write(aFile, aError))
        return false;
    // Hash and size are taken from the finished file, so they cover the container as it lies on
    // disk and not merely the contents.
    auto written = Os::ReadFile(aFile);
    if (!written) {
        aError = "cannot read back " + aFile.string();
        return false;
    }
    aBuilt.Hash = Sha256Hex(*written);
    aBuilt.Size = static_cast<long long>(written->size());
    return true;
}

} // namespace

// Ok is set at the very end, so each early return leaves a message in Errors and no Ok. Built
// lists the files written up to then.
Result Build(const Options& aOptions)
{
    Result result;
    std::error_code ec;
    if (aOptions.Source.empty() || !fs::is_directory(aOptions.Source, ec)) {
        result.Errors.push_back("source folder " + aOptions.Source.string() + " does not exist");
        return result;
    }
    if (aOptions.Out.empty()) {
        result.Errors.push_back("no output folder given");
        return result;
    }
    // Both become parts of output paths: the platform a folder, the manifest name a file in it.
    if (!Engine::AssetNames::IsSafeRelativePath(aOptions.Platform) ||
        !Engine::AssetNames::IsSafeRelativePath(TreeReader::ManifestName(aOptions))) {
        result.Errors.push_back("platform and manifest bundle names must be plain relative names");
        return result;
    }
    TreeReader reader(aOptions, result);
    std::vector<BundleSpec> bundles = reader.Read();
    if (!result.Errors.empty())
        return result;

    const fs::path bundleFolder = aOptions.Out / aOptions.Platform;
    std::vector<Built> built;
    Engine::AssetBundleManifest manifest;
    long long newest = 0;
    for (const auto& bundle : bundles) {
        std::vector<std::pair<Engine::AssetTable::Entry, std::string>> content;
        // The date starts with the declaration's own, so an edit there renews all bundles it
        // declares. The loop raises it to the newest asset: 100 for the declaration and 90 and 120
        // for two assets give 120.
        Built item{bundle.Name, bundle.Type, bundle.Version, {}, 0, ModifiedSeconds(bundle.Declaration)};
        for (const auto& asset : bundle.Assets) {
            auto bytes = Os::ReadFile(asset.File);
            if (!bytes) {
                result.Errors.push_back("cannot read " + asset.File.string());
                return result;
            }
            item.LastModDate = std::max(item.LastModDate, ModifiedSeconds(asset.File));
            content.push_back({{asset.Name, asset.Kind, EntryFor(asset)}, std::move(*bytes)});
        }
        std::string error;
        if (!WriteBundle(bundleFolder / bundle.Name, bundle.Name, content, item, error)) {
            result.Errors.push_back(error);
            return result;
        }
        newest = std::max(newest, item.LastModDate);
        // Has to follow WriteBundle, which fills in the hash.
        manifest.Add({bundle.Name, item.Hash, bundle.Dependencies});
        result.Built.push_back((bundleFolder / bundle.Name).string());
        built.push_back(std::move(item));
    }

    const std::string manifestName = TreeReader::ManifestName(aOptions);
    Built manifestItem{manifestName, "manifest", 1, {}, 0, newest};
    std::string error;
    // Entry path and asset name are the same here; the manifest lies at the bundle's top level and
    // not below "assets/".
    Engine::AssetTable::Entry manifestEntry{std::string(Engine::AssetBundleManifest::kAssetName),
                                            Engine::AssetKind::Manifest,
                                            std::string(Engine::AssetBundleManifest::kAssetName)};
    if (!WriteBundle(bundleFolder / manifestName, manifestName, {{manifestEntry, manifest.Serialize()}}, manifestItem,
                     error)) {
        result.Errors.push_back(error);
        return result;
    }
    result.Built.push_back((bundleFolder / manifestName).string());
    // Written last but listed first.
    built.insert(built.begin(), manifestItem);

    // The ordered type keeps the keys in the order they are set, where plain json would sort them.
    // array() makes it a list from the start, as a default value would be null.
    nlohmann::ordered_json assets = nlohmann::ordered_json::array();
    for (const auto& item : built) {
        nlohmann::ordered_json entry;
        entry["platform"] = aOptions.Platform;
        // Follows the layout below the output folder: platform "web" and bundle "bikes/frame" give
        // "/web/bikes/frame".
        entry["filePath"] = "/" + aOptions.Platform + "/" + item.Name;
        entry["bundleName"] = item.Name;
        entry["hash"] = item.Hash;
        entry["type"] = item.Type;
        entry["size"] = item.Size;
        entry["lastModDate"] = item.LastModDate;
        entry["version"] = item.Version;
        assets.push_back(std::move(entry));
    }
    nlohmann::ordered_json doc;
    doc["info"] = {{"version", aOptions.StructureVersion}, {"manifestVersion", aOptions.ManifestVersion}};
    doc["assets"] = assets;
    const fs::path fileManifest = aOptions.Out / "assetfilesmanifest.json";
    // The list appears once all files it names are in place, and replaces an older one in a single
    // step.
    if (!WriteFile(fileManifest, doc.dump(2) + "\n", error)) {
        result.Errors.push_back(error);
        return result;
    }
    result.Built.push_back(fileManifest.string());
    result.Ok = true;
    return result;
}

} // namespace BundleBuilder

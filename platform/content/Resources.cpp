/*
 * Finds, loads and caches built-in resources by relative path. FindFile and both loaders normalise
 * the path and search the content root, then the generated one; the bytes go to the type's
 * registered loader, or to BuildTemplateAsset for templates, together with a ResourceResolver that
 * may call back in here for the assets they name. Shared assets stay cached until
 * UnloadUnusedAssets finds them unused or Clear runs, while templates stay until Clear or an
 * engine reset. Failed loads are logged and not cached, so a later call tries again.
 */
#include "platform/content/Resources.h"

#include "platform/content/AssetNames.h"
#include "platform/content/AssetTypes.h"
#include "platform/content/ResourceResolver.h"
#include "platform/content/TemplateAsset.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include "platform/os/Files.h"
#include "platform/text/Ascii.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#ifndef BIKELOFT_CONTENT_SOURCE_DIR
#define BIKELOFT_CONTENT_SOURCE_DIR ""
#endif
#ifndef BIKELOFT_GENERATED_CONTENT_DIR
#define BIKELOFT_GENERATED_CONTENT_DIR ""
#endif

namespace fs = std::filesystem;

namespace Engine {

namespace {

constexpr const char* kTemplateExtension = ".prefab";

// Folder given to SetRoot; no value means GetRoot goes on to the installed and build-time folders.
std::optional<fs::path> gSetting;
std::string gInstalledMarker;
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> gShared;
// Held through Ref because an engine reset can destroy the objects; Get then gives null and the
// template is built anew.
std::map<std::string, Ref<GameObject>> gTemplates;
// Templates being built right now, used to detect one that leads back to itself.
std::set<std::string> gLoadingTemplates;

fs::path ExecutableFolder()
{
    std::error_code ec;
    // On Linux this link names the running program; if it cannot be read, the installed layout is
    // not considered.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// Resource paths are relative, '/'-separated and stay below the root.
std::optional<std::string> Normalise(std::string_view aPath)
{
    std::string path(aPath);
    // Trailing slashes go, so "ui/box/" and "ui/box" share one cache entry.
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    if (!AssetNames::IsSafeRelativePath(path))
        return std::nullopt;
    return path;
}

bool IsFile(const fs::path& aPath)
{
    std::error_code ec;
    return fs::is_regular_file(aPath, ec);
}

fs::path FindWithExtensions(const fs::path& aRoot, const std::string& aPath,
                            const std::vector<std::string>& aExtensions)
{
    // Appending comes first: "a.wav" with .wav and .ogg tries "a.wav.wav" and "a.wav.ogg" before
    // "a.wav" itself. For "a" the order of the list decides between a.wav and a.ogg.
    for (const auto& extension : aExtensions) {
        fs::path candidate = aRoot / (aPath + extension);
        if (IsFile(candidate))
            return candidate;
    }
    // A path that already carries one of the extensions is taken as it is.
    const std::string extension = Text::ToLowerAscii(fs::path(aPath).extension().string());
    for (const auto& known : aExtensions)
        if (known == extension && IsFile(aRoot / aPath))
            return aRoot / aPath;
    return {};
}

} // namespace

// Resources the build generates (the demo content's manifests) live beside the
// build, not in the source tree; they are searched after the content folder.
fs::path Resources::GetGeneratedRoot()
{
    const char* env = std::getenv("BIKELOFT_GENERATED_CONTENT_DIR");
    if (env && *env)
        return fs::path(env);
    return fs::path(BIKELOFT_GENERATED_CONTENT_DIR);
}

namespace {

fs::path FindInRoots(const std::string& aPath, const std::vector<std::string>& aExtensions)
{
    fs::path found = FindWithExtensions(Resources::GetRoot(), aPath, aExtensions);
    const fs::path generated = Resources::GetGeneratedRoot();
    // A file in the content root hides a generated one of the same path, whichever extension it
    // has.
    if (found.empty() && !generated.empty())
        found = FindWithExtensions(generated, aPath, aExtensions);
    return found;
}

} // namespace

fs::path Resources::GetRoot()
{
    // The first that applies wins: environment variable, SetRoot folder, installed content folder,
    // source folder of the build.
    const char* env = std::getenv("BIKELOFT_CONTENT_DIR");
    if (env && *env)
        return fs::path(env);
    if (gSetting)
        return *gSetting;
    // Looked up once, since it does not change while the program runs; the variable and the
    // setting are read on every call.
    static const fs::path exe = ExecutableFolder();
    std::error_code ec;
    // An installed layout has the content folder beside the executables'
    // folder; the application's marker tells it from other folders named content.
    if (!exe.empty() && !gInstalledMarker.empty() && fs::is_directory(exe / ".." / "content" / gInstalledMarker, ec))
        return fs::weakly_canonical(exe / ".." / "content", ec);
    return fs::path(BIKELOFT_CONTENT_SOURCE_DIR);
}

void Resources::SetInstalledContentMarker(const std::string& aFolder)
{
    gInstalledMarker = aFolder;
}

// An empty folder removes the setting. The caches are left alone, so resources loaded earlier are
// still served from the old root until they are dropped.
void Resources::SetRoot(const fs::path& aFolder)
{
    if (aFolder.empty())
        gSetting.reset();
    else
        gSetting = aFolder;
}

// Logs nothing, so callers can use it to probe. The result is empty for a refused path, an
// unregistered type or a missing file.
fs::path Resources::FindFile(std::string_view aPath, std::type_index aType)
{
    auto path = Normalise(aPath);
    if (!path)
        return {};
    if (aType == std::type_index(typeid(GameObject)))
        return FindInRoots(*path, {kTemplateExtension});
    const AssetTypes::Type* type = AssetTypes::Find(aType);
    return type ? FindInRoots(*path, type->Extensions) : fs::path();
}

GameObject* Resources::LoadTemplate(std::string_view aPath)
{
    auto path = Normalise(aPath);
    if (!path) {
        Log::Error("Resources: \"" + std::string(aPath) + "\" is not a resource path");
        return nullptr;
    }
    // The key is the path as asked for, so "box" and "box.prefab" become two separate objects.
    if (auto it = gTemplates.find(*path); it != gTemplates.end()) {
        if (GameObject* cached = it->second.Get())
            return cached;
        gTemplates.erase(it); // its holder went with an engine reset
    }
    const fs::path file = FindInRoots(*path, {kTemplateExtension});
    if (file.empty()) {
        Log::Warning("Resources: no template \"" + *path + "\" below " + GetRoot().string());
        return nullptr;
    }
    // If a names b and b names a, the nested request for a finds it still in the set and stops
    // here instead of recursing without end.
    if (!gLoadingTemplates.insert(*path).second) {
        Log::Error("Resources: template \"" + *path + "\" refers to itself");
        return nullptr;
    }
    auto bytes = Os::ReadFile(file);
    std::string error;
    GameObject* object = nullptr;
    if (!bytes) {
        error = "cannot read " + file.string();
    } else {
        ResourceResolver resolver(*path);
        object = BuildTemplateAsset(*bytes, std::string(AssetNames::Stem(*path)), "template " + *path, resolver, error);
    }
    // Done before the result is checked: a failed template left in the set would be reported as
    // referring to itself on the next attempt.
    gLoadingTemplates.erase(*path);
    if (!object) {
        Log::Error("Resources: " + error);
        return nullptr;
    }
    gTemplates[*path] = Ref<GameObject>(object);
    return object;
}

std::shared_ptr<void> Resources::LoadShared(std::string_view aPath, std::type_index aType)
{
    const AssetTypes::Type* type = AssetTypes::Find(aType);
    if (!type) {
        Log::Error("Resources: \"" + std::string(aPath) + "\": no loader for the asked type");
        return nullptr;
    }
    auto path = Normalise(aPath);
    if (!path) {
        Log::Error("Resources: \"" + std::string(aPath) + "\" is not a resource path");
        return nullptr;
    }
    const auto key = std::make_pair(std::type_index(aType), *path);
    if (auto it = gShared.find(key); it != gShared.end())
        return it->second;

    std::string error;
    std::shared_ptr<void> asset;
    const fs::path file = FindInRoots(*path, type->Extensions);
    // Only when no file matches is a LoadNamed loader asked to make the asset from its path.
    if (file.empty() && type->LoadNamed) {
        asset = type->LoadNamed(*path, error);
    } else if (file.empty()) {
        Log::Warning("Resources: no " + type->Label + " \"" + *path + "\" below " + GetRoot().string());
        return nullptr;
    } else if (auto bytes = Os::ReadFile(file)) {
        ResourceResolver resolver(*path);
        AssetSource source{*path, *bytes, file, resolver};
        asset = type->Load(source, error);
    } else {
        error = "cannot read " + file.string();
    }
    if (!asset) {
        // A loader may fail without a text, hence the fallback words.
        Log::Error("Resources: " + type->Label + " \"" + *path + "\": " + (error.empty() ? "cannot be loaded" : error));
        return nullptr;
    }
    gShared[key] = asset;
    return asset;
}

void Resources::UnloadUnusedAssets()
{
    // Dropping a material can leave its textures unused: repeat until stable.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = gShared.begin(); it != gShared.end();) {
            // A count of 1 means that only this cache holds the asset. If a texture is visited
            // before the material using it, it still counts 2 and stays; erasing the material
            // lowers it to 1, and the next round drops it.
            if (it->second.use_count() == 1) {
                it = gShared.erase(it);
                dropped = true;
            } else {
                ++it;
            }
        }
    }
}

// Shared assets live on where others still hold them, but templates are destroyed, so pointers
// from LoadTemplate must not be used afterwards.
void Resources::Clear()
{
    gShared.clear();
    for (auto& [path, ref] : gTemplates)
        if (GameObject* object = ref.Get())
            DestroyImmediate(object);
    gTemplates.clear();
}

} // namespace Engine

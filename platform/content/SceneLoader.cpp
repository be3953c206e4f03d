/*
 * Finds the document behind a scene name or path and queues an operation that loads it, or queues
 * the unloading of a scene. Loaded bundles are asked before the built-in files, so a bundle's
 * scene hides a built-in one of the same name. Nothing is built or unloaded in these calls:
 * ContentDriver receives the operation, and the caller keeps a shared pointer to follow it. A null
 * result means that nothing was queued.
 */
#include "platform/content/SceneLoader.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/AssetNames.h"
#include "platform/content/ContentDriver.h"
#include "platform/content/Resources.h"

#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"

#include "platform/os/Files.h"
#include "platform/text/Ascii.h"

#include <system_error>

namespace fs = std::filesystem;

namespace Engine {

namespace {

constexpr const char* kSceneExtension = ".scene";
constexpr const char* kSceneFolder = "Scenes";

// The error_code overload keeps file system errors from throwing; a path that cannot be examined
// counts as no file.
bool IsFile(const fs::path& aPath)
{
    std::error_code ec;
    return fs::is_regular_file(aPath, ec);
}

} // namespace

std::string SceneLoader::FindBuiltInScene(const std::string& aNameOrPath)
{
    return FindBuiltInSceneFile(aNameOrPath).first;
}

std::pair<std::string, fs::path> SceneLoader::FindBuiltInSceneFile(const std::string& aNameOrPath)
{
    std::string path = aNameOrPath;
    if (!AssetNames::IsSafeRelativePath(path))
        return {};
    // Only a ".scene" ending, in any case, counts as the extension: "City.v2" becomes
    // "City.v2.scene", while "City.SCENE" stays as it is.
    if (!Text::EqualsIgnoringAsciiCase(fs::path(path).extension().string(), kSceneExtension))
        path += kSceneExtension;
    // A bare name is a scene of the "Scenes" folder; the bundle sources below
    // the content folder are never taken for built-in scenes. The generated
    // resources (the city the build makes) come after the content folder.
    for (const fs::path& root : {Resources::GetRoot(), Resources::GetGeneratedRoot()}) {
        if (root.empty())
            continue;
        // "Environment" is tried as "Environment.scene", then as "Scenes/Environment.scene". Both
        // are tried in one root before the next root, so the content folder wins over the
        // generated resources.
        for (const std::string& candidate : {path, std::string(kSceneFolder) + "/" + path})
            if (IsFile(root / candidate))
                return {candidate, root / candidate};
    }
    return {};
}

// Takes the pointer by value so that the operation outlives the suspensions. A failed load ends
// both loops too, as it reports progress 1 and done.
Routine SceneLoader::FinishHeldLoad(std::shared_ptr<SceneLoadOperation> aOperation)
{
    while (aOperation->GetProgress() < 0.9f)
        co_await WaitForNextFrame{};
    aOperation->SetAllowSceneActivation(true);
    while (!aOperation->IsDone())
        co_await WaitForNextFrame{};
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(const std::string& aNameOrPath, LoadSceneMode aMode)
{
    std::string path;
    std::string document;
    AssetBundle* owner = nullptr;
    // The first bundle that knows the scene wins. It is also passed on as the owner, which makes
    // the operation resolve the scene's assets through that bundle; a null owner selects the
    // built-in resources.
    for (AssetBundle* bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (const std::string* found = bundle->FindSceneDocument(aNameOrPath, path)) {
            document = *found;
            owner = bundle;
            break;
        }
    }
    if (!owner) {
        const auto [found, file] = FindBuiltInSceneFile(aNameOrPath);
        path = found;
        if (path.empty()) {
            Log::Error("Scene '" + aNameOrPath +
                       "' couldn't be loaded: it is in no loaded bundle and no built-in scene");
            return nullptr;
        }
        std::optional<std::string> text = Os::ReadFile(file);
        if (!text) {
            Log::Error("Scene '" + aNameOrPath + "' couldn't be loaded: cannot read " + path);
            return nullptr;
        }
        document = std::move(*text);
    }
    auto operation = std::make_shared<SceneLoadOperation>(std::string(AssetNames::Stem(path)), path,
                                                          std::move(document), aMode, owner);
    ContentDriver::AddOperation(operation);
    return operation;
}

std::shared_ptr<SceneUnloadOperation> SceneLoader::UnloadSceneAsync(const Scene& aScene)
{
    if (!aScene.IsValid()) {
        Log::Error("UnloadSceneAsync: the scene is not valid");
        return nullptr;
    }
    auto operation = std::make_shared<SceneUnloadOperation>(aScene);
    ContentDriver::AddOperation(operation);
    return operation;
}

std::shared_ptr<SceneUnloadOperation> SceneLoader::UnloadSceneAsync(const std::string& aNameOrPath)
{
    // A name match hides a path match, so the path is looked up only when no valid scene has that
    // name.
    Scene scene = SceneManager::GetSceneByName(aNameOrPath);
    if (!scene.IsValid())
        scene = SceneManager::GetSceneByPath(aNameOrPath);
    if (!scene.IsValid()) {
        Log::Error("UnloadSceneAsync: no loaded scene '" + aNameOrPath + "'");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

} // namespace Engine

/*
 * Creates, finds, activates, loads and unloads the scenes held by the World, and raises events as
 * they change. Loading takes two calls: BeginLoadScene registers a scene in the Loading state, and
 * FinishLoadScene marks it Loaded, applies the load mode and announces it. Scenes marked
 * dontDestroyOnLoad are left out of counts and lookups and can be neither activated nor unloaded
 * here.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {

// Returns a separate list, so callers can erase scenes from the World while walking it. Scenes
// still loading are included.
std::vector<detail::SceneData*> CountedScenes()
{
    std::vector<detail::SceneData*> result;
    for (const auto& scene : detail::World::Get().scenes) {
        if (!scene->dontDestroyOnLoad) {
            result.push_back(scene.get());
        }
    }
    return result;
}

// Unloads without the last-scene rule; the active scene moves on when it goes.
void Unload(detail::SceneData* aScene)
{
    detail::World& world = detail::World::Get();
    int handle = aScene->handle;
    // Handle and active flag are taken first, because aScene must not be used after EraseScene.
    Scene scene = detail::World::MakeScene(handle);
    bool wasActive = handle == world.activeSceneHandle;
    world.DestroySceneObjects(aScene);
    // Listeners run when the objects are destroyed but before the scene is erased from the World.
    SceneManager::sceneUnloaded.Invoke(scene);
    world.EraseScene(aScene);
    if (wasActive) {
        world.activeSceneHandle = 0;
        // The first loaded scene in World order takes over; one still loading is passed over. If
        // none is loaded the handle stays 0 and activeSceneChanged is not raised.
        for (detail::SceneData* other : CountedScenes()) {
            if (other->state == detail::SceneData::State::Loaded) {
                world.activeSceneHandle = other->handle;
                break;
            }
        }
        if (world.activeSceneHandle != 0) {
            SceneManager::activeSceneChanged.Invoke(scene, SceneManager::GetActiveScene());
        }
    }
}

} // namespace

// The name must be unused, also by scenes still loading; otherwise the result is a default Scene.
// The new scene counts as loaded at once, but it is not made active here.
Scene SceneManager::CreateScene(const std::string& aName)
{
    for (detail::SceneData* scene : CountedScenes()) {
        if (scene->name == aName) {
            Log::Error("A scene named '" + aName + "' already exists");
            return Scene();
        }
    }
    detail::SceneData* scene = detail::World::Get().CreateSceneData(aName, "", detail::SceneData::State::Loaded);
    return Scene(scene->handle);
}

Scene SceneManager::GetActiveScene()
{
    return Scene(detail::World::Get().ActiveScene()->handle);
}

bool SceneManager::SetActiveScene(const Scene& aScene)
{
    detail::World& world = detail::World::Get();
    detail::SceneData* scene = world.FindScene(aScene.GetHandle());
    if (!scene || scene->dontDestroyOnLoad || scene->state != detail::SceneData::State::Loaded) {
        Log::Error("Only a loaded scene can be the active scene");
        return false;
    }
    // Activating the active scene again succeeds without raising the event.
    if (world.activeSceneHandle == scene->handle) {
        return true;
    }
    Scene previous(world.activeSceneHandle);
    // The handle is switched before the event, so listeners that ask for the active scene get the
    // new one.
    world.activeSceneHandle = scene->handle;
    activeSceneChanged.Invoke(previous, aScene);
    return true;
}

int SceneManager::GetSceneCount()
{
    detail::World::Get().ActiveScene();
    return static_cast<int>(CountedScenes().size());
}

Scene SceneManager::GetSceneAt(int aIndex)
{
    detail::World::Get().ActiveScene();
    std::vector<detail::SceneData*> scenes = CountedScenes();
    // The index runs over counted scenes only: with A, a dontDestroyOnLoad scene and B, index 1 is
    // B. Out of range gives a default Scene.
    if (aIndex < 0 || aIndex >= static_cast<int>(scenes.size())) {
        return Scene();
    }
    return Scene(scenes[static_cast<std::size_t>(aIndex)]->handle);
}

// BeginLoadScene does not check for duplicate names, so several scenes may match; the first in
// World order is returned.
Scene SceneManager::GetSceneByName(const std::string& aName)
{
    for (detail::SceneData* scene : CountedScenes()) {
        if (scene->name == aName) {
            return Scene(scene->handle);
        }
    }
    return Scene();
}

Scene SceneManager::GetSceneByPath(const std::string& aPath)
{
    for (detail::SceneData* scene : CountedScenes()) {
        if (scene->path == aPath) {
            return Scene(scene->handle);
        }
    }
    return Scene();
}

bool SceneManager::MoveGameObjectToScene(GameObject* aObject, const Scene& aScene)
{
    detail::World& world = detail::World::Get();
    detail::SceneData* scene = world.FindScene(aScene.GetHandle());
    // The target may still be loading or be a dontDestroyOnLoad scene; it only has to exist.
    if (!aObject || !aObject->IsAlive() || !scene) {
        return false;
    }
    if (aObject->GetParentObject()) {
        Log::Error("Only root objects can move to another scene: '" + aObject->GetName() + "'");
        return false;
    }
    world.MoveToScene(aObject, scene);
    return true;
}

Scene SceneManager::BeginLoadScene(const std::string& aName, const std::string& aPath)
{
    detail::SceneData* scene = detail::World::Get().CreateSceneData(aName, aPath, detail::SceneData::State::Loading);
    return Scene(scene->handle);
}

bool SceneManager::FinishLoadScene(const Scene& aScene, LoadSceneMode aMode)
{
    detail::World& world = detail::World::Get();
    detail::SceneData* scene = world.FindScene(aScene.GetHandle());
    // A scene that is already loaded is refused, so finishing the same load twice does not raise
    // sceneLoaded again.
    if (!scene || scene->dontDestroyOnLoad || scene->state == detail::SceneData::State::Loaded) {
        return false;
    }
    // Must come before SetActiveScene, which accepts only loaded scenes.
    scene->state = detail::SceneData::State::Loaded;
    if (aMode == LoadSceneMode::Single) {
        // Activated before the others go, so that Unload does not find the old scene active and
        // pick a replacement for it. The loop also drops scenes that are still loading.
        SetActiveScene(aScene);
        for (detail::SceneData* other : CountedScenes()) {
            if (other != scene) {
                Unload(other);
            }
        }
    }
    // Works on a copy of weak handles: a root destroyed while an earlier one is reconciled reads
    // as null and is skipped, and changes to scene->roots do not disturb the loop.
    std::vector<Ref<GameObject>> roots(scene->roots.begin(), scene->roots.end());
    for (const Ref<GameObject>& root : roots) {
        if (GameObject* object = root.Get()) {
            world.ReconcileHierarchy(object);
        }
    }
    sceneLoaded.Invoke(aScene, aMode);
    return true;
}

bool SceneManager::UnloadScene(const Scene& aScene)
{
    detail::World& world = detail::World::Get();
    detail::SceneData* scene = world.FindScene(aScene.GetHandle());
    if (!scene || scene->dontDestroyOnLoad) {
        return false;
    }
    // The rule protects loaded scenes only. With one loaded and one loading scene, the loading one
    // can be unloaded and the loaded one cannot.
    if (scene->state == detail::SceneData::State::Loaded && world.CountLoadedScenes() <= 1) {
        Log::Warning("The last loaded scene '" + scene->name + "' cannot be unloaded");
        return false;
    }
    Unload(scene);
    return true;
}

} // namespace Engine

/*
 * Declares the store behind game objects and scenes, and SafeCall, through which user hooks run.
 * World owns the objects, while scenes and the update map hold plain pointers to them. A destroyed
 * object moves from objects to graveyard, where its memory lasts until EmptyGraveyard, so code
 * still on the call stack can finish.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

// Engine internals shared by the sources of this module; not for other modules.
namespace Engine::detail {

struct SceneData {
    enum class State { Loading, Loaded };

    // 0 stands for no scene, as World gives out handles from 1 on.
    int handle = 0;
    std::string name;
    std::string path;
    State state = State::Loaded;
    bool dontDestroyOnLoad = false;
    // Objects without a parent, in order; not owned, so an object must leave this list before it
    // is freed.
    std::vector<GameObject*> roots;
};

class World {
public:
    static World& Get();
    static Scene MakeScene(int aHandle) { return Scene(aHandle); }

    // Objects
    GameObject* NewObject(const std::string& aName, SceneData* aScene);
    Component* AttachComponent(GameObject& aObject, std::unique_ptr<Component> aComponent);
    Transform* ReplaceTransform(GameObject& aObject, std::unique_ptr<Transform> aTransform, bool aKeepLocal);
    void DestroyNow(Object* aObject);
    void DestroyGameObject(GameObject* aObject);
    void DestroyComponent(Component* aComponent);
    // Empties the record that Refs look at, so they read null while the memory is still there.
    static void Invalidate(Object* aObject) { aObject->_life->object = nullptr; }
    void DestroyLater(Object* aObject, double aDelay);
    void ProcessDestroys(bool aAll);
    // Flags the pending destroys that fall due this frame (IsDestroyDue).
    void MarkDueDestroys();
    void EmptyGraveyard();
    // Without parent the copy goes to aScene, or to the active scene.
    GameObject* Instantiate(GameObject* aOriginal, Transform* aParent, ObjectMap& aMap, SceneData* aScene = nullptr);

    // Hooks and states
    void Reconcile(Component* aComponent);
    void ReconcileHierarchy(GameObject* aRoot);
    static std::vector<Ref<Component>> CollectComponents(GameObject* aRoot);
    std::vector<Ref<MonoBehaviour>> ActiveBehaviours() const;
    void RunPendingStarts();

    // Scenes
    SceneData* FindScene(int aHandle) const;
    SceneData* CreateSceneData(const std::string& aName, const std::string& aPath, SceneData::State aState);
    SceneData* ActiveScene();
    SceneData* DontDestroyOnLoadScene();
    void SetObjectScene(GameObject* aRoot, SceneData* aScene);
    // A root object into another scene (at the end of its roots).
    void MoveToScene(GameObject* aRoot, SceneData* aScene);
    void RemoveRoot(GameObject* aObject);
    void DestroySceneObjects(SceneData* aScene);
    void EraseScene(SceneData* aScene);
    int CountLoadedScenes() const;

    void Clear();

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Object>> graveyard;
    // Behaviours between OnEnable and OnDisable, sorted by key and so by time of enabling.
    std::map<std::uint64_t, MonoBehaviour*> behaviours;
    std::uint64_t nextBehaviourKey = 0;

    // Held by pointer, so a SceneData* stays valid when the vector grows.
    std::vector<std::unique_ptr<SceneData>> scenes;
    int activeSceneHandle = 0;
    int nextSceneHandle = 1;

    struct PendingDestroy {
        Ref<Object> object;
        // In the frame time of TimeFrameTime, not a remaining delay.
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys;
};

// Runs a hook; an exception is logged, never passed on.
template <class F>
void SafeCall(const char* aWhat, const Object* aObject, F&& aCall)
{
    // The name in the message is read after aCall, which may have destroyed aObject; the graveyard
    // still holds it. A null aObject gives an empty name. Since nothing is passed on, one failing
    // hook does not keep the others from running.
    try {
        aCall();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + aWhat + " of '" + (aObject ? aObject->GetName() : std::string()) +
                   "': " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + aWhat + " of '" +
                   (aObject ? aObject->GetName() : std::string()) + "'");
    }
}

} // namespace Engine::detail

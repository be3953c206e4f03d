#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// The loaded scenes (in load order) and the active one, where new objects go.
// The "DontDestroyOnLoad" scene is not counted among them.
class SceneManager {
public:
    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
    // (previous, new)
    static inline Event<Scene, Scene> activeSceneChanged;

    // An empty loaded scene; invalid (with an error) when the name is taken.
    static Scene CreateScene(const std::string& aName);
    // A scene "Main" is made when there is none.
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& aScene);

    static int GetSceneCount();
    static Scene GetSceneAt(int aIndex);
    static Scene GetSceneByName(const std::string& aName);
    static Scene GetSceneByPath(const std::string& aPath);

    // Root objects only.
    static bool MoveGameObjectToScene(GameObject* aObject, const Scene& aScene);

    // For the content loader. A scene being loaded holds objects that are not
    // active in the hierarchy; finishing the load wakes them (Awake, OnEnable)
    // and raises sceneLoaded. Single mode first unloads the other scenes and
    // makes the new one active.
    static Scene BeginLoadScene(const std::string& aName, const std::string& aPath);
    static bool FinishLoadScene(const Scene& aScene, LoadSceneMode aMode = LoadSceneMode::Additive);
    // Destroys the scene's objects at once and raises sceneUnloaded. The last
    // loaded scene cannot be unloaded (false with a warning).
    static bool UnloadScene(const Scene& aScene);
};

} // namespace Engine

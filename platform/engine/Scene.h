#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class SceneManager;

namespace detail {
class World;
}

// A value handle to a scene kept by the SceneManager; a handle whose scene was
// unloaded is no longer valid.
class Scene {
public:
    Scene() = default;

    int GetHandle() const { return _handle; }
    bool IsValid() const;
    std::string GetName() const;
    std::string GetPath() const;
    // False while the content loader still fills the scene.
    bool IsLoaded() const;
    int GetRootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    friend class detail::World;

    explicit Scene(int aHandle) : _handle(aHandle) {}

    int _handle = 0;
};

} // namespace Engine

template <>
struct std::hash<Engine::Scene> {
    std::size_t operator()(const Engine::Scene& aScene) const noexcept { return std::hash<int>()(aScene.GetHandle()); }
};

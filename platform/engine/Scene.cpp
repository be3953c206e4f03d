/*
 * Answers questions about a scene by looking its handle up in the World on each call. Nothing is
 * cached, so once the scene is gone the same handle gives false, an empty string, 0 or an empty
 * list.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/detail/World.h"

namespace Engine {

bool Scene::IsValid() const
{
    return detail::World::Get().FindScene(_handle) != nullptr;
}

std::string Scene::GetName() const
{
    const detail::SceneData* scene = detail::World::Get().FindScene(_handle);
    return scene ? scene->name : std::string();
}

std::string Scene::GetPath() const
{
    const detail::SceneData* scene = detail::World::Get().FindScene(_handle);
    return scene ? scene->path : std::string();
}

bool Scene::IsLoaded() const
{
    const detail::SceneData* scene = detail::World::Get().FindScene(_handle);
    return scene && scene->state == detail::SceneData::State::Loaded;
}

int Scene::GetRootCount() const
{
    const detail::SceneData* scene = detail::World::Get().FindScene(_handle);
    return scene ? static_cast<int>(scene->roots.size()) : 0;
}

// Returns a copy of the list, so it can be walked while roots change; the pointers do not keep the
// objects alive.
std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    const detail::SceneData* scene = detail::World::Get().FindScene(_handle);
    return scene ? scene->roots : std::vector<GameObject*>{};
}

} // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace Engine {

class Transform;

namespace detail {
struct SceneData;
}

// A scene object: name, own active flag, layer, a transform (always the
// first component) and further components.
class GameObject final : public Object {
public:
    // In the active scene (a scene "Main" is made when there is none).
    static GameObject* Create(const std::string& aName = "GameObject");
    static GameObject* Create(const std::string& aName, const Scene& aScene);

    // The first object active in the hierarchy with that name, searched
    // depth-first through the loaded scenes. A name with '/' is a path
    // ("UI/Menu"; a leading '/' starts at the scene roots).
    static GameObject* Find(const std::string& aName);

    template <class T>
    static T* FindObjectOfType(bool aIncludeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool aIncludeInactive = false);

    ~GameObject() override;

    Transform* GetTransform() const { return _transform; }

    void SetActive(bool aActive);
    bool IsActiveSelf() const { return _activeSelf; }
    // Own flag and all parents active, in a loaded scene, not being destroyed.
    bool IsActiveInHierarchy() const;

    int GetLayer() const { return _layer; }
    // 0 to 31; other values are refused with an error.
    void SetLayer(int aLayer);

    Scene GetScene() const;
    bool IsDestroying() const { return _destroying; }
    // This object or a parent is being destroyed or due to be by the end of the frame.
    bool IsDestroyDueInHierarchy() const;

    // Awake and OnEnable run inside the call when the object is active.
    // A transform type replaces the plain Transform (keeping place and values).
    template <class T, class... TArgs>
    T* AddComponent(TArgs&&... aArgs)
    {
        return dynamic_cast<T*>(AddComponent(std::make_unique<T>(std::forward<TArgs>(aArgs)...)));
    }
    // Null (with an error) when the object is being destroyed.
    Component* AddComponent(std::unique_ptr<Component> aComponent);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then depth-first in child order; objects inactive in the
    // hierarchy count only with aIncludeInactive.
    template <class T>
    T* GetComponentInChildren(bool aIncludeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool aIncludeInactive = false) const;
    // Self first, then the parents upwards.
    template <class T>
    T* GetComponentInParent(bool aIncludeInactive = false) const;

    int GetComponentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int aIndex) const;

    // Depth-first, parent before children, children in order. Objects
    // inactive in the hierarchy are skipped with their subtree unless
    // aIncludeInactive. The visitor returns false to stop.
    void VisitHierarchy(bool aIncludeInactive, const std::function<bool(GameObject*)>& aVisit) const;
    // Every root of the loaded scenes, in scene order.
    static void VisitAll(bool aIncludeInactive, const std::function<bool(GameObject*)>& aVisit);
    GameObject* GetParentObject() const;

private:
    friend class Transform;
    friend class detail::World;

    explicit GameObject(std::string aName);

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    detail::SceneData* _scene = nullptr;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
};

template <class T>
T* GameObject::GetComponent() const
{
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> result;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool aIncludeInactive) const
{
    T* found = nullptr;
    VisitHierarchy(aIncludeInactive, [&found](GameObject* aObject) {
        found = aObject->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool aIncludeInactive) const
{
    std::vector<T*> result;
    VisitHierarchy(aIncludeInactive, [&result](GameObject* aObject) {
        for (T* match : aObject->GetComponents<T>()) {
            result.push_back(match);
        }
        return true;
    });
    return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool aIncludeInactive) const
{
    for (const GameObject* object = this; object; object = object->GetParentObject()) {
        if (!aIncludeInactive && !object->IsActiveInHierarchy()) {
            continue;
        }
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool aIncludeInactive)
{
    T* found = nullptr;
    VisitAll(aIncludeInactive, [&found](GameObject* aObject) {
        found = aObject->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool aIncludeInactive)
{
    std::vector<T*> result;
    VisitAll(aIncludeInactive, [&result](GameObject* aObject) {
        for (T* match : aObject->GetComponents<T>()) {
            result.push_back(match);
        }
        return true;
    });
    return result;
}

template <class T>
T* Component::GetComponent() const
{
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponents() const
{
    return _gameObject ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}

template <class T>
T* Component::GetComponentInChildren(bool aIncludeInactive) const
{
    return _gameObject ? _gameObject->GetComponentInChildren<T>(aIncludeInactive) : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool aIncludeInactive) const
{
    return _gameObject ? _gameObject->GetComponentsInChildren<T>(aIncludeInactive) : std::vector<T*>{};
}

template <class T>
T* Component::GetComponentInParent(bool aIncludeInactive) const
{
    return _gameObject ? _gameObject->GetComponentInParent<T>(aIncludeInactive) : nullptr;
}

namespace detail {
// Instantiate that also hands back the original -> copy map.
GameObject* InstantiateMapped(GameObject* aOriginal, Transform* aParent, ObjectMap& aMap);
} // namespace detail

// Copy of the component's object tree; returns the copy's matching component.
template <class T>
requires(std::is_base_of_v<Component, T>) T* Instantiate(T* aOriginal, Transform* aParent = nullptr)
{
    ObjectMap map;
    if (!aOriginal || !aOriginal->GetGameObject()) {
        return nullptr;
    }
    if (!detail::InstantiateMapped(aOriginal->GetGameObject(), aParent, map)) {
        return nullptr;
    }
    auto it = map.find(static_cast<const Object*>(aOriginal));
    return it == map.end() ? nullptr : dynamic_cast<T*>(it->second);
}

} // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Engine {

class GameObject;
class Transform;

namespace detail {
class World;
}

// Something attached to a game object. The life-cycle hooks Awake, OnEnable,
// OnDisable and OnDestroy reach every component; the per-frame hooks are
// MonoBehaviour's.
class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    // A component carries the name of its game object.
    const std::string& GetName() const override;
    void SetName(const std::string& aName) override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool aIncludeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool aIncludeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool aIncludeInactive = false) const;

    // Called once, when the component is added to an object that is active in
    // the hierarchy, else on the object's first activation.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only for components whose Awake ran.
    virtual void OnDestroy() {}

    // The copy Instantiate makes; ComponentT<Derived> provides it. Null means
    // the component is left out of copies (with a warning).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // True when Clone gives a fresh component that takes the original's values
    // from the type's property table (ComponentRegistry), then CopyState.
    // References into the original tree are pointed at the copy's objects by
    // the table (PropertyTable::Reference, InternalReference) either way.
    virtual bool IsCopiedByTable() const { return false; }

    // Whether Destroy or DestroyImmediate has started on it.
    bool IsDestroying() const { return _destroying; }

    template <class T>
    static void Remap(Ref<T>& aRef, const ObjectMap& aMap);
    template <class T>
    static void Remap(T*& aPointer, const ObjectMap& aMap);

protected:
    Component();
    // A copy belongs to no object and has run no hook yet.
    Component(const Component& aOther);

    // A component copied by its table takes here what a copy keeps besides its
    // properties (runtime state that is not declared); an override calls its
    // base's first. Runs on the attached copy, before references are remapped.
    virtual void CopyState(const Component& aOriginal) { (void)aOriginal; }

    // Whether OnEnable is due while the object is active; Behaviour answers its flag.
    virtual bool IsEnabledInLifecycle() const { return true; }
    // Runs the hooks that the current state calls for (after a flag changed).
    void RefreshLifecycle();
    bool IsAwake() const { return _awoken; }
    bool IsEnableCalled() const { return _enableCalled; }

private:
    friend class GameObject;
    friend class Transform;
    friend class detail::World;

    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _destroying = false;
};

template <class T>
void Component::Remap(Ref<T>& aRef, const ObjectMap& aMap)
{
    if (!aRef.IsSet()) {
        return;
    }
    T* current = aRef.Get();
    if (!current) {
        return;
    }
    auto it = aMap.find(static_cast<const Object*>(current));
    if (it != aMap.end()) {
        aRef = Ref<T>(dynamic_cast<T*>(it->second));
    }
}

template <class T>
void Component::Remap(T*& aPointer, const ObjectMap& aMap)
{
    if (!aPointer) {
        return;
    }
    auto it = aMap.find(static_cast<const Object*>(aPointer));
    if (it != aMap.end()) {
        aPointer = dynamic_cast<T*>(it->second);
    }
}

} // namespace Engine

// The templates above need GameObject; they are defined at its end.
#include "platform/engine/GameObject.h"

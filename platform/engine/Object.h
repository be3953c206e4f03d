#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Object;
class GameObject;
class Scene;
class Transform;

namespace detail {
class World;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};
} // namespace detail

// Original object (game object or component) -> its copy, as Instantiate builds it.
using ObjectMap = std::unordered_map<const Object*, Object*>;

// Base of game objects and components: a name, an instance id and the
// liveness that Ref<T> watches.
class Object {
public:
    virtual ~Object();

    Object& operator=(const Object&) = delete;

    virtual const std::string& GetName() const { return _name; }
    virtual void SetName(const std::string& aName) { _name = aName; }
    int GetInstanceID() const { return _instanceId; }

    // False once the object has been destroyed (its Refs are null from then on).
    bool IsAlive() const { return _life->object != nullptr; }
    // Destroy was called and falls due by the end of this frame: the object is
    // still alive, but no longer drawn.
    bool IsDestroyDue() const { return _destroyDue; }

    const std::shared_ptr<detail::ObjectLife>& GetLife() const { return _life; }

protected:
    Object();
    explicit Object(std::string aName);
    // A copy is a new object: new id, new liveness, same name.
    Object(const Object& aOther);

private:
    friend class detail::World;

    std::string _name;
    int _instanceId;
    std::shared_ptr<detail::ObjectLife> _life;
    bool _destroyDue = false;
};

// Destroys a game object (with its children) or a component at the end of the
// frame, or aDelay seconds of game time later.
void Destroy(Object* aObject, float aDelay = 0.0f);
// Destroys at once: OnDisable and OnDestroy run inside the call.
void DestroyImmediate(Object* aObject);

// Deep copy of an object tree with its components, named like the original +
// "(Clone)". With a parent the copy keeps the original's local values below
// it; without one it is a root of the active scene at the original's world pose.
GameObject* Instantiate(GameObject* aOriginal, Transform* aParent = nullptr);
GameObject* Instantiate(GameObject* aOriginal, const glm::vec3& aPosition, const glm::quat& aRotation,
                        Transform* aParent = nullptr);
// A root copy in the given scene (one still loading keeps it asleep).
GameObject* Instantiate(GameObject* aOriginal, const Scene& aScene);

// Moves a root object (of a game object or a component) into the
// "DontDestroyOnLoad" scene, which single scene loads leave alone.
void DontDestroyOnLoad(Object* aObject);

} // namespace Engine

namespace Engine {

template <class T>
class Ref;

template <class T>
void Destroy(const Ref<T>& aRef, float aDelay = 0.0f)
{
    Destroy(aRef.Get(), aDelay);
}

template <class T>
void DestroyImmediate(const Ref<T>& aRef)
{
    DestroyImmediate(aRef.Get());
}

} // namespace Engine

#include "platform/engine/Ref.h"

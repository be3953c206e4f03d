/*
 * Gives each object its id and the shared liveness record that Refs watch, and forwards
 * destroying, copying and scene moves to detail::World. The constructors all end in the one taking
 * a name, which draws the id and points the record at the object; the destructor clears the
 * record.
 */
#include "platform/engine/Object.h"

#include <atomic>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {
// Incremented before use, so the first object gets id 1; atomic, so objects built on different
// threads get different ids.
std::atomic<int> gNextInstanceId{0};
}

Object::Object() : Object(std::string())
{}

Object::Object(std::string aName)
    : _name(std::move(aName)), _instanceId(++gNextInstanceId), _life(std::make_shared<detail::ObjectLife>())
{
    _life->object = this;
}

Object::Object(const Object& aOther) : Object(aOther._name)
{}

Object::~Object()
{
    // Refs can share the record for longer than the object exists, so they must find null here and
    // not a dangling pointer.
    _life->object = nullptr;
}

void Destroy(Object* aObject, float aDelay)
{
    detail::World::Get().DestroyLater(aObject, aDelay);
}

void DestroyImmediate(Object* aObject)
{
    detail::World::Get().DestroyNow(aObject);
}

GameObject* Instantiate(GameObject* aOriginal, Transform* aParent)
{
    ObjectMap map;
    return detail::InstantiateMapped(aOriginal, aParent, map);
}

GameObject* Instantiate(GameObject* aOriginal, const glm::vec3& aPosition, const glm::quat& aRotation,
                        Transform* aParent)
{
    ObjectMap map;
    GameObject* copy = detail::InstantiateMapped(aOriginal, aParent, map);
    if (copy) {
        copy->GetTransform()->SetPositionAndRotation(aPosition, aRotation);
    }
    return copy;
}

GameObject* Instantiate(GameObject* aOriginal, const Scene& aScene)
{
    detail::World& world = detail::World::Get();
    detail::SceneData* scene = world.FindScene(aScene.GetHandle());
    // Checked before copying, so an invalid handle leaves no stray copy behind.
    if (!scene) {
        Log::Error("Instantiate: invalid scene for the copy of '" + (aOriginal ? aOriginal->GetName() : std::string()) +
                   "'");
        return nullptr;
    }
    ObjectMap map;
    return world.Instantiate(aOriginal, nullptr, map, scene);
}

void DontDestroyOnLoad(Object* aObject)
{
    // A null aObject comes out of both casts as null and ends in the silent return below; a
    // component stands for its game object.
    GameObject* object = dynamic_cast<GameObject*>(aObject);
    if (!object) {
        if (auto* component = dynamic_cast<Component*>(aObject)) {
            object = component->GetGameObject();
        }
    }
    if (!object || !object->IsAlive()) {
        return;
    }
    if (object->GetTransform()->GetParent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->GetName() + "'");
        return;
    }
    detail::World::Get().MoveToScene(object, detail::World::Get().DontDestroyOnLoadScene());
}

} // namespace Engine

/*
 * Creates game objects, switches them on and off, and searches the object trees of the loaded
 * scenes. Creation and SetActive change the state first and then let the world reconcile the
 * hierarchy. The searches rest on one recursive walk, Visit, whose callback returns false to stop;
 * VisitAll runs it over scene roots, and Find is built on VisitAll. Activity depends on the
 * object, its parents and its scene, so it is worked out on demand and not stored.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {

// aActive: whether aObject itself is active in the hierarchy.
bool Visit(GameObject* aObject, bool aActive, bool aIncludeInactive, const std::function<bool(GameObject*)>& aVisit)
{
    if (!aActive && !aIncludeInactive) {
        // True means "carry on": the subtree is skipped, but the siblings still get their turn.
        return true;
    }
    if (!aVisit(aObject)) {
        return false;
    }
    Transform* transform = aObject->GetTransform();
    // The count is read again each round because the visitor may have changed the children.
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        GameObject* child = transform->GetChild(i)->GetGameObject();
        // Activity is handed down, which saves a walk up the parents for each object. Under an
        // inactive parent, a child whose own flag is on still counts as inactive.
        bool childActive = aActive && child->IsActiveSelf() && !child->IsDestroying();
        if (!Visit(child, childActive, aIncludeInactive, aVisit)) {
            return false;
        }
    }
    return true;
}

} // namespace

GameObject::GameObject(std::string aName) : Object(std::move(aName))
{
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    // The raw pointer is taken before the move. The transform goes in directly, without
    // AttachComponent, and so holds index 0.
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& aName)
{
    detail::World& world = detail::World::Get();
    GameObject* object = world.NewObject(aName, world.ActiveScene());
    world.ReconcileHierarchy(object);
    return object;
}

GameObject* GameObject::Create(const std::string& aName, const Scene& aScene)
{
    detail::World& world = detail::World::Get();
    detail::SceneData* scene = world.FindScene(aScene.GetHandle());
    if (!scene) {
        Log::Error("GameObject::Create: invalid scene for '" + aName + "'; the active scene takes it");
        scene = world.ActiveScene();
    }
    GameObject* object = world.NewObject(aName, scene);
    // Runs only once the object has its scene, since activity is judged by the scene's state.
    world.ReconcileHierarchy(object);
    return object;
}

GameObject* GameObject::Find(const std::string& aName)
{
    if (aName.empty()) {
        return nullptr;
    }
    GameObject* found = nullptr;
    if (aName.find('/') == std::string::npos) {
        VisitAll(false, [&](GameObject* aObject) {
            if (aObject->GetName() == aName) {
                found = aObject;
                return false;
            }
            return true;
        });
        return found;
    }
    // "/UI/Menu" gives fromRoot true, first "UI" and rest "Menu". Without the leading slash, "UI"
    // may sit at any depth.
    bool fromRoot = aName.front() == '/';
    std::string path = fromRoot ? aName.substr(1) : aName;
    std::size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    // The test for npos is needed: npos + 1 wraps to 0, and a path of one name would come back
    // whole as the rest.
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    VisitAll(false, [&](GameObject* aObject) {
        if ((fromRoot && aObject->GetParentObject()) || aObject->GetName() != first) {
            return true;
        }
        // With several objects named "UI", one that lacks an active "Menu" does not end the
        // search; the next is tried.
        Transform* target = rest.empty() ? aObject->GetTransform() : aObject->GetTransform()->Find(rest);
        if (target && target->GetGameObject()->IsActiveInHierarchy()) {
            found = target->GetGameObject();
            return false;
        }
        return true;
    });
    return found;
}

void GameObject::SetActive(bool aActive)
{
    // Setting the same value again does no reconciling.
    if (_activeSelf == aActive) {
        return;
    }
    // The flag must change before the world reconciles, because IsActiveInHierarchy reads it.
    _activeSelf = aActive;
    detail::World::Get().ReconcileHierarchy(this);
}

bool GameObject::IsActiveInHierarchy() const
{
    for (const GameObject* object = this; object; object = object->GetParentObject()) {
        if (!object->_activeSelf || object->_destroying) {
            return false;
        }
    }
    // An object without a scene, or in one not in the Loaded state, is inactive whatever its flags
    // say.
    return _scene && _scene->state == detail::SceneData::State::Loaded;
}

bool GameObject::IsDestroyDueInHierarchy() const
{
    for (const GameObject* object = this; object; object = object->GetParentObject()) {
        if (object->IsDestroyDue() || object->_destroying) {
            return true;
        }
    }
    return false;
}

void GameObject::SetLayer(int aLayer)
{
    if (aLayer < 0 || aLayer > 31) {
        Log::Error("Layer " + std::to_string(aLayer) + " of '" + GetName() + "' is out of range 0 to 31");
        // The previous layer stays in place.
        return;
    }
    _layer = aLayer;
}

Scene GameObject::GetScene() const
{
    return detail::World::MakeScene(_scene ? _scene->handle : 0);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> aComponent)
{
    return detail::World::Get().AttachComponent(*this, std::move(aComponent));
}

Component* GameObject::GetComponentAt(int aIndex) const
{
    if (aIndex < 0 || aIndex >= GetComponentCount()) {
        return nullptr;
    }
    return _components[static_cast<std::size_t>(aIndex)].get();
}

void GameObject::VisitHierarchy(bool aIncludeInactive, const std::function<bool(GameObject*)>& aVisit) const
{
    GameObject* self = const_cast<GameObject*>(this);
    // The walk starts from this object's activity in the full hierarchy, so below an inactive
    // parent nothing is visited unless aIncludeInactive is set.
    Visit(self, IsActiveInHierarchy(), aIncludeInactive, aVisit);
}

void GameObject::VisitAll(bool aIncludeInactive, const std::function<bool(GameObject*)>& aVisit)
{
    detail::World& world = detail::World::Get();
    // Scenes marked dontDestroyOnLoad go last, so a first-match search prefers an object in an
    // ordinary scene.
    std::vector<detail::SceneData*> order;
    for (const auto& scene : world.scenes) {
        if (!scene->dontDestroyOnLoad) {
            order.push_back(scene.get());
        }
    }
    for (const auto& scene : world.scenes) {
        if (scene->dontDestroyOnLoad) {
            order.push_back(scene.get());
        }
    }
    for (detail::SceneData* scene : order) {
        if (scene->state != detail::SceneData::State::Loaded) {
            continue;
        }
        // The visitor may destroy objects or change the root list. The loop therefore walks its
        // own copy, and a Ref whose object is gone yields null and is passed over.
        std::vector<Ref<GameObject>> roots(scene->roots.begin(), scene->roots.end());
        for (const Ref<GameObject>& root : roots) {
            GameObject* object = root.Get();
            if (object && !Visit(object, object->IsActiveInHierarchy(), aIncludeInactive, aVisit)) {
                // Ends the walk over the remaining scenes too, not just this root.
                return;
            }
        }
    }
}

GameObject* GameObject::GetParentObject() const
{
    Transform* parent = _transform ? _transform->GetParent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

} // namespace Engine

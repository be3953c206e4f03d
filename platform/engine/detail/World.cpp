/*
 * Creates, wakes, copies and destroys game objects and components, and keeps the scenes they
 * belong to. Reconcile is the centre: it compares the flags of a component with the state it
 * should be in and calls Awake, OnEnable or OnDisable to close the gap. Destruction goes in steps:
 * DestroyLater queues, ProcessDestroys picks what is due, DestroyNow runs the hooks and cuts the
 * links, and EmptyGraveyard frees the memory. Instantiate builds a copy while it is inactive and
 * only then lets Reconcile wake it. Hooks are user code that may create or destroy other objects,
 * so loops that call them walk copies made of Ref and test each one again.
 */
#include "platform/engine/detail/World.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/detail/Scheduler.h"
#include "platform/engine/detail/TimeControl.h"

namespace Engine::detail {

namespace {

constexpr double kTimeEpsilon = 1e-5;

// Lists a parent before its children, depth first. Instantiate and the hook order rely on this.
void CollectObjects(GameObject* aRoot, std::vector<GameObject*>& aOut)
{
    aOut.push_back(aRoot);
    Transform* transform = aRoot->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        CollectObjects(transform->GetChild(i)->GetGameObject(), aOut);
    }
}

std::string TypeName(const Component& aComponent)
{
    std::string name = ComponentRegistry::GetName(aComponent);
    return name.empty() ? typeid(aComponent).name() : name;
}

} // namespace

World& World::Get()
{
    // Never destroyed: objects may outlive static destruction order otherwise.
    static World* world = new World();
    return *world;
}

// The objects map owns the new object and the scene only lists it. It starts as a root, so a
// caller that links it under a parent must take it out of the roots first.
GameObject* World::NewObject(const std::string& aName, SceneData* aScene)
{
    std::unique_ptr<GameObject> owned(new GameObject(aName));
    GameObject* object = owned.get();
    objects.emplace(object, std::move(owned));
    object->_scene = aScene;
    aScene->roots.push_back(object);
    return object;
}

// Takes ownership in every case: a refused component dies with its unique_ptr and the caller gets
// null. An object has one transform, so adding one either replaces the present transform or yields
// the present one.
Component* World::AttachComponent(GameObject& aObject, std::unique_ptr<Component> aComponent)
{
    if (!aComponent) {
        return nullptr;
    }
    if (aObject._destroying || !aObject.IsAlive()) {
        Log::Error("Cannot add a component to '" + aObject.GetName() + "': it is being destroyed");
        return nullptr;
    }
    if (aComponent->_gameObject) {
        Log::Error("Cannot add a component that already belongs to '" + aComponent->_gameObject->GetName() + "'");
        return nullptr;
    }
    if (auto* transform = dynamic_cast<Transform*>(aComponent.get())) {
        aComponent.release();
        // Ownership moves to a pointer of the exact type that ReplaceTransform takes; if the
        // present transform stays, this one is deleted on return.
        std::unique_ptr<Transform> owned(transform);
        // A derived transform is already there: the caller gets it (or null
        // from its cast when it asked for another kind).
        if (typeid(*aObject._transform) != typeid(Transform) || typeid(*transform) == typeid(Transform)) {
            return aObject._transform;
        }
        return ReplaceTransform(aObject, std::move(owned), true);
    }
    aComponent->_gameObject = &aObject;
    Component* component = aComponent.get();
    aObject._components.push_back(std::move(aComponent));
    // Awake and OnEnable may run in here, so the component can already be destroyed when it is
    // returned; the graveyard still holds its memory then.
    Reconcile(component);
    return component;
}

// Puts the new transform in the place of the old one without changing the tree: same parent, same
// children, same position among the siblings. With aKeepLocal false the new transform keeps its
// own local values, as Instantiate needs for a clone.
Transform* World::ReplaceTransform(GameObject& aObject, std::unique_ptr<Transform> aTransform, bool aKeepLocal)
{
    Transform* old = aObject._transform;
    Transform* fresh = aTransform.get();
    fresh->_gameObject = &aObject;
    if (aKeepLocal) {
        fresh->CopyLocalState(*old);
    }
    fresh->_parent = old->_parent;
    fresh->_children = std::move(old->_children);
    old->_children.clear();
    // Children point back at their parent, so each must be turned to the new transform before the
    // old one goes.
    for (Transform* child : fresh->_children) {
        child->_parent = fresh;
    }
    if (fresh->_parent) {
        auto& siblings = fresh->_parent->_children;
        std::replace(siblings.begin(), siblings.end(), old, fresh);
    }
    old->_parent = nullptr;
    // The transform sits in slot 0 of the component list; Instantiate counts on this when it
    // starts its own loop at 1.
    std::unique_ptr<Component> replaced = std::move(aObject._components[0]);
    aObject._components[0] = std::move(aTransform);
    aObject._transform = fresh;
    Invalidate(replaced.get());
    // Kept rather than deleted, because callers may still hold a plain pointer to the old
    // transform.
    graveyard.push_back(std::move(replaced));

    // Force the whole subtree dirty: the moved children may hold clean caches.
    fresh->_worldDirty = false;
    fresh->MarkDirty();
    Reconcile(fresh);
    return fresh;
}

void World::DestroyNow(Object* aObject)
{
    if (!aObject || !aObject->IsAlive()) {
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(aObject)) {
        DestroyGameObject(object);
    } else if (auto* component = dynamic_cast<Component*>(aObject)) {
        DestroyComponent(component);
    }
}

// Runs OnDisable over the whole tree before the first OnDestroy, then detaches the root, empties
// the Refs and moves the objects to the graveyard. The children go with their parent.
void World::DestroyGameObject(GameObject* aObject)
{
    if (aObject->_destroying) {
        return;
    }
    std::vector<GameObject*> tree;
    CollectObjects(aObject, tree);
    // The whole tree is marked before a hook runs, so AttachComponent refuses new components and a
    // nested destroy of the same object returns at once.
    for (GameObject* object : tree) {
        object->_destroying = true;
    }
    Ref<GameObject> root(aObject);

    // Not active any more: OnDisable where due, routines stopped.
    std::vector<Ref<Component>> components = CollectComponents(aObject);
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.Get()) {
            Reconcile(component);
        }
    }
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        if (component && component->_awoken) {
            // Cleared before the call, so a destroy started from inside the hook cannot run
            // OnDestroy a second time.
            component->_awoken = false;
            SafeCall("OnDestroy", component, [component] { component->OnDestroy(); });
        }
    }
    // A hook may have destroyed an ancestor, which took this tree along; nothing is left to do
    // then.
    if (!root) {
        return;
    }

    Transform* transform = aObject->_transform;
    if (transform->_parent) {
        Transform* parent = transform->_parent;
        transform->Unlink();
        SafeCall("OnChildrenChanged", parent, [parent] { parent->OnChildrenChanged(); });
    } else {
        RemoveRoot(aObject);
    }

    // The tree as it stands now: hooks cannot move objects out of a dying tree.
    tree.clear();
    CollectObjects(aObject, tree);
    for (GameObject* object : tree) {
        for (auto& component : object->_components) {
            // OnDestroy may have started routines after the earlier stop. For components that are
            // no behaviours the cast gives null, which StopAll ignores.
            Scheduler::Get().StopAll(dynamic_cast<MonoBehaviour*>(component.get()));
            if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get());
                behaviour && component->_enableCalled) {
                // The map holds plain pointers, so an entry left behind would dangle once the
                // graveyard is emptied.
                behaviours.erase(behaviour->_updateKey);
            }
            Invalidate(component.get());
        }
        Invalidate(object);
    }
    for (GameObject* object : tree) {
        auto it = objects.find(object);
        if (it != objects.end()) {
            // Only the owner changes here; the memory lasts until EmptyGraveyard, as hooks further
            // up the call stack may belong to these objects.
            graveyard.push_back(std::move(it->second));
            objects.erase(it);
        }
    }
}

void World::DestroyComponent(Component* aComponent)
{
    GameObject* object = aComponent->_gameObject;
    if (object && aComponent == object->_transform) {
        Log::Error("The transform of '" + object->GetName() + "' cannot be destroyed; destroy the game object instead");
        return;
    }
    if (aComponent->_destroying) {
        return;
    }
    // Makes the component count as inactive, so the Reconcile below calls OnDisable if OnEnable
    // had been called.
    aComponent->_destroying = true;
    Ref<Component> ref(aComponent);
    Reconcile(aComponent);
    if (ref && aComponent->_awoken) {
        aComponent->_awoken = false;
        SafeCall("OnDestroy", aComponent, [aComponent] { aComponent->OnDestroy(); });
    }
    // One of the hooks may have destroyed the whole game object, and this component with it.
    if (!ref) {
        return;
    }
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(aComponent)) {
        Scheduler::Get().StopAll(behaviour);
        if (aComponent->_enableCalled) {
            behaviours.erase(behaviour->_updateKey);
        }
    }
    Invalidate(aComponent);
    if (!object) {
        return;
    }
    auto& list = object->_components;
    auto it =
        std::find_if(list.begin(), list.end(), [aComponent](const auto& aOwned) { return aOwned.get() == aComponent; });
    if (it != list.end()) {
        graveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

// Queues the object and leaves it alive until ProcessDestroys. An object already in the queue
// keeps the earlier time: asked at time 10 with delay 5 and then with delay 2, it is due at 12,
// not 15.
void World::DestroyLater(Object* aObject, double aDelay)
{
    if (!aObject || !aObject->IsAlive()) {
        return;
    }
    // The order of the arguments matters: a negative delay becomes 0, and so does NaN, because
    // std::max returns its first argument when the comparison is false.
    double due = TimeFrameTime() + std::max(0.0, aDelay);
    if (TimeFrameTime() + kTimeEpsilon >= due) {
        aObject->_destroyDue = true;
    }
    for (PendingDestroy& pending : pendingDestroys) {
        if (pending.object.Get() == aObject) {
            pending.due = std::min(pending.due, due);
            return;
        }
    }
    pendingDestroys.push_back({Ref<Object>(aObject), due});
}

void World::MarkDueDestroys()
{
    const double now = TimeFrameTime();
    for (PendingDestroy& pending : pendingDestroys) {
        if (Object* object = pending.object.Get(); object && now + kTimeEpsilon >= pending.due) {
            object->_destroyDue = true;
        }
    }
}

// Destroys what is due, or everything queued when aAll is set. After 64 passes the rest stays
// queued for the next call, so hooks that keep asking for more cannot hold the loop for ever.
void World::ProcessDestroys(bool aAll)
{
    // Destroys requested by OnDestroy hooks are handled in the same pass.
    for (int pass = 0; pass < 64; ++pass) {
        std::vector<PendingDestroy> list;
        // Taken out first, since the hooks add to pendingDestroys while the list is walked.
        // DestroyLater cannot see the entries taken out and may list an object twice; the first
        // destroy empties the Ref of the other entry, which is then skipped.
        list.swap(pendingDestroys);
        std::vector<PendingDestroy> keep;
        double now = TimeFrameTime();
        for (PendingDestroy& pending : list) {
            if (!pending.object) {
                continue;
            }
            if (aAll || now + kTimeEpsilon >= pending.due) {
                DestroyNow(pending.object.Get());
            } else {
                keep.push_back(pending);
            }
        }
        // Another pass is needed only if hooks asked for something. Entries that are not yet due
        // do not count, or the loop would spin on them.
        bool added = !pendingDestroys.empty();
        keep.insert(keep.end(), pendingDestroys.begin(), pendingDestroys.end());
        pendingDestroys = std::move(keep);
        if (!added) {
            break;
        }
    }
}

// Plain pointers to destroyed objects dangle after this, so it belongs at a point where no hook is
// on the call stack.
void World::EmptyGraveyard()
{
    // Destructors may (wrongly) destroy more; take the list first.
    while (!graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(graveyard);
        dead.clear();
    }
}

// Can be called at any time and does nothing when flags and state agree. Each flag changes before
// its hook runs, so a nested call from the hook sees the new state and does not repeat it. After
// each hook the Ref tells whether the component survived.
void World::Reconcile(Component* aComponent)
{
    GameObject* object = aComponent->_gameObject;
    if (!object || !aComponent->IsAlive()) {
        return;
    }
    Ref<Component> ref(aComponent);
    // Evaluated anew at each use, as Awake may deactivate the object; OnEnable is then left out.
    auto isActive = [object, aComponent] { return object->IsActiveInHierarchy() && !aComponent->_destroying; };
    if (!aComponent->_awoken && isActive()) {
        aComponent->_awoken = true;
        SafeCall("Awake", aComponent, [aComponent] { aComponent->Awake(); });
        if (!ref) {
            return;
        }
    }
    auto* behaviour = dynamic_cast<MonoBehaviour*>(aComponent);
    bool wanted = isActive() && aComponent->IsEnabledInLifecycle();
    if (wanted && !aComponent->_enableCalled) {
        aComponent->_enableCalled = true;
        if (behaviour) {
            // A fresh key on each enable puts the behaviour at the end of the update order: with
            // keys 1 and 2 given out, disabling and enabling the first gives it key 3, so it now
            // comes after the second.
            behaviour->_updateKey = ++nextBehaviourKey;
            behaviours[behaviour->_updateKey] = behaviour;
        }
        SafeCall("OnEnable", aComponent, [aComponent] { aComponent->OnEnable(); });
        if (!ref) {
            return;
        }
    } else if (!wanted && aComponent->_enableCalled) {
        aComponent->_enableCalled = false;
        if (behaviour) {
            behaviours.erase(behaviour->_updateKey);
        }
        SafeCall("OnDisable", aComponent, [aComponent] { aComponent->OnDisable(); });
        if (!ref) {
            return;
        }
    }
    // Routines end when the object goes inactive, not when only the behaviour is disabled.
    if (behaviour && !isActive()) {
        Scheduler::Get().StopAll(behaviour);
    }
}

void World::ReconcileHierarchy(GameObject* aRoot)
{
    // A hook may destroy components later in the list; their Refs then give null. Components added
    // by a hook are not in it, but AttachComponent reconciles those itself.
    for (const Ref<Component>& ref : CollectComponents(aRoot)) {
        if (Component* component = ref.Get()) {
            Reconcile(component);
        }
    }
}

std::vector<Ref<Component>> World::CollectComponents(GameObject* aRoot)
{
    std::vector<GameObject*> tree;
    CollectObjects(aRoot, tree);
    std::vector<Ref<Component>> result;
    for (GameObject* object : tree) {
        for (auto& component : object->_components) {
            result.emplace_back(component.get());
        }
    }
    return result;
}

// Returns a copy in key order, which is the order of enabling. Hooks insert and erase entries, so
// callers should not walk the map itself.
std::vector<Ref<MonoBehaviour>> World::ActiveBehaviours() const
{
    std::vector<Ref<MonoBehaviour>> result;
    result.reserve(behaviours.size());
    for (const auto& entry : behaviours) {
        result.emplace_back(entry.second);
    }
    return result;
}

void World::RunPendingStarts()
{
    for (const Ref<MonoBehaviour>& ref : ActiveBehaviours()) {
        MonoBehaviour* behaviour = ref.Get();
        // An earlier Start in this loop may have destroyed or disabled this one. A disabled
        // behaviour keeps _started false and gets its Start after it is enabled again.
        if (behaviour && behaviour->IsEnableCalled() && !behaviour->_started) {
            // Set before the call, so Start runs once even if it throws.
            behaviour->_started = true;
            SafeCall("Start", behaviour, [behaviour] { behaviour->Start(); });
        }
    }
}

SceneData* World::FindScene(int aHandle) const
{
    for (const auto& scene : scenes) {
        if (scene->handle == aHandle) {
            return scene.get();
        }
    }
    return nullptr;
}

SceneData* World::CreateSceneData(const std::string& aName, const std::string& aPath, SceneData::State aState)
{
    auto scene = std::make_unique<SceneData>();
    // Handles count up and Clear does not reset them, so a handle from before a Clear finds no
    // later scene.
    scene->handle = nextSceneHandle++;
    scene->name = aName;
    scene->path = aPath;
    scene->state = aState;
    scenes.push_back(std::move(scene));
    return scenes.back().get();
}

// Does not return null: if the active scene is gone or still loading, the first loaded ordinary
// scene takes over, and if there is none an empty one is made.
SceneData* World::ActiveScene()
{
    SceneData* active = FindScene(activeSceneHandle);
    if (active && active->state == SceneData::State::Loaded) {
        return active;
    }
    for (const auto& scene : scenes) {
        if (!scene->dontDestroyOnLoad && scene->state == SceneData::State::Loaded) {
            activeSceneHandle = scene->handle;
            return scene.get();
        }
    }
    SceneData* created = CreateSceneData("Main", "", SceneData::State::Loaded);
    activeSceneHandle = created->handle;
    return created;
}

SceneData* World::DontDestroyOnLoadScene()
{
    for (const auto& scene : scenes) {
        if (scene->dontDestroyOnLoad) {
            return scene.get();
        }
    }
    SceneData* scene = CreateSceneData("DontDestroyOnLoad", "", SceneData::State::Loaded);
    // The flag keeps this scene from being picked as the active one by default and from being
    // counted in CountLoadedScenes.
    scene->dontDestroyOnLoad = true;
    return scene;
}

// Changes the scene pointers only; keeping the root lists in step is up to the caller.
void World::SetObjectScene(GameObject* aRoot, SceneData* aScene)
{
    std::vector<GameObject*> tree;
    CollectObjects(aRoot, tree);
    for (GameObject* object : tree) {
        object->_scene = aScene;
    }
}

void World::MoveToScene(GameObject* aRoot, SceneData* aScene)
{
    if (!aScene || aRoot->_scene == aScene) {
        return;
    }
    // RemoveRoot looks in the scene the object still points to, so it must run before
    // SetObjectScene changes that.
    RemoveRoot(aRoot);
    aScene->roots.push_back(aRoot);
    SetObjectScene(aRoot, aScene);
    ReconcileHierarchy(aRoot);
}

void World::RemoveRoot(GameObject* aObject)
{
    if (!aObject->_scene) {
        return;
    }
    auto& roots = aObject->_scene->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), aObject), roots.end());
}

// Repeats because hooks may add new roots. A root whose destruction is already under way stays
// listed while DestroyNow skips it, so the limit of 64 passes is what ends the loop in that case.
void World::DestroySceneObjects(SceneData* aScene)
{
    // Roots destroyed by the hooks of others drop out of the list themselves.
    for (int pass = 0; pass < 64 && !aScene->roots.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots(aScene->roots.begin(), aScene->roots.end());
        for (const Ref<GameObject>& root : roots) {
            DestroyNow(root.Get());
        }
    }
}

// Frees the SceneData, so aScene dangles afterwards. If it was the active scene, ActiveScene finds
// no such handle and picks another.
void World::EraseScene(SceneData* aScene)
{
    // Listeners may have put objects into the scene after its objects went.
    DestroySceneObjects(aScene);
    scenes.erase(
        std::remove_if(scenes.begin(), scenes.end(), [aScene](const auto& aOwned) { return aOwned.get() == aScene; }),
        scenes.end());
}

int World::CountLoadedScenes() const
{
    return static_cast<int>(std::count_if(scenes.begin(), scenes.end(), [](const auto& aScene) {
        return !aScene->dontDestroyOnLoad && aScene->state == SceneData::State::Loaded;
    }));
}

// Destroys the scenes with their hooks first, then drops what is left. Hooks may call ActiveScene
// and so create a scene in the middle of this, hence the copied list and the repeated passes.
void World::Clear()
{
    for (int pass = 0; pass < 64 && !scenes.empty(); ++pass) {
        std::vector<SceneData*> list;
        for (const auto& scene : scenes) {
            list.push_back(scene.get());
        }
        for (SceneData* scene : list) {
            DestroySceneObjects(scene);
        }
        for (SceneData* scene : list) {
            if (scene->roots.empty()) {
                EraseScene(scene);
            }
        }
    }
    pendingDestroys.clear();
    // Routine frames go before the graveyard is emptied, so destructors of their locals can still
    // reach destroyed objects in memory.
    Scheduler::Get().Clear();
    EmptyGraveyard();
    // Anything left without a scene goes without hooks.
    for (auto& entry : objects) {
        for (auto& component : entry.second->_components) {
            Invalidate(component.get());
        }
        Invalidate(entry.second.get());
    }
    objects.clear();
    scenes.clear();
    behaviours.clear();
    activeSceneHandle = 0;
}

// Passes no scene, so a copy without parent lands in the active one.
GameObject* InstantiateMapped(GameObject* aOriginal, Transform* aParent, ObjectMap& aMap)
{
    return World::Get().Instantiate(aOriginal, aParent, aMap);
}

// Works in phases that must keep their order: create the objects, attach component clones, copy
// table properties, remap references, place the root, restore the active flags, run the hooks.
// aMap collects each source with its copy and must hold the whole tree before properties are
// copied, since a component may refer to one that comes later.
GameObject* World::Instantiate(GameObject* aOriginal, Transform* aParent, ObjectMap& aMap, SceneData* aScene)
{
    if (!aOriginal || !aOriginal->IsAlive()) {
        Log::Error("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    if (aParent && (!aParent->IsAlive() || !aParent->GetGameObject() || aParent->GetGameObject()->IsDestroying())) {
        Log::Error("Instantiate: the parent of the copy is destroyed");
        return nullptr;
    }
    World& world = *this;
    // The scene of the parent wins over aScene, as a child has to be in the same scene as its
    // parent.
    SceneData* scene = aParent ? aParent->GetGameObject()->_scene : aScene ? aScene : world.ActiveScene();

    // Built inactive so that no hook runs before the whole tree is there.
    std::vector<std::pair<GameObject*, GameObject*>> pairs;
    // A lambda cannot call itself by name, so it gets itself as aSelf.
    auto build = [&](auto& aSelf, GameObject* aSource, Transform* aTargetParent) -> void {
        GameObject* target = world.NewObject(aSource->GetName(), scene);
        target->_activeSelf = false;
        target->_layer = aSource->_layer;
        aMap[aSource] = target;
        Transform* sourceTransform = aSource->_transform;
        std::unique_ptr<Component> copy = sourceTransform->Clone();
        auto* copiedTransform = dynamic_cast<Transform*>(copy.get());
        // A derived transform that does not override Clone would give a copy of its base type; the
        // type check catches this and null.
        if (copiedTransform && typeid(*copiedTransform) == typeid(*sourceTransform)) {
            copy.release();
            world.ReplaceTransform(*target, std::unique_ptr<Transform>(copiedTransform), false);
        } else {
            Log::Error("Instantiate: the transform of '" + aSource->GetName() +
                       "' gave no copy of its own type; a plain transform takes its values");
            target->_transform->Transform::CopyLocalState(*sourceTransform);
        }
        aMap[sourceTransform] = target->_transform;
        if (aTargetParent) {
            // NewObject listed the target as a root, which it no longer is once it has a parent.
            world.RemoveRoot(target);
            target->_transform->Link(aTargetParent, aTargetParent->GetChildCount());
        }
        pairs.emplace_back(aSource, target);
        for (int i = 0; i < sourceTransform->GetChildCount(); ++i) {
            aSelf(aSelf, sourceTransform->GetChild(i)->GetGameObject(), target->_transform);
        }
    };
    build(build, aOriginal, nullptr);

    std::vector<std::pair<const Component*, Component*>> byTable;

    for (auto& [source, target] : pairs) {
        // Slot 0 is the transform, which build has already copied.
        for (std::size_t i = 1; i < source->_components.size(); ++i) {
            Component* original = source->_components[i].get();
            if (original->IsDestroying()) {
                continue;
            }
            std::unique_ptr<Component> copy = original->Clone();
            if (!copy) {
                Log::Warning("Instantiate: " + TypeName(*original) + " of '" + source->GetName() +
                             "' cannot be copied and was left out");
                continue;
            }
            const Component& copied = *copy;
            if (typeid(copied) != typeid(*original)) {
                Log::Error("Instantiate: the copy of " + TypeName(*original) + " of '" + source->GetName() +
                           "' has another type and was left out");
                continue;
            }
            if (Component* attached = world.AttachComponent(*target, std::move(copy))) {
                aMap[original] = attached;
                // These wait until all components are attached, because their properties may point
                // at any of them.
                if (attached->IsCopiedByTable()) {
                    byTable.emplace_back(original, attached);
                }
            }
        }
    }
    // Like a loader, once every component of the tree is there.
    for (auto& [original, copy] : byTable) {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(*copy);
        if (!entry) {
            Log::Warning("Instantiate: " + TypeName(*original) +
                         " is copied by its property table but not registered; the copy keeps its defaults");
        }
        SafeCall("CopyProperties", copy, [original = original, copy = copy, entry, &aMap] {
            // Without a registry entry only the table is skipped; CopyState still runs.
            if (entry) {
                for (const std::string& name : entry->properties->Copy(*original, *copy, aMap)) {
                    Log::Warning("Instantiate: property '" + name + "' of " + TypeName(*original) +
                                 " cannot be copied");
                }
            }
            copy->CopyState(*original);
        });
    }
    for (auto& [source, target] : pairs) {
        for (auto& component : target->_components) {
            Component* copy = component.get();
            if (const ComponentRegistry::Entry* entry = ComponentRegistry::Find(*copy)) {
                SafeCall("RemapReferences", copy, [copy, entry, &aMap] { entry->properties->Remap(*copy, aMap); });
            }
        }
    }

    // build adds a parent before its children, so the first pair is the root.
    GameObject* root = pairs.front().second;
    root->SetName(aOriginal->GetName() + "(Clone)");
    if (aParent) {
        root->_transform->SetParent(aParent, false);
    } else if (aOriginal->_transform->GetParent()) {
        Transform* source = aOriginal->_transform;
        // The copy loses the parent of the original, so world values become its local ones: under
        // a parent scaled by 2, a local scale of 3 becomes 6 and the copy appears at the same
        // size.
        root->_transform->SetPositionAndRotation(source->GetPosition(), source->GetRotation());
        root->_transform->SetLocalScale(source->GetLossyScale());
    }
    for (auto& [source, target] : pairs) {
        target->_activeSelf = source->_activeSelf;
    }
    // Hooks run only now, parents first. Each component gets Awake and OnEnable together, before
    // the next one gets its Awake.
    world.ReconcileHierarchy(root);
    return root;
}

} // namespace Engine::detail

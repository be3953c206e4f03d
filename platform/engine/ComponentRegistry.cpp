/*
 * Keeps one process-wide table of component types, looked up by name or by a component's runtime
 * type. Add writes two maps that must agree: byName owns the entries, and nameByType leads from a
 * type back to its name. Find, GetName and Create read them, and the table is built with
 * "Transform" on first use.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

struct Registry {
    std::map<std::string, ComponentRegistry::Entry> byName;
    std::unordered_map<std::type_index, std::string> nameByType;

    Registry()
    {
        ComponentRegistry::Entry transform;
        transform.name = "Transform";
        transform.type = typeid(Transform);
        // An object is constructed with its transform, so creating "Transform" returns the
        // existing one and adds nothing.
        transform.add = [](GameObject& aObject) -> Component* { return aObject.GetTransform(); };
        transform.properties = std::make_shared<PropertyList>();
        // Must come before the move below, which takes the name out of the local entry.
        nameByType.emplace(transform.type, transform.name);
        byName.emplace(transform.name, std::move(transform));
    }
};

Registry& Get()
{
    static Registry registry;
    return registry;
}

} // namespace

void ComponentRegistry::Add(Entry aEntry)
{
    if (!aEntry.properties) {
        aEntry.properties = std::make_shared<PropertyList>();
    }
    Registry& registry = Get();
    auto previous = registry.byName.find(aEntry.name);
    if (previous != registry.byName.end()) {
        // Drops the replaced type's way back to this name. If "Door" moves from type A to type B,
        // a component of type A would otherwise still be reported as "Door".
        registry.nameByType.erase(previous->second.type);
    }
    registry.nameByType[aEntry.type] = aEntry.name;
    registry.byName[aEntry.name] = std::move(aEntry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& aName)
{
    Registry& registry = Get();
    auto it = registry.byName.find(aName);
    // The pointer leads into the map node; registering the name again overwrites the entry it
    // points to.
    return it == registry.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const Component& aComponent)
{
    Registry& registry = Get();
    // typeid sees the dynamic type, so an unregistered subclass of a registered type is not found.
    auto it = registry.nameByType.find(std::type_index(typeid(aComponent)));
    return it == registry.nameByType.end() ? nullptr : Find(it->second);
}

std::string ComponentRegistry::GetName(const Component& aComponent)
{
    const Entry* entry = Find(aComponent);
    return entry ? entry->name : std::string();
}

bool ComponentRegistry::IsRegistered(const std::string& aName)
{
    return Find(aName) != nullptr;
}

std::vector<std::string> ComponentRegistry::GetNames()
{
    std::vector<std::string> names;
    for (const auto& entry : Get().byName) {
        names.push_back(entry.first);
    }
    return names;
}

Component* ComponentRegistry::Create(GameObject& aObject, const std::string& aName)
{
    const Entry* entry = Find(aName);
    if (!entry || !entry->add) {
        Log::Error("Unknown component type '" + aName + "' on '" + aObject.GetName() + "'");
        return nullptr;
    }
    return entry->add(aObject);
}

} // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"

namespace Engine {

class Component;

// Component types by registered name, so that templates and scenes can name
// them. Each entry carries the type's property table, which reads and writes
// its template properties and remaps its references on Instantiate.
class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject&)>;

    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        Factory add;
        // Never null; empty for a type without properties.
        std::shared_ptr<const PropertyList> properties;
    };

    // A later registration of the name replaces the earlier one. The type's
    // properties come from its static DescribeProperties(PropertyTable<T>),
    // a base class's when it declares none of its own.
    template <class T>
    static void Register(const std::string& aName)
    {
        Entry entry;
        entry.name = aName;
        entry.type = typeid(T);
        entry.add = [](GameObject& aObject) -> Component* { return aObject.AddComponent<T>(); };
        auto properties = std::make_shared<PropertyList>();
        if constexpr (requires(PropertyTable<T> aTable) { T::DescribeProperties(aTable); }) {
            T::DescribeProperties(PropertyTable<T>(*properties));
        }
        entry.properties = std::move(properties);
        Add(std::move(entry));
    }

    static void Add(Entry aEntry);
    static const Entry* Find(const std::string& aName);
    // Entry of the component's exact type, or null.
    static const Entry* Find(const Component& aComponent);
    // Registered name of the component's exact type, or "".
    static std::string GetName(const Component& aComponent);
    static bool IsRegistered(const std::string& aName);
    static std::vector<std::string> GetNames();

    // Adds a component of the named type (the transform for "Transform");
    // null with an error for an unknown name.
    static Component* Create(GameObject& aObject, const std::string& aName);
};

} // namespace Engine

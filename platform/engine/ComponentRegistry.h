#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"

namespace Engine {

class Component;

// Component types by registered name, so that templates and scenes can name
// them. Each entry may carry hooks that read and write its properties.
class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject&)>;
    using ReadHook = std::function<void(Component&, const nlohmann::json&)>;
    using WriteHook = std::function<void(const Component&, nlohmann::json&)>;

    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        Factory add;
        ReadHook read;
        WriteHook write;
    };

    // A later registration of the name replaces the earlier one.
    template<class T>
    static void Register(const std::string& aName, ReadHook aRead = {}, WriteHook aWrite = {})
    {
        Entry entry;
        entry.name = aName;
        entry.type = typeid(T);
        entry.add = [](GameObject& aObject) -> Component* { return aObject.AddComponent<T>(); };
        entry.read = std::move(aRead);
        entry.write = std::move(aWrite);
        Add(std::move(entry));
    }

    // Property hooks written against the component's own type.
    template<class T>
    static void RegisterTyped(const std::string& aName,
                         std::function<void(T&, const nlohmann::json&)> aRead,
                         std::function<void(const T&, nlohmann::json&)> aWrite = {})
    {
        ReadHook read;
        WriteHook write;
        if (aRead) {
            read = [aRead](Component& aComponent, const nlohmann::json& aJson) {
                if (T* typed = dynamic_cast<T*>(&aComponent)) {
                    aRead(*typed, aJson);
                }
            };
        }
        if (aWrite) {
            write = [aWrite](const Component& aComponent, nlohmann::json& aJson) {
                if (const T* typed = dynamic_cast<const T*>(&aComponent)) {
                    aWrite(*typed, aJson);
                }
            };
        }
        Register<T>(aName, std::move(read), std::move(write));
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

#pragma once

#include "platform/content/AssetResolver.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

class Component;
class GameObject;

// For the Custom readers of property tables: while a template or scene is
// read, its references resolve here (docs/formats/templates.md); the tables'
// own Reference and Asset entries go through the reader directly.
//   {"ref": "Body/Frame"}                       an object of the same document
//   {"ref": "Body/Frame", "component": "Image"}  a component on it
//   {"asset": "red.mat"}                         an asset (bundle or resources)
// A JSON null gives null without complaint; anything that does not resolve
// gives null and fails the whole load, which then leaves nothing behind.
class TemplateReferences {
public:
    static bool IsReading();
    static bool IsObjectReference(const nlohmann::json& aValue);
    static bool IsAssetReference(const nlohmann::json& aValue);

    static GameObject* GetObject(const nlohmann::json& aValue);
    // The first component on the object that aAccepts takes (any when empty)
    // and, when the reference gives "component", of that registered name.
    static Component* GetComponent(const nlohmann::json& aValue,
                                   const std::function<bool(const Component*)>& aAccepts = {});
    template <class T>
    static T* GetComponent(const nlohmann::json& aValue)
    {
        return dynamic_cast<T*>(GetComponent(
            aValue, [](const Component* aComponent) { return dynamic_cast<const T*>(aComponent) != nullptr; }));
    }

    static std::shared_ptr<void> GetAsset(const nlohmann::json& aValue, std::type_index aType);
    template <class T>
    static std::shared_ptr<T> GetAsset(const nlohmann::json& aValue)
    {
        return std::static_pointer_cast<T>(GetAsset(aValue, typeid(T)));
    }
    // A template asset, for components that instantiate copies later.
    static GameObject* GetTemplate(const nlohmann::json& aValue);

    // A reader's complaint about a value it cannot use at all; fails the load
    // (a value of the wrong kind is a warning: the reader returns false).
    static void ReportError(const std::string& aMessage);
};

} // namespace Engine

/*
 * Resolves template references into members, with separate routes for objects, components and
 * assets. All three readers first ask Has, then either clear the member on null or look the value
 * up through TemplateReferences and store the result.
 */
#pragma once

#include "platform/content/TemplateReferences.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <nlohmann/json.hpp>

#include <memory>

// Reading references of the shared components' template properties. A key
// that is absent leaves the member as it is; null clears it.
class TemplateProperties {
public:
    // Must be true before a reader indexes the JSON: operator[] on a const object does not insert
    // a missing key, and asking for one is undefined behaviour. Anything that is not an object
    // counts as having no keys.
    static bool Has(const nlohmann::json& aProperties, const char* aKey)
    {
        return aProperties.is_object() && aProperties.contains(aKey);
    }

    static void ReadObject(const nlohmann::json& aProperties, const char* aKey, Engine::Ref<Engine::GameObject>& aOut)
    {
        if (Has(aProperties, aKey)) {
            const auto& value = aProperties[aKey];
            // Null is handled before the lookup, so GetObject never receives it from here.
            aOut = Engine::Ref<Engine::GameObject>(value.is_null() ? nullptr
                                                                   : Engine::TemplateReferences::GetObject(value));
        }
    }

    template<class T>
    static void ReadComponent(const nlohmann::json& aProperties, const char* aKey, Engine::Ref<T>& aOut)
    {
        if (Has(aProperties, aKey)) {
            const auto& value = aProperties[aKey];
            aOut = Engine::Ref<T>(value.is_null() ? nullptr : Engine::TemplateReferences::GetComponent<T>(value));
        }
    }

    template<class T>
    static void ReadAsset(const nlohmann::json& aProperties, const char* aKey, std::shared_ptr<T>& aOut)
    {
        if (Has(aProperties, aKey)) {
            const auto& value = aProperties[aKey];
            aOut = value.is_null() ? nullptr : Engine::TemplateReferences::GetAsset<T>(value);
        }
    }
};

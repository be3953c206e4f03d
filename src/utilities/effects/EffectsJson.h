#pragma once

#include "platform/content/TemplateReferences.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Reading the values of effect and tool components and settings assets from
// their JSON documents. A missing key keeps the value; a value of the wrong
// kind keeps it too and gives false with a reason.
namespace EffectsJson {

bool Read(const nlohmann::json& aObject, const char* aKey, float& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, int& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, std::uint32_t& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, bool& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, std::string& aValue, std::string& aError);
// [r, g, b] or [r, g, b, a], 0..1.
bool Read(const nlohmann::json& aObject, const char* aKey, Render::Color& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, glm::vec3& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, std::vector<std::string>& aValue, std::string& aError);

// The properties of one component while a template or scene is read; bad
// values fail the document through TemplateReferences::ReportError.
class PropertyReader {
public:
    explicit PropertyReader(const nlohmann::json& aProperties) : _properties(aProperties) {}

    template<class T>
    PropertyReader& Read(const char* aKey, T& aValue)
    {
        std::string error;
        if (!EffectsJson::Read(_properties, aKey, aValue, error)) {
            Engine::TemplateReferences::ReportError(error);
        }
        return *this;
    }

    template<class T>
    PropertyReader& ReadEnum(const char* aKey, T& aValue)
    {
        int value = static_cast<int>(aValue);
        std::string error;
        if (!EffectsJson::Read(_properties, aKey, value, error)) {
            Engine::TemplateReferences::ReportError(error);
        } else {
            aValue = static_cast<T>(value);
        }
        return *this;
    }

    PropertyReader& ReadObject(const char* aKey, Engine::Ref<Engine::GameObject>& aValue)
    {
        if (_properties.contains(aKey)) {
            aValue = Engine::TemplateReferences::GetObject(_properties[aKey]);
        }
        return *this;
    }

    template<class T>
    PropertyReader& ReadComponent(const char* aKey, Engine::Ref<T>& aValue)
    {
        if (_properties.contains(aKey)) {
            aValue = Engine::TemplateReferences::GetComponent<T>(_properties[aKey]);
        }
        return *this;
    }

    template<class T>
    PropertyReader& ReadAsset(const char* aKey, std::shared_ptr<T>& aValue)
    {
        if (_properties.contains(aKey)) {
            aValue = Engine::TemplateReferences::GetAsset<T>(_properties[aKey]);
        }
        return *this;
    }

private:
    const nlohmann::json& _properties;
};

} // namespace EffectsJson

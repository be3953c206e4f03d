#pragma once

#include "platform/engine/Rect.h"
#include "platform/render/Color.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace UI {

// Reading and writing the values of UI component properties in templates.
// A value of the wrong shape is reported to the template reader (which then
// fails the load) and leaves the property unchanged.
class JsonValues {
public:
    static std::optional<float> Float(const nlohmann::json& aProperties, const char* aKey);
    static std::optional<int> Int(const nlohmann::json& aProperties, const char* aKey);
    static std::optional<bool> Bool(const nlohmann::json& aProperties, const char* aKey);
    static std::optional<std::string> String(const nlohmann::json& aProperties, const char* aKey);
    static std::optional<glm::vec2> Vec2(const nlohmann::json& aProperties, const char* aKey);
    static std::optional<Engine::Rect> RectValue(const nlohmann::json& aProperties, const char* aKey);
    // [r, g, b, a] in 0..1 (a optional) or "#RRGGBB" / "#RRGGBBAA".
    static std::optional<Render::Color> Color(const nlohmann::json& aProperties, const char* aKey);

    // An enumeration by the name of its value.
    template<class TEnum>
    static std::optional<TEnum> Enum(const nlohmann::json& aProperties, const char* aKey,
                                     std::initializer_list<std::pair<const char*, TEnum>> aNames)
    {
        auto text = String(aProperties, aKey);
        if (!text) {
            return std::nullopt;
        }
        for (const auto& [name, value] : aNames) {
            if (*text == name) {
                return value;
            }
        }
        Report(aKey, "is not one of the known names");
        return std::nullopt;
    }
    template<class TEnum>
    static const char* NameOf(TEnum aValue, std::initializer_list<std::pair<const char*, TEnum>> aNames)
    {
        for (const auto& [name, value] : aNames) {
            if (value == aValue) {
                return name;
            }
        }
        return "";
    }

    static nlohmann::json ToJson(glm::vec2 aValue) { return nlohmann::json::array({aValue.x, aValue.y}); }
    static nlohmann::json ToJson(const Render::Color& aValue)
    {
        return nlohmann::json::array({aValue.r, aValue.g, aValue.b, aValue.a});
    }

    static void Report(const char* aKey, const std::string& aProblem);
};

} // namespace UI

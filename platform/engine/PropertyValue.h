#pragma once

#include "platform/engine/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// How one kind of property value is written in template and scene documents.
// Read leaves aValue as it was when the JSON value has the wrong shape and
// says what was expected in aProblem.
template <class V, class = void>
struct PropertyValue;

template <>
struct PropertyValue<bool> {
    static bool Read(const nlohmann::json& aJson, bool& aValue, std::string& aProblem);
    static nlohmann::json Write(bool aValue) { return aValue; }
};

template <>
struct PropertyValue<int> {
    static bool Read(const nlohmann::json& aJson, int& aValue, std::string& aProblem);
    static nlohmann::json Write(int aValue) { return aValue; }
};

// Masks: a negative whole number stands for its bit pattern (-1 is every bit).
template <>
struct PropertyValue<std::uint32_t> {
    static bool Read(const nlohmann::json& aJson, std::uint32_t& aValue, std::string& aProblem);
    static nlohmann::json Write(std::uint32_t aValue) { return aValue; }
};

template <>
struct PropertyValue<float> {
    static bool Read(const nlohmann::json& aJson, float& aValue, std::string& aProblem);
    static nlohmann::json Write(float aValue) { return aValue; }
};

template <>
struct PropertyValue<std::string> {
    static bool Read(const nlohmann::json& aJson, std::string& aValue, std::string& aProblem);
    static nlohmann::json Write(const std::string& aValue) { return aValue; }
};

template <>
struct PropertyValue<glm::vec2> {
    static bool Read(const nlohmann::json& aJson, glm::vec2& aValue, std::string& aProblem);
    static nlohmann::json Write(const glm::vec2& aValue) { return nlohmann::json::array({aValue.x, aValue.y}); }
};

template <>
struct PropertyValue<glm::vec3> {
    static bool Read(const nlohmann::json& aJson, glm::vec3& aValue, std::string& aProblem);
    static nlohmann::json Write(const glm::vec3& aValue)
    {
        return nlohmann::json::array({aValue.x, aValue.y, aValue.z});
    }
};

// Colours (Render::Color): [r, g, b] or [r, g, b, a] in 0..1 (alpha 1 when
// left out), or "#RRGGBB" / "#RRGGBBAA".
template <>
struct PropertyValue<glm::vec4> {
    static bool Read(const nlohmann::json& aJson, glm::vec4& aValue, std::string& aProblem);
    static nlohmann::json Write(const glm::vec4& aValue)
    {
        return nlohmann::json::array({aValue.x, aValue.y, aValue.z, aValue.w});
    }
};

// [x, y, width, height].
template <>
struct PropertyValue<Rect> {
    static bool Read(const nlohmann::json& aJson, Rect& aValue, std::string& aProblem);
    static nlohmann::json Write(const Rect& aValue)
    {
        return nlohmann::json::array({aValue.x, aValue.y, aValue.width, aValue.height});
    }
};

// Enumerations without a name list are written as their whole number.
template <class E>
struct PropertyValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const nlohmann::json& aJson, E& aValue, std::string& aProblem)
    {
        int number = static_cast<int>(aValue);
        if (!PropertyValue<int>::Read(aJson, number, aProblem)) {
            return false;
        }
        aValue = static_cast<E>(number);
        return true;
    }
    static nlohmann::json Write(E aValue) { return static_cast<int>(aValue); }
};

// A list replaces the whole list; one bad item leaves the list as it was.
template <class V>
struct PropertyValue<std::vector<V>> {
    static bool Read(const nlohmann::json& aJson, std::vector<V>& aValue, std::string& aProblem)
    {
        if (!aJson.is_array()) {
            aProblem = "is not a list";
            return false;
        }
        std::vector<V> items;
        for (const auto& item : aJson) {
            V value{};
            if (!PropertyValue<V>::Read(item, value, aProblem)) {
                aProblem = "has an item that " + aProblem;
                return false;
            }
            items.push_back(std::move(value));
        }
        aValue = std::move(items);
        return true;
    }
    static nlohmann::json Write(const std::vector<V>& aValue)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const V& item : aValue) {
            list.push_back(PropertyValue<V>::Write(item));
        }
        return list;
    }
};

} // namespace Engine

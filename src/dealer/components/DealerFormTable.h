#pragma once

#include "src/shared/widgets/WidgetData.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

// What both dealer forms read of their text table ({element: {entry: text}})
// and how they take the segment's colours.
class DealerFormTable {
public:
    // The entry's text; none when the element or the entry is missing or no text.
    static std::optional<std::string> Entry(const nlohmann::json& aTable, const char* aKey,
                                            const char* aEntry = "label");
    // The element's list entry; texts of another type read as "".
    static std::vector<std::string> Entries(const nlohmann::json& aTable, const char* aKey, const char* aEntry);
    // The element's text entries, for a button's SetData.
    static WidgetData Widget(const nlohmann::json& aTable, const char* aKey);

    // Every themer on the object and below it; nothing without an object.
    static void Theme(Engine::GameObject* aObject);
    static void ThemeChildren(Engine::GameObject* aParent, std::initializer_list<const char*> aNames);
};

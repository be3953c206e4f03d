#pragma once

#include <string>
#include <unordered_map>

// The fixed-key table a view fills a widget with ("id", "label", "icon",
// "buttonIcon" for buttons; "placeholder", "text" for text fields).
using WidgetData = std::unordered_map<std::string, std::string>;

// A view's texts table: one entry per element name.
using WidgetTable = std::unordered_map<std::string, WidgetData>;

// The "label" of aKey's entry; "" when the entry or its label is missing.
inline std::string WidgetLabel(const WidgetTable& aData, const std::string& aKey)
{
    const auto entry = aData.find(aKey);
    if (entry == aData.end()) {
        return {};
    }
    const auto label = entry->second.find("label");
    return label != entry->second.end() ? label->second : std::string();
}

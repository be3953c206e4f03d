#pragma once

#include "src/shared/widgets/WidgetData.h"

#include <map>
#include <string>
#include <vector>

// The texts table the garage screen hands its views: element name ->
// {"id", "label"}; "tutorials" holds the tutorial texts. Each view reads the
// entries it has elements for.
struct GarageUIData {
    std::map<std::string, WidgetData> elements;
    std::vector<std::string> tutorials;

    // The entry's "label", or "" when there is none.
    std::string Label(const std::string& aElement) const
    {
        const auto found = elements.find(aElement);
        if (found == elements.end()) {
            return "";
        }
        const auto label = found->second.find("label");
        return label == found->second.end() ? "" : label->second;
    }
    const WidgetData* Find(const std::string& aElement) const
    {
        const auto found = elements.find(aElement);
        return found == elements.end() ? nullptr : &found->second;
    }
};

#pragma once

#include <string>
#include <unordered_map>

// The fixed-key table a view fills a widget with ("id", "label", "icon",
// "buttonIcon" for buttons; "placeholder", "text" for text fields).
using WidgetData = std::unordered_map<std::string, std::string>;

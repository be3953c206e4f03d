#pragma once

#include "tools/democontent/VehicleShape.h"

#include <string>
#include <vector>

namespace DemoContent {

// The parts a complete vehicle of a style is made of, as template words
// ("frame", "wheel_front", "screen_high"): the preview command builds a
// vehicle from them, and they show content authors which words to use.
std::vector<std::string> PreviewParts(VehicleStyle aStyle);

// Every style by name ("classic", "superbike", ...), for the preview command.
std::vector<std::pair<std::string, VehicleStyle>> NamedStyles();

} // namespace DemoContent

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Input {

// Fixed sensors for machines without them (kiosks, the render server):
//   {"gyroscope": {"attitude": [x, y, z, w], "rotationRate": [x, y, z], "gravity": [x, y, z]},
//    "location": {"latitude": 48.1, "longitude": 11.6, "altitude": 0, "accuracy": 10}}
// A missing section leaves no sensor of that kind.
class SensorSettings {
public:
    // False (and aError filled) for a section that is there but malformed;
    // that sensor is then left out.
    static bool Apply(const nlohmann::json& aSettings, std::string* aError = nullptr);
};

} // namespace Input

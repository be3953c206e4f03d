#pragma once

#include <string>
#include <vector>

// One entry of the key-features feed.
struct KeyFeatureMappingVO {
    std::string Key;
    std::string CameraPresetID;
    std::vector<std::string> Parts;
};

#pragma once

#include <string>
#include <vector>

// A key feature of a model; the camera preset and part ids come from the
// key-feature mapping of the same key.
struct ModelKeyFeaturesItemVO {
    std::string ID;
    std::string Label;
    std::string Description;
    std::string CameraPresetID;
    std::vector<std::string> Parts;
};

#pragma once

#include <string>

namespace ReviewTool {

// One camera angle the selector offers.
class CameraAngleSelectorParams {
public:
    explicit CameraAngleSelectorParams(std::string aPresetId) : presetId(std::move(aPresetId)) {}

    std::string presetId;
};

} // namespace ReviewTool

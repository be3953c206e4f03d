#pragma once

#include "src/catalogue/CameraTargetVO.h"

#include <memory>
#include <string>
#include <vector>

// One camera preset of the cameradata feed: a camera target and the keys
// under which it applies. Every key is held in lower case.
struct CameraMapVO {
    bool IsDefault = false;
    std::shared_ptr<CameraTargetVO> CameraData = std::make_shared<CameraTargetVO>();
    std::vector<std::string> Views;
    std::vector<std::string> Models;
    std::vector<std::string> Presets;
    std::vector<std::string> PartTypes;
    std::vector<std::string> CategoryTypes;
    // Segment short names.
    std::vector<std::string> Segments;
};

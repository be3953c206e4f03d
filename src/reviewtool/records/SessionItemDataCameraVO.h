#pragma once

#include <memory>
#include <vector>

class CameraTargetVO;

// The camera placement an artist chose for an item.
class SessionItemDataCameraVO {
public:
    bool locked = false;
    std::vector<float> rotXLimits;
    std::vector<float> rotYLimits;
    std::vector<float> zoomLimits;
    std::vector<float> attitude;
    std::vector<float> position;
    float zoom = 0.0f;

    // A target only when position and attitude hold 3 values and each limit 2.
    std::shared_ptr<CameraTargetVO> GetCameraTarget() const;
};

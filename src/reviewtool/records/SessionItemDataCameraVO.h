#pragma once

#include <memory>
#include <vector>

class CameraDataProxy;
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
    // With aContentLimits (the content's camera data for the scene) the
    // target turns and zooms within those limits instead of the item's own:
    // an item stores where the artist looked, the content how far a camera
    // may go in its showroom.
    std::shared_ptr<CameraTargetVO> GetCameraTarget(const CameraTargetVO* aContentLimits = nullptr) const;
};

// The content's camera limits for the current scene (its default camera
// target), or null without camera data.
std::shared_ptr<CameraTargetVO> ContentCameraLimits(const CameraDataProxy* aCameraData);

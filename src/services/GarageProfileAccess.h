#pragma once

#include "src/catalogue/Segments.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

class ModelConfigVO;

// What the garage's view components need of the profile store, as they find
// it on the proxy registered as "UserProfileProxy" (the services' settings
// store implements it).
class GarageProfileAccess {
public:
    static constexpr const char* PROXY_NAME = "UserProfileProxy";

    virtual ~GarageProfileAccess() = default;
    virtual std::string GetFileForBikeScreenshot(Segments aSegmentId, int aConfigIndex, int aPositionIndex) const = 0;
    virtual std::string GetFileForCompareScreenshot(Segments aSegmentId, int aConfigIndex,
                                                    int aPositionIndex) const = 0;
    virtual bool SaveBikeScreenshotPosition(int aIndex, Segments aSegmentId, float aPosX, float aPosY, float aSizeX,
                                            float aSizeY, float aScale) = 0;
    // The slots shown in the garage: 8, or 4 in the side-by-side segments.
    virtual int GetGarageSlotCount(Segments aSegmentId) const = 0;
    // The slot's configuration as stored; null for an empty or unreadable slot.
    virtual std::shared_ptr<ModelConfigVO> ReadGarageConfiguration(int aIndex, Segments aSegmentId) const = 0;
    // The configuration's name in upper case, or the slot's default name.
    virtual std::string GetGarageBikeName(int aIndex, Segments aSegmentId) const = 0;
    virtual bool HasFreeGarageSlot(Segments aSegmentId) const = 0;
    // Per garage slot the thumbnail's place and size from its "bike.pos"; (0, 0) without one.
    virtual void GetGarageScreenshotPlaces(Segments aSegmentId, std::vector<glm::vec2>& aPositions,
                                           std::vector<glm::vec2>& aSizes) = 0;
};

#pragma once

#include "src/catalogue/Segments.h"

#include <string>

// What the garage's view components need of the profile store, as they find
// it on the proxy registered as "UserProfileProxy" (the services' settings
// store implements it; these components are listed with the core's).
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
};

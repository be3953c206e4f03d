#pragma once

#include <cstdint>

// Body of "Bikeloft.GarageUpdateScreenshots" and of its answer
// "Bikeloft.GarageScreenshotsUpdated": whether every garage picture is made
// again, and who asked, so that each asker acts only on its own answer.
class UpdateGarageParams {
public:
    enum class GarageUpdateSource : std::int32_t {
        SOURCE_NONE = 0,
        SOURCE_MAIN_MENU = 1,
        SOURCE_BIKE_OVERVIEW = 2,
        SOURCE_GARAGE = 3,
        SOURCE_CONFIGURATOR_SAVE_TO_GARAGE = 4,
    };

    UpdateGarageParams(bool aForceReload, GarageUpdateSource aRequestSource)
        : ForceReload(aForceReload), RequestSource(aRequestSource)
    {}

    // All garage configurations, not only the changed ones.
    bool ForceReload;
    GarageUpdateSource RequestSource;
};

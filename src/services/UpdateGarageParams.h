#pragma once

#include <cstdint>

// A request for new garage screenshots and its answer: who asked, and whether
// every garage configuration is rendered again or only the changed ones.
class UpdateGarageParams {
public:
    // The values are fixed: each receiver of the answer acts only on its own.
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

    bool ForceReload;
    GarageUpdateSource RequestSource;
};

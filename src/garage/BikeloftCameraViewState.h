#pragma once

// The camera-data views the consumer app's screens frame the bike with.
class BikeloftCameraViewState {
public:
    static constexpr const char* VIEW_BIKELOFT = "bikeLoft";
    static constexpr const char* VIEW_RANGESELECTION = "rangeSelection";
    static constexpr const char* VIEW_BIKESELECTION = "bikeSelection";
    static constexpr const char* VIEW_CONFIGURATOR = "configurator";
    static constexpr const char* VIEW_BIKE_OVERVIEW = "bike_overview";
};

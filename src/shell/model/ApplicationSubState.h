/*
 * Fixed texts for the sub-state that goes with the state name in an application state. The state
 * proxy tells a change by exact comparison, so spelling and case count: "CityInit" and "cityinit"
 * would be two different sub-states. It has constants only and keeps no state.
 */
#pragma once

namespace Bikeloft {

// The sub-state names; "default" for a state without one.
class ApplicationSubState {
public:
    // A real word and not an empty text: the state proxy starts with the pair ("Init", "default").
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* CITY_INIT = "CityInit";
    static constexpr const char* CITY_LOADING = "CityLoading";
    static constexpr const char* CITY_READY = "CityReady";
    static constexpr const char* CITY_OVERVIEW = "CityOverview";
    static constexpr const char* CITY_CHANGE_SEGMENT = "CityChangeSegment";
    static constexpr const char* CITY_PARENT = "CityParent";
    static constexpr const char* CITY_CAROUSEL = "CityCarousel";
    static constexpr const char* CITY_INFO = "CityInfo";
    static constexpr const char* CITY_DOWNLOAD_SEGMENT = "CityDownloadSegment";
    static constexpr const char* CITY_ENTER_SEGMENT = "CityEnterSegment";
    static constexpr const char* CITY_RETURN_FROM_MENU = "CityReturnFromMenu";
    // Only the first letter is a capital, unlike "RideOverview" below, so "RouteLogging" would not
    // match.
    static constexpr const char* ROUTELOGGING = "Routelogging";
    static constexpr const char* RIDE_OVERVIEW = "RideOverview";
    static constexpr const char* COLOR_SELECT = "ColorSelect";
    static constexpr const char* PART_CONFIGURATOR = "PartConfigurator";
    static constexpr const char* ACCESSORYBUNDLE_CONFIGURATOR = "AccessoryBundleConfigurator";
    static constexpr const char* PART_SEARCH = "PartSearch";
    static constexpr const char* CONTACT_A_DEALER = "ContactADealer";
    static constexpr const char* SELECT_DEALER = "SelectDealer";
    static constexpr const char* CONTACT_YOUR_DEALER = "ContactYourDealer";
    static constexpr const char* BIKE_FILTER = "BikeFilter";
    static constexpr const char* BIKE_SPECS = "BikeSpecs";
    static constexpr const char* BIKE_KEY_FEATURES = "BikeKeyFeatures";
    static constexpr const char* BIKE_SELECTION_COMPARE = "BikeSelectionCompare";
};

} // namespace Bikeloft

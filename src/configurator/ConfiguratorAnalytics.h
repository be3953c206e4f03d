#pragma once

#include "src/core/AnalyticsAccess.h"

#include <string>

namespace Mvc {
class Facade;
}

// The analytics events of the configurator, sent through the analytics proxy;
// nothing while that proxy is absent or not ready.
class ConfiguratorAnalytics {
public:
    static constexpr const char* CAT_BIKE = "Bike";
    static constexpr const char* CAT_PART = "Part";
    static constexpr const char* ACTION_CONFIGURE = "configure";
    static constexpr const char* ACTION_ADD = "add";
    static constexpr const char* ACTION_REMOVE = "remove";
    static constexpr const char* ACTION_COLOR = "color";
    static constexpr const char* ACTION_SKU = "sku";
    static constexpr const char* ACTION_LOAD = "load";

    // An event named by the category with the one parameter aAction = aLabel.
    static void TrackEvent(Mvc::Facade* aFacade, const std::string& aCategory, const std::string& aAction,
                           const std::string& aLabel);
    // An event with one parameter per pair.
    static void TrackEvent(Mvc::Facade* aFacade, const std::string& aName, const AnalyticsAccess::Pairs& aPairs);
};

#pragma once

#include "src/shell/campaign/DeepLinkProgress.h"
#include "src/catalogue/Segments.h"

#include <string>

namespace Bikeloft {

// The one campaign under way: the linked bike and how far the app has brought the user to it.
struct CampaignModeVO {
    DeepLinkProgress Progress = DeepLinkProgress::None;
    // Model year, "-", model code, "-", colour code.
    std::string BikeSKU;
    std::string BikeCode;
    // NONE until the SKU is found in the catalogue.
    Segments Segment = Segments::NONE;
    // The bike selection greets the user with the campaign welcome.
    bool ShowNotification = false;
    // After that welcome the main menu's settings open.
    bool ShowSettings = false;
};

} // namespace Bikeloft

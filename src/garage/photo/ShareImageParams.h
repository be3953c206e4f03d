#pragma once

#include "src/catalogue/Segments.h"

#include <string>

// What the share of the photo mode's picture needs: where the bike's share
// logo lies and the SKU its analytics event names.
class ShareImageParams {
public:
    // The segment whose bundles hold the bike logo.
    Segments SegmentId = Segments::NONE;
    // "logo_share_" + the lower-case model code.
    std::string BikeLogoPath;
    std::string ModelSKU;
};

#pragma once

#include "platform/render/Color.h"
#include "src/catalogue/Segments.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ModelVO;

// A bike download offer for the download-bikes dialog: what this bike takes
// and what the rest of its segment would take.
class DownloadBikesParams {
public:
    Segments Segment = Segments::NONE;
    // The segment's title, or the model's segment folder when the catalogue has no such segment.
    std::string SegmentName;
    Render::Color SegmentColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Missing shared bundles of the segment, then the bike's own, without duplicates.
    std::vector<std::string> BikeAssetBundles;
    std::string BikeName;
    std::string BikeCode;
    // Byte size of BikeAssetBundles, formatted.
    std::string BikeSize;
    std::shared_ptr<ModelVO> ModelData;
    // What the segment's remaining bikes in stock take.
    std::vector<std::string> RemainingAssetBundles;
    std::string RemainingBikesSize;
    // Offering the whole segment differs from offering this bike.
    bool RemainingEnabled = false;
    // The byte totals behind BikeSize and RemainingBikesSize; 64-bit, as a
    // segment of ten 250 MB bikes passes 2 GiB.
    std::int64_t BikeBytes = 0;
    std::int64_t RemainingBytes = 0;

    std::string ToString() const { return BikeCode + " (" + BikeSize + ")"; }
};

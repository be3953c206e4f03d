#pragma once

#include "src/assets/BikeAssetsStatusVO.h"
#include "src/catalogue/Segments.h"

#include "platform/render/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class SEGMENT_ASSETS_STATUS : std::int32_t {
    NOTHING_DOWNLOADED = 0,
    PARTIALLY_DOWNLOADED = 1,
    FULLY_DOWNLOADED = 2,
};

// Download status of one segment.
class SegmentAssetsStatusVO {
public:
    using BikeAssetsStatusVO = ::BikeAssetsStatusVO;

    Segments Segment = Segments::NONE;
    Render::Color SegmentColor{0.0f, 0.0f, 0.0f, 0.0f};
    SEGMENT_ASSETS_STATUS Status = SEGMENT_ASSETS_STATUS::NOTHING_DOWNLOADED;
    // Bike bundles still to fetch (own files; out-of-stock groups not counted).
    // Not 0 before it is counted, so that nothing reads as complete by default.
    // Byte counts are 64-bit: a segment of ten 250 MB bikes passes 2 GiB.
    std::int64_t NotDownloadedSize = 1;
    // Bike bundles stored (own files, all groups).
    std::int64_t DownloadedSize = 0;
    // Dependencies and scene still to fetch, and the same without deducting stored files.
    std::int64_t DependencySize = 0;
    std::int64_t TotalDependencySize = 0;
    std::string ShortName;
    std::string LongName;
    std::vector<std::shared_ptr<BikeAssetsStatusVO>> SegmentBikes;

    std::string ToString() const { return ShortName; }
};

#pragma once

#include "src/assets/BikeAssetsStatusVO.h"
#include "src/catalogue/Segments.h"

#include "platform/render/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class DownloadDeleteModelsMode : std::int32_t { MODE_DOWNLOAD_MODELS = 0, MODE_DELETE_MODELS = 1 };

// Body of "ViewNotes.ShowDownloadDeleteModelsPopup": one segment's bike
// groups to download or delete, from a download hub card.
class DownloadDeleteModelsParams {
public:
    Segments Segment = Segments::NONE;
    DownloadDeleteModelsMode Mode = DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS;
    std::string SegmentName;
    Render::Color SegmentColor{0.0f, 0.0f, 0.0f, 0.0f};
    // The status records themselves: the popup's ticks are kept on them.
    std::vector<std::shared_ptr<BikeAssetsStatusVO>> BikeAssetsStatus;
    // Bytes the segment's shared content still needs, and its whole size
    // (deleting: what of it is stored).
    std::int64_t AdditionalDownloadSize = 0;
    std::int64_t TotalAdditionalDownloadSize = 0;
    // Deleting: the bytes each group of BikeAssetsStatus has stored (its
    // Size is what is left to fetch).
    std::vector<std::int64_t> StoredSizes;
};

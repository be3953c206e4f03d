#pragma once

namespace Bikeloft {

// Where a deep-link campaign stands. OnboardingComplete, SegmentLoaded and
// BikeSelected are named for the stored values' sake; the flow never enters them.
enum class DeepLinkProgress : int {
    None = 0,
    LinkReceived = 1,
    OnboardingComplete = 2,
    SegementDownloadRequested = 3,
    SegementDownloaded = 4,
    SegmentLoaded = 5,
    BikeSelected = 6,
    Completed = 7,
};

const char* DeepLinkProgressName(DeepLinkProgress aProgress);

} // namespace Bikeloft

/*
 * Keeps the state of the one campaign and fills in its segment and model code from the catalogue.
 * SetBikeSKU tries the look-up at once; GetSegment and GetBikeCode try again while their value is
 * still NONE or empty, so reading them can change the campaign. The SKU is the key for each
 * look-up and therefore has to be set first.
 */
#include "src/shell/campaign/CampaignModeProxy.h"

#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"

namespace Bikeloft {

const char* DeepLinkProgressName(DeepLinkProgress aProgress)
{
    switch (aProgress) {
    case DeepLinkProgress::None:
        return "None";
    case DeepLinkProgress::LinkReceived:
        return "LinkReceived";
    case DeepLinkProgress::OnboardingComplete:
        return "OnboardingComplete";
    case DeepLinkProgress::SegementDownloadRequested:
        return "SegementDownloadRequested";
    case DeepLinkProgress::SegementDownloaded:
        return "SegementDownloaded";
    case DeepLinkProgress::SegmentLoaded:
        return "SegmentLoaded";
    case DeepLinkProgress::BikeSelected:
        return "BikeSelected";
    case DeepLinkProgress::Completed:
        return "Completed";
    }
    // Reached only by a number outside the enumerators, as each of them has its own case above.
    return "None";
}

CampaignModeProxy::CampaignModeProxy() : Mvc::Proxy(NAME)
{}

void CampaignModeProxy::SetBikeSKU(const std::string& aSku)
{
    // Stored before the catalogue is tested, so the getters can look the SKU up later if the
    // catalogue is not there yet.
    _campaign.BikeSKU = aSku;
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (!catalogue) {
        return;
    }
    const std::shared_ptr<SegmentVO> segment = catalogue->GetSegmentByBikeSKU(aSku);
    if (!segment) {
        return;
    }
    _campaign.Segment = segment->SegmentID;
    _campaign.BikeCode = catalogue->GetModelCodeBySKU(aSku);
}

// On failure the segment is left as it is, so a NONE stays NONE and the next GetSegment asks
// again.
void CampaignModeProxy::LookUpSegment()
{
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (!catalogue) {
        return;
    }
    if (const std::shared_ptr<SegmentVO> segment = catalogue->GetSegmentByBikeSKU(_campaign.BikeSKU)) {
        _campaign.Segment = segment->SegmentID;
    }
}

Segments CampaignModeProxy::GetSegment()
{
    if (_campaign.Segment == Segments::NONE) {
        LookUpSegment();
    }
    return _campaign.Segment;
}

// The reference points into the campaign itself, so a later SetBikeSKU can change the text behind
// it; copy it to keep it.
const std::string& CampaignModeProxy::GetBikeCode()
{
    if (_campaign.BikeCode.empty()) {
        if (auto* catalogue = Retrieve<ProductDataProxy>()) {
            _campaign.BikeCode = catalogue->GetModelCodeBySKU(_campaign.BikeSKU);
        }
    }
    return _campaign.BikeCode;
}

// Asks the catalogue on each call and stores nothing.
std::shared_ptr<ModelVO> CampaignModeProxy::GetBikeModel() const
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    return catalogue ? catalogue->GetModelVOBySKU(_campaign.BikeSKU) : nullptr;
}

} // namespace Bikeloft

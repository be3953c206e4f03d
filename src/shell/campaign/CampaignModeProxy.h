#pragma once

#include "src/shell/campaign/CampaignModeVO.h"

#include "platform/mvc/Proxy.h"

#include <memory>
#include <string>

class ModelVO;

namespace Bikeloft {

// Holds the deep-link campaign; nothing of it is stored. The SKU's segment
// and model code are looked up in the catalogue when the SKU is set and again
// on reading while they are still unknown (a link may come before the catalogue).
class CampaignModeProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "CampaignModeProxy";

    CampaignModeProxy();

    DeepLinkProgress GetProgress() const { return _campaign.Progress; }
    void SetProgress(DeepLinkProgress aProgress) { _campaign.Progress = aProgress; }
    const std::string& GetBikeSKU() const { return _campaign.BikeSKU; }
    // Keeps the segment and code when no in-stock model has the SKU.
    void SetBikeSKU(const std::string& aSku);
    Segments GetSegment();
    const std::string& GetBikeCode();
    // Null without the catalogue or a model of the SKU.
    std::shared_ptr<ModelVO> GetBikeModel() const;
    bool GetShowNotification() const { return _campaign.ShowNotification; }
    void SetShowNotification(bool aShow) { _campaign.ShowNotification = aShow; }
    bool GetShowSettings() const { return _campaign.ShowSettings; }
    void SetShowSettings(bool aShow) { _campaign.ShowSettings = aShow; }

    const CampaignModeVO& GetCampaign() const { return _campaign; }

private:
    void LookUpSegment();

    CampaignModeVO _campaign;
};

} // namespace Bikeloft

#pragma once

#include "src/shell/campaign/DeepLinkProgress.h"
#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"
#include "platform/mvc/Note.h"

#include <memory>
#include <string>

class AssetManagerRequestResult;

namespace Bikeloft {

class CampaignModeBehavior;
class CampaignModeProxy;

// Brings the user to the bike a deep link names: downloads the bike's
// segment when its showroom is not stored, switches to it, selects the bike
// and opens the bike selection. A link during start-up waits until the
// world map rests; one during the first-start onboarding waits for it to end.
class CampaignModeMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "CampaignModeMediator";
    static constexpr const char* VIEW_NAME = "CampaignModeView";

    CampaignModeMediator();
    ~CampaignModeMediator() override;

    void HandleApplicationReady() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void OnRemove() override;

    // The link's query with every "?sku=" taken out: parameters before the
    // SKU stay in (and name no model), those after it stay attached.
    static std::string SkuOf(const std::string& aUrl);

    // A link from the deep-link service (step A).
    void OnDynamicLink(const std::string& aUrl);
    // A SKU to follow (step B); the developer hook comes here directly.
    void HandleDeepLink(const std::string& aSku);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void HandleAnalyticsReady();
    void HandleDownloadResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void HandleWaitingLink();
    void SetProgress(DeepLinkProgress aProgress);
    // False, after a warning, when no in-stock model has the campaign's SKU:
    // the link is dropped.
    bool KeepOnlyKnownBike();
    bool IsFirstStartup() const;
    void EnterBikeSelect(const std::shared_ptr<AppStateVO>& aState);

    Engine::Ref<CampaignModeBehavior> _behavior;
    CampaignModeProxy* _campaignModeProxy = nullptr;
};

} // namespace Bikeloft

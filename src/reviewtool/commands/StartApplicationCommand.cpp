/*
 * Works out the feed and asset addresses for the build environment, writes them with the update
 * flags into the loader and the asset manager, and then asks for the READY state. An address is
 * settled in steps: staging settings or the review proxy's end point, the production setting where
 * that end point is empty, and last an explicit override from the settings. The state request
 * comes at the very end, so that whatever it sets off finds both proxies configured.
 */
#include "src/reviewtool/commands/StartApplicationCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/reviewtool/BikeloftReviewToolBehaviour.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/state/AppStateVO.h"
#include "src/reviewtool/state/ApplicationState.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

void StartApplicationCommand::Execute()
{
    AppLogger::LogWarning("BikeloftReviewTool -> StartApplicationCommand");
    StartApplication();
}

// The getters look a proxy up on first use and keep the pointer; a failed lookup stays null and is
// tried again on the next call.
ProductDataProxy* StartApplicationCommand::GetProductDataProxy()
{
    return _productData ? _productData : (_productData = Retrieve<ProductDataProxy>());
}

CachingLoaderProxy* StartApplicationCommand::GetCachingLoaderProxy()
{
    return _loader ? _loader : (_loader = Retrieve<CachingLoaderProxy>());
}

AssetManagerProxy* StartApplicationCommand::GetAssetManagerProxy()
{
    return _assets ? _assets : (_assets = Retrieve<AssetManagerProxy>());
}

ReviewManagementProxy* StartApplicationCommand::GetReviewManagementProxy()
{
    return _review ? _review : (_review = Retrieve<ReviewManagementProxy>());
}

void StartApplicationCommand::StartApplication()
{
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    CoreBehaviour* behaviour = facade ? facade->GetAppBehavior() : nullptr;
    const ReviewToolSettings& settings = BikeloftReviewToolBehaviour::GetSettingsOf(behaviour);
    ProductDataProxy* productData = GetProductDataProxy();
    CachingLoaderProxy* loader = GetCachingLoaderProxy();
    AssetManagerProxy* assets = GetAssetManagerProxy();
    // The review proxy is not part of this check, because the settings can stand in for its end
    // points. Returning here also skips the state request, so the application does not move on to
    // READY from this command.
    if (!productData || !loader || !assets) {
        AppLogger::LogWarning("BikeloftReviewTool -> StartApplicationCommand: the core proxies are missing");
        return;
    }
    // Without a behaviour, for instance when the facade is not an ApplicationFacade, the fallback
    // feeds are not forced.
    const bool forceFallback = behaviour && behaviour->ForceFallbackFeeds;
    const SERVER_ENVIRONMENT environment = productData->BuildInfo.EnvironmentInfo;
    const bool staging = environment == SERVER_ENVIRONMENT::STAGING || environment == SERVER_ENVIRONMENT::TEST;

    std::string feedBase;
    std::string assetBase;
    if (staging) {
        feedBase = settings.StagingFeedBase;
        assetBase = settings.StagingAssetBase;
    } else {
        // Feed and asset addresses fall back separately: the feed may come from the review proxy
        // while the assets use the production setting.
        ReviewManagementProxy* review = GetReviewManagementProxy();
        feedBase = review ? review->GetFeedEndPoint() : std::string();
        if (feedBase.empty())
            feedBase = settings.ProductionFeedBase;
        else
            AppLogger::Log("GetFeedEndPoint: {0}", feedBase);
        assetBase = review ? review->GetAssetsEndPoint() : std::string();
        if (assetBase.empty())
            assetBase = settings.ProductionAssetBase;
        else
            AppLogger::Log("GetAssetsEndPoint: {0}", assetBase);
    }
    // The overrides come after both branches, so they win in staging and production alike. The
    // test is for presence, not for content.
    if (settings.FeedBase)
        feedBase = *settings.FeedBase;
    if (settings.AssetBase)
        assetBase = *settings.AssetBase;

    assets->SetServerPath(assetBase);
    assets->SetIsStaging(staging);
    loader->SetServerPath(feedBase);
    loader->SetForceNeedsUpdated(staging);
    loader->SetForceStaging(staging);
    loader->SetForceFallback(forceFallback);
    loader->SetHasInternet(true);
    loader->SetNeedsUpdate(true);

    // SetApplicationStateCommand takes this body as the state unchanged.
    SendNotification(BikeloftReviewToolNotes::SET_APPLICATION_STATE,
                     std::make_shared<AppStateVO>(ApplicationState::READY, ApplicationSubState::DEFAULT));
}

} // namespace ReviewTool

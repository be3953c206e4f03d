/*
 * Picks the server roots for feeds and assets, then starts the catalogue load. The build
 * environment gives the defaults, and the settings can replace either root. AssetManagerProxy and
 * CachingLoaderProxy are both set up before the load begins. If the facade or one of the three
 * core proxies is missing, the command ends without loading anything.
 */
#include "src/renderserver/commands/StartApplicationCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/renderserver/BikeloftServerBehaviour.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Log.h"
#include "platform/mvc/Facade.h"

#include <string>

namespace Server {

namespace {

const char* Flag(bool aValue)
{
    return aValue ? "True" : "False";
}

} // namespace

void StartApplicationCommand::Execute()
{
    AppLogger::LogWarning("BikeloftServer -> StartApplicationCommand");
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    if (!facade) {
        return;
    }
    CoreBehaviour* behaviour = facade->GetAppBehavior();
    const RenderServerSettings& settings = BikeloftServerBehaviour::GetSettingsOf(behaviour);
    auto* productData = facade->Retrieve<ProductDataProxy>();
    auto* loader = facade->Retrieve<CachingLoaderProxy>();
    auto* assets = facade->Retrieve<AssetManagerProxy>();
    if (!productData || !loader || !assets) {
        AppLogger::LogWarning("BikeloftServer -> StartApplicationCommand: the core proxies are missing");
        return;
    }

    const SERVER_ENVIRONMENT environment = productData->BuildInfo.EnvironmentInfo;
    // Every value other than STAGING and TEST counts as production, so a newly added environment
    // would too.
    const bool isProduction = environment != SERVER_ENVIRONMENT::STAGING && environment != SERVER_ENVIRONMENT::TEST;

    // A TEST build reads the staging feeds, as isProduction is false for it. The default is used
    // only when the setting holds no value.
    const std::string feedBase = settings.FeedBase.value_or(CachingLoaderProxy::GetEnvironmentServerPath(
        isProduction ? SERVER_ENVIRONMENT::PRODUCTION : SERVER_ENVIRONMENT::STAGING));
    // An unset path reads as the staging or production root of the settings.
    assets->SetIsStaging(!isProduction);
    assets->SetServerPath("");
    // The default is read back from the proxy, so the staging flag and the path have to be set
    // before this line.
    const std::string assetBase = settings.AssetBase.value_or(assets->GetServerPath());
    if (isProduction) {
        AppLogger::Log("GetFeedEndPoint: {0}", feedBase);
    }

    // Replaces the path set above with the final root, be it the setting's or the default just
    // read.
    assets->SetServerPath(assetBase);
    loader->SetServerPath(feedBase);

    // Without a behaviour the fallback feeds are not forced.
    const bool forceFallback = behaviour && behaviour->ForceFallbackFeeds;
    loader->SetForceFallback(forceFallback);
    loader->SetForceNeedsUpdated(true);
    loader->SetForceStaging(true);
    loader->SetHasInternet(true);
    loader->SetNeedsUpdate(true);

    Engine::Log::Info(std::string("Start Application: forceFallback: ") + Flag(forceFallback) +
                      " - forceUpdate: " + "True" + " - isProduction: " + Flag(isProduction) +
                      " - feedURL: " + feedBase + " - assetURL: " + assetBase);

    assets->SetIsStaging(!isProduction);
    // Has to stay last, so that the load finds the roots and flags in place.
    productData->LoadFeedData();
}

} // namespace Server

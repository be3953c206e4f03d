#include "src/app/commands/StartApplicationCommand.h"

#include "src/utilities/system/UrlOpener.h"

#include "src/app/BikeloftBehaviour.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/CachingLoaderSettings.h"
#include "src/catalogue/FeedItemVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/services/WebApiProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Coroutine.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/mvc/Facade.h"

#include <nlohmann/json.hpp>

namespace Bikeloft {

namespace {

BikeloftBehaviour* GetBehaviour(Mvc::Facade* aFacade)
{
    auto* facade = dynamic_cast<ApplicationFacade*>(aFacade);
    return facade ? dynamic_cast<BikeloftBehaviour*>(facade->GetAppBehavior()) : nullptr;
}

CoreBehaviour* GetCoreBehaviour(Mvc::Facade* aFacade)
{
    auto* facade = dynamic_cast<ApplicationFacade*>(aFacade);
    return facade ? facade->GetAppBehavior() : nullptr;
}

} // namespace

void StartApplicationCommand::Execute(const Mvc::Notification& aNotification)
{
    if (aNotification.GetName() == CoreNotes::CORE_APPLICATION_PREPARED) {
        HandleApplicationStart();
    } else if (aNotification.GetName() == BikeloftNotes::START_CHECK_INTERNET) {
        CheckInternet();
    }
}

SettingsProxy* StartApplicationCommand::GetSettings()
{
    return Retrieve<SettingsProxy>();
}

CachingLoaderProxy* StartApplicationCommand::GetLoaderProxy()
{
    return Retrieve<CachingLoaderProxy>();
}

SERVER_ENVIRONMENT StartApplicationCommand::GetBuildEnvironment()
{
    auto* catalogue = Retrieve<ProductDataProxy>();
    return catalogue ? catalogue->BuildInfo.EnvironmentInfo : SERVER_ENVIRONMENT::PRODUCTION;
}

void StartApplicationCommand::HandleApplicationStart()
{
    auto* catalogue = Retrieve<ProductDataProxy>();
    auto* web = Retrieve<WebApiProxy>();
    // Only hashed accounts travel; the catalogue has already dropped any
    // clear password.
    if (catalogue && web && catalogue->OfflineDealers.is_array() && !catalogue->OfflineDealers.empty()) {
        web->SetOfflineDealers(catalogue->OfflineDealers);
    }
    if (BikeloftBehaviour* behaviour = GetBehaviour(GetFacade())) {
        if (behaviour->Environment && catalogue) {
            catalogue->BuildInfo.EnvironmentInfo = *behaviour->Environment;
        }
        if (behaviour->FeedsUrl) {
            if (CachingLoaderProxy* loader = GetLoaderProxy()) {
                loader->SetServerPath(*behaviour->FeedsUrl);
            }
        }
        if (behaviour->AssetsUrl) {
            if (auto* assets = Retrieve<AssetManagerProxy>()) {
                assets->SetServerPath(*behaviour->AssetsUrl);
            }
        }
    }
    CheckInternet();
}

void StartApplicationCommand::CheckInternet()
{
    CoreBehaviour* behaviour = GetCoreBehaviour(GetFacade());
    auto* web = Retrieve<WebApiProxy>();
    auto* assets = Retrieve<AssetManagerProxy>();
    CachingLoaderProxy* loader = GetLoaderProxy();
    const SERVER_ENVIRONMENT environment = GetBuildEnvironment();
    if (web) {
        if (environment == SERVER_ENVIRONMENT::STAGING) {
            web->SetEnvironment(WebApiProxy::API_ENVIRONMENT::STAGING);
        } else if (environment == SERVER_ENVIRONMENT::TEST) {
            web->SetEnvironment(WebApiProxy::API_ENVIRONMENT::TEST);
        }
    }
    if (assets) {
        assets->SetIsStaging(environment == SERVER_ENVIRONMENT::STAGING);
    }
    // A test build's services are stand-ins on this machine, served over plain http.
    UrlOpener::SetAllowLoopbackHttp(environment == SERVER_ENVIRONMENT::TEST);
    if (web && loader) {
        web->SetAppSettingsUrl(loader->GetServerPath());
    }
    if (behaviour && behaviour->ForceFallbackFeeds && environment != SERVER_ENVIRONMENT::STAGING) {
        StartForceFallback();
        return;
    }
    if (!web) {
        AppLogger::LogWarning("StartApplicationCommand: no {0} - starting offline", WebApiProxy::NAME);
        NoInternetFlow();
        return;
    }
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::INTERNET, 0, false));
    // The command lives on in the two callbacks until the check has answered.
    auto self = std::make_shared<StartApplicationCommand>();
    self->InitializeNotifier(GetMultitonKey());
    auto queue = [self](Engine::Routine (*aFlow)(std::shared_ptr<StartApplicationCommand>)) {
        auto* application = self->Retrieve<ApplicationProxy>();
        if (!application) {
            AppLogger::LogWarning("StartApplicationCommand: no {0} - the start flow runs at once",
                                  ApplicationProxy::NAME);
            if (aFlow == &StartHasInternetFlow) {
                self->HasInternetFlow();
            } else {
                self->NoInternetFlow();
            }
            return;
        }
        application->StartCoroutine(Engine::RoutineFactory([self, aFlow] { return aFlow(self); }));
    };
    web->checkInternetConnection([queue](const auto*) { queue(&StartHasInternetFlow); },
                                 [queue](const auto*) { queue(&StartNoInternetFlow); });
}

void StartApplicationCommand::LoadSettings(const CachingLoaderSettings& aSettings)
{
    if (SettingsProxy* settings = GetSettings()) {
        settings->Load(aSettings);
    } else {
        AppLogger::LogWarning("StartApplicationCommand: no {0} - the settings cannot load", SettingsProxy::NAME);
    }
}

void StartApplicationCommand::StartForceFallback()
{
    AppLogger::Log("########## StartForceFallback #################");
    CachingLoaderSettings settings;
    settings.ForceFallback = true;
    settings.HasInternet = false;
    settings.NeedsUpdate = false;
    LoadSettings(settings);
}

Engine::Routine StartApplicationCommand::StartHasInternetFlow(std::shared_ptr<StartApplicationCommand> aCommand)
{
    if (Mvc::Facade::RetrieveCore(aCommand->GetMultitonKey())) {
        aCommand->HasInternetFlow();
    }
    co_await Engine::WaitForNextFrame{};
}

Engine::Routine StartApplicationCommand::StartNoInternetFlow(std::shared_ptr<StartApplicationCommand> aCommand)
{
    if (Mvc::Facade::RetrieveCore(aCommand->GetMultitonKey())) {
        aCommand->NoInternetFlow();
    }
    co_await Engine::WaitForNextFrame{};
}

void StartApplicationCommand::NoInternetFlow()
{
    AppLogger::Log("########## StartNoInternetFlow #################");
    CachingLoaderSettings settings;
    settings.HasInternet = false;
    settings.NeedsUpdate = false;
    LoadSettings(settings);
}

void StartApplicationCommand::HasInternetFlow()
{
    AppLogger::Log("########## StartHasInternetFlow #################");
    auto* web = Retrieve<WebApiProxy>();
    if (!web) {
        NoInternetFlow();
        return;
    }
    const SERVER_ENVIRONMENT environment = GetBuildEnvironment();
    const bool staging = environment == SERVER_ENVIRONMENT::STAGING;
    BikeloftBehaviour* startSettings = GetBehaviour(GetFacade());

    std::string assetRoot = web->GetAssetsEndPoint();
    if ((!web->assetcdnurl || web->assetcdnurl->empty()) && startSettings && startSettings->AssetsUrl) {
        assetRoot = *startSettings->AssetsUrl;
    }
    if (assetRoot.empty()) {
        AppLogger::LogWarning("GetAssetsEndPoint is EMPTY: {0} - please update appsettings", assetRoot);
        assetRoot = AssetManagerProxy::GetConfiguredServerPath(staging);
    }
    std::string feedRoot = web->GetFeedEndPoint().value_or("");
    if (feedRoot.empty() && startSettings && startSettings->FeedsUrl) {
        feedRoot = *startSettings->FeedsUrl;
    }
    if (feedRoot.empty()) {
        AppLogger::LogWarning("GetFeedEndPoint is EMPTY: {0} - please update appsettings", feedRoot);
        feedRoot = CachingLoaderProxy::GetEnvironmentServerPath(staging ? SERVER_ENVIRONMENT::STAGING
                                                                        : SERVER_ENVIRONMENT::PRODUCTION);
    }
    AppLogger::Log("GetFeedEndPoint: {0}", feedRoot);
    AppLogger::Log("GetAssetsEndPoint: {0}", assetRoot);
    if (auto* assets = Retrieve<AssetManagerProxy>()) {
        assets->SetServerPath(assetRoot);
    }
    const bool routesForced = environment != SERVER_ENVIRONMENT::PRODUCTION;
    CoreBehaviour* behaviour = GetCoreBehaviour(GetFacade());
    if (behaviour && behaviour->ForceFallbackFeeds) {
        CachingLoaderSettings settings;
        settings.ServerPath = feedRoot;
        settings.HasInternet = true;
        settings.NeedsUpdate = true;
        settings.ForceNeedsUpdated = routesForced;
        settings.ForceFallback = true;
        settings.ForceStaging = routesForced;
        LoadSettings(settings);
        return;
    }
    const std::string document = web->GetSettingsData().value_or("");
    // A broken document must not replace the good cached copy: it is neither
    // cached nor read, and the start goes on as without internet.
    if (!SettingsProxy::IsUsableDocument(document)) {
        AppLogger::LogWarning("The app-settings document ({0} bytes) holds no usable publication - it is not "
                              "cached; starting from the cached or built-in copy",
                              document.size());
        NoInternetFlow();
        return;
    }
    if (CachingLoaderProxy* loader = GetLoaderProxy()) {
        loader->SetHasInternet(true);
        loader->SetNeedsUpdate(true);
        loader->SetServerPath(feedRoot);
        loader->SetForceNeedsUpdated(routesForced);
        loader->SetForceFallback(false);
        loader->SetForceStaging(routesForced);
        auto item = std::make_shared<FeedItemVO>("", FeedTypes::SETTINGS);
        item->Content = document;
        loader->StoreCachedFile(item);
    }
    if (SettingsProxy* settings = GetSettings()) {
        settings->SetSettingsData(document);
    }
}

} // namespace Bikeloft

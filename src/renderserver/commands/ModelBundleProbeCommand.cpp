/*
 * Loads the model bundles one at a time to find out which of them fail. Start sends a download
 * request per bundle; its completion comes back to Execute, which asks for the load, and the
 * load's completion is then counted. When the last one is counted, Finish marks the affected
 * models on the ServerProxy and sends the note that has readiness checked again. The progress is
 * held in static members, because it has to last across the separate notifications.
 */
#include "src/renderserver/commands/ModelBundleProbeCommand.h"

#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/assets/preload/ModelBundlePreloader.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

namespace Server {

std::string ModelBundleProbeCommand::BikeIdOf(const std::string& aCode, int aYear)
{
    return aYear > 0 ? std::to_string(aYear) + "-" + aCode : aCode;
}

// Forgets the progress and the failures, so that Start can run again in the same process.
void ModelBundleProbeCommand::ResetProcessState()
{
    started = false;
    pending = 0;
    failedBundles.clear();
}

void ModelBundleProbeCommand::Start(Mvc::Facade& aFacade)
{
    auto* server = aFacade.Retrieve<ServerProxy>();
    auto* data = aFacade.Retrieve<ProductDataProxy>();
    auto* mapping = aFacade.Retrieve<AssetMappingProxy>();
    // A call turned away here leaves started as it was, so a call that came before the proxies
    // were registered can be repeated later.
    if (started || !server || server->IsReady() || !data || !mapping) {
        return;
    }
    started = true;
    const std::vector<std::string> bundles = ModelBundlePreloader::CollectModelBundles(*data, *mapping);
    AppLogger::LogWarning("The model bundles did not load together; loading {0} one by one",
                          static_cast<int>(bundles.size()));
    // Set before the first request goes out, because Execute drops completions while the count is
    // 0.
    pending = static_cast<int>(bundles.size());
    for (const std::string& bundle : bundles) {
        Request(aFacade, bundle, true);
    }
    // With no bundles no completion would ever arrive, so the probe has to be ended here.
    if (pending == 0) {
        Finish(aFacade);
    }
}

void ModelBundleProbeCommand::Request(Mvc::Facade& aFacade, const std::string& aBundle, bool aDownload)
{
    auto request = std::make_shared<AssetManagerRequest>();
    request->Type =
        aDownload ? AssetManagerRequest::RequestType::DOWNLOAD : AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD;
    request->AssetBundleNames = {aBundle};
    // The bundle name travels as the notification's type; Execute reads it back from there, as a
    // failed request may bring no result to ask.
    request->CompleteNotification =
        std::make_shared<Mvc::Notification>(aDownload ? PROBE_DOWNLOADED : PROBE_RESULT, Mvc::Body(), aBundle);
    aFacade.SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

void ModelBundleProbeCommand::Execute(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    Mvc::Facade* facade = GetFacade();
    // Completions that arrive with nothing outstanding are ignored; counting them would take
    // pending below 0.
    if (!facade || pending <= 0) {
        return;
    }
    const std::string& bundleName = GetNotification().GetType();
    // This stage does not lower pending, as each bundle counts once, at its load: three bundles
    // bring six completions, but pending goes from 3 to 0 on the three load results.
    if (GetNotification().GetName() == PROBE_DOWNLOADED) {
        // Downloaded or not, what is stored now is loaded.
        Request(*facade, bundleName, false);
        return;
    }
    if (GetNotification().GetName() != PROBE_RESULT) {
        return;
    }
    const std::shared_ptr<AssetManagerRequestResult>& result = aResult;
    Engine::AssetBundle* bundle = result ? result->GetBundle(bundleName) : nullptr;
    auto* loader = facade->Retrieve<ModelLoaderProxy>();
    // A result that lacks this bundle counts as a failure just like no result, and so does a
    // missing loader, since the bundle could not be cached.
    if (bundle && loader) {
        loader->CacheAssetBundle(bundleName, bundle);
    } else {
        AppLogger::LogWarning("The model bundle {0} could not be loaded", bundleName);
        failedBundles.insert(bundleName);
    }
    if (--pending == 0) {
        Finish(*facade);
    }
}

void ModelBundleProbeCommand::Finish(Mvc::Facade& aFacade)
{
    auto* server = aFacade.Retrieve<ServerProxy>();
    auto* data = aFacade.Retrieve<ProductDataProxy>();
    auto* mapping = aFacade.Retrieve<AssetMappingProxy>();
    if (!server || !data || !mapping) {
        return;
    }
    for (const auto& segment : data->GetSegments()) {
        // A null segment is treated as one without models. Further down, a null model or one
        // without an asset map likewise yields an empty bundle list and is passed over.
        for (const auto& model : segment ? segment->Models : ProductDataProxy::ModelList{}) {
            // Year 0 stands for a model without details; BikeIdOf then gives the bare code.
            const int year = model && model->ModelDetails ? model->ModelDetails->ProductModelYear : 0;
            const auto map = model ? mapping->GetAssetMapOfBike(model->Code, year) : nullptr;
            for (const std::string& bundle : map ? map->AssetBundles : std::vector<std::string>{}) {
                if (failedBundles.count(bundle)) {
                    server->SetModelUnavailable(BikeIdOf(model->Code, year),
                                                "its bundle \"" + bundle + "\" could not be loaded");
                    // One missing bundle is enough to rule the model out, so the first one found
                    // gives the reason.
                    break;
                }
            }
        }
    }
    // The readiness check looks again, now knowing what is missing for good.
    aFacade.SendNotification(ModelNotes::ASSET_BUNDLES_CACHED);
}

} // namespace Server

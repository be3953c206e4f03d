/*
 * Turns a request for a configured bike into an asset request, or into a download offer when its
 * bundles are not on the device. RequestLoad finds the mapping, checks the storage, clears the
 * previous bike and then queues the bundles. After the bike is assembled, OnConfigurationLoaded
 * hands its configuration to the ConfiguratorProxy. A load that waits for a download is kept in
 * that proxy, not in the command.
 */
#include "src/configurator/BikeloftModelLoadCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoadCommand.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/configurator/ConfiguratorAnalytics.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

#include <algorithm>

// aConfig.ModelData must be set, which RequestLoad checks before calling. A model without details
// is looked up with year 0.
std::shared_ptr<AssetMapVO> BikeloftModelLoadCommand::MappingOf(const ModelConfigVO& aConfig)
{
    const std::shared_ptr<ModelVO>& model = aConfig.ModelData;
    Mvc::Facade* facade = GetFacade();
    auto* mappings = facade ? facade->Retrieve<AssetMappingProxy>() : nullptr;
    const int year = model->ModelDetails ? model->ModelDetails->ProductModelYear : 0;
    std::shared_ptr<AssetMapVO> mapping = mappings ? mappings->GetAssetMapOfBike(model->Code, year) : nullptr;
    if (!mapping) {
        AppLogger::Log("No Bike mapping data for model: {0} is unknown!", model->Code);
    }
    return mapping;
}

bool BikeloftModelLoadCommand::IsStored(const AssetMapVO& aMapping)
{
    Mvc::Facade* facade = GetFacade();
    auto* manager = facade ? facade->Retrieve<AssetManagerProxy>() : nullptr;
    // Without an asset manager the bundles count as stored, so no download is offered. An empty
    // bundle list passes too, since all_of is true for no elements.
    return !manager || std::all_of(aMapping.AssetBundles.begin(), aMapping.AssetBundles.end(),
                                   [manager](const std::string& aName) { return manager->IsAssetDownloaded(aName); });
}

void BikeloftModelLoadCommand::RequestLoad(const std::shared_ptr<ModelConfigVO>& aConfig, bool aScreenshot)
{
    if (!aConfig || !aConfig->ModelData) {
        AppLogger::LogWarning("ModelVO data of {0} is unknown!", aConfig);
        return;
    }
    const std::shared_ptr<ModelVO>& model = aConfig->ModelData;
    std::shared_ptr<AssetMapVO> mapping = MappingOf(*aConfig);
    if (!mapping) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    // MappingOf returns a mapping only when it had a facade, so the facade is not null from here
    // on.
    auto* configurator = facade->Retrieve<ConfiguratorProxy>();
    if (!aScreenshot && configurator) {
        // A new scene load replaces one still waiting for its download. Screenshot requests skip
        // this block: they neither drop a waiting load nor offer a download.
        configurator->ClearAwaitedLoad();
        if (!IsStored(*mapping)) {
            // A synced bike not downloaded yet: its bundles cannot be read from
            // the device, so the download is offered and the load waits for it.
            AppLogger::Log("The bundles of {0} are not on the device: its download is offered first", model->Code);
            // The wait is recorded before the offer is sent, so whatever reacts to the offer
            // already finds it.
            configurator->SetAwaitedLoad({aConfig, CurrentScreen()});
            SendNotification(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW, model->Code);
            return;
        }
    }
    // Reached only when the load goes ahead; a bike that is merely offered for download leaves the
    // loaded one standing.
    ClearCachedModels(model->Code);

    auto request = std::make_shared<AssetManagerRequest>();
    request->Type = AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD;
    request->Data = std::make_shared<ModelLoadCommand::ModelLoadParams>(aConfig, model);
    request->AssetBundleNames = mapping->AssetBundles;
    // Request type and data are the same for scene and screenshot, so the completion notification
    // is what tells the two results apart.
    request->CompleteNotification = std::make_shared<Mvc::Notification>(
        aScreenshot ? ModelNotes::MODEL_BUNDLE_RESULT_SCREENSHOT : ModelNotes::MODEL_BUNDLE_RESULT);
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

std::string BikeloftModelLoadCommand::CurrentScreen() const
{
    Mvc::Facade* facade = GetFacade();
    return ConfiguratorProxy::ScreenOf(facade ? facade->Retrieve<Bikeloft::ApplicationStateProxy>() : nullptr);
}

void BikeloftModelLoadCommand::ClearCachedModels(const std::string& aNewModel)
{
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<ModelLoaderProxy>() : nullptr;
    // Only the model code is compared, so loading another configuration of the same model keeps
    // its bundles and assets.
    if (!loader || loader->GetCurrentBikeModel() == aNewModel) {
        return;
    }
    loader->ClearCachedAssetBundles();
    loader->ClearBikeAssets();
    const std::shared_ptr<AssetMapVO>& mapping = loader->GetCurrentBikeMapping();
    auto* manager = facade->Retrieve<AssetManagerProxy>();
    if (mapping && !mapping->AssetBundles.empty() && manager) {
        // The manager gets a copy of the list, which leaves the mapping's own list out of its
        // reach.
        manager->ClearAssetBundleCache(std::vector<std::string>(mapping->AssetBundles), false, true);
    }
}

void BikeloftModelLoadCommand::OnConfigurationLoaded(const std::shared_ptr<ModelConfigVO>& aConfig)
{
    if (!aConfig || !aConfig->ModelData) {
        AppLogger::LogWarning("ModelVO data of {0} is unknown!", aConfig);
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* configurator = facade ? facade->Retrieve<ConfiguratorProxy>() : nullptr;
    if (!configurator) {
        return;
    }
    configurator->SetCurrentConfig(aConfig);
    configurator->SetCurrentModelData(aConfig->ModelData);
    // A screenshot's configuration becomes the current one as well, but it is not tracked as a
    // load.
    if (!aConfig->IsScreenshot) {
        ConfiguratorAnalytics::TrackEvent(facade, ConfiguratorAnalytics::CAT_BIKE, ConfiguratorAnalytics::ACTION_LOAD,
                                          aConfig->GetModelSKU());
    }
}

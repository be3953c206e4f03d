/*
 * Turns a load request into a bundle request and, once the bundles are back, into an assembled
 * bike. LoadByCode and LoadByConfig both end in RequestModel, which releases the previous model's
 * bundles, packs model and configuration into the request's Data and queues it. OnBundleResult
 * later refills the template cache and hands that Data to AssembleBike. The screenshot flag is not
 * part of Data: it crosses the gap through the choice of completion notification.
 */
#include "src/assets/ModelLoadCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Facade.h"

namespace {

int ModelYearOf(const ModelVO& aModel)
{
    return aModel.ModelDetails ? aModel.ModelDetails->ProductModelYear : 0;
}

} // namespace

ModelLoadCommand::ModelLoadParams::ModelLoadParams(std::shared_ptr<ModelConfigVO> aConfig,
                                                   std::shared_ptr<::ModelVO> aModel)
    : ConfigVO(std::move(aConfig)), ModelVO(std::move(aModel))
{
    if (ConfigVO && ConfigVO->ModelData) {
        ModelVO = ConfigVO->ModelData;
    }
}

ModelLoaderProxy* ModelLoadCommand::GetModelProxy()
{
    // Only a found proxy is kept; after a failed lookup the next call tries again.
    if (!_ModelProxy) {
        if (Mvc::Facade* facade = GetFacade()) {
            _ModelProxy = facade->Retrieve<ModelLoaderProxy>();
        }
    }
    return _ModelProxy;
}

void ModelLoadCommand::LoadByCode(const std::string& aCode)
{
    std::shared_ptr<::ModelVO> model;
    if (Mvc::Facade* facade = GetFacade()) {
        if (auto* products = facade->Retrieve<ProductDataProxy>()) {
            model = products->GetModelByCode(aCode, 0);
        }
    }
    if (!model) {
        AppLogger::LogWarning("ModelVO data of {0} is unknown!", aCode);
        return;
    }
    RequestModel(model, nullptr, false);
}

void ModelLoadCommand::LoadByConfig(const std::shared_ptr<ModelConfigVO>& aConfig, bool aScreenshot)
{
    // RequestModel dereferences its model unchecked, so a configuration without one has to stop
    // here.
    if (!aConfig || !aConfig->ModelData) {
        AppLogger::LogWarning("ModelVO data of {0} is unknown!", aConfig);
        return;
    }
    RequestModel(aConfig->ModelData, aConfig, aScreenshot);
}

void ModelLoadCommand::RequestModel(const std::shared_ptr<::ModelVO>& aModel,
                                    const std::shared_ptr<ModelConfigVO>& aConfig, bool aScreenshot)
{
    const int year = ModelYearOf(*aModel);
    std::shared_ptr<AssetMapVO> mapping;
    if (Mvc::Facade* facade = GetFacade()) {
        if (auto* mappings = facade->Retrieve<AssetMappingProxy>()) {
            mapping = mappings->GetAssetMapOfBike(aModel->Code, year);
        }
    }
    // An unmapped model leaves before anything is released or the indicator is opened, so the
    // current bundles stay loaded and no finish is due.
    if (!mapping) {
        AppLogger::Log("No Bike mapping data for model: {0} - {1} is unknown!", aModel->Code, year);
        return;
    }
    ReleasePreviousBundles(aModel->Code);

    auto request = std::make_shared<AssetManagerRequest>();
    request->Type = AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD;
    request->Data = std::make_shared<ModelLoadParams>(aConfig, aModel);
    request->AssetBundleNames = mapping->AssetBundles;
    request->CompleteNotification = std::make_shared<Mvc::Notification>(
        aScreenshot ? ModelNotes::MODEL_BUNDLE_RESULT_SCREENSHOT : ModelNotes::MODEL_BUNDLE_RESULT);

    // Opened before the request goes out, so that a quick answer cannot send its finish ahead of
    // the start.
    SendNotification(CoreNotes::LOADING_START_FORCED, LOADER_TAG);
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0, false));
    if (request->AssetBundleNames.empty()) {
        // The asset manager never answers a request without bundles; the indicator must not stay open.
        OnBundleResult(nullptr, aScreenshot);
        return;
    }
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

void ModelLoadCommand::OnBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult, bool aScreenshot)
{
    ModelLoaderProxy* proxy = GetModelProxy();
    // A null result comes from RequestModel when the mapping names no bundles. It is treated like
    // an empty result or an unregistered proxy: the failure is announced and the indicator closed.
    if (!aResult || aResult->AssetBundles.empty() || !proxy) {
        AppLogger::LogWarning("No asset bundles returned from result!");
        SendNotification(ModelNotes::MODEL_LOAD_FAILED);
        FailLoad();
        return;
    }
    // The old templates must go first, because CacheAssetBundle skips a bundle name it already
    // holds.
    proxy->ClearCachedAssetBundles();
    for (const auto& [bundleName, bundle] : aResult->AssetBundles) {
        proxy->CacheAssetBundle(bundleName, bundle.Get());
    }
    SendNotification(ModelNotes::ASSET_BUNDLES_CACHED);

    std::shared_ptr<ModelLoadParams> params;
    if (aResult->Request) {
        params = aResult->Request->Data.Record<ModelLoadParams>();
    }
    // A request from RequestAssetBundles carries no ModelLoadParams, so its result ends with the
    // caching. It opened no indicator either, so none has to be closed.
    if (params) {
        AssembleBike(params->ModelVO, params->ConfigVO, aScreenshot);
    }
}

void ModelLoadCommand::ReleasePreviousBundles(const std::optional<std::string>& aNewModel)
{
    ModelLoaderProxy* proxy = GetModelProxy();
    // Without a new model the comparison is skipped and the current bundles are released in any
    // case. Reloading the model already on screen keeps them.
    if (!proxy || (aNewModel && proxy->GetCurrentBikeModel() == *aNewModel)) {
        return;
    }
    const std::shared_ptr<AssetMapVO>& mapping = proxy->GetCurrentBikeMapping();
    if (!mapping || mapping->AssetBundles.empty()) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* manager = facade ? facade->Retrieve<AssetManagerProxy>() : nullptr;
    if (manager) {
        // A copy, so the list handed to the manager does not depend on the proxy keeping this
        // mapping during the call.
        const std::vector<std::string> names = mapping->AssetBundles;
        manager->ClearAssetBundleCache(names, !aNewModel.has_value(), true);
    }
}

void ModelLoadCommand::RequestAssetBundles(const std::vector<std::string>& aBundleNames)
{
    auto request = std::make_shared<AssetManagerRequest>();
    request->Type = AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD;
    request->AssetBundleNames = aBundleNames;
    request->CompleteNotification = std::make_shared<Mvc::Notification>(ModelNotes::MODEL_BUNDLE_RESULT);
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

void ModelLoadCommand::AssembleBike(const std::shared_ptr<::ModelVO>& aModel, std::shared_ptr<ModelConfigVO> aConfig,
                                    bool aScreenshot)
{
    if (!aModel && !aConfig) {
        AppLogger::LogWarning("No data object in result!");
        FailLoad();
        return;
    }
    // Used unchecked below: OnBundleResult, the only caller, has already turned back a missing
    // proxy.
    ModelLoaderProxy* proxy = GetModelProxy();
    const std::string code = aModel ? aModel->Code : std::string();
    // The override forces a rebuild even for the current model, since OnBundleResult has just
    // replaced the cached templates.
    Engine::GameObject* bike = proxy->LoadDefaultModel(code, aModel ? ModelYearOf(*aModel) : 0, true);
    if (bike) {
        bike->SetName(code);
        if (aConfig) {
            if (aConfig->ModelColor) {
                // The colour comes before the parts, because AddParts skips entries whose
                // ModelColor differs from the bike's current colour.
                proxy->SetModelColor(aConfig->ModelColor, &aConfig->Parts);
            }
            proxy->AddParts(aConfig->Parts);
            // Conditions such as ShowIf ask what is on the bike, so they are checked once the
            // parts hang there.
            proxy->CheckDependencies(aConfig->Parts);
            aConfig->IsChanged = false;
            aConfig->IsSaved = true;
        } else {
            // A load by code brings no configuration. This one gives the bare model a carrier, so
            // the update request below goes out for it as well.
            aConfig = std::make_shared<ModelConfigVO>();
            aConfig->ModelData = aModel;
            aConfig->ModelId = code;
        }
    }

    std::optional<Engine::Ref<Engine::GameObject>> loaded;
    if (bike) {
        loaded = Engine::Ref<Engine::GameObject>(bike);
    }
    // Sent even when no bike came about; the optional is then empty, and receivers have to test
    // it.
    SendNotification(aScreenshot ? ModelNotes::MODEL_LOADED_FOR_SCREENSHOT : ModelNotes::MODEL_LOADED, loaded);
    if (aConfig) {
        aConfig->IsScreenshot = aScreenshot;
        SendNotification(ModelNotes::REQUEST_UPDATE_CONFIGURATION, aConfig);
    }
    SendNotification(CoreNotes::LOADING_FINISH, LOADER_TAG);
}

void ModelLoadCommand::FailLoad()
{
    // There is no count of open indicators: a finish on a closed one does nothing.
    SendNotification(CoreNotes::LOADING_FINISH, LOADER_TAG);
}

/*
 * Builds one asset manager request from a list of bundle names and, when it completes, clears the
 * segment asset cache and announces MODEL_ASSETS_UPDATED. The request handlers differ in the
 * request type and in the notification the request carries: downloads and deletes share one,
 * updates have their own. That notification comes back over the bus to OnDownloadDeleteResult or
 * OnUpdatedResult, which both end in HandleResult.
 */
#include "src/assets/commands/DownloadDeleteAssetsCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

void DownloadDeleteAssetsCommand::DownloadModels(const std::vector<std::string>& aBundleNames)
{
    AppLogger::LogWarning("DownloadDeleteAssetsCommand => {0}", std::string(ModelNotes::REQUEST_DOWLOAD_MODELS));
    HandleRequest(aBundleNames, false, ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT);
}

// Makes the same type of request as DownloadModels; the separate completion notification is what
// tells an update from a plain download.
void DownloadDeleteAssetsCommand::UpdateModels(const std::vector<std::string>& aBundleNames)
{
    AppLogger::LogWarning("DownloadDeleteAssetsCommand => {0}", std::string(ModelNotes::REQUEST_DOWLOAD_MODELS_UPDATE));
    HandleRequest(aBundleNames, false, ModelNotes::UPDATED_MODELS_RESULT);
}

void DownloadDeleteAssetsCommand::DeleteModels(const std::vector<std::string>& aBundleNames)
{
    AppLogger::LogWarning("DownloadDeleteAssetsCommand => {0}", std::string(ModelNotes::REQUEST_DELETE_MODELS));
    HandleRequest(aBundleNames, true, ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT);
}

void DownloadDeleteAssetsCommand::OnDownloadDeleteResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    AppLogger::LogWarning("DownloadDeleteAssetsCommand => {0}", std::string(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT));
    HandleResult(aResult);
}

void DownloadDeleteAssetsCommand::OnUpdatedResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    AppLogger::LogWarning("DownloadDeleteAssetsCommand => {0}", std::string(ModelNotes::UPDATED_MODELS_RESULT));
    HandleResult(aResult);
}

AssetManagerProxy* DownloadDeleteAssetsCommand::GetAssetManager()
{
    if (!_AssetManagerProxy) {
        if (Mvc::Facade* facade = GetFacade()) {
            _AssetManagerProxy = facade->Retrieve<AssetManagerProxy>();
        }
    }
    return _AssetManagerProxy;
}

void DownloadDeleteAssetsCommand::HandleRequest(const std::vector<std::string>& aBundleNames, bool aDeleteRequest,
                                                const std::string& aCompleteNotification)
{
    AssetManagerProxy* manager = GetAssetManager();
    // Nothing is queued in these cases, so no completion notification follows and a caller must
    // not wait for one.
    if (aBundleNames.empty() || !manager) {
        return;
    }
    auto request = std::make_shared<AssetManagerRequest>();
    request->AssetBundleNames = aBundleNames;
    request->Type =
        aDeleteRequest ? AssetManagerRequest::RequestType::DELETE : AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD;
    // Created without a body on purpose of the return path: AssetBundleCommand puts the result
    // into an empty body, and the result handlers here depend on receiving it.
    request->CompleteNotification = std::make_shared<Mvc::Notification>(aCompleteNotification);
    manager->AddAssetRequest(std::move(request));
}

void DownloadDeleteAssetsCommand::HandleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    const std::shared_ptr<AssetManagerRequestResult>& result = aResult;
    // A failed request completes with an empty body. Without a result the cache stays and nothing
    // is announced.
    if (!result) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    if (auto* segments = facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr) {
        // Has to come before the note, so that listeners asking for the asset status do not get
        // values cached before the change.
        segments->ResetAssetCache();
    }
    SendNotification(ModelNotes::MODEL_ASSETS_UPDATED, result);
}

#include "src/assets/commands/DownloadDeleteAssetsCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/AppLogger.h"

#include "platform/mvc/Facade.h"

void DownloadDeleteAssetsCommand::Execute(const Mvc::Notification& aNotification)
{
    const std::string& name = aNotification.GetName();
    AppLogger::LogWarning("DownloadDeleteAssetsCommand => {0}", name);
    const auto* names = aNotification.GetBody().As<std::vector<std::string>>();
    if (name == ModelNotes::REQUEST_DOWLOAD_MODELS) {
        if (names) {
            HandleRequest(*names, false, ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT);
        }
    } else if (name == ModelNotes::REQUEST_DOWLOAD_MODELS_UPDATE) {
        if (names) {
            HandleRequest(*names, false, ModelNotes::UPDATED_MODELS_RESULT);
        }
    } else if (name == ModelNotes::REQUEST_DELETE_MODELS) {
        if (names) {
            HandleRequest(*names, true, ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT);
        }
    } else if (name == ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT || name == ModelNotes::UPDATED_MODELS_RESULT) {
        HandleResult(aNotification.GetBody());
    }
}

AssetManagerProxy* DownloadDeleteAssetsCommand::GetAssetManager()
{
    if (!_AssetManagerProxy) {
        if (Mvc::Facade* facade = GetFacade()) {
            _AssetManagerProxy = facade->RetrieveProxy<AssetManagerProxy>(AssetManagerProxy::NAME);
        }
    }
    return _AssetManagerProxy;
}

void DownloadDeleteAssetsCommand::HandleRequest(const std::vector<std::string>& aBundleNames, bool aDeleteRequest,
                                                const std::string& aCompleteNotification)
{
    AssetManagerProxy* manager = GetAssetManager();
    if (aBundleNames.empty() || !manager) {
        return;
    }
    auto request = std::make_shared<AssetManagerRequest>();
    request->AssetBundleNames = aBundleNames;
    request->Type = aDeleteRequest ? AssetManagerRequest::RequestType::DELETE
                                   : AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD;
    request->CompleteNotification = std::make_shared<Mvc::Notification>(aCompleteNotification);
    manager->AddAssetRequest(std::move(request));
}

void DownloadDeleteAssetsCommand::HandleResult(const Mvc::Body& aBody)
{
    const std::shared_ptr<AssetManagerRequestResult> result = aBody.Record<AssetManagerRequestResult>();
    if (!result) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    if (auto* segments = facade ? facade->RetrieveProxy<SegmentAssetsProxy>(SegmentAssetsProxy::NAME) : nullptr) {
        segments->ResetAssetCache();
    }
    SendNotification(ModelNotes::MODEL_ASSETS_UPDATED, result);
}

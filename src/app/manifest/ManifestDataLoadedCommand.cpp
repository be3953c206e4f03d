/*
 * Turns a loaded manifest into loaded image bundles through a chain of asset requests.
 * HandleManifestLoaded posts a request whose completion notification leads back to Execute, and
 * HandleModelAssetUpdated reads the finished request's type to decide between asking for the load
 * and storing the result. Nothing is kept in members between these calls; the request inside the
 * result carries the state. Where a needed proxy or result is absent, or nothing is left to
 * request, DownloadDataComplete still sends the closing notification.
 */
#include "src/app/manifest/ManifestDataLoadedCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Notification.h"

namespace Bikeloft {

void ManifestDataLoadedCommand::Execute(const Mvc::Notification& aNotification)
{
    const std::string& name = aNotification.GetName();
    if (name == AssetManagerNotes::MANIFEST_LOADED || name == AssetManagerNotes::MANIFEST_RELOADED) {
        HandleManifestLoaded();
    } else if (name == BikeloftNotes::MANDATORY_BUNDLES_LOAD_RESULT ||
               name == BikeloftNotes::MANDATORY_BUNDLES_DOWNLOAD_RESULT) {
        HandleModelAssetUpdated(aNotification.GetBody().Record<AssetManagerRequestResult>());
    } else if (name == AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED) {
        DownloadDataComplete();
    }
}

// aType is an AssetManagerRequest::RequestType passed as int, since the header does not declare
// that type. aCompletion has to be a name that leads back to Execute, or the chain stops at this
// request.
void ManifestDataLoadedCommand::Request(int aType, const std::vector<std::string>& aNames,
                                        const std::string& aCompletion)
{
    auto request = std::make_shared<AssetManagerRequest>();
    request->Type = static_cast<AssetManagerRequest::RequestType>(aType);
    request->AssetBundleNames = aNames;
    request->CompleteNotification = std::make_shared<Mvc::Notification>(aCompletion);
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

void ManifestDataLoadedCommand::HandleManifestLoaded()
{
    auto* assets = Retrieve<AssetManagerProxy>();
    if (!assets) {
        DownloadDataComplete();
        return;
    }
    // With images a, b and c and only b missing, b alone is downloaded first; the load request
    // that follows names all three.
    const std::vector<std::string> all = assets->GetAssetBundleNamesOfType(MANDATORY_BUNDLE_TYPE);
    std::vector<std::string> missing;
    for (const std::string& bundle : all) {
        if (!assets->IsAssetDownloaded(bundle)) {
            missing.push_back(bundle);
        }
    }
    if (!missing.empty()) {
        Request(static_cast<int>(AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD), missing,
                BikeloftNotes::MANDATORY_BUNDLES_DOWNLOAD_RESULT);
    } else if (all.empty()) {
        // The manifest names no bundle of this type, so there is nothing to request.
        DownloadDataComplete();
    } else {
        Request(static_cast<int>(AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD), all,
                BikeloftNotes::MANDATORY_BUNDLES_LOAD_RESULT);
    }
}

void ManifestDataLoadedCommand::HandleModelAssetUpdated(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    if (!aResult || !aResult->Request) {
        AppLogger::LogWarning("No asset bundles returned from result!");
        DownloadDataComplete();
        return;
    }
    // A download result is not stored, because it covers just the bundles that were missing. The
    // follow-up request has the other type, so its result passes this branch and the chain ends.
    if (aResult->Request->Type == AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD) {
        auto* assets = Retrieve<AssetManagerProxy>();
        if (!assets) {
            DownloadDataComplete();
            return;
        }
        Request(static_cast<int>(AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD),
                assets->GetAssetBundleNamesOfType(MANDATORY_BUNDLE_TYPE), BikeloftNotes::MANDATORY_BUNDLES_LOAD_RESULT);
        return;
    }
    if (auto* segmentAssets = Retrieve<SegmentAssetsProxy>()) {
        segmentAssets->ImageAssetBundles(aResult->AssetBundles);
        segmentAssets->SetInitialized(true);
    }
    DownloadDataComplete();
}

void ManifestDataLoadedCommand::DownloadDataComplete()
{
    // Reset before the notification goes out, so that its receivers do not meet the old cache.
    if (auto* segmentAssets = Retrieve<SegmentAssetsProxy>()) {
        segmentAssets->ResetAssetCache();
    }
    SendNotification(BikeloftNotes::MANIFEST_DATA_LOADED);
}

} // namespace Bikeloft

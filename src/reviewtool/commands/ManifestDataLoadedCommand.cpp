/*
 * Works in two passes, each started by a notification. The first, on a loaded manifest or a
 * finished download, requests the image bundles; the second receives the result of that request,
 * hands the bundles to SegmentAssetsProxy and ends in DownloadDataComplete. Without image bundles
 * the first pass goes straight to that end. The application state is checked both before the
 * request and before the final announcement, since it can change while the request runs.
 */
#include "src/reviewtool/commands/ManifestDataLoadedCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/state/ApplicationState.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace ReviewTool {

namespace {

// The step belongs to start-up: a later update check or a repeated
// completion must neither fetch again nor announce the end a second time.
bool InManifestState()
{
    return ApplicationStateProxy::State()->State == ApplicationState::LOAD_MANIFEST;
}

} // namespace

void ManifestDataLoadedCommand::Execute(const Mvc::Notification& aNotification)
{
    const std::string& name = aNotification.GetName();
    if (name == AssetManagerNotes::MANIFEST_LOADED.GetName() ||
        name == AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED.GetName()) {
        if (InManifestState())
            RequestImageBundles();
    } else if (name == BikeloftReviewToolNotes::MANDATORY_BUNDLES_DOWNLOAD_RESULT.GetName() ||
               name == BikeloftReviewToolNotes::MANDATORY_BUNDLES_LOAD_RESULT.GetName()) {
        const auto* result = aNotification.GetBody().As<std::shared_ptr<AssetManagerRequestResult>>();
        // A body that holds no result is passed on as null, which TakeOverImageBundles treats as a
        // failure.
        TakeOverImageBundles(result ? *result : nullptr);
    }
}

std::vector<std::string> ManifestDataLoadedCommand::GetImageBundleNames() const
{
    auto* manager = Retrieve<AssetManagerProxy>();
    return manager ? manager->GetAssetBundleNamesOfType(AssetManagerProxy::IMAGES_TYPE) : std::vector<std::string>{};
}

// Keeps the order of aNames. Without a manager the list is empty, which reads the same as nothing
// left to fetch.
std::vector<std::string> ManifestDataLoadedCommand::GetMissingImageBundles(const std::vector<std::string>& aNames) const
{
    std::vector<std::string> missing;
    auto* manager = Retrieve<AssetManagerProxy>();
    if (!manager)
        return missing;
    for (const std::string& name : aNames) {
        // Any size other than 0 counts as missing, so a bundle needs a reported size of exactly 0
        // to be left out.
        if (manager->GetAssetFileSize(name, false, true, false) != 0)
            missing.push_back(name);
    }
    return missing;
}

void ManifestDataLoadedCommand::RequestImageBundles()
{
    const std::vector<std::string> names = GetImageBundleNames();
    std::vector<std::string> missing = GetMissingImageBundles(names);
    // With no image bundles there is no request and so no result to wait for; the step has to be
    // completed here.
    if (missing.empty() && names.empty()) {
        DownloadDataComplete(true);
        return;
    }
    auto request = std::make_shared<AssetManagerRequest>();
    // One request is sent, never both kinds. With bundles A, B and C of which only B has bytes to
    // fetch, it names B alone; with none to fetch, the other branch names all three. The
    // completion notification differs by branch, but Execute treats both alike.
    if (!missing.empty()) {
        // Bundles already stored are not loaded as well; only what came in reaches the proxy.
        request->Type = AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD;
        request->AssetBundleNames = std::move(missing);
        request->CompleteNotification = std::make_shared<Mvc::Notification>(
            std::string(BikeloftReviewToolNotes::MANDATORY_BUNDLES_DOWNLOAD_RESULT.GetName()));
    } else {
        request->Type = AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD;
        request->AssetBundleNames = names;
        request->CompleteNotification = std::make_shared<Mvc::Notification>(
            std::string(BikeloftReviewToolNotes::MANDATORY_BUNDLES_LOAD_RESULT.GetName()));
    }
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

void ManifestDataLoadedCommand::TakeOverImageBundles(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    // The check is on the names of the request, not on the returned bundles.
    if (!aResult || !aResult->Request || aResult->Request->AssetBundleNames.empty()) {
        AppLogger::LogWarning("No asset bundles returned from result!");
        DownloadDataComplete(false);
        return;
    }
    if (auto* segments = Retrieve<SegmentAssetsProxy>()) {
        // The bundles are set before the proxy is marked as initialized, so the flag is not raised
        // while they are still absent.
        segments->ImageAssetBundles(aResult->AssetBundles);
        segments->SetInitialized(true);
    }
    DownloadDataComplete(true);
}

// Common end of the step. The asset cache is reset on failure too, while the announcement needs
// both success and the manifest state; after a failure the state is therefore not moved on from
// here.
void ManifestDataLoadedCommand::DownloadDataComplete(bool aSuccess)
{
    if (auto* segments = Retrieve<SegmentAssetsProxy>())
        segments->ResetAssetCache();
    if (aSuccess && InManifestState())
        SendNotification(BikeloftReviewToolNotes::MANIFEST_DATA_LOADED);
}

} // namespace ReviewTool

/*
 * Runs the asset update check in two passes, told apart by the note's name. The request makes
 * AssetManagerProxy reload the manifests; MANIFEST_RELOADED then brings the command back to
 * collect the missing bundles and ask for their download. With none missing it sends
 * BUNDLE_DOWNLOAD_FINISHED itself, or StartPreloadCommand would be left waiting for the end of a
 * download that never began.
 */
#include "src/renderserver/commands/UpdateAssetsCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Server {

namespace {

// Keeps the order of first appearance: adding a, b, a leaves a, b. Segments and bikes can name the
// same bundle, which is to be requested once.
void AddOnce(std::vector<std::string>& aList, const std::string& aName)
{
    if (std::find(aList.begin(), aList.end(), aName) == aList.end()) {
        aList.push_back(aName);
    }
}

} // namespace

void UpdateAssetsCommand::Execute()
{
    const std::string& name = GetNotification().GetName();
    AppLogger::LogWarning("UpdateAssetsCommand -> " + name);
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    if (name == ModelNotes::REQUEST_UPDATE_ASSETS) {
        if (auto* assets = facade->Retrieve<AssetManagerProxy>()) {
            assets->ReloadManifests();
        }
        return;
    }
    if (name != AssetManagerNotes::MANIFEST_RELOADED) {
        return;
    }
    std::vector<std::string> bundles;
    if (auto* segmentAssets = facade->Retrieve<SegmentAssetsProxy>()) {
        // Statuses cached before the reload could still reflect the old manifests, so they are
        // dropped before being read.
        segmentAssets->ResetAssetCache();
        // A copy: the status queries below may rebuild the cached list.
        const SegmentAssetsProxy::StatusList statuses = segmentAssets->GetSegmentsStatus();
        for (const auto& status : statuses) {
            if (!status) {
                continue;
            }
            if (!segmentAssets->IsSceneAvailable(status->Segment)) {
                for (const std::string& bundle : segmentAssets->GetRequiredBundlesOfSegment(status->Segment, true)) {
                    AddOnce(bundles, bundle);
                }
            }
            // Bikes are checked even when the segment's scene is available, as their bundles can
            // be missing on their own.
            for (const auto& bike : status->SegmentBikes) {
                if (bike && !bike->Downloaded) {
                    for (const std::string& bundle : bike->AssetBundleNames) {
                        AddOnce(bundles, bundle);
                    }
                }
            }
        }
    }
    // Also reached without a SegmentAssetsProxy: the list is then empty and the update counts as
    // finished.
    if (bundles.empty()) {
        SendNotification(AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED);
        return;
    }
    AppLogger::LogWarning("Assets need updating: {0} to download", static_cast<int>(bundles.size()));
    SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS_UPDATE, bundles);
}

} // namespace Server

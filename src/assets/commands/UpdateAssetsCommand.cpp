/*
 * Finds the bundles the store lacks and asks for them, in two separate runs of Execute. A request
 * note starts a manifest reload; MANIFEST_RELOADED then leads to the list of missing bundles,
 * which goes out as a model update request. If nothing is missing, BUNDLE_DOWNLOAD_FINISHED is
 * sent at once, so listeners still get their end signal.
 */
#include "src/assets/commands/UpdateAssetsCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"

#include "platform/mvc/Facade.h"

#include <algorithm>

void UpdateAssetsCommand::Execute()
{
    const std::string& name = GetNotification().GetName();
    // The forced request takes the same path as the plain one.
    if (name == ModelNotes::REQUEST_UPDATE_ASSETS || name == ModelNotes::REQUEST_FORCE_UPDATE_ASSETS) {
        ReloadAssetManifests();
    } else if (name == AssetManagerNotes::MANIFEST_RELOADED) {
        CheckStatusOfAssetBundles();
    }
}

void UpdateAssetsCommand::ReloadAssetManifests()
{
    Mvc::Facade* facade = GetFacade();
    if (auto* manager = facade ? facade->Retrieve<AssetManagerProxy>() : nullptr) {
        manager->ReloadManifests();
    }
}

void UpdateAssetsCommand::CheckStatusOfAssetBundles()
{
    std::vector<std::string> names = GetListOfAssetBundles();
    if (names.empty()) {
        SendNotification(AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED);
        return;
    }
    SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS_UPDATE, std::move(names));
}

std::vector<std::string> UpdateAssetsCommand::GetListOfAssetBundles()
{
    std::vector<std::string> names;
    Mvc::Facade* facade = GetFacade();
    auto* segments = facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr;
    if (!segments) {
        return names;
    }
    // Bundles may be shared, so a name is added only once and keeps its first place: a, b, a gives
    // a, b.
    auto add = [&names](const std::string& aName) {
        if (std::find(names.begin(), names.end(), aName) == names.end()) {
            names.push_back(aName);
        }
    };
    // Must run before the statuses are read, or they could still show the state from before the
    // reload.
    segments->ResetAssetCache();
    for (const auto& status : segments->GetSegmentsStatus()) {
        // Names are gathered segment by segment: the scene's bundles if the scene is not
        // available, then those of each bike group not downloaded.
        if (!segments->IsSceneAvailable(status->Segment)) {
            for (const std::string& name : segments->GetRequiredBundlesOfSegment(status->Segment, true)) {
                add(name);
            }
        }
        for (const auto& bike : status->SegmentBikes) {
            if (!bike->Downloaded) {
                for (const std::string& name : bike->AssetBundleNames) {
                    add(name);
                }
            }
        }
    }
    return names;
}

void UpdateAssetsCommand::ReloadCurrentFeeds()
{
    Mvc::Facade* facade = GetFacade();
    if (auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr) {
        localization->ReloadLocale();
    }
}

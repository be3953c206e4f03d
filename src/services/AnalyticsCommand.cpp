/*
 * Reports asset-bundle downloads to the tracker. Register binds the start, cancel and error
 * notifications to one handler each, and each handler sends a single event in the download
 * category. Only the start handler looks anything up: GetSegmentOfBundleName searches the
 * catalogue's segments, using two proxies.
 */
#include "src/services/AnalyticsCommand.h"

#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/SharedViewNotes.h"
#include "src/services/TrackerUtil.h"

void AnalyticsCommand::Register(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand(AssetManagerNotes::BUNDLE_DOWNLOAD_STARTED,
                            &AnalyticsCommand::HandleAssetBundleDownloadStarted);
    aFacade.RegisterCommand(SharedViewNotes::DOWNLOAD_CANCELED, &AnalyticsCommand::HandleDownloadCanceled);
    aFacade.RegisterCommand(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR,
                            &AnalyticsCommand::HandleAssetBundleDownloadError);
}

void AnalyticsCommand::HandleAssetBundleDownloadStarted(const std::string& aName)
{
    TrackerUtil::TrackEvent(
        TrackerUtil::CAT_DOWNLOAD,
        TrackerUtil::Params{{TrackerUtil::ACTION_DOWNLOAD_START, aName},
                            {TrackerUtil::ACTION_SEGMENT, SegmentTables::EnumName(GetSegmentOfBundleName(aName))}});
}

void AnalyticsCommand::HandleDownloadCanceled()
{
    TrackerUtil::TrackEvent(TrackerUtil::CAT_DOWNLOAD, TrackerUtil::ACTION_CANCEL, "1");
}

void AnalyticsCommand::HandleAssetBundleDownloadError(const std::string& aErrorType)
{
    TrackerUtil::TrackEvent(TrackerUtil::CAT_DOWNLOAD, TrackerUtil::ACTION_ERROR, aErrorType);
}

// Also NONE when no segment matches, so a start event is still sent for an unknown bundle.
Segments AnalyticsCommand::GetSegmentOfBundleName(const std::string& aName) const
{
    auto* segmentAssets = Retrieve<SegmentAssetsProxy>();
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (!segmentAssets || !catalogue) {
        return Segments::NONE;
    }
    const auto& mapping = segmentAssets->GetSegmentAssetBikeMapping();
    // Bike groups are searched in all segments before any scene or shared bundle name is compared.
    // The first match in catalogue order wins, so a bundle used by two segments counts for the
    // earlier one.
    for (const auto& segment : catalogue->GetSegments()) {
        // A null segment gets the end iterator, so the test below skips it just like a segment
        // without a mapping.
        auto groups = segment ? mapping.find(segment->SegmentID) : mapping.end();
        if (groups != mapping.end() && SegmentAssetsProxy::GetAssetBikeMappingVO({aName}, groups->second)) {
            return segment->SegmentID;
        }
    }
    for (const auto& segment : catalogue->GetSegments()) {
        if (segment && (aName == SegmentAssetsProxy::GetSceneBundleName(segment->SegmentID) ||
                        aName == SegmentAssetsProxy::GetSegmentAssetBundleName(segment->SegmentID))) {
            return segment->SegmentID;
        }
    }
    return Segments::NONE;
}

#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>
#include <vector>

class AssetManagerRequestResult;

namespace ReviewTool {

// The manifest step's end: brings the manifest's image bundles onto the
// device and into memory, hands them to the segment-assets proxy and then
// announces "BikeloftReviewToolNotes.ManifestDataLoaded". The manifests
// arrive as a reload, so the step also follows the update check's
// "AssetManagerNotesBundleDownloadFinished".
class ManifestDataLoadedCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

    // The manifest's image bundles, in manifest order, and which of them
    // still have bytes to fetch.
    std::vector<std::string> GetImageBundleNames() const;
    std::vector<std::string> GetMissingImageBundles(const std::vector<std::string>& aNames) const;

private:
    void RequestImageBundles();
    void TakeOverImageBundles(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void DownloadDataComplete(bool aSuccess);
};

} // namespace ReviewTool

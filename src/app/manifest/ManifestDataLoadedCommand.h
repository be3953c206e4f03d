#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>
#include <vector>

class AssetManagerRequestResult;

namespace Bikeloft {

// After a manifest load: downloads the missing "images" bundles, loads all
// of them into the segment asset proxy, and ends in
// "Bikeloft.ManifestDataLoaded". A finished bundle download also ends there.
class ManifestDataLoadedCommand : public Mvc::SimpleCommand {
public:
    static constexpr const char* MANDATORY_BUNDLE_TYPE = "images";

    void Execute(const Mvc::Notification& aNotification) override;

private:
    void HandleManifestLoaded();
    void HandleModelAssetUpdated(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void DownloadDataComplete();
    void Request(int aType, const std::vector<std::string>& aNames, const std::string& aCompletion);
};

} // namespace Bikeloft

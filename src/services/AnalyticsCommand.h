#pragma once

#include "src/catalogue/Segments.h"

#include "platform/mvc/Facade.h"
#include "platform/mvc/SimpleCommand.h"

#include <string>

// Turns asset-bundle download notifications into analytics events.
class AnalyticsCommand : public Mvc::SimpleCommand {
public:
    // Maps the command's three notifications on aFacade.
    static void Register(Mvc::Facade& aFacade);

    void HandleAssetBundleDownloadStarted(const std::string& aName);
    void HandleDownloadCanceled();
    void HandleAssetBundleDownloadError(const std::string& aErrorType);

    // The segment whose bike groups, scene bundle or shared bundle use the
    // bundle; NONE without the catalogue or the segment-assets proxy.
    Segments GetSegmentOfBundleName(const std::string& aName) const;
};

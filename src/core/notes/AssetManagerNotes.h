#pragma once

#include "platform/mvc/Note.h"

#include <memory>
#include <string>

class AssetManagerDownloadProgress;
class AssetManagerRequest;
class AssetManagerRequestError;
class AssetManagerRequestResult;

namespace Mvc {
class Facade;
}

// Notifications of the asset manager; its names join table and event without a dot.
class AssetManagerNotes {
public:
    static constexpr const char* NAME = "AssetManagerNotes";

    static constexpr Mvc::Note<> INITIALIZED{"AssetManagerNotesInitialized"};
    static constexpr Mvc::Note<> MANIFEST_LOADED{"AssetManagerNotesManifestLoaded"};
    static constexpr Mvc::Note<> MANIFEST_RELOADED{"AssetManagerNotesManifestReloaded"};
    static constexpr Mvc::Note<> MANIFEST_LOADING_FAILED{"AssetManagerNotesManifestLoadingFailed"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequest>> ADD_REQUEST{"AssetManagerNotesAddRequest"};
    // One notification for both: a result body for a finished request, none
    // once the queue has emptied (ASSET_REQUESTS_COMPLETE names that use).
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> ASSET_REQUEST_RESULT{
        "AssetManagerNotesAssetRequestResult"};
    static constexpr const auto& ASSET_REQUESTS_COMPLETE = ASSET_REQUEST_RESULT;
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestError>> ASSET_REQUEST_ERROR{
        "AssetManagerNotesAssetRequestError"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerDownloadProgress>> DOWNLOAD_STARTED{
        "AssetManagerNotesDownloadStarted"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerDownloadProgress>> DOWNLOAD_FINISHED{
        "AssetManagerNotesDownloadFinished"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerDownloadProgress>> DOWNLOAD_PROGRESS{
        "AssetManagerNotesDownloadProgress"};
    static constexpr Mvc::Note<std::string> BUNDLE_DOWNLOAD_STARTED{"AssetManagerNotesBundleDownloadStarted"};
    static constexpr Mvc::Note<> BUNDLE_DOWNLOAD_FINISHED{"AssetManagerNotesBundleDownloadFinished"};
    static constexpr Mvc::Note<std::string> BUNDLE_DOWNLOAD_ERROR{"AssetManagerNotesBundleDownloadError"};

    // The command bindings; defined by the start-up (src/startup/notes), which
    // hands them to every ApplicationFacade.
    static void Register(Mvc::Facade& aFacade);
};

#pragma once

namespace Mvc {
class Facade;
}

// Notifications of the asset manager; its names join table and event without a dot.
class AssetManagerNotes {
public:
    static constexpr const char* NAME = "AssetManagerNotes";

    static constexpr const char* INITIALIZED = "AssetManagerNotesInitialized";
    static constexpr const char* MANIFEST_LOADED = "AssetManagerNotesManifestLoaded";
    static constexpr const char* MANIFEST_RELOADED = "AssetManagerNotesManifestReloaded";
    static constexpr const char* MANIFEST_LOADING_FAILED = "AssetManagerNotesManifestLoadingFailed";
    static constexpr const char* ADD_REQUEST = "AssetManagerNotesAddRequest";
    // One name for both: a result body for a finished request, none once the queue has emptied.
    static constexpr const char* ASSET_REQUEST_RESULT = "AssetManagerNotesAssetRequestResult";
    static constexpr const char* ASSET_REQUESTS_COMPLETE = "AssetManagerNotesAssetRequestResult";
    static constexpr const char* ASSET_REQUEST_ERROR = "AssetManagerNotesAssetRequestError";
    static constexpr const char* DOWNLOAD_STARTED = "AssetManagerNotesDownloadStarted";
    static constexpr const char* DOWNLOAD_FINISHED = "AssetManagerNotesDownloadFinished";
    static constexpr const char* DOWNLOAD_PROGRESS = "AssetManagerNotesDownloadProgress";
    static constexpr const char* BUNDLE_DOWNLOAD_STARTED = "AssetManagerNotesBundleDownloadStarted";
    static constexpr const char* BUNDLE_DOWNLOAD_FINISHED = "AssetManagerNotesBundleDownloadFinished";
    static constexpr const char* BUNDLE_DOWNLOAD_ERROR = "AssetManagerNotesBundleDownloadError";

    static void Register(Mvc::Facade& aFacade);
};

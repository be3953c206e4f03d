#pragma once

#include <cstdint>

#include "src/assets/AssetDownloadItemVO.h"
#include "src/assets/AssetFileManifestVO.h"
#include "src/assets/AssetManagerDownloadProgress.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestError.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/AssetRequestItemVO.h"
#include "src/assets/CachedAssetBundleVO.h"
#include "src/core/notes/FeedTypes.h"

#include "platform/content/AssetBundleManifest.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvc/Proxy.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CoreBehaviour;

namespace Net {
class WebRequest;
}

// Everything the system knows about engine asset bundles: the asset file
// manifest (the bundle files of this platform on the assets server, with
// sizes and hashes), the engine's dependency manifest, the local store of
// downloaded files under the app data folder, the cache of loaded bundles,
// and the queue of bundle requests, served one at a time. Its routines run on
// the application behaviour it was made with.
//
// Store layout: <app data>/assetbundles[_staging]/<structure version>/
// <flattened file path>/<hash>. Every store path is built from checked names
// and joined with Os::SafeJoin; a downloaded file is stored only when its
// length and SHA-256 match the manifest.
class AssetManagerProxy : public Mvc::Proxy {
public:
    using AssetFileManifestVO = ::AssetFileManifestVO;
    using CachedAssetBundleVO = ::CachedAssetBundleVO;
    using AssetManagerRequest = ::AssetManagerRequest;
    using AssetManagerRequestResult = ::AssetManagerRequestResult;
    using AssetManagerRequestError = ::AssetManagerRequestError;
    using AssetRequestItemVO = ::AssetRequestItemVO;
    using AssetDownloadItemVO = ::AssetDownloadItemVO;
    using AssetManagerDownloadProgress = ::AssetManagerDownloadProgress;
    using ErrorType = AssetManagerRequestError::ErrorType;
    using RequestType = AssetManagerRequest::RequestType;
    using ManifestEntry = std::shared_ptr<AssetFileManifestVO>;

    static constexpr const char* NAME = "AssetManagerProxy";

    // The assets roots are settings: the application data's "contentNetwork"
    // ("assetsProduction", "assetsStaging") replaces these defaults, which
    // name no real host.
    static constexpr const char* DEFAULT_SERVER_PATH = "https://content.invalid/configurator-data/prod/bikeloft/";
    static constexpr const char* DEFAULT_SERVER_PATH_STAGING = "https://content.invalid/data/korvani-unifold/assets/";
    // The production or the staging assets root: the setting, else the default.
    static std::string GetConfiguredServerPath(bool aStaging);
    static constexpr const char* STORE_FOLDER = "assetbundles";
    static constexpr const char* STAGING_SUFFIX = "_staging";
    static constexpr const char* INITIAL_STRUCTURE_VERSION = "v1.2";
    static constexpr const char* INITIAL_MANIFEST_VERSION = "v1.0";
    static constexpr const char* MANIFEST_TYPE = "manifest";
    static constexpr const char* IMAGES_TYPE = "images";
    // A bundle file may be large; the default HTTP time-out would cut it off.
    static constexpr std::chrono::minutes DOWNLOAD_TIMEOUT{15};

    explicit AssetManagerProxy(CoreBehaviour* aBehaviour);
    ~AssetManagerProxy() override;

    // --- Properties --------------------------------------------------------------
    // Manifests loaded, or their loading failed for good.
    bool IsInitialized() const { return _Initialized; }
    bool IsStaging() const { return _isStaging; }
    void SetIsStaging(bool aValue) { _isStaging = aValue; }
    // Ends in "/". When unset, the staging or production root, kept from then on.
    const std::string& GetServerPath();
    void SetServerPath(const std::string& aValue) { _ServerPath = aValue; }
    // Null once the behaviour is gone.
    CoreBehaviour* GetAppBehaviour() const { return _behaviour.Get(); }
    // The content version of the asset file manifest.
    const std::string& GetAssetFileVersion() const { return _AssetFileManifestVersion; }
    const std::string& GetAssetFileStructureVersion() const { return _AssetFileStructureVersion; }
    bool IsLoading() const { return _isLoading; }
    bool IsRequesting() const { return _isRequesting; }

    // --- Manifests ---------------------------------------------------------------
    // Ends in "AssetManagerNotesManifestLoaded" or "AssetManagerNotesManifestLoadingFailed".
    void LoadManifests();
    // Ends in "AssetManagerNotesManifestReloaded" or "AssetManagerNotesManifestLoadingFailed".
    void ReloadManifests();
    // The feed loader's callbacks.
    void OnAssetManifestLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);
    void OnDataLoadingFailed(const std::string& aMessage, FeedTypes aType);

    // Null before the dependency manifest is loaded.
    const Engine::AssetBundleManifest* GetAssetBundleManifest() const { return _AssetBundleManifest.get(); }
    // Empty before the file manifest is loaded.
    const std::vector<ManifestEntry>& GetAssetFileManifest() const { return _AssetFileManifest; }
    bool HasAssetFileManifest() const { return _hasAssetFileManifest; }

    // First match in manifest order.
    ManifestEntry GetAssetFileByAssetBundleName(const std::string& aBundleName) const;
    ManifestEntry GetAssetFileByFilePath(const std::string& aFilePath) const;
    std::vector<ManifestEntry> GetAssetFilesByType(const std::string& aType) const;
    std::vector<std::string> GetAssetBundleNamesOfType(const std::string& aType) const;

    // --- Store -------------------------------------------------------------------
    // The store folder of the structure version in force at the first call;
    // other structure versions' folders are deleted then.
    std::filesystem::path GetDataFolder();
    // The entry's folder, or with aCheckFileExists the stored file if it
    // exists. None for an entry without hash or path.
    std::optional<std::filesystem::path> GetStoredFilePath(const AssetFileManifestVO* aAssetVO, bool aCheckFileExists);
    // With aCheckFileHash whether the file of the entry's hash exists, else whether its folder does.
    bool IsFileDownloaded(const AssetFileManifestVO* aAssetVO, bool aCheckFileHash);
    // Bytes, -1 when a manifest is missing or the bundle is not listed.
    std::int64_t GetAssetFileSize(const std::string& aBundleName, bool aIncludeDependencies, bool aSkipDownloaded,
                                  bool aSkipMainBundle);
    // The bundle and all its dependencies are stored.
    bool IsAssetDownloaded(const std::string& aBundleName);
    // Removes the entry's stored files and folder; false after an I/O error,
    // which is also recorded on the head request unless aSilentDelete.
    bool DeleteFile(const AssetFileManifestVO* aItem, bool aSilentDelete);

    // --- Cache -------------------------------------------------------------------
    // A found record's count is raised by one.
    std::shared_ptr<CachedAssetBundleVO> GetCachedBundleByName(const std::string& aBundleName);
    bool HasCachedBundleByName(const std::string& aBundleName) const;
    void AddBundleToCache(Engine::AssetBundle* aBundle, const std::string& aBundleName, int aRefCount);
    void ClearAssetBundleCache(const std::vector<std::string>& aBundleNames, bool aClearDependencies,
                               bool aForceClearReferences);
    const std::vector<std::shared_ptr<CachedAssetBundleVO>>& GetAssetBundleCache() const { return _AssetBundleCache; }

    // --- Requests ----------------------------------------------------------------
    // A request that has nothing to wait for completes inside this call.
    void AddAssetRequest(std::shared_ptr<AssetManagerRequest> aRequest);
    // Aborts the running download and ends every queued request with DOWNLOAD_ABORTED.
    void CancelDownloads();
    // Why the last bundle that failed to download or to load failed
    // ("bundle NAME: reason"); empty while none has.
    const std::string& GetLastLoadError() const { return _lastLoadError; }

private:
    // Manifests
    Engine::Routine LoadAssetBundleManifest(std::weak_ptr<bool> aAlive);
    void CheckManifestsLoaded();
    bool HasManifests() const { return _hasAssetFileManifest && _AssetBundleManifest != nullptr; }
    void ReleaseCachedBundle(const std::string& aBundleName);
    std::filesystem::path GetStoreRoot() const;
    void DeleteOtherStructureFolders(const std::filesystem::path& aRoot);
    std::vector<ManifestEntry> GetListedDependencies(const std::string& aBundleName) const;

    // Requests
    void StartNextAssetRequest();
    void CheckRequestsComplete();
    void AddAssetRequestError(ErrorType aErrorType, bool addToAll);
    void AddAssetRequestResult(Engine::AssetBundle* aBundle, const std::string& aBundleName);
    void RetrieveAssetBundle(const std::string& aBundleName);
    Engine::Routine LoadAssetBundlesFromFile(std::weak_ptr<bool> aAlive, std::shared_ptr<AssetRequestItemVO> aItem,
                                             ManifestEntry aAssetBundle, std::vector<ManifestEntry> aDependencies);
    std::shared_ptr<AssetRequestItemVO> GetHead() const;

    // Downloads
    void DownloadAssetBundle(const std::string& aBundleName);
    void AddDownloadRequest(const ManifestEntry& aItem, const std::string& aAssetBundleName);
    void StartDownloading();
    void DownloadNextItem();
    Engine::Routine DownloadFile(std::weak_ptr<bool> aAlive, std::shared_ptr<AssetDownloadItemVO> aItemVO,
                                 unsigned aStep);
    bool StoreDownloadedFile(const AssetDownloadItemVO& aItemVO, const Net::WebRequest& aRequest, bool& aStorageFailed);
    void CheckDownloadComplete(const std::shared_ptr<AssetDownloadItemVO>& aItem);
    Engine::Routine DownloadProgressWatcher(std::weak_ptr<bool> aAlive, unsigned aStep);
    std::shared_ptr<AssetManagerDownloadProgress> GetProgressParams(float aProgress) const;
    void DeleteAssetBundles(const std::vector<std::string>& aBundleNames);
    std::vector<ManifestEntry> KeepSharedFiles(std::vector<ManifestEntry> aDeleteList);
    void DeleteStoredFilesOf(const AssetRequestItemVO& aItem);

    bool _isLoading = false;
    bool _isLoadingManifests = false;
    bool _isReloading = false;
    bool _isRequesting = false;
    bool _Initialized = false;
    float _totalDownloads = 0.0f;
    std::optional<std::filesystem::path> _DataFolder;
    std::string _ServerPath;
    bool _isStaging = false;
    std::string _AssetFileStructureVersion = INITIAL_STRUCTURE_VERSION;
    std::string _AssetFileManifestVersion = INITIAL_MANIFEST_VERSION;
    std::shared_ptr<Net::WebRequest> _CurrentRequest;
    std::shared_ptr<Engine::AssetBundleManifest> _AssetBundleManifest;
    std::vector<ManifestEntry> _AssetFileManifest;
    bool _hasAssetFileManifest = false;
    std::vector<std::shared_ptr<AssetRequestItemVO>> _AssetRequestQueue;
    std::vector<std::shared_ptr<AssetDownloadItemVO>> _DownloadQueue;
    std::vector<std::shared_ptr<CachedAssetBundleVO>> _AssetBundleCache;

    // Counts download steps and cancels, so that a routine of an ended step
    // never acts on a later one.
    unsigned _downloadStep = 0;
    Engine::Ref<CoreBehaviour> _behaviour;
    // Routines and feed callbacks check it after each wait: the proxy may be gone by then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::string _lastLoadError;
};

/*
 * Loads the two manifests and answers queries on them. LoadManifests asks the feed loader for the
 * file list; OnAssetManifestLoaded keeps its entries and starts LoadAssetBundleManifest, which
 * fetches, checks, stores and loads the bundle holding the dependency manifest. The list has to
 * come first, because that bundle's path, size and hash are taken from it. CheckManifestsLoaded
 * ends a good load and OnDataLoadingFailed a bad one; both clear _isLoadingManifests and set
 * _Initialized. The queries scan the list in order and find nothing while it is empty.
 */
#include "src/assets/AssetManagerProxy.h"

#include "src/assets/AssetFileChecks.h"
#include "src/assets/AssetFileManifestReader.h"
#include "src/assets/PlatformUtilities.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/FeedItemVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/AssetBundleCreateRequest.h"
#include "platform/engine/JsonLimited.h"
#include "platform/mvc/Facade.h"
#include "platform/net/WebRequest.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

namespace {

// Any gap on the way to the value gives the default, including text that does not parse and a
// value that is empty or not a string.
std::string ReadAssetsRootSetting(const char* aKey, const char* aDefault)
{
    auto text = ResourceLoader::ReadText(ProductDataProxy::APP_DATA_RESOURCE);
    if (!text) {
        return aDefault;
    }
    const nlohmann::json document = Engine::ReadJsonLimited(*text, Engine::JsonKind::Asset, "application data");
    if (!document.is_object() || !document.contains(CachingLoaderProxy::CONTENT_NETWORK_KEY)) {
        return aDefault;
    }
    const nlohmann::json& settings = document[CachingLoaderProxy::CONTENT_NETWORK_KEY];
    // The order matters: contains guards the lookup on a const object, and is_string guards get,
    // which throws on another type.
    if (settings.is_object() && settings.contains(aKey) && settings[aKey].is_string() &&
        !settings[aKey].get<std::string>().empty()) {
        return settings[aKey].get<std::string>();
    }
    return aDefault;
}

} // namespace

AssetManagerProxy::AssetManagerProxy(CoreBehaviour* aBehaviour) : Mvc::Proxy(NAME), _behaviour(aBehaviour)
{}

// Pending callbacks and routines hold a weak reference to this flag beside a raw this; clearing it
// stops them even where a lock still succeeds.
AssetManagerProxy::~AssetManagerProxy()
{
    *_alive = false;
}

std::string AssetManagerProxy::GetConfiguredServerPath(bool aStaging)
{
    return aStaging ? ReadAssetsRootSetting("assetsStaging", DEFAULT_SERVER_PATH_STAGING)
                    : ReadAssetsRootSetting("assetsProduction", DEFAULT_SERVER_PATH);
}

const std::string& AssetManagerProxy::GetServerPath()
{
    // The root is read once, so a later SetIsStaging does not change it until SetServerPath is
    // given an empty string.
    if (_ServerPath.empty()) {
        _ServerPath = GetConfiguredServerPath(_isStaging);
    }
    return _ServerPath;
}

// --- Manifests ----------------------------------------------------------------------

void AssetManagerProxy::LoadManifests()
{
    // A failed load also sets _Initialized, so calling this again after a failure does nothing;
    // ReloadManifests clears the flag first.
    if (_isLoadingManifests || _Initialized) {
        return;
    }
    AppLogger::Log("Start LoadManifests");
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr;
    if (!loader) {
        return;
    }
    _isLoadingManifests = true;

    std::weak_ptr<bool> alive = _alive;
    auto item = std::make_shared<FeedItemVO>(
        "", FeedTypes::ASSETFILEMANIFEST,
        [this, alive](const std::string& aId, FeedTypes aType, const std::string& aObj) {
            if (auto guard = alive.lock(); guard && *guard) {
                OnAssetManifestLoaded(aId, aType, aObj);
            }
        },
        [this, alive](const std::string& aMessage, FeedTypes aType) {
            if (auto guard = alive.lock(); guard && *guard) {
                OnDataLoadingFailed(aMessage, aType);
            }
        });
    // The folder follows the last manifest read: "v1.2" at first, but after a manifest that says
    // "v1.3" a reload asks the "v1.3" folder.
    item->OverrideServerUrl = GetServerPath() + _AssetFileStructureVersion + "/";
    loader->AddRequest(item);
    loader->StartLoading(1, 1);
}

void AssetManagerProxy::ReloadManifests()
{
    _Initialized = false;
    _isReloading = true;
    const std::vector<ManifestEntry> manifests = GetAssetFilesByType(MANIFEST_TYPE);
    if (!manifests.empty()) {
        ClearAssetBundleCache({manifests.front()->AssetBundleName}, true, true);
    }
    LoadManifests();
}

void AssetManagerProxy::OnAssetManifestLoaded(const std::string&, FeedTypes, const std::string& aObj)
{
    const std::string platform = PlatformUtilities::GetPlatformName();
    AssetFileManifestReader::Result read =
        AssetFileManifestReader::Read(aObj, platform, _AssetFileStructureVersion, _AssetFileManifestVersion);
    // A refused document leaves the versions and entries of an earlier load as they were.
    if (!read.Error.empty()) {
        AppLogger::LogWarning("Asset Manifest file corrupt or missing: {0}", read.Error);
        OnDataLoadingFailed("Asset Manifest file corrupt or missing", FeedTypes::ASSETFILEMANIFEST);
        return;
    }
    // The structure version must be in place before the routine starts, which builds its URL and
    // store path from it.
    _AssetFileStructureVersion = read.StructureVersion;
    _AssetFileManifestVersion = read.ManifestVersion;
    _AssetFileManifest = std::move(read.Entries);
    _hasAssetFileManifest = true;
    AppLogger::LogWarning("Asset platform: {0}", platform);

    CoreBehaviour* behaviour = _behaviour.Get();
    // Without a behaviour to run the routine the load has to end as failed; otherwise
    // _isLoadingManifests would stay set and block later loads.
    if (!behaviour || !behaviour->StartCoroutine(LoadAssetBundleManifest(_alive))) {
        OnDataLoadingFailed("No AssetBundleManifest loaded! Kinda fatal error here!", FeedTypes::ASSETFILEMANIFEST);
    }
}

void AssetManagerProxy::OnDataLoadingFailed(const std::string& aMessage, FeedTypes)
{
    // The flags change before the notification, so a listener that calls ReloadManifests from it
    // is not stopped by the guard in LoadManifests.
    _isLoadingManifests = false;
    _Initialized = true;
    AppLogger::LogWarning("MANIFEST_LOADING_FAILED: " + aMessage);
    SendNotification(AssetManagerNotes::MANIFEST_LOADING_FAILED);
}

// Tries the download first, then loads whatever stored file bears the entry's hash, so a failed
// download can still end well with a copy from an earlier run. Only the first entry of the
// manifest type is used.
Engine::Routine AssetManagerProxy::LoadAssetBundleManifest(std::weak_ptr<bool> aAlive)
{
    const std::vector<ManifestEntry> manifests = GetAssetFilesByType(MANIFEST_TYPE);
    if (!manifests.empty()) {
        // The copied shared pointer keeps the entry alive across the waits, even if the list is
        // replaced meanwhile.
        const ManifestEntry entry = manifests.front();
        // FilePath brings its own leading "/": "v1.2" and "/a/b" give "v1.2/a/b" below the root.
        const std::string url = GetServerPath() + _AssetFileStructureVersion + entry->FilePath;
        AppLogger::Log("Loading AssetBundleManifest from URL: {0}", url);
        std::shared_ptr<Net::WebRequest> request = Net::WebRequest::Get(url);
        request->SetTimeout(DOWNLOAD_TIMEOUT);
        co_await request->SendWebRequest();
        if (auto guard = aAlive.lock(); !guard || !*guard) {
            co_return;
        }

        // Without a hash or path both stay empty, and nothing is stored or loaded.
        const std::optional<std::filesystem::path> folder = GetStoredFilePath(entry.get(), false);
        const std::optional<std::filesystem::path> file =
            folder ? Os::SafeJoin(*folder, entry->Hash) : std::optional<std::filesystem::path>();
        // 404 is the one status tested; a body sent with another goes on to the size and hash
        // checks, which decide whether it is stored.
        if (!request->IsDone() || request->IsNetworkError() || request->GetResponseCode() == 404) {
            AppLogger::LogWarning("Download of Manifest failed! - error: {0}", request->GetError());
        } else if (file && AssetFileChecks::IsSizeAccepted(request->GetData().size(), entry->Size)) {
            if (!AssetFileChecks::IsSameFile(request->GetData(), entry->Size, entry->Hash)) {
                AppLogger::LogWarning("Manifest from {0} does not match its hash; not stored", url);
            } else {
                std::string error;
                AppLogger::Log("Saving Manifest to disk: {0}", file->string());
                if (!Os::EnsureFolder(*folder, &error) || !Os::WriteFileAtomic(*file, request->GetData(), &error)) {
                    AppLogger::LogWarning("Error storing file: {0} - error: {1}", file->string(), error);
                }
            }
        }

        std::error_code ec;
        if (file && std::filesystem::is_regular_file(*file, ec)) {
            // A bundle of the same name still loaded would make the load fail
            // and cost us a good stored file.
            ReleaseCachedBundle(entry->AssetBundleName);
            auto load = Engine::AssetBundle::LoadFromFileAsync(*file);
            co_await load;
            if (auto guard = aAlive.lock(); !guard || !*guard) {
                co_return;
            }
            if (Engine::AssetBundle* bundle = load->GetAssetBundle()) {
                AddBundleToCache(bundle, entry->AssetBundleName, 1);
                if (auto manifest = bundle->LoadAsset<Engine::AssetBundleManifest>(
                        std::string(Engine::AssetBundleManifest::kAssetName))) {
                    _AssetBundleManifest = manifest;
                }
            } else {
                // A file that does not load as a bundle is removed, so that the next load does not
                // try it again.
                DeleteFile(entry.get(), true);
            }
        } else {
            AppLogger::LogWarning("No AssetBundleManifest stored locally at: {0}", file ? file->string() : "");
        }
    }

    if (!_AssetBundleManifest) {
        OnDataLoadingFailed("No AssetBundleManifest loaded! Kinda fatal error here!", FeedTypes::ASSETFILEMANIFEST);
        co_return;
    }
    CheckManifestsLoaded();
}

void AssetManagerProxy::CheckManifestsLoaded()
{
    // The reader accepts an "assets" list with nothing for this platform, so the empty case is
    // tested here as well.
    if (_AssetFileManifest.empty() || !_AssetBundleManifest) {
        // Without this the load would never end.
        OnDataLoadingFailed("Asset Manifest file corrupt or missing", FeedTypes::ASSETFILEMANIFEST);
        return;
    }
    _isLoadingManifests = false;
    _Initialized = true;
    SendNotification(_isReloading ? AssetManagerNotes::MANIFEST_RELOADED : AssetManagerNotes::MANIFEST_LOADED);
    _isReloading = false;
}

// --- Manifest queries -----------------------------------------------------------------

AssetManagerProxy::ManifestEntry AssetManagerProxy::GetAssetFileByAssetBundleName(const std::string& aBundleName) const
{
    for (const ManifestEntry& entry : _AssetFileManifest) {
        if (entry->AssetBundleName == aBundleName) {
            return entry;
        }
    }
    return nullptr;
}

AssetManagerProxy::ManifestEntry AssetManagerProxy::GetAssetFileByFilePath(const std::string& aFilePath) const
{
    // The match is exact, so a leading "/" and letter case count.
    for (const ManifestEntry& entry : _AssetFileManifest) {
        if (entry->FilePath == aFilePath) {
            return entry;
        }
    }
    return nullptr;
}

std::vector<AssetManagerProxy::ManifestEntry> AssetManagerProxy::GetAssetFilesByType(const std::string& aType) const
{
    std::vector<ManifestEntry> found;
    // The returned pointers share the entries, which stay valid after a reload replaces the list.
    for (const ManifestEntry& entry : _AssetFileManifest) {
        if (entry->Type == aType) {
            found.push_back(entry);
        }
    }
    return found;
}

std::vector<std::string> AssetManagerProxy::GetAssetBundleNamesOfType(const std::string& aType) const
{
    std::vector<std::string> names;
    // A name that several entries of the type carry comes back several times.
    for (const ManifestEntry& entry : GetAssetFilesByType(aType)) {
        names.push_back(entry->AssetBundleName);
    }
    return names;
}

std::vector<AssetManagerProxy::ManifestEntry>
AssetManagerProxy::GetListedDependencies(const std::string& aBundleName) const
{
    std::vector<ManifestEntry> listed;
    if (!_AssetBundleManifest) {
        return listed;
    }
    for (const std::string& name : _AssetBundleManifest->GetAllDependencies(aBundleName)) {
        // Names the file manifest does not list are dropped without notice, so the result can be
        // shorter than the engine's own list.
        if (ManifestEntry entry = GetAssetFileByAssetBundleName(name)) {
            listed.push_back(entry);
        }
    }
    return listed;
}

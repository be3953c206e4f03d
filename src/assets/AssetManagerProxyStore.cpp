/*
 * Keeps downloaded asset files on disk and loaded bundles in memory. A file lies at store root,
 * structure version, StoredFilePath and then Hash, and GetStoredFilePath turns a manifest entry
 * into that path for the other methods here. Since the hash is the file name, finding the file
 * tells that this version is stored, without reading it. The cache holds one record per bundle
 * name; GetCachedBundleByName counts a use with each hit, whereas HasCachedBundleByName only
 * looks.
 */
#include "src/assets/AssetManagerProxy.h"

#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/IOUtils.h"

#include "platform/content/AssetBundle.h"
#include "platform/os/Files.h"

#include <algorithm>

namespace fs = std::filesystem;

// --- Store ------------------------------------------------------------------------------

fs::path AssetManagerProxy::GetStoreRoot() const
{
    // Staging files get a folder of their own beside the normal one, so the two sets do not mix.
    return fs::path(IOUtils::GetAppDataPath()) / (std::string(STORE_FOLDER) + (_isStaging ? STAGING_SUFFIX : ""));
}

fs::path AssetManagerProxy::GetDataFolder()
{
    // Later calls return here, so the clean-up and the folder's creation run once for as long as
    // _DataFolder is set.
    if (_DataFolder) {
        return *_DataFolder;
    }
    const fs::path root = GetStoreRoot();
    DeleteOtherStructureFolders(root);
    // The structure version passed the manifest's checks, or is our own constant.
    std::optional<fs::path> folder = Os::SafeJoin(root, _AssetFileStructureVersion);
    // A version that cannot be joined to the root falls back to the initial version's folder.
    _DataFolder = folder ? *folder : root / INITIAL_STRUCTURE_VERSION;
    std::string error;
    if (!Os::EnsureFolder(*_DataFolder, &error)) {
        AppLogger::LogWarning("Error storing file: {0} - error: {1}", _DataFolder->string(), error);
    }
    return *_DataFolder;
}

void AssetManagerProxy::DeleteOtherStructureFolders(const fs::path& aRoot)
{
    std::error_code ec;
    if (!fs::is_directory(aRoot, ec)) {
        return;
    }
    // Gathered first and deleted after the loop, because it is unspecified whether a directory
    // iterator notices changes made while it runs.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(aRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Judged by the folder's own name: the app data path may hold anything.
        if (it->is_directory(ec) && name.find(_AssetFileStructureVersion) == std::string::npos) {
            if (std::optional<fs::path> inside = Os::SafeJoin(aRoot, name)) {
                stale.push_back(*inside);
            }
        }
    }
    for (const fs::path& folder : stale) {
        AppLogger::LogWarning("folder: {0} should be deleted", folder.string());
        fs::remove_all(folder, ec);
        // The first failure ends the clean-up; folders after it stay.
        if (ec) {
            AppLogger::LogWarning("Error deleting folder: {0}", ec.message());
            return;
        }
    }
}

// Gives two different paths: without the check, the entry's folder, which need not exist; with it,
// the file inside, or nothing if there is no regular file. For StoredFilePath bikes/a and Hash 9f
// these are bikes/a and bikes/a/9f below the data folder.
std::optional<fs::path> AssetManagerProxy::GetStoredFilePath(const AssetFileManifestVO* aAssetVO, bool aCheckFileExists)
{
    if (!aAssetVO || aAssetVO->Hash.empty() || aAssetVO->StoredFilePath.empty()) {
        return std::nullopt;
    }
    std::optional<fs::path> folder = Os::SafeJoin(GetDataFolder(), aAssetVO->StoredFilePath);
    if (!folder || !aCheckFileExists) {
        return folder;
    }
    std::optional<fs::path> file = Os::SafeJoin(*folder, aAssetVO->Hash);
    std::error_code ec;
    if (file && fs::is_regular_file(*file, ec)) {
        return file;
    }
    return std::nullopt;
}

bool AssetManagerProxy::IsFileDownloaded(const AssetFileManifestVO* aAssetVO, bool aCheckFileHash)
{
    std::optional<fs::path> path = GetStoredFilePath(aAssetVO, aCheckFileHash);
    std::error_code ec;
    // With the check, having a path is proof enough; without it the folder must exist, whatever
    // hash its file has.
    return path && (aCheckFileHash || fs::is_directory(*path, ec));
}

// Returns -1 when the manifests or the bundle are unknown, which leaves 0 to mean that nothing is
// to be counted. For a stored bundle of 20 with missing dependencies of 4 and 6, skipping stored
// files gives 10.
std::int64_t AssetManagerProxy::GetAssetFileSize(const std::string& aBundleName, bool aIncludeDependencies,
                                                 bool aSkipDownloaded, bool aSkipMainBundle)
{
    if (!HasManifests()) {
        return -1;
    }
    const ManifestEntry entry = GetAssetFileByAssetBundleName(aBundleName);
    if (!entry) {
        return -1;
    }
    std::int64_t size = 0;
    if (!aSkipMainBundle && !(aSkipDownloaded && IsFileDownloaded(entry.get(), true))) {
        size += entry->Size;
    }
    if (aIncludeDependencies) {
        for (const ManifestEntry& dependency : GetListedDependencies(aBundleName)) {
            if (!(aSkipDownloaded && IsFileDownloaded(dependency.get(), true))) {
                size += dependency->Size;
            }
        }
    }
    return size;
}

bool AssetManagerProxy::IsAssetDownloaded(const std::string& aBundleName)
{
    // An unknown bundle gives -1 and so counts as not downloaded.
    return GetAssetFileSize(aBundleName, true, true, false) == 0;
}

// A file that is not there counts as deleted. The entry's folder goes too, with anything else in
// it.
bool AssetManagerProxy::DeleteFile(const AssetFileManifestVO* aItem, bool aSilentDelete)
{
    const std::optional<fs::path> file = GetStoredFilePath(aItem, true);
    const std::optional<fs::path> folder = GetStoredFilePath(aItem, false);
    std::error_code ec;
    if (file) {
        fs::remove(*file, ec);
    }
    // Skipped after a failed removal, which keeps that first error for the log below.
    if (!ec && folder && fs::exists(*folder, ec)) {
        fs::remove_all(*folder, ec);
    }
    if (!ec) {
        return true;
    }
    AppLogger::LogWarning("Error deleting file: {0} - error: {1}",
                          (file ? *file : folder.value_or(fs::path())).string(), ec.message());
    if (!aSilentDelete) {
        AddAssetRequestError(ErrorType::DELETE_FAILED, false);
    }
    return false;
}

// --- Cache ------------------------------------------------------------------------------

std::shared_ptr<CachedAssetBundleVO> AssetManagerProxy::GetCachedBundleByName(const std::string& aBundleName)
{
    for (const auto& record : _AssetBundleCache) {
        if (record->BundleName == aBundleName) {
            ++record->RefCount;
            return record;
        }
    }
    return nullptr;
}

bool AssetManagerProxy::HasCachedBundleByName(const std::string& aBundleName) const
{
    return std::any_of(_AssetBundleCache.begin(), _AssetBundleCache.end(),
                       [&aBundleName](const auto& aRecord) { return aRecord->BundleName == aBundleName; });
}

void AssetManagerProxy::AddBundleToCache(Engine::AssetBundle* aBundle, const std::string& aBundleName, int aRefCount)
{
    // The duplicate check is a counting lookup: adding a name that is cached with RefCount 1 makes
    // it 2, and aRefCount is not used.
    if (aBundleName.empty() || !aBundle || GetCachedBundleByName(aBundleName)) {
        return;
    }
    auto record = std::make_shared<CachedAssetBundleVO>();
    record->BundleName = aBundleName;
    record->Bundle = Engine::Ref<Engine::AssetBundle>(aBundle);
    record->RefCount = aRefCount;
    _AssetBundleCache.push_back(std::move(record));
}

void AssetManagerProxy::ClearAssetBundleCache(const std::vector<std::string>& aBundleNames, bool aClearDependencies,
                                              bool aForceClearReferences)
{
    if (!_AssetBundleManifest) {
        return;
    }
    std::string listed;
    for (const std::string& name : aBundleNames) {
        listed += (listed.empty() ? "" : ", ") + name;
    }
    AppLogger::Log("ClearAssetBundleCache called: {0} - aClearDependencies: {1} - aForceClearReferences: {2}", listed,
                   aClearDependencies, aForceClearReferences);
    std::vector<std::string> names = aBundleNames;
    if (aClearDependencies) {
        for (const std::string& name : aBundleNames) {
            for (const std::string& dependency : _AssetBundleManifest->GetAllDependencies(name)) {
                if (std::find(names.begin(), names.end(), dependency) == names.end()) {
                    names.push_back(dependency);
                }
            }
        }
    }
    // The caller's list may repeat a name, so a record is looked for here before it is selected.
    std::vector<std::shared_ptr<CachedAssetBundleVO>> selected;
    for (const std::string& name : names) {
        std::shared_ptr<CachedAssetBundleVO> record = GetCachedBundleByName(name);
        if (record && (aForceClearReferences || record->RefCount == 0) &&
            std::find(selected.begin(), selected.end(), record) == selected.end()) {
            selected.push_back(record);
        }
    }
    for (const auto& record : selected) {
        if (Engine::AssetBundle* bundle = record->Bundle.Get()) {
            bundle->Unload(aForceClearReferences);
        }
        // Others may still hold this record; emptying its reference keeps them from reaching the
        // unloaded bundle through it.
        record->Bundle = Engine::Ref<Engine::AssetBundle>();
        _AssetBundleCache.erase(std::remove(_AssetBundleCache.begin(), _AssetBundleCache.end(), record),
                                _AssetBundleCache.end());
    }
}

// Pays no regard to RefCount and leaves the bundle's dependencies cached. One match is enough, as
// AddBundleToCache keeps names unique.
void AssetManagerProxy::ReleaseCachedBundle(const std::string& aBundleName)
{
    for (auto it = _AssetBundleCache.begin(); it != _AssetBundleCache.end(); ++it) {
        if ((*it)->BundleName == aBundleName) {
            if (Engine::AssetBundle* bundle = (*it)->Bundle.Get()) {
                bundle->Unload(true);
            }
            // The erase invalidates the iterator, so the loop must end here.
            _AssetBundleCache.erase(it);
            return;
        }
    }
}

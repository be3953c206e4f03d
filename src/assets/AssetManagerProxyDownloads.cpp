/*
 * Fetches the files a download request lacks, one at a time, and removes stored files on a delete
 * or a cancel. DownloadAssetBundle queues the missing files of one bundle, StartDownloading opens
 * a numbered step, and DownloadNextItem, DownloadFile and CheckDownloadComplete then pass control
 * round until the queue is empty. The step number and _isLoading tell a resumed coroutine whether
 * its work still counts, once the alive flag has shown that members may be touched at all. A
 * finished or failed step has to reach CheckRequestsComplete, or the request queue stops moving.
 */
#include "src/assets/AssetManagerProxy.h"

#include "src/assets/AssetFileChecks.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Waits.h"
#include "platform/net/WebRequest.h"
#include "platform/os/Files.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

bool IsAlive(const std::weak_ptr<bool>& aAlive)
{
    auto guard = aAlive.lock();
    return guard && *guard;
}

} // namespace

// Serves one name of the head request. The queued files are the bundle's own and those of its
// listed dependencies, and they all carry the requested bundle's name, so the step ends with a
// single result for that name.
void AssetManagerProxy::DownloadAssetBundle(const std::string& aBundleName)
{
    const ManifestEntry entry = GetAssetFileByAssetBundleName(aBundleName);
    if (!entry || !HasManifests()) {
        AddAssetRequestError(ErrorType::ASSET_NOT_FOUND, false);
        CheckRequestsComplete();
        return;
    }
    // The true asks for a file named after the entry's hash, so a stored file with another hash
    // counts as missing and is fetched again.
    if (!IsFileDownloaded(entry.get(), true)) {
        AddDownloadRequest(entry, aBundleName);
    }
    for (const ManifestEntry& dependency : GetListedDependencies(aBundleName)) {
        if (!IsFileDownloaded(dependency.get(), true)) {
            AddDownloadRequest(dependency, aBundleName);
        }
    }
    if (!_DownloadQueue.empty()) {
        StartDownloading();
        return;
    }
    // Everything is on disk already. A download loads nothing, so the name is recorded with a null
    // bundle.
    AddAssetRequestResult(nullptr, aBundleName);
    CheckRequestsComplete();
}

void AssetManagerProxy::AddDownloadRequest(const ManifestEntry& aItem, const std::string& aAssetBundleName)
{
    if (!aItem) {
        return;
    }
    AppLogger::Log("AddDownloadRequest {0}", aItem->FilePath);
    auto download = std::make_shared<AssetDownloadItemVO>();
    download->AssetFileManifest = aItem;
    download->AssetBundleName = aAssetBundleName;
    if (const std::shared_ptr<AssetRequestItemVO> head = GetHead()) {
        const std::vector<std::string>& names = head->Request->AssetBundleNames;
        // Index counts requested bundles, not files: the second of three names gives Index 1 and
        // TotalDownloads 3, also for each of its dependencies.
        download->Index = static_cast<int>(std::find(names.begin(), names.end(), aAssetBundleName) - names.begin());
        download->TotalDownloads = static_cast<int>(names.size());
    }
    _DownloadQueue.push_back(std::move(download));
}

void AssetManagerProxy::StartDownloading()
{
    _totalDownloads = static_cast<float>(_DownloadQueue.size());
    _isLoading = true;
    const unsigned step = ++_downloadStep;
    SendNotification(AssetManagerNotes::DOWNLOAD_STARTED, GetProgressParams(0.0f));
    // The counter has moved if this step was ended or replaced during the notification; going on
    // would run two steps over one queue.
    if (step != _downloadStep) {
        return;
    }
    if (CoreBehaviour* behaviour = _behaviour.Get()) {
        behaviour->StartCoroutine(DownloadProgressWatcher(_alive, step));
    }
    DownloadNextItem();
}

void AssetManagerProxy::DownloadNextItem()
{
    if (_DownloadQueue.empty()) {
        CheckDownloadComplete(nullptr);
        return;
    }
    // The item stays at the front while it downloads, since progress is worked out from the
    // queue's length; CheckDownloadComplete takes it out.
    const std::shared_ptr<AssetDownloadItemVO> item = _DownloadQueue.front();
    CoreBehaviour* behaviour = _behaviour.Get();
    if (!behaviour || !behaviour->StartCoroutine(DownloadFile(_alive, item, _downloadStep))) {
        AppLogger::LogWarning("Error Downloading file: {0} - io.error: {1}", item->AssetFileManifest->FilePath, false);
        // The error marks the request but does not end the step: the item leaves the queue and the
        // next one is still tried.
        AddAssetRequestError(ErrorType::DOWNLOAD_FAILED, false);
        CheckDownloadComplete(item);
    }
}

Engine::Routine AssetManagerProxy::DownloadFile(std::weak_ptr<bool> aAlive,
                                                std::shared_ptr<AssetDownloadItemVO> aItemVO, unsigned aStep)
{
    const std::string url = GetServerPath() + _AssetFileStructureVersion + aItemVO->AssetFileManifest->FilePath;
    AppLogger::Log("Downloading File: {0}", url);
    std::shared_ptr<Net::WebRequest> request = Net::WebRequest::Get(url);
    request->SetTimeout(DOWNLOAD_TIMEOUT);
    _CurrentRequest = request;
    co_await request->SendWebRequest();
    if (!IsAlive(aAlive)) {
        co_return;
    }
    // A cancel (or a later step) in between has already ended this step and its requests.
    const bool current = _isLoading && aStep == _downloadStep;
    if (current) {
        bool storageFailed = false;
        if (!StoreDownloadedFile(*aItemVO, *request, storageFailed)) {
            AppLogger::LogWarning("Error Downloading file: {0} - io.error: {1}", url, storageFailed);
            AddAssetRequestError(storageFailed ? ErrorType::STORAGE_FAILED : ErrorType::DOWNLOAD_FAILED, false);
        }
    }
    // A later step may have put its own request here during the wait; that one must stay.
    if (_CurrentRequest == request) {
        _CurrentRequest.reset();
    }
    request.reset();
    if (current) {
        CheckDownloadComplete(aItemVO);
    }
}

// Tests size and hash before the disk is touched, so a bad download leaves the stored version as
// it was. aStorageFailed tells the caller which of the two errors to record.
bool AssetManagerProxy::StoreDownloadedFile(const AssetDownloadItemVO& aItemVO, const Net::WebRequest& aRequest,
                                            bool& aStorageFailed)
{
    const AssetFileManifestVO& entry = *aItemVO.AssetFileManifest;
    if (!aRequest.IsDone() || aRequest.IsNetworkError() || aRequest.GetResponseCode() >= 400 ||
        !AssetFileChecks::IsSizeAccepted(aRequest.GetData().size(), entry.Size)) {
        _lastLoadError = "bundle " + aItemVO.AssetBundleName + ": its download failed or has the wrong size";
        return false;
    }
    if (!AssetFileChecks::IsSameFile(aRequest.GetData(), entry.Size, entry.Hash)) {
        AppLogger::LogWarning("Downloaded file {0} does not match its hash {1}", entry.FilePath, entry.Hash);
        _lastLoadError = "bundle " + aItemVO.AssetBundleName + ": the downloaded file does not match its hash";
        return false;
    }
    const std::optional<fs::path> folder = GetStoredFilePath(&entry, false);
    const std::optional<fs::path> file = folder ? Os::SafeJoin(*folder, entry.Hash) : std::nullopt;
    std::string error = "no store path for this entry";
    if (file) {
        // DeleteFile removes the entry's whole folder, older versions included, so it has to run
        // before EnsureFolder and the write. It is silent because the write that follows decides
        // the outcome.
        DeleteFile(&entry, true);
        if (Os::EnsureFolder(*folder, &error) && Os::WriteFileAtomic(*file, aRequest.GetData(), &error)) {
            if (const std::shared_ptr<AssetRequestItemVO> head = GetHead()) {
                head->StoredFiles.push_back(aItemVO.AssetFileManifest);
            }
            return true;
        }
    }
    AppLogger::LogWarning("Error storing file: {0} - error: {1}", file ? file->string() : entry.FilePath, error);
    aStorageFailed = true;
    std::error_code ec;
    // IsFileDownloaded takes a file with this name as proof of a complete download, so nothing may
    // stay behind under it after a failed write.
    if (file && fs::exists(*file, ec)) {
        fs::remove(*file, ec);
        if (ec) {
            AppLogger::LogWarning("Error deleting file: {0} - error: {1}", file->string(), ec.message());
        }
    }
    return false;
}

void AssetManagerProxy::CheckDownloadComplete(const std::shared_ptr<AssetDownloadItemVO>& aItem)
{
    std::string bundleName;
    auto found = aItem ? std::find(_DownloadQueue.begin(), _DownloadQueue.end(), aItem) : _DownloadQueue.begin();
    if (found != _DownloadQueue.end()) {
        bundleName = (*found)->AssetBundleName;
        _DownloadQueue.erase(found);
    }
    if (!_DownloadQueue.empty()) {
        DownloadNextItem();
        return;
    }
    if (!bundleName.empty()) {
        AddAssetRequestResult(nullptr, bundleName);
    }
    // Both are reset before CheckRequestsComplete because that call can start the next bundle's
    // step, which sets them anew.
    _isLoading = false;
    _totalDownloads = 0.0f;
    CheckRequestsComplete();
}

Engine::Routine AssetManagerProxy::DownloadProgressWatcher(std::weak_ptr<bool> aAlive, unsigned aStep)
{
    // The step is compared too: a new step that begins during the wait has its own watcher, and
    // this one must stop.
    while (IsAlive(aAlive) && _isLoading && aStep == _downloadStep) {
        if (_CurrentRequest && _totalDownloads > 0.0f) {
            // The running file is still in the queue: with 4 files and 3 of them queued, done is
            // 1, and half of the running file gives (0.5 + 1) / 4 = 0.375.
            const float done = _totalDownloads - static_cast<float>(_DownloadQueue.size());
            const float progress = (_CurrentRequest->GetDownloadProgress() + done) / _totalDownloads;
            SendNotification(AssetManagerNotes::DOWNLOAD_PROGRESS, GetProgressParams(progress));
        }
        co_await Engine::WaitForSeconds{0.1};
    }
}

std::shared_ptr<AssetManagerDownloadProgress> AssetManagerProxy::GetProgressParams(float aProgress) const
{
    auto progress = std::make_shared<AssetManagerDownloadProgress>();
    progress->CurrentProgress = aProgress;
    progress->TotalProgress = aProgress;
    if (!_DownloadQueue.empty()) {
        const AssetDownloadItemVO& first = *_DownloadQueue.front();
        progress->CurrentAssetBundleName = first.AssetBundleName;
        progress->CurrentRequestIndex = first.Index;
        progress->TotalRequests = first.TotalDownloads;
        progress->CurrentAssetBundleType = first.AssetFileManifest->Type;
        if (first.TotalDownloads > 0) {
            // For the third of four bundles at half its progress this is (2 + 0.5) / 4 = 0.625 of
            // the whole request, while CurrentProgress stays 0.5.
            progress->TotalProgress =
                (static_cast<float>(first.Index) + aProgress) / static_cast<float>(first.TotalDownloads);
        }
    }
    return progress;
}

// --- Deleting and cancelling -------------------------------------------------------------

std::vector<AssetManagerProxy::ManifestEntry> AssetManagerProxy::KeepSharedFiles(std::vector<ManifestEntry> aDeleteList)
{
    // Takes out of the list what a remaining stored bundle still depends on. If A and B both list
    // C, deleting A proposes A and C, and the stored B saves C. An entry saved this way counts as
    // remaining when its own turn comes later in the loop.
    for (const ManifestEntry& entry : _AssetFileManifest) {
        if (std::find(aDeleteList.begin(), aDeleteList.end(), entry) != aDeleteList.end() ||
            !IsFileDownloaded(entry.get(), false)) {
            continue;
        }
        for (const ManifestEntry& dependency : GetListedDependencies(entry->AssetBundleName)) {
            aDeleteList.erase(std::remove(aDeleteList.begin(), aDeleteList.end(), dependency), aDeleteList.end());
        }
    }
    return aDeleteList;
}

void AssetManagerProxy::DeleteAssetBundles(const std::vector<std::string>& aBundleNames)
{
    if (HasManifests()) {
        std::vector<ManifestEntry> deleteList;
        auto add = [this, &deleteList](const ManifestEntry& aEntry) {
            // The false accepts any stored folder of the entry, so versions with another hash are
            // deleted as well.
            if (aEntry && IsFileDownloaded(aEntry.get(), false) &&
                std::find(deleteList.begin(), deleteList.end(), aEntry) == deleteList.end()) {
                deleteList.push_back(aEntry);
            }
        };
        for (const std::string& name : aBundleNames) {
            add(GetAssetFileByAssetBundleName(name));
            for (const ManifestEntry& dependency : GetListedDependencies(name)) {
                add(dependency);
            }
        }
        for (const ManifestEntry& entry : KeepSharedFiles(std::move(deleteList))) {
            DeleteFile(entry.get(), false);
        }
    }
    CheckRequestsComplete();
}

void AssetManagerProxy::DeleteStoredFilesOf(const AssetRequestItemVO& aItem)
{
    std::vector<ManifestEntry> deleteList;
    for (const ManifestEntry& entry : aItem.StoredFiles) {
        if (std::find(deleteList.begin(), deleteList.end(), entry) == deleteList.end()) {
            deleteList.push_back(entry);
        }
    }
    for (const ManifestEntry& entry : KeepSharedFiles(std::move(deleteList))) {
        DeleteFile(entry.get(), false);
    }
}

// Does nothing unless a transfer is running. The flag and the step change before Abort, so that a
// DownloadFile resumed by it finds itself out of date and neither stores data nor records an
// error.
void AssetManagerProxy::CancelDownloads()
{
    if (!_CurrentRequest) {
        return;
    }
    _isLoading = false;
    const unsigned step = ++_downloadStep;
    _DownloadQueue.clear();
    // Marks the waiting requests too, so CheckRequestsComplete below reports and removes them one
    // after another.
    AddAssetRequestError(ErrorType::DOWNLOAD_ABORTED, true);
    const std::shared_ptr<Net::WebRequest> request = _CurrentRequest;
    _CurrentRequest.reset();
    request->Abort();
    // Only what this request stored goes again: files fetched earlier (an
    // older, working download of the same bike) stay.
    if (const std::shared_ptr<AssetRequestItemVO> head = GetHead(); head && head->Request->IsDownload()) {
        // Must come before CheckRequestsComplete, which takes the head and its list of stored
        // files out of the queue.
        DeleteStoredFilesOf(*head);
    }
    CheckRequestsComplete();
    // The step is over; report the empty queue again, unless a receiver has
    // started new work meanwhile.
    if (step == _downloadStep && _AssetRequestQueue.empty()) {
        _totalDownloads = 0.0f;
        CheckRequestsComplete();
    }
}

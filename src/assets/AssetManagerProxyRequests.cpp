/*
 * Works off a queue of asset requests, one at a time, and reports their outcome by notification.
 * AddAssetRequest appends and starts the queue if it is idle; StartNextAssetRequest serves one
 * bundle name of the head request, and CheckRequestsComplete either sends it back for the next
 * name or reports the request and moves on. Results are written to the head, so work for a request
 * must finish while it is still the head. Whoever records an outcome calls CheckRequestsComplete
 * next, since that call drives the queue.
 */
#include "src/assets/AssetManagerProxy.h"

#include "src/core/CoreBehaviour.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/AssetBundleCreateRequest.h"

#include <algorithm>

namespace {

bool IsAlive(const std::weak_ptr<bool>& aAlive)
{
    auto guard = aAlive.lock();
    return guard && *guard;
}

} // namespace

// A null request or one without names is dropped with no notification. The request's own list is
// shortened, so the requester sees the distinct names too.
void AssetManagerProxy::AddAssetRequest(std::shared_ptr<AssetManagerRequest> aRequest)
{
    if (!aRequest || aRequest->AssetBundleNames.empty()) {
        return;
    }
    // A name listed twice is served once; the request completes when every
    // distinct name is served.
    std::vector<std::string> distinct;
    for (const std::string& name : aRequest->AssetBundleNames) {
        if (std::find(distinct.begin(), distinct.end(), name) == distinct.end()) {
            distinct.push_back(name);
        }
    }
    aRequest->AssetBundleNames = std::move(distinct);

    auto item = std::make_shared<AssetRequestItemVO>();
    item->Request = aRequest;
    item->Result = std::make_shared<AssetManagerRequestResult>();
    item->Result->Request = aRequest;
    _AssetRequestQueue.push_back(item);
    // While a request is running the new one only waits; CheckRequestsComplete reaches it later.
    if (!_isRequesting) {
        StartNextAssetRequest();
    }
}

std::shared_ptr<AssetRequestItemVO> AssetManagerProxy::GetHead() const
{
    return _AssetRequestQueue.empty() ? nullptr : _AssetRequestQueue.front();
}

// Serves the first name that has no result yet and returns. For names a and b the first call
// starts a, and CheckRequestsComplete calls again for b once a is recorded.
void AssetManagerProxy::StartNextAssetRequest()
{
    if (_AssetRequestQueue.empty()) {
        CheckRequestsComplete();
        return;
    }
    _isRequesting = true;
    // This copy keeps the request and its names valid while the calls below complete it and erase
    // it from the queue.
    const std::shared_ptr<AssetRequestItemVO> head = GetHead();
    // A waiting request can carry an error already, set by a cancel; it is reported without any
    // work.
    if (head->Error) {
        CheckRequestsComplete();
        return;
    }
    if (!HasManifests()) {
        AddAssetRequestError(ErrorType::MANIFEST_NOT_FOUND, false);
        CheckRequestsComplete();
        return;
    }
    const AssetManagerRequest& request = *head->Request;
    if (request.Type == RequestType::DELETE) {
        DeleteAssetBundles(request.AssetBundleNames);
        return;
    }
    for (const std::string& name : request.AssetBundleNames) {
        if (head->Result->HasBundle(name)) {
            continue;
        }
        if (request.IsDownload()) {
            DownloadAssetBundle(name);
        } else {
            RetrieveAssetBundle(name);
        }
        return;
    }
    CheckRequestsComplete();
}

void AssetManagerProxy::CheckRequestsComplete()
{
    if (_AssetRequestQueue.empty()) {
        // Cleared before the notification, so a request added by a receiver starts at once.
        _isRequesting = false;
        AppLogger::Log("AssetRequests completed");
        SendNotification(AssetManagerNotes::ASSET_REQUESTS_COMPLETE);
        return;
    }
    // The head stays queued until its notifications are out. _isRequesting is therefore still set,
    // and a request added by a receiver is appended without starting a second run.
    const std::shared_ptr<AssetRequestItemVO> head = GetHead();
    const AssetManagerRequest& request = *head->Request;
    // Looked at before the results: a failed name may have none, and the branch below would then
    // send the request round without end.
    if (head->Error) {
        SendNotification(AssetManagerNotes::ASSET_REQUEST_ERROR, head->Error);
        if (request.IsDownload()) {
            SendNotification(AssetManagerNotes::DOWNLOAD_FINISHED);
        }
    } else if (request.Type != RequestType::DELETE &&
               std::any_of(request.AssetBundleNames.begin(), request.AssetBundleNames.end(),
                           [&head](const std::string& aName) { return !head->Result->HasBundle(aName); })) {
        StartNextAssetRequest();
        return;
    } else {
        if (request.IsDownload()) {
            // The download queue is empty by now, so GetProgressParams fills in no bundle; the
            // last requested name is put in its place.
            std::shared_ptr<AssetManagerDownloadProgress> progress = GetProgressParams(1.0f);
            if (!request.AssetBundleNames.empty()) {
                if (ManifestEntry last = GetAssetFileByAssetBundleName(request.AssetBundleNames.back())) {
                    progress->CurrentAssetBundleType = last->Type;
                    progress->CurrentAssetBundleName = request.AssetBundleNames.back();
                }
            }
            SendNotification(AssetManagerNotes::DOWNLOAD_FINISHED, progress);
        }
        SendNotification(AssetManagerNotes::ASSET_REQUEST_RESULT, head->Result);
    }
    // A receiver may have ended the queue meanwhile (a cancel); then that path went on with it.
    auto found = std::find(_AssetRequestQueue.begin(), _AssetRequestQueue.end(), head);
    if (found == _AssetRequestQueue.end()) {
        return;
    }
    _AssetRequestQueue.erase(found);
    StartNextAssetRequest();
}

void AssetManagerProxy::AddAssetRequestError(ErrorType aErrorType, bool addToAll)
{
    for (const auto& item : _AssetRequestQueue) {
        // A new error replaces an earlier one on the same request. With an empty queue nothing is
        // recorded.
        item->Error = std::make_shared<AssetManagerRequestError>(item->Request, aErrorType);
        if (!addToAll) {
            return;
        }
    }
}

void AssetManagerProxy::AddAssetRequestResult(Engine::AssetBundle* aBundle, const std::string& aBundleName)
{
    if (aBundleName.empty() || _AssetRequestQueue.empty()) {
        return;
    }
    GetHead()->Result->SetBundle(aBundleName, aBundle);
}

void AssetManagerProxy::RetrieveAssetBundle(const std::string& aBundleName)
{
    const ManifestEntry entry = GetAssetFileByAssetBundleName(aBundleName);
    if (entry && HasManifests()) {
        // This lookup also raises the record's RefCount, so a cache hit counts as one more use.
        const std::shared_ptr<CachedAssetBundleVO> cached = GetCachedBundleByName(aBundleName);
        if (!cached) {
            std::vector<ManifestEntry> dependencies;
            for (const ManifestEntry& dependency : GetListedDependencies(aBundleName)) {
                if (!HasCachedBundleByName(dependency->AssetBundleName)) {
                    dependencies.push_back(dependency);
                }
            }
            CoreBehaviour* behaviour = _behaviour.Get();
            // Once started, the coroutine owns the outcome. When it cannot start, the error has to
            // be reported here or the queue would stall.
            if (!behaviour || !behaviour->StartCoroutine(
                                  LoadAssetBundlesFromFile(_alive, GetHead(), entry, std::move(dependencies)))) {
                AppLogger::LogWarning("Cannot load {0}: no active application behaviour", aBundleName);
                AddAssetRequestError(ErrorType::STORAGE_FAILED, false);
                CheckRequestsComplete();
            }
            return;
        }
        // A record whose bundle is gone falls through to ASSET_NOT_FOUND.
        if (Engine::AssetBundle* bundle = cached->Bundle.Get()) {
            AddAssetRequestResult(bundle, aBundleName);
            CheckRequestsComplete();
            return;
        }
    }
    AddAssetRequestError(ErrorType::ASSET_NOT_FOUND, false);
    CheckRequestsComplete();
}

// Loads the dependencies first and the requested bundle last, one file at a time. The first
// failure ends the loading, but dependencies loaded before it stay cached. A missing file and a
// failed load both end as STORAGE_FAILED.
Engine::Routine AssetManagerProxy::LoadAssetBundlesFromFile(std::weak_ptr<bool> aAlive,
                                                            std::shared_ptr<AssetRequestItemVO> aItem,
                                                            ManifestEntry aAssetBundle,
                                                            std::vector<ManifestEntry> aDependencies)
{
    bool failed = false;
    for (const ManifestEntry& dependency : aDependencies) {
        const std::optional<std::filesystem::path> file = GetStoredFilePath(dependency.get(), true);
        if (!file) {
            AppLogger::LogWarning("No stored file of {0}", dependency->AssetBundleName);
            failed = true;
            break;
        }
        auto load = Engine::AssetBundle::LoadFromFileAsync(*file);
        co_await load;
        // If this request is no longer the head, it has been finished elsewhere; recording or
        // completing here would act on the wrong request.
        if (!IsAlive(aAlive) || GetHead() != aItem) {
            co_return;
        }
        Engine::AssetBundle* bundle = load->GetAssetBundle();
        if (!bundle) {
            _lastLoadError = "bundle " + dependency->AssetBundleName + ": " + load->GetError();
            failed = true;
            break;
        }
        AddBundleToCache(bundle, dependency->AssetBundleName, 1);
    }
    if (!failed) {
        const std::optional<std::filesystem::path> file = GetStoredFilePath(aAssetBundle.get(), true);
        if (!file) {
            AppLogger::LogWarning("No stored file of {0}", aAssetBundle->AssetBundleName);
            failed = true;
        } else {
            auto load = Engine::AssetBundle::LoadFromFileAsync(*file);
            co_await load;
            if (!IsAlive(aAlive) || GetHead() != aItem) {
                co_return;
            }
            if (Engine::AssetBundle* bundle = load->GetAssetBundle()) {
                AddBundleToCache(bundle, aAssetBundle->AssetBundleName, 1);
                // Only the requested bundle enters the result; its dependencies are just cached.
                AddAssetRequestResult(bundle, aAssetBundle->AssetBundleName);
            } else {
                _lastLoadError = "bundle " + aAssetBundle->AssetBundleName + ": " + load->GetError();
                failed = true;
            }
        }
    }
    if (failed) {
        AddAssetRequestError(ErrorType::STORAGE_FAILED, false);
    }
    CheckRequestsComplete();
}

/*
 * Loads queued feeds one after another and hands each text to the callbacks of its item. Items
 * come in through AddRequest; StartLoading then sets off a chain in which ProcessQueueHead picks a
 * source for the first item, and CompleteItem removes it and goes on to the next. The source is
 * the cache file, a download or the built-in copy, and a download that fails goes on to the
 * built-in copy. The item's Content carries the result: set means success, unset means failure.
 * GetPathParts is the common root of the address, the cache file name and the resource name.
 */
#include "src/catalogue/CachingLoaderProxy.h"
#include "platform/text/Ascii.h"

#include "platform/mvc/Facade.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/JsonTape.h"
#include "platform/net/WebRequest.h"
#include "platform/os/Files.h"
#include "platform/text/Percent.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/IOUtils.h"
#include "src/utilities/resources/ResourceLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

namespace {

// The separator goes between parts only: "app" and "filters" give "app/filters" for an address and
// "app_filters" for a cache file.
std::string Join(const std::vector<std::string>& aParts, const std::string& aSeparator)
{
    std::string joined;
    for (std::size_t i = 0; i < aParts.size(); ++i) {
        if (i)
            joined += aSeparator;
        joined += aParts[i];
    }
    return joined;
}

// Part of a cache file name: anything but letters, digits, '-', '_' and '.' is
// percent-encoded, so a separator or a NUL coming from a feed or a caller can
// never make the name reach into another folder.
std::string EncodeFileNamePart(const std::string& aPart)
{
    return Text::PercentEncode(aPart, Text::PercentKeep::FileName);
}

// Local time as 100-nanosecond ticks since 1 January 0001.
std::int64_t LocalTicksNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Nanoseconds divided by 100 give ticks. The broken-down time is needed only for its offset
    // from UTC, which is in seconds: one hour ahead is 3600 s, or 36,000,000,000 ticks.
    const std::int64_t unixTicks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    constexpr std::int64_t EPOCH_TICKS = 621355968000000000LL;
    return EPOCH_TICKS + unixTicks + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000LL;
}

// Each way of not finding a usable text ends in aDefault: no resource, no JSON object, no settings
// under the key, or a value that is no string or is empty.
std::string ReadContentNetworkSetting(const char* aKey, const char* aDefault)
{
    // Read when the feed base is first needed, once or twice a run.
    auto text = ResourceLoader::ReadText(ProductDataProxy::APP_DATA_RESOURCE);
    if (!text)
        return aDefault;
    const nlohmann::json document = Engine::ReadJsonLimited(*text, Engine::JsonKind::Asset, "application data");
    if (!document.is_object() || !document.contains(CachingLoaderProxy::CONTENT_NETWORK_KEY))
        return aDefault;
    const nlohmann::json& settings = document[CachingLoaderProxy::CONTENT_NETWORK_KEY];
    // The key is looked for with contains first, because operator[] on a const nlohmann object
    // needs the key to be there.
    if (settings.is_object() && settings.contains(aKey) && settings[aKey].is_string() &&
        !settings[aKey].get<std::string>().empty())
        return settings[aKey].get<std::string>();
    return aDefault;
}

// Whether a downloaded or cached feed text can be handed to its reader: no
// feed reader accepts JSON longer or deeper than the feed limits, so such a
// text never reaches a reader or the cache; the item goes on to its next
// source (download, then the built-in copy, which its reader checks itself),
// as after a failed download. Any other text is the reader's to judge.
// aError says why.
bool IsReadableFeed(const std::string& aText, std::string& aError)
{
    Engine::JsonTape tape;
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    std::string error;
    // A failed Read alone is no refusal: a text that is no JSON at all still gives true. aError is
    // written only when the answer is false.
    if (tape.Read(aText, Engine::JsonKind::Feed, "the feed", &error, &refusal) ||
        (refusal != Engine::JsonRefusal::TooLong && refusal != Engine::JsonRefusal::TooDeep))
        return true;
    aError = error;
    return false;
}

} // namespace

CachingLoaderProxy::CachingLoaderProxy() : Mvc::Proxy(NAME)
{}

// Tells a LoadFile that resumes later not to touch this object any more.
CachingLoaderProxy::~CachingLoaderProxy()
{
    *_alive = false;
}

// A failure here only logs, and loading works without the folder; StoreCachedFile tries to create
// it again before each write.
void CachingLoaderProxy::OnRegister()
{
    std::string error;
    if (!Os::EnsureFolder(GetCacheFolder(), &error))
        AppLogger::LogWarning("Cannot create the cache folder: {0}", error);
}

std::filesystem::path CachingLoaderProxy::GetCacheFolder() const
{
    return std::filesystem::path(IOUtils::GetAppDataPath()) / CACHE_FOLDER;
}

// --- Properties -------------------------------------------------------------

void CachingLoaderProxy::SetDefaultLocale(const std::string& aValue)
{
    _defaultLocale = aValue.empty() ? DEFAULT_LOCALE : aValue;
}

void CachingLoaderProxy::SetCultureName(const std::string& aValue)
{
    _cultureName = aValue.empty() ? DEFAULT_CULTURE_NAME : aValue;
}

void CachingLoaderProxy::SetCountryCode(const std::string& aValue)
{
    _countryCode = aValue.empty() ? DEFAULT_COUNTRY_CODE : aValue;
}

void CachingLoaderProxy::SetProjectKey(const std::string& aValue)
{
    _projectKey = aValue.empty() ? DEFAULT_PROJECT_KEY : aValue;
}

// An empty value does not clear the path for good: it makes the next GetServerPath work it out
// from the environment again.
void CachingLoaderProxy::SetServerPath(const std::string& aValue)
{
    if (aValue.empty())
        _serverPath.reset();
    else
        _serverPath = aValue + API_VERSION_PATH;
}

std::string CachingLoaderProxy::GetServerPath()
{
    // Worked out once and then kept, so the application data is not read for each address. A later
    // change of environment has no effect until SetServerPath is called with an empty text.
    // Without product data the production path is used.
    if (!_serverPath) {
        SERVER_ENVIRONMENT environment = SERVER_ENVIRONMENT::PRODUCTION;
        if (ProductDataProxy* productData = GetProductDataProxy())
            environment = productData->BuildInfo.EnvironmentInfo;
        _serverPath = GetEnvironmentServerPath(environment) + API_VERSION_PATH;
    }
    return *_serverPath;
}

std::string CachingLoaderProxy::GetEnvironmentServerPath(SERVER_ENVIRONMENT aEnvironment)
{
    switch (aEnvironment) {
    case SERVER_ENVIRONMENT::STAGING:
        return ReadContentNetworkSetting("feedsStaging", STAGING_SERVER_PATH);
    case SERVER_ENVIRONMENT::TEST:
        return ReadContentNetworkSetting("feedsTest", TEST_SERVER_PATH);
    // Production and any value not listed above end up here.
    default:
        return ReadContentNetworkSetting("feedsProduction", DEFAULT_SERVER_PATH);
    }
}

// Zero and negative times give the default, so a request cannot be started with no time to finish.
void CachingLoaderProxy::SetFeedTimeout(std::chrono::milliseconds aTimeout)
{
    _feedTimeout = aTimeout.count() > 0 ? aTimeout : DEFAULT_FEED_TIMEOUT;
}

// --- Paths ------------------------------------------------------------------

bool CachingLoaderProxy::IsPlainKind(FeedTypes aType) const
{
    switch (aType) {
    case FeedTypes::KEY_FEATURES:
    case FeedTypes::FILTERS:
    case FeedTypes::CAMERADATA:
    case FeedTypes::BIKEMAPPING:
    case FeedTypes::AUDIOMAPPING:
    case FeedTypes::SUPERSEDED:
    case FeedTypes::ASSETFILEMANIFEST:
        return true;
    default:
        return false;
    }
}

// Gives the folder and name parts that the three callers join in their own way. The built-in form
// takes the default project key and locale whatever is set, while the online and cache forms use
// the current ones and so name the same feed. A CONFIG item with ID "X1" gives key, locale,
// "configurator", "X1": online these are joined with "/" and end in "/index.json", in the cache
// they are joined with "_" and end in ".json".
std::vector<std::string> CachingLoaderProxy::GetPathParts(const FeedItemVO& aItem, PathForm aForm)
{
    const bool builtIn = aForm == PathForm::BuiltIn;
    const std::string key = builtIn || _projectKey.empty() ? DEFAULT_PROJECT_KEY : _projectKey;
    const std::string locale = builtIn || _defaultLocale.empty() ? DEFAULT_LOCALE : _defaultLocale;
    const std::string segment = Text::ToLowerAscii(_currentSegmentFolder);
    // The product data may give a file name of its own for the segment; without a product data
    // proxy the plain name is used.
    auto mapped = [this](const std::string& aName) {
        ProductDataProxy* productData = GetProductDataProxy();
        return productData ? productData->GetSegmentMappingFileName(aName) : aName;
    };

    std::vector<std::string> parts;
    bool withId = false;
    switch (aItem.Type) {
    case FeedTypes::SETTINGS:
        parts = {"appsettings"};
        break;
    case FeedTypes::SEGMENT:
        parts = {key, locale, "segments"};
        break;
    case FeedTypes::CONFIG:
        parts = {key, locale, "configurator"};
        withId = true;
        break;
    case FeedTypes::PRODUCT:
        parts = {key, locale, "product", "details"};
        withId = true;
        break;
    case FeedTypes::SPECIFICATIONS:
        parts = {key, locale, segment, "techspecstable"};
        withId = true;
        break;
    case FeedTypes::KEY_FEATURES:
        parts = {"app", mapped("keyfeatures")};
        break;
    case FeedTypes::ASSETS:
        parts = {key, locale, segment, "assets"};
        withId = true;
        break;
    case FeedTypes::LOCALE:
        parts = {key, locale, "locale"};
        break;
    case FeedTypes::SHOPCRAFTS:
        parts = {key, locale, "shopcrafts"};
        break;
    case FeedTypes::FILTERS:
        parts = {"app", mapped("filters")};
        break;
    case FeedTypes::CAMERADATA:
        parts = {"app", mapped("cameradata")};
        break;
    case FeedTypes::BIKEMAPPING:
        parts = {"app", mapped("bikemapping")};
        break;
    case FeedTypes::AUDIOMAPPING:
        parts = {"app", mapped("audiomapping")};
        break;
    case FeedTypes::SUPERSEDED:
        parts = {"app", mapped("superseded")};
        break;
    case FeedTypes::CATEGORIES:
        parts = {key, locale};
        withId = true;
        break;
    case FeedTypes::ASSETFILEMANIFEST:
        parts = {"assetfilesmanifest"};
        break;
    }
    // An empty ID adds no part, so the path then names the list itself and does not end in an
    // empty folder.
    if (withId && !aItem.ID.empty())
        parts.push_back(aItem.ID);
    return parts;
}

// When the clock steps back, as local time does at the end of summer time, the count goes on from
// the last value: last 500 and clock 480 give 501.
std::string CachingLoaderProxy::GetTicks()
{
    // Strictly rising, so that two forced requests never share an address.
    _lastTicks = std::max(LocalTicksNow(), _lastTicks + 1);
    return std::to_string(_lastTicks);
}

std::string CachingLoaderProxy::GetOnlineUrl(const FeedItemVO& aItem)
{
    std::string path = Join(GetPathParts(aItem, PathForm::Online), "/");
    path += IsPlainKind(aItem.Type) ? ".json" : "/index.json";
    if (_forceNeedsUpdated)
        path += "?t=" + GetTicks();
    // An override replaces the whole base, the API version path included. Nothing is put between
    // base and path, so the override has to bring its own closing slash.
    const bool overridden = aItem.OverrideServerUrl.has_value() && !aItem.OverrideServerUrl->empty();
    return (overridden ? *aItem.OverrideServerUrl : GetServerPath()) + path;
}

std::optional<std::filesystem::path> CachingLoaderProxy::GetCacheFilePath(const FeedItemVO& aItem)
{
    std::vector<std::string> parts = GetPathParts(aItem, PathForm::Cache);
    // Each part is encoded before joining. The ticks of a forced request are not among the parts,
    // so a new download of a feed overwrites its one cache file and adds no other.
    for (std::string& part : parts)
        part = EncodeFileNamePart(part);
    return Os::SafeJoin(GetCacheFolder(), Join(parts, "_") + ".json");
}

// Resource names carry no ".json", unlike the address and the cache file.
std::string CachingLoaderProxy::GetFallbackResourceName(const FeedItemVO& aItem)
{
    std::string path = Join(GetPathParts(aItem, PathForm::BuiltIn), "/");
    if (!IsPlainKind(aItem.Type))
        path += "/index";
    return std::string(FALLBACK_RESOURCE_PATH) + API_VERSION_PATH + path;
}

// --- Queue ------------------------------------------------------------------

void CachingLoaderProxy::AddRequest(std::shared_ptr<FeedItemVO> aItem)
{
    // Only queues the item; a null item is dropped here, so the queue holds no null and its head
    // can be used without a test.
    if (aItem)
        _queue.push_back(std::move(aItem));
}

void CachingLoaderProxy::StartLoading(std::int32_t aCurrentPart, std::int32_t aTotalParts, std::int32_t, std::int32_t)
{
    _currentPart = aCurrentPart;
    _totalParts = aTotalParts;
    // The item being loaded stays in the queue until CompleteItem removes it, so a count taken
    // during a run includes it.
    _totalFeeds = static_cast<std::int32_t>(_queue.size());
    _totalFeedsRemaining = _totalFeeds;
    if (_isLoading)
        return;
    // Has to be set before the queue is worked on: cached items finish inside this very call, and
    // a callback of theirs that calls StartLoading again must only renew the counts and not start
    // a second chain.
    _isLoading = true;
    ProcessQueueHead(true);
}

void CachingLoaderProxy::SendProgress(bool aShow, int aProgress)
{
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(aShow, LoadingProgressVO::FEED, aProgress));
}

void CachingLoaderProxy::ProcessQueueHead(bool aFirstItem)
{
    // An empty queue goes straight to the closing step of CompleteItem, which does not come back
    // here while the queue is empty.
    if (_queue.empty()) {
        CompleteItem(nullptr);
        return;
    }
    SendNotification(CoreNotes::LOADING_START, NAME);
    if (aFirstItem)
        SendProgress(true, 0);

    std::shared_ptr<FeedItemVO> item = _queue.front();
    const bool hasOverride = item->OverrideServerUrl.has_value() && !item->OverrideServerUrl->empty();
    // An override is downloaded even when the built-in copies are forced, and then even without
    // internet; a failure still ends at the built-in copy.
    const bool onlineByOverride = hasOverride && (_hasInternet || _forceFallback);

    // The cache is asked when no update is needed or there is no internet, unless an override
    // download or the forced built-in copy goes first. Online with an update due, the item goes
    // straight to the download.
    if ((!GetNeedsUpdate() || !_hasInternet) && !onlineByOverride && !_forceFallback) {
        // An empty cache file counts as none, and the item goes on to its next source.
        std::optional<std::string> cached = GetCachedFile(*item);
        if (cached && !cached->empty()) {
            item->Content = std::move(cached);
            CompleteItem(item);
            return;
        }
    }

    // Set for the built-in route too, because the failure message in CompleteItem names the URL.
    item->URL = GetOnlineUrl(*item);
    if (onlineByOverride || (_hasInternet && !_forceFallback))
        StartDownload(item);
    else
        LoadFallback(item);
}

void CachingLoaderProxy::CompleteItem(const std::shared_ptr<FeedItemVO>& aItem)
{
    if (aItem) {
        // The item leaves the queue before its callback runs, so the test for remaining items
        // below does not meet it again.
        auto found = std::find(_queue.begin(), _queue.end(), aItem);
        if (found != _queue.end())
            _queue.erase(found);
        --_totalFeedsRemaining;
        // Content alone decides between success and failure, so a source that finds nothing must
        // leave it unset. Without a failure callback the loss is only logged.
        if (aItem->Content) {
            if (aItem->OnSuccess)
                aItem->OnSuccess(aItem->ID, aItem->Type, *aItem->Content);
        } else if (aItem->OnFailure) {
            aItem->OnFailure("Failed loading content: " + aItem->URL, aItem->Type);
        } else {
            AppLogger::LogWarning("Failed loading content: {0}", aItem->URL);
        }
    }
    // Tested after the callbacks, so items they add are loaded in the same run. Cached items call
    // each other in turn from here, so a queue of them is worked through before control returns to
    // the caller.
    if (!_queue.empty()) {
        ProcessQueueHead(false);
        return;
    }
    if (_currentPart == _totalParts) {
        _isLoading = false;
        _totalFeeds = 0;
        SendProgress(false, 100);
        SendNotification(CoreNotes::LOADING_FINISH, NAME);
    }
}

// --- Sources ----------------------------------------------------------------

void CachingLoaderProxy::StartDownload(const std::shared_ptr<FeedItemVO>& aItem)
{
    // Without a host for the download the item would wait for ever.
    CoreBehaviour* behaviour = GetAppBehaviour();
    if (!behaviour || !behaviour->StartCoroutine(LoadFile(aItem))) {
        AppLogger::LogWarning("LoadFile ERROR: {0} - error: {1}", aItem->URL,
                              "no active application behaviour to run the download");
        LoadFallback(aItem);
    }
}

// The item is taken by value, so the coroutine owns a share of it while it waits for the answer.
Engine::Routine CachingLoaderProxy::LoadFile(std::shared_ptr<FeedItemVO> aItem)
{
    // Copied before the wait, because the proxy may be destroyed during it and its members cannot
    // be read afterwards to find that out.
    std::weak_ptr<bool> alive = _alive;
    auto request = Net::WebRequest::Get(aItem->URL);
    // A stalled request would hold up the whole queue; it ends at the time-out
    // and the item falls back to its built-in copy.
    request->SetTimeout(_feedTimeout);
    // Connecting may not take longer than the whole request: with a feed time-out of 5 s and a
    // connect time-out of 10 s, 5 s is used.
    request->SetConnectTimeout(std::min(_feedTimeout, request->GetConnectTimeout()));
    // A feed longer than its readers accept is cut off while it arrives.
    request->SetMaxResponseBytes(Engine::ReaderLimits::Get(Engine::JsonKind::Feed).MaxBytes);
    co_await request->SendWebRequest();
    // No member may be used between the wait and this test. Either sign ends the routine: the flag
    // is gone, or the destructor has set it to false.
    auto guard = alive.lock();
    if (!guard || !*guard)
        co_return;
    OnFileLoaded(aItem, *request);
}

void CachingLoaderProxy::OnFileLoaded(const std::shared_ptr<FeedItemVO>& aItem, const Net::WebRequest& aRequest)
{
    if (!aRequest.IsNetworkError() && aRequest.GetResponseCode() < 400) {
        // A single feed reports no step of its own, and the test also keeps the division away from
        // a count of zero.
        if (_totalFeeds >= 2) {
            const float share =
                static_cast<float>(_totalFeeds - _totalFeedsRemaining) / static_cast<float>(_totalFeeds);
            // The item just loaded is not counted yet, since CompleteItem lowers the remaining
            // count later. With 4 feeds, 3 remaining, part 1 and 2 parts in total: the share is
            // 0.25, and 1.25 / 3 * 100 gives 41 after the cut to a whole number.
            const float progress =
                (share + static_cast<float>(_currentPart)) / static_cast<float>(_totalParts + 1) * 100.0f;
            SendProgress(true, static_cast<int>(progress));
        }
        AppLogger::Log("LoadFile: {0}", aItem->URL);
        std::string refusal;
        std::string text = aRequest.GetText();
        if (IsReadableFeed(text, refusal)) {
            aItem->Content = std::move(text);
            // Needs Content to be set already, and comes before the callbacks, so the file is in
            // place when they run. A failed write only logs; the item still succeeds.
            StoreCachedFile(aItem);
            CompleteItem(aItem);
            return;
        }
        AppLogger::LogWarning("LoadFile ERROR: {0} - error: {1}", aItem->URL, refusal);
        LoadFallback(aItem);
        return;
    }
    AppLogger::LogWarning("LoadFile ERROR: {0} - error: {1}", aItem->URL, aRequest.GetError());
    LoadFallback(aItem);
}

// The last source of an item. When it gives nothing, Content stays unset and CompleteItem reports
// the failure. The text is not written to the cache, so a built-in copy is not taken for a
// downloaded one later.
void CachingLoaderProxy::LoadFallback(const std::shared_ptr<FeedItemVO>& aItem)
{
    const std::string resource = GetFallbackResourceName(*aItem);
    AppLogger::LogWarning("LoadFallback: {0}", resource);
    std::optional<std::string> text;
    if (!resource.empty())
        text = ResourceLoader::ReadText(resource);
    if (text && !text->empty())
        aItem->Content = std::move(text);
    else
        AppLogger::LogWarning("LoadFallback failed: {0}", resource);
    CompleteItem(aItem);
}

// An empty result means that there is no usable file, whether it is missing, unreadable, too long
// or too deep; the caller then goes on to the next source. The error code overload keeps a file
// system error from throwing.
std::optional<std::string> CachingLoaderProxy::GetCachedFile(const FeedItemVO& aItem)
{
    auto file = GetCacheFilePath(aItem);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec))
        return std::nullopt;
    AppLogger::LogWarning("GetCachedFile: {0}", file->string());
    std::string error;
    std::optional<std::string> text =
        Os::ReadFileLimited(*file, Engine::ReaderLimits::Get(Engine::JsonKind::Feed).MaxBytes, &error);
    // A refusal writes its reason into the same text as a read error, so the one warning below
    // serves both.
    if (text && !IsReadableFeed(*text, error))
        text.reset();
    if (!text)
        AppLogger::LogWarning("GetCachedFile: {0} is not used: {1}", file->string(), error);
    return text;
}

void CachingLoaderProxy::StoreCachedFile(const std::shared_ptr<FeedItemVO>& aItem)
{
    if (!aItem)
        return;
    if (!aItem->Content) {
        AppLogger::Log("StoreCachedFile - no content for {0}", aItem->URL);
        return;
    }
    auto file = GetCacheFilePath(*aItem);
    if (!file) {
        AppLogger::LogWarning("Writing file: {0} failed with error: {1}", aItem->URL,
                              "the cache file name leaves the cache folder");
        return;
    }
    AppLogger::Log("StoreCachedFile: {0}", file->string());
    std::string error;
    // The folder is ensured again because OnRegister goes on when it cannot create it. The write
    // runs only if the folder is there, and error then tells which of the two steps failed.
    if (!Os::EnsureFolder(file->parent_path(), &error) || !Os::WriteFileAtomic(*file, *aItem->Content, &error))
        AppLogger::LogWarning("Writing file: {0} failed with error: {1}", file->string(), error);
}

// --- Neighbours ---------------------------------------------------------------

CoreBehaviour* CachingLoaderProxy::GetAppBehaviour()
{
    // A behaviour that has gone gives null here and is looked up again, so a new one is picked up
    // without any reset. Until there is one, the result is null and StartDownload goes to the
    // built-in copy.
    if (CoreBehaviour* behaviour = _appBehaviour.Get())
        return behaviour;
    Mvc::Facade* facade = GetFacade();
    auto* application = facade ? facade->Retrieve<ApplicationProxy>() : nullptr;
    _appBehaviour = application ? application->GetApplicationBehaviour() : nullptr;
    return _appBehaviour.Get();
}

// Only a weak pointer is kept, so the proxy is looked up again once it has gone. The raw pointer
// returned holds no share of it and is meant for use at once, not for keeping; it is null without
// a facade or when the proxy is of another type.
ProductDataProxy* CachingLoaderProxy::GetProductDataProxy()
{
    auto proxy = _productDataProxy.lock();
    if (!proxy) {
        Mvc::Facade* facade = GetFacade();
        if (!facade)
            return nullptr;
        proxy = facade->RetrieveProxy(ProductDataProxy::NAME);
        _productDataProxy = proxy;
    }
    return dynamic_cast<ProductDataProxy*>(proxy.get());
}

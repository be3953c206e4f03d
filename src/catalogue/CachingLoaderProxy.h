#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvc/Proxy.h"
#include "src/catalogue/BuildInfoVO.h"
#include "src/catalogue/FeedItemVO.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CoreBehaviour;
class ProductDataProxy;

namespace Net {
class WebRequest;
}

// The one way content feeds enter the system. Requests are queued and worked
// one at a time; each takes its text from the on-disk cache, the content
// network or the built-in copy, as the connectivity and update flags say.
// Downloaded text is cached for the next offline start. Drives the loading
// indicator with the kind "feed".
class CachingLoaderProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "CachingLoaderProxy";
    static constexpr const char* API_VERSION_PATH = "v4.0/";
    static constexpr const char* DEFAULT_PROJECT_KEY = "zor-prod-eu";
    static constexpr const char* DEFAULT_LOCALE = "en";
    static constexpr const char* DEFAULT_CULTURE_NAME = "en-EU";
    static constexpr const char* DEFAULT_COUNTRY_CODE = "EU";
    static constexpr const char* CACHE_FOLDER = "cache";
    static constexpr const char* FALLBACK_RESOURCE_PATH = "Segments/Global/Resources/Data/fallback/";

    // The feed roots of the three build environments are settings: the
    // application data's "contentNetwork" object ("feedsProduction",
    // "feedsStaging", "feedsTest") replaces these defaults, which name no
    // real host.
    static constexpr const char* CONTENT_NETWORK_KEY = "contentNetwork";
    static constexpr const char* DEFAULT_SERVER_PATH = "https://content.invalid/configurator-data/prod/production/";
    static constexpr const char* STAGING_SERVER_PATH = "https://content.invalid/configurator-data/prod/acceptance/";
    static constexpr const char* TEST_SERVER_PATH = "https://content.invalid/configurator-data/prod/test/";

    // A download that takes longer falls back to the next source.
    static constexpr std::chrono::milliseconds DEFAULT_FEED_TIMEOUT{30000};

    CachingLoaderProxy();
    ~CachingLoaderProxy() override;

    // Creates the cache folder when missing.
    void OnRegister() override;

    // A null item is ignored; nothing starts before StartLoading.
    void AddRequest(std::shared_ptr<FeedItemVO> aItem);
    // The two override arguments are not used: the counters follow the queue.
    void StartLoading(std::int32_t aCurrentPart = 1, std::int32_t aTotalParts = 1,
                      std::int32_t aOverrideTotalFeeds = -1, std::int32_t aOverrideTotalFeedsRemaining = -1);
    // Writes the item's content to its cache file.
    void StoreCachedFile(const std::shared_ptr<FeedItemVO>& aItem);

    const std::string& GetDefaultLocale() const { return _defaultLocale; }
    void SetDefaultLocale(const std::string& aValue);
    const std::string& GetCultureName() const { return _cultureName; }
    void SetCultureName(const std::string& aValue);
    const std::string& GetCountryCode() const { return _countryCode; }
    void SetCountryCode(const std::string& aValue);
    const std::string& GetProjectKey() const { return _projectKey; }
    void SetProjectKey(const std::string& aValue);

    // The feed base, always ending in "v4.0/"; empty selects the build environment's root.
    std::string GetServerPath();
    void SetServerPath(const std::string& aValue);

    bool HasInternet() const { return _hasInternet; }
    void SetHasInternet(bool aValue) { _hasInternet = aValue; }
    // Reads as the own flag or ForceNeedsUpdated.
    bool GetNeedsUpdate() const { return _needsUpdate || _forceNeedsUpdated; }
    void SetNeedsUpdate(bool aValue) { _needsUpdate = aValue; }
    bool GetForceNeedsUpdated() const { return _forceNeedsUpdated; }
    void SetForceNeedsUpdated(bool aValue) { _forceNeedsUpdated = aValue; }
    bool GetForceFallback() const { return _forceFallback; }
    void SetForceFallback(bool aValue) { _forceFallback = aValue; }
    // Kept for the callers; no loading rule reads it.
    bool GetForceStaging() const { return _forceStaging; }
    void SetForceStaging(bool aValue) { _forceStaging = aValue; }

    // The segments reader sets the server path of each segment it reads.
    const std::string& GetCurrentSegmentFolder() const { return _currentSegmentFolder; }
    void SetCurrentSegmentFolder(const std::string& aValue) { _currentSegmentFolder = aValue; }

    // Total time-out of one download (connect included); zero or less restores the default.
    std::chrono::milliseconds GetFeedTimeout() const { return _feedTimeout; }
    void SetFeedTimeout(std::chrono::milliseconds aTimeout);

    bool IsLoading() const { return _isLoading; }
    std::int32_t GetCurrentPart() const { return _currentPart; }
    std::int32_t GetTotalParts() const { return _totalParts; }
    std::int32_t GetTotalFeeds() const { return _totalFeeds; }
    std::int32_t GetTotalFeedsRemaining() const { return _totalFeedsRemaining; }
    std::size_t GetQueueLength() const { return _queue.size(); }

    // The three forms of an item's address. The cache file is null when the
    // item's parts would name a file outside the cache folder.
    std::string GetOnlineUrl(const FeedItemVO& aItem);
    std::optional<std::filesystem::path> GetCacheFilePath(const FeedItemVO& aItem);
    std::string GetFallbackResourceName(const FeedItemVO& aItem);
    std::filesystem::path GetCacheFolder() const;

    // The feed root the build environment chooses.
    static std::string GetEnvironmentServerPath(SERVER_ENVIRONMENT aEnvironment);

private:
    enum class PathForm { Online, Cache, BuiltIn };

    std::vector<std::string> GetPathParts(const FeedItemVO& aItem, PathForm aForm);
    bool IsPlainKind(FeedTypes aType) const;
    void ProcessQueueHead(bool aFirstItem);
    void CompleteItem(const std::shared_ptr<FeedItemVO>& aItem);
    void StartDownload(const std::shared_ptr<FeedItemVO>& aItem);
    Engine::Routine LoadFile(std::shared_ptr<FeedItemVO> aItem);
    void OnFileLoaded(const std::shared_ptr<FeedItemVO>& aItem, const Net::WebRequest& aRequest);
    void LoadFallback(const std::shared_ptr<FeedItemVO>& aItem);
    std::optional<std::string> GetCachedFile(const FeedItemVO& aItem);
    void SendProgress(bool aShow, int aProgress);
    CoreBehaviour* GetAppBehaviour();
    ProductDataProxy* GetProductDataProxy();
    std::string GetTicks();

    std::list<std::shared_ptr<FeedItemVO>> _queue;
    bool _isLoading = false;
    bool _hasInternet = true;
    bool _needsUpdate = false;
    bool _forceNeedsUpdated = false;
    bool _forceFallback = false;
    bool _forceStaging = false;
    std::int32_t _totalFeeds = 0;
    std::int32_t _totalFeedsRemaining = 0;
    std::int32_t _currentPart = 1;
    std::int32_t _totalParts = 1;
    std::string _defaultLocale = DEFAULT_LOCALE;
    std::string _cultureName = DEFAULT_CULTURE_NAME;
    std::string _countryCode = DEFAULT_COUNTRY_CODE;
    std::string _projectKey = DEFAULT_PROJECT_KEY;
    std::optional<std::string> _serverPath;
    std::string _currentSegmentFolder;
    std::chrono::milliseconds _feedTimeout = DEFAULT_FEED_TIMEOUT;
    std::int64_t _lastTicks = 0;

    Engine::Ref<CoreBehaviour> _appBehaviour;
    std::weak_ptr<Mvc::Proxy> _productDataProxy;
    // Download routines check it after each wait: the proxy may be gone by then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

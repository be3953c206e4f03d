#pragma once

#include "src/catalogue/ModelConfigVO.h"
#include "src/services/APIService.h"
#include "src/utilities/formatting/DateTime.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/Proxy.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The offline request queue: saves and configuration e-mails that failed are
// kept per account in "offline/storage.json" and sent again, one request at
// a time, 20 s (game time) between tries; after three failed tries the
// request is reported to the failure service instead, until it accepts it.
class OfflineStorageProxy : public Mvc::Proxy {
public:
    enum class OfflineStorageType : std::int32_t {
        EMAIL_CONFIGURATION = 0,
        EMAIL_CONFIGURATION_BACK = 1,
        SAVE_CONFIGURATION = 2,
    };

    struct OfflineStorageVO {
        std::string Id;
        OfflineStorageType Type = OfflineStorageType::SAVE_CONFIGURATION;
        std::shared_ptr<ModelConfigVO> Config;
        // The customer an e-mailed configuration goes to.
        std::optional<ModelConfigVO::TransferUserInfo> UserInfo;
        bool IsConfigSaved = false;
        std::int32_t Retries = 0;
        std::string ErrorType;
        DateTime Created;
    };
    using RequestList = std::vector<std::shared_ptr<OfflineStorageVO>>;

    struct ResponseResult {
        bool Result = false;
        std::string Message;
        nlohmann::json Response;
    };

    // Universal time, for the 60 s rule; tests step it.
    using Clock = std::function<DateTime()>;

    static constexpr const char* NAME = "OfflineStorageProxy";
    static constexpr std::int32_t MAX_RETRIES = 3;
    static constexpr int RETRY_DELAY = 20;
    static constexpr int RESTART_QUEUE_DELAY = 60;
    static constexpr const char* DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

    explicit OfflineStorageProxy(Clock aClock = nullptr);
    ~OfflineStorageProxy() override;

    void OnRegister() override;

    // Once only: load the file, announce, schedule a delayed start.
    void Init();
    void AddRequest(const std::shared_ptr<OfflineStorageVO>& aRequest);
    void StartQueue(bool aForced);
    void StopQueue();

    std::int32_t GetOfflineRequestCount();
    // The signed-in account's list; an unkept empty one when no account id is known.
    RequestList& GetQueue();
    std::string GetStoragePath() const;
    static std::string GetStorageFileName() { return "storage.json"; }

    void LoadStorage();
    // Replaces the queue by a file's text; false (queue unchanged) for a text that is no JSON object.
    bool ReadStorage(const std::string& aText);
    bool SaveStorage();
    // The stored form of a request; null when its configuration gives no document.
    static nlohmann::json GetRequestOfVO(const OfflineStorageVO& aRequest);
    // "request" 200 (number or text) is a success; "message" of a refusal.
    static ResponseResult ParseResponse(const std::string& aResponse);

    static std::string TypeName(OfflineStorageType aType);
    static std::string NewId();

    bool IsRunning() const { return _isRunning; }
    bool IsWaiting() const { return _isWaiting; }
    bool IsConnected() const { return _isConnected; }
    bool IsInitialized() const { return _initialized; }
    // Whether a request is being sent (internet check or exchange).
    bool IsSending() const { return _inFlight; }
    const std::map<std::string, RequestList>& GetAllQueues() const { return _queue; }

private:
    std::string AccountId() const;
    void AnnounceStatus();
    void GetNextRequest();
    void StartRequest();
    void HandleRequest();
    void HandleNoInternet();
    void SaveConfiguration(const std::shared_ptr<OfflineStorageVO>& aRequest);
    void EmailConfiguration(const std::shared_ptr<OfflineStorageVO>& aRequest);
    void SendFailedRequest(const std::shared_ptr<OfflineStorageVO>& aRequest);
    void HandleRequestCompleted(const std::string& aId);
    void HandleRequestFailed(const std::string& aId);
    void StartDelayedRequest();
    void CancelDelayedRequest();
    static Engine::Routine DelayedRequest(OfflineStorageProxy* aSelf, std::weak_ptr<bool> aAlive,
                                          std::uint64_t aGeneration);
    // The account's request with this id, or null (the list is rebuilt from the file on every add).
    std::shared_ptr<OfflineStorageVO> FindRequest(const std::string& aId);
    // Reply callbacks of the request threads, continued on the main thread.
    APIService::DownloadThread::onDownloadComplete OnMain(std::function<void(const std::string&)> aAction);
    APIService::DownloadThread::onDownloadError OnMainError(const std::string& aId);

    std::map<std::string, RequestList> _queue;
    RequestList _unkept;
    std::shared_ptr<OfflineStorageVO> _currentVO;
    bool _isRunning = false;
    bool _isWaiting = false;
    bool _isConnected = true;
    bool _initialized = false;
    bool _shouldTriggerConfigUpdate = false;
    // A request is between its internet check and its reply.
    bool _inFlight = false;
    Clock _clock;
    DateTime _lastRunTime;
    // Moves on every scheduled or cancelled delayed start: a routine of an
    // older one ends without acting.
    std::uint64_t _delayGeneration = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

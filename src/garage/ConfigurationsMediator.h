#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"

#include "platform/engine/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ApplicationProxy;
class ModelConfigVO;
class SaveConfigurationParams;
class StoreFailedApiParams;
class UpdateGarageParams;

// The consumer app's headless garage logic (no view): after a sign-in it
// fetches the account's configurations from the service and merges them into
// the local slots ("Bikeloft.APIGetAllConfigs"); it routes the completion of
// every save and delete ("Bikeloft.SaveStatusComplete") by its save action and
// hands a failed garage or share save to the offline queue; it renders the
// garage thumbnails of changed configurations, one at a time, in the
// segment's off-screen studio ("Bikeloft.GarageUpdateScreenshots"). Every
// deferred step is a routine on the application's queue that does its work
// in its first step.
class ConfigurationsMediator : public Bikeloft::BaseViewMediator,
                               public std::enable_shared_from_this<ConfigurationsMediator> {
public:
    static constexpr const char* NAME = "ConfigurationsMediator";
    static constexpr const char* LIST_LOADING_TAG = "GetBikeConfigurations";
    static constexpr const char* SCREENSHOT_LOADING_TAG = "UpdateGarageScreenshots";
    // The template path is "Segments/<folder>" + this.
    static constexpr const char* STUDIO_TEMPLATE = "/Resources/Environment/StudioSetup";
    // A bike that has not arrived after this much game time is skipped.
    static constexpr double SCREENSHOT_LOAD_TIMEOUT = 20.0;

    struct SCREENSHOT_GENERATION_SESSION {
        int CurrentIndex = 0;
        std::vector<std::shared_ptr<ModelConfigVO>> Configs;
        std::shared_ptr<ModelConfigVO> CurrentConfig;
        int Progress = 0;
    };

    ConfigurationsMediator();

    void OnGetAllConfigurations();
    // The merge of the service list held in _configsData (main thread).
    void ProcessConfigurationsData();
    // The entries whose "model" the catalogue knows, newest "lastModDate"
    // first; equal dates keep their order and a date that does not read
    // comes last. Without a catalogue the list as it came.
    std::vector<nlohmann::json> SortByDate(const std::vector<nlohmann::json>& aList) const;
    struct CompareByDate {
        bool operator()(const nlohmann::json& aFirst, const nlohmann::json& aSecond) const;
    };
    // The service list as a list of entries; false for anything else.
    static bool DecodeServiceList(const std::string& aText, std::vector<nlohmann::json>& aList, std::string& aError);

    void HandleSaveConfigurationCompleted(const std::shared_ptr<SaveConfigurationParams>& aParams);
    void ShowChangePasswordNotification();
    static void OnChangePasswordMessageBoxResult(const std::string& aId, std::uint32_t aResult);

    // "Bikeloft.GarageUpdateScreenshots": served at once, or after the
    // requests before it when a session runs (one session at a time).
    void HandleUpdateGarageScreenshots(const std::shared_ptr<UpdateGarageParams>& aParams);
    void OnUpdateGarageScreenshots();
    // The session's next step; also each studio's completion.
    void GenerateScreenshotForNextBike();
    void HandleModelLoaded();
    // The studio's render size as a share of the screen.
    static float ScreenshotMultiplier(bool aLowMemoryDevice, int aScreenWidth);
    const std::shared_ptr<SCREENSHOT_GENERATION_SESSION>& GetScreenshotSession() const
    {
        return _currentScreenshotSession;
    }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    using Self = std::weak_ptr<ConfigurationsMediator>;

    // The list request's callbacks, on its worker thread: they only queue the
    // main-thread routines.
    static void OnGetBikeConfigurationsSucess(Self aSelf, const std::shared_ptr<ApplicationProxy>& aApplication,
                                              const std::string& aData);
    static void OnGetBikeConfigurationsError(Self aSelf, const std::shared_ptr<ApplicationProxy>& aApplication,
                                             const std::string& aError, int aErrorType);

    static Engine::Routine GetBikeConfigurationsSucess(Self aSelf, std::string aData);
    static Engine::Routine GetBikeConfigurationsError(Self aSelf);
    // Each failure carries its own record, so two failures before the
    // routines run are both queued.
    static Engine::Routine OnSaveConfigurationFailed(Self aSelf, std::shared_ptr<StoreFailedApiParams> aParams);
    static Engine::Routine OnSaveCompleted(Self aSelf, std::int32_t aAction, int aSlot);

    void Merge(const std::vector<nlohmann::json>& aSorted, bool aDealer);
    // Sends a local configuration to the service; its reply stamps the slot.
    void Upload(const std::shared_ptr<ModelConfigVO>& aConfig, Segments aSegment);
    void AfterMerge(int aServiceCount);
    void SendLoadingFinish(const char* aTag);
    // Answers the stored request and serves the ones that waited.
    void AnswerScreenshotRequest();
    void ServeWaitingScreenshotRequests();
    // The configuration being loaded is given up; the session goes on.
    void SkipScreenshotConfiguration(const char* aWhy);
    void HandleScreenshotModelLoadFailed();
    void LoadAwaitedBike();
    static Engine::Routine WatchScreenshotLoad(Self aSelf, int aTicket);
    void RequestState(const char* aState, const char* aSubState);

    // The service's reply from its arrival on the main thread until merged.
    std::optional<std::string> _configsData;

    std::shared_ptr<UpdateGarageParams> _currentUpdateGarageParams;
    std::shared_ptr<SCREENSHOT_GENERATION_SESSION> _currentScreenshotSession;
    std::deque<std::shared_ptr<UpdateGarageParams>> _waitingUpdateGarageParams;
    bool _servingWaitingRequests = false;
    // The bike asked for is awaited; each load request gets a new ticket, so
    // a watch of an earlier one sees that it was answered.
    bool _awaitingScreenshotModel = false;
    int _screenshotLoadTicket = 0;
};

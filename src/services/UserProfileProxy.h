#pragma once

#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/Segments.h"
#include "src/services/ConfiguratorSettingsAccess.h"
#include "src/services/GarageProfileAccess.h"
#include "src/services/AudioSettingAccess.h"
#include "src/services/UserSettingsVO.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/Note.h"
#include "platform/mvc/Proxy.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SocialLoginVO;

// The user's data on the device: the settings record ("settings.json"), the
// configuration slots of every segment ("configs/<segment>/config_<slot>/")
// with their documents, screenshots and placement files, and the profile
// image. Every operation runs on the main thread.
class UserProfileProxy : public Mvc::Proxy,
                         public AudioSettingAccess,
                         public ConfiguratorSettingsAccess,
                         public GarageProfileAccess {
public:
    using ConfigList = std::vector<std::shared_ptr<ModelConfigVO>>;

    struct CachedConfig {
        ConfigList LocalCachedConfigs;
        bool NeedsUpdating = true;
    };

    static constexpr const char* NAME = "UserProfileProxy";
    static constexpr const char* SETTINGS_FILE = "settings.json";
    static constexpr const char* PROFILE_IMAGE_FILE = "profileImage.jpg";
    static constexpr const char* CONFIG_FOLDER = "configs";
    static constexpr const char* CONFIG_FILE = "bike.json";
    static constexpr const char* SCREENSHOT_POSITION_FILE = "bike.pos";
    static constexpr int MAX_CONFIGS = 512;
    static constexpr int MAX_GARAGE_CONFIGS = 8;
    static constexpr int MAX_SIDE_BY_SIDE_GARAGE_CONFIGS = 4;
    static constexpr Mvc::Note<> USER_PROFILE_IMAGE_UPDATED{"Bikeloft.UserProfileImageUpdated"};

    std::shared_ptr<UserSettingsVO> UserSettings;
    std::vector<std::string> AvailableSegments;
    int startAmountOfChangedScreenshots = 0;
    bool remoteGarageAlreadyFetched = false;

    UserProfileProxy();

    // Lays out the folders, writes the defaults on a first start and loads the settings.
    void OnRegister() override;

    // --- Settings -----------------------------------------------------------
    void LoadSettings();
    // The stored AudioOn (on while no settings are loaded).
    bool GetAudioOn() const override { return !UserSettings || UserSettings->AudioOn; }
    // Replaces "settings.json" whole; a failed write keeps the old file. The flag has no effect.
    // The last social sign-in, for the registration form; none before one.
    std::shared_ptr<SocialLoginVO> socialLoginVO;
    bool SaveSettings(bool aForceSegmentChangeSave = false) override;
    bool WasTutorialShown(const std::string& aTutorialName) const override;
    void SetTutorialShown(const std::string& aTutorialName, bool aShown) override;
    void ResetTutorials();
    void SetLastUsedDealer(std::shared_ptr<DealerInfoVO> aDealerInfo);

    // --- Profile image ------------------------------------------------------
    // Null when aCheckExists is set and there is no image.
    std::optional<std::string> GetProfileImagePath(bool aCheckExists) const;
    void UpdateProfileImage(const std::string& aImageUrl);
    Engine::Routine DownloadAndUpdateProfileImage();
    void ProfileImageUpdated();

    // --- Paths of a slot ----------------------------------------------------
    // The folders end with the separator; "" for a segment without a folder
    // and for a slot outside 0..511.
    std::string GetConfigurationFolder(int aIndex, Segments aSegmentId) const;
    std::string GetConfigurationFile(int aIndex, Segments aSegmentId) const;
    std::string GetFileForBikeScreenshot(Segments aSegmentId, int aConfigIndex, int aPositionIndex) const override;
    std::string GetFileForCompareScreenshot(Segments aSegmentId, int aConfigIndex, int aPositionIndex) const override;
    std::string GetFileForBikeScreenshotPositionAndSize(Segments aSegmentId, int aIndex) const;
    bool ConfigurationHasScreenshot(int aIndex, Segments aSegmentId) const;
    // The slot's folder holds "bike.json" (an empty one too).
    bool IsConfiguration(int aIndex, Segments aSegmentId) const;
    static int GetMaxGarageConfigs(Segments aSegment);
    int GetGarageSlotCount(Segments aSegmentId) const override { return GetMaxGarageConfigs(aSegmentId); }
    std::shared_ptr<ModelConfigVO> ReadGarageConfiguration(int aIndex, Segments aSegmentId) const override
    {
        return IsConfiguration(aIndex, aSegmentId) ? LoadConfigurationFromFile(aIndex, aSegmentId) : nullptr;
    }
    std::string GetGarageBikeName(int aIndex, Segments aSegmentId) const override
    {
        bool isDefault = false;
        return GetBikeName(aIndex, aSegmentId, isDefault);
    }
    bool HasFreeGarageSlot(Segments aSegmentId) const override
    {
        return GetNextAvailableConfigurationSlot(aSegmentId, true) != -1;
    }
    void GetGarageScreenshotPlaces(Segments aSegmentId, std::vector<glm::vec2>& aPositions,
                                   std::vector<glm::vec2>& aSizes) override
    {
        GetBikeScreenshotPositions(aSegmentId, aPositions, aSizes);
    }

    // --- Reading ------------------------------------------------------------
    std::shared_ptr<ModelConfigVO> LoadConfigurationFromFile(int aIndex, Segments aSegmentId) const;
    // Null for a document that is no object or whose model the catalogue lacks.
    std::shared_ptr<ModelConfigVO> JSONToModelConfigVO(int aIndex, const std::string& aContents) const;
    std::shared_ptr<ModelConfigVO> LoadConfigurationFromAPI(int aIndex, const std::string& aContents) const;
    // The cached list itself, in slot order; rebuilt when stale.
    const ConfigList& GetLocalConfigs(Segments aSegmentId);
    std::shared_ptr<ModelConfigVO> GetConfigById(int aId, Segments aSegmentId);
    int GetAmountOfChangedConfigs(Segments aSegmentId);
    // QUADRUN counts its three side-by-side segments.
    int GetStoredConfigurationCount(Segments aSegmentId);
    void SplitConfigurations(Segments aSegmentId, ConfigList& aMostRecentIndices, ConfigList& aMoreIndices);
    int GetCountOfMoreConfigurations(Segments aSegmentId);
    // The lowest slot without "bike.json", or -1 when all are taken.
    int GetNextAvailableConfigurationSlot(Segments aSegmentId, bool aCanStoreInGarage) const;
    int GetOldestConfigurationInGarage(Segments aSegmentId, bool aEightMostRecentOnly);
    std::string GetBikeName(int aIndex, Segments aSegmentId, bool& aIsDefaultValue) const;
    std::string GetDefaultBikeName(int aIndex) const;

    // --- Writing ------------------------------------------------------------
    static std::string ModelConfigToJSON(const std::shared_ptr<ModelConfigVO>& aConfig, bool aLocalFormat);
    // The local-form document; written to the slot when asked and the segment is known.
    std::string SaveConfiguration(const std::shared_ptr<ModelConfigVO>& aConfig, int aIndex, Segments aSegmentId,
                                  bool aWriteToFile);
    bool AddEmptyConfiguration(int aIndex, Segments aSegmentId);
    void DeleteConfiguration(int aIndex, Segments aSegmentId, bool aDeleteScreenshot);
    void MoveConfiguration(Segments aSegmentId, int aFromIndex, int aToIndex);
    void UpdateFavouriteFlag(int aIndex, Segments aSegmentId, bool aValue);
    void InvalidateLocalCache(Segments aSegmentId);
    void EnsureSegmentFoldersAvailable(const ConfigList& aBikes);
    bool SaveBikeScreenshotPosition(int aIndex, Segments aSegmentId, float aPosX, float aPosY, float aSizeX,
                                    float aSizeY, float aScale) override;
    void GetBikeScreenshotPositions(Segments aSegmentId, std::vector<glm::vec2>& aPositions,
                                    std::vector<glm::vec2>& aSizes);

    const std::string& GetUserProfileFolder() const { return _userProfileFolder; }
    const std::string& GetUserConfigFolder() const { return _userConfigFolder; }

private:
    static Engine::Routine DownloadProfileImage(UserProfileProxy* aSelf, std::weak_ptr<bool> aAlive);
    std::filesystem::path SettingsPath() const;
    // At start: removes unfinished temporary files and makes the stored files private.
    static void TidyStoredFiles(const std::filesystem::path& aAppData);
    bool IsSlot(int aIndex) const { return aIndex >= 0 && aIndex < MAX_CONFIGS; }

    std::string _userProfileFolder;
    std::string _userConfigFolder;
    std::map<Segments, CachedConfig> _localCachedConfigs;
    // Routines of this proxy end when it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

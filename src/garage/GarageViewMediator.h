#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"
#include "src/garage/components/DealerGarageViewBehavior.h"
#include "src/garage/components/GarageUIData.h"

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AssetManagerRequestResult;
class GarageViewBehavior;
class ModelConfigVO;
class UpdateGarageParams;

// The garage screen in the state "Bikeloft": the user garage for consumer
// accounts (guests too), the dealer garage for dealers. It loads the stored
// configurations into the view, asks for missing garage thumbnails before
// the screen is used, opens a configuration in the bike overview (fetching
// it or downloading its bike first when needed), renames and deletes,
// opens the more-configurations popup, starts a new bike or a comparison,
// sends the dealer's favourites and shows the garage tutorial once.
class GarageViewMediator : public Bikeloft::BaseViewMediator, public std::enable_shared_from_this<GarageViewMediator> {
public:
    static constexpr const char* NAME = "GarageMediator";
    static constexpr const char* VIEW_NAME = "GarageView";
    static constexpr const char* FOUR_CONFIGS_SUFFIX = "FourConfigs";
    static constexpr const char* DEALER_VIEW_NAME = "DealerGarageView";
    static constexpr const char* LOAD_TAG = "GarageLoadCommand";
    static constexpr const char* TUTORIAL = "TUTORIAL_GARAGE";
    static constexpr float BIKE_OVERVIEW_DELAY = 0.15f;

    using ConfigListType = DealerGarageViewBehavior::ConfigListType;
    struct OrderSettings {
        int orderIndex = DealerGarageViewBehavior::ORDER_BY_DATE;
        int orderDirection = -1;
    };

    GarageViewMediator();

    void InstantiateComponent() override;
    void SetSegmentSpecificUI() override;
    void HandleCloseView() override;
    void OnStartView() override;
    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleCustomButton(const std::string& aButtonId) override;
    void HandleLocaleUpdated() override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;

    // The views' reports.
    void OnClickHandler(const std::string& aId);
    void OnBikeSelected(int aSlot);
    void OnBikeNameEdited(int aSlot, const std::string& aName);
    void OnBikeDownload(int aSlot);
    void OnBikeDelete(int aSlot);
    void OnOrderByOptionSelected(int aIndex);
    void OnGarageLoaded();
    void OnMessageBoxResult(const std::string& aId, std::uint32_t aCode);
    void OnDeleteMessageBoxResult(const std::string& aId, std::uint32_t aCode);

    void LoadUserGarage();
    void LoadDealerGarage();
    // True when a thumbnail was missing or stale and new ones were asked for.
    bool CheckScreenshotsAvailable();
    // The rows of the configurations stored beyond the garage slots.
    DealerGarageViewBehavior::ConfigList BuildMoreConfigRows();

    GarageViewBehavior* GetUserGarageView() const;
    DealerGarageViewBehavior* GetDealerGarageView() const;
    int GetConfigIndexToDownload() const { return _configIndexToDownload; }
    bool ShouldUpdateConfigurations() const { return _shouldUpdateConfigurations; }
    ConfigListType GetLastActiveListType() const { return _lastActiveListType; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    using Self = std::weak_ptr<GarageViewMediator>;

    void PlaySound(const char* aName);
    void HideTutorial();
    void UnloadEnvironment();
    void CheckForceUpdateConfigurations();
    void HandleCloseUserConfigListPopup();
    void HandleScreenshotsUpdated(const std::shared_ptr<UpdateGarageParams>& aParams);
    void HandleConfigsUpdated(const std::optional<bool>& aUpdated);
    void HandleModelAssetsUpdated(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    bool InGarageState() const;
    void PopulateConfigLists();
    void SetDealerListType(ConfigListType aType);
    void UpdateFavouriteConfigs(std::vector<int>& aCommitted);
    void StartGoToBikeOverview(int aSlot);
    void ShowBox(const std::string& aId, const std::string& aBody, std::uint32_t aMode,
                 std::map<std::uint32_t, std::string> aLabels, bool aDeleteBox);
    void ProcessConfigurationData();
    DealerGarageViewBehavior::ConfigListItem MakeRow(const ModelConfigVO& aConfig, bool aDateOrNow) const;
    GarageUIData BuildUIData() const;
    // The button handlers, by id (OnClickHandler's table).
    void OnAddNewBikeClick();
    void OnMoreConfigsClick();
    void OnCompareClick();
    void OnUpdateFavouritesClick();
    void OnDealerConfigsClick();
    void OnCustomersConfigsClick();

    static Engine::Routine GoToBikeOverview(Self aSelf, int aSlot);
    static Engine::Routine GetBikeConfigurationsSucess(Self aSelf);
    static Engine::Routine GetBikeConfigurationsError(Self aSelf);
    static Engine::Routine RestoreFavourite(Self aSelf, int aSlot, Segments aSegment, bool aStoredFlag);

    Engine::Ref<GarageViewBehavior> _UserGarageView;
    Engine::Ref<DealerGarageViewBehavior> _DealerGarageView;
    std::vector<int> favouriteConfigIndices;
    std::vector<bool> favouriteConfigValues;
    int _firstLoginBikeId = -1;
    int _configIndexToDelete = -1;
    int _configIndexToDownload = -1;
    bool _shouldUpdateConfigurations = false;
    ConfigListType _lastActiveListType = ConfigListType::TYPE_INIT;
    std::map<ConfigListType, OrderSettings> _orderSettings;
    std::string _configData;
};

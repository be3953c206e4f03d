#pragma once

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BikeSelectViewBehavior;
class ModelVO;

namespace Bikeloft {

// Bike select inside a segment ("BikeSelect" but for its sub-states of the
// range overview, specifications and key features): the segment's bikes in
// the 3D carousel, one of them loaded and standing in the showroom, the
// download of bikes not stored, the way on to key features, specifications,
// the range overview, the gallery and the configurator, the two garage
// rules before the configurator and the campaign's welcome. What it
// remembers (the bike to select, the one last asked for) outlives the view.
class BikeSelectViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BikeSelectViewMediator";
    static constexpr const char* VIEW_NAME = "BikeSelectView";
    static constexpr const char* TUTORIAL = "TUTORIAL_BIKE_SELECT";

    BikeSelectViewMediator();

    void InstantiateComponent() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleProductDataLoaded() override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;
    void SetSegmentSpecificUI() override;
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void HandleCustomButton(const std::string& aButtonId) override;
    void HandleCloseView() override;

    // The segment's bikes in reverse catalogue order; with a category only
    // those of it and those without one.
    static std::vector<std::shared_ptr<ModelVO>> GetBikes(const std::shared_ptr<SegmentVO>& aSegment,
                                                          const std::optional<std::string>& aCategory);
    // The text with " >" unless it has a ">" already.
    static std::string AddArrowIfNotAvailable(const std::string& aText);

    void InitializeBikesCarousel(const std::optional<std::string>& aCategory);
    void OnButtonClick(const std::string& aId);
    void OnRequestModel(const std::string& aCode);
    void HandleModelLoaded(Engine::GameObject* aModel);
    void OnFilterToggle(int aIndex, const std::string& aId);
    void OnMessageBoxResult(const std::string& aId, std::uint32_t aResult);

    BikeSelectViewBehavior* GetBehavior() const { return _behavior.Get(); }
    const std::string& GetModelToSelect() const { return _modelToSelect; }
    const std::string& GetRequestedModel() const { return _requestedModel; }
    Engine::GameObject* GetShownModel() const { return _CurrentModel.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnKeyFeaturesClick();
    void OnDownloadClick();
    void OnGalleryClick();
    void OnCloseTutorialClick();
    void OnViewSpecsClick();
    void OnOverviewClick();
    void HandleBikeFilterGoto(const std::string& aCode);
    void HandleShowDownloadPopup();
    void HandleCloseDownloadPopup(const std::optional<std::string>& aCode);
    void HandleMenuStateUpdated(int aState);
    void HandleSetOneModelMode(bool aOn);
    void SelectRemembered();
    void UpdateCategoryFilterButton();
    void Configure();
    void CloseBikeTutorial();
    void ShowCampaignWelcome();
    void RememberSelection();
    void RequestState(const char* aState, const char* aSubState);
    void PlaySound(const char* aName);
    void EnableCameraController(bool aEnabled, bool aGestures);
    Engine::Routine LazyStart(bool aLowMemory);

    Engine::Ref<BikeSelectViewBehavior> _behavior;
    Engine::Ref<Engine::GameObject> _CurrentModel;
    std::string _modelToSelect;
    std::string _requestedModel;
    bool _oneModelMode = false;
};

} // namespace Bikeloft

#pragma once

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GhostingParams;
class KeyFeaturesBehavior;
class KeyFeaturesListMenuBehavior;
class KeyFeaturesToggleButtonBehavior;
class ModelVO;
class SlideAnimation;
namespace Render {
class MeshRenderer;
}
namespace UI {
class Text;
}

namespace Bikeloft {

// The key features of the bike standing in the showroom
// ("BikeSelect"/"BikeKeyFeatures"), one at a time: the camera moves to the
// feature's preset and its parts light up while the showroom is ghosted.
// List mode shows every feature in a side menu, swipe mode steps through
// them; the mode is kept for the run. From here the configurator starts.
class KeyFeaturesMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "KeyFeaturesMediator";
    static constexpr const char* VIEW_NAME = "KeyFeaturesView";
    using Renderers = std::vector<Engine::Ref<Render::MeshRenderer>>;
    using Requests = std::vector<std::shared_ptr<GhostingParams>>;

    // The ghosting requests of one selection: the global ghost, the new
    // parts' highlight (when any), the release of the previous parts not
    // highlighted again (when there were any). aOld becomes aNew.
    static Requests MakeHighlightRequests(const Renderers& aNew, Renderers& aOld);
    // Index after a step, wrapping at both ends; -1 for no features.
    static int StepIndex(int aIndex, int aCount, bool aNext);

    KeyFeaturesMediator();

    void InstantiateComponent() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void HandleInStoreTimeOutTriggered(bool aAttractMode) override;
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override;
    void HandleCloseView() override;

    void OnItemSelected(const std::string& aKey);
    void OnNextItemSelected() { Step(true); }
    void OnPreviousItemSelected() { Step(false); }
    void OnViewModeToggled(std::uint32_t aState);
    void OnClickHandler(const std::string& aId);
    void OnMessageBoxResult(const std::string& aId, std::uint32_t aResult);

    KeyFeaturesBehavior* GetView() const { return _KeyFeaturesView.Get(); }
    int GetSelectedIndex() const { return _selectedKeyFeatureIndex; }
    const Renderers& GetHighlighted() const { return theOldHighlightedParts; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnBackToOverviewClick();
    void OnConfigureClick();
    std::shared_ptr<ModelVO> GetCurrentModel() const;
    void PopulateKeyFeatures();
    void HighlightParts(const std::vector<std::string>& aParts);
    void Step(bool aNext);
    void CheckShowArrow();
    void SetListViewMode();
    void SendListModeNotification(bool aListMode);
    void SetInputBlocker(bool aOn);
    void Configure();
    void RequestState(const char* aState, const char* aSubState);
    void PlaySound(const char* aName);
    void Track(const char* aAction);

    Engine::Ref<KeyFeaturesBehavior> _KeyFeaturesView;
    int _selectedKeyFeatureIndex = 0;
    Engine::Ref<KeyFeaturesListMenuBehavior> _menuCmp;
    Engine::Ref<SlideAnimation> _menuAnimator;
    Engine::Ref<KeyFeaturesToggleButtonBehavior> _viewModeToggleButton;
    Engine::Ref<UI::Text> _viewModeToggleButtonLabel;
    Engine::Ref<SlideAnimation> _viewToggleButtonAnimator;
    Engine::Ref<Engine::GameObject> _CurrentModel;
    Renderers theOldHighlightedParts;
};

} // namespace Bikeloft

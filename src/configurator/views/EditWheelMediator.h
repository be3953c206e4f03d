#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/shell/views/BaseViewMediator.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/configurator/components/EditWheelBehavior.h"
#include "src/configurator/views/EditWheelCallToActions.h"
#include "src/configurator/views/EditWheelDealerContact.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicOverviewMenuBehavior;
class BigIconButtonBehavior;
class CameraMotionBehavior;
class ConfiguratorAccountAccess;
class ContactADealerData;
class ColorSelectBar;
class EditWheelAnimation;
class ModelConfigVO;
class PartVO;
class PriceListMenuBehavior;
class SlideAnimation;
class Timer;
class ToggleButtonBehavior;
class UserProfileProxy;
namespace Render {
class Camera;
}
namespace UI {
class Animator;
class Button;
class Text;
} // namespace UI

// The configurator's main screen in ("Configurator", "default"): the bike's
// categories on the edit wheel or, in list mode, in the overview list; the
// colour bar while the colour category is chosen; the price and accessory
// count and the price list. Every user action becomes a notification for the
// configurator flow, the part rules or the colour change.
class EditWheelMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "EditWheelMediator";
    static constexpr const char* VIEW_NAME = "EditWheelView";
    static constexpr const char* ROOT = "SafeAreaContainer/";

    EditWheelMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    // Leaves to the back state at once, or after a box when the configuration has unsaved changes.
    void HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleThemesUpdated() override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;
    void HandleProductDataLoaded() override;
    void InstantiateComponent() override;
    void SetSegmentSpecificUI() override;
    void OnRemove() override;

    // The ids of the screen's buttons.
    void OnButtonClickHandler(const std::string& aId);

    EditWheelBehavior* GetEditWheel() const { return _EditWheel.Get(); }
    BasicOverviewMenuBehavior* GetOverviewMenu() const { return _overviewMenuCmp.Get(); }
    PriceListMenuBehavior* GetPriceList() const { return _priceListMenuCmp.Get(); }
    ColorSelectBar* GetColorSelectBar() const { return _colorSelectBar.Get(); }
    int GetCurrentCategoryIndex() const { return _currentCategoryIndex; }
    const std::string& GetCurrentCategoryKey() const { return _currentCategoryKey; }
    bool IsViewSetUp() const { return _setUp; }
    bool IsButtonGroupOpen() const { return _cta.IsOpen(); }

    // A tap on the bike (screen pixels), from the orbit camera.
    void OnScreenSelect(glm::vec2 aPoint);
    void OnCameraRotate();
    void OnCameraZoom();
    void OnPremierePopupResult();
    // The part type whose renderer's screen box, widened by aMargin, holds
    // aPoint and lies nearest; the first of equally near ones. Null for none.
    static const std::string* PickPartType(const std::vector<ModelLoaderProxy::PART_RENDERER>& aRenderers,
                                           const Render::Camera& aCamera, glm::vec2 aPoint, float aMargin);
    // The dealer record of the last dealer-info answer.
    const std::shared_ptr<ContactADealerData>& GetDealerData() const { return _dealerContact.GetDealerData(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button rows it owns use the screen's look-ups and elements.
    friend class EditWheelCallToActions;
    friend class EditWheelDealerContact;

    struct CategoryEntry {
        std::string category;
        std::string categoryKey;
        std::vector<std::string> partTypes;
        int partCount = 0;
        std::string parts;
        std::vector<std::shared_ptr<PartVO>> partsData;
    };

    std::string Text(const std::string& aKey) const;
    UserProfileProxy* Profile() const;
    bool IsListMode() const;
    void PlaySound(const std::string& aSound);
    // One analytics event labelled with the current configuration's SKU.
    void Track(const std::string& aCategory, const std::string& aAction);
    void SetUp();
    void SetEditMode();
    std::vector<CategoryEntry> BuildCategoryList();
    std::vector<std::shared_ptr<PartVO>> GetCategoryParts(const std::vector<std::string>& aPartTypes) const;
    void HandleConfigChanged(const std::shared_ptr<ModelConfigVO>& aConfig);
    void UpdateConfigurationPriceUI(const std::shared_ptr<ModelConfigVO>& aConfig);
    void DoCategoryChange(const std::string& aKey, std::vector<std::string> aPartTypes, int aIndex, bool aNotify);
    void OnCategorySelected(const std::string& aKey, const std::vector<std::string>& aPartTypes, int aIndex);
    void OnStateChange(EditWheelBehavior::STATE aState);
    void OnShowColorOptions(bool aShow);
    void OnEditModeToggled(std::uint32_t aState);
    void OnBasicMenuCategorySelected(const std::string& aKey, const std::vector<std::string>& aPartTypes, int aIndex,
                                     bool aIsAdded);
    void OnPartClickHandler(const std::string& aId, bool aIsAdded);
    void ResetElements();
    void HideUIForListPanel(bool aHide);
    void HideUIForPriceListPanel(bool aHide);
    void UpdateElements(const std::shared_ptr<PartVO>& aPart);
    void OnColorChanged(const std::string& aColorKey);
    void OnPartItemClicked(const std::shared_ptr<PartVO>& aPart);
    void OnDeletePriceListItem(const std::shared_ptr<PartVO>& aPart);
    void HandleSetOneModelMode(bool aOn);
    std::shared_ptr<ModelConfigVO> CurrentConfig() const;
    std::shared_ptr<ModelVO> CurrentModelData() const;
    // The button handlers, by id (OnButtonClickHandler's table).
    void OnDone(const std::string& aId);
    void OnSave(const std::string& aId);
    void OnDealerSave(const std::string& aId);
    void OnContactADealer(const std::string& aId);
    void OnContactYourDealer(const std::string& aId);
    void OnOpenPriceList(const std::string& aId);
    void OnClosePriceList(const std::string& aId);
    void OnCloseWheelTutorial(const std::string& aId);
    void OnClosePriceListTutorial(const std::string& aId);
    void ExcludePriceButtonFromCamera(CameraMotionBehavior& aCamera) const;
    ConfiguratorAccountAccess* Account() const;
    void ShowColorWheel(const std::shared_ptr<PartVO>& aPart);
    void ShowPremiereNotice();
    void UpdateOrbitCamera(bool aActive);

    // Found at set-up.
    Engine::Ref<UI::Button> _AreaButton;
    Engine::Ref<EditWheelBehavior> _EditWheel;
    Engine::Ref<SlideAnimation> _editWheelAnimator;
    Engine::Ref<EditWheelAnimation> _editWheelAnimation;
    Engine::Ref<BigIconButtonBehavior> _doneButton;
    Engine::Ref<SlideAnimation> _doneButtonAnimator;
    Engine::Ref<UI::Animator> _doneButtonAnim;
    Engine::Ref<UI::Animator> _detailsAnimator;
    Engine::Ref<SlideAnimation> _detailsSlideAnimator;
    Engine::Ref<UI::Text> _priceLabel;
    Engine::Ref<UI::Text> _accCountLabel;
    Engine::Ref<UI::Text> _accAddedLabel;
    Engine::Ref<Engine::GameObject> _priceListButtonGO;
    Engine::Ref<ToggleButtonBehavior> _editModeToggleButton;
    Engine::Ref<SlideAnimation> _editToggleButtonAnimator;
    Engine::Ref<ColorSelectBar> _colorSelectBar;
    Engine::Ref<SlideAnimation> _priceListMenuAnimator;
    Engine::Ref<PriceListMenuBehavior> _priceListMenuCmp;
    Engine::Ref<SlideAnimation> _overviewMenuAnimator;
    Engine::Ref<BasicOverviewMenuBehavior> _overviewMenuCmp;

    std::shared_ptr<Bikeloft::AppStateVO> _backState;
    int _currentCategoryIndex = 0;
    std::string _currentCategoryKey;
    std::vector<std::string> _currentPartTypes;
    bool _currentCategoryHasColorPanel = false;
    int _lastEditedCategory = 0;
    bool _playCategoryChangeSound = true;
    bool _previousStateWasPartConfigurator = false;
    bool _active = false;
    bool _setUp = false;
    std::shared_ptr<Bikeloft::AppStateVO> _lastState;
    EditWheelCallToActions _cta;
    EditWheelDealerContact _dealerContact;
};

// The main screen's categories: the list, the wheel's and the overview's selections, the colour bar.
#include "src/configurator/views/EditWheelMediator.h"

#include "src/configurator/views/EditWheelViewLookup.h"
#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelColorDetailsVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/configurator/ColorWheelParams.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/ConfiguratorTexts.h"
#include "src/configurator/PartTypesParam.h"
#include "src/configurator/components/BasicOverviewMenuBehavior.h"
#include "src/services/ConfiguratorAccountAccess.h"
#include "src/configurator/components/ColorSelectBar.h"
#include "src/configurator/components/EditWheelAnimation.h"
#include "src/configurator/components/PriceListMenuBehavior.h"
#include "src/configurator/components/SlideAnimation.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/NotificationParams.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/configurator/ConfiguratorAnalytics.h"
#include "src/services/TrackerUtil.h"
#include "src/shared/frame/Timer.h"
#include "platform/content/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/text/Ascii.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/web/WebAppRecords.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

using namespace EditWheelView;

// Builds the entries in a fixed order: the select entry at index 0, the colour entry at index 1 if
// there is one, then bundles, then the model's category tree. Other methods depend on these
// positions: DoCategoryChange treats index 0 as no category, and HandleConfigChanged takes index 1
// for the colour entry while the panel flag is set. Without a model the list holds the select
// entry alone.
std::vector<EditWheelMediator::CategoryEntry> EditWheelMediator::BuildCategoryList()
{
    std::vector<CategoryEntry> list;
    const std::shared_ptr<ModelVO> model = CurrentModelData();
    list.push_back({Text("EDIT_WHEEL_SELECT"), kSelectKey, {kSelectKey}, 0, Text("EDIT_WHEEL_CATEGORY"), {}});
    if (!model) {
        return list;
    }
    ColorSelectBar* bar = _colorSelectBar.Get();
    if (bar && !model->ColorDetails.empty()) {
        auto colors = std::make_shared<ColorWheelParams>();
        for (const auto& color : model->ColorDetails) {
            if (color) {
                colors->colors.emplace_back(color->ColorValue, color->Name, color->Key);
            }
        }
        const int n = static_cast<int>(colors->colors.size());
        bar->SetColorData(colors);
        bar->SetSelected(0);
        // One colour leaves nothing to choose, so the panel needs at least two. With 3 colours the
        // entry gets the count 3 and a text starting with "3 "; with 1 colour the bar still gets
        // its data, but no entry is added.
        const bool hasPanel = n > 1;
        _currentCategoryHasColorPanel = hasPanel;
        if (EditWheelBehavior* wheel = _EditWheel.Get()) {
            // The wheel and the overview each keep their own copy of the flag, so both have to be
            // set together with _currentCategoryHasColorPanel.
            wheel->HasColorPanel = hasPanel;
        }
        if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
            overview->HasColorPanel = hasPanel;
        }
        if (hasPanel) {
            list.push_back({Text("EDIT_WHEEL_COLOUR"),
                            kColorKey,
                            {kColorKey},
                            n,
                            std::to_string(n) + " " + Text("EDIT_WHEEL_OPTIONS"),
                            {}});
        }
    }
    // Only a count of exactly 1 takes the singular text; 0 and 2 both take the plural.
    const auto countText = [this](int aCount) {
        return std::to_string(aCount) + " " + Text(aCount == 1 ? "EDIT_WHEEL_PART" : "EDIT_WHEEL_PARTS");
    };
    if (!model->Bundles.empty()) {
        const int n = static_cast<int>(model->Bundles.size());
        list.push_back({Text("key_bundles"), kBundlesKey, {kBundlesKey}, n, countText(n), {}});
    }
    for (const auto& [key, entry] : model->CategoryTree) {
        if (!entry) {
            continue;
        }
        list.push_back({entry->title, entry->key, entry->partTypes, entry->partCount, countText(entry->partCount),
                        GetCategoryParts(entry->partTypes)});
    }
    return list;
}

// Collects the parts of all given types in the order of the types, then in the order of each
// type's list. Types unknown to the model are skipped, and without a configuration or model the
// result is empty.
std::vector<std::shared_ptr<PartVO>>
EditWheelMediator::GetCategoryParts(const std::vector<std::string>& aPartTypes) const
{
    std::vector<std::shared_ptr<PartVO>> parts;
    const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
    const ModelVO* model = config ? config->ModelData.get() : nullptr;
    if (!model) {
        return parts;
    }
    for (const std::string& type : aPartTypes) {
        const auto typeList = model->GetPartListOfPartType(type);
        if (!typeList) {
            continue;
        }
        for (const auto& part : typeList->parts) {
            // A part listed under two types is added once. The comparison is by pointer, so it
            // detects the same object and not two objects with equal ids.
            if (part && std::find(parts.begin(), parts.end(), part) == parts.end()) {
                parts.push_back(part);
            }
        }
    }
    return parts;
}

// Brings the overview, the wheel's edited marks, the colour bar, the price labels and the price
// list in line with the configuration. It is all or nothing at the start: if the wheel, the
// overview, the price list or the configuration is missing, not even the price labels are updated.
void EditWheelMediator::HandleConfigChanged(const std::shared_ptr<ModelConfigVO>& aConfig)
{
    EditWheelBehavior* wheel = _EditWheel.Get();
    BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get();
    PriceListMenuBehavior* prices = _priceListMenuCmp.Get();
    if (!wheel || !overview || !prices || !aConfig) {
        return;
    }
    std::vector<std::string> edited;
    for (const auto& part : aConfig->Parts) {
        // A category counts as edited once it holds at least one part that is not a default part;
        // three such parts in one category still give a single entry.
        if (part && !part->DefaultPart && !Contains(edited, part->PartCategory)) {
            edited.push_back(part->PartCategory);
        }
    }
    overview->HandleConfigChanged(edited, aConfig->Parts);
    const std::string defaultColor = aConfig->GetDefaultModelColor();
    const auto& categories = wheel->GetCategories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        bool isEdited = Contains(edited, categories[i].key);
        // The colour entry is no part category, so the parts cannot tell whether it was edited.
        // Its mark comes from the colour instead: an unset ModelColor or one equal to the default
        // means unedited, any other colour means edited. The index relies on the order in
        // BuildCategoryList.
        if (i == 1 && _currentCategoryHasColorPanel) {
            isEdited = aConfig->ModelColor && *aConfig->ModelColor != defaultColor;
        }
        wheel->SetCategoryEdited(static_cast<int>(i), isEdited);
    }
    const ModelVO* model = aConfig->ModelData.get();
    if (ColorSelectBar* bar = _colorSelectBar.Get(); bar && _currentCategoryHasColorPanel && model) {
        // A configuration without a colour of its own shows the model's default as selected.
        const std::string key = aConfig->ModelColor.value_or(defaultColor);
        for (std::size_t i = 0; i < model->ColorDetails.size(); ++i) {
            if (model->ColorDetails[i] && model->ColorDetails[i]->Key == key) {
                bar->SetSelected(static_cast<int>(i));
                break;
            }
        }
    }
    UpdateConfigurationPriceUI(aConfig);
    prices->Refresh(aConfig);
}

// Each label is optional, so a view with only one of them still gets that one updated.
void EditWheelMediator::UpdateConfigurationPriceUI(const std::shared_ptr<ModelConfigVO>& aConfig)
{
    if (!aConfig) {
        return;
    }
    if (UI::Text* price = _priceLabel.Get()) {
        price->SetText(aConfig->GetPrice(true));
    }
    if (UI::Text* count = _accCountLabel.Get()) {
        count->SetText(std::to_string(aConfig->GetAccessoryCount()));
    }
}

// The common path for a category change from the wheel, the list or a part. It moves the hint and
// the tutorial on, records the current category and, if aNotify is set, announces it. Callers that
// send their own notification, or none, pass false. aPartTypes is taken by value because the
// bundles step below extends it.
void EditWheelMediator::DoCategoryChange(const std::string& aKey, std::vector<std::string> aPartTypes, int aIndex,
                                         bool aNotify)
{
    if (EditWheelAnimation* hint = _editWheelAnimation.Get()) {
        // With a colour panel the hint is hidden at indices 0 and 1 and shown from 2 on; without
        // one it is shown at every index. Going from 2 to 3 changes nothing, so only the rotation
        // stops, while going from 2 to 1 calls Show(false). Index 0 always goes through Show.
        const bool shown = aIndex > 1 || !_currentCategoryHasColorPanel;
        if (aIndex != 0 && shown == hint->Shown) {
            hint->StopRotation();
        } else {
            hint->Show(shown);
        }
    }
    if (EditWheelBehavior* wheel = _EditWheel.Get()) {
        wheel->SetIdleCountdown(wheel->IdleAnimationTimer);
    }
    // Going back to the select entry at index 0 is not a choice of category, so it leaves the
    // tutorial where it is.
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get(); prices && aIndex != 0) {
        prices->CloseCurrentTutorial();
        prices->AdvanceNextTutorial(false, _cta.IsOpen());
    }
    // The bundles entry carries only its own key as part type, so the types of the bundled parts
    // are added, each once. Two bundles with part types A, B and B, C turn the list into the
    // bundles key, A, B, C.
    if (Contains(aPartTypes, kBundlesKey)) {
        if (const std::shared_ptr<ModelVO> model = CurrentModelData()) {
            for (const auto& bundle : model->Bundles) {
                // A null bundle yields an empty vector. The conditional makes a temporary copy,
                // which the range-based loop keeps alive until it ends.
                for (const auto& part : bundle ? bundle->Parts : std::vector<std::shared_ptr<PartVO>>{}) {
                    if (part && !Contains(aPartTypes, part->PartType)) {
                        aPartTypes.push_back(part->PartType);
                    }
                }
            }
        }
    }
    _currentCategoryIndex = aIndex;
    _currentCategoryKey = aKey;
    // At index 0 the stored types are always empty, whatever the caller passed in.
    _currentPartTypes = aIndex == 0 ? std::vector<std::string>{} : aPartTypes;
    _lastEditedCategory = aIndex;
    // The flag silences one change only: a caller clears it just before the call, and it is set
    // again right after this test, on every path.
    if (_playCategoryChangeSound) {
        PlaySound("CONFIGURATOR_WHEEL_ROTATE");
    }
    _playCategoryChangeSound = true;
    if (aNotify) {
        auto params = std::make_shared<PartTypesParam>(aKey, aPartTypes, "", "", true);
        // The first announced change after the part configurator uses the LIMITS notification. The
        // flag is cleared only inside this branch, so a silent change in between does not use it
        // up.
        SendNotification(_previousStateWasPartConfigurator ? Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_CHANGE_LIMITS
                                                           : Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_CHANGE,
                         params);
        _previousStateWasPartConfigurator = false;
    }
}

// Handles the choice of a category, as opposed to merely turning to it, so the current index, key
// and types stay untouched. The timer is stopped because a later tick would close the button group
// and advance the tutorial after the user has moved on.
void EditWheelMediator::OnCategorySelected(const std::string& aKey, const std::vector<std::string>& aPartTypes, int)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
    }
    _cta.StopTimer();
    PlaySound("CONFIGURATOR_WHEEL_SELECT");
    SendNotification(Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_SELECTED,
                     std::make_shared<PartTypesParam>(aKey, aPartTypes, "", "", true));
}

void EditWheelMediator::OnStateChange(EditWheelBehavior::STATE aState)
{
    // The body is true for every state other than IDLE, so the camera ignores input while the
    // wheel is in use and gets it back once the wheel is idle.
    SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, aState != EditWheelBehavior::STATE::IDLE);
}

void EditWheelMediator::OnShowColorOptions(bool aShow)
{
    ColorSelectBar* bar = _colorSelectBar.Get();
    if (!bar) {
        return;
    }
    // The width is that of the overview's rectangle; it stays 0 when the overview or its rectangle
    // is missing.
    float width = 0.0f;
    if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
        if (const auto* rect = overview->GetGameObject()->GetComponent<UI::RectTransform>()) {
            width = rect->GetRect().width;
        }
    }
    bar->Show(aShow, IsListMode(), width);
}

// State 1 means list and 0 means wheel. Any higher value still closes and advances the tutorial
// and plays the sound, but switches nothing.
void EditWheelMediator::OnEditModeToggled(std::uint32_t aState)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
        prices->AdvanceNextTutorial(aState == 1, _cta.IsOpen());
    }
    PlaySound("CONFIGURATOR_WHEEL_LIST");
    if (aState > 1) {
        return;
    }
    UserProfileProxy* profile = Profile();
    const bool list = aState == 1;
    // The two panels always get opposite states, so that one slides in while the other slides out.
    SetSlide(_editWheelAnimator.Get(), list ? Slide::STATE_CLOSED : Slide::STATE_OPEN, false);
    SetSlide(_overviewMenuAnimator.Get(), list ? Slide::STATE_OPEN : Slide::STATE_CLOSED, false);
    // Without a profile or its settings the view still switches, but the choice is not stored.
    if (profile && profile->UserSettings) {
        profile->UserSettings->EditMode =
            list ? UserSettingsVO::EDIT_MODE::EDIT_MODE_LIST : UserSettingsVO::EDIT_MODE::EDIT_MODE_WHEEL;
        profile->SaveSettings();
    }
    // The view that slides in takes over the current index, so the selection survives the change
    // of mode.
    if (list) {
        if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
            overview->SetCategory(_currentCategoryIndex);
        }
    } else if (EditWheelBehavior* wheel = _EditWheel.Get()) {
        wheel->SetCategory(_currentCategoryIndex);
    }
    OnShowColorOptions(false);
    Track(TrackerUtil::CAT_USER,
          list ? TrackerUtil::ACTION_CONFIGURATOR_LIST_MODE : TrackerUtil::ACTION_CONFIGURATOR_WHEEL_MODE);
    SendNotification(BikeloftNotes::CONFIGURATOR_LIST_MODE_TOGGLE, list);
}

void EditWheelMediator::OnBasicMenuCategorySelected(const std::string& aKey, const std::vector<std::string>& aPartTypes,
                                                    int aIndex, bool aIsAdded)
{
    SendNotification(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL);
    // This has to be cleared before DoCategoryChange, which reads it and sets it back to true. The
    // change is also made with aNotify false, because the list sends its own notifications below,
    // chosen by whether the category already has something added.
    _playCategoryChangeSound = false;
    DoCategoryChange(aKey, aPartTypes, aIndex, false);
    HideUIForListPanel(false);
    auto params = std::make_shared<PartTypesParam>(aKey, aPartTypes, "", "", true);
    SendNotification(aIsAdded ? Bikeloft::ViewNotes::LIST_MODE_CATEGORY_CHANGED
                              : Bikeloft::ViewNotes::LIST_MODE_EMPTY_CATEGORY_CHANGED,
                     params);
}

// Works as a toggle: a tap on an added part asks for its removal, a tap on any other asks for it
// to be added. The colour wheel is closed even when the id matches no part of the model.
void EditWheelMediator::OnPartClickHandler(const std::string& aId, bool aIsAdded)
{
    SendNotification(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL);
    const std::shared_ptr<ModelVO> model = CurrentModelData();
    if (!model) {
        return;
    }
    const auto found = std::find_if(model->Parts.begin(), model->Parts.end(),
                                    [&aId](const auto& aPart) { return aPart && aPart->ID == aId; });
    if (found == model->Parts.end()) {
        return;
    }
    const std::shared_ptr<PartVO>& part = *found;
    // The part's own type is announced before the request to add or remove it, so receivers know
    // the type first.
    SendNotification(Bikeloft::ViewNotes::LIST_MODE_PART_TYPE_CHANGED,
                     std::make_shared<PartTypesParam>(part->PartCategory, std::vector<std::string>{part->PartType},
                                                      part->PartType, part->ID, true));
    if (aIsAdded) {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_REMOVE_PART, part);
    } else if (!part->IsNonVisiblePart()) {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_ADD_PART, part);
    } else {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_NON_VISIBLE_PART_MESSAGE, part);
    }
}

void EditWheelMediator::ResetElements()
{
    // Index 0 with the select key clears the stored part types, and aNotify is true so that others
    // learn of the reset.
    DoCategoryChange(kSelectKey, {}, 0, true);
    HideUIForListPanel(false);
    SendNotification(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL);
}

// Slides the done button, the details and the edit toggle out or back in for the list panel.
void EditWheelMediator::HideUIForListPanel(bool aHide)
{
    // HideUIForPriceListPanel moves the same three elements. Without this test, a category chosen
    // while the price list is open would slide them back in over it.
    if (SlideAnimation* prices = _priceListMenuAnimator.Get(); prices && prices->GetState() == Slide::STATE_OPEN) {
        return;
    }
    if (UI::Button* area = _AreaButton.Get()) {
        // The area button takes taps only while the other elements are hidden.
        area->SetInteractable(aHide);
    }
    const Slide state = aHide ? Slide::STATE_CLOSED : Slide::STATE_OPEN;
    for (SlideAnimation* slide :
         {_doneButtonAnimator.Get(), _detailsSlideAnimator.Get(), _editToggleButtonAnimator.Get()}) {
        SetSlide(slide, state, false);
    }
}

// Unlike HideUIForListPanel, this also moves the panel of the current mode, the overview in list
// mode or the wheel otherwise. Without a profile nothing moves.
void EditWheelMediator::HideUIForPriceListPanel(bool aHide)
{
    if (!Profile()) {
        return;
    }
    const Slide state = aHide ? Slide::STATE_CLOSED : Slide::STATE_OPEN;
    SetSlide(IsListMode() ? _overviewMenuAnimator.Get() : _editWheelAnimator.Get(), state, false);
    for (SlideAnimation* slide :
         {_doneButtonAnimator.Get(), _detailsSlideAnimator.Get(), _editToggleButtonAnimator.Get()}) {
        SetSlide(slide, state, false);
    }
}

void EditWheelMediator::UpdateElements(const std::shared_ptr<PartVO>& aPart)
{
    BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get();
    // A category that already has something added is left alone, so the current selection does not
    // jump.
    if (!overview || !aPart || overview->IsCategoryAdded(aPart->PartCategory)) {
        return;
    }
    const std::vector<std::string>* types = overview->GetCategoryPartTypes(aPart->PartCategory);
    // The category's own index, so that taps on the bike and the next entry follow the part's category.
    DoCategoryChange(aPart->PartCategory, types ? *types : std::vector<std::string>{},
                     std::max(0, overview->GetCategoryIndex(aPart->PartCategory)), false);
}

// Only asks for the new colour. The bar's selection is set in HandleConfigChanged, from the colour
// the configuration then holds.
void EditWheelMediator::OnColorChanged(const std::string& aColorKey)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
    }
    PlaySound("CONFIGURATOR_COLOR_CHANGED");
    SendNotification(BikeloftNotes::CONFIG_REQUEST_BIKE_COLOR_CHANGE, std::make_shared<ColorChangeParams>(aColorKey));
}

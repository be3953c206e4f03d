/*
 * Runs the configurator's main screen, where parts are chosen by category on a wheel or in a list,
 * with a price list and a group of save and dealer actions beside them. An application state
 * change drives it: HandleApplicationStateUpdated decides whether the screen is active, has the
 * view bound through InstantiateComponent and SetUp, and then fills the wheel and the overview
 * from one category list. Button widgets report text ids, which OnButtonClickHandler routes to
 * handlers; saving goes on to _cta and dealer contact to _dealerContact. Part removals and screen
 * changes are requested by notification rather than carried out here. Widget references are filled
 * in SetUp and checked for null at use, so handlers that arrive earlier simply skip them.
 */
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

// Both helpers receive *this while the mediator is still being constructed. EditWheelDealerContact
// only stores the reference at that point; its calls back into the screen come later, from button
// clicks.
EditWheelMediator::EditWheelMediator() : BaseViewMediator(NAME), _cta(*this), _dealerContact(*this)
{
    SetComponentName(VIEW_NAME);
    SetPrefabPath("Prefabs/Views/");
}

// The widget callbacks set in SetUp are lambdas that capture this, so they are emptied before the
// base class takes the mediator down. A widget that outlives the mediator then has no callback
// left that would call into a destroyed object. A callback added to one of these widgets in SetUp
// needs its counterpart here.
void EditWheelMediator::OnRemove()
{
    if (EditWheelBehavior* wheel = _EditWheel.Get()) {
        wheel->OnChange = nullptr;
        wheel->OnSelect = nullptr;
        wheel->OnState = nullptr;
        wheel->OnShowColorOptions = nullptr;
        wheel->OnColorCategoryChanged = nullptr;
    }
    if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
        overview->OnCategorySelected = nullptr;
        overview->OnShowColorOptions = nullptr;
        overview->OnColorCategoryChanged = nullptr;
        overview->OnPartClick = nullptr;
        overview->OnDeselectCategory = nullptr;
    }
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->OnClick = nullptr;
        prices->OnPartItemClicked = nullptr;
        prices->OnDeleteItem = nullptr;
        prices->OnSelectionChanged = nullptr;
    }
    BaseViewMediator::OnRemove();
}

void EditWheelMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // The back state is only remembered here and used later by HandleGoBack. Resetting the last
    // edited category to 0 makes the next fill of the wheel and the overview start at the first
    // category.
    aHandlers.On(BikeloftNotes::CONFIG_CHANGED, &EditWheelMediator::HandleConfigChanged)
        .On(BikeloftNotes::CONFIGURATOR_BACK_STATE_SET,
            [this](const std::shared_ptr<Bikeloft::AppStateVO>& aState) { _backState = aState; })
        .On(BikeloftNotes::CONFIGURATOR_RESET_EDIT_WHEEL, [this]() { _lastEditedCategory = 0; })
        .On(BikeloftNotes::CONFIG_CHANGED_PART_ADDED,
            [this](const std::shared_ptr<PartVO>& aPart) {
                // An added part opens the list panel layout, refreshes the elements and then
                // offers the colours, but only while this screen is the active one. The removal
                // handler below has no such condition.
                if (_active && _overviewMenuCmp) {
                    HideUIForListPanel(true);
                    UpdateElements(aPart);
                    ShowColorWheel(aPart);
                }
            })
        .On(BikeloftNotes::CONFIG_CHANGED_PART_REMOVED,
            [this](const std::shared_ptr<PartVO>& aPart) { UpdateElements(aPart); })
        .On(BikeloftNotes::SET_ONE_MODEL_MODE, &EditWheelMediator::HandleSetOneModelMode)
        .On(BikeloftNotes::GARAGE_SCREENSHOTS_UPDATED, [this](const std::shared_ptr<UpdateGarageParams>& aParams) {
            // Only the answer to this screen's own save goes on to the garage.
            if (aParams &&
                aParams->RequestSource == UpdateGarageParams::GarageUpdateSource::SOURCE_CONFIGURATOR_SAVE_TO_GARAGE) {
                // Other sources of a garage update also produce this notification, so the request
                // source is compared first. Without that check, a screenshot update started
                // elsewhere would pull the user out of the configurator.
                SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                                 std::make_shared<Bikeloft::AppStateVO>("Bikeloft", "default"));
            }
        });
}

// Looks the key up in the localization proxy. A missing proxy gives the same "NA" that is passed
// to GetText as its fallback, so callers can put the result straight into a label.
std::string EditWheelMediator::Text(const std::string& aKey) const
{
    Mvc::Facade* facade = GetFacade();
    auto* locale = facade ? facade->RetrieveProxy<LocalizationProxy>(LocalizationProxy::NAME) : nullptr;
    return locale ? locale->GetText(aKey, "NA") : "NA";
}

UserProfileProxy* EditWheelMediator::Profile() const
{
    Mvc::Facade* facade = GetFacade();
    return facade ? facade->RetrieveProxy<UserProfileProxy>(UserProfileProxy::NAME) : nullptr;
}

// Wheel mode is the default: without a profile or without user settings this returns false, and
// callers show the wheel instead of the overview list.
bool EditWheelMediator::IsListMode() const
{
    const UserProfileProxy* profile = Profile();
    return profile && profile->UserSettings &&
           profile->UserSettings->EditMode == UserSettingsVO::EDIT_MODE::EDIT_MODE_LIST;
}

// Events carry the SKU of the configuration that is current at the moment of the call. Without a
// configuration the event is still sent, with an empty SKU.
void EditWheelMediator::Track(const std::string& aCategory, const std::string& aAction)
{
    const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
    ConfiguratorAnalytics::TrackEvent(GetFacade(), aCategory, aAction, config ? config->GetModelSKU() : std::string());
}

void EditWheelMediator::PlaySound(const std::string& aSound)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aSound, false, "", "Music", -1.0f));
}

// Asks the proxy on each call instead of caching, so the result follows a switch to another
// configuration. It is null when there is no facade or no proxy, and callers have to check for
// that.
std::shared_ptr<ModelConfigVO> EditWheelMediator::CurrentConfig() const
{
    Mvc::Facade* facade = GetFacade();
    auto* proxy = facade ? facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME) : nullptr;
    return proxy ? proxy->GetCurrentConfig() : nullptr;
}

std::shared_ptr<ModelVO> EditWheelMediator::CurrentModelData() const
{
    Mvc::Facade* facade = GetFacade();
    auto* proxy = facade ? facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME) : nullptr;
    return proxy ? proxy->GetCurrentModelData() : nullptr;
}

// Runs on each activation of the screen, but the base instantiation and SetUp are skipped once
// _setUp is true. HandleProductDataLoaded clears the flag to force another pass.
void EditWheelMediator::InstantiateComponent()
{
    if (_setUp) {
        return;
    }
    BaseViewMediator::InstantiateComponent();
    SetUp();
}

// Binds the view's widgets by child path, gives them texts and ids, and connects their events. The
// paths must match the prefab's object names; a child that is not found is skipped and its
// reference stays unset. The method can run more than once on the same mediator, so it has to
// replace earlier connections instead of adding to them.
void EditWheelMediator::SetUp()
{
    Mvc::Facade* facade = GetFacade();
    // The texts come from the localization proxy, so set-up waits until it is registered.
    // Returning here or at the missing view leaves _setUp false, and the next activation tries
    // again.
    if (!facade || !facade->HasProxy(LocalizationProxy::NAME)) {
        return;
    }
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    _setUp = true;
    view->SetActive(true);
    if (auto* area = ComponentAt<UI::Button>(view, "AreaButton")) {
        _AreaButton = Engine::Ref<UI::Button>(area);
        // Listeners add up, so the old ones are removed before the new one is added. Without this,
        // a second set-up after new product data would make one click run the handler twice. The
        // other listener lists in this method are treated the same way.
        area->GetOnClick().RemoveAllListeners();
        area->GetOnClick().AddListener([this] { ResetElements(); });
        area->SetInteractable(false);
    }
    if (auto* wheel = view->GetComponentInChildren<EditWheelBehavior>(true)) {
        _EditWheel = Engine::Ref<EditWheelBehavior>(wheel);
        _editWheelAnimator = Engine::Ref<SlideAnimation>(wheel->GetGameObject()->GetComponent<SlideAnimation>());
        _editWheelAnimation =
            Engine::Ref<EditWheelAnimation>(wheel->GetGameObject()->GetComponent<EditWheelAnimation>());
        // Plain callback members are assigned, so a repeated set-up overwrites them and needs no
        // removal first. They capture this and are emptied again in OnRemove.
        wheel->OnChange = [this](const std::string& aKey, const std::vector<std::string>& aTypes, int aIndex) {
            DoCategoryChange(aKey, aTypes, aIndex, true);
        };
        wheel->OnSelect = [this](const std::string& aKey, const std::vector<std::string>& aTypes, int aIndex) {
            OnCategorySelected(aKey, aTypes, aIndex);
        };
        wheel->OnState = [this](EditWheelBehavior::STATE aState) { OnStateChange(aState); };
        wheel->OnShowColorOptions = [this](bool aShow) { OnShowColorOptions(aShow); };
        wheel->OnColorCategoryChanged = [this] { PlaySound("CONFIGURATOR_WHEEL_ROTATE"); };
        if (EditWheelAnimation* hint = _editWheelAnimation.Get()) {
            hint->Shown = false;
        }
    }
    if (Engine::GameObject* done = ChildAt(view, "DoneButton")) {
        _doneButtonAnim = Engine::Ref<UI::Animator>(done->GetComponent<UI::Animator>());
        _doneButton = Engine::Ref<BigIconButtonBehavior>(done->GetComponent<BigIconButtonBehavior>());
        _doneButtonAnimator = Engine::Ref<SlideAnimation>(done->GetComponent<SlideAnimation>());
        if (BigIconButtonBehavior* button = _doneButton.Get()) {
            // The id given here comes back as the click argument and is matched against the table
            // in OnButtonClickHandler, so the two spellings must agree.
            button->SetData({{"id", "done"}, {"label", Text("CONFIGURATOR_DONE")}});
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener([this](const std::string& aId) { OnButtonClickHandler(aId); });
        }
        SetSlide(_doneButtonAnimator.Get(), Slide::STATE_OPEN, true);
    }
    if (auto* hint = ComponentAt<UI::Text>(view, "WheelPanel/EditWheel/Hints/HintLabel")) {
        hint->SetText(Text("EDIT_WHEEL_DRAG_HINT"));
    }
    _cta.SetUp(view);
    if (Engine::GameObject* details = ChildAt(view, "Details")) {
        _detailsAnimator = Engine::Ref<UI::Animator>(details->GetComponent<UI::Animator>());
        _detailsSlideAnimator = Engine::Ref<SlideAnimation>(details->GetComponent<SlideAnimation>());
        SetSlide(_detailsSlideAnimator.Get(), Slide::STATE_OPEN, true);
    }
    _priceLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(view, "Details/PriceLabel"));
    _accCountLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(view, "Details/PartCount"));
    _accAddedLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(view, "Details/AccessoryLabel"));
    if (UI::Text* label = _accAddedLabel.Get()) {
        label->SetText(Text("CONFIGURATOR_ACCESSORIES_ADDED_1"));
    }
    if (Engine::GameObject* priceButton = ChildAt(view, "Details/InputButton")) {
        _priceListButtonGO = Engine::Ref<Engine::GameObject>(priceButton);
        if (auto* button = priceButton->GetComponent<BigIconButtonBehavior>()) {
            button->SetData({{"id", "open_price_list"}});
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener([this](const std::string& aId) { OnButtonClickHandler(aId); });
        }
    }
    if (Engine::GameObject* toggleObject = ChildAt(view, "EditModeToggleButton")) {
        _editModeToggleButton = Engine::Ref<ToggleButtonBehavior>(toggleObject->GetComponent<ToggleButtonBehavior>());
        _editToggleButtonAnimator = Engine::Ref<SlideAnimation>(toggleObject->GetComponent<SlideAnimation>());
        if (ToggleButtonBehavior* toggle = _editModeToggleButton.Get()) {
            toggle->SetLeftSideString(Text("CONFIGURATOR_WHEEL"));
            toggle->SetRightSideString(Text("CONFIGURATOR_LIST"));
            toggle->OnToggled.RemoveAllListeners();
            toggle->OnToggled.AddListener([this](std::uint32_t aState) { OnEditModeToggled(aState); });
        }
        SetSlide(_editToggleButtonAnimator.Get(), Slide::STATE_OPEN, true);
    }
    if (auto* label = ComponentAt<UI::Text>(view, "EditModeToggleButton/Label")) {
        label->SetText(Text("CONFIGURATOR_EDIT_MODE"));
    }
    if (auto* bar = ComponentAt<ColorSelectBar>(view, "ColorSelectBar")) {
        _colorSelectBar = Engine::Ref<ColorSelectBar>(bar);
        bar->OnColorChanged.RemoveAllListeners();
        bar->OnColorChanged.AddListener([this](const std::string& aKey) { OnColorChanged(aKey); });
        bar->GetGameObject()->SetActive(false);
    }
    if (Engine::GameObject* prices = ChildAt(view, "PriceListMenu")) {
        _priceListMenuAnimator = Engine::Ref<SlideAnimation>(prices->GetComponent<SlideAnimation>());
        _priceListMenuCmp = Engine::Ref<PriceListMenuBehavior>(prices->GetComponent<PriceListMenuBehavior>());
        SetSlide(_priceListMenuAnimator.Get(), Slide::STATE_CLOSED, true);
        if (PriceListMenuBehavior* list = _priceListMenuCmp.Get()) {
            // The ids in this data share the routing table with the screen's own buttons. The
            // price list's done button also uses "done" and therefore runs the same OnDone as the
            // main one. The tutorial keys "0" and "1" correspond to the indexes that the two
            // tutorial close handlers pass to SetShowTutorial.
            list->SetUIData(
                {{"closeButton", {{"id", "close_price_list"}}},
                 {"doneButton", {{"id", "done"}, {"label", Text("CONFIGURATOR_DONE_SINGLE_LINE")}}},
                 {"toggleButton", {{"left_label", Text("MESSAGE_BOX_YES")}, {"right_label", Text("MESSAGE_BOX_NO")}}},
                 {"title", {{"label", Text("CONFIGURATOR_PRICE_LIST_TITLE")}}},
                 {"accessoriesAdded", {{"label", Text("CONFIGURATOR_ACCESSORIES_ADDED_2")}}},
                 {"bikePriceToggle", {{"label", Text("CONFIGURATOR_BIKE_PRICE_TOGGLE")}}},
                 {"absToggle", {{"label", Text("CONFIGURATOR_ABS_TOGGLE")}}},
                 {"partExcluedDescription", {{"label", Text("CONFIGURATOR_PART_EXCLUDED_DESCRIPTION")}}},
                 {"tutorials",
                  {{"0", Text(PriceListMenuBehavior::TUTORIAL_WHEEL)},
                   {"1", Text(PriceListMenuBehavior::TUTORIAL_PRICE_LIST)}}},
                 {"tutorialButton_0", {{"id", "close_tutorial_0"}}},
                 {"tutorialButton_1", {{"id", "close_tutorial_1"}}}});
            // The segment may have been chosen before the view existed, when there was no price
            // list to tell, so its id is handed over here as well as in SetSegmentSpecificUI.
            if (const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment()) {
                list->SetSegmentId(segment->SegmentID);
            }
            list->OnClick = [this](const std::string& aId) { OnButtonClickHandler(aId); };
            list->OnPartItemClicked = [this](const std::shared_ptr<PartVO>& aPart) { OnPartItemClicked(aPart); };
            list->OnDeleteItem = [this](const std::shared_ptr<PartVO>& aPart) { OnDeletePriceListItem(aPart); };
            list->OnSelectionChanged = [this](const std::string&) { PlaySound("CONFIGURATOR_WHEEL_LIST"); };
        }
    }
    if (Engine::GameObject* overviewObject = ChildAt(view, "BasicConfigurationOverview")) {
        _overviewMenuAnimator = Engine::Ref<SlideAnimation>(overviewObject->GetComponent<SlideAnimation>());
        _overviewMenuCmp =
            Engine::Ref<BasicOverviewMenuBehavior>(overviewObject->GetComponent<BasicOverviewMenuBehavior>());
        if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
            overview->SetUIData({{"title", {{"label", Text("CONFIGURATOR_OVERVIEW_MENU_TITLE")}}}});
            // The overview reports through the same kind of callbacks as the wheel, and both share
            // OnShowColorOptions. Its category callback has one more value, whether the part was
            // added, and so goes to a handler of its own.
            overview->OnCategorySelected = [this](const std::string& aKey, const std::vector<std::string>& aTypes,
                                                  int aIndex, bool aAdded) {
                OnBasicMenuCategorySelected(aKey, aTypes, aIndex, aAdded);
            };
            overview->OnShowColorOptions = [this](bool aShow) { OnShowColorOptions(aShow); };
            overview->OnColorCategoryChanged = [this] { PlaySound("CONFIGURATOR_WHEEL_SELECT"); };
            overview->OnPartClick = [this](const std::string& aId, bool aAdded) { OnPartClickHandler(aId, aAdded); };
            overview->OnDeselectCategory = [this] { ResetElements(); };
        }
    }
    // These three calls use the widget references collected above and skip the ones that are
    // unset, so they have to come last. Run earlier, they would leave the segment colours, the
    // edit mode and the theme unapplied on a first set-up.
    SetSegmentSpecificUI();
    SetEditMode();
    HandleThemesUpdated();
}

// Brings the toggle and the two panels in line with the stored user setting. The wheel and the
// overview get opposite slide states: in list mode the wheel is closed and the overview open,
// otherwise the reverse. Without a profile or a toggle the panels stay as they are.
void EditWheelMediator::SetEditMode()
{
    ToggleButtonBehavior* toggle = _editModeToggleButton.Get();
    if (!Profile() || !toggle) {
        return;
    }
    const bool list = IsListMode();
    toggle->SetState(list ? ToggleButtonBehavior::TOGGLE_STATE_ON : ToggleButtonBehavior::TOGGLE_STATE_OFF, true);
    SetSlide(_editWheelAnimator.Get(), list ? Slide::STATE_CLOSED : Slide::STATE_OPEN, true);
    SetSlide(_overviewMenuAnimator.Get(), list ? Slide::STATE_OPEN : Slide::STATE_CLOSED, true);
}

// Entry point for each state change, including those that leave this screen. The order matters:
// the flags are set first, then the view is bound, then the selection is reset if needed, and the
// category data is filled last. A null state is ignored and does not replace _lastState.
void EditWheelMediator::HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    // Kept so that HandleProductDataLoaded can replay the same state once new product data has
    // arrived.
    _lastState = aState;
    // Both parts must match. In another sub-state of the configurator this screen counts as
    // inactive and its view is hidden, although the application is still in the configurator.
    const bool active = aState->State == Bikeloft::ApplicationState::CONFIGURATOR &&
                        aState->SubState == Bikeloft::ApplicationSubState::DEFAULT;
    const std::shared_ptr<Bikeloft::AppStateVO>& previous = aState->PreviousState;
    const bool fromConfigurator = previous && previous->State == Bikeloft::ApplicationState::CONFIGURATOR;
    _active = active;
    IsActive = active;
    if (active) {
        // True only when the user comes from a different sub-state of the configurator, for
        // example CONFIGURATOR with a non-default sub-state followed by CONFIGURATOR with DEFAULT.
        // Coming from another state, or with no previous state, gives false.
        _previousStateWasPartConfigurator =
            fromConfigurator && previous->SubState != Bikeloft::ApplicationSubState::DEFAULT;
        // Must come before the resets below, because on a first visit the wheel and overview
        // references are filled only by this call.
        InstantiateComponent();
        // Entering from outside the configurator, or with no previous state, starts afresh at
        // category 0. Coming back from one of its sub-states skips this block, so
        // _lastEditedCategory survives and the lists reopen where the user was: leave at category
        // 3, return, and SetData receives 3 again.
        if (!fromConfigurator) {
            _currentCategoryKey.clear();
            _currentCategoryIndex = 0;
            _currentCategoryHasColorPanel = false;
            _lastEditedCategory = 0;
            _cta.RearmOpening();
            if (EditWheelBehavior* wheel = _EditWheel.Get()) {
                wheel->Reset();
            }
            if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
                overview->Reset();
            }
        }
        Track(TrackerUtil::CAT_BIKE, TrackerUtil::ACTION_START_CONFIGURATOR);
    } else {
        _previousStateWasPartConfigurator = false;
    }
    UpdateOrbitCamera(active);
    if (Engine::GameObject* view = GetViewObject()) {
        view->SetActive(active);
    }
    if (active) {
        _cta.UpdateByUserType();
        EditWheelBehavior* wheel = _EditWheel.Get();
        BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get();
        if (wheel && overview) {
            const std::shared_ptr<ModelVO> model = CurrentModelData();
            // Cleared before the model is checked, so that with no current model the lists end up
            // empty instead of showing the previous model's categories.
            wheel->Clear();
            overview->Clear();
            if (!model) {
                return;
            }
            const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
            // A premiere model shows its notice first, and the timer starts only when that box is
            // answered, in OnPremierePopupResult. For other models it starts right away.
            if (model->PremiereBike) {
                ShowPremiereNotice();
            } else {
                _cta.StartTimer();
            }
            UpdateConfigurationPriceUI(config);
            // There is nothing to list without parts, or without both categories and a choice of
            // colour. With parts present and an empty category tree, two colours are enough to go
            // on, while one colour stops here. With an empty parts tree it stops whatever the
            // colours are. The price has already been updated by then.
            if (model->PartsTree.empty() || (model->CategoryTree.empty() && model->ColorDetails.size() < 2)) {
                return;
            }
            // One list feeds both widgets in the same order, so a category has the same index in
            // the wheel and in the overview. That is why a single _lastEditedCategory can be
            // passed to both.
            const std::vector<CategoryEntry> list = BuildCategoryList();
            std::vector<EditWheelBehavior::CategoryData> wheelData;
            std::vector<BasicOverviewMenuBehavior::CategoryData> overviewData;
            for (const CategoryEntry& entry : list) {
                wheelData.push_back({entry.categoryKey, entry.category, entry.parts, entry.partTypes, false});
                overviewData.push_back(
                    {entry.categoryKey, entry.category, entry.partCount, false, entry.partTypes, entry.partsData});
            }
            _playCategoryChangeSound = false;
            wheel->SetData(wheelData, _lastEditedCategory, false);
            overview->SetData(overviewData, _lastEditedCategory);
            HideUIForListPanel(false);
            // The handler for CONFIG_CHANGED is called directly, after the lists have their data,
            // so the screen shows the current configuration without waiting for a change to it.
            HandleConfigChanged(config);
            const bool listMode = IsListMode();
            if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
                prices->AdvanceNextTutorial(listMode, _cta.IsOpen());
            }
            SendNotification(BikeloftNotes::CONFIGURATOR_LIST_MODE_TOGGLE, listMode);
        }
    }
    Mvc::Facade* facade = GetFacade();
    if (auto* states =
            facade ? facade->RetrieveProxy<Bikeloft::ApplicationStateProxy>(Bikeloft::ApplicationStateProxy::NAME)
                   : nullptr) {
        // One-model mode is read from the proxy again at this point, so a change that happened
        // while another screen was shown is applied to the buttons.
        HandleSetOneModelMode(states->GetOneModelMode());
    }
}

// Maps a button id to a handler. The id is passed twice, as the key to look up and as the
// handler's argument, because some handlers serve several ids: OnSave receives "save_to_garage" or
// "share_my_bike" and passes it on for _cta to tell apart. A new button needs its id both here and
// in its widget data.
void EditWheelMediator::OnButtonClickHandler(const std::string& aId)
{
    static constexpr Bikeloft::ButtonRoute<EditWheelMediator, const std::string&> kRoutes[] = {
        {"done", &EditWheelMediator::OnDone},
        {"save_to_garage", &EditWheelMediator::OnSave},
        {"share_my_bike", &EditWheelMediator::OnSave},
        {"email_configuration", &EditWheelMediator::OnDealerSave},
        {"send_back_configuration", &EditWheelMediator::OnDealerSave},
        {"generate_transfer_code", &EditWheelMediator::OnDealerSave},
        {"contact_dealer", &EditWheelMediator::OnContactADealer},
        {"contact_your_dealer", &EditWheelMediator::OnContactYourDealer},
        {"open_price_list", &EditWheelMediator::OnOpenPriceList},
        {"close_price_list", &EditWheelMediator::OnClosePriceList},
        {"close_tutorial_0", &EditWheelMediator::OnCloseWheelTutorial},
        {"close_tutorial_1", &EditWheelMediator::OnClosePriceListTutorial}};
    // Without a user profile no button does anything, not even those that only open or close a
    // panel.
    if (!Profile()) {
        return;
    }
    Bikeloft::RouteButton(*this, kRoutes, aId, aId);
}

// Toggles the group of actions: a click while it is closed opens it, the next click closes it. The
// timer is stopped first, so it does not keep running once the user has acted.
void EditWheelMediator::OnDone(const std::string&)
{
    _cta.StopTimer();
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
    }
    PlaySound("CONFIGURATOR_DONE");
    _cta.SetOpen(!_cta.IsOpen());
}

void EditWheelMediator::OnSave(const std::string& aId)
{
    _cta.OnSave(aId);
}

void EditWheelMediator::OnDealerSave(const std::string& aId)
{
    _cta.OnDealerSave(aId);
}

void EditWheelMediator::OnContactADealer(const std::string&)
{
    _dealerContact.ContactADealer();
}

void EditWheelMediator::OnContactYourDealer(const std::string&)
{
    _dealerContact.ContactYourDealer();
}

void EditWheelMediator::OnOpenPriceList(const std::string&)
{
    PriceListMenuBehavior* prices = _priceListMenuCmp.Get();
    // The tutorial is closed even when the list itself cannot open, which is why this stands
    // before the check of the animator and the configuration.
    if (prices) {
        prices->CloseCurrentTutorial();
    }
    const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
    if (!prices || !_priceListMenuAnimator || !config) {
        return;
    }
    prices->Open(true);
    prices->Refresh(config);
    SetSlide(_priceListMenuAnimator.Get(), Slide::STATE_OPEN, false);
    HideUIForPriceListPanel(true);
    if (EditWheelBehavior* wheel = _EditWheel.Get()) {
        // The wheel and the overview drop their selection while the price list takes over the
        // screen.
        wheel->Reset();
    }
    if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
        overview->Reset();
    }
    SendNotification(Bikeloft::ViewNotes::PRICE_LIST_STATE_CHANGE, true);
    PlaySound("CONFIGURATOR_WHEEL_LIST");
}

void EditWheelMediator::OnClosePriceList(const std::string&)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->Open(false);
    }
    SetSlide(_priceListMenuAnimator.Get(), Slide::STATE_CLOSED, false);
    // Parts can be deleted from inside the price list, so the price display is brought up to date
    // before the rest of the interface returns.
    UpdateConfigurationPriceUI(CurrentConfig());
    HideUIForPriceListPanel(false);
    SendNotification(Bikeloft::ViewNotes::PRICE_LIST_STATE_CHANGE, false);
    PlaySound("CONFIGURATOR_BACK");
}

void EditWheelMediator::OnCloseWheelTutorial(const std::string&)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->SetShowTutorial(0, false);
    }
}

void EditWheelMediator::OnClosePriceListTutorial(const std::string&)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->SetShowTutorial(1, false);
    }
}

// Opens the accessories gallery for the clicked part. In one-model mode the click is ignored, so
// the user stays on this screen.
void EditWheelMediator::OnPartItemClicked(const std::shared_ptr<PartVO>& aPart)
{
    Mvc::Facade* facade = GetFacade();
    auto* states = facade
                       ? facade->RetrieveProxy<Bikeloft::ApplicationStateProxy>(Bikeloft::ApplicationStateProxy::NAME)
                       : nullptr;
    if (!aPart || (states && states->GetOneModelMode())) {
        return;
    }
    std::string id = aPart->ID;
    // A part with several colours is identified by the code of the selected variation. With three
    // colours and selected index 1, the second colour's VariationPartCode is sent. A part with one
    // colour or none, or whose selected entry is null, is sent under its own ID.
    if (aPart->Colors.size() > 1) {
        if (const auto& color = aPart->Colors[static_cast<std::size_t>(aPart->GetSelectedColorIndex())]) {
            id = color->VariationPartCode;
        }
    }
    auto params = std::make_shared<WebViewParams>();
    params->Data = {{"partId", id}};
    // The part id is sent before the state change is requested, so it has already been announced
    // when the gallery state is asked for.
    SendNotification(Bikeloft::ViewNotes::SHOW_WEB_VIEW, params);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>("AccessoriesGallery", "default"));
}

// Only requests the removal. The click sound is played first, even when there is no part to
// remove.
void EditWheelMediator::OnDeletePriceListItem(const std::shared_ptr<PartVO>& aPart)
{
    PlayGenericButtonSound(true);
    if (!aPart) {
        return;
    }
    // A bundle appears in the price list as a PartVO whose ID is the bundle's code. It has to be
    // looked up in the product data and removed as a bundle; the return keeps it from also being
    // requested as a single part.
    if (aPart->PartType == ModelAccessoryBundleVO::BUNDLE_PART_TYPE) {
        Mvc::Facade* facade = GetFacade();
        auto* products = facade ? facade->RetrieveProxy<ProductDataProxy>(ProductDataProxy::NAME) : nullptr;
        SendNotification(BikeloftNotes::CONFIG_REQUEST_REMOVE_ACCESSORY_BUNDLE,
                         products ? products->GetBundleByCode(aPart->ID) : nullptr);
        return;
    }
    SendNotification(BikeloftNotes::CONFIG_REQUEST_REMOVE_PART, aPart);
}

// Hides the done button and the action group while one-model mode is on and shows them again when
// it is off. It runs both on the notification and at the end of a state update.
void EditWheelMediator::HandleSetOneModelMode(bool aOn)
{
    if (BigIconButtonBehavior* done = _doneButton.Get()) {
        done->GetGameObject()->SetActive(!aOn);
    }
    if (Engine::GameObject* group = ChildAt(GetViewObject(), "CTAButtonGroup")) {
        group->SetActive(!aOn);
    }
}

// The state passed in is not used; the target is _backState, set by CONFIGURATOR_BACK_STATE_SET.
// With no configuration or an unchanged one the screen is left at once, while a changed one asks
// the user first. Without the configurator proxy only the timer, the tutorial and the sound are
// handled.
void EditWheelMediator::HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO>)
{
    _cta.StopTimer();
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
    }
    PlaySound("CONFIGURATOR_BACK");
    Mvc::Facade* facade = GetFacade();
    if (!facade || !facade->HasProxy(ConfiguratorProxy::NAME)) {
        return;
    }
    const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
    if (!config || !config->IsChanged) {
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, _backState);
        return;
    }
    if (!facade->HasProxy(LocalizationProxy::NAME)) {
        return;
    }
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = Text("CONFIGURATION_CHANGED");
    box->Mode = Buttons::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    // The box works with yes and no, but the labels read as continue and cancel. Code that handles
    // the answer must therefore compare with RESULT_YES and not with the label.
    box->ButtonLabels = std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_YES, Text("MESSAGE_BOX_CONTINUE")},
                                                             {Buttons::BUTTONS_NO, Text("MESSAGE_BOX_CANCEL")}};
    // Yes leaves with the changed configuration kept in the proxy; Cancel stays.
    box->ResultNotification.emplace();
    // The request is built now, with the back state held at this moment, and travels with the box.
    // No entry is added for the other answer, so cancelling triggers no state change from here.
    box->ResultNotification->emplace(
        MessageBoxBehavior::RESULT_YES,
        NotificationParams(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName(), Mvc::Body(_backState)));
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Called on a theme change and once at the end of SetUp, which covers a theme that was set before
// the widgets existed.
void EditWheelMediator::HandleThemesUpdated()
{
    if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
        overview->ApplyTheme();
    }
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->ApplyTheme();
    }
    if (BigIconButtonBehavior* done = _doneButton.Get()) {
        done->ApplyTheme();
    }
}

void EditWheelMediator::SetSegmentSpecificUI()
{
    BaseViewMediator::SetSegmentSpecificUI();
    const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment();
    Mvc::Facade* facade = GetFacade();
    auto* themes = facade ? facade->RetrieveProxy<ThemesProxy>(ThemesProxy::NAME) : nullptr;
    // The theme depends on both a current segment and the themes proxy. If either is missing the
    // widgets keep their present colours, and the price list is not given a new segment id here.
    const auto theme =
        segment && themes ? themes->GetSegmentColorTheme(segment->SegmentID, "SEGMENT_COLOR_THEME") : nullptr;
    if (!theme) {
        return;
    }
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->SetSegmentId(segment->SegmentID);
        prices->SetTutorialsSegmentSpecificUI(theme->color);
    }
    if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
        overview->SetColorTheme(theme->color);
    }
}

// The segment must be stored first, because SetSegmentSpecificUI reads it back through
// GetCurrentSegment. The argument is moved from and must not be used afterwards.
void EditWheelMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment)
{
    SetCurrentSegment(std::move(aSegment));
    SetSegmentSpecificUI();
}

// New product data matters at once only while the screen is showing. Replaying the last state runs
// the whole activation again, including the reset to category 0 if that state was entered from
// outside the configurator.
void EditWheelMediator::HandleProductDataLoaded()
{
    if (!_active || !_lastState) {
        return;
    }
    // Set up again for the new texts and data; the view counts as set up afterwards, so back keeps reaching it.
    _setUp = false;
    HandleApplicationStateUpdated(_lastState);
}

ConfiguratorAccountAccess* EditWheelMediator::Account() const
{
    Mvc::Facade* facade = GetFacade();
    return facade ? facade->RetrieveProxy<ConfiguratorAccountAccess>(ConfiguratorAccountAccess::PROXY_NAME) : nullptr;
}

// Offers a colour choice only when there is one: a part with fewer than two colours is ignored.
// The part's 3D object comes from the model loader and can be null, without a loader for instance;
// the notification is sent all the same, so its receivers must cope with an empty reference.
void EditWheelMediator::ShowColorWheel(const std::shared_ptr<PartVO>& aPart)
{
    if (!aPart || aPart->Colors.size() < 2) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<ModelLoaderProxy>() : nullptr;
    Engine::GameObject* object = loader ? loader->GetPartObject(aPart->ID) : nullptr;
    SendNotification(
        BikeloftNotes::CONFIG_SHOW_COLOR_WHEEL,
        std::make_shared<ColorChangeParams>(aPart->SelectedColorKey, aPart, Engine::Ref<Engine::GameObject>(object)));
}

void EditWheelMediator::ShowPremiereNotice()
{
    // The orbit camera is switched off while the notice is open and switched on again in
    // OnPremierePopupResult. The two calls belong together: without the second, the camera would
    // stay disabled after the box closes.
    if (CameraMotionBehavior* camera = OrbitCamera()) {
        camera->SetEnabled(false);
    }
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = Text("WP_BIKE_MESSAGE_BOX_TITLE");
    box->Body = Text("WP_BIKE_MESSAGE_BOX_CAPTION");
    box->Mode = Buttons::BUTTONS_OK;
    box->ButtonLabels = std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_OK, Text("MESSAGE_BOX_OK")}};
    box->ResizeByTextSize = true;
    // The box answers after it has closed; the mediator is looked up again then.
    Mvc::Facade* facade = GetFacade();
    const std::string key = facade ? facade->GetMultitonKey() : std::string();
    // Captures the facade's key instead of this, since the mediator may be gone by the time the
    // user answers. If the facade or the mediator can no longer be found, the answer is dropped.
    box->Callback = [key](const std::string&, std::uint32_t) {
        Mvc::Facade* owner = Mvc::Facade::RetrieveCore(key);
        if (auto* self = owner ? owner->RetrieveMediator<EditWheelMediator>(NAME) : nullptr) {
            self->OnPremierePopupResult();
        }
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Completes the activation of a premiere model: the camera is enabled again and the timer, held
// back in HandleApplicationStateUpdated, starts now. The callback ignores which button was
// pressed, so however the box is answered, the result is the same.
void EditWheelMediator::OnPremierePopupResult()
{
    if (CameraMotionBehavior* camera = OrbitCamera()) {
        camera->SetEnabled(true);
    }
    _cta.StartTimer();
}

#include "src/configurator/views/EditWheelMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/app/model/AppStateVO.h"
#include "src/app/model/ContactADealerData.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/ApplicationStateProxy.h"
#include "src/app/model/ApplicationSubState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/app/model/ViewNotes.h"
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
#include "src/app/model/UpdateGarageParams.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/utilities/camera/CameraMotionBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "src/app/settings/SettingsProxy.h"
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

namespace {

constexpr const char* kSelectKey = "CATEGORY_SELECT";
constexpr const char* kColorKey = "COLOR_CHANGE";
constexpr const char* kBundlesKey = "ACCESSORY_BUNDLES";

using Slide = SlideAnimation::STATES;

Engine::GameObject* ChildAt(Engine::GameObject* aView, const std::string& aPath)
{
    Engine::Transform* found = aView ? aView->GetTransform()->Find(EditWheelMediator::ROOT + aPath) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

template <typename T>
T* ComponentAt(Engine::GameObject* aView, const std::string& aPath)
{
    Engine::GameObject* object = ChildAt(aView, aPath);
    return object ? object->GetComponent<T>() : nullptr;
}

void SetSlide(SlideAnimation* aSlide, Slide aState, bool aImmediately)
{
    if (aSlide) {
        aSlide->SetState(aState, aImmediately);
    }
}

bool Contains(const std::vector<std::string>& aList, const std::string& aValue)
{
    return std::find(aList.begin(), aList.end(), aValue) != aList.end();
}

// The slot's picture: the "Icon" beside the button.
void SetIcon(BigIconButtonBehavior* aButton, const std::string& aSprite)
{
    Engine::Transform* parent = aButton ? aButton->GetTransform()->GetParent() : nullptr;
    Engine::Transform* icon = parent ? parent->Find("Icon") : nullptr;
    if (auto* image = icon ? icon->GetGameObject()->GetComponent<UI::Image>() : nullptr) {
        std::shared_ptr<Render::Sprite> sprite = Engine::Resources::Load<Render::Sprite>(aSprite);
        // The template's icon is clear until it has a picture.
        Render::Color color = image->GetColor();
        color.a = sprite ? 1.0f : 0.0f;
        image->SetColor(color);
        image->SetSprite(std::move(sprite));
    }
}

CameraMotionBehavior* OrbitCamera()
{
    Render::Camera* camera = Render::Camera::GetMain();
    return camera ? camera->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr;
}

UI::RectTransform* RectOf(const Engine::Component* aComponent)
{
    return aComponent ? aComponent->GetGameObject()->GetComponent<UI::RectTransform>() : nullptr;
}

std::string TextAt(const nlohmann::json& aObject, const char* aKey)
{
    const auto found = aObject.find(aKey);
    return found != aObject.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

EditWheelMediator::EditWheelMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SetPrefabPath("Prefabs/Views/");
}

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
    aHandlers.On(BikeloftNotes::CONFIG_CHANGED, &EditWheelMediator::HandleConfigChanged)
        .On(BikeloftNotes::CONFIGURATOR_BACK_STATE_SET,
            [this](const std::shared_ptr<Bikeloft::AppStateVO>& aState) { _backState = aState; })
        .On(BikeloftNotes::CONFIGURATOR_RESET_EDIT_WHEEL, [this]() { _lastEditedCategory = 0; })
        .On(BikeloftNotes::CONFIG_CHANGED_PART_ADDED,
            [this](const std::shared_ptr<PartVO>& aPart) {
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
                SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                                 std::make_shared<Bikeloft::AppStateVO>("Bikeloft", "default"));
            }
        });
}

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

bool EditWheelMediator::IsListMode() const
{
    const UserProfileProxy* profile = Profile();
    return profile && profile->UserSettings &&
           profile->UserSettings->EditMode == UserSettingsVO::EDIT_MODE::EDIT_MODE_LIST;
}

void EditWheelMediator::Track(const std::string& aCategory, const std::string& aAction)
{
    const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
    ConfiguratorAnalytics::TrackEvent(GetFacade(), aCategory, aAction, config ? config->GetModelSKU() : std::string());
}

void EditWheelMediator::PlaySound(const std::string& aSound)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aSound, false, "", "Music", -1.0f));
}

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

void EditWheelMediator::InstantiateComponent()
{
    if (_setUp) {
        return;
    }
    BaseViewMediator::InstantiateComponent();
    SetUp();
}

void EditWheelMediator::SetUp()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade || !facade->HasProxy(LocalizationProxy::NAME)) {
        return;
    }
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    _setUp = true;
    view->SetActive(true);
    if (auto* timer = view->GetComponent<Timer>()) {
        _animTimer = Engine::Ref<Timer>(timer);
        timer->OnTimerTick.RemoveAllListeners();
        timer->OnTimerTick.AddListener([this](int aRemaining) { OnAnimTimerTick(aRemaining); });
    }
    if (auto* area = ComponentAt<UI::Button>(view, "AreaButton")) {
        _AreaButton = Engine::Ref<UI::Button>(area);
        area->GetOnClick().RemoveAllListeners();
        area->GetOnClick().AddListener([this] { ResetElements(); });
        area->SetInteractable(false);
    }
    if (auto* wheel = view->GetComponentInChildren<EditWheelBehavior>(true)) {
        _EditWheel = Engine::Ref<EditWheelBehavior>(wheel);
        _editWheelAnimator = Engine::Ref<SlideAnimation>(wheel->GetGameObject()->GetComponent<SlideAnimation>());
        _editWheelAnimation =
            Engine::Ref<EditWheelAnimation>(wheel->GetGameObject()->GetComponent<EditWheelAnimation>());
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
    _ctaButtonGroupAnimator = Engine::Ref<UI::Animator>(ComponentAt<UI::Animator>(view, "CTAButtonGroup"));
    if (Engine::GameObject* done = ChildAt(view, "DoneButton")) {
        _doneButtonAnim = Engine::Ref<UI::Animator>(done->GetComponent<UI::Animator>());
        _doneButton = Engine::Ref<BigIconButtonBehavior>(done->GetComponent<BigIconButtonBehavior>());
        _doneButtonAnimator = Engine::Ref<SlideAnimation>(done->GetComponent<SlideAnimation>());
        if (BigIconButtonBehavior* button = _doneButton.Get()) {
            button->SetData({{"id", "done"}});
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener([this](const std::string& aId) { OnButtonClickHandler(aId); });
        }
        SetSlide(_doneButtonAnimator.Get(), Slide::STATE_OPEN, true);
    }
    const std::pair<const char*, Engine::Ref<BigIconButtonBehavior>*> slots[] = {
        {"CTAButtonGroup/ContactDealerButton/InputButton", &_contactDealerButton},
        {"CTAButtonGroup/ShareMyBikeButton/InputButton", &_shareMyBikeButton},
        {"CTAButtonGroup/SaveToGarageButton/InputButton", &_saveToGarageButton}};
    for (const auto& [path, slot] : slots) {
        if (auto* button = ComponentAt<BigIconButtonBehavior>(view, path)) {
            *slot = Engine::Ref<BigIconButtonBehavior>(button);
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener([this](const std::string& aId) { OnButtonClickHandler(aId); });
        }
    }
    if (BigIconButtonBehavior* contact = _contactDealerButton.Get()) {
        contact->SetData({{"id", "contact_dealer"}, {"label", Text("AFTER_CONFIGURATOR_FIND_DEALER")}});
    }
    if (BigIconButtonBehavior* share = _shareMyBikeButton.Get()) {
        SetIcon(share, "UI/Configurator/shareMyBikeButton_Android");
        share->SetData({{"id", "share_my_bike"}, {"label", Text("AFTER_CONFIGURATOR_SHARE")}});
    }
    if (BigIconButtonBehavior* save = _saveToGarageButton.Get()) {
        save->SetData({{"id", "save_to_garage"}, {"label", Text("AFTER_CONFIGURATOR_SAVE_TO_GARAGE")}});
    }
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
    SetSegmentSpecificUI();
    SetEditMode();
    HandleThemesUpdated();
}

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

void EditWheelMediator::HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    _lastState = aState;
    const bool active = aState->State == Bikeloft::ApplicationState::CONFIGURATOR &&
                        aState->SubState == Bikeloft::ApplicationSubState::DEFAULT;
    const std::shared_ptr<Bikeloft::AppStateVO>& previous = aState->PreviousState;
    const bool fromConfigurator = previous && previous->State == Bikeloft::ApplicationState::CONFIGURATOR;
    _active = active;
    IsActive = active;
    if (active) {
        _previousStateWasPartConfigurator =
            fromConfigurator && previous->SubState != Bikeloft::ApplicationSubState::DEFAULT;
        InstantiateComponent();
        if (!fromConfigurator) {
            _currentCategoryKey.clear();
            _currentCategoryIndex = 0;
            _currentCategoryHasColorPanel = false;
            _lastEditedCategory = 0;
            _runAnim = true;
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
        UpdateCTAButtonsByUserType();
        EditWheelBehavior* wheel = _EditWheel.Get();
        BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get();
        if (wheel && overview) {
            const std::shared_ptr<ModelVO> model = CurrentModelData();
            wheel->Clear();
            overview->Clear();
            if (!model) {
                return;
            }
            const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
            if (model->PremiereBike) {
                ShowPremiereNotice();
            } else {
                StartCTAButtonTimer();
            }
            UpdateConfigurationPriceUI(config);
            if (model->PartsTree.empty() || (model->CategoryTree.empty() && model->ColorDetails.size() < 2)) {
                return;
            }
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
            HandleConfigChanged(config);
            const bool listMode = IsListMode();
            if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
                prices->AdvanceNextTutorial(listMode, _isButtonGroupOpen);
            }
            SendNotification(BikeloftNotes::CONFIGURATOR_LIST_MODE_TOGGLE, listMode);
        }
    }
    Mvc::Facade* facade = GetFacade();
    if (auto* states =
            facade ? facade->RetrieveProxy<Bikeloft::ApplicationStateProxy>(Bikeloft::ApplicationStateProxy::NAME)
                   : nullptr) {
        HandleSetOneModelMode(states->GetOneModelMode());
    }
}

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
        const bool hasPanel = n > 1;
        _currentCategoryHasColorPanel = hasPanel;
        if (EditWheelBehavior* wheel = _EditWheel.Get()) {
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
            if (part && std::find(parts.begin(), parts.end(), part) == parts.end()) {
                parts.push_back(part);
            }
        }
    }
    return parts;
}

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
        if (part && !part->DefaultPart && !Contains(edited, part->PartCategory)) {
            edited.push_back(part->PartCategory);
        }
    }
    overview->HandleConfigChanged(edited, aConfig->Parts);
    const std::string defaultColor = aConfig->GetDefaultModelColor();
    const auto& categories = wheel->GetCategories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        bool isEdited = Contains(edited, categories[i].key);
        if (i == 1 && _currentCategoryHasColorPanel) {
            isEdited = aConfig->ModelColor && *aConfig->ModelColor != defaultColor;
        }
        wheel->SetCategoryEdited(static_cast<int>(i), isEdited);
    }
    const ModelVO* model = aConfig->ModelData.get();
    if (ColorSelectBar* bar = _colorSelectBar.Get(); bar && _currentCategoryHasColorPanel && model) {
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

void EditWheelMediator::DoCategoryChange(const std::string& aKey, std::vector<std::string> aPartTypes, int aIndex,
                                         bool aNotify)
{
    if (EditWheelAnimation* hint = _editWheelAnimation.Get()) {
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
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get(); prices && aIndex != 0) {
        prices->CloseCurrentTutorial();
        prices->AdvanceNextTutorial(false, _isButtonGroupOpen);
    }
    if (Contains(aPartTypes, kBundlesKey)) {
        if (const std::shared_ptr<ModelVO> model = CurrentModelData()) {
            for (const auto& bundle : model->Bundles) {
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
    _currentPartTypes = aIndex == 0 ? std::vector<std::string>{} : aPartTypes;
    _lastEditedCategory = aIndex;
    if (_playCategoryChangeSound) {
        PlaySound("CONFIGURATOR_WHEEL_ROTATE");
    }
    _playCategoryChangeSound = true;
    if (aNotify) {
        auto params = std::make_shared<PartTypesParam>(aKey, aPartTypes, "", "", true);
        SendNotification(_previousStateWasPartConfigurator ? Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_CHANGE_LIMITS
                                                           : Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_CHANGE,
                         params);
        _previousStateWasPartConfigurator = false;
    }
}

void EditWheelMediator::OnCategorySelected(const std::string& aKey, const std::vector<std::string>& aPartTypes, int)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
    }
    StopCTAButtonTimer();
    PlaySound("CONFIGURATOR_WHEEL_SELECT");
    SendNotification(Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_SELECTED,
                     std::make_shared<PartTypesParam>(aKey, aPartTypes, "", "", true));
}

void EditWheelMediator::OnStateChange(EditWheelBehavior::STATE aState)
{
    SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, aState != EditWheelBehavior::STATE::IDLE);
}

void EditWheelMediator::OnShowColorOptions(bool aShow)
{
    ColorSelectBar* bar = _colorSelectBar.Get();
    if (!bar) {
        return;
    }
    float width = 0.0f;
    if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
        if (const auto* rect = overview->GetGameObject()->GetComponent<UI::RectTransform>()) {
            width = rect->GetRect().width;
        }
    }
    bar->Show(aShow, IsListMode(), width);
}

void EditWheelMediator::OnEditModeToggled(std::uint32_t aState)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
        prices->AdvanceNextTutorial(aState == 1, _isButtonGroupOpen);
    }
    PlaySound("CONFIGURATOR_WHEEL_LIST");
    if (aState > 1) {
        return;
    }
    UserProfileProxy* profile = Profile();
    const bool list = aState == 1;
    SetSlide(_editWheelAnimator.Get(), list ? Slide::STATE_CLOSED : Slide::STATE_OPEN, false);
    SetSlide(_overviewMenuAnimator.Get(), list ? Slide::STATE_OPEN : Slide::STATE_CLOSED, false);
    if (profile && profile->UserSettings) {
        profile->UserSettings->EditMode =
            list ? UserSettingsVO::EDIT_MODE::EDIT_MODE_LIST : UserSettingsVO::EDIT_MODE::EDIT_MODE_WHEEL;
        profile->SaveSettings();
    }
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
    _playCategoryChangeSound = false;
    DoCategoryChange(aKey, aPartTypes, aIndex, false);
    HideUIForListPanel(false);
    auto params = std::make_shared<PartTypesParam>(aKey, aPartTypes, "", "", true);
    SendNotification(aIsAdded ? Bikeloft::ViewNotes::LIST_MODE_CATEGORY_CHANGED
                              : Bikeloft::ViewNotes::LIST_MODE_EMPTY_CATEGORY_CHANGED,
                     params);
}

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
    DoCategoryChange(kSelectKey, {}, 0, true);
    HideUIForListPanel(false);
    SendNotification(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL);
}

void EditWheelMediator::HideUIForListPanel(bool aHide)
{
    if (SlideAnimation* prices = _priceListMenuAnimator.Get(); prices && prices->GetState() == Slide::STATE_OPEN) {
        return;
    }
    if (UI::Button* area = _AreaButton.Get()) {
        area->SetInteractable(aHide);
    }
    const Slide state = aHide ? Slide::STATE_CLOSED : Slide::STATE_OPEN;
    for (SlideAnimation* slide :
         {_doneButtonAnimator.Get(), _detailsSlideAnimator.Get(), _editToggleButtonAnimator.Get()}) {
        SetSlide(slide, state, false);
    }
}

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
    if (!overview || !aPart || overview->IsCategoryAdded(aPart->PartCategory)) {
        return;
    }
    const std::vector<std::string>* types = overview->GetCategoryPartTypes(aPart->PartCategory);
    // The category's own index, so that taps on the bike and the next entry follow the part's category.
    DoCategoryChange(aPart->PartCategory, types ? *types : std::vector<std::string>{},
                     std::max(0, overview->GetCategoryIndex(aPart->PartCategory)), false);
}

void EditWheelMediator::OnColorChanged(const std::string& aColorKey)
{
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
    }
    PlaySound("CONFIGURATOR_COLOR_CHANGED");
    SendNotification(BikeloftNotes::CONFIG_REQUEST_BIKE_COLOR_CHANGE, std::make_shared<ColorChangeParams>(aColorKey));
}

void EditWheelMediator::OnButtonClickHandler(const std::string& aId)
{
    if (!Profile()) {
        return;
    }
    PriceListMenuBehavior* prices = _priceListMenuCmp.Get();
    if (aId == "done") {
        StopCTAButtonTimer();
        if (prices) {
            prices->CloseCurrentTutorial();
        }
        PlaySound("CONFIGURATOR_DONE");
        SetCTAButtonsState(!_isButtonGroupOpen);
    } else if (aId == "save_to_garage" || aId == "share_my_bike") {
        StopCTAButtonTimer();
        PlayGenericButtonSound(false);
        SendSaveRequest(aId);
    } else if (aId == "email_configuration" || aId == "send_back_configuration" || aId == "generate_transfer_code") {
        PlayGenericButtonSound(false);
        if (ConfiguratorAccountAccess* account = Account(); account && account->IsDealerAccount()) {
            SendSaveRequest(aId);
        } else {
            // No longer a dealer: a request the save command ignores.
            SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE, std::shared_ptr<SaveConfigurationParams>());
        }
    } else if (aId == "contact_dealer") {
        ContactADealer();
    } else if (aId == "contact_your_dealer") {
        ContactYourDealer();
    } else if (aId == "open_price_list") {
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
            wheel->Reset();
        }
        if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
            overview->Reset();
        }
        SendNotification(Bikeloft::ViewNotes::PRICE_LIST_STATE_CHANGE, true);
        PlaySound("CONFIGURATOR_WHEEL_LIST");
    } else if (aId == "close_price_list") {
        if (prices) {
            prices->Open(false);
        }
        SetSlide(_priceListMenuAnimator.Get(), Slide::STATE_CLOSED, false);
        UpdateConfigurationPriceUI(CurrentConfig());
        HideUIForPriceListPanel(false);
        SendNotification(Bikeloft::ViewNotes::PRICE_LIST_STATE_CHANGE, false);
        PlaySound("CONFIGURATOR_BACK");
    } else if ((aId == "close_tutorial_0" || aId == "close_tutorial_1") && prices) {
        prices->SetShowTutorial(aId == "close_tutorial_0" ? 0 : 1, false);
    }
}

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
    if (aPart->Colors.size() > 1) {
        if (const auto& color = aPart->Colors[static_cast<std::size_t>(aPart->GetSelectedColorIndex())]) {
            id = color->VariationPartCode;
        }
    }
    auto params = std::make_shared<WebViewParams>();
    params->Data = {{"partId", id}};
    SendNotification(Bikeloft::ViewNotes::SHOW_WEB_VIEW, params);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>("AccessoriesGallery", "default"));
}

void EditWheelMediator::OnDeletePriceListItem(const std::shared_ptr<PartVO>& aPart)
{
    PlayGenericButtonSound(true);
    if (!aPart) {
        return;
    }
    if (aPart->PartType == ModelAccessoryBundleVO::BUNDLE_PART_TYPE) {
        Mvc::Facade* facade = GetFacade();
        auto* products = facade ? facade->RetrieveProxy<ProductDataProxy>(ProductDataProxy::NAME) : nullptr;
        SendNotification(BikeloftNotes::CONFIG_REQUEST_REMOVE_ACCESSORY_BUNDLE,
                         products ? products->GetBundleByCode(aPart->ID) : nullptr);
        return;
    }
    SendNotification(BikeloftNotes::CONFIG_REQUEST_REMOVE_PART, aPart);
}

void EditWheelMediator::HandleSetOneModelMode(bool aOn)
{
    if (BigIconButtonBehavior* done = _doneButton.Get()) {
        done->GetGameObject()->SetActive(!aOn);
    }
    if (Engine::GameObject* group = ChildAt(GetViewObject(), "CTAButtonGroup")) {
        group->SetActive(!aOn);
    }
}

void EditWheelMediator::UpdateCTAButtonsByUserType()
{
    Mvc::Facade* facade = GetFacade();
    ConfiguratorAccountAccess* account = Account();
    const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
    if (!facade || !facade->HasProxy(LocalizationProxy::NAME) || !account ||
        !facade->HasProxy(ConfiguratorProxy::NAME)) {
        return;
    }
    const bool dealer = account->IsDealerAccount();
    const bool dealerConfig = config && config->IsDealerConfig;
    const bool userConfig = config && config->IsUserConfig;
    const auto activateParent = [](BigIconButtonBehavior* aButton) {
        if (Engine::Transform* parent = aButton->GetTransform()->GetParent()) {
            parent->GetGameObject()->SetActive(true);
        }
    };
    if (BigIconButtonBehavior* contact = _contactDealerButton.Get()) {
        if (!dealer) {
            contact->SetData(
                dealerConfig ? WidgetData{{"id", "contact_your_dealer"},
                                          {"label", Text("IN_STORE_CTA_BUTTONS_CONTACT_YOUR_DEALER")}}
                             : WidgetData{{"id", "contact_dealer"}, {"label", Text("AFTER_CONFIGURATOR_FIND_DEALER")}});
        } else if (userConfig) {
            const std::string label = ConfiguratorTexts::Format(
                facade, "IN_STORE_CTA_BUTTONS_SEND_BACK",
                {Text::ToUpperAscii(config->UserInfo.FirstName), Text::ToUpperAscii(config->UserInfo.LastName)});
            contact->SetData({{"id", "send_back_configuration"}, {"label", label}});
        } else {
            contact->SetData(
                {{"id", "email_configuration"}, {"label", Text("IN_STORE_CTA_BUTTONS_EMAIL_CONFIGURATION")}});
        }
        if (dealer) {
            activateParent(contact);
        }
        SetIcon(contact, "UI/Configurator/contactADealerButton");
    }
    if (BigIconButtonBehavior* share = _shareMyBikeButton.Get()) {
        share->SetData(dealer
                           ? WidgetData{{"id", "save_to_garage"}, {"label", Text("AFTER_CONFIGURATOR_SAVE_TO_GARAGE")}}
                           : WidgetData{{"id", "share_my_bike"}, {"label", Text("AFTER_CONFIGURATOR_SHARE")}});
        SetIcon(share, dealer ? "UI/Configurator/saveToBikeloftButton" : "UI/Configurator/shareMyBikeButton_iOS");
    }
    if (BigIconButtonBehavior* save = _saveToGarageButton.Get()) {
        if (!dealer) {
            activateParent(save);
        }
        save->SetData(dealer
                          ? WidgetData{{"id", "generate_transfer_code"},
                                       {"label", Text("IN_STORE_CTA_BUTTONS_GENERATE_TRANSFER_CODE")}}
                          : WidgetData{{"id", "save_to_garage"}, {"label", Text("AFTER_CONFIGURATOR_SAVE_TO_GARAGE")}});
        SetIcon(save, dealer ? "UI/Configurator/generateTransferCode" : "UI/Configurator/saveToBikeloftButton");
    }
}

void EditWheelMediator::SetCTAButtonsState(bool aOpen)
{
    _isButtonGroupOpen = aOpen;
    if (UI::Animator* done = _doneButtonAnim.Get()) {
        done->SetBool("Open", aOpen);
        if (UI::Animator* details = _detailsAnimator.Get()) {
            details->SetBool("Show", aOpen);
        }
        if (UI::Animator* group = _ctaButtonGroupAnimator.Get()) {
            group->SetBool("Show", aOpen);
        }
    }
    CameraMotionBehavior* camera = _active ? OrbitCamera() : nullptr;
    if (!camera) {
        return;
    }
    // Taps on the open group's buttons, or on the price button beside the closed group, are no taps on the bike.
    if (aOpen) {
        camera->AddExcludeInputArea("contact_dealer", RectOf(_contactDealerButton.Get()));
        camera->AddExcludeInputArea("share_my_bike", RectOf(_shareMyBikeButton.Get()));
        camera->AddExcludeInputArea("save_to_garage", RectOf(_saveToGarageButton.Get()));
        camera->RemoveExcludeInputArea("price_button");
    } else {
        camera->RemoveExcludeInputArea("contact_dealer");
        camera->RemoveExcludeInputArea("share_my_bike");
        camera->RemoveExcludeInputArea("save_to_garage");
        camera->AddExcludeInputArea(
            "price_button", _priceListButtonGO ? _priceListButtonGO->GetComponent<UI::RectTransform>() : nullptr);
    }
}

void EditWheelMediator::StartCTAButtonTimer()
{
    Timer* timer = _animTimer.Get();
    if (_runAnim && timer) {
        SetCTAButtonsState(true);
        timer->Interval = 3.0f;
        timer->Count = 1;
        timer->Run();
        _runAnim = false;
    } else {
        SetCTAButtonsState(_isButtonGroupOpen);
    }
}

void EditWheelMediator::StopCTAButtonTimer()
{
    if (Timer* timer = _animTimer.Get()) {
        timer->Stop();
    }
}

void EditWheelMediator::OnAnimTimerTick(int)
{
    SetCTAButtonsState(false);
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
        prices->AdvanceNextTutorial(false, _isButtonGroupOpen);
    }
}

void EditWheelMediator::SendSaveRequest(const std::string& aId)
{
    using Action = SaveConfigurationParams::SAVE_ACTION;
    struct Row {
        const char* id;
        Action action;
        bool skipLocalGarage;
    };
    static constexpr Row rows[] = {{"save_to_garage", Action::SAVE_CONFIG_FOR_GARAGE, false},
                                   {"share_my_bike", Action::SAVE_CONFIG_FOR_SHARE, false},
                                   {"email_configuration", Action::SAVE_CONFIG_FOR_MAIL, true},
                                   {"send_back_configuration", Action::SAVE_CONFIG_FOR_MAIL_BACK, true},
                                   {"generate_transfer_code", Action::SAVE_CONFIG_FOR_TRANSFER_CODE, true},
                                   {"contact_dealer", Action::SAVE_CONFIG_FOR_CONTACT_A_DEALER, false}};
    for (const Row& row : rows) {
        if (aId != row.id) {
            continue;
        }
        const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment();
        auto params = std::make_shared<SaveConfigurationParams>(nullptr, segment ? segment->SegmentID : Segments::NONE,
                                                                nullptr, nullptr, row.action);
        params->SkipLocalGarage = row.skipLocalGarage;
        SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE, params);
        return;
    }
}

void EditWheelMediator::ContactADealer()
{
    StopCTAButtonTimer();
    if (PriceListMenuBehavior* prices = _priceListMenuCmp.Get()) {
        prices->CloseCurrentTutorial();
    }
    PlayGenericButtonSound(false);
    if (EditWheelBehavior* wheel = _EditWheel.Get()) {
        wheel->Reset();
    }
    if (BasicOverviewMenuBehavior* overview = _overviewMenuCmp.Get()) {
        overview->Reset();
    }
    Mvc::Facade* facade = GetFacade();
    const UserProfileProxy* profile = Profile();
    auto* settings = facade ? facade->RetrieveProxy<Bikeloft::SettingsProxy>(Bikeloft::SettingsProxy::NAME) : nullptr;
    const std::string defaultCountry = Bikeloft::SettingsProxy::DEFAULT_COUNTRY_ID.ID;
    std::optional<std::string> country;
    if (settings && profile && profile->UserSettings) {
        country = settings->GetCountryIDByPublicationID(profile->UserSettings->PublicationID);
    }
    const std::string countryId = country.value_or(defaultCountry);
    ConfiguratorAccountAccess* account = Account();
    const bool signedIn = account && account->IsSignedIn();
    if (signedIn && countryId != defaultCountry) {
        SendNotification(BikeloftNotes::CONTACT_A_DEALER_BACK_STATE_SET,
                         std::make_shared<Bikeloft::AppStateVO>("Configurator", "default"));
        SendSaveRequest("contact_dealer");
        return;
    }
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->ResizeByTextSize = true;
    std::string label;
    if (countryId == defaultCountry) {
        box->Body = Text("CONTACT_DEALER_INTERNATIONAL_SETTING");
        box->Mode = Buttons::BUTTONS_OK;
        label = "international";
    } else {
        box->Body = Text("CONTACT_DEALER_NOT_LOGGED_IN");
        box->Mode = Buttons::BUTTONS_YES_NO;
        box->ButtonLabels = std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_YES, Text("MESSAGE_BOX_LOGIN")},
                                                                 {Buttons::BUTTONS_NO, Text("MESSAGE_BOX_CANCEL")}};
        box->ResultNotification.emplace();
        box->ResultNotification->emplace(MessageBoxBehavior::RESULT_YES,
                                         NotificationParams(BikeloftNotes::LOGIN_START.GetName()));
        label = "notLoggedIn";
    }
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    ConfiguratorAnalytics::TrackEvent(facade, TrackerUtil::CAT_CONFIG, TrackerUtil::ACTION_CONTACT_DEALER, label);
}

void EditWheelMediator::HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO>)
{
    StopCTAButtonTimer();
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
    box->ButtonLabels = std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_YES, Text("MESSAGE_BOX_CONTINUE")},
                                                             {Buttons::BUTTONS_NO, Text("MESSAGE_BOX_CANCEL")}};
    // Yes leaves with the changed configuration kept in the proxy; Cancel stays.
    box->ResultNotification.emplace();
    box->ResultNotification->emplace(
        MessageBoxBehavior::RESULT_YES,
        NotificationParams(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName(), Mvc::Body(_backState)));
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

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

void EditWheelMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment)
{
    SetCurrentSegment(std::move(aSegment));
    SetSegmentSpecificUI();
}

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
    box->Callback = [key](const std::string&, std::uint32_t) {
        Mvc::Facade* owner = Mvc::Facade::RetrieveCore(key);
        if (auto* self = owner ? owner->RetrieveMediator<EditWheelMediator>(NAME) : nullptr) {
            self->OnPremierePopupResult();
        }
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void EditWheelMediator::OnPremierePopupResult()
{
    if (CameraMotionBehavior* camera = OrbitCamera()) {
        camera->SetEnabled(true);
    }
    StartCTAButtonTimer();
}

void EditWheelMediator::UpdateOrbitCamera(bool aActive)
{
    CameraMotionBehavior* camera = OrbitCamera();
    if (!camera) {
        return;
    }
    if (aActive && !camera->IsEnabled()) {
        camera->SetEnabled(true);
    }
    using Select = CameraMotionBehavior::OnSelectDelegate::Listener;
    using Interact = CameraMotionBehavior::OnInteractType::Listener;
    const Select select = Select::Bind(this, &EditWheelMediator::OnScreenSelect);
    const Interact rotate = Interact::Bind(this, &EditWheelMediator::OnCameraRotate);
    const Interact zoom = Interact::Bind(this, &EditWheelMediator::OnCameraZoom);
    // Removed first, so that a repeated entry (a product data reload) does not subscribe twice.
    camera->OnSelect.Remove(select);
    camera->OnRotate.Remove(rotate);
    camera->OnZoom.Remove(zoom);
    if (aActive && _EditWheel) {
        camera->postponeSelect = 15.0f;
        camera->RegisterGestures();
        camera->OnSelect.Add(select);
        camera->OnRotate.Add(rotate);
        camera->OnZoom.Add(zoom);
        camera->AddExcludeInputArea("done_button", RectOf(_doneButton.Get()));
        if (_isButtonGroupOpen) {
            camera->AddExcludeInputArea("contact_dealer", RectOf(_contactDealerButton.Get()));
            camera->AddExcludeInputArea("share_my_bike", RectOf(_shareMyBikeButton.Get()));
            camera->AddExcludeInputArea("save_to_garage", RectOf(_saveToGarageButton.Get()));
        } else {
            camera->AddExcludeInputArea(
                "price_button", _priceListButtonGO ? _priceListButtonGO->GetComponent<UI::RectTransform>() : nullptr);
        }
        camera->AddExcludeInputArea("edit_wheel", RectOf(_EditWheel.Get()));
        camera->AddExcludeInputArea("toggle_button", RectOf(_editModeToggleButton.Get()));
        camera->AddExcludeInputArea("overview_menu", RectOf(_overviewMenuCmp.Get()));
        camera->AddExcludeInputArea("price_list", RectOf(_priceListMenuCmp.Get()));
        return;
    }
    for (const char* area : {"done_button", "contact_dealer", "share_my_bike", "save_to_garage", "details",
                             "edit_wheel", "toggle_button", "overview_menu", "price_list", "price_button"}) {
        camera->RemoveExcludeInputArea(area);
    }
}

void EditWheelMediator::OnCameraRotate()
{
    SetCTAButtonsState(false);
    StopCTAButtonTimer();
}

void EditWheelMediator::OnCameraZoom()
{
    SetCTAButtonsState(false);
    StopCTAButtonTimer();
}

void EditWheelMediator::OnScreenSelect(glm::vec2 aPoint)
{
    if (_currentCategoryIndex == 0 || (_currentCategoryIndex == 1 && _currentCategoryHasColorPanel)) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<ModelLoaderProxy>() : nullptr;
    Render::Camera* camera = Render::Camera::GetMain();
    if (!loader || !camera) {
        return;
    }
    const std::string* pick = PickPartType(loader->GetPartRenderers(), *camera, aPoint,
                                           static_cast<float>(Engine::Screen::GetWidth()) / 50.0f);
    if (!pick) {
        return;
    }
    PlaySound("CONFIGURATOR_WHEEL_SELECT");
    SendNotification(Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_SELECTED,
                     std::make_shared<PartTypesParam>(_currentCategoryKey, _currentPartTypes, *pick, "", true));
}

const std::string* EditWheelMediator::PickPartType(const std::vector<ModelLoaderProxy::PART_RENDERER>& aRenderers,
                                                   const Render::Camera& aCamera, glm::vec2 aPoint, float aMargin)
{
    const std::string* pick = nullptr;
    float best = 1000.0f;
    for (const ModelLoaderProxy::PART_RENDERER& entry : aRenderers) {
        const Render::MeshRenderer* renderer = entry.renderer.Get();
        if (!renderer) {
            continue;
        }
        const Render::Bounds bounds = renderer->GetBounds();
        const glm::vec3 a = aCamera.WorldToScreenPoint(bounds.GetMin());
        const glm::vec3 b = aCamera.WorldToScreenPoint(bounds.GetMax());
        const float depth = std::min(a.z, b.z);
        const bool hit = std::min(a.x, b.x) - aMargin <= aPoint.x && aPoint.x <= std::max(a.x, b.x) + aMargin &&
                         std::min(a.y, b.y) - aMargin <= aPoint.y && aPoint.y <= std::max(a.y, b.y) + aMargin;
        // On equal depths the earlier entry stays.
        if (hit && depth < best) {
            pick = &entry.partType;
            best = depth;
        }
    }
    return pick;
}

void EditWheelMediator::ContactYourDealer()
{
    PlayGenericButtonSound(false);
    Mvc::Facade* facade = GetFacade();
    ConfiguratorAccountAccess* account = Account();
    const bool signedIn = account && account->IsSignedIn();
    if (signedIn && facade && facade->HasProxy(ConfiguratorProxy::NAME)) {
        SendNotification(BikeloftNotes::CONTACT_A_DEALER_BACK_STATE_SET,
                         std::make_shared<Bikeloft::AppStateVO>("Configurator", "default"));
        SendNotification(CoreNotes::LOADING_START, std::string(DEALER_INFO_TAG));
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                         std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::ENTER_TRANSFER_CODE));
        const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
        const UserProfileProxy* profile = Profile();
        const std::string vicinity = config ? config->DealerInfo.VicinityId : std::string();
        const std::string publication =
            profile && profile->UserSettings ? profile->UserSettings->PublicationID : std::string();
        AppLogger::Log("Get dealer info for vicinity ID " + vicinity + " with publication ID " + publication);
        // The callbacks run on the request's thread: they only hand the answer to the main thread.
        auto application = std::dynamic_pointer_cast<ApplicationProxy>(facade->RetrieveProxy(ApplicationProxy::NAME));
        const std::string key = facade->GetMultitonKey();
        const auto handBack = [application, key](std::optional<std::string> aAnswer, std::string aError) {
            if (application) {
                application->StartCoroutine(
                    Engine::RoutineFactory([key, aAnswer, aError] { return DealerInfoArrived(key, aAnswer, aError); }));
            }
        };
        if (!IsSafeDealerId(vicinity) || !IsSafeDealerId(publication)) {
            // An id from a transferred configuration could point the request elsewhere.
            handBack(std::nullopt, "refused dealer id");
            return;
        }
        account->RequestDealerInfo(
            vicinity, publication, [handBack](const std::string& aAnswer) { handBack(aAnswer, ""); },
            [handBack](const std::string& aError, std::int32_t) { handBack(std::nullopt, aError); });
        return;
    }
    if (signedIn) {
        return;
    }
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = Text("CONTACT_DEALER_NOT_LOGGED_IN");
    box->Mode = Buttons::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    box->ButtonLabels = std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_YES, Text("MESSAGE_BOX_LOGIN")},
                                                             {Buttons::BUTTONS_NO, Text("MESSAGE_BOX_CANCEL")}};
    box->ResultNotification.emplace();
    box->ResultNotification->emplace(
        MessageBoxBehavior::RESULT_YES,
        NotificationParams(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName(),
                           Mvc::Body(std::make_shared<Bikeloft::AppStateVO>("Login", "default"))));
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

Engine::Routine EditWheelMediator::DealerInfoArrived(std::string aFacadeKey, std::optional<std::string> aAnswer,
                                                     std::string aError)
{
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    if (auto* self = facade ? facade->RetrieveMediator<EditWheelMediator>(NAME) : nullptr) {
        if (aAnswer) {
            self->DownloadDealerSuccess(*aAnswer);
        } else {
            self->DownloadDealerError(aError);
        }
    }
    co_return;
}

void EditWheelMediator::DownloadDealerSuccess(const std::string& aAnswer)
{
    AppLogger::Log("Get dealer info successfull : \n" + aAnswer + "\n");
    const std::shared_ptr<ModelConfigVO> config = CurrentConfig();
    std::string error;
    std::shared_ptr<ContactADealerData> dealer =
        config ? ReadDealerAnswer(aAnswer, config->DealerInfo.Name, error) : nullptr;
    if (!dealer) {
        DownloadDealerError(config ? error : "no configuration");
        return;
    }
    _dealerData = std::move(dealer);
    SendNotification(CoreNotes::LOADING_FINISH, std::string(DEALER_INFO_TAG));
    SendNotification(BikeloftNotes::CONTACT_YOUR_DEALER_SET_DATA, _dealerData);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>("Configurator", "ContactYourDealer"));
}

bool EditWheelMediator::IsSafeDealerId(const std::string& aId)
{
    static const std::regex pattern("^[A-Za-z0-9_-]{1,64}$");
    return std::regex_match(aId, pattern);
}

std::shared_ptr<ContactADealerData>
EditWheelMediator::ReadDealerAnswer(const std::string& aAnswer, const std::string& aDealerName, std::string& aError)
{
    const nlohmann::json answer = Engine::ReadJsonLimited(aAnswer, Engine::JsonKind::Document, "dealer info", &aError);
    if (!answer.is_object()) {
        if (aError.empty()) {
            aError = "the answer is no JSON object";
        }
        return nullptr;
    }
    auto dealer = std::make_shared<ContactADealerData>();
    dealer->Name = aDealerName;
    dealer->PhoneNumber = TextAt(answer, "Telephone");
    dealer->Address = TextAt(answer, "Address") + "\n" + TextAt(answer, "ZipCode") + " " + TextAt(answer, "City");
    dealer->VicinityId = TextAt(answer, "VicinityId");
    return dealer;
}

void EditWheelMediator::DownloadDealerError(const std::string& aError)
{
    AppLogger::Log("Error in request to get dealer info\n" + aError + "\n");
    SendNotification(CoreNotes::LOADING_FINISH, std::string(DEALER_INFO_TAG));
}

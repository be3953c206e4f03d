/*
 * Runs the key features screen: it lists the current bike's features and turns a chosen one into a
 * camera move, texts and highlighted parts. Choices from the view and from stepping both end in
 * OnItemSelected, which stores the index that the next step starts from. The bike object arrives
 * through MODEL_LOADED; until then a choice still works but lights no parts. List or swipe mode
 * lives in the user settings: SetListViewMode applies it when the view is set up, and
 * OnViewModeToggled changes it.
 */
#include "src/browsing/KeyFeaturesMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/browsing/components/KeyFeaturesBehavior.h"
#include "src/browsing/components/KeyFeaturesListMenuBehavior.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/components/SlideAnimation.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/themes/BaseThemer.h"
#include "src/shared/widgets/KeyFeaturesToggleButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/toolkit/effects/GhostingParams.h"
#include "src/toolkit/input/InputBlocker.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/Replace.h"
#include "platform/text/Trim.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Bikeloft {

namespace {

using Effect = GhostingParams::EFFECT_TYPE;
using Mode = UserSettingsVO::KEYFEATURES_MODE;

// Accepts null and objects without a themer, so callers can pass on whatever they found.
void ApplyThemer(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<BaseThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

} // namespace

KeyFeaturesMediator::KeyFeaturesMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void KeyFeaturesMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers
        .On(ModelNotes::MODEL_LOADED,
            [this](const std::optional<Engine::Ref<Engine::GameObject>>& aModel) {
                // A note without a model clears the reference, and HighlightParts then finds no
                // parts.
                _CurrentModel = aModel ? aModel->Get() : nullptr;
            })
        .On(CoreNotes::ADDITIONAL_DATA_LOADED, [this](FeedTypes aFeed) {
            // The features can arrive after the screen has opened, so an open screen is filled
            // again here. A closed one needs nothing now: HandleApplicationStateUpdated fills it
            // when it opens.
            if (IsActive && aFeed == FeedTypes::KEY_FEATURES) {
                PopulateKeyFeatures();
            }
        });
}

// Works out the ghosting requests for a change from aOld to aNew and updates aOld to match. With
// old parts A, B and new parts B, C, it asks for B and C to be lit and for A to fade back, and
// aOld ends as B, C. The global request goes first and is sent even when both lists are empty.
KeyFeaturesMediator::Requests KeyFeaturesMediator::MakeHighlightRequests(const Renderers& aNew, Renderers& aOld)
{
    Requests requests;
    requests.push_back(
        std::make_shared<GhostingParams>(-1.0f, 1.0f, 0.3f, true, std::nullopt, false, Effect::GLOBAL_GHOST));
    if (!aNew.empty()) {
        requests.push_back(std::make_shared<GhostingParams>(0.0f, 1.0f, 0.5f, true, aNew, false, Effect::PART_SELECT));
    }
    if (!aOld.empty()) {
        // Renderers lit again stay lit: only the rest of the old parts fade back.
        aOld.erase(std::remove_if(aOld.begin(), aOld.end(),
                                  [&aNew](const Engine::Ref<Render::MeshRenderer>& aRenderer) {
                                      return std::find(aNew.begin(), aNew.end(), aRenderer) != aNew.end();
                                  }),
                   aOld.end());
        requests.push_back(std::make_shared<GhostingParams>(1.0f, 0.0f, 0.5f, true, aOld, false, Effect::PART_SELECT));
    }
    // Has to follow the removal above: if aOld already equalled aNew, every old renderer would be
    // removed and none would fade back.
    aOld = aNew;
    return requests;
}

// Steps through the list and wraps at both ends. With 5 features, next from 4 gives 0 and previous
// from 0 gives 4. An index of -1 works as well: next gives 0, previous gives 4. An empty list
// gives -1, which Step takes as nothing to do.
int KeyFeaturesMediator::StepIndex(int aIndex, int aCount, bool aNext)
{
    if (aCount <= 0) {
        return -1;
    }
    if (aNext) {
        return aIndex + 1 >= aCount ? 0 : aIndex + 1;
    }
    return aIndex <= 0 ? aCount - 1 : aIndex - 1;
}

// Null when there is no configurator or it has no model, so each caller checks the result before
// use.
std::shared_ptr<ModelVO> KeyFeaturesMediator::GetCurrentModel() const
{
    const auto* configurator = Retrieve<ConfiguratorProxy>();
    return configurator ? configurator->GetCurrentModelData() : nullptr;
}

// Connects the view's parts to this mediator. Without the text proxy or the view object it leaves
// before storing anything. The parts are looked up first, because the locale, theme and mode steps
// below work on the stored references and skip those that are missing.
void KeyFeaturesMediator::InstantiateComponent()
{
    KeyFeaturesBehavior* found = FindView<KeyFeaturesBehavior>();
    Engine::GameObject* view = GetViewObject();
    if (!Retrieve<LocalizationProxy>() || !view) {
        return;
    }
    _KeyFeaturesView = found;
    if (KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get()) {
        behavior->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    }
    const std::string root = "SafeAreaContainer/";
    if (Engine::GameObject* menu = WidgetUtility::FindChild(view, root + "KeyFeaturesListMenu")) {
        _menuAnimator = menu->GetComponent<SlideAnimation>();
        _menuCmp = menu->GetComponent<KeyFeaturesListMenuBehavior>();
    }
    _viewModeToggleButton =
        WidgetUtility::FindChildComponent<KeyFeaturesToggleButtonBehavior>(view, root + "ListToggleButton");
    if (KeyFeaturesToggleButtonBehavior* toggle = _viewModeToggleButton.Get()) {
        toggle->SetLeftSideString(TextFor("KEY_FEATURES_SWIPE"));
        toggle->SetRightSideString(TextFor("KEY_FEATURES_LIST"));
        toggle->OnToggled.AddListener([this](std::uint32_t aState) { OnViewModeToggled(aState); });
        _viewToggleButtonAnimator = toggle->GetGameObject()->GetComponent<SlideAnimation>();
        if (SlideAnimation* slide = _viewToggleButtonAnimator.Get()) {
            slide->SetState(SlideAnimation::STATES::STATE_OPEN, true);
        }
        // Both pointers are filled through reference parameters. They start as null, which
        // ApplyThemer accepts, in case the toggle has no such element.
        Engine::GameObject* frame = nullptr;
        Engine::GameObject* cursor = nullptr;
        toggle->GetThemeableElements(frame, cursor);
        ApplyThemer(frame);
        ApplyThemer(cursor);
    }
    _viewModeToggleButtonLabel = WidgetUtility::FindChildComponent<UI::Text>(view, root + "ListToggleButton/Label");
    if (UI::Text* caption = _viewModeToggleButtonLabel.Get()) {
        caption->SetText(TextFor("KEY_FEATURES_VIEW_MODE"));
    }
    // Needs the view and menu references set above; without them the button labels and the menu
    // title would stay unset.
    HandleLocaleUpdated();
    HandleThemesUpdated();
    SetListViewMode();
    // The selection callbacks are attached last, so a selection raised while texts, theme and mode
    // are being applied does not reach this mediator through them.
    if (KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get()) {
        behavior->OnItemSelected = [this](const std::string& aKey) { OnItemSelected(aKey); };
        behavior->OnPreviousItemSelected = [this] { OnPreviousItemSelected(); };
        behavior->OnNextItemSelected = [this] { OnNextItemSelected(); };
    }
}

// Runs on each state update, also for other screens: ShowView gets false unless both state and
// sub-state match. An update that matches fills the list again, which puts the selection back on
// the first feature.
void KeyFeaturesMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    ShowView(aState->State == ApplicationState::BIKE_SELECT &&
             aState->SubState == ApplicationSubState::BIKE_KEY_FEATURES);
    if (IsActive && _KeyFeaturesView && GetCurrentModel()) {
        PopulateKeyFeatures();
        SendNotification(BikeloftNotes::SHOW_MENU_BUTTON, true);
    }
}

// Going back leads to the home screen, unlike the view's own overview button, which leads to the
// bike selection.
void KeyFeaturesMediator::HandleGoBack(std::shared_ptr<AppStateVO>)
{
    PlayGenericButtonSound(false);
    RequestState(ApplicationState::HOME, ApplicationSubState::DEFAULT);
}

void KeyFeaturesMediator::HandleInStoreTimeOutTriggered(bool)
{
    // Without this check a timeout would request the bike selection while another screen is
    // showing.
    if (IsActive) {
        RequestState(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT);
    }
}

void KeyFeaturesMediator::HandleLocaleUpdated()
{
    KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get();
    if (!behavior) {
        return;
    }
    std::string back = TextFor("BIKE_SELECT_BACK_OVERVIEW");
    // Adds the arrow only if the translation has none: "Overview" becomes "< Overview", while "<
    // Overview" stays as it is.
    if (back.find('<') == std::string::npos) {
        back = "< " + back;
    }
    // The ids must stay the same as those in OnClickHandler's routes, or a click no longer finds
    // its method.
    behavior->SetUIData({{"configureButton", {{"id", "configure"}, {"label", TextFor("BTN_CONFIGURE_BIKE")}}},
                         {"backToOverviewButton", {{"id", "back_to_overview"}, {"label", back}}}});
    if (KeyFeaturesListMenuBehavior* menu = _menuCmp.Get()) {
        menu->SetUIData({{"label", TextFor("KEY_FEATURES_LIST_MENU_TITLE")}});
        menu->ApplyTheme();
    }
}

void KeyFeaturesMediator::HandleThemesUpdated()
{
    if (KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get()) {
        behavior->ApplyTheme();
    }
}

// The reference is cleared before the base class closes the view, so later calls find no behavior
// and skip their view work.
void KeyFeaturesMediator::HandleCloseView()
{
    if (KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get()) {
        Engine::Destroy(behavior);
    }
    _KeyFeaturesView = nullptr;
    BaseViewMediator::HandleCloseView();
}

void KeyFeaturesMediator::PopulateKeyFeatures()
{
    const std::shared_ptr<ModelVO> model = GetCurrentModel();
    KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get();
    if (!model || !behavior) {
        return;
    }
    behavior->SetTitleForBike(model->ModelDetails ? model->ModelDetails->ProductName : "");
    std::vector<std::map<std::string, std::string>> rows;
    for (const auto& feature : model->KeyFeatures) {
        if (feature) {
            // The row key is the feature's ID, which comes back through OnItemSelected to find the
            // feature again. The label is trimmed here and again for the detail text, so both show
            // the same title.
            rows.push_back({{"itemKey", feature->ID}, {"title", Text::Trim(feature->Label)}});
        }
    }
    // The menu selects row 0, which selects the first feature.
    behavior->SetListData(rows);
}

// Applies one chosen feature: camera, stored index, texts, tracking, then the lit parts. The
// feature is found by ID, and if two share an ID the first one wins.
void KeyFeaturesMediator::OnItemSelected(const std::string& aKey)
{
    const std::shared_ptr<ModelVO> model = GetCurrentModel();
    if (!model) {
        return;
    }
    const auto found = std::find_if(model->KeyFeatures.begin(), model->KeyFeatures.end(),
                                    [&aKey](const auto& aFeature) { return aFeature && aFeature->ID == aKey; });
    // A key no feature of this bike has selects nothing.
    if (found == model->KeyFeatures.end()) {
        return;
    }
    const ModelKeyFeaturesItemVO& feature = **found;
    if (auto* cameras = Retrieve<CameraDataProxy>()) {
        AppLogger::LogWarning("Change camera by Preset: " + feature.CameraPresetID + " - model: " + model->Code);
        // A preset without camera data leaves the camera where it is. The selection goes on
        // regardless, so texts and highlights still change.
        if (const std::shared_ptr<CameraTargetVO> target =
                cameras->GetTargetByPresetID(feature.CameraPresetID, model->Code)) {
            SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, target);
        } else {
            AppLogger::Log("No camera data of preset ID " + feature.CameraPresetID);
        }
    } else {
        AppLogger::Log("COULD NOT SET CAMERA CORRECTLY");
    }
    // The position in the model's list, so the third feature gives 2. It is stored for choices
    // from the menu too, so previous and next continue from there.
    _selectedKeyFeatureIndex = static_cast<int>(found - model->KeyFeatures.begin());
    if (KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get()) {
        behavior->SetKeyFeatureData(Text::Trim(feature.Label), Text::Trim(feature.Description));
    }
    Track(TrackerUtil::ACTION_KEYFEATURES_SELECT);
    HighlightParts(feature.Parts);
}

// Collects the renderers below the named parts and sends the change from the last lit set. Names
// that the bike lacks are skipped. With no bike or no match the set is empty, but the note is
// still sent so that the parts lit before fade back.
void KeyFeaturesMediator::HighlightParts(const std::vector<std::string>& aParts)
{
    Renderers lit;
    Engine::GameObject* bike = _CurrentModel.Get();
    for (const std::string& name : aParts) {
        Engine::Transform* part = bike ? bike->GetTransform()->Find(name) : nullptr;
        if (!part) {
            continue;
        }
        for (Render::MeshRenderer* renderer : part->GetGameObject()->GetComponentsInChildren<Render::MeshRenderer>()) {
            // Disabled renderers stay out, so the effect does not touch parts that are switched
            // off on this bike.
            if (renderer->IsEnabled()) {
                lit.emplace_back(renderer);
            }
        }
    }
    SendNotification(BikeloftNotes::GHOSTING_EFFECT_CHANGED, MakeHighlightRequests(lit, theOldHighlightedParts));
}

// Moves one feature on or back, for both modes. The menu row is updated even while the menu is
// closed, so the list shows the right row when it is opened later.
void KeyFeaturesMediator::Step(bool aNext)
{
    const std::shared_ptr<ModelVO> model = GetCurrentModel();
    if (!model) {
        return;
    }
    // A bike without features has nothing to step to.
    const int index = StepIndex(_selectedKeyFeatureIndex, static_cast<int>(model->KeyFeatures.size()), aNext);
    if (index < 0 || !model->KeyFeatures[static_cast<std::size_t>(index)]) {
        return;
    }
    if (KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get()) {
        if (KeyFeaturesListMenuBehavior* menu = behavior->GetListMenu()) {
            menu->currentIndex = index;
            menu->UpdateList(index);
        }
    }
    CheckShowArrow();
    // Tracks a select event of its own, so one step reports two events: the select, then next or
    // previous.
    OnItemSelected(model->KeyFeatures[static_cast<std::size_t>(index)]->ID);
    Track(aNext ? TrackerUtil::ACTION_KEYFEATURES_NEXT : TrackerUtil::ACTION_KEYFEATURES_PREVIOUS);
}

// After a step in swipe mode the arrow replaces the in-store swipe hint, the reverse of what
// SendListModeNotification sets. In list mode, or without settings, both are left alone.
void KeyFeaturesMediator::CheckShowArrow()
{
    const auto* profile = Retrieve<UserProfileProxy>();
    KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get();
    if (!behavior || !profile || !profile->UserSettings ||
        profile->UserSettings->KeyFeaturesMode != Mode::KEY_FEATURES_MODE_SWIPE) {
        return;
    }
    behavior->SetShowSwipeArrow(true);
    behavior->SetShowInStoreSwipe(false);
}

// Brings toggle, menu, input blocker and hints in line with the stored mode. Toggle state 1 means
// list and 0 means swipe, the same coding that OnViewModeToggled reads.
void KeyFeaturesMediator::SetListViewMode()
{
    const auto* profile = Retrieve<UserProfileProxy>();
    KeyFeaturesToggleButtonBehavior* toggle = _viewModeToggleButton.Get();
    if (!profile || !profile->UserSettings || !toggle) {
        return;
    }
    const bool list = profile->UserSettings->KeyFeaturesMode == Mode::KEY_FEATURES_MODE_LIST;
    toggle->SetState(list ? 1u : 0u, true);
    if (SlideAnimation* slide = _menuAnimator.Get()) {
        slide->SetState(list ? SlideAnimation::STATES::STATE_OPEN : SlideAnimation::STATES::STATE_CLOSED, true);
    }
    SetInputBlocker(list);
    SendListModeNotification(list);
}

// Looks for an existing blocker first, so it can be called repeatedly: switching on twice adds no
// second one, and switching off without one does nothing.
void KeyFeaturesMediator::SetInputBlocker(bool aOn)
{
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    InputBlocker* blocker = view->GetComponent<InputBlocker>();
    if (aOn && !blocker) {
        view->AddComponent<InputBlocker>();
    } else if (!aOn && blocker) {
        Engine::Destroy(blocker);
    }
}

// Starts the mode with the arrow hidden and the in-store hint shown in swipe mode only. The note
// goes out even without a view.
void KeyFeaturesMediator::SendListModeNotification(bool aListMode)
{
    if (KeyFeaturesBehavior* behavior = _KeyFeaturesView.Get()) {
        behavior->SetShowSwipeArrow(false);
        behavior->SetShowInStoreSwipe(!aListMode);
    }
    SendNotification(BikeloftNotes::BIKE_KEY_FEATURES_LIST_MODE_TOGGLE, aListMode);
}

void KeyFeaturesMediator::OnViewModeToggled(std::uint32_t aState)
{
    PlaySound("CONFIGURATOR_WHEEL_LIST");
    // Checked before anything is stored: any state other than 0 or 1 leaves menu, settings and
    // blocker as they were.
    if (aState != 0 && aState != 1) {
        return;
    }
    const bool list = aState == 1;
    if (SlideAnimation* slide = _menuAnimator.Get()) {
        slide->SetState(list ? SlideAnimation::STATES::STATE_OPEN : SlideAnimation::STATES::STATE_CLOSED, false);
    }
    // The mode lives in the settings object for the run; settings.json does not keep it.
    if (auto* profile = Retrieve<UserProfileProxy>(); profile && profile->UserSettings) {
        profile->UserSettings->KeyFeaturesMode = list ? Mode::KEY_FEATURES_MODE_LIST : Mode::KEY_FEATURES_MODE_SWIPE;
        profile->SaveSettings();
    }
    SetInputBlocker(list);
    Track(list ? TrackerUtil::ACTION_KEYFEATURES_LIST_MODE : TrackerUtil::ACTION_KEYFEATURES_SWIPE_MODE);
    SendListModeNotification(list);
}

// Maps the ids given to the buttons in HandleLocaleUpdated to methods. A new button needs an entry
// in both places.
void KeyFeaturesMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<KeyFeaturesMediator> kRoutes[] = {
        {"back_to_overview", &KeyFeaturesMediator::OnBackToOverviewClick},
        {"configure", &KeyFeaturesMediator::OnConfigureClick}};
    RouteButton(*this, kRoutes, aId);
}

void KeyFeaturesMediator::OnBackToOverviewClick()
{
    PlayGenericButtonSound(false);
    RequestState(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT);
}

void KeyFeaturesMediator::OnConfigureClick()
{
    Configure();
}

// Starts the configurator for the current bike unless a rule stops it, in which case a message box
// opens instead. A guest who already has one bike is asked to sign in; a signed-in user is stopped
// only by a full garage. Each outcome tracks its own action.
void KeyFeaturesMediator::Configure()
{
    const auto* texts = Retrieve<LocalizationProxy>();
    // The texts are not used directly below, but without them the whole action is dropped,
    // including the start of the configurator.
    if (!texts) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    // Both boxes share this callback. It holds a pointer to this mediator, which must still exist
    // when the box is answered.
    const auto callback = [this](const std::string& aId, std::uint32_t aResult) { OnMessageBoxResult(aId, aResult); };
    // The sign-in rule comes first: it also holds when the garage is full.
    if (MessageUtility::HasOneConfiguredBike(segment) && !MessageUtility::IsLoggedIn()) {
        auto box = SecondBikeSignInBox();
        box->Callback = callback;
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        Track(TrackerUtil::ACTION_KEYFEATURES_SECOND_BIKE_NOT_LOGGED_IN);
        return;
    }
    if (MessageUtility::IsGarageFull(segment)) {
        auto box = GarageFullBox();
        box->Callback = callback;
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        Track(TrackerUtil::ACTION_KEYFEATURES_GARAGE_FULL);
        return;
    }
    PlaySound("BIKE_SELECT_BUILD_MY_BIKE");
    // The wheel reset and the back state go out before the start request, so they are already in
    // place when the configurator is asked to start. Back from there leads to the bike selection,
    // not to this screen.
    SendNotification(BikeloftNotes::CONFIGURATOR_RESET_EDIT_WHEEL);
    SendNotification(BikeloftNotes::CONFIGURATOR_BACK_STATE_SET,
                     std::make_shared<AppStateVO>(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
    SendNotification(BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR, std::shared_ptr<ModelConfigVO>());
    Track(TrackerUtil::ACTION_KEYFEATURES_CONFIGURE);
}

// Gets the answers of both boxes, but acts only on a yes to the sign-in question. The garage-full
// box needs no action, so its result is ignored.
void KeyFeaturesMediator::OnMessageBoxResult(const std::string& aId, std::uint32_t aResult)
{
    if (aId == "second_bike_not_logged_in" && aResult == MessageBoxBehavior::RESULT_YES) {
        SendNotification(BikeloftNotes::LOGIN_START, std::shared_ptr<LoginCredentialsVO>());
    }
}

// Only asks for the change. This screen shows or hides when the resulting state reaches
// HandleApplicationStateUpdated.
void KeyFeaturesMediator::RequestState(const char* aState, const char* aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, std::make_shared<AppStateVO>(aState, aSubState));
}

void KeyFeaturesMediator::PlaySound(const char* aName)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aName, false, "", "Music", -1.0f));
}

// The event is sent even without a current configuration, with an empty SKU.
void KeyFeaturesMediator::Track(const char* aAction)
{
    auto* configurator = Retrieve<ConfiguratorProxy>();
    const std::shared_ptr<ModelConfigVO> config = configurator ? configurator->GetCurrentConfig() : nullptr;
    TrackerUtil::TrackEvent(TrackerUtil::CAT_BIKE, aAction, config ? config->GetModelSKU() : "");
}

} // namespace Bikeloft

/*
 * Drives the photo studio from application state changes and view events. Entering the studio
 * fills a fresh view from the proxies, lights the bike and switches the mobile shaders off; any
 * state other than the studio or the filter step undoes the light and the shaders. The slot and
 * the back state arrive earlier as notifications and are kept in members, so they must be sent
 * before the studio opens. The light is held both here and in the view, and the two references are
 * brought back in line whenever a view is created, filled or closed. Wheel events and the start
 * button move a two-step tutorial forward, whose progress is stored in the user profile.
 */
#include "src/garage/photo/PhotoStudioMediator.h"

#include "platform/engine/Object.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/text/Trim.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "src/shell/model/MobileShaderCap.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/garage/photo/components/PhotoStudioBehavior.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

namespace {

constexpr const char* SEGMENT_COLOR_THEME = "SEGMENT_COLOR_THEME";

// Both casts may fail, and a null facade passes through the first as null, so callers must test
// the result before touching the shader switch.
MobileShaderCap* Behaviour(Mvc::Facade* aFacade)
{
    auto* facade = dynamic_cast<ApplicationFacade*>(aFacade);
    return facade ? dynamic_cast<MobileShaderCap*>(facade->GetAppBehavior()) : nullptr;
}

} // namespace

PhotoStudioMediator::PhotoStudioMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

// The state change goes last: EnterStudio reads the slot to find the bike's name, and the handlers
// in RegisterHandlers must have stored the slot and the back state by then.
void PhotoStudioMediator::EnterFromBikeOverview(Mvc::Facade& aFacade, int aSlot)
{
    aFacade.SendNotification(BikeloftNotes::PHOTO_MODE_BIKE_SET, aSlot);
    aFacade.SendNotification(BikeloftNotes::PHOTO_MODE_BACK_STATE_SET,
                             std::make_shared<Bikeloft::AppStateVO>(Bikeloft::ApplicationState::BIKE_OVERVIEW,
                                                                    Bikeloft::ApplicationSubState::DEFAULT));
    aFacade.SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                             std::make_shared<Bikeloft::AppStateVO>(Bikeloft::ApplicationState::PHOTO_STUDIO,
                                                                    Bikeloft::ApplicationSubState::DEFAULT));
}

// Keys that start as null stay null when their source is absent, so a reader can tell "no view"
// from "overlay hidden": without a view "overlay" is null, with a view but no active overlay it is
// false. The back state reads as the state and substate joined by a slash.
nlohmann::json PhotoStudioMediator::Describe() const
{
    nlohmann::json report = {{"slot", _slotIndex},
                             {"backState", _backState ? nlohmann::json(_backState->State + "/" + _backState->SubState)
                                                      : nlohmann::json(nullptr)},
                             {"lightingObject", _lightingObject.Get() != nullptr},
                             {"shaderFallback", _hasShaderFallback},
                             {"mobileShaders", nullptr},
                             {"overlay", nullptr},
                             {"name", nullptr},
                             {"firstShare", nullptr}};
    if (const MobileShaderCap* behaviour = Behaviour(GetFacade())) {
        report["mobileShaders"] = behaviour->GetUseMobileShaders();
    }
    if (const PhotoStudioBehavior* view = _PhotoStudioView.Get()) {
        report["overlay"] = view->Overlay && view->Overlay->IsActiveSelf();
        if (const UI::InputField* name = view->GetNameInput()) {
            report["name"] = name->GetText();
        }
    }
    if (const auto* profile = Retrieve<UserProfileProxy>(); profile && profile->UserSettings) {
        report["firstShare"] = profile->UserSettings->FirstShare;
    }
    return report;
}

void PhotoStudioMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // These handlers only store values that EnterStudio and HandleGoBack use later. The
    // loaded-model handler acts at once, but only while the studio is active with a view and no
    // light is held, so a second model load does not add a second light.
    aHandlers.On(BikeloftNotes::PHOTO_MODE_BIKE_SET, [this](int aSlot) { _slotIndex = aSlot; })
        .On(BikeloftNotes::PHOTO_MODE_BACK_STATE_SET,
            [this](const std::shared_ptr<Bikeloft::AppStateVO>& aState) { _backState = aState; })
        .On(Bikeloft::ViewNotes::PHOTO_MODE_BACK_FROM_FILTERS, [this] { _showOverlay = false; })
        // From the bike overview the bike is assembled only after the studio
        // opened: it gets its light when it arrives.
        .On(ModelNotes::MODEL_LOADED, [this](const std::optional<Engine::Ref<Engine::GameObject>>& aModel) {
            PhotoStudioBehavior* view = _PhotoStudioView.Get();
            Engine::GameObject* bike = aModel ? aModel->Get() : nullptr;
            if (IsActive && view && bike && !_lightingObject.Get()) {
                view->AddPhotoLighting(true, bike);
                _lightingObject = Engine::Ref<Engine::GameObject>(view->GetLightingObject());
            }
        });
}

void PhotoStudioMediator::InstantiateComponent()
{
    auto* view = FindView<PhotoStudioBehavior>();
    // Meeting the same view again must stop here, otherwise every listener below would be added
    // twice and each click or wheel event handled twice.
    if (!view || _PhotoStudioView.Get() == view) {
        return;
    }
    _PhotoStudioView = Engine::Ref<PhotoStudioBehavior>(view);
    // A light left over from an earlier studio view is handed to the new one, for instance on
    // return from the filter step. On a first visit this passes null.
    view->SetLightingObject(_lightingObject.Get());
    view->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
    view->OnEditWheelsStateChange.AddListener([this](int aState) { OnEditWheelsStateChange(aState); });
    view->OnPhotoAngleChanged.AddListener([this](int aIndex) { OnPhotoAngleChanged(aIndex); });
    view->OnPhotoLightingAngleChanged.AddListener([this](float aAngle) { OnPhotoLightingAngleChanged(aAngle); });
    view->OnPhotoClicked.AddListener([this] { OnPhotoClicked(); });
    view->OnBikeNameEdited.AddListener([this](const std::string& aName) { OnBikeNameEdited(aName); });
    SetSegmentSpecificUI();
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

// Runs when a view is attached and again on each segment change. Without a segment, a themes
// proxy, a theme or a view the tutorial colours stay as they are.
void PhotoStudioMediator::SetSegmentSpecificUI()
{
    BaseViewMediator::SetSegmentSpecificUI();
    const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment();
    auto* themes = Retrieve<ThemesProxy>();
    if (!segment || !themes) {
        return;
    }
    const std::shared_ptr<ColorThemeVO> theme = themes->GetSegmentColorTheme(segment->SegmentID, SEGMENT_COLOR_THEME);
    PhotoStudioBehavior* view = _PhotoStudioView.Get();
    if (theme && view) {
        view->SegmentFolder = GetSegmentFolder();
        view->SetTutorialsSegmentSpecificUI(theme->color);
    }
}

// The segment passed in is not used; the refresh reads the current one through GetCurrentSegment.
void PhotoStudioMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO>)
{
    SetSegmentSpecificUI();
}

void PhotoStudioMediator::HandleCloseView()
{
    // The light stays on the bike for the filter step.
    if (PhotoStudioBehavior* view = _PhotoStudioView.Get()) {
        // The reference has to be taken before the view is destroyed, since the view may hold a
        // newer light than this member does. InstantiateComponent gives it to the next view.
        _lightingObject = Engine::Ref<Engine::GameObject>(view->GetLightingObject());
        Engine::Destroy(view);
    }
    _PhotoStudioView.Reset();
    BaseViewMediator::HandleCloseView();
}

// Also called by InstantiateComponent, so a new view gets its texts without waiting for a language
// change. The tutorial constants serve twice: here as text keys, in AdvanceNextTutorial as the
// profile's "shown" flags, so renaming one affects both.
void PhotoStudioMediator::HandleLocaleUpdated()
{
    BaseViewMediator::HandleLocaleUpdated();
    PhotoStudioBehavior* view = _PhotoStudioView.Get();
    auto* locale = Retrieve<LocalizationProxy>();
    if (!view || !locale) {
        return;
    }
    view->SetUIData(
        {{"overlayStartButton", {{"id", "start"}, {"label", TextFor("PHOTO_STUDIO_VIEW_OVERLAY_GET_STARTED")}}},
         {"overlayTitle", {{"label", TextFor("PHOTO_STUDIO_VIEW_OVERLAY_TITLE")}}},
         {"overlaySubtitle", {{"label", TextFor("PHOTO_STUDIO_VIEW_OVERLAY_SUB_TITLE")}}},
         {"tutorialButton_0", {{"id", "close_tutorial_0"}}},
         {"tutorialButton_1", {{"id", "close_tutorial_1"}}}},
        {TextFor(TUTORIAL_CAMERA), TextFor(TUTORIAL_LIGHTING)});
    // The hint labels are looked up by their path below the view; a path that is not found, or has
    // no text component, is skipped.
    for (const char* hint : {"LightingAnglesEditWheel/Hints/HintLabel", "PhotoAnglesEditWheel/Hints/HintLabel"}) {
        Engine::Transform* found = view->GetTransform()->Find(hint);
        if (auto* label = found ? found->GetGameObject()->GetComponent<UI::Text>() : nullptr) {
            label->SetText(TextFor("EDIT_WHEEL_DRAG_HINT"));
        }
    }
}

void PhotoStudioMediator::HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    // A null state counts as an empty name, which is neither the studio nor the filter step, so it
    // hides the view and ends the photo mode.
    const std::string state = aState ? aState->State : std::string();
    const bool show = state == Bikeloft::ApplicationState::PHOTO_STUDIO;
    // ShowView comes before EnterStudio, which returns at once when no view is attached.
    ShowView(show);
    if (show) {
        EnterStudio();
    } else if (state != Bikeloft::ApplicationState::PHOTO_FILTERS) {
        EndPhotoMode();
    }
}

void PhotoStudioMediator::EnterStudio()
{
    Mvc::Facade* facade = GetFacade();
    PhotoStudioBehavior* view = _PhotoStudioView.Get();
    if (!facade || !view) {
        return;
    }
    auto* locale = facade->Retrieve<LocalizationProxy>();
    auto* cameras = facade->Retrieve<CameraDataProxy>();
    auto* profile = facade->Retrieve<UserProfileProxy>();
    auto* models = facade->Retrieve<ModelLoaderProxy>();
    auto* configurator = facade->Retrieve<ConfiguratorProxy>();
    // Everything required is checked before the first change, so a missing proxy leaves the
    // camera, shaders and light untouched. The product proxy is not in this list because its
    // absence has a fallback, Segments::NONE.
    if (!locale || !cameras || !profile || !models || !configurator) {
        return;
    }
    EnableOrbitCamera(false);
    // The flag is set only if the mobile shaders were on, so EndPhotoMode turns on only what was
    // turned off here. On return from the filter step they are already off, the branch is skipped
    // and the flag keeps its earlier true.
    if (MobileShaderCap* behaviour = Behaviour(facade); behaviour && behaviour->GetUseMobileShaders()) {
        behaviour->SetUseMobileShaders(false);
        _hasShaderFallback = true;
    }
    // The wheels need an entry; without photo targets the camera stays where it is.
    const std::size_t count = static_cast<std::size_t>(std::max(1, cameras->GetPhotoTargetsCount()));
    // Only the number of entries matters, as each is default-built. Five photo targets give five
    // entries in both wheels; zero or a negative count gives one, the maximum being taken before
    // the cast so that a negative number cannot wrap to a huge size.
    const std::vector<EditWheelBehavior::CategoryData> entries(count, EditWheelBehavior::CategoryData{});
    view->PopulatePhotoAnglesEditWheel(entries);
    view->PopulateLightingAnglesEditWheel(entries);
    view->AddPhotoLighting(true, models->GetCurrentBike());
    // Copies the view's light into the member that outlives the view. If the view has none yet,
    // the member stays empty and the loaded-model handler can add the light later.
    _lightingObject = Engine::Ref<Engine::GameObject>(view->GetLightingObject());
    auto* products = facade->Retrieve<ProductDataProxy>();
    const Segments segment = products ? products->GetCurrentSegmentByEnum() : Segments::NONE;
    bool isDefault = false;
    const std::string name = profile->GetBikeName(_slotIndex, segment, isDefault);
    const std::shared_ptr<ModelConfigVO> config = configurator->GetCurrentConfig();
    view->SetBikeLogo(SpriteLoaderUtility::LoadSegmentSprite(config ? config->GetBikeLogoPath() : "", segment), name);
    // Coming back from the filters skips the welcome overlay once: the flag is set to true again
    // right away, so the next normal entry shows it. As no start button is pressed on this path,
    // the tutorial is advanced here instead.
    if (_showOverlay) {
        view->ShowOverlay(true);
    } else {
        view->ShowOverlay(false);
        _showOverlay = true;
        AdvanceNextTutorial();
    }
}

// Called for every state outside the photo mode, also when the studio was never opened. It can be
// repeated without effect, because the light reference is then empty and the shader flag false.
void PhotoStudioMediator::EndPhotoMode()
{
    if (Engine::GameObject* light = _lightingObject.Get()) {
        Engine::Destroy(light);
    }
    _lightingObject.Reset();
    // The view's own reference is cleared as well, so that it does not keep pointing at the
    // destroyed light.
    if (PhotoStudioBehavior* view = _PhotoStudioView.Get()) {
        view->SetLightingObject(nullptr);
    }
    if (_hasShaderFallback) {
        if (MobileShaderCap* behaviour = Behaviour(GetFacade())) {
            behaviour->SetUseMobileShaders(true);
        }
        _hasShaderFallback = false;
    }
}

// The stored back state serves one return only. After EnterFromBikeOverview the first back leads
// to the overview; with nothing stored, back leads to the configurator.
void PhotoStudioMediator::HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO>)
{
    if (PhotoStudioBehavior* view = _PhotoStudioView.Get()) {
        view->CloseCurrentTutorial();
    }
    std::shared_ptr<Bikeloft::AppStateVO> back =
        _backState ? _backState
                   : std::make_shared<Bikeloft::AppStateVO>(Bikeloft::ApplicationState::CONFIGURATOR,
                                                            Bikeloft::ApplicationSubState::DEFAULT);
    // Cleared before the request is sent, so that a back state set while the request is being
    // handled is not wiped afterwards.
    _backState.reset();
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, back);
}

void PhotoStudioMediator::OnClickHandler(const std::string& aId)
{
    // The tutorial buttons' ids close nothing here.
    if (aId != "start") {
        return;
    }
    PlaySound("CONFIGURATOR_GENERIC");
    // EnterStudio disabled the orbit camera; pressing start gives it back to the user.
    EnableOrbitCamera(true);
    if (PhotoStudioBehavior* view = _PhotoStudioView.Get()) {
        view->ShowOverlay(false);
    }
    AdvanceNextTutorial();
}

void PhotoStudioMediator::OnEditWheelsStateChange(int aState)
{
    // The orbit camera leaves touches alone while a wheel is dragged or snapping.
    SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, aState != 0);
}

void PhotoStudioMediator::OnPhotoAngleChanged(int aIndex)
{
    PlaySound("CONFIGURATOR_WHEEL_ROTATE");
    // Index 0 moves the camera but leaves the tutorial alone. Starting with both tutorials unseen,
    // start shows the camera bubble, the first change to another index replaces it with the
    // lighting bubble, and the next such change closes that one with nothing left to show.
    if (PhotoStudioBehavior* view = _PhotoStudioView.Get(); view && aIndex != 0) {
        view->CloseCurrentTutorial();
        AdvanceNextTutorial();
    }
    auto* cameras = Retrieve<CameraDataProxy>();
    // A null target is possible because the wheel has one entry even when there are no photo
    // targets; the camera then keeps its position.
    if (std::shared_ptr<CameraTargetVO> target = cameras ? cameras->GetPhotoTargetByIndex(aIndex) : nullptr) {
        SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, target);
    }
}

void PhotoStudioMediator::OnPhotoLightingAngleChanged(float aAngle)
{
    PhotoStudioBehavior* view = _PhotoStudioView.Get();
    // The comparison is strict and signed: 20.0 leaves the bubble open, 20.5 closes it, and a
    // negative angle never does.
    if (view && aAngle > LIGHTING_TUTORIAL_ANGLE) {
        view->CloseCurrentTutorial();
        AdvanceNextTutorial();
    }
}

// Only asks for the filter step. HandleApplicationStateUpdated then hides this view but does not
// end the photo mode, so the light and the shader setting carry over.
void PhotoStudioMediator::OnPhotoClicked()
{
    if (PhotoStudioBehavior* view = _PhotoStudioView.Get()) {
        view->CloseCurrentTutorial();
    }
    PlaySound("PHOTO_MODE_TAKE_PICTURE");
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>(Bikeloft::ApplicationState::PHOTO_FILTERS,
                                                            Bikeloft::ApplicationSubState::DEFAULT));
}

// Changes the configuration saved for the slot, not the configurator's current one. Nothing is
// written when the slot has no saved configuration.
void PhotoStudioMediator::OnBikeNameEdited(const std::string& aName)
{
    auto* profile = Retrieve<UserProfileProxy>();
    auto* products = Retrieve<ProductDataProxy>();
    if (!profile) {
        return;
    }
    const Segments segment = products ? products->GetCurrentSegmentByEnum() : Segments::NONE;
    bool isDefault = false;
    const std::string current = profile->GetBikeName(_slotIndex, segment, isDefault);
    // The default name is not stored as a custom one.
    if (isDefault && current == aName) {
        return;
    }
    // Outer whitespace is dropped, so "  My bike " is stored as "My bike", and a name made only of
    // spaces is ignored.
    const std::string name = Text::Trim(aName);
    if (name.empty()) {
        return;
    }
    const std::shared_ptr<ModelConfigVO> config = profile->LoadConfigurationFromFile(_slotIndex, segment);
    if (!config) {
        return;
    }
    config->ModelName = name;
    config->IsChanged = true;
    // Stored locally first; the upload that follows is optional, so the new name is kept even
    // without a web proxy.
    profile->SaveConfiguration(config, _slotIndex, segment, true);
    if (auto* web = Retrieve<WebApiProxy>()) {
        web->saveBikeConfiguration(
            UserProfileProxy::ModelConfigToJSON(config, false),
            static_cast<std::int32_t>(SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_GARAGE), nullptr,
            _slotIndex, segment);
    }
}

// Shows the first tutorial the profile has not marked yet, camera before lighting. With a new
// profile the first call shows the camera bubble, the second the lighting bubble, and later calls
// return without doing anything. It closes no open bubble, so the wheel handlers do that before
// calling it.
void PhotoStudioMediator::AdvanceNextTutorial()
{
    PhotoStudioBehavior* view = _PhotoStudioView.Get();
    auto* profile = Retrieve<UserProfileProxy>();
    if (!view || !profile) {
        return;
    }
    const char* tutorial = nullptr;
    int index = -1;
    if (!profile->WasTutorialShown(TUTORIAL_CAMERA)) {
        tutorial = TUTORIAL_CAMERA;
        index = PhotoStudioBehavior::TUTORIAL_CAMERA;
    } else if (!profile->WasTutorialShown(TUTORIAL_LIGHTING)) {
        tutorial = TUTORIAL_LIGHTING;
        index = PhotoStudioBehavior::TUTORIAL_LIGHTING;
    } else {
        return;
    }
    view->ShowTutorial(index);
    // Marked on display, so each bubble shows once per installation.
    profile->SetTutorialShown(tutorial, true);
    // Saved after the flag is set, so that the stored settings include it.
    profile->SaveSettings();
}

void PhotoStudioMediator::PlaySound(const char* aSound)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aSound, false, "", "Music", -1.0f));
}

// Does nothing when there is no main camera or it carries no orbit component.
void PhotoStudioMediator::EnableOrbitCamera(bool aEnabled)
{
    if (Render::Camera* camera = Render::Camera::GetMain()) {
        if (auto* orbit = camera->GetGameObject()->GetComponent<CameraMotionBehavior>()) {
            orbit->SetEnabled(aEnabled);
        }
    }
}

/*
 * Builds the bike carousel each time the view becomes active, selects the remembered bike and
 * passes it to OnRequestModel. A stored bike is asked for by notification and comes back through
 * MODEL_LOADED; one not stored goes straight to HandleModelLoaded with null, so both paths end in
 * the same call on the behavior. _modelToSelect holds what the carousel should stand on,
 * _requestedModel what was last asked for, and the two can differ. Button ids from the view are
 * routed to handlers that remember the selection before they request another application state.
 */
#include "src/browsing/BikeSelectViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/campaign/CampaignModeProxy.h"
#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/browsing/SegmentCategories.h"
#include "src/browsing/components/BikeSelectViewBehavior.h"
#include "src/browsing/components/BikesCarousel.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/Memory.h"

#include "platform/content/Resources.h"
#include "platform/engine/Object.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/text/Ascii.h"
#include "platform/text/Replace.h"

#include <algorithm>

namespace Bikeloft {

namespace {

// Name under which ThemesProxy is asked for the segment's colour, both for the tutorial and for
// the carousel.
constexpr const char* SEGMENT_COLOR_THEME = "SEGMENT_COLOR_THEME";

// Looked up on each call, so a change of main camera needs no bookkeeping here. Null when there is
// no main camera or it carries no CameraMotionBehavior; the caller has to check.
CameraMotionBehavior* OrbitCamera()
{
    Render::Camera* camera = Render::Camera::GetMain();
    return camera ? camera->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr;
}

} // namespace

BikeSelectViewMediator::BikeSelectViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

// The base handlers are registered first, then those of this view. They can run while the view is
// closed, so what they call checks _behavior or IsActive before touching the view.
void BikeSelectViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // Only remembers the code; the carousel picks it up at its next build. BIKE_FILTER_GOTO stores
    // it too but also selects and requests the bike at once.
    aHandlers.On(BikeloftNotes::BIKE_FILTER_SELECT, [this](const std::string& aCode) { _modelToSelect = aCode; })
        .On(BikeloftNotes::BIKE_FILTER_GOTO, &BikeSelectViewMediator::HandleBikeFilterGoto)
        .On(ModelNotes::MODEL_LOADED,
            [this](const std::optional<Engine::Ref<Engine::GameObject>>& aModel) {
                // The notification may come without a model, and its reference may be empty; both
                // become null, which HandleModelLoaded takes as "no model to show".
                HandleModelLoaded(aModel ? aModel->Get() : nullptr);
            })
        // A bike whose bundles fail to load never arrives: the carousel would
        // wait for good. It is shown as one not stored (picture, download).
        .On(ModelNotes::MODEL_LOAD_FAILED,
            [this] {
                if (_behavior && IsActive) {
                    HandleModelLoaded(nullptr);
                }
            })
        .On(ViewNotes::SHOW_DOWNLOAD_BIKES_POPUP, [this] { HandleShowDownloadPopup(); })
        .On(ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP, &BikeSelectViewMediator::HandleCloseDownloadPopup)
        .On(BikeloftNotes::MENU_STATE_UPDATED,
            [this](const MenuState& aState) { HandleMenuStateUpdated(static_cast<int>(aState)); })
        .On(BikeloftNotes::SET_ONE_MODEL_MODE, &BikeSelectViewMediator::HandleSetOneModelMode);
}

// Walks the segment's list backwards. With models A (type "x"), B (type "y") and C (no type),
// category "x" gives C, A, and no category gives C, B, A. A null segment gives an empty list.
std::vector<std::shared_ptr<ModelVO>> BikeSelectViewMediator::GetBikes(const std::shared_ptr<SegmentVO>& aSegment,
                                                                       const std::optional<std::string>& aCategory)
{
    std::vector<std::shared_ptr<ModelVO>> bikes;
    if (!aSegment) {
        return bikes;
    }
    for (auto it = aSegment->Models.rbegin(); it != aSegment->Models.rend(); ++it) {
        const std::shared_ptr<ModelVO>& model = *it;
        if (!model) {
            continue;
        }
        // A model without details counts as one without a type, so it passes each category filter
        // instead of vanishing from the carousel.
        const std::string type = model->ModelDetails ? model->ModelDetails->ProductType : "";
        if (!aCategory || type.empty() || type == *aCategory) {
            bikes.push_back(model);
        }
    }
    return bikes;
}

// Looks for ">" anywhere in the text, not just at its end: "Gallery" becomes "Gallery >", while
// "Gallery >" comes back unchanged. A translation may thus bring its own arrow.
std::string BikeSelectViewMediator::AddArrowIfNotAvailable(const std::string& aText)
{
    return aText.find('>') != std::string::npos ? aText : aText + " >";
}

// Finds the behavior first, because the three calls at the end fill it through _behavior and do
// nothing without it. The callbacks capture this mediator, so it has to outlive the behavior;
// HandleCloseView destroys the behavior and drops the reference.
void BikeSelectViewMediator::InstantiateComponent()
{
    _behavior = FindView<BikeSelectViewBehavior>(ViewLookup::Root);
    if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
        behavior->SetSegmentId(CurrentSegmentId());
        // Tells others which bike now stands selected; it neither loads a model nor changes
        // _modelToSelect. Loading comes through the separate OnRequestModel callback.
        behavior->OnSelectionChanged = [this] {
            if (_behavior) {
                SendNotification(ViewNotes::BIKE_CAROUSEL_SELECTION_CHANGED, _behavior->GetSelectedBikeModel());
            }
        };
        behavior->OnClick = [this](const std::string& aId) { OnButtonClick(aId); };
        behavior->OnRequestModel = [this](const std::string& aCode) { OnRequestModel(aCode); };
        if (MultiToggleButtonBehavior* bar = behavior->GetCategoryBar()) {
            // The bar starts hidden and without content; UpdateCategoryFilterButton fills it each
            // time the view is shown.
            bar->GetGameObject()->SetActive(false);
            bar->OnToggled.AddListener([this](int aIndex, const std::string& aId) { OnFilterToggle(aIndex, aId); });
        }
    }
    SetSegmentSpecificUI();
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

// Runs on each state change and also by hand from HandleSegmentChanged and HandleSetOneModelMode,
// so the steps must bear repeating. Nothing past ShowView is done unless the view is active
// afterwards.
void BikeSelectViewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    using Sub = ApplicationSubState;
    // The three excluded sub-states belong to the same main state but not to this view:
    // BIKE_SELECT with BIKE_SPECS hides it, BIKE_SELECT with DEFAULT shows it.
    const bool show = aState->State == ApplicationState::BIKE_SELECT && aState->SubState != Sub::BIKE_FILTER &&
                      aState->SubState != Sub::BIKE_SPECS && aState->SubState != Sub::BIKE_KEY_FEATURES;
    ShowView(show);
    if (!IsActive) {
        return;
    }
    // Read before the carousel is set up, since the interaction, paginator, tutorial, arrow and
    // gallery settings below depend on it. Without the proxy the last known mode stays.
    if (auto* states = Retrieve<ApplicationStateProxy>()) {
        _oneModelMode = states->GetOneModelMode();
    }
    EnableCameraController(true, true);
    UpdateCategoryFilterButton();
    // No category here: showing the view lists the whole segment again, and the remembered bike is
    // kept if it is in that list.
    InitializeBikesCarousel(std::nullopt);
    if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
        behavior->EnableCarouselInput(true);
        behavior->EnableCarouselInteraction(!_oneModelMode);
        behavior->SetShowPaginator(!_oneModelMode);
        auto* profile = Retrieve<UserProfileProxy>();
        // Tutorial and swipe arrow exclude each other. As long as the tutorial has not been marked
        // as shown the arrow stays off; CloseBikeTutorial turns it on. Without a profile the
        // tutorial is left out and the arrow follows the mode.
        if (profile && !profile->WasTutorialShown(TUTORIAL)) {
            behavior->SetShowTutorial(0, !_oneModelMode);
            behavior->SetShowSwipeArrow(false);
        } else {
            behavior->SetShowSwipeArrow(!_oneModelMode);
        }
        behavior->SetShowInStoreSwipe(false);
        behavior->SetShowGalleryButton(!_oneModelMode);
    }
    // Comes last because it requests the campaign's bike, which has to replace the request the
    // carousel made above.
    ShowCampaignWelcome();
}

// Shows the welcome box once for a campaign that is under way, that is with progress neither None
// nor Completed and the notification flag still set.
void BikeSelectViewMediator::ShowCampaignWelcome()
{
    auto* campaign = Retrieve<CampaignModeProxy>();
    if (!campaign || campaign->GetProgress() == DeepLinkProgress::None ||
        campaign->GetProgress() == DeepLinkProgress::Completed || !campaign->GetShowNotification()) {
        return;
    }
    // Cleared before anything is sent. The state handler runs repeatedly, and with the flag still
    // set the next run would open the box again.
    campaign->SetShowNotification(false);
    const std::string code = campaign->GetBikeCode();
    // If the carousel has just asked for bike A and the campaign wants stored bike B,
    // _requestedModel is B by the time a waiting LazyStart reads it, so B is what gets loaded.
    OnRequestModel(code);
    const std::shared_ptr<ModelVO> model = campaign->GetBikeModel();
    // Falls back to the bare bike code when the campaign's model or its details are not there, so
    // the "{0}" in the texts is still replaced.
    const std::string name = model && model->ModelDetails ? model->ModelDetails->ProductName : code;
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = Text::ReplaceAll(TextFor("CAMPAIGN_FIRST_WELCOME_TITLE"), "{0}", name);
    box->Body = Text::ReplaceAll(TextFor("CAMPAIGN_FIRST_WELCOME_BODY"), "{0}", name);
    box->ResizeByTextSize = true;
    box->HideIcon = true;
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    // Runs when the box is answered, whatever the answer. The proxy is fetched anew rather than
    // captured, as the box may stay open for a long time.
    box->Callback = [this](const std::string&, std::uint32_t) {
        AppLogger::Log("Callback received");
        auto* proxy = Retrieve<CampaignModeProxy>();
        if (!proxy || !proxy->GetShowSettings()) {
            return;
        }
        AppLogger::Log("Open settings");
        // The menu is requested open first and its settings page second. The flag is cleared after
        // both, so the settings open by themselves only once.
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Open);
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::OpenSettings);
        proxy->SetShowSettings(false);
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Rebuilds the carousel from the new catalogue data if the view is up. A closed view needs
// nothing, because showing it builds the carousel anyway.
void BikeSelectViewMediator::HandleProductDataLoaded()
{
    if (_behavior && IsActive) {
        InitializeBikesCarousel(std::nullopt);
    }
}

// The segment passed in is not used; the current one is read where it is needed. In bike select
// the old carousel is cleaned up and the whole show sequence is run again for the new segment's
// bikes; in other states only the segment's look is updated.
void BikeSelectViewMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO>)
{
    auto* states = Retrieve<ApplicationStateProxy>();
    const std::shared_ptr<AppStateVO> state = states ? states->GetState() : nullptr;
    if (state && state->State == ApplicationState::BIKE_SELECT) {
        if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
            behavior->Cleanup();
        }
        HandleApplicationStateUpdated(state);
        return;
    }
    SetSegmentSpecificUI();
}

// The base part runs even when there is no segment, theme proxy or view; only the tutorial colour
// needs all three. A segment without this theme keeps the colour set before.
void BikeSelectViewMediator::SetSegmentSpecificUI()
{
    BaseViewMediator::SetSegmentSpecificUI();
    const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment();
    auto* themes = Retrieve<ThemesProxy>();
    if (!segment || !themes || !_behavior) {
        return;
    }
    if (const std::shared_ptr<ColorThemeVO> theme =
            themes->GetSegmentColorTheme(segment->SegmentID, SEGMENT_COLOR_THEME)) {
        _behavior->SetTutorialsSegmentSpecificUI(theme->color);
    }
}

// Rebuilds the complete table of ids and texts and hands it over in one go. The "id" values are
// those OnButtonClick routes by, so a change here needs the same change in its route tables.
void BikeSelectViewMediator::HandleLocaleUpdated()
{
    BikeSelectViewBehavior* behavior = _behavior.Get();
    if (!behavior) {
        return;
    }
    BikeSelectViewBehavior::UIData data;
    data.elements["configureButton"] = {{"id", "configure"}, {"label", TextFor("BTN_CONFIGURE_BIKE")}};
    data.elements["downloadButton"] = {{"id", "download"}, {"label", TextFor("DOWNLOAD_DELETE_DOWNLOAD")}};
    data.elements["keyFeaturesButton"] = {{"id", "key_features"},
                                          {"label", AddArrowIfNotAvailable(TextFor("BIKE_SELECT_KEY_FEATURES"))}};
    data.elements["viewSpecsButton"] = {{"id", "view_specs"},
                                        {"label", AddArrowIfNotAvailable(TextFor("BIKE_SELECT_VIEW_SPECS"))}};
    data.elements["galleryButton"] = {{"id", "gallery"},
                                      {"label", AddArrowIfNotAvailable(TextFor("BIKE_SELECT_GALLERY"))}};
    data.elements["tutorialButton"] = {{"id", "close_tutorial"}};
    data.tutorials = {TextFor(TUTORIAL)};
    behavior->SetUIData(data);
}

void BikeSelectViewMediator::HandleThemesUpdated()
{
    if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
        behavior->ApplyTheme();
    }
}

void BikeSelectViewMediator::HandleGoBack(std::shared_ptr<AppStateVO> aState)
{
    if (aState && aState->State == ApplicationState::BIKE_SELECT) {
        RequestState(ApplicationState::HOME, ApplicationSubState::DEFAULT);
    }
}

// Buttons outside the view's own callback take the same route, with the same ids and sounds.
void BikeSelectViewMediator::HandleCustomButton(const std::string& aButtonId)
{
    OnButtonClick(aButtonId);
}

// Cleanup has to come before Destroy, while the behavior can still release its carousel. Only the
// reference to the model is dropped here, the model itself is not destroyed. _modelToSelect and
// _requestedModel stay for the next opening.
void BikeSelectViewMediator::HandleCloseView()
{
    if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
        behavior->Cleanup();
        Engine::Destroy(behavior);
    }
    _behavior = nullptr;
    _CurrentModel = nullptr;
    BaseViewMediator::HandleCloseView();
}

// Null stands for all bikes, a value for one category. The theme colour falls back to Color(1.0f)
// when the segment has none. The carousel is instantiated even for an empty list, so bikes of an
// earlier list do not remain.
void BikeSelectViewMediator::InitializeBikesCarousel(const std::optional<std::string>& aCategory)
{
    BikeSelectViewBehavior* behavior = _behavior.Get();
    auto* themes = Retrieve<ThemesProxy>();
    if (!behavior || !themes) {
        return;
    }
    auto* catalogue = Retrieve<ProductDataProxy>();
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    const std::vector<std::shared_ptr<ModelVO>> bikes = GetBikes(segment, aCategory);
    const Segments id = CurrentSegmentId();
    const std::shared_ptr<ColorThemeVO> theme = themes->GetSegmentColorTheme(id, SEGMENT_COLOR_THEME);
    behavior->InstantiateBikesCarousel(bikes, GetSegmentFolder(), theme ? theme->color : Render::Color(1.0f), id);
    // An empty list has no bike to select or ask for.
    if (bikes.empty()) {
        return;
    }
    // Choosing a category moves the selection to the first bike of the filtered list, even if the
    // bike selected before is in it too.
    if (aCategory) {
        _modelToSelect = bikes.front()->Code;
    }
    SelectRemembered();
}

// Settles on a bike that is really in the carousel, then selects and requests that same code, so
// the selected bike and the requested one agree. With bikes C, B, A and a remembered "X", it
// selects C and asks for C.
void BikeSelectViewMediator::SelectRemembered()
{
    BikeSelectViewBehavior* behavior = _behavior.Get();
    const BikesCarousel* carousel = behavior ? behavior->GetCarousel() : nullptr;
    if (!carousel || carousel->GetBikes().empty()) {
        return;
    }
    const auto& bikes = carousel->GetBikes();
    const bool listed = std::any_of(bikes.begin(), bikes.end(), [&](const BikesCarousel::BIKE_DATA& aBike) {
        return aBike.model == _modelToSelect;
    });
    // A remembered bike of another list (after a segment change) would be
    // asked for while the first bike stands selected: the first bike it is.
    if (_modelToSelect.empty() || !listed) {
        _modelToSelect = bikes.front().model;
    }
    behavior->SetSelected(behavior->GetIndexOfBikeCode(_modelToSelect));
    OnRequestModel(_modelToSelect);
}

// A code that is not in the carousel is replaced by the first bike in SelectRemembered. Without a
// carousel the code is just kept for the next build.
void BikeSelectViewMediator::HandleBikeFilterGoto(const std::string& aCode)
{
    _modelToSelect = aCode;
    SelectRemembered();
}

// Splits by whether the bike is stored. A new stored bike is loaded after a short wait, a repeated
// one at once, and one not stored is reported as loaded without a model.
void BikeSelectViewMediator::OnRequestModel(const std::string& aCode)
{
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!assets) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    if (assets->IsBikeAvailable(segment, aCode)) {
        // The same code asked for again, as when the view is reopened, skips the wait and the
        // unloading in LazyStart.
        if (aCode == _requestedModel) {
            SendNotification(ModelNotes::REQUEST_LOAD_MODEL, aCode);
            return;
        }
        // Has to be set before the coroutine starts, because LazyStart takes the code from this
        // member and not from a parameter.
        _requestedModel = aCode;
        if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
            behavior->StartCoroutine(LazyStart(Memory::LowMemoryDevice()));
        }
        return;
    }
    // Set on this path too, since HandleModelLoaded passes it on as the code of the bike without a
    // model, and the download view is opened for it.
    _requestedModel = aCode;
    auto config = std::make_shared<ModelConfigVO>();
    auto* catalogue = Retrieve<ProductDataProxy>();
    // The configuration is still updated for a bike that cannot be loaded, so it follows the
    // selection. An unknown code leaves ModelData null and ModelId as constructed.
    config->ModelData = catalogue ? catalogue->GetModelByCode(aCode, 0) : nullptr;
    if (config->ModelData) {
        config->ModelId = config->ModelData->Code;
    }
    SendNotification(ModelNotes::REQUEST_UPDATE_CONFIGURATION, config);
    HandleModelLoaded(nullptr);
}

// Waits at least until the end of the frame before asking for the model. Quick swiping from A to B
// within that time starts two routines, and both then ask for B.
Engine::Routine BikeSelectViewMediator::LazyStart(bool aLowMemory)
{
    if (aLowMemory) {
        // Two assembled bikes never share the memory of a small device.
        if (Engine::GameObject* shown = _CurrentModel.Get()) {
            Engine::Destroy(shown);
        }
        co_await Engine::WaitForEndOfFrame{};
        Engine::Resources::UnloadUnusedAssets();
        co_await Engine::WaitForEndOfFrame{};
    } else {
        co_await Engine::WaitForEndOfFrame{};
    }
    // The latest request wins.
    SendNotification(ModelNotes::REQUEST_LOAD_MODEL, _requestedModel);
}

// Common end of a load, a failed load and a bike not stored; null stands for the last two. A model
// arriving after the view was left is ignored. The code passed on is the last one requested, as
// the notification carries only the object.
void BikeSelectViewMediator::HandleModelLoaded(Engine::GameObject* aModel)
{
    BikeSelectViewBehavior* behavior = _behavior.Get();
    if (!behavior || !IsActive) {
        return;
    }
    _CurrentModel = aModel;
    auto* states = Retrieve<ApplicationStateProxy>();
    const std::shared_ptr<AppStateVO> state = states ? states->GetState() : nullptr;
    // True when coming back from the key features; the previous state may be missing, so both
    // pointers are checked.
    const bool jump =
        state && state->PreviousState && state->PreviousState->SubState == ApplicationSubState::BIKE_KEY_FEATURES;
    behavior->SetCurrentModel(aModel, _requestedModel, jump);
    PlaySound("BIKE_SELECT_CHANGE_SELECTION");
}

// Called before leaving, while the behavior can still tell its selection. Without a view the
// earlier code stays instead of being emptied.
void BikeSelectViewMediator::RememberSelection()
{
    if (_behavior) {
        _modelToSelect = _behavior->GetSelectedBikeModel();
    }
}

void BikeSelectViewMediator::RequestState(const char* aState, const char* aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, std::make_shared<AppStateVO>(aState, aSubState));
}

void BikeSelectViewMediator::PlaySound(const char* aName)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aName, false, "", "Music", -1.0f));
}

// Tries the silent table first and stops if it matched. The result of the second table is not
// looked at, so an id found in neither still plays the click sound.
void BikeSelectViewMediator::OnButtonClick(const std::string& aId)
{
    // Configure leaves before the click sound the other buttons play.
    static constexpr ButtonRoute<BikeSelectViewMediator> kSilentRoutes[] = {
        {"configure", &BikeSelectViewMediator::Configure}};
    if (RouteButton(*this, kSilentRoutes, aId)) {
        return;
    }
    static constexpr ButtonRoute<BikeSelectViewMediator> kRoutes[] = {
        {"key_features", &BikeSelectViewMediator::OnKeyFeaturesClick},
        {"download", &BikeSelectViewMediator::OnDownloadClick},
        {"gallery", &BikeSelectViewMediator::OnGalleryClick},
        {"close_tutorial", &BikeSelectViewMediator::OnCloseTutorialClick},
        {"view_specs", &BikeSelectViewMediator::OnViewSpecsClick},
        {"overview", &BikeSelectViewMediator::OnOverviewClick}};
    RouteButton(*this, kRoutes, aId);
    PlayGenericButtonSound(false);
}

// Key features need the stored bike, so otherwise the download view is offered for the requested
// one. RememberSelection comes first because the tracked event uses _modelToSelect.
void BikeSelectViewMediator::OnKeyFeaturesClick()
{
    if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
        if (behavior->IsCurrentSelectionDownloaded()) {
            RememberSelection();
            RequestState(ApplicationState::BIKE_SELECT, ApplicationSubState::BIKE_KEY_FEATURES);
            // The camera stays on but its gestures are unregistered for the key features; showing
            // this view again registers them.
            EnableCameraController(true, false);
            TrackerUtil::TrackEvent(TrackerUtil::CAT_BIKE, TrackerUtil::ACTION_KEYFEATURES_BUTTON, _modelToSelect);
        } else {
            SendNotification(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW, _requestedModel);
            EnableCameraController(false, false);
        }
    }
}

void BikeSelectViewMediator::OnDownloadClick()
{
    SendNotification(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW, _requestedModel);
    // Turned back on by HandleCloseDownloadPopup, together with the carousel input.
    EnableCameraController(false, false);
}

void BikeSelectViewMediator::OnGalleryClick()
{
    RememberSelection();
    RequestState(ApplicationState::IMPRESSIONS, ApplicationSubState::DEFAULT);
}

void BikeSelectViewMediator::OnCloseTutorialClick()
{
    CloseBikeTutorial();
}

void BikeSelectViewMediator::OnViewSpecsClick()
{
    if (_behavior) {
        RememberSelection();
        RequestState(ApplicationState::BIKE_SELECT, ApplicationSubState::BIKE_SPECS);
    }
    EnableCameraController(false, false);
}

void BikeSelectViewMediator::OnOverviewClick()
{
    RememberSelection();
    RequestState(ApplicationState::BIKE_SELECT, ApplicationSubState::BIKE_FILTER);
    EnableCameraController(false, false);
}

// Checks the sign-in rule first, then the room in the garage. Signed out with no configured bike
// goes on to the garage check; signed out with one gets the sign-in box; signed in goes to the
// garage check however many there are.
void BikeSelectViewMediator::Configure()
{
    if (!Retrieve<LocalizationProxy>()) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    if (!MessageUtility::HasOneConfiguredBike(segment) || MessageUtility::IsLoggedIn()) {
        if (!MessageUtility::IsGarageFull(segment)) {
            if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
                // The selection is read before Cleanup takes the carousel down; the other way
                // round there might be no selection left to remember.
                RememberSelection();
                behavior->Cleanup();
                CloseBikeTutorial();
            }
            EnableCameraController(true, true);
            PlaySound("BIKE_SELECT_BUILD_MY_BIKE");
            SendNotification(BikeloftNotes::CONFIGURATOR_RESET_EDIT_WHEEL);
            // The way back is set before the configurator is asked to start, so it is known by the
            // time that request is handled. The start request carries an empty configuration
            // pointer.
            SendNotification(BikeloftNotes::CONFIGURATOR_BACK_STATE_SET,
                             std::make_shared<AppStateVO>(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
            SendNotification(BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR, std::shared_ptr<ModelConfigVO>());
            return;
        }
        if (_behavior) {
            // Keeps swipes from moving the carousel behind the box; OnMessageBoxResult gives the
            // input back.
            _behavior->EnableCarouselInput(false);
        }
        auto box = GarageFullBox();
        box->Callback = [this](const std::string& aId, std::uint32_t aResult) { OnMessageBoxResult(aId, aResult); };
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    } else {
        if (_behavior) {
            _behavior->EnableCarouselInput(false);
        }
        auto box = SecondBikeSignInBox();
        box->Callback = [this](const std::string& aId, std::uint32_t aResult) { OnMessageBoxResult(aId, aResult); };
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    }
    PlayGenericButtonSound(false);
}

// Shared by both boxes and told apart by id. "Yes" to signing in starts the login and returns; the
// other answers to either box give the carousel its input back, and other ids are ignored.
void BikeSelectViewMediator::OnMessageBoxResult(const std::string& aId, std::uint32_t aResult)
{
    if (aId == "second_bike_not_logged_in" && aResult == MessageBoxBehavior::RESULT_YES) {
        SendNotification(BikeloftNotes::LOGIN_START, std::shared_ptr<LoginCredentialsVO>());
        return;
    }
    if (aId == "second_bike_not_logged_in" || aId == "garage_full") {
        if (_behavior) {
            _behavior->EnableCarouselInputNextFrame();
        }
    }
}

// Called by the tutorial's own button and by Configure, so entering the configurator also counts
// as having seen the tip. The settings are written only the first time, not on each call.
void BikeSelectViewMediator::CloseBikeTutorial()
{
    if (BikeSelectViewBehavior* behavior = _behavior.Get()) {
        behavior->SetShowTutorial(0, false);
        behavior->SetShowSwipeArrow(!_oneModelMode);
    }
    auto* profile = Retrieve<UserProfileProxy>();
    if (profile && !profile->WasTutorialShown(TUTORIAL)) {
        profile->SetTutorialShown(TUTORIAL, true);
        // Written now: left to the next save, a restart brings the tip back.
        profile->SaveSettings();
    }
}

void BikeSelectViewMediator::UpdateCategoryFilterButton()
{
    if (MultiToggleButtonBehavior* bar = _behavior ? _behavior->GetCategoryBar() : nullptr) {
        SegmentCategories::FillBar(*bar, GetCurrentSegment(), Retrieve<ProductDataProxy>(), Retrieve<ThemesProxy>(),
                                   Retrieve<LocalizationProxy>());
    }
}

// Index 0 is the entry for all bikes and its id is ignored. Index 2 with id "x" rebuilds the
// carousel with the bikes of category "x" and those without a type.
void BikeSelectViewMediator::OnFilterToggle(int aIndex, const std::string& aId)
{
    InitializeBikesCarousel(aIndex == 0 ? std::nullopt : std::optional<std::string>(aId));
}

void BikeSelectViewMediator::HandleShowDownloadPopup()
{
    if (_behavior) {
        _behavior->EnableCarouselInput(false);
    }
}

// Camera and input are restored even without a code, which is the case of closing with nothing to
// load. With a code the result is announced whether or not this view is active, but the model is
// requested only if it is.
void BikeSelectViewMediator::HandleCloseDownloadPopup(const std::optional<std::string>& aCode)
{
    if (IsActive && _behavior) {
        EnableCameraController(true, true);
        _behavior->EnableCarouselInput(true);
    }
    if (!aCode) {
        return;
    }
    SendNotification(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT, std::make_shared<AssetManagerRequestResult>());
    if (IsActive) {
        SendNotification(ModelNotes::REQUEST_LOAD_MODEL, *aCode);
    }
}

// Input returns only with the next frame after the menu closes, so the touch that closed it does
// not reach the carousel as well. Each other menu state blocks the input.
void BikeSelectViewMediator::HandleMenuStateUpdated(int aState)
{
    if (!_behavior) {
        return;
    }
    if (aState == static_cast<int>(MenuState::Close)) {
        _behavior->EnableCarouselInputNextFrame();
    } else {
        _behavior->EnableCarouselInput(false);
    }
}

// Runs the show sequence again so the controls follow the mode. If the view is active, that
// sequence reads the mode from ApplicationStateProxy, which therefore has to hold the new value
// before this notification is sent.
void BikeSelectViewMediator::HandleSetOneModelMode(bool aOn)
{
    _oneModelMode = aOn;
    auto* states = Retrieve<ApplicationStateProxy>();
    if (states && states->GetState()) {
        HandleApplicationStateUpdated(states->GetState());
    }
}

// The gesture argument counts only when the camera is enabled: (false, true) and (false, false) do
// the same and leave the registration as it was. (true, false) keeps the camera running without
// touch control.
void BikeSelectViewMediator::EnableCameraController(bool aEnabled, bool aGestures)
{
    CameraMotionBehavior* camera = OrbitCamera();
    if (!camera) {
        return;
    }
    camera->SetEnabled(aEnabled);
    if (!aEnabled) {
        return;
    }
    if (aGestures) {
        camera->RegisterGestures();
    } else {
        camera->UnregisterGestures();
    }
}

} // namespace Bikeloft

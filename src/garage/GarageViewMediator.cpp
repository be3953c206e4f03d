/*
 * Runs the garage screen for users and dealers: it creates the view that fits the account, fills
 * it from the stored configurations and answers its buttons. The state BIKE_LOFT shows the view
 * and checks the thumbnails; OnStartView loads the content, and later notifications about
 * screenshots, configurations or assets load it again. Button ids go through one table to their
 * methods. _configIndexToDownload and _configIndexToDelete carry a slot number from a question in
 * a message box to its answer. The view pointers are null while no view exists, so methods test
 * them before use.
 */
#include "src/garage/GarageViewMediator.h"

#include "src/garage/GarageViewParts.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/CompareParams.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/services/ConfigDateText.h"
#include "src/garage/components/GarageViewBehavior.h"
#include "src/garage/components/UserConfigListRows.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "platform/content/Resources.h"
#include "platform/engine/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/text/Replace.h"
#include "platform/text/Trim.h"
#include "platform/ui/Image.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace GarageView;

GarageViewMediator::GarageViewMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SetPrefabPath("Prefabs/Views/");
    // Gives both dealer lists default order settings, so an entry exists for each before an order
    // option is chosen.
    _orderSettings[ConfigListType::TYPE_DEALER] = OrderSettings();
    _orderSettings[ConfigListType::TYPE_CUSTOMERS] = OrderSettings();
}

void GarageViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // Two of these notifications only leave a mark for later: SET_FIRST_LOGIN_BIKE is used up at
    // the next state update, and API_FORCE_CONFIGS_UPDATE after the next finished garage load. A
    // bike picked in the popup takes the same path as one tapped in the garage.
    aHandlers.On(BikeloftNotes::USER_CONFIG_LIST_BIKE_SELECTED, [this](int aSlot) { OnBikeSelected(aSlot); })
        .On(BikeloftNotes::SET_FIRST_LOGIN_BIKE, [this](int aId) { _firstLoginBikeId = aId; })
        .On(BikeloftNotes::RELOAD_DEALER_GARAGE, &GarageViewMediator::LoadDealerGarage)
        .On(BikeloftNotes::GARAGE_SCREENSHOTS_UPDATED, &GarageViewMediator::HandleScreenshotsUpdated)
        .On(BikeloftNotes::API_CONFIGS_UPDATED, &GarageViewMediator::HandleConfigsUpdated)
        .On(ServiceNotes::API_FORCE_CONFIGS_UPDATE, [this] { _shouldUpdateConfigurations = true; })
        .On(Bikeloft::ViewNotes::CLOSE_USER_CONFIG_LIST_POPUP, &GarageViewMediator::HandleCloseUserConfigListPopup)
        .On(ModelNotes::MODEL_ASSETS_UPDATED, &GarageViewMediator::HandleModelAssetsUpdated);
}

// Null before InstantiateComponent has found the component, after HandleCloseView, and when the
// view that was created is the dealer's.
GarageViewBehavior* GarageViewMediator::GetUserGarageView() const
{
    return _UserGarageView.Get();
}

DealerGarageViewBehavior* GarageViewMediator::GetDealerGarageView() const
{
    return _DealerGarageView.Get();
}

void GarageViewMediator::PlaySound(const char* aName)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aName, false, "", "Music", -1.0f));
}

// Does nothing without a user view, so button handlers shared with the dealer garage can call it
// freely.
void GarageViewMediator::HideTutorial()
{
    if (GarageViewBehavior* view = _UserGarageView.Get()) {
        view->SetShowTutorial(0, false);
    }
}

void GarageViewMediator::UnloadEnvironment()
{
    SendNotification(WorldMapView::Note::UNLOAD_ENVIRONMENT);
}

// --- Showing and creating -------------------------------------------------

void GarageViewMediator::HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    if (_firstLoginBikeId != -1) {
        auto* profile = Retrieve<UserProfileProxy>();
        const std::shared_ptr<ModelConfigVO> config =
            profile ? profile->GetConfigById(_firstLoginBikeId, CurrentSegmentId()) : nullptr;
        // Cleared before the overview is opened, so a state update that follows from the opening
        // doesn't open it again. The id is dropped even if no configuration has it.
        _firstLoginBikeId = -1;
        // An index of -1 means the configuration has no slot to open.
        if (config && config->index != -1) {
            StartGoToBikeOverview(config->index);
        }
    }
    if (aState && aState->State == ApplicationState::BIKE_LOFT) {
        // Shown first, because the check returns at once while IsActive is false.
        ShowView(true);
        CheckScreenshotsAvailable();
    } else if (IsActive || IsInstantiated) {
        ShowView(false);
    }
}

void GarageViewMediator::InstantiateComponent()
{
    auto* api = Retrieve<WebApiProxy>();
    if (!api || IsInstantiated) {
        // Without the web API the account type is unknown, so no view can be chosen; an existing
        // view is left as it is.
        return;
    }
    if (api->userType == WebApiProxy::USER_TYPE::TYPE_DEALER) {
        SetComponentName(DEALER_VIEW_NAME);
    } else {
        // The user view has a separate variant for segments with exactly 4 slots: the suffix is
        // added for 4, and any other size takes the plain name. The name must be set before the
        // base class creates the view.
        const bool four = UserProfileProxy::GetMaxGarageConfigs(CurrentSegmentId()) == 4;
        SetComponentName(std::string(VIEW_NAME) + (four ? FOUR_CONFIGS_SUFFIX : ""));
    }
    BaseViewMediator::InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    if (!object) {
        return;
    }
    // Both types are looked up whatever the account is, and one that isn't in the created view
    // gives null. The rest of the class tells the two garages apart by these pointers.
    auto* user = object->GetComponentInChildren<GarageViewBehavior>(true);
    auto* dealer = object->GetComponentInChildren<DealerGarageViewBehavior>(true);
    _UserGarageView = Engine::Ref<GarageViewBehavior>(user);
    _DealerGarageView = Engine::Ref<DealerGarageViewBehavior>(dealer);
    // The callbacks capture this mediator, so it has to outlive the view that calls them. For a
    // chosen bike the slot number is used and the string id ignored.
    if (user) {
        user->SetSegmentId(CurrentSegmentId());
        user->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
        user->OnBikeSelected = [this](const std::string&, int aSlot) { OnBikeSelected(aSlot); };
        user->OnBikeNameEdited = [this](int aSlot, const std::string& aName) { OnBikeNameEdited(aSlot, aName); };
        user->OnConfigDownload = [this](int aSlot) { OnBikeDownload(aSlot); };
        user->OnConfigDelete = [this](int aSlot) { OnBikeDelete(aSlot); };
    }
    if (dealer) {
        dealer->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
        dealer->OnBikeSelected = [this](const std::string&, int aSlot) { OnBikeSelected(aSlot); };
        dealer->OnOrderByOptionSelected = [this](int aIndex) { OnOrderByOptionSelected(aIndex); };
        // Toggling a favourite only plays a sound here. The changes stay in the view until
        // OnUpdateFavouritesClick collects them.
        dealer->OnConfigToggleFavorite = [this](int) { PlayGenericButtonSound(false); };
    }
    SetSegmentSpecificUI();
}

void GarageViewMediator::SetSegmentSpecificUI()
{
    BaseViewMediator::SetSegmentSpecificUI();
    if (!GetCurrentSegment()) {
        return;
    }
    CoreViewBehavior* base = GetBaseView();
    if (UI::Image* background = base ? base->BackgroundImage.Get() : nullptr) {
        background->SetSprite(Engine::Resources::Load<Render::Sprite>("Segments/" + base->SegmentFolder +
                                                                      "/Resources/UI/Views/BikeloftBackground"));
    }
    const auto* themes = Retrieve<ThemesProxy>();
    const std::shared_ptr<ColorThemeVO> colour =
        themes ? themes->GetSegmentColorTheme(CurrentSegmentId(), ThemesProxy::SEGMENT_THEME_ID) : nullptr;
    // The tutorial colours need both a segment theme and a user view; a dealer view gets no more
    // than the background above.
    if (GarageViewBehavior* user = _UserGarageView.Get(); colour && user) {
        user->SegmentFolder = GetSegmentFolder();
        user->SetTutorialsSegmentSpecificUI(colour->color);
    }
}

void GarageViewMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO>)
{
    SetSegmentSpecificUI();
}

void GarageViewMediator::OnStartView()
{
    if (!IsActive) {
        return;
    }
    HandleLocaleUpdated();
    HandleThemesUpdated();
    if (CameraMotionBehavior* camera = MainOrbitCamera()) {
        // The orbit camera stays off while the garage is open, and HandleCloseView switches it on
        // again. A new way of closing the view has to keep that pair intact.
        camera->SetEnabled(false);
    }
    if (GarageViewBehavior* user = _UserGarageView.Get()) {
        // Set before LoadUserGarage starts the load, since a load that finished earlier would find
        // no callback and the loading progress wouldn't be ended from here.
        user->OnGarageLoaded = [this] { OnGarageLoaded(); };
    }
    LoadUserGarage();
    LoadDealerGarage();
    auto* profile = Retrieve<UserProfileProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    // Shown once per profile and only when the segment's scene is available. If the scene is
    // missing the flag stays unset, so the tutorial gets its chance at a later opening.
    if (GarageViewBehavior* user = _UserGarageView.Get(); user && profile && assets &&
                                                          !profile->WasTutorialShown(TUTORIAL) &&
                                                          assets->IsSceneAvailable(CurrentSegmentId())) {
        user->SetShowTutorial(0, true);
        // Recorded when the tutorial appears and not when it is closed, so leaving the app with it
        // open doesn't bring it back.
        profile->SetTutorialShown(TUTORIAL, true);
        profile->SaveSettings(false);
    }
}

// Maps element names of the views to ids and labels. The ids are the strings that OnClickHandler's
// table looks for, so the two must change together. The web API must be present, as its account is
// read without a test; HandleLocaleUpdated makes sure of that.
GarageUIData GarageViewMediator::BuildUIData() const
{
    auto* api = Retrieve<WebApiProxy>();
    GarageUIData data;
    const auto text = [this](const char* aKey) { return TextFor(aKey); };
    data.elements["addNewBikeButton"] = {{"id", "add_new_bike"}, {"label", text("GARAGE_ADD_NEW_BIKE")}};
    data.elements["updateFavouritesButton"] = {{"id", "update_favourites"},
                                               {"label", text("DEALER_GARAGE_UPDATE_FAVOURITES")}};
    data.elements["moreConfigsButton"] = {{"id", "more_configs"}, {"label", text("GARAGE_MORE_CONFIGURATIONS")}};
    data.elements["dealerConfigsButton"] = {{"id", "dealer_configs_button"}, {"label", text("GARAGE_MY_BIKES")}};
    data.elements["customersConfigsButton"] = {{"id", "customers_configs_button"},
                                               {"label", text("DEALER_GARAGE_CUSTOMERS_BIKES")}};
    data.elements["tutorialButton"] = {{"id", "close_tutorial"}};
    const std::string dealer = UnicodeText::ToUpper(api->GetAccount().DealerName());
    // A dealer called "North Shop" gets the title "NORTH SHOP"; an empty name falls back to the
    // translated standard title.
    data.elements["title"] = {{"label", dealer.empty() ? text("DEALER_GARAGE_TITLE") : dealer}};
    data.elements["favouritesLabel"] = {{"label", text("DEALER_GARAGE_FAVORITES_SELECTED")}};
    data.elements["accessoryLabel"] = {{"label", text("DEALER_GARAGE_ACCESSORIES")}};
    data.elements["configuredAtDealer"] = {{"label", text("GARAGE_CONFIGURED_AT_DEALER")}};
    data.tutorials = {text(TUTORIAL)};
    return data;
}

void GarageViewMediator::HandleLocaleUpdated()
{
    // A locale change can arrive when no view exists, and BuildUIData can't run without the web
    // API, so both are ruled out first.
    if ((!_UserGarageView && !_DealerGarageView) || !Retrieve<LocalizationProxy>() || !Retrieve<WebApiProxy>()) {
        return;
    }
    const GarageUIData data = BuildUIData();
    if (GarageViewBehavior* user = _UserGarageView.Get()) {
        user->SetUIData(data);
    }
    if (DealerGarageViewBehavior* dealer = _DealerGarageView.Get()) {
        dealer->SetUIData(data);
    }
}

void GarageViewMediator::HandleCloseView()
{
    if (GarageViewBehavior* user = _UserGarageView.Get()) {
        Engine::Destroy(user);
    }
    if (DealerGarageViewBehavior* dealer = _DealerGarageView.Get()) {
        Engine::Destroy(dealer);
    }
    // The references are cleared along with the components, so notifications that arrive after
    // closing find no view and return early.
    _UserGarageView.Reset();
    _DealerGarageView.Reset();
    if (CameraMotionBehavior* camera = MainOrbitCamera()) {
        camera->SetEnabled(true);
    }
    BaseViewMediator::HandleCloseView();
}

// Leads to the home screen and not to the previous state. A back step in another state isn't the
// garage's and is ignored.
void GarageViewMediator::HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    if (aState && aState->State == ApplicationState::BIKE_LOFT) {
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         State(ApplicationState::HOME, ApplicationSubState::DEFAULT));
    }
}

void GarageViewMediator::HandleCustomButton(const std::string& aButtonId)
{
    BaseViewMediator::HandleCustomButton(aButtonId);
    // Of the floating buttons' ids only "compare" is the garage's.
    if (aButtonId == "compare") {
        OnClickHandler(aButtonId);
    }
}

// --- Loading --------------------------------------------------------------

void GarageViewMediator::LoadUserGarage()
{
    // Sets the counters and buttons first and starts LoadGarage last; its end is reported through
    // OnGarageLoaded. The assets proxy is optional: without it the button for a new bike is hidden
    // and the slots still load.
    GarageViewBehavior* user = _UserGarageView.Get();
    auto* profile = Retrieve<UserProfileProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!user || !profile) {
        return;
    }
    const int more = profile->GetCountOfMoreConfigurations(CurrentSegmentId());
    user->SetMoreConfigCount(more);
    // With 0 further configurations the button is hidden; from 1 on it shows and carries the
    // count.
    user->ShowMoreConfigsButton(more > 0);
    user->ShowConfiguredAtDealer(ProfileUtility::IsUserLoggedIn());
    user->ShowAddNewBikeButton(assets && assets->IsSceneAvailable(CurrentSegmentId()));
    user->LoadGarage();
}

void GarageViewMediator::OnGarageLoaded()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOAD_TAG));
    // Asked for after the load has finished, so the update's answer, which can start another load,
    // doesn't cut into this one.
    CheckForceUpdateConfigurations();
    // The previous load's thumbnails are large textures.
    Engine::Resources::UnloadUnusedAssets();
}

void GarageViewMediator::CheckForceUpdateConfigurations()
{
    if (_shouldUpdateConfigurations && MessageUtility::IsLoggedIn() && IsActive) {
        // Cleared before the request goes out. The answer can reload the garage, which ends in
        // this method again, and a flag still set would then request the configurations in an
        // endless circle. While nobody is logged in or the view is inactive, the flag waits.
        _shouldUpdateConfigurations = false;
        SendNotification(BikeloftNotes::API_GET_ALL_CONFIGS);
    }
}

void GarageViewMediator::HandleCloseUserConfigListPopup()
{
    GarageViewBehavior* user = _UserGarageView.Get();
    auto* profile = Retrieve<UserProfileProxy>();
    if (!user || !profile) {
        return;
    }
    // The popup may have changed how many configurations are left, so the count and the button are
    // refreshed; the garage's own slots aren't loaded again here.
    const int more = profile->GetCountOfMoreConfigurations(CurrentSegmentId());
    user->SetMoreConfigCount(more);
    user->ShowMoreConfigsButton(more > 0);
}

// Returns true when at least one thumbnail is missing or out of date, contrary to what the name
// suggests. False covers two cases: all is present, or the check couldn't run because no user is
// logged in, the view is inactive or a proxy is absent.
bool GarageViewMediator::CheckScreenshotsAvailable()
{
    auto* profile = Retrieve<UserProfileProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!ProfileUtility::IsUserLoggedIn() || !IsActive || !profile || !assets) {
        return false;
    }
    const Segments segment = CurrentSegmentId();
    const int garageSize = UserProfileProxy::GetMaxGarageConfigs(segment);
    bool missing = false;
    for (const auto& config : profile->GetLocalConfigs(segment)) {
        // Looks at the slots the garage displays: with a size of 4, index 3 is checked and index 4
        // belongs to the further configurations. A bike without its assets can't be rendered, so
        // asking for its picture would lead nowhere.
        if (!config || config->index >= garageSize || !config->ModelData ||
            !assets->IsBikeAvailable(config->ModelData->SegmentID, config->ModelId)) {
            continue;
        }
        // A changed configuration counts as missing even if a file exists, since that picture
        // shows the bike before the change. The disk is only asked about unchanged ones.
        if (config->IsChanged) {
            AppLogger::LogWarning("Config: {0} changed", config->index);
            missing = true;
        } else if (!std::filesystem::exists(profile->GetFileForBikeScreenshot(segment, config->index, config->index))) {
            AppLogger::LogWarning("Config: {0} missing screenshot", config->index);
            // The cached record only: the screenshot session stores it again.
            config->IsChanged = true;
            missing = true;
        }
    }
    if (missing) {
        AppLogger::LogWarning("Missing some screenshots, first regenerate before starting the view.");
        SendNotification(
            BikeloftNotes::GARAGE_UPDATE_SCREENSHOTS,
            std::make_shared<UpdateGarageParams>(false, UpdateGarageParams::GarageUpdateSource::SOURCE_GARAGE));
    } else {
        // The environment goes only when no picture has to be made. Otherwise it stays until
        // HandleScreenshotsUpdated, which unloads it once the session has answered.
        UnloadEnvironment();
    }
    return missing;
}

void GarageViewMediator::HandleScreenshotsUpdated(const std::shared_ptr<UpdateGarageParams>&)
{
    // An answer may come after the garage was left; loading slots and unloading the environment
    // would then disturb the screen that followed.
    if (!IsActive) {
        return;
    }
    AppLogger::LogWarning("GARAGE_SCREENSHOTS_UPDATED: data");
    if (ProfileUtility::IsUserLoggedIn()) {
        LoadUserGarage();
    } else if (ProfileUtility::IsDealerLoggedIn()) {
        LoadDealerGarage();
    }
    UnloadEnvironment();
}

// Asks the state proxy and not IsActive, so it tells which state the app is in, whether or not the
// view is up. Without a proxy or a state the answer is no.
bool GarageViewMediator::InGarageState() const
{
    const auto* states = Retrieve<Bikeloft::ApplicationStateProxy>();
    return states && states->GetState() && states->GetState()->State == ApplicationState::BIKE_LOFT;
}

void GarageViewMediator::HandleConfigsUpdated(const std::optional<bool>& aUpdated)
{
    // An optional without a value carries no result and is ignored, which differs from false: for
    // a user, true loads the slots at once, while false asks for screenshots first and the slots
    // follow with the session's answer.
    if (!aUpdated || !InGarageState()) {
        return;
    }
    if (ProfileUtility::IsUserLoggedIn()) {
        if (*aUpdated) {
            LoadUserGarage();
        } else {
            SendNotification(
                BikeloftNotes::GARAGE_UPDATE_SCREENSHOTS,
                std::make_shared<UpdateGarageParams>(false, UpdateGarageParams::GarageUpdateSource::SOURCE_GARAGE));
        }
    } else if (ProfileUtility::IsDealerLoggedIn()) {
        LoadDealerGarage();
    }
}

void GarageViewMediator::HandleModelAssetsUpdated(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    if (!InGarageState()) {
        return;
    }
    // Runs before the request below, so configurations whose bikes have just become available are
    // already marked as changed when the session is asked.
    CheckScreenshotsAvailable();
    if (ProfileUtility::IsUserLoggedIn()) {
        SendNotification(
            BikeloftNotes::GARAGE_UPDATE_SCREENSHOTS,
            std::make_shared<UpdateGarageParams>(true, UpdateGarageParams::GarageUpdateSource::SOURCE_GARAGE));
    } else if (ProfileUtility::IsDealerLoggedIn()) {
        LoadDealerGarage();
    }
    if (!aResult) {
        // Without a result the waiting slot is forgotten, so a later, unrelated asset update
        // doesn't suddenly open that bike.
        _configIndexToDownload = -1;
        return;
    }
    if (!IsActive || _configIndexToDownload == -1) {
        return;
    }
    // Copied and reset before opening. With slot 2 waiting, the member goes back to -1 and
    // OnBikeSelected gets 2, which is then free to register a new wait. In an inactive view the
    // return above keeps the slot for a later update.
    const int slot = _configIndexToDownload;
    _configIndexToDownload = -1;
    OnBikeSelected(slot);
}

// --- Opening a configuration ----------------------------------------------

void GarageViewMediator::ShowBox(const std::string& aId, const std::string& aBody, std::uint32_t aMode,
                                 std::map<std::uint32_t, std::string> aLabels, bool aDeleteBox)
{
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = aId;
    box->Body = aBody;
    box->Mode = aMode;
    box->ResizeByTextSize = true;
    // Without labels of its own the box keeps the ones MessageBoxParams starts with.
    if (!aLabels.empty()) {
        box->ButtonLabels = std::move(aLabels);
    }
    // The delete question has its own callback because it is shown with an empty id, and
    // OnMessageBoxResult tells boxes apart by their ids.
    if (aDeleteBox) {
        box->Callback = [this](const std::string& aBoxId, std::uint32_t aCode) {
            OnDeleteMessageBoxResult(aBoxId, aCode);
        };
    } else {
        box->Callback = [this](const std::string& aBoxId, std::uint32_t aCode) { OnMessageBoxResult(aBoxId, aCode); };
    }
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

DealerGarageViewBehavior::ConfigList GarageViewMediator::BuildMoreConfigRows()
{
    DealerGarageViewBehavior::ConfigList rows;
    auto* profile = Retrieve<UserProfileProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!profile || !assets || !Retrieve<LocalizationProxy>() || !Retrieve<ProductDataProxy>()) {
        return rows;
    }
    const Segments segment = CurrentSegmentId();
    UserProfileProxy::ConfigList recent;
    UserProfileProxy::ConfigList more;
    // Splits the segment's configurations in two; the recent ones are left out here and the rest
    // become the popup's rows, in the same order.
    profile->SplitConfigurations(segment, recent, more);
    for (const auto& config : more) {
        if (!config) {
            continue;
        }
        DealerGarageViewBehavior::ConfigListItem row = MakeRow(*config, false);
        row.DealerName = config->DealerInfo.Name;
        row.IsMissingAssets = !assets->IsBikeAvailable(segment, config->ModelId);
        row.ModelId = config->ModelId;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Connects button ids to methods. All but "compare", which comes in through HandleCustomButton,
// are handed to the views by BuildUIData, so a new button needs an entry in both places.
void GarageViewMediator::OnClickHandler(const std::string& aId)
{
    static constexpr Bikeloft::ButtonRoute<GarageViewMediator> kRoutes[] = {
        {"add_new_bike", &GarageViewMediator::OnAddNewBikeClick},
        {"more_configs", &GarageViewMediator::OnMoreConfigsClick},
        {"compare", &GarageViewMediator::OnCompareClick},
        {"update_favourites", &GarageViewMediator::OnUpdateFavouritesClick},
        {"dealer_configs_button", &GarageViewMediator::OnDealerConfigsClick},
        {"customers_configs_button", &GarageViewMediator::OnCustomersConfigsClick},
        {"close_tutorial", &GarageViewMediator::HideTutorial}};
    Bikeloft::RouteButton(*this, kRoutes, aId);
}

void GarageViewMediator::OnAddNewBikeClick()
{
    const Segments segment = CurrentSegmentId();
    PlaySound("MAIN_MENU_BUILD_MY_BIKE");
    HideTutorial();
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!texts) {
        return;
    }
    std::shared_ptr<MessageBoxParams> box;
    // The order matters: someone who isn't logged in and has one bike is asked to sign in, even if
    // the garage is full too. The full garage is only considered after that, and without either
    // box the bike selection opens.
    if (MessageUtility::HasOneConfiguredBike(segment) && !MessageUtility::IsLoggedIn()) {
        box = SecondBikeSignInBox();
    } else if (MessageUtility::IsGarageFull(segment)) {
        box = GarageFullBox();
    }
    if (box) {
        box->Callback = [this](const std::string& aBoxId, std::uint32_t aCode) { OnMessageBoxResult(aBoxId, aCode); };
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    } else {
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         State(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
    }
}

void GarageViewMediator::OnMoreConfigsClick()
{
    PlayGenericButtonSound(false);
    HideTutorial();
    // BuildMoreConfigRows would give an empty list if one of these were absent, and the popup
    // would then look as if there were no configurations. Stopping here avoids that.
    if (!Retrieve<UserProfileProxy>() || !Retrieve<LocalizationProxy>() || !Retrieve<ProductDataProxy>() ||
        !Retrieve<SegmentAssetsProxy>()) {
        return;
    }
    auto rows = std::make_shared<UserConfigListRows>();
    rows->Rows = BuildMoreConfigRows();
    SendNotification(Bikeloft::ViewNotes::SHOW_USER_CONFIG_LIST_POPUP, rows);
}

void GarageViewMediator::OnCompareClick()
{
    HideTutorial();
    auto params = std::make_shared<CompareParams>();
    params->Side = CompareSides::Both;
    params->GoBackToState = ApplicationState::BIKE_LOFT;
    PlayGenericButtonSound(false);
    // Sent before the state change, so the request for both sides is already known when the
    // comparison opens. GoBackToState brings the user back to the garage afterwards.
    SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE, params);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     State(ApplicationState::COMPARE_BIKES, ApplicationSubState::BIKE_SELECTION_COMPARE));
}

void GarageViewMediator::OnUpdateFavouritesClick()
{
    // Both lists are members and keep their content between clicks, so they are emptied first;
    // otherwise changes already handled would be sent once more.
    favouriteConfigIndices.clear();
    favouriteConfigValues.clear();
    DealerGarageViewBehavior* dealer = _DealerGarageView.Get();
    if (!dealer) {
        return;
    }
    dealer->GetChangedFavouriteConfigs(favouriteConfigIndices, favouriteConfigValues);
    if (!favouriteConfigIndices.empty()) {
        std::vector<int> committed;
        UpdateFavouriteConfigs(committed);
        // The view hears only about the entries in "committed", not about everything that was
        // asked for, so a change that wasn't carried out isn't taken over as done.
        dealer->UpdateFavouriteConfigs(committed);
    }
}

void GarageViewMediator::OnDealerConfigsClick()
{
    PlayGenericButtonSound(false);
    SetDealerListType(ConfigListType::TYPE_DEALER);
}

void GarageViewMediator::OnCustomersConfigsClick()
{
    PlayGenericButtonSound(false);
    SetDealerListType(ConfigListType::TYPE_CUSTOMERS);
}

void GarageViewMediator::OnMessageBoxResult(const std::string& aId, std::uint32_t aCode)
{
    if (aId == BOX_ASSETS) {
        // Any answer but yes gives up the wait. After a yes the slot stays registered, which lets
        // HandleModelAssetsUpdated open the bike when the download is complete.
        if (aCode != MessageBoxBehavior::RESULT_YES || _configIndexToDownload == -1) {
            _configIndexToDownload = -1;
            return;
        }
        auto* profile = Retrieve<UserProfileProxy>();
        auto* assets = Retrieve<SegmentAssetsProxy>();
        if (!profile || !assets) {
            return;
        }
        const Segments segment = CurrentSegmentId();
        const std::shared_ptr<ModelConfigVO> config =
            profile->LoadConfigurationFromFile(_configIndexToDownload, segment);
        if (!config) {
            return;
        }
        std::vector<std::string> bundles;
        // Keeps the list free of duplicates and in order of first use, and returns true for a new
        // name. If the scene needs A and B and the model B and C, the request holds A, B, C.
        const auto add = [&bundles](const std::string& aName) {
            if (std::find(bundles.begin(), bundles.end(), aName) == bundles.end()) {
                bundles.push_back(aName);
                return true;
            }
            return false;
        };
        if (!assets->IsSceneAvailable(segment)) {
            for (const std::string& name : assets->GetRequiredBundlesOfSegment(segment, true)) {
                if (add(name)) {
                    AppLogger::LogWarning("No scene loaded, so add this to download list: {0}", name);
                }
            }
        }
        // The stored code stands in when the configuration isn't linked to a model of the
        // catalogue.
        const std::string code = config->ModelData ? config->ModelData->Code : config->ModelCode;
        // The result may be empty, for instance as a null value; then no bundles of the model are
        // added and those of the scene are still requested.
        if (const auto names = assets->GetAssetBundleNamesOfModel(segment, code, true)) {
            for (const std::string& name : *names) {
                add(name);
            }
        }
        if (!bundles.empty()) {
            SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS, bundles);
        }
    } else if (aId == BOX_SECOND_BIKE) {
        if (aCode == MessageBoxBehavior::RESULT_YES) {
            SendNotification(BikeloftNotes::LOGIN_START);
        }
    }
}

// --- Renaming, deleting, downloading --------------------------------------

void GarageViewMediator::OnBikeNameEdited(int aSlot, const std::string& aName)
{
    auto* profile = Retrieve<UserProfileProxy>();
    if (!profile) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    bool isDefault = false;
    const std::string current = profile->GetBikeName(aSlot, segment, isDefault);
    // A default name confirmed without a change isn't an edit. Saving it would turn the default
    // into a name of the user's own.
    if (isDefault && current == aName) {
        return;
    }
    // "  Tourer " is stored as "Tourer", and a name made up of spaces alone is dropped, which
    // leaves the old one in place.
    const std::string name = Text::Trim(aName);
    if (name.empty()) {
        return;
    }
    const std::shared_ptr<ModelConfigVO> config = profile->LoadConfigurationFromFile(aSlot, segment);
    if (!config) {
        return;
    }
    config->ModelName = name;
    config->IsChanged = true;
    // Stored locally before the web API is called, so the new name is kept even when there is no
    // API to send it to.
    profile->SaveConfiguration(config, aSlot, segment, true);
    if (auto* api = Retrieve<WebApiProxy>()) {
        api->saveBikeConfiguration(UserProfileProxy::ModelConfigToJSON(config, false), 0, nullptr, aSlot, segment);
    }
}

void GarageViewMediator::OnBikeDelete(int aSlot)
{
    PlaySound("CONFIGURATOR_GENERIC");
    const auto* texts = Retrieve<LocalizationProxy>();
    auto* profile = Retrieve<UserProfileProxy>();
    if (!texts || !profile) {
        return;
    }
    // The box's callback passes an id and a code but no slot, so the slot is remembered here until
    // the answer comes.
    _configIndexToDelete = aSlot;
    bool isDefault = false;
    const std::string name = profile->GetBikeName(aSlot, CurrentSegmentId(), isDefault);
    // The name takes the place of {0} in the translated text: "Delete {0}?" with "Tourer" reads
    // "Delete Tourer?".
    ShowBox("", Text::ReplaceAll(texts->GetText("BIKE_OVERVIEW_DELETE_CONFIRM", "NA"), "{0}", name),
            Box::BUTTONS_YES_NO, {}, true);
}

void GarageViewMediator::OnDeleteMessageBoxResult(const std::string&, std::uint32_t aCode)
{
    if (aCode != MessageBoxBehavior::RESULT_YES) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    auto* profile = Retrieve<UserProfileProxy>();
    const std::shared_ptr<ModelConfigVO> config =
        profile ? profile->LoadConfigurationFromFile(_configIndexToDelete, segment) : nullptr;
    // Read before the deletion, because the tracking event at the end needs it. If the
    // configuration can't be loaded the SKU is empty, and the deletion is still requested.
    const std::string sku = config ? config->GetModelSKU() : "";
    if (GarageViewBehavior* user = _UserGarageView.Get()) {
        // The overlay belongs to a slot that may be the deleted one, so it is closed before the
        // slot's content goes.
        user->OnCloseMissingAssets(user->missingAssetsBikeId);
    }
    if (auto* api = Retrieve<WebApiProxy>()) {
        auto params = std::make_shared<SaveConfigurationParams>(nullptr, segment, nullptr, nullptr,
                                                                Action::SAVE_CONFIG_FOR_GARAGE);
        params->DeleteConfig = true;
        // Replaces the save action given to the constructor; together with DeleteConfig it marks
        // the request as a deletion from the garage.
        params->SaveAction = Action::DELETE_CONFIG_FROM_GARAGE;
        api->deleteBikeConfiguration(_configIndexToDelete, segment, params);
    }
    TrackerUtil::TrackEvent(TrackerUtil::CAT_BIKE, TrackerUtil::ACTION_DELETE, sku);
}

void GarageViewMediator::OnBikeDownload(int aSlot)
{
    PlayGenericButtonSound(false);
    auto* profile = Retrieve<UserProfileProxy>();
    if (!profile) {
        return;
    }
    // A slot that can't be loaded ends the method before the overlay is closed, so the user still
    // sees it and can choose again.
    const std::shared_ptr<ModelConfigVO> config = profile->LoadConfigurationFromFile(aSlot, CurrentSegmentId());
    if (!config) {
        return;
    }
    if (GarageViewBehavior* user = _UserGarageView.Get()) {
        user->OnCloseMissingAssets(user->missingAssetsBikeId);
    }
    // Opens the download view for the model's code and leaves _configIndexToDownload alone, so
    // unlike the message box this way doesn't register the bike to be opened afterwards.
    SendNotification(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW,
                     config->ModelData ? config->ModelData->Code : config->ModelCode);
}

/*
 * Drives the main menu view: it fills the view with localized texts and buttons, turns clicks into
 * notifications, and applies the menu state that comes back. A click enters through OnButtonClick,
 * is matched to a handler by its id, and usually ends in RequestMenuState or RequestState, which
 * only ask for a change. HandleMenuStateChanged then opens or closes the parts of the view and
 * keeps the history that GoMenuStateBack uses. Button entries live in _buttonData and are filtered
 * by segment, application state and login before they are shown. InstantiateComponent has to find
 * the view first, since most updates return early without it.
 */
#include "src/menu/views/MainMenuMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Waits.h"
#include "platform/text/Utf8.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/text/Replace.h"
#include "src/shell/login/DeviceAuthorizationResponseParams.h"
#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/login/NewKorvaniAccountVO.h"
#include "src/shell/login/LoginEvent.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/core/notes/ModelNotes.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/assets/SegmentAssetsStatusVO.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/services/ServiceNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/OfflineStorageStatusParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/SocialLoginVO.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"
#include "src/utilities/validation/DataValidationUtility.h"
#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace Bikeloft {

// Static, so the value outlives a single mediator; OnRemove puts it back to Close for that reason.
MenuState MainMenuMediator::_currentMenuState = MenuState::Close;

namespace {

// The label starts empty and is filled in by PopulateButtonsList from labelId. The entry is a
// shared pointer, so text written through one copy of the list is seen through the others.
MainMenuBehavior::Entry MakeEntry(const char* aId, const char* aLabelId, const char* aImage)
{
    return std::make_shared<WidgetData>(
        WidgetData{{"id", aId}, {"labelId", aLabelId}, {"image", aImage}, {"label", ""}});
}

} // namespace

// Gives an empty string for a null entry as well as for one without an "id" key, and
// TrimButtonsList drops both. For a null entry the placeholder iterator is never compared, because
// the test on aEntry short-circuits first.
std::string MainMenuMediator::EntryId(const MainMenuBehavior::Entry& aEntry)
{
    const auto id = aEntry ? aEntry->find("id") : WidgetData::const_iterator();
    return aEntry && id != aEntry->end() ? id->second : std::string();
}

// The order of _buttonData is the order on screen, since TrimButtonsList removes entries but
// doesn't sort them. The ids here are the same strings that TrimButtonsList hides by and that
// RouteMenuButton looks up, so renaming one means changing it in those places too.
MainMenuMediator::MainMenuMediator() : BaseViewMediator(NAME)
{
    SharedComponentTypes::Register();
    SetComponentName(VIEW_NAME);
    SetPrefabPath("Prefabs/Components/");
    _buttonData = {
        MakeEntry("city_map", "MAIN_MENU_KORVANI_CITY_MAP", "MainMenu_CityMap"),
        MakeEntry("bike_loft", "MAIN_MENU_BIKE_LOFT", "MainMenu_Garage"),
        MakeEntry("find_dealer", "MAIN_MENU_FIND_DEALER", "MainMenu_FindDealer"),
        MakeEntry("download_hub", "MAIN_MENU_DOWNLOAD_HUB", "MainMenu_DownloadHub"),
        MakeEntry("shop_crafts", "MAIN_MENU_SHOP_CRAFTS", "MainMenu_Shopcraft"),
        MakeEntry("enter_transfer_code", "IN_STORE_MAIN_MENU_TRANSFER_CODE", "MainMenu_EnterTransferCode"),
        MakeEntry("feedback_form", "MAIN_MENU_FEEDBACK_FORM", "MainMenu_FeedbackForm"),
    };
}

MainMenuMediator::~MainMenuMediator() = default;

// The view's callbacks hold a plain pointer to this mediator, so they are cleared here before the
// base class finishes the removal. Menu and hub are tested separately because either may be
// absent.
void MainMenuMediator::OnRemove()
{
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OnButtonClick = nullptr;
        menu->OnButtonToggled = nullptr;
        menu->OnCountrySelectionChanged = nullptr;
        menu->OnLanguageSelectionChanged = nullptr;
        if (MainMenuAnimator* animator = menu->GetAnimator()) {
            animator->IsSignedIn = nullptr;
        }
    }
    if (DownloadHubBehavior* hub = _downloadHub.Get()) {
        hub->OnButtonClick = nullptr;
        hub->OnDownloadModels = nullptr;
        hub->OnDeleteModels = nullptr;
    }
    _currentMenuState = MenuState::Close;
    BaseViewMediator::OnRemove();
}

// Ties notifications to handlers; the type of a handler's parameter is the type of the payload it
// expects. Several of them end in PopulateSegmentsList or PopulateButtonsList, which can be called
// repeatedly because they rebuild from current data.
void MainMenuMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(BikeloftNotes::MENU_STATE_UPDATED, &MainMenuMediator::HandleMenuStateChanged)
        .On(ViewNotes::LOGIN_EVENT, &MainMenuMediator::HandleLoginEvent)
        .On(BikeloftNotes::GARAGE_SCREENSHOTS_UPDATED,
            [](const std::shared_ptr<UpdateGarageParams>&) {
                // No sender asks on the menu's behalf yet (its source would be the main menu).
            })
        .On(WorldMapView::Note::WORLD_MAP_SEGMENT_UPDATED, &MainMenuMediator::HandleSegmentChangedWorldMap)
        // Consumed: the menu acts on the popup's close instead.
        .On(BikeloftNotes::DEALER_CREDENTIALS_MATCHED, [](const std::int32_t&) {})
        .On(BikeloftNotes::MANIFEST_DATA_LOADED,
            [this] {
                // The version line contains the asset file versions, so it is rebuilt together
                // with the segment cards when the manifest data arrives.
                UpdateVersionNumber();
                PopulateSegmentsList();
            })
        .On(ModelNotes::MODEL_ASSETS_UPDATED,
            [this](const std::shared_ptr<AssetManagerRequestResult>&) {
                // The state proxy serves only as a condition here; PopulateSegmentsList doesn't
                // use it.
                if (Retrieve<ApplicationStateProxy>()) {
                    PopulateSegmentsList();
                }
            })
        .On(BikeloftNotes::AVAILABLE_SEGMENTS_CHANGED, [this] { PopulateSegmentsList(); })
        .On(BikeloftNotes::EVENT_MODE_OPTION_CHANGED, [this](const bool&) { PopulateButtonsList(false); })
        .On(BikeloftNotes::SET_ONE_MODEL_MODE,
            [this](const bool& aOn) {
                if (MainMenuBehavior* menu = _menu.Get()) {
                    menu->UpdateOneModelMode(aOn);
                }
            })
        .On(UserProfileProxy::USER_PROFILE_IMAGE_UPDATED, [this] { UpdateProfileUI(true); })
        .On(ViewNotes::CLOSE_CREDENTIALS_POPUP, &MainMenuMediator::HandleCloseCredentialsPopup)
        .On(ServiceNotes::OFFLINE_QUEUE_CHANGED, &MainMenuMediator::HandleOfflineStorageQueueChanged)
        .On(BikeloftNotes::DEVICE_AUTHORIZATION_RECEIVED, &MainMenuMediator::HandleDeviceAuthorization);
}

// Runs its body once, guarded by IsInstantiated. The callbacks are connected before LOGIN_RESTORE
// is sent and before the first texts are filled in, so whatever those steps set off finds a view
// that is already wired.
void MainMenuMediator::InstantiateComponent()
{
    if (IsInstantiated) {
        return;
    }
    BaseViewMediator::InstantiateComponent();
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    // Looked up after the base call, and kept as a Ref that the other methods ask again with Get()
    // each time, treating an empty result as "no view".
    _menu = Engine::Ref<MainMenuBehavior>(view->GetComponentInChildren<MainMenuBehavior>(true));
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OnButtonClick = [this](const std::string& aId) { OnButtonClick(aId); };
        menu->OnButtonToggled = [this](const std::string& aName, bool aOn) { OnButtonToggled(aName, aOn); };
        menu->OnCountrySelectionChanged = [this](int aIndex) { OnCountryChanged(aIndex); };
        menu->OnLanguageSelectionChanged = [this](int aCountry, int aLanguage) {
            OnLanguageChanged(aCountry, aLanguage);
        };
        // The animator gets a function and not a value, so it reads the login state at the moment
        // it asks.
        if (auto* animator = view->GetComponentInChildren<MainMenuAnimator>(true)) {
            animator->IsSignedIn = [] { return WebApiProxy::isLoggedIn(true); };
        }
        UpdateVersionNumber();
    }
    _downloadHub = Engine::Ref<DownloadHubBehavior>(view->GetComponentInChildren<DownloadHubBehavior>(true));
    if (DownloadHubBehavior* hub = _downloadHub.Get()) {
        // The hub's plain buttons share the menu's click path, which is how "download_hub_back"
        // reaches GoMenuStateBack. Only the card buttons use the index callbacks below.
        hub->OnButtonClick = [this](const std::string& aId) { OnButtonClick(aId); };
        hub->OnDownloadModels = [this](int aIndex) { OnDownloadModels(aIndex); };
        hub->OnDeleteModels = [this](int aIndex) { OnDeleteModels(aIndex); };
    }
    SendNotification(BikeloftNotes::LOGIN_RESTORE);
    // HandleLocaleUpdated does nothing while there is no menu, so an earlier call would have left
    // no texts behind. Calling it directly here fills the new view without waiting for the next
    // language change.
    HandleLocaleUpdated();
}

// Applies Close directly instead of requesting it, which sets the view, _currentMenuState and the
// history to a known start before the segment cards are filled.
void MainMenuMediator::HandleProductDataLoaded()
{
    BaseViewMediator::HandleProductDataLoaded();
    ShowView(true);
    HandleMenuStateChanged(MenuState::Close);
    PopulateSegmentsList();
}

void MainMenuMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    // Stored before the checks, so the state is remembered even without a menu or outside HOME.
    // TrimButtonsList and OnBikeLoftClick read it later.
    _currentState = std::move(aState);
    if (!_menu || !_currentState || _currentState->State != ApplicationState::HOME) {
        return;
    }
    // Only fills a gap: a segment that is already chosen is kept. It happens before the button
    // update, because the buttons depend on the current segment.
    if (CurrentSegmentId() == Segments::NONE) {
        auto* catalogue = Retrieve<ProductDataProxy>();
        auto* data = Retrieve<DataProxy>();
        if (catalogue && data) {
            SetCurrentSegment(catalogue->GetSegmentByEnum(data->GetCurrentSegment()));
        }
    }
    PopulateButtonsList(false);
}

// The new segment isn't taken from the argument; PopulateButtonsList asks CurrentSegmentId()
// itself.
void MainMenuMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO>)
{
    PopulateButtonsList(false);
}

void MainMenuMediator::HandleSegmentChangedWorldMap(Segments aSegment)
{
    // The enum can be turned into a segment only through the catalogue, so the change is skipped
    // until the catalogue is complete. The buttons are refreshed in either case.
    if (auto* catalogue = Retrieve<ProductDataProxy>(); catalogue && catalogue->IsComplete()) {
        SetCurrentSegment(catalogue->GetSegmentByEnum(aSegment));
    }
    PopulateButtonsList(false);
}

// Collects the ids to hide, then copies the remaining entries in their original order. Example:
// with segment NONE and no dealer logged in, bike_loft, shop_crafts, enter_transfer_code and
// feedback_form go, which leaves city_map, find_dealer and download_hub. The copies point to the
// same entries as _buttonData.
std::vector<MainMenuBehavior::Entry>
MainMenuMediator::TrimButtonsList(Segments aSegment, const std::vector<MainMenuBehavior::Entry>& aEntries) const
{
    std::set<std::string> hide;
    // In these two city sub-states the loft and the shop crafts are hidden even if a segment is
    // still selected.
    const bool cityView = _currentState && _currentState->State == ApplicationState::HOME &&
                          (_currentState->SubState == ApplicationSubState::CITY_OVERVIEW ||
                           _currentState->SubState == ApplicationSubState::CITY_PARENT);
    if (aSegment == Segments::NONE || cityView) {
        hide.insert({"bike_loft", "shop_crafts"});
    } else if (aSegment != Segments::VINTARO) {
        // Only VINTARO can show shop crafts. The next branch is therefore reached for that segment
        // alone, and it hides the entry when the service has an empty address for it. If the
        // service proxy is missing, the entry stays.
        hide.insert("shop_crafts");
    } else if (auto* web = Retrieve<WebApiProxy>(); web && web->GetShopcraftUrl().empty()) {
        hide.insert("shop_crafts");
    }
    const bool dealer = ProfileUtility::IsDealerLoggedIn();
    if (!dealer) {
        hide.insert("enter_transfer_code");
        hide.insert("feedback_form");
    } else {
        // A dealer keeps the feedback form only if the current country has a feedback address.
        // When settings or localization can't be reached the question isn't asked, and the entry
        // stays visible.
        auto* settings = Retrieve<SettingsProxy>();
        auto* texts = Retrieve<LocalizationProxy>();
        if (settings && texts) {
            const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID());
            if (!country || country->FeedbackEmailUrl.empty()) {
                hide.insert("feedback_form");
            }
        }
    }
    std::vector<MainMenuBehavior::Entry> shown;
    for (const MainMenuBehavior::Entry& entry : aEntries) {
        const std::string id = EntryId(entry);
        // Dropping entries without an id also drops null ones, so PopulateButtonsList can
        // dereference what it gets back.
        if (!id.empty() && !hide.contains(id)) {
            shown.push_back(entry);
        }
    }
    return shown;
}

// Without aForce the view is rebuilt only if the sequence of ids has changed, which lets many
// handlers call this cheaply. The comparison ignores labels, so a language change has to pass true
// or the old texts would stay.
void MainMenuMediator::PopulateButtonsList(bool aForce)
{
    const std::vector<MainMenuBehavior::Entry> shown = TrimButtonsList(CurrentSegmentId(), _buttonData);
    MainMenuBehavior* menu = _menu.Get();
    if (!aForce && menu) {
        const std::vector<MainMenuBehavior::Entry>& current = menu->ButtonData();
        // The sizes are compared first because this form of std::equal reads as many elements from
        // the second range as the first one has; a shorter second list would be read past its end.
        const bool same = current.size() == shown.size() && std::equal(current.begin(), current.end(), shown.begin(),
                                                                       [](const auto& aLeft, const auto& aRight) {
                                                                           return EntryId(aLeft) == EntryId(aRight);
                                                                       });
        if (same) {
            return;
        }
    }
    auto* texts = Retrieve<LocalizationProxy>();
    if (!texts) {
        return;
    }
    // Writes into the shared entries, so _buttonData is labelled as well. A hidden entry keeps its
    // old label until it appears again, and then the changed id list leads back through this loop.
    for (const MainMenuBehavior::Entry& entry : shown) {
        if (const auto labelId = entry->find("labelId"); labelId != entry->end()) {
            (*entry)["label"] = texts->GetText(labelId->second, "NA");
        }
    }
    if (menu) {
        menu->PopulateButtonsList(shown);
    }
}

// Applies a menu state to the view and records it in the history. Without a menu it changes
// nothing, not even _currentMenuState, so state and view don't drift apart.
void MainMenuMediator::HandleMenuStateChanged(MenuState aState)
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    _currentMenuState = aState;
    switch (aState) {
    case MenuState::Open:
        menu->SetMenuOpen(true);
        break;
    case MenuState::OpenDeviceAuthorization:
        menu->ShowDeviceAuthorizationLayer(true);
        menu->ExpandLoginArea(true);
        break;
    case MenuState::OpenLogin:
        // The credentials are reset before the login area expands, so input from an earlier
        // attempt isn't shown again.
        menu->ResetKorvaniLoginCredentials();
        menu->SwitchToKorvaniCredentials(true);
        menu->ExpandLoginArea(true);
        break;
    case MenuState::OpenSocialLoginRegistration: {
        menu->SwitchToKorvaniCredentials(false);
        menu->OpenCreateAnAccountView(true, 3);
        menu->ExpandLoginArea(true);
        const auto* profile = Retrieve<UserProfileProxy>();
        // The fields are prefilled only when the profile proxy holds social login data; a missing
        // proxy and missing data both give null, and the page opens without prefilled values.
        if (const SocialLoginVO* social = profile ? profile->socialLoginVO.get() : nullptr) {
            menu->SetSocialRegistrationData(social->email, social->givenName, social->familyName);
        }
        break;
    }
    case MenuState::OpenSettings:
        menu->ExpandSettingsArea(true);
        break;
    case MenuState::OpenDownloadHub:
        menu->ExpandDownloadHub(true);
        break;
    case MenuState::Close:
        menu->SetMenuOpen(false);
        ApplySignInPagesOnClose();
        menu->CloseCountriesList();
        menu->CloseLanguagesList();
        // A device authorization that is still pending is cancelled when the menu closes. The flag
        // is cleared before the notification goes out, so a second Close that arrives while it is
        // being handled doesn't cancel twice.
        if (_hasReceivedDeviceResponse) {
            _hasReceivedDeviceResponse = false;
            SendNotification(BikeloftNotes::LOGIN_CANCEL);
        }
        break;
    default:
        break;
    }
    // Close empties the history, so each opening starts a new path. A repeat of the last state
    // isn't added: Open, OpenSettings, OpenSettings gives a history of two, and going back once
    // leads to Open.
    if (aState == MenuState::Close) {
        _menuStateHistory.clear();
    } else if (_menuStateHistory.empty() || _menuStateHistory.back() != aState) {
        _menuStateHistory.push_back(aState);
        if (Engine::GameObject* view = GetViewObject()) {
            // Moves the view behind its siblings in child order, but only when a state was really
            // added to the history.
            view->GetTransform()->SetAsLastSibling();
        }
    }
    // Runs for each state, Close included, so the toggle matches the stored mode the next time
    // settings are opened.
    if (auto* states = Retrieve<ApplicationStateProxy>()) {
        menu->UpdateOneModelToggle(states->GetOneModelMode());
    }
}

// Finds the state before the current one and requests it. With no or one entry in the history
// there is nothing to return to, and the request is Close.
void MainMenuMediator::GoMenuStateBack()
{
    MenuState target = MenuState::Close;
    if (_menuStateHistory.size() >= 2) {
        target = _menuStateHistory[_menuStateHistory.size() - 2];
        // Removes the target along with the current state, because HandleMenuStateChanged adds the
        // target again when it is applied. Example: Open, OpenSettings, OpenDownloadHub shrinks to
        // Open, then OpenSettings is appended. Removing only one would make the target equal to
        // the last entry, and it would be treated as a repeat.
        _menuStateHistory.resize(_menuStateHistory.size() - 2);
    }
    RequestMenuState(target);
}

void MainMenuMediator::RequestState(const std::string& aState, const std::string& aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, std::make_shared<AppStateVO>(aState, aSubState));
}

// Only sends the request. The view changes when MENU_STATE_UPDATED reaches HandleMenuStateChanged,
// so callers shouldn't rely on the new state in their next line.
void MainMenuMediator::RequestMenuState(MenuState aState)
{
    SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, aState);
}

// Shared by the menu and the download hub. The routers are tried from left to right, and the first
// that returns true ends the search, so an id present in two tables would go to the earlier one.
// Sound and tracking come before routing and therefore also happen for ids that match nothing.
void MainMenuMediator::OnButtonClick(const std::string& aId)
{
    PlayGenericButtonSound(false);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_MENU, TrackerUtil::ACTION_BUTTON, aId);
    // An id of no page does nothing.
    RouteMenuButton(aId) || RouteSettingsButton(aId) || RouteSignInButton(aId);
}

// Each row pairs an id with a member function that takes no arguments. The ids come from
// _buttonData and from the "id" values in BuildTexts, and a new button needs its string in both
// places. Two ids may share a handler, as edit_profile and add_profile_img do.
bool MainMenuMediator::RouteMenuButton(const std::string& aId)
{
    // The entries, the login strip and the download hub.
    static constexpr ButtonRoute<MainMenuMediator> kRoutes[] = {
        {"city_map", &MainMenuMediator::OnCityMapClick},
        {"bike_loft", &MainMenuMediator::OnBikeLoftClick},
        {"find_dealer", &MainMenuMediator::OnFindDealerClick},
        {"shop_crafts", &MainMenuMediator::OnShopCraftsClick},
        {"download_hub", &MainMenuMediator::OnDownloadHubClick},
        {"enter_transfer_code", &MainMenuMediator::OnEnterTransferCodeClick},
        {"feedback_form", &MainMenuMediator::OnFeedbackFormClick},
        {"settings", &MainMenuMediator::OnSettingsClick},
        {"logout", &MainMenuMediator::OnLogoutButtonClick},
        {"sign_in", &MainMenuMediator::SignIn},
        {"edit_profile", &MainMenuMediator::OnEditProfileClick},
        {"add_profile_img", &MainMenuMediator::OnEditProfileClick},
        {"delete_profile", &MainMenuMediator::OnDeleteProfileClick},
        {"download_hub_back", &MainMenuMediator::GoMenuStateBack}};
    return RouteButton(*this, kRoutes, aId);
}

// Three cases: in HOME but not in the overview, it asks for CITY_OVERVIEW; outside HOME, it asks
// for CITY_RETURN_FROM_MENU; already in the overview, it only closes the menu. An unknown state
// counts as outside HOME.
void MainMenuMediator::OnCityMapClick()
{
    auto* states = Retrieve<ApplicationStateProxy>();
    const std::shared_ptr<AppStateVO> state = states ? states->GetState() : nullptr;
    const bool home = state && state->State == ApplicationState::HOME;
    if (home && state->SubState != ApplicationSubState::CITY_OVERVIEW) {
        RequestState(ApplicationState::HOME, ApplicationSubState::CITY_OVERVIEW);
    } else if (!home) {
        RequestState(ApplicationState::HOME, ApplicationSubState::CITY_RETURN_FROM_MENU);
    }
    RequestMenuState(MenuState::Close);
}

// The segment is requested before the loft, so the loft is asked for with the segment already
// named. If no segment is selected, that step is skipped.
void MainMenuMediator::OnBikeLoftClick()
{
    if (const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment()) {
        SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, segment->SegmentID);
    }
    RequestMenuState(MenuState::Close);
    // Already in the loft there is no state to change, so only the configurations are requested
    // again. From elsewhere the world map environment is told to unload before the new state is
    // requested.
    if (_currentState && _currentState->State == ApplicationState::BIKE_LOFT) {
        SendNotification(BikeloftNotes::API_GET_ALL_CONFIGS);
    } else {
        SendNotification(WorldMapView::Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT);
        RequestState(ApplicationState::BIKE_LOFT, ApplicationSubState::DEFAULT);
    }
}

void MainMenuMediator::OnFindDealerClick()
{
    RequestState(ApplicationState::FIND_DEALERS, ApplicationSubState::DEFAULT);
    RequestMenuState(MenuState::Close);
}

void MainMenuMediator::OnShopCraftsClick()
{
    RequestState(ApplicationState::SHOP_CRAFT, ApplicationSubState::DEFAULT);
    RequestMenuState(MenuState::Close);
}

void MainMenuMediator::OnDownloadHubClick()
{
    RequestMenuState(MenuState::OpenDownloadHub);
}

// Closes the menu first, then chooses between a "garage full" question and the code popup. With
// segment NONE the garage isn't checked and the popup opens directly.
void MainMenuMediator::OnEnterTransferCodeClick()
{
    RequestMenuState(MenuState::Close);
    const Segments segment = CurrentSegmentId();
    if (segment != Segments::NONE && MessageUtility::IsGarageFull(segment)) {
        auto text = [this](const char* aKey) { return TextFor(aKey); };
        auto box = std::make_shared<MessageBoxParams>();
        // The text carries a {0} placeholder for the limit: a limit of 10 would turn "{0} bikes"
        // into "10 bikes".
        box->Body = Text::ReplaceAll(text("GARAGE_FULL"), "{0}", std::to_string(GARAGE_FULL_COUNT));
        box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO;
        // The yes/no buttons get their own labels: "yes" leads to the loft and "no" reads as OK.
        // OnMessageBoxResult therefore treats yes as a wish to go to the loft, not as consent to
        // add a bike.
        box->ButtonLabels = std::map<std::uint32_t, std::string>{
            {MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES, text("MESSAGE_BOX_BIKE_LOFT")},
            {MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_NO, text("MESSAGE_BOX_OK")}};
        box->ResizeByTextSize = true;
        // OnMessageBoxResult compares this id and ignores results of other boxes, so the two
        // strings must stay equal.
        box->ID = "garage_full";
        box->Callback = [this](const std::string& aBoxId, std::uint32_t aResult) {
            OnMessageBoxResult(aBoxId, aResult);
        };
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    } else {
        SendNotification(CoreNotes::PLAY_SOUND,
                         std::make_shared<SoundPlayParams>("MAIN_MENU_ROUTELOG", false, "", "Music", -1.0f));
        SendNotification(ViewNotes::SHOW_ENTER_TRANSFER_CODE_POPUP);
    }
}

void MainMenuMediator::OnFeedbackFormClick()
{
    SendNotification(ViewNotes::SHOW_FEEDBACK_FORM_POPUP);
}

void MainMenuMediator::OnSettingsClick()
{
    RequestMenuState(MenuState::OpenSettings);
}

void MainMenuMediator::OnLogoutButtonClick()
{
    // Takes the detour through HandleCustomButton so that the button leads to the same
    // confirmation box and not straight to a logout.
    HandleCustomButton("logout");
}

void MainMenuMediator::OnEditProfileClick()
{
    // Without the service proxy nothing happens and the menu stays open. With it the menu closes
    // even if no page address is configured, since OpenProfilePage only logs that case.
    if (auto* web = Retrieve<WebApiProxy>()) {
        OpenProfilePage(web->GetEditProfileUrl());
        RequestMenuState(MenuState::Close);
    }
}

void MainMenuMediator::OnDeleteProfileClick()
{
    if (auto* web = Retrieve<WebApiProxy>()) {
        OpenProfilePage(web->GetDeleteProfileUrl());
        RequestMenuState(MenuState::Close);
    }
}

// In event mode the login page inside the menu is used, so the menu moves to OpenLogin. Otherwise
// the menu closes and LOGIN_START goes out with an empty credentials pointer, because nothing has
// been typed in here. The pointer's type is spelled out so that the payload has a credentials type
// and not a bare null.
void MainMenuMediator::SignIn()
{
    if (ProfileUtility::IsEventMode()) {
        RequestMenuState(MenuState::OpenLogin);
        return;
    }
    RequestMenuState(MenuState::Close);
    SendNotification(BikeloftNotes::LOGIN_START, std::shared_ptr<LoginCredentialsVO>());
}

// An absent address and an empty one are treated alike: a warning is logged and no page opens.
void MainMenuMediator::OpenProfilePage(const std::optional<std::string>& aUrl)
{
    if (!aUrl || aUrl->empty()) {
        AppLogger::LogWarning("MainMenuMediator: no profile page configured");
        return;
    }
    UrlOpener::OpenPage(*aUrl);
}

// Handles "login" and "logout" and ignores other ids. Logging out only opens a question; the
// session is touched in OnLogoutClick once the answer is in. Without localization no box is shown,
// and so nobody is logged out.
void MainMenuMediator::HandleCustomButton(const std::string& aButtonId)
{
    if (aButtonId == "login") {
        SignIn();
    } else if (aButtonId == "logout") {
        auto* texts = Retrieve<LocalizationProxy>();
        if (!texts) {
            return;
        }
        auto box = std::make_shared<MessageBoxParams>();
        box->Body = texts->GetText("LOGOUT_CONFIRMATION", "NA");
        box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO;
        box->ResizeByTextSize = true;
        box->ID = "logout";
        box->Callback = [this](const std::string& aId, std::uint32_t aResult) { OnLogoutClick(aId, aResult); };
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    }
}

// The box id can be ignored because this callback is attached to the logout box alone. Only an
// explicit yes continues; no, or any other result, leaves the session as it is.
void MainMenuMediator::OnLogoutClick(const std::string&, std::uint32_t aResult)
{
    if (aResult != MessageBoxBehavior::RESULT_YES) {
        return;
    }
    SendNotification(BikeloftNotes::LOGIN_LOGOUT);
    RequestMenuState(MenuState::Close);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_USER, TrackerUtil::ACTION_LOGOUT, "1");
}

// Fills in name and image only when signed in and both proxies are present, but switches the
// profile area on or off whenever there is a menu. aForceImage is handed on to the view and is
// true only after a notice that the image has been updated.
void MainMenuMediator::UpdateProfileUI(bool aForceImage)
{
    const bool signedIn = WebApiProxy::isLoggedIn(true);
    MainMenuBehavior* menu = _menu.Get();
    auto* web = Retrieve<WebApiProxy>();
    auto* profile = Retrieve<UserProfileProxy>();
    if (signedIn && web && profile && menu) {
        AccountSession& account = web->GetAccount();
        // Ordinary users and offline dealers are shown under the account name, other signed-in
        // accounts under the dealer name.
        const bool user = web->userType == WebApiProxy::USER_TYPE::TYPE_USER || ProfileUtility::IsOfflineDealer();
        const std::string name = user ? account.getName() : account.DealerName();
        menu->SetProfileUI(name, profile->GetProfileImagePath(true).value_or(""), aForceImage);
    }
    if (menu) {
        menu->ShowProfile(signedIn);
    }
}

// Yes goes to the loft and no goes to HOME. Any other result leaves the application state alone.
void MainMenuMediator::OnMessageBoxResult(const std::string& aId, std::uint32_t aResult)
{
    if (aId != "garage_full") {
        return;
    }
    if (aResult == MessageBoxBehavior::RESULT_YES) {
        RequestState(ApplicationState::BIKE_LOFT, ApplicationSubState::DEFAULT);
    } else if (aResult == MessageBoxBehavior::RESULT_NO) {
        RequestState(ApplicationState::HOME, ApplicationSubState::DEFAULT);
    }
}

// A plain login is logged and then ignored; the views are refreshed for the other events. In the
// log, any value that is neither login nor logout appears as EVENT_PROFILE_FETCHED.
void MainMenuMediator::HandleLoginEvent(int aEvent)
{
    const auto event = static_cast<LoginEvent>(aEvent);
    AppLogger::LogWarning("MainMenuMediator: HandleLoginEvent -> " +
                          std::string(event == LoginEvent::EVENT_LOGGED_IN    ? "EVENT_LOGGED_IN"
                                      : event == LoginEvent::EVENT_LOGGED_OUT ? "EVENT_LOGGED_OUT"
                                                                              : "EVENT_PROFILE_FETCHED"));
    if (event == LoginEvent::EVENT_LOGGED_IN) {
        return;
    }
    if (auto* application = Retrieve<ApplicationProxy>()) {
        // The refresh waits for the next update, while HandleLoginChanged below runs at once and
        // therefore comes first.
        application->InvokeNextUpdate([this] { UpdateUI(); });
    }
    if (event == LoginEvent::EVENT_LOGGED_OUT) {
        // After a logout the list of available segments is requested as empty, so no selection
        // made under the old login carries over.
        SendNotification(BikeloftNotes::REQUEST_AVAILABLE_SEGMENTS_CHANGE, std::vector<std::string>());
    }
    HandleLoginChanged();
}

// The unforced button update is enough after a login change: a dealer gaining or losing entries
// changes the id list, and an unchanged list needs no new labels.
void MainMenuMediator::UpdateUI()
{
    PopulateButtonsList(false);
    UpdateProfileUI(false);
}

// Builds one table for menu and hub, keyed by widget name. "label" is the text to show, and "id"
// is what the widget reports to OnButtonClick. Back buttons have an id without a label, titles a
// label without an id. Numbered pages need numbered ids, such as new_account_back_1 to
// new_account_back_4, so that each page can be routed on its own.
MainMenuBehavior::TextTable MainMenuMediator::BuildTexts() const
{
    // The fallback is "NA" unless a row gives its own, as the language and one-unit rows do; those
    // stay readable even when their text is missing.
    auto text = [this](const char* aKey, const char* aFallback = "NA") { return TextFor(aKey, aFallback); };
    // Builds the yes/no pair that the three toggle buttons share, so their wording can't differ.
    auto sides = [&text] {
        return WidgetData{{"leftSideLabel", text("MESSAGE_BOX_YES")}, {"rightSideLabel", text("MESSAGE_BOX_NO")}};
    };
    return {
        {"signInButton", {{"id", "sign_in"}, {"label", text("LOGIN_SIGN_IN")}}},
        {"settingsButton", {{"id", "settings"}, {"label", text("MAIN_MENU_SETTINGS")}}},
        {"editProfileButton", {{"id", "edit_profile"}, {"label", text("PROFILE_EDIT")}}},
        {"deleteProfileButton", {{"id", "delete_profile"}, {"label", text("PROFILE_DELETE")}}},
        {"loginTitle", {{"label", text("LOGIN_TITLE")}}},
        {"profileTitle", {{"label", text("FIRST_LOGIN_WELCOME_VIEW_TITLE")}}},
        {"loginMoreLabel", {{"label", text("LOGIN_MORE")}}},
        {"addProfileImgButton", {{"id", "add_profile_img"}}},
        {"loginAgreeLabel", {{"label", text("LOGIN_AGREE")}}},
        {"termsAndConditionsButton", {{"id", "terms_and_conditions"}, {"label", text("LOGIN_TERMS_AND_CONDITIONS")}}},
        {"settingsTitle", {{"label", text("MAIN_MENU_SETTINGS")}}},
        {"settingsBackButton", {{"id", "settings_back"}}},
        {"resetTutorialsButton", {{"id", "reset_tutorials"}, {"label", text("SETTINGS_RESET_TUTORIALS_BUTTON")}}},
        {"settingsCustomizeLabel", {{"label", text("SETTINGS_CUSTOMIZE")}}},
        {"resetTutorialsLabel", {{"label", text("SETTINGS_TUTORIALS_RESET_LABEL")}}},
        {"countryLabel", {{"label", text("SETTINGS_COUNTRY")}}},
        {"languageLabel", {{"label", text("SETTINGS_LANGUAGE", "Language")}}},
        {"logoutButton", {{"id", "logout"}, {"label", text("MAIN_MENU_LOGOUT")}}},
        {"segmentRangeLabel", {{"label", text("IN_STORE_SETTINGS_VIEW_SELECT_RANGES")}}},
        {"oneModelModeLabel", {{"label", text("SETTINGS_ONE_UNIT_MODE", "One Unit Mode")}}},
        {"oneModelModeToggleButton", sides()},
        {"downloadHubBackButton", {{"id", "download_hub_back"}}},
        {"downloadHubTitle", {{"label", text("MAIN_MENU_DOWNLOAD_HUB")}}},
        {"downloadedSegmentsTitle", {{"label", text("DOWNLOAD_HUB_DOWNLOADED_TITLE")}}},
        {"downloadedSegmentsSubtitle", {{"label", text("DOWNLOAD_HUB_DOWNLOADED_SUBTITLE")}}},
        {"availableSegmentsTitle", {{"label", text("DOWNLOAD_HUB_AVAILABLE_TITLE")}}},
        {"availableSegmentsSubtitle", {{"label", text("DOWNLOAD_HUB_AVAILABLE_SUBTITLE")}}},
        {"downloadModelsLabel", {{"label", text("DOWNLOAD_HUB_DOWNLOAD_MODELS")}}},
        {"deleteModelsLabel", {{"label", text("DOWNLOAD_HUB_DELETE_MODELS")}}},
        {"allModelsDownloadedLabel", {{"label", text("DOWNLOAD_HUB_ALL_DOWNLOADED")}}},
        {"eventModeLabel", {{"label", text("SETTINGS_EVENT_MODE_LABEL")}}},
        {"audioLabel", {{"label", text("SETTINGS_AUDIO_LABEL")}}},
        {"audioToggleButton", sides()},
        {"eventModeToggleButton", sides()},
        // The sign-in pages.
        {"loginRegisterTitle", {{"label", text("LOGIN_LOGIN_OR_REGISTER_TITLE")}}},
        {"orLabel", {{"label", text("LOGIN_OR")}}},
        {"signInBackButton", {{"id", "sign_in_back"}}},
        {"loginWithFacebookButton", {{"id", "login_with_facebook"}, {"label", text("LOGIN_WITH_FACEBOOK")}}},
        {"loginWithGooglePlusButton", {{"id", "login_with_google_plus"}, {"label", text("LOGIN_WITH_GOOGLE_PLUS")}}},
        {"loginWithKorvaniAccountButton",
         {{"id", "login_with_korvani_account"}, {"label", text("LOGIN_WITH_KORVANI_ACCOUNT")}}},
        {"createAnAccountButton", {{"id", "create_an_account"}, {"label", text("LOGIN_CREATE_AN_ACCOUNT")}}},
        {"korvaniLoginTitle", {{"label", text("LOGIN_TITLE")}}},
        {"korvaniLoginBackButton", {{"id", "korvani_login_back"}}},
        {"loginNowButton", {{"id", "korvani_login_now"}, {"label", text("LOGIN_SIGN_IN_NOW")}}},
        {"forgotPasswordButton", {{"id", "forgot_password"}, {"label", text("LOGIN_FORGOT_PASSWORD")}}},
        {"userNamePlaceholder", {{"label", text("LOGIN_EMAIL_ADDRESS")}}},
        {"passwordPlaceholder", {{"label", text("LOGIN_PASSWORD")}}},
        {"newAccountTitle_1", {{"label", text("WELCOME_MESSAGE_BTN_REGISTRATION")}}},
        {"newAccountTitle_2", {{"label", text("WELCOME_MESSAGE_BTN_REGISTRATION")}}},
        {"newAccountTitle_3", {{"label", text("WELCOME_MESSAGE_BTN_REGISTRATION")}}},
        {"newAccountTitle_4", {{"label", text("WELCOME_MESSAGE_BTN_REGISTRATION")}}},
        {"newAccountSubtitle_1", {{"label", text("REGISTRATION_SUBTITLE") + " (1/2)."}}},
        {"newAccountSubtitle_2", {{"label", text("REGISTRATION_SUBTITLE") + " (2/2)."}}},
        {"newAccountSubtitle_4", {{"label", text("SOCIAL_REGISTRATION_SUBTITLE")}}},
        {"newAccountBackButton_1", {{"id", "new_account_back_1"}}},
        {"newAccountBackButton_2", {{"id", "new_account_back_2"}}},
        {"newAccountBackButton_3", {{"id", "new_account_back_3"}}},
        {"newAccountBackButton_4", {{"id", "new_account_back_4"}}},
        {"newAccountNextButton", {{"id", "new_account_next"}, {"label", text("REGISTRATION_NEXT")}}},
        {"newAccountSendButton", {{"id", "new_account_send"}, {"label", text("VIEW_CONTACT_DEALER_SUBMIT_BUTTON")}}},
        {"socialRegistrationSendButton",
         {{"id", "social_registration_send"}, {"label", text("VIEW_CONTACT_DEALER_SUBMIT_BUTTON")}}},
        {"newAccountUserNamePlaceholder", {{"label", text("LOGIN_EMAIL_ADDRESS")}}},
        {"newAccountPasswordPlaceholder", {{"label", text("LOGIN_PASSWORD")}}},
        {"newAccountRepeatPasswordPlaceholder", {{"label", text("CHANGE_PASSWORD_VIEW_REPEAT_PASSWORD")}}},
        {"newAccountFirstNamePlaceholder", {{"label", text("IN_STORE_EMAIL_CONFIGURATION_VIEW_FIRST_NAME")}}},
        {"newAccountLastNamePlaceholder", {{"label", text("IN_STORE_EMAIL_CONFIGURATION_VIEW_LAST_NAME")}}},
        {"newAccountBirthDateLabel", {{"label", text("REGISTRATION_DATE_OF_BIRTH")}}},
        {"newAccountDayPlaceholder", {{"label", text("REGISTRATION_DAY")}}},
        {"newAccountMonthPlaceholder", {{"label", text("REGISTRATION_MONTH")}}},
        {"newAccountYearPlaceholder", {{"label", text("REGISTRATION_YEAR")}}},
        {"newAccountTermsAndConditionsLabel", {{"label", text("REGISTRATION_TERMS_AND_CONDITIONS")}}},
        {"newAccountTermsAndConditionsButton", {{"id", "new_account_terms_and_conditions"}}},
        // In the table for completeness; the view shows no country placeholder.
        {"newAccountCountryPlaceholder", {{"label", text("SETTINGS_COUNTRY")}}},
        {"forgotPasswordTitle_1", {{"label", text("VIEW_FORGOT_PASSWORD_HEADER")}}},
        {"forgotPasswordTitle_2", {{"label", text("VIEW_FORGOT_PASSWORD_HEADER")}}},
        {"forgotPasswordBackButton_1", {{"id", "forgot_password_back_1"}}},
        {"forgotPasswordBackButton_2", {{"id", "forgot_password_back_2"}}},
        {"forgotPasswordSendButton",
         {{"id", "forgot_password_send"}, {"label", text("VIEW_CONTACT_DEALER_SUBMIT_BUTTON")}}},
        {"forgotPasswordEmailPlaceholder", {{"label", text("FORGOT_PASSWORD_ENTER_E_MAIL")}}},
        {"deviceAuthorizationLabel", {{"label", text("DEVICE_AUTHORIZATION_HEADER")}}},
        {"deviceAuthorizationDescription", {{"label", text("DEVICE_AUTHORIZATION_DESCRIPTION")}}},
        {"deviceAuthorizationCodeLabel", {{"label", text("DEVICE_AUTHORIZATION_CODE_LABEL")}}},
        {"deviceAuthorizationBackButton", {{"id", "device_authorization_back"}}},
    };
}

// Refills the whole view in the current language. It needs both the menu and the localization
// proxy and otherwise leaves the view untouched.
void MainMenuMediator::HandleLocaleUpdated()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu || !Retrieve<LocalizationProxy>()) {
        return;
    }
    const MainMenuBehavior::TextTable texts = BuildTexts();
    menu->SetUIData(texts);
    if (DownloadHubBehavior* hub = _downloadHub.Get()) {
        hub->SetUIData(texts);
    }
    // Forced, because a language change alters the labels but not the ids, and an unforced call
    // would see an equal list and return.
    PopulateButtonsList(true);
    PopulateSegmentsList();
    UpdateProfileUI(false);
    UpdateVersionNumber();
    if (auto* settings = Retrieve<SettingsProxy>()) {
        // The three lists are filled from one vector, so a given position names the same country
        // in each of them.
        const std::vector<std::string> countries = settings->GetCountryNamesList();
        menu->PopulateCountriesList(countries);
        menu->PopulateNewKorvaniAccountCountriesList(countries);
        menu->PopulateSocialRegistrationCountriesList(countries);
    }
    std::vector<std::string> titles;
    // The titles arrive as one text separated by commas and are split here. "Mr,Ms" gives two
    // titles; "Mr, Ms" gives "Mr" and " Ms", as spaces aren't trimmed. An empty text gives no
    // titles at all.
    std::istringstream list(SignInText("REGISTRATION_TITLES"));
    for (std::string title; std::getline(list, title, ',');) {
        titles.push_back(title);
    }
    menu->PopulateTitlesList(titles);
    HandleLoginChanged();
}

// Joins the parts that are available into one line. For example, build 1.2, asset file version 34,
// structure version 5 and country Italy give "1.2 / 34 (5) / Italy". It is called again when the
// manifest data or the language changes, since either can alter a part.
void MainMenuMediator::UpdateVersionNumber()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    std::string version;
    if (auto* catalogue = Retrieve<ProductDataProxy>()) {
        version = catalogue->BuildInfo.GetVersionString();
    }
    if (auto* assets = Retrieve<AssetManagerProxy>()) {
        version += " / " + assets->GetAssetFileVersion() + " (" + assets->GetAssetFileStructureVersion() + ")";
    }
    auto* settings = Retrieve<SettingsProxy>();
    auto* texts = Retrieve<LocalizationProxy>();
    if (settings && texts) {
        // The country is added only if the current id is known and has a name, so the line doesn't
        // end in an empty separator.
        if (const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID());
            country && !country->CountryName.empty()) {
            version += " / " + country->CountryName;
        }
    }
    menu->SetVersionNumber(version);
}

} // namespace Bikeloft

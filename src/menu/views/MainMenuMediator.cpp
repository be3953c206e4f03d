#include "src/menu/views/MainMenuMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Waits.h"
#include "platform/text/Utf8.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/text/Replace.h"
#include "src/app/login/DeviceAuthorizationResponseParams.h"
#include "src/app/login/LoginCredentialsVO.h"
#include "src/app/login/NewKorvaniAccountVO.h"
#include "src/app/login/LoginEvent.h"
#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/ApplicationStateProxy.h"
#include "src/app/model/ApplicationSubState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/app/model/ViewNotes.h"
#include "src/app/settings/SettingsProxy.h"
#include "src/app/utils/MessageUtility.h"
#include "src/app/utils/ProfileUtility.h"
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
#include "src/worldmap/notes/WorldMapViewNote.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace Bikeloft {

MenuState MainMenuMediator::_currentMenuState = MenuState::Close;

namespace {

MainMenuBehavior::Entry MakeEntry(const char* aId, const char* aLabelId, const char* aImage)
{
    return std::make_shared<WidgetData>(
        WidgetData{{"id", aId}, {"labelId", aLabelId}, {"image", aImage}, {"label", ""}});
}

std::string IdOf(const MainMenuBehavior::Entry& aEntry)
{
    const auto id = aEntry ? aEntry->find("id") : WidgetData::const_iterator();
    return aEntry && id != aEntry->end() ? id->second : std::string();
}

} // namespace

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

void MainMenuMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(BikeloftNotes::MENU_STATE_UPDATED, &MainMenuMediator::HandleMenuStateChanged)
        .On(ViewNotes::LOGIN_EVENT, &MainMenuMediator::HandleLoginEvent)
        .On(BikeloftNotes::GARAGE_SCREENSHOTS_UPDATED,
            [this](const std::shared_ptr<UpdateGarageParams>&) {
                // No sender asks on the menu's behalf yet (its source would be the main menu).
            })
        .On(WorldMapView::Note::WORLD_MAP_SEGMENT_UPDATED, &MainMenuMediator::HandleSegmentChangedWorldMap)
        // Consumed: the menu acts on the popup's close instead.
        .On(BikeloftNotes::DEALER_CREDENTIALS_MATCHED, [](const std::int32_t&) {})
        .On(BikeloftNotes::MANIFEST_DATA_LOADED,
            [this] {
                UpdateVersionNumber();
                PopulateSegmentsList();
            })
        .On(ModelNotes::MODEL_ASSETS_UPDATED,
            [this](const std::shared_ptr<AssetManagerRequestResult>&) {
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
    _menu = Engine::Ref<MainMenuBehavior>(view->GetComponentInChildren<MainMenuBehavior>(true));
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OnButtonClick = [this](const std::string& aId) { OnButtonClick(aId); };
        menu->OnButtonToggled = [this](const std::string& aName, bool aOn) { OnButtonToggled(aName, aOn); };
        menu->OnCountrySelectionChanged = [this](int aIndex) { OnCountryChanged(aIndex); };
        menu->OnLanguageSelectionChanged = [this](int aCountry, int aLanguage) {
            OnLanguageChanged(aCountry, aLanguage);
        };
        if (auto* animator = view->GetComponentInChildren<MainMenuAnimator>(true)) {
            animator->IsSignedIn = [] { return WebApiProxy::isLoggedIn(true); };
        }
        UpdateVersionNumber();
    }
    _downloadHub = Engine::Ref<DownloadHubBehavior>(view->GetComponentInChildren<DownloadHubBehavior>(true));
    if (DownloadHubBehavior* hub = _downloadHub.Get()) {
        hub->OnButtonClick = [this](const std::string& aId) { OnButtonClick(aId); };
        hub->OnDownloadModels = [this](int aIndex) { OnDownloadModels(aIndex); };
        hub->OnDeleteModels = [this](int aIndex) { OnDeleteModels(aIndex); };
    }
    SendNotification(BikeloftNotes::LOGIN_RESTORE);
    HandleLocaleUpdated();
}

void MainMenuMediator::HandleProductDataLoaded()
{
    BaseViewMediator::HandleProductDataLoaded();
    ShowView(true);
    HandleMenuStateChanged(MenuState::Close);
    PopulateSegmentsList();
}

void MainMenuMediator::PopulateSegmentsList()
{
    auto* segments = Retrieve<SegmentAssetsProxy>();
    DownloadHubBehavior* hub = _downloadHub.Get();
    if (!segments || !hub) {
        return;
    }
    _segmentsStatus = segments->GetSegmentsStatus();
    hub->PopulateSegmentItems(_segmentsStatus);
}

void MainMenuMediator::OnDownloadModels(int aIndex)
{
    PlayGenericButtonSound(false);
    SendDownloadDeleteNotification(aIndex, true);
}

void MainMenuMediator::OnDeleteModels(int aIndex)
{
    PlayGenericButtonSound(false);
    SendDownloadDeleteNotification(aIndex, false);
}

void MainMenuMediator::SendDownloadDeleteNotification(int aIndex, bool aDownload)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_segmentsStatus.size()) || !_segmentsStatus[aIndex]) {
        return;
    }
    const SegmentAssetsStatusVO& status = *_segmentsStatus[static_cast<std::size_t>(aIndex)];
    auto params = std::make_shared<DownloadDeleteModelsParams>();
    params->Segment = status.Segment;
    params->Mode =
        aDownload ? DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS : DownloadDeleteModelsMode::MODE_DELETE_MODELS;
    params->SegmentName = status.LongName;
    params->SegmentColor = status.SegmentColor;
    params->BikeAssetsStatus = status.SegmentBikes;
    params->AdditionalDownloadSize = status.DependencySize;
    params->TotalAdditionalDownloadSize = status.TotalDependencySize;
    SendNotification(ViewNotes::SHOW_DOWNLOAD_DELETE_MODELS_POPUP, params);
}

Segments MainMenuMediator::CurrentSegmentId() const
{
    const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment();
    return segment ? segment->SegmentID : Segments::NONE;
}

void MainMenuMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    _currentState = std::move(aState);
    if (!_menu || !_currentState || _currentState->State != ApplicationState::HOME) {
        return;
    }
    if (CurrentSegmentId() == Segments::NONE) {
        auto* catalogue = Retrieve<ProductDataProxy>();
        auto* data = Retrieve<DataProxy>();
        if (catalogue && data) {
            SetCurrentSegment(catalogue->GetSegmentByEnum(data->GetCurrentSegment()));
        }
    }
    PopulateButtonsList(false);
}

void MainMenuMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO>)
{
    PopulateButtonsList(false);
}

void MainMenuMediator::HandleSegmentChangedWorldMap(Segments aSegment)
{
    if (auto* catalogue = Retrieve<ProductDataProxy>(); catalogue && catalogue->IsComplete()) {
        SetCurrentSegment(catalogue->GetSegmentByEnum(aSegment));
    }
    PopulateButtonsList(false);
}

std::vector<MainMenuBehavior::Entry>
MainMenuMediator::TrimButtonsList(Segments aSegment, const std::vector<MainMenuBehavior::Entry>& aEntries) const
{
    std::set<std::string> hide;
    const bool cityView = _currentState && _currentState->State == ApplicationState::HOME &&
                          (_currentState->SubState == ApplicationSubState::CITY_OVERVIEW ||
                           _currentState->SubState == ApplicationSubState::CITY_PARENT);
    if (aSegment == Segments::NONE || cityView) {
        hide.insert({"bike_loft", "shop_crafts"});
    } else if (aSegment != Segments::VINTARO) {
        hide.insert("shop_crafts");
    } else if (auto* web = Retrieve<WebApiProxy>(); web && web->GetShopcraftUrl().empty()) {
        hide.insert("shop_crafts");
    }
    const bool dealer = ProfileUtility::IsDealerLoggedIn();
    if (!dealer) {
        hide.insert("enter_transfer_code");
        hide.insert("feedback_form");
    } else {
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
        const std::string id = IdOf(entry);
        if (!id.empty() && !hide.contains(id)) {
            shown.push_back(entry);
        }
    }
    return shown;
}

void MainMenuMediator::PopulateButtonsList(bool aForce)
{
    const std::vector<MainMenuBehavior::Entry> shown = TrimButtonsList(CurrentSegmentId(), _buttonData);
    MainMenuBehavior* menu = _menu.Get();
    if (!aForce && menu) {
        const std::vector<MainMenuBehavior::Entry>& current = menu->ButtonData();
        const bool same = current.size() == shown.size() &&
                          std::equal(current.begin(), current.end(), shown.begin(),
                                     [](const auto& aLeft, const auto& aRight) { return IdOf(aLeft) == IdOf(aRight); });
        if (same) {
            return;
        }
    }
    auto* texts = Retrieve<LocalizationProxy>();
    if (!texts) {
        return;
    }
    for (const MainMenuBehavior::Entry& entry : shown) {
        if (const auto labelId = entry->find("labelId"); labelId != entry->end()) {
            (*entry)["label"] = texts->GetText(labelId->second, "NA");
        }
    }
    if (menu) {
        menu->PopulateButtonsList(shown);
    }
}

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
        menu->ResetKorvaniLoginCredentials();
        menu->SwitchToKorvaniCredentials(true);
        menu->ExpandLoginArea(true);
        break;
    case MenuState::OpenSocialLoginRegistration: {
        menu->SwitchToKorvaniCredentials(false);
        menu->OpenCreateAnAccountView(true, 3);
        menu->ExpandLoginArea(true);
        const auto* profile = Retrieve<UserProfileProxy>();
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
        if (_hasReceivedDeviceResponse) {
            _hasReceivedDeviceResponse = false;
            SendNotification(BikeloftNotes::LOGIN_CANCEL);
        }
        break;
    default:
        break;
    }
    if (aState == MenuState::Close) {
        _menuStateHistory.clear();
    } else if (_menuStateHistory.empty() || _menuStateHistory.back() != aState) {
        _menuStateHistory.push_back(aState);
        if (Engine::GameObject* view = GetViewObject()) {
            view->GetTransform()->SetAsLastSibling();
        }
    }
    if (auto* states = Retrieve<ApplicationStateProxy>()) {
        menu->UpdateOneModelToggle(states->GetOneModelMode());
    }
}

void MainMenuMediator::GoMenuStateBack()
{
    MenuState target = MenuState::Close;
    if (_menuStateHistory.size() >= 2) {
        target = _menuStateHistory[_menuStateHistory.size() - 2];
        _menuStateHistory.resize(_menuStateHistory.size() - 2);
    }
    RequestMenuState(target);
}

void MainMenuMediator::RequestState(const std::string& aState, const std::string& aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, std::make_shared<AppStateVO>(aState, aSubState));
}

void MainMenuMediator::RequestMenuState(MenuState aState)
{
    SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, aState);
}

void MainMenuMediator::OnButtonClick(const std::string& aId)
{
    PlayGenericButtonSound(false);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_MENU, TrackerUtil::ACTION_BUTTON, aId);
    if (aId == "city_map") {
        auto* states = Retrieve<ApplicationStateProxy>();
        const std::shared_ptr<AppStateVO> state = states ? states->GetState() : nullptr;
        const bool home = state && state->State == ApplicationState::HOME;
        if (home && state->SubState != ApplicationSubState::CITY_OVERVIEW) {
            RequestState(ApplicationState::HOME, ApplicationSubState::CITY_OVERVIEW);
        } else if (!home) {
            RequestState(ApplicationState::HOME, ApplicationSubState::CITY_RETURN_FROM_MENU);
        }
        RequestMenuState(MenuState::Close);
    } else if (aId == "bike_loft") {
        if (const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment()) {
            SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, segment->SegmentID);
        }
        RequestMenuState(MenuState::Close);
        if (_currentState && _currentState->State == ApplicationState::BIKE_LOFT) {
            SendNotification(BikeloftNotes::API_GET_ALL_CONFIGS);
        } else {
            SendNotification(WorldMapView::Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT);
            RequestState(ApplicationState::BIKE_LOFT, ApplicationSubState::DEFAULT);
        }
    } else if (aId == "find_dealer") {
        RequestState(ApplicationState::FIND_DEALERS, ApplicationSubState::DEFAULT);
        RequestMenuState(MenuState::Close);
    } else if (aId == "shop_crafts") {
        RequestState(ApplicationState::SHOP_CRAFT, ApplicationSubState::DEFAULT);
        RequestMenuState(MenuState::Close);
    } else if (aId == "download_hub") {
        RequestMenuState(MenuState::OpenDownloadHub);
    } else if (aId == "enter_transfer_code") {
        RequestMenuState(MenuState::Close);
        const Segments segment = CurrentSegmentId();
        if (segment != Segments::NONE && MessageUtility::IsGarageFull(segment)) {
            auto* texts = Retrieve<LocalizationProxy>();
            auto text = [texts](const char* aKey) { return texts ? texts->GetText(aKey, "NA") : std::string("NA"); };
            auto box = std::make_shared<MessageBoxParams>();
            box->Body = Text::ReplaceAll(text("GARAGE_FULL"), "{0}", std::to_string(GARAGE_FULL_COUNT));
            box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO;
            box->ButtonLabels = std::map<std::uint32_t, std::string>{
                {MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES, text("MESSAGE_BOX_BIKE_LOFT")},
                {MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_NO, text("MESSAGE_BOX_OK")}};
            box->ResizeByTextSize = true;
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
    } else if (aId == "feedback_form") {
        SendNotification(ViewNotes::SHOW_FEEDBACK_FORM_POPUP);
    } else if (aId == "settings") {
        RequestMenuState(MenuState::OpenSettings);
    } else if (aId == "logout") {
        HandleCustomButton("logout");
    } else if (aId == "sign_in") {
        SignIn();
    } else if (aId == "edit_profile" || aId == "add_profile_img" || aId == "delete_profile") {
        if (auto* web = Retrieve<WebApiProxy>()) {
            OpenProfilePage(aId == "delete_profile" ? web->GetDeleteProfileUrl() : web->GetEditProfileUrl());
            RequestMenuState(MenuState::Close);
        }
    } else if (aId == "check_for_updates") {
        SendNotification(ModelNotes::REQUEST_FORCE_UPDATE_ASSETS);
    } else if (aId == "offline_storage") {
        SendNotification(ServiceNotes::REQUEST_UPDATE_OFFLINE_STORAGE_QUEUE, std::optional<bool>(true));
    } else if (aId == "reset_tutorials") {
        if (auto* profile = Retrieve<UserProfileProxy>()) {
            profile->ResetTutorials();
        }
        if (auto* texts = Retrieve<LocalizationProxy>()) {
            auto box = std::make_shared<MessageBoxParams>();
            box->Body = texts->GetText("SETTINGS_RESET_TUTORIALS_QUESTION", "NA");
            box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
            box->ResizeByTextSize = true;
            box->ID = "reset_tutorials";
            SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        }
    } else if (aId == "terms_and_conditions" || aId == "new_account_terms_and_conditions") {
        auto* settings = Retrieve<SettingsProxy>();
        auto* texts = Retrieve<LocalizationProxy>();
        if (settings && texts) {
            if (const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID())) {
                // From the settings document: https only.
                UrlOpener::OpenPage(country->TermsUrl);
            }
        }
    } else if (aId == "download_hub_back" || aId == "sign_in_back" || aId == "korvani_login_back") {
        GoMenuStateBack();
    } else if (aId == "device_authorization_back") {
        // Forgotten first: a back that closes the menu must not cancel twice.
        _hasReceivedDeviceResponse = false;
        GoMenuStateBack();
        SendNotification(BikeloftNotes::LOGIN_CANCEL);
    } else if (aId == "login_with_facebook") {
        SendNotification(BikeloftNotes::LOGIN_WITH_FACEBOOK);
    } else if (aId == "login_with_google_plus") {
        SendNotification(BikeloftNotes::LOGIN_WITH_GOOGLE);
    } else if (aId == "login_with_korvani_account") {
        RequestMenuState(MenuState::OpenLogin);
    } else if (aId == "korvani_login_now") {
        LoginWithKorvaniCredentials();
    } else if (aId == "social_registration_send") {
        SendSocialRegistration();
    } else if (aId == "create_an_account" || aId == "new_account_back_2") {
        if (MainMenuBehavior* menu = _menu.Get()) {
            menu->OpenCreateAnAccountView(true, 0);
        }
    } else if (aId == "new_account_back_1") {
        _newKorvaniAccountData.reset();
        if (MainMenuBehavior* menu = _menu.Get()) {
            menu->OpenCreateAnAccountView(false, 0);
        }
    } else if (aId == "new_account_next") {
        CheckNewKorvaniAcountUsernameAvailability();
    } else if (aId == "new_account_send") {
        SendNewKorvaniAccountData();
    } else if (aId == "new_account_back_3") {
        if (_newKorvaniAccountSendDataSuccess) {
            RequestMenuState(MenuState::Close);
        } else if (MainMenuBehavior* menu = _menu.Get()) {
            menu->OpenCreateAnAccountView(true, 1);
        }
    } else if (aId == "new_account_back_4") {
        RequestMenuState(MenuState::Close);
    } else if (aId == "forgot_password") {
        if (MainMenuBehavior* menu = _menu.Get()) {
            menu->OpenForgotPasswordView(true, 0);
        }
    } else if (aId == "forgot_password_send") {
        SendForgotPasswordEmail();
    } else if (aId == "forgot_password_back_1") {
        if (MainMenuBehavior* menu = _menu.Get()) {
            menu->OpenForgotPasswordView(false, 0);
        }
    } else if (aId == "forgot_password_back_2") {
        if (_forgotPasswordSendEmailSuccess) {
            RequestMenuState(MenuState::Close);
        } else if (MainMenuBehavior* menu = _menu.Get()) {
            menu->OpenForgotPasswordView(true, 0);
        }
    } else if (aId == "settings_back") {
        GoMenuStateBack();
        if (MainMenuBehavior* menu = _menu.Get()) {
            menu->CloseCountriesList();
            menu->CloseLanguagesList();
        }
    }
}

void MainMenuMediator::OnButtonToggled(const std::string& aName, bool aOn)
{
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("CONFIGURATOR_WHEEL_LIST", false, "", "Music", -1.0f));
    if (aName == "audio" || aName == "eventMode") {
        if (auto* profile = Retrieve<UserProfileProxy>(); profile && profile->UserSettings) {
            (aName == "audio" ? profile->UserSettings->AudioOn : profile->UserSettings->EventMode) = aOn;
            profile->SaveSettings();
        }
        SendNotification(
            aName == "audio" ? BikeloftNotes::AUDIO_OPTION_CHANGED : BikeloftNotes::EVENT_MODE_OPTION_CHANGED, aOn);
    } else if (aName == "oneModelMode") {
        SendNotification(ViewNotes::SHOW_CREDENTIALS_POPUP,
                         static_cast<std::int32_t>(aOn ? CredentialsViewBehavior::OpenOneUnitMode
                                                       : CredentialsViewBehavior::CloseOneUnitMode));
    }
}

void MainMenuMediator::SignIn()
{
    if (ProfileUtility::IsEventMode()) {
        RequestMenuState(MenuState::OpenLogin);
        return;
    }
    RequestMenuState(MenuState::Close);
    SendNotification(BikeloftNotes::LOGIN_START, std::shared_ptr<LoginCredentialsVO>());
}

void MainMenuMediator::OpenProfilePage(const std::optional<std::string>& aUrl)
{
    if (!aUrl || aUrl->empty()) {
        AppLogger::LogWarning("MainMenuMediator: no profile page configured");
        return;
    }
    UrlOpener::OpenPage(*aUrl);
}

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

void MainMenuMediator::OnLogoutClick(const std::string&, std::uint32_t aResult)
{
    if (aResult != MessageBoxBehavior::RESULT_YES) {
        return;
    }
    SendNotification(BikeloftNotes::LOGIN_LOGOUT);
    RequestMenuState(MenuState::Close);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_USER, TrackerUtil::ACTION_LOGOUT, "1");
}

void MainMenuMediator::UpdateProfileUI(bool aForceImage)
{
    const bool signedIn = WebApiProxy::isLoggedIn(true);
    MainMenuBehavior* menu = _menu.Get();
    auto* web = Retrieve<WebApiProxy>();
    auto* profile = Retrieve<UserProfileProxy>();
    if (signedIn && web && profile && menu) {
        AccountSession& account = web->GetAccount();
        const bool user = web->userType == WebApiProxy::USER_TYPE::TYPE_USER || ProfileUtility::IsOfflineDealer();
        const std::string name = user ? account.getName() : account.DealerName();
        menu->SetProfileUI(name, profile->GetProfileImagePath(true).value_or(""), aForceImage);
    }
    if (menu) {
        menu->ShowProfile(signedIn);
    }
}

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
        application->InvokeNextUpdate([this] { UpdateUI(); });
    }
    if (event == LoginEvent::EVENT_LOGGED_OUT) {
        SendNotification(BikeloftNotes::REQUEST_AVAILABLE_SEGMENTS_CHANGE, std::vector<std::string>());
    }
    HandleLoginChanged();
}

void MainMenuMediator::UpdateUI()
{
    PopulateButtonsList(false);
    UpdateProfileUI(false);
}

std::vector<std::string> MainMenuMediator::LanguageNames(const CountryData* aCountry) const
{
    std::vector<std::string> names;
    auto* texts = Retrieve<LocalizationProxy>();
    if (!aCountry || !texts) {
        return names;
    }
    for (const LocaleData& locale : aCountry->AvailableLocales) {
        // A language the document names no key for shows its code.
        const std::string name = locale.Name.value_or(locale.Locale);
        names.push_back(texts->GetText(name, name));
    }
    return names;
}

void MainMenuMediator::HandleLoginChanged()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    // A refresh closes the menu through the state proxy, which would otherwise keep Open
    // and drop the next tap on the menu button as unchanged.
    if (menu->GetAnimState() != 0) {
        RequestMenuState(MenuState::Close);
    }
    int countryIndex = -1;
    int languageIndex = -1;
    auto* settings = Retrieve<SettingsProxy>();
    auto* texts = Retrieve<LocalizationProxy>();
    if (settings && texts) {
        countryIndex = settings->GetCountryIndexByID(texts->GetCurrentCountryID());
        languageIndex = settings->GetLanguageIndexByID(texts->GetCurrentCountryID(), texts->GetCurrentLocaleID());
    }
    // An unknown current country gives an empty list, which stays disabled.
    menu->PopulateLanguagesList(
        LanguageNames(settings && texts ? settings->GetCountryDataByID(texts->GetCurrentCountryID()).get() : nullptr));
    const auto* profile = Retrieve<UserProfileProxy>();
    const auto* states = Retrieve<ApplicationStateProxy>();
    const bool audio = !profile || !profile->UserSettings || profile->UserSettings->AudioOn;
    const bool eventMode = profile && profile->UserSettings && profile->UserSettings->EventMode;
    menu->UpdateSettingsUI(audio, states && states->GetOneModelMode(), countryIndex, languageIndex,
                           !ProfileUtility::IsDealerLoggedIn(), eventMode);
    const bool dealer = ProfileUtility::IsDealerLoggedIn() || ProfileUtility::IsOfflineDealer();
    menu->SetEventMode(dealer);
    PopulateUpdateButtonStatus();
    menu->SetOneModeButtonVisibility(dealer);
}

void MainMenuMediator::OnCountryChanged(int aIndex)
{
    AppLogger::Log("Country Changed :: Populate languages list");
    PlayGenericButtonSound(false);
    auto* settings = Retrieve<SettingsProxy>();
    auto* texts = Retrieve<LocalizationProxy>();
    if (!settings || !texts) {
        return;
    }
    const auto country = settings->GetCountryDataByIndex(aIndex);
    if (!country) {
        return;
    }
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->PopulateLanguagesList(LanguageNames(country.get()));
    }
    // The locale update that follows rebuilds the menu and closes it.
    SendNotification(LocalizationNotes::REQUEST_LOCALE_UPDATE,
                     std::make_shared<LocaleVO>(country->ID, country->DefaultLocale));
}

void MainMenuMediator::OnLanguageChanged(int aCountryIndex, int aLanguageIndex)
{
    PlayGenericButtonSound(false);
    auto* settings = Retrieve<SettingsProxy>();
    auto* texts = Retrieve<LocalizationProxy>();
    if (!settings || !texts) {
        return;
    }
    const auto country = settings->GetCountryDataByIndex(aCountryIndex);
    if (!country || aLanguageIndex < 0 || aLanguageIndex >= static_cast<int>(country->AvailableLocales.size())) {
        return;
    }
    const LocaleData& locale = country->AvailableLocales[static_cast<std::size_t>(aLanguageIndex)];
    if (locale.Locale == texts->GetCurrentLocaleID()) {
        return;
    }
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("NOTIFICATIONS_YES", false, "", "Music", -1.0f));
    RequestMenuState(MenuState::Close);
    SendNotification(LocalizationNotes::REQUEST_LOCALE_UPDATE, std::make_shared<LocaleVO>(country->ID, locale.Locale));
}

void MainMenuMediator::HandleOfflineStorageQueueChanged(const std::shared_ptr<OfflineStorageStatusParams>& aStatus)
{
    if (aStatus) {
        AppLogger::LogWarning("HandleOfflineStorageQueueChanged: isRunning: {0} - count: {1}",
                              aStatus->IsRunning ? "True" : "False", aStatus->Count);
    }
    _offlineStorageStatus = aStatus;
    PopulateUpdateButtonStatus();
}

void MainMenuMediator::PopulateUpdateButtonStatus()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    const bool showQueue = _offlineStorageStatus && WebApiProxy::isLoggedIn(true);
    std::string label;
    bool enabled = false;
    if (showQueue) {
        auto* texts = Retrieve<LocalizationProxy>();
        auto text = [texts](const char* aKey, const char* aFallback) {
            return texts ? texts->GetText(aKey, aFallback) : std::string(aFallback);
        };
        const OfflineStorageStatusParams& status = *_offlineStorageStatus;
        if (status.Count <= 0) {
            label = text("OFFLINE_BUTTON_NO_ITEMS", "No items to send");
        } else if (status.IsRunning && !status.IsConnected) {
            label = text("OFFLINE_BUTTON_NO_CONNECTION", "No connection:\n{0} remaining");
        } else if (status.IsRunning) {
            label = status.IsDelayed ? text("OFFLINE_BUTTON_WAITING", "Waiting for response:\n{0} remaining")
                                     : text("OFFLINE_BUTTON_SENDING", "Sending:\n{0} remaining");
        } else {
            label = text("OFFLINE_BUTTON_SEND_ITEMS", "Send items ({0})");
            enabled = true;
        }
        label = Text::ReplaceAll(label, "{0}", std::to_string(status.Count));
    }
    menu->ShowCheckForUpdatesButton(ProfileUtility::IsDealerLoggedIn(), showQueue, enabled, label);
}

void MainMenuMediator::HandleCloseCredentialsPopup(std::int32_t aAction)
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    if (aAction == CredentialsViewBehavior::CloseOneUnitMode) {
        menu->UpdateOneModelToggle(true);
    } else if (aAction == CredentialsViewBehavior::OpenOneUnitMode) {
        menu->UpdateOneModelToggle(false);
    }
}

MainMenuBehavior::TextTable MainMenuMediator::BuildTexts() const
{
    auto* texts = Retrieve<LocalizationProxy>();
    auto text = [texts](const char* aKey, const char* aFallback = "NA") {
        return texts ? texts->GetText(aKey, aFallback) : std::string(aFallback);
    };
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
    PopulateButtonsList(true);
    PopulateSegmentsList();
    UpdateProfileUI(false);
    UpdateVersionNumber();
    if (auto* settings = Retrieve<SettingsProxy>()) {
        const std::vector<std::string> countries = settings->GetCountryNamesList();
        menu->PopulateCountriesList(countries);
        menu->PopulateNewKorvaniAccountCountriesList(countries);
        menu->PopulateSocialRegistrationCountriesList(countries);
    }
    std::vector<std::string> titles;
    std::istringstream list(SignInText("REGISTRATION_TITLES"));
    for (std::string title; std::getline(list, title, ',');) {
        titles.push_back(title);
    }
    menu->PopulateTitlesList(titles);
    HandleLoginChanged();
}

// ---- The sign-in pages ----

std::string MainMenuMediator::SignInText(const std::string& aKey) const
{
    auto* texts = Retrieve<LocalizationProxy>();
    return texts ? texts->GetText(aKey, "NA") : std::string("NA");
}

void MainMenuMediator::HandleKeyboardReturnPressed()
{
    if (IsActive && _currentMenuState == MenuState::OpenLogin) {
        OnButtonClick("korvani_login_now");
    }
}

void MainMenuMediator::HandleDeviceAuthorization(const std::shared_ptr<DeviceAuthorizationResponseParams>& aParams)
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu || !aParams) {
        return;
    }
    _hasReceivedDeviceResponse = true;
    menu->UpdateDeviceAuthorizationResponse(aParams->verificationUrl, aParams->userCode);
    menu->SwitchToKorvaniCredentials(false);
    menu->ExpandLoginArea(true);
    menu->ShowDeviceAuthorizationLayer(true);
}

void MainMenuMediator::ValidateCredentials(const std::string& aEmail, const std::string& aPassword, int& aEmailError,
                                           int& aPasswordError)
{
    aPasswordError = aPassword.empty() ? 1 : 0;
    aEmailError = aEmail.empty() ? 1 : (DataValidationUtility::IsValidEmailAddress(aEmail) ? 0 : 2);
}

void MainMenuMediator::ValidateNewKorvaniAccountCredentials_1(const std::string& aUserName,
                                                              const std::string& aPassword,
                                                              const std::string& aRepeatedPassword, int& aUserNameError,
                                                              int& aPasswordError, int& aRepeatedPasswordError)
{
    aUserNameError = 0;
    if (!DataValidationUtility::IsValidEmailAddress(aUserName)) {
        aUserNameError = 2;
    }
    if (aUserName.empty()) {
        aUserNameError = 1;
    }
    // Characters, not bytes: "é" is one.
    const std::size_t length = Text::Utf8::DecodeLossy(aPassword).size();
    aPasswordError = aPassword.empty() ? 1 : (length <= 5 ? 3 : 0);
    aRepeatedPasswordError = aRepeatedPassword.empty() ? 1 : 0;
    if (aPasswordError == 0 && aRepeatedPasswordError == 0 && aPassword != aRepeatedPassword) {
        aRepeatedPasswordError = 2;
    }
}

void MainMenuMediator::ValidateNewKorvaniAccountCredentials_2(const std::string& aFirstName,
                                                              const std::string& aLastName, const std::string& aDay,
                                                              const std::string& aMonth, const std::string& aYear,
                                                              bool aAccepted, int& aFirstNameError, int& aLastNameError,
                                                              int& aBirthDateError, int& aTermsAndConditionsError)
{
    aFirstNameError = aFirstName.empty() ? 1 : 0;
    aLastNameError = aLastName.empty() ? 1 : 0;
    aTermsAndConditionsError = aAccepted ? 0 : 3;
    const bool noDate = aDay.empty() && aMonth.empty() && aYear.empty();
    aBirthDateError = noDate || DataValidationUtility::IsValidDate(aDay, aMonth, aYear) ? 0 : 1;
}

void MainMenuMediator::LoginWithKorvaniCredentials()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    std::string userName;
    std::string password;
    menu->GetKorvaniLoginCredentials(userName, password);
    int userNameError = 0;
    int passwordError = 0;
    ValidateCredentials(userName, password, userNameError, passwordError);
    if (userNameError != 0 || passwordError != 0) {
        if (Retrieve<LocalizationProxy>()) {
            const std::string prefix = "IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_";
            menu->SetKorvaniLoginInputErrors(userNameError ? SignInText(prefix + std::to_string(userNameError)) : "",
                                             passwordError ? SignInText(prefix + std::to_string(passwordError)) : "",
                                             userNameError != 0, passwordError != 0);
        }
        return;
    }
    menu->SetKorvaniLoginInputErrors("", "", false, false);
    auto credentials = std::make_shared<LoginCredentialsVO>(std::move(userName), std::move(password));
    // Closing empties the form; the record is the only copy of the password.
    RequestMenuState(MenuState::Close);
    SendNotification(BikeloftNotes::LOGIN_START, credentials);
}

void MainMenuMediator::StartLoading(const char* aTag)
{
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(aTag));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0, false, "", ""));
}

void MainMenuMediator::StartRoutine(void (MainMenuMediator::*aStep)())
{
    auto* application = Retrieve<ApplicationProxy>();
    if (!application) {
        // Nothing would ever run it: the indicator must not stay open.
        (this->*aStep)();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    application->StartCoroutine(Engine::RoutineFactory([this, alive, aStep]() -> Engine::Routine {
        if (alive.expired()) {
            co_return;
        }
        (this->*aStep)();
        co_await Engine::WaitForNextFrame{};
    }));
}

void MainMenuMediator::AnswerAtNextFrame(void (MainMenuMediator::*aHandler)(const std::string&))
{
    static const std::string NO_SERVICE = "no account service";
    auto* application = Retrieve<ApplicationProxy>();
    if (!application) {
        (this->*aHandler)(NO_SERVICE);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    application->InvokeNextUpdate([this, alive, aHandler] {
        if (!alive.expired()) {
            (this->*aHandler)(NO_SERVICE);
        }
    });
}

void MainMenuMediator::CheckNewKorvaniAcountUsernameAvailability()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    std::string userName;
    std::string password;
    std::string repeated;
    menu->GetNewKorvaniAccountCredentials(userName, password, repeated);
    int userNameError = 0;
    int passwordError = 0;
    int repeatedError = 0;
    ValidateNewKorvaniAccountCredentials_1(userName, password, repeated, userNameError, passwordError, repeatedError);
    if (userNameError != 0 || passwordError != 0 || repeatedError != 0) {
        if (Retrieve<LocalizationProxy>()) {
            auto text = [this](const char* aPrefix, int aCode) {
                return aCode ? SignInText(aPrefix + std::to_string(aCode)) : std::string();
            };
            menu->SetNewKorvaniAccountInputErrors_1(text("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_", userNameError),
                                                    text("CHANGE_PASSWORD_VIEW_ERROR_", passwordError),
                                                    text("CHANGE_PASSWORD_VIEW_ERROR_", repeatedError),
                                                    userNameError != 0, passwordError != 0, repeatedError != 0);
        }
        return;
    }
    menu->SetNewKorvaniAccountInputErrors_1("", "", "", false, false, false);
    StartLoading("CheckUsernameAvailability");
    if (Retrieve<WebApiProxy>()) {
        _checkUserNameAvailabilityResult = false;
        _newKorvaniAccountData = std::make_shared<NewKorvaniAccountVO>();
        _newKorvaniAccountData->UserName = std::move(userName);
        _newKorvaniAccountData->Password = std::move(password);
    }
    AnswerAtNextFrame(&MainMenuMediator::OnCheckUserNameAvailabilityError);
}

void MainMenuMediator::OnCheckUserNameAvailabilityCompleted(const std::string&)
{
    _checkUserNameAvailabilityResult = false;
    StartRoutine(&MainMenuMediator::CheckUserNameAvailabilitySuccess);
}

void MainMenuMediator::OnCheckUserNameAvailabilityError(const std::string& aError)
{
    AppLogger::LogWarning("Error : " + aError);
    _checkUserNameAvailabilityResult = true;
    StartRoutine(&MainMenuMediator::CheckUserNameAvailabilityError);
}

void MainMenuMediator::CheckUserNameAvailabilitySuccess()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("CheckUsernameAvailability"));
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->SetNewKorvaniAccountInputErrors_1(SignInText("REGISTRATION_USERNAME_UNAVAILABLE"), "", "", true, false,
                                                false);
    }
}

void MainMenuMediator::CheckUserNameAvailabilityError()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("CheckUsernameAvailability"));
    if (MainMenuBehavior* menu = _menu.Get(); menu && _checkUserNameAvailabilityResult) {
        menu->OpenCreateAnAccountView(true, 1);
    }
}

void MainMenuMediator::SendNewKorvaniAccountData()
{
    MainMenuBehavior* menu = _menu.Get();
    auto* texts = Retrieve<LocalizationProxy>();
    if (!menu || !texts) {
        return;
    }
    int titleIndex = -1;
    int countryIndex = -1;
    std::string firstName;
    std::string lastName;
    std::string day;
    std::string month;
    std::string year;
    bool accepted = false;
    menu->GetNewKorvaniAccountData(titleIndex, firstName, lastName, countryIndex, day, month, year, accepted);
    int firstNameError = 0;
    int lastNameError = 0;
    int birthDateError = 0;
    int termsError = 0;
    ValidateNewKorvaniAccountCredentials_2(firstName, lastName, day, month, year, accepted, firstNameError,
                                           lastNameError, birthDateError, termsError);
    if (firstNameError != 0 || lastNameError != 0 || birthDateError != 0 || termsError != 0) {
        auto text = [this](const char* aPrefix, int aCode) {
            return aCode ? SignInText(aPrefix + std::to_string(aCode)) : std::string();
        };
        menu->SetNewKorvaniAccountInputErrors_2(
            text("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_", firstNameError),
            text("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_", lastNameError),
            text("REGISTRATION_ERROR_", birthDateError), text("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_", termsError),
            firstNameError != 0, lastNameError != 0, birthDateError != 0, termsError != 0);
        return;
    }
    menu->SetNewKorvaniAccountInputErrors_2("", "", "", "", false, false, false, false);
    if (_newKorvaniAccountData) {
        NewKorvaniAccountVO& account = *_newKorvaniAccountData;
        account.Title = texts->GetRegistrationTitleCode(titleIndex);
        account.FirstName = firstName;
        account.LastName = lastName;
        if (auto* settings = Retrieve<SettingsProxy>()) {
            if (const auto country = settings->GetCountryDataByIndex(countryIndex)) {
                account.PublicationId = country->PublicationID;
            }
        }
        account.DateOfBirth.clear();
        if (!day.empty() && !month.empty() && !year.empty()) {
            const DateTimeFormatInfo& culture = CultureInfo::CurrentCulture().DateTimeFormat;
            const DateTime date(std::stoi(year), std::stoi(month), std::stoi(day));
            account.DateOfBirth = DateTimePattern::Format(date, culture.ShortDatePattern, culture).value_or("");
        }
        account.Accepted = accepted;
    }
    StartLoading("SendNewKorvaniAccountData");
    if (Retrieve<WebApiProxy>()) {
        _newKorvaniAccountSendDataSuccess = false;
    }
    AnswerAtNextFrame(&MainMenuMediator::OnSendNewKorvaniAccountError);
}

bool MainMenuMediator::IsSuccessAnswer(const std::string& aData)
{
    const nlohmann::json answer = Engine::ReadJsonLimited(aData, Engine::JsonKind::Document, "account answer", nullptr);
    if (!answer.is_object()) {
        return false;
    }
    const auto request = answer.find("request");
    return request != answer.end() && request->is_number_integer() && request->get<std::int64_t>() == 200;
}

void MainMenuMediator::OnSendNewKorvaniAccountCompleted(const std::string& aData)
{
    AppLogger::Log("Completed : " + aData);
    StartRoutine(IsSuccessAnswer(aData) ? &MainMenuMediator::SendNewKorvaniAccountDataSuccess
                                        : &MainMenuMediator::SendNewKorvaniAccountDataError);
}

void MainMenuMediator::OnSendNewKorvaniAccountError(const std::string& aError)
{
    AppLogger::LogWarning("Error : " + aError);
    StartRoutine(&MainMenuMediator::SendNewKorvaniAccountDataError);
}

void MainMenuMediator::SendNewKorvaniAccountDataSuccess()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("SendNewKorvaniAccountData"));
    _newKorvaniAccountSendDataSuccess = true;
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->ResetNewKorvaniAccountCredentials();
        menu->SetNewKorvaniAccountResult(true, SignInText("REGISTRATION_RESULT_SUCCESS"));
        menu->OpenCreateAnAccountView(true, 2);
    }
}

void MainMenuMediator::SendNewKorvaniAccountDataError()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("SendNewKorvaniAccountData"));
    _newKorvaniAccountSendDataSuccess = false;
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->SetNewKorvaniAccountResult(false, SignInText("REGISTRATION_RESULT_ERROR"));
        menu->OpenCreateAnAccountView(true, 2);
    }
}

void MainMenuMediator::SendForgotPasswordEmail()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu || !Retrieve<LocalizationProxy>()) {
        return;
    }
    std::string email;
    menu->GetForgotPasswordEmail(email);
    int emailError = 0;
    int ignored = 0;
    ValidateCredentials(email, "", emailError, ignored);
    if (emailError != 0) {
        menu->SetForgotPasswordInputErrors(
            SignInText("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_" + std::to_string(emailError)), true);
        return;
    }
    menu->SetForgotPasswordInputErrors("", false);
    StartLoading("SendForgotPasswordEmail");
    if (Retrieve<WebApiProxy>()) {
        _forgotPasswordSendEmailSuccess = false;
    }
    AnswerAtNextFrame(&MainMenuMediator::OnSendForgotPasswordEmailError);
}

void MainMenuMediator::OnSendForgotPasswordEmailCompleted(const std::string& aData)
{
    AppLogger::Log("Completed : " + aData);
    StartRoutine(IsSuccessAnswer(aData) ? &MainMenuMediator::SendForgotPasswordEmailSuccess
                                        : &MainMenuMediator::SendForgotPasswordEmailError);
}

void MainMenuMediator::OnSendForgotPasswordEmailError(const std::string& aError)
{
    AppLogger::LogWarning("Error : " + aError);
    StartRoutine(&MainMenuMediator::SendForgotPasswordEmailError);
}

void MainMenuMediator::SendForgotPasswordEmailSuccess()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("SendForgotPasswordEmail"));
    _forgotPasswordSendEmailSuccess = true;
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->ResetForgotPasswordView();
        menu->SetForgotPasswordResult(true, SignInText("FORGOT_PASSWORD_RESULT_SUCCESS"));
        menu->OpenForgotPasswordView(true, 1);
    }
}

void MainMenuMediator::SendForgotPasswordEmailError()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("SendForgotPasswordEmail"));
    _forgotPasswordSendEmailSuccess = false;
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->SetForgotPasswordResult(false, SignInText("FORGOT_PASSWORD_RESULT_ERROR"));
        menu->OpenForgotPasswordView(true, 1);
    }
}

void MainMenuMediator::SendSocialRegistration()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu || !Retrieve<LocalizationProxy>()) {
        return;
    }
    int countryIndex = -1;
    bool accepted = false;
    menu->GetSocialRegistrationData(countryIndex, accepted);
    if (!accepted) {
        menu->SetSocialRegistrationInputErrors(SignInText("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_3"), true);
        return;
    }
    menu->SetSocialRegistrationInputErrors("", false);
    auto* profile = Retrieve<UserProfileProxy>();
    if (profile && profile->socialLoginVO) {
        profile->socialLoginVO->agreed = true;
        if (auto* settings = Retrieve<SettingsProxy>()) {
            if (const auto country = settings->GetCountryDataByIndex(countryIndex)) {
                profile->socialLoginVO->publicationId = country->PublicationID;
            }
        }
    }
    SendNotification(BikeloftNotes::COMPLETE_SOCIAL_REGISTRATION);
}

void MainMenuMediator::ApplySignInPagesOnClose()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    menu->OpenCreateAnAccountView(false, 0);
    menu->ResetNewKorvaniAccountCredentials();
    menu->ResetSocialRegistrationView();
    menu->OpenForgotPasswordView(false, 0);
    menu->ResetForgotPasswordView();
    menu->ShowDeviceAuthorizationLayer(false);
    // A typed password never outlives the open menu.
    menu->ResetKorvaniLoginCredentials();
    _newKorvaniAccountData.reset();
}

nlohmann::json MainMenuMediator::Describe() const
{
    nlohmann::json menu;
    menu["state"] = MenuStates::Name(_currentMenuState);
    nlohmann::json history = nlohmann::json::array();
    for (MenuState state : _menuStateHistory) {
        history.push_back(MenuStates::Name(state));
    }
    menu["history"] = history;
    const MainMenuBehavior* view = _menu.Get();
    const MainMenuAnimator* animator = view ? view->GetAnimator() : nullptr;
    if (!view || !animator) {
        menu["view"] = nullptr;
        return menu;
    }
    menu["animatorState"] = animator->getState();
    menu["animState"] = animator->GetAnimState();
    menu["itemsAreaWidth"] = animator->GetItemsAreaWidth();
    menu["loginAreaWidth"] = animator->GetLoginAreaWidth();
    if (const UI::RectTransform* items = animator->ItemsArea.Get()) {
        menu["itemsAreaX"] = items->GetAnchoredPosition().x;
    }
    if (const UI::RectTransform* login = animator->LoginArea.Get()) {
        menu["loginAreaX"] = login->GetAnchoredPosition().x;
        menu["loginAreaCurrentWidth"] = login->GetRect().width;
    }
    nlohmann::json entries = nlohmann::json::array();
    for (const MainMenuBehavior::Entry& entry : view->ButtonData()) {
        entries.push_back({{"id", IdOf(entry)}, {"label", entry->count("label") ? entry->at("label") : ""}});
    }
    menu["entries"] = entries;
    nlohmann::json layers = nlohmann::json::array();
    for (const Engine::Ref<Engine::GameObject>* layer :
         {&animator->LoginLayer, &animator->ProfileLayer, &animator->SettingsButtonLayer, &animator->SignInLayer,
          &animator->SettingsLayer, &animator->DownloadHubLayer}) {
        const Engine::GameObject* object = layer->Get();
        const auto* group = object ? object->GetComponent<UI::CanvasGroup>() : nullptr;
        if (object && object->IsActiveInHierarchy() && group && group->GetBlocksRaycasts()) {
            layers.push_back(object->GetName());
        }
    }
    menu["activeLayers"] = layers;
    nlohmann::json errors = nlohmann::json::object();
    for (const auto& [element, text] : view->GetShownSignInErrors()) {
        errors[element] = text;
    }
    // Never the typed texts: a password field could be among them.
    menu["signIn"] = {
        {"page", view->GetActiveSignInPage()},
        {"errors", errors},
        {"deviceAnswer", _hasReceivedDeviceResponse},
        {"accountResult",
         view->NewAccountResultMessageLabel ? view->NewAccountResultMessageLabel->GetText() : std::string()},
        {"resetResult",
         view->ForgotPasswordResultMessageLabel ? view->ForgotPasswordResultMessageLabel->GetText() : std::string()},
        {"deviceDescription",
         view->DeviceAuthorizationDescription ? view->DeviceAuthorizationDescription->GetText() : std::string()},
        {"deviceCode",
         view->DeviceAuthorizationCodeField ? view->DeviceAuthorizationCodeField->GetText() : std::string()}};
    menu["version"] = view->VersionNumberLabel ? view->VersionNumberLabel->GetText() : std::string();
    return menu;
}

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
        if (const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID());
            country && !country->CountryName.empty()) {
            version += " / " + country->CountryName;
        }
    }
    menu->SetVersionNumber(version);
}

} // namespace Bikeloft

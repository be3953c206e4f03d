// The main menu's settings panel: its buttons and switches, the country and language lists, the update and offline queue buttons.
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

// Answers clicks on the settings panel and keeps its controls in step with the stored settings.
// RouteSettingsButton maps a button id to its handler, while switches and list choices arrive
// through OnButtonToggled, OnCountryChanged and OnLanguageChanged, which send the choice on as
// notes. HandleLoginChanged refills the panel from the proxies. It shares
// PopulateUpdateButtonStatus with HandleOfflineStorageQueueChanged, so the queue button is always
// worked out from the status last kept in _offlineStorageStatus and the current login. The menu
// view and the proxies are looked up at the time of use and tested for null.
bool MainMenuMediator::RouteSettingsButton(const std::string& aId)
{
    // The settings panel.
    static constexpr ButtonRoute<MainMenuMediator> kRoutes[] = {
        {"check_for_updates", &MainMenuMediator::OnCheckForUpdatesClick},
        {"offline_storage", &MainMenuMediator::OnOfflineStorageClick},
        {"reset_tutorials", &MainMenuMediator::OnResetTutorialsClick},
        {"settings_back", &MainMenuMediator::OnSettingsBackClick}};
    return RouteButton(*this, kRoutes, aId);
}

void MainMenuMediator::OnCheckForUpdatesClick()
{
    SendNotification(ModelNotes::REQUEST_FORCE_UPDATE_ASSETS);
}

void MainMenuMediator::OnOfflineStorageClick()
{
    SendNotification(ServiceNotes::REQUEST_UPDATE_OFFLINE_STORAGE_QUEUE, std::optional<bool>(true));
}

void MainMenuMediator::OnResetTutorialsClick()
{
    // The reset happens before the box goes up, and the box has only an OK button, so it reports
    // the reset and cannot cancel it. Without a LocalizationProxy the reset still happens, just
    // without a box.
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
}

void MainMenuMediator::OnSettingsBackClick()
{
    GoMenuStateBack();
    // An unfolded list would otherwise still be open when the panel is shown again.
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->CloseCountriesList();
        menu->CloseLanguagesList();
    }
}

void MainMenuMediator::OnButtonToggled(const std::string& aName, bool aOn)
{
    // Played for any switch, even one whose name matches no branch below.
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("CONFIGURATOR_WHEEL_LIST", false, "", "Music", -1.0f));
    // Both switches share one path. The value is stored and saved before the note goes out, so a
    // receiver that reads the profile finds the new value. For "audio" and false, AudioOn becomes
    // false, the settings are saved and AUDIO_OPTION_CHANGED carries false.
    if (aName == "audio" || aName == "eventMode") {
        if (auto* profile = Retrieve<UserProfileProxy>(); profile && profile->UserSettings) {
            (aName == "audio" ? profile->UserSettings->AudioOn : profile->UserSettings->EventMode) = aOn;
            profile->SaveSettings();
        }
        // Sent even when there was no profile or settings object to store the value in.
        SendNotification(
            aName == "audio" ? BikeloftNotes::AUDIO_OPTION_CHANGED : BikeloftNotes::EVENT_MODE_OPTION_CHANGED, aOn);
    } else if (aName == "oneModelMode") {
        // The mode itself does not change here. The popup is asked to handle the wanted action,
        // and HandleCloseCredentialsPopup can put the switch back using the same std::int32_t
        // action code.
        SendNotification(ViewNotes::SHOW_CREDENTIALS_POPUP,
                         static_cast<std::int32_t>(aOn ? CredentialsViewBehavior::OpenOneUnitMode
                                                       : CredentialsViewBehavior::CloseOneUnitMode));
    }
}

// Gives one name per locale, in the order of AvailableLocales. That order is a rule:
// OnLanguageChanged uses the row index directly as an index into AvailableLocales, so sorting or
// skipping entries here would select the wrong language. A null country or a missing
// LocalizationProxy gives an empty list.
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
        // The name is both key and fallback, so a key without a text shows itself and never an
        // empty row.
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
    // Both stay -1 unless SettingsProxy and LocalizationProxy are both present.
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
    // The defaults differ when there is no profile or no settings object: audio counts as on,
    // event mode as off.
    const bool audio = !profile || !profile->UserSettings || profile->UserSettings->AudioOn;
    const bool eventMode = profile && profile->UserSettings && profile->UserSettings->EventMode;
    // Comes after PopulateLanguagesList because languageIndex refers to a row of the list just
    // filled.
    menu->UpdateSettingsUI(audio, states && states->GetOneModelMode(), countryIndex, languageIndex,
                           !ProfileUtility::IsDealerLoggedIn(), eventMode);
    // Wider than the flag passed above, which looks only at IsDealerLoggedIn. With
    // IsDealerLoggedIn false and IsOfflineDealer true, UpdateSettingsUI gets true for its fifth
    // argument, and the event mode and one-model controls still get true here.
    const bool dealer = ProfileUtility::IsDealerLoggedIn() || ProfileUtility::IsOfflineDealer();
    menu->SetEventMode(dealer);
    // The button depends on the login as well as on the queue, so it is worked out again although
    // no new queue status has come in.
    PopulateUpdateButtonStatus();
    menu->SetOneModeButtonVisibility(dealer);
}

// Picking a country switches straight to its default locale, with no further language choice
// needed. Unlike OnLanguageChanged, this does not compare the choice with the current one, so
// picking the same country again sends the request again.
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
    // An index without a country ends here: the click has sounded, but the language list and the
    // locale stay as they were.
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
    // With three locales, 0 to 2 pass. The size is cast to int to keep the comparison signed, and
    // the lower bound must be tested before the subscript casts the index to std::size_t, where -1
    // would become a huge number.
    if (!country || aLanguageIndex < 0 || aLanguageIndex >= static_cast<int>(country->AvailableLocales.size())) {
        return;
    }
    const LocaleData& locale = country->AvailableLocales[static_cast<std::size_t>(aLanguageIndex)];
    // Choosing the current language again leaves the menu open and sends no request.
    if (locale.Locale == texts->GetCurrentLocaleID()) {
        return;
    }
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("NOTIFICATIONS_YES", false, "", "Music", -1.0f));
    // Requested before the locale update, because that update rebuilds the menu.
    RequestMenuState(MenuState::Close);
    SendNotification(LocalizationNotes::REQUEST_LOCALE_UPDATE, std::make_shared<LocaleVO>(country->ID, locale.Locale));
}

void MainMenuMediator::HandleOfflineStorageQueueChanged(const std::shared_ptr<OfflineStorageStatusParams>& aStatus)
{
    if (aStatus) {
        AppLogger::LogWarning("HandleOfflineStorageQueueChanged: isRunning: {0} - count: {1}",
                              aStatus->IsRunning ? "True" : "False", aStatus->Count);
    }
    // A null status is kept too: it makes showQueue false below, which takes the queue display
    // away.
    _offlineStorageStatus = aStatus;
    PopulateUpdateButtonStatus();
}

void MainMenuMediator::PopulateUpdateButtonStatus()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    // Without a status or a login, the label stays empty and the button disabled.
    const bool showQueue = _offlineStorageStatus && WebApiProxy::isLoggedIn(true);
    std::string label;
    bool enabled = false;
    if (showQueue) {
        auto* texts = Retrieve<LocalizationProxy>();
        auto text = [texts](const char* aKey, const char* aFallback) {
            return texts ? texts->GetText(aKey, aFallback) : std::string(aFallback);
        };
        const OfflineStorageStatusParams& status = *_offlineStorageStatus;
        // The order of the tests decides the label. A count of 0 wins over a running queue, and a
        // lost connection wins over a delay: a count of 3, running, delayed and not connected
        // reads "No connection:" with "3 remaining".
        if (status.Count <= 0) {
            label = text("OFFLINE_BUTTON_NO_ITEMS", "No items to send");
        } else if (status.IsRunning && !status.IsConnected) {
            label = text("OFFLINE_BUTTON_NO_CONNECTION", "No connection:\n{0} remaining");
        } else if (status.IsRunning) {
            label = status.IsDelayed ? text("OFFLINE_BUTTON_WAITING", "Waiting for response:\n{0} remaining")
                                     : text("OFFLINE_BUTTON_SENDING", "Sending:\n{0} remaining");
        } else {
            label = text("OFFLINE_BUTTON_SEND_ITEMS", "Send items ({0})");
            // Only a queue that has items and is not already running can be started by hand.
            enabled = true;
        }
        // Done once for all labels; one without the placeholder passes through unchanged. A count
        // of 4 turns "Send items ({0})" into "Send items (4)".
        label = Text::ReplaceAll(label, "{0}", std::to_string(status.Count));
    }
    // Called with showQueue false as well, so that a queue display from before a logout is
    // cleared.
    menu->ShowCheckForUpdatesButton(ProfileUtility::IsDealerLoggedIn(), showQueue, enabled, label);
}

void MainMenuMediator::HandleCloseCredentialsPopup(std::int32_t aAction)
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    // The switch is set to the opposite of the action, which undoes the flip that opened the
    // popup: an attempt to leave the mode puts it back to on, an attempt to enter it back to off.
    // Other action codes leave it alone.
    if (aAction == CredentialsViewBehavior::CloseOneUnitMode) {
        menu->UpdateOneModelToggle(true);
    } else if (aAction == CredentialsViewBehavior::OpenOneUnitMode) {
        menu->UpdateOneModelToggle(false);
    }
}

} // namespace Bikeloft

/*
 * Carries a locale change through in two stages, chosen by the notification's name. A request
 * resolves the country, points the feed loader at it and sets the current ids on the texts. Once
 * the texts are loaded, the second stage saves the choice, announces it and reloads the catalogue
 * if that was complete before. A change of country within one language skips the wait and enters
 * the second stage directly. Reloaded texts are only announced.
 */
#include "src/app/locale/ChangeLocaleCommand.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Notification.h"

namespace Bikeloft {

void ChangeLocaleCommand::Execute(const Mvc::Notification& aNotification)
{
    const std::string& name = aNotification.GetName();
    const bool update = name == LocalizationNotes::REQUEST_LOCALE_UPDATE;
    const bool loaded = name == LocalizationNotes::LOCALE_DATA_LOADED;
    const bool reloaded = name == LocalizationNotes::LOCALE_DATA_RELOADED;
    if (!update && !loaded && !reloaded) {
        return;
    }
    // The body is copied, so filling in the default country below does not alter the record the
    // sender shares. A missing body becomes an empty LocaleVO and so also gets the default
    // country.
    const std::shared_ptr<LocaleVO> body = aNotification.GetBody().Record<LocaleVO>();
    LocaleVO locale = body ? *body : LocaleVO();
    if (locale.CountryID.empty()) {
        locale.CountryID = SettingsProxy::DEFAULT_COUNTRY_ID.ID;
    }
    if (update) {
        HandleLocaleUpdate(locale);
    } else if (loaded) {
        HandleLocaleLoaded(locale);
    } else {
        HandleLocaleReloaded(locale);
    }
}

std::shared_ptr<const CountryData> ChangeLocaleCommand::HandleUnknownCountry(const std::string& aCountryID)
{
    // Warnings, not errors: a debug build throws on errors, which would stop
    // the start right here.
    AppLogger::LogWarning("Country data is not available for id: " + aCountryID);
    // Null tells the caller to stop: either the internet check was started again or no publication
    // exists at all. Only the first listed country lets the update go on.
    auto* settings = Retrieve<SettingsProxy>();
    if (settings && !settings->WasCountryRecheckDone()) {
        // The settings may be stale: fetch them once more, once per run, so
        // an unlisted country cannot send the start round for ever.
        settings->SetCountryRecheckDone();
        // The flag is set before this is sent, so a start that arrives here again takes the first
        // publication instead of asking once more.
        SendNotification(BikeloftNotes::START_CHECK_INTERNET);
        return nullptr;
    }
    std::shared_ptr<const CountryData> first = settings ? settings->GetCountryDataByIndex(0) : nullptr;
    if (first) {
        AppLogger::LogWarning("Country {0} is still not listed - taking the first publication: {1}", aCountryID,
                              first->ID);
        return first;
    }
    AppLogger::LogWarning("No publication is listed - the start stops here");
    const auto* texts = Retrieve<LocalizationProxy>();
    auto box = std::make_shared<MessageBoxParams>();
    // The texts may not be loaded this early in the start, hence the "NA" default for both lines.
    box->Header = texts ? texts->GetText("NO_INTERNET_CONNECTION_HEADER", "NA") : "NA";
    box->Body = texts ? texts->GetText("NO_INTERNET_CONNECTION", "NA") : "NA";
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    return nullptr;
}

void ChangeLocaleCommand::HandleLocaleUpdate(const LocaleVO& aLocale)
{
    AppLogger::Log("HandleLocaleUpdate: country: {0} - locale: {1}", aLocale.CountryID, aLocale.LocaleID);
    auto* settings = Retrieve<SettingsProxy>();
    auto* texts = Retrieve<LocalizationProxy>();
    if (!settings || !texts) {
        AppLogger::LogWarning("HandleLocaleUpdate: the settings or the texts are not registered");
        return;
    }
    std::shared_ptr<const CountryData> country = settings->GetCountryDataByID(aLocale.CountryID);
    if (!country) {
        // Second try for an id that is not listed as such: its culture part is mapped to a country
        // id, and that one is looked up.
        country = settings->GetCountryDataByID(settings->GetCountryIDByLocale(CountryIDVO(aLocale.CountryID).Culture));
    }
    if (!country) {
        country = HandleUnknownCountry(aLocale.CountryID);
        if (!country) {
            return;
        }
    }
    // An empty language means the country's default. A language that was asked for is taken as it
    // is, without a check against the country.
    const std::string language = aLocale.LocaleID.empty() ? country->DefaultLocale : aLocale.LocaleID;
    if (auto* loader = Retrieve<CachingLoaderProxy>()) {
        // The loader is switched to the new country before the ids on the texts change, so a
        // locale feed loaded for a new language is fetched with the new country's keys.
        loader->SetProjectKey(country->ProjectKey);
        loader->SetCountryCode(country->CountryCode);
        loader->SetCultureName(country->CultureName);
        loader->SetDefaultLocale(language);
    }
    // Both comparisons must come before the setters below; afterwards the current ids would equal
    // the new ones and no change would be seen.
    const bool newCountry = texts->GetCurrentCountryID() != country->ID;
    const bool newLanguage = texts->GetCurrentLocaleID() != language;
    texts->SetCurrentCountryID(country->ID);
    texts->SetCurrentLocaleID(language);
    AppLogger::Log("HandleLocaleUpdate: key: {0} - countryCode: {1} - cultureName {2} - defaultLocale: {3} - id: {4}",
                   country->ProjectKey, country->CountryCode, country->CultureName, country->DefaultLocale,
                   country->ID);
    // From country A in "en" to country B in "en" newCountry is true and newLanguage false, so the
    // second stage is called here. With a new language it follows from the notification that the
    // texts are loaded.
    if (newCountry && !newLanguage) {
        // No locale feed loads for the same language code; the new country
        // must still be stored, announced and loaded.
        HandleLocaleLoaded(LocaleVO(country->ID, language));
    }
}

void ChangeLocaleCommand::HandleLocaleLoaded(const LocaleVO& aLocale)
{
    AppLogger::Log("HandleLocaleLoaded: country: {0} - locale: {1}", aLocale.CountryID, aLocale.LocaleID);
    auto* settings = Retrieve<SettingsProxy>();
    auto* profile = Retrieve<UserProfileProxy>();
    const std::shared_ptr<const CountryData> country =
        settings ? settings->GetCountryDataByID(aLocale.CountryID) : nullptr;
    // Nothing is saved or announced unless the country is listed and the user settings are there.
    // Unlike in HandleLocaleUpdate, no other country is tried.
    if (!country || !profile || !profile->UserSettings) {
        AppLogger::LogWarning("HandleLocaleLoaded: country {0} or the user settings are not loaded", aLocale.CountryID);
        return;
    }
    UserSettingsVO& stored = *profile->UserSettings;
    const std::string publication = std::to_string(country->PublicationID);
    // What the user had before is read here, ahead of the assignments below that overwrite it. The
    // old date has to be a copy for the same reason, while the new date can refer to the country
    // record.
    const bool hadPublication = !stored.PublicationID.empty();
    const bool publicationChanged = stored.PublicationID != publication;
    const bool languageChanged = stored.SelectedLocale != aLocale.LocaleID;
    const std::string oldDate = stored.PublicationLastModDate;
    const std::string& newDate = country->LastModDate;

    stored.PublicationID = publication;
    stored.PublicationLastModDate = newDate;
    stored.SelectedLocale = aLocale.LocaleID;
    profile->SaveSettings();

    if (auto* web = Retrieve<WebApiProxy>()) {
        web->SetCountryCode(country->CountryCode);
        web->SetCultureName(country->CultureName);
    }
    TrackerUtil::TrackEvent(TrackerUtil::CAT_LANG,
                            hadPublication ? TrackerUtil::ACTION_SET : TrackerUtil::ACTION_CHANGE,
                            country->CultureName);

    auto* catalogue = Retrieve<ProductDataProxy>();
    const bool complete = catalogue && catalogue->isProductDataComplete;
    // Only a new language within the same publication counts. Publication 12 to 12 with "nl" to
    // "fr" gives true; 12 to 15 gives false even if the language changes as well.
    const bool localeChanged = languageChanged && !publicationChanged;
    AppLogger::LogWarning("### HandleLocaleLoaded: {0} - old lastMod: {1} - new lastMod: {2} - productDataComplete: "
                          "{3} - isLocaleChanged: {4}",
                          country->ID, oldDate, newDate, complete, localeChanged);
    if (auto* loader = Retrieve<CachingLoaderProxy>()) {
        // Set before any load below, so the loader knows whether the publication's date has moved.
        // An empty old date differs from any real one and asks for an update too.
        loader->SetNeedsUpdate(oldDate != newDate);
    }
    // Sent before the catalogue is checked, so listeners such as UpdateCultureInfo follow the
    // country during the start as well.
    SendNotification(LocalizationNotes::LOCALE_UPDATED, country->ID);
    // While the product data is not complete there is nothing to reload, and the load that is
    // still due is left to the start sequence.
    if (!complete || !catalogue) {
        return;
    }
    if (localeChanged) {
        AppLogger::LogWarning("Switching language: {1} in country: {0}", country->ID, aLocale.LocaleID);
        catalogue->LoadProductData(true);
        return;
    }
    // Everything but a pure language change gets here. Home is requested and the menu closed
    // before the feeds are replaced.
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_RETURN_FROM_MENU));
    SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
    catalogue->LoadFeedData();
}

void ChangeLocaleCommand::HandleLocaleReloaded(const LocaleVO& aLocale)
{
    AppLogger::Log("HandleLocaleReloaded: country: {0} - locale: {1}", aLocale.CountryID, aLocale.LocaleID);
    // The choice itself has not changed, so nothing is saved, tracked or loaded again.
    SendNotification(LocalizationNotes::LOCALE_UPDATED, aLocale.CountryID);
}

} // namespace Bikeloft

/*
 * Decides which country and language the app starts with and sends them on as one locale request.
 * The sources are tried in a fixed order, and each path ends in the same request, which
 * ChangeLocaleCommand then carries out. The stored settings are written only when no source gave a
 * country and the device language had to decide.
 */
#include "src/app/locale/LoadLocalizationCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Application.h"
#include "platform/mvc/Notification.h"

namespace Bikeloft {

void LoadLocalizationCommand::Execute(const Mvc::Notification& aNotification)
{
    if (aNotification.GetName() != BikeloftNotes::LOAD_LOCALIZATION) {
        return;
    }
    auto request = [this](const std::string& aCountryID, const std::string& aLocale) {
        SendNotification(LocalizationNotes::REQUEST_LOCALE_UPDATE, std::make_shared<LocaleVO>(aCountryID, aLocale));
    };
    auto* loader = Retrieve<CachingLoaderProxy>();
    auto* profile = Retrieve<UserProfileProxy>();
    auto* settings = Retrieve<SettingsProxy>();
    // Without the profile or the settings there is nothing to choose from. The empty country id is
    // replaced by the default country in ChangeLocaleCommand, and the stored choice stays
    // untouched.
    if ((loader && loader->GetForceFallback()) || !profile || !profile->UserSettings || !settings) {
        request("", SettingsProxy::DEFAULT_LOCALE);
        return;
    }
    UserSettingsVO& stored = *profile->UserSettings;
    std::string countryID;
    std::string language;
    auto* web = Retrieve<WebApiProxy>();
    if (web && web->userType == WebApiProxy::USER_TYPE::TYPE_DEALER) {
        std::string code = web->GetCountryCode().value_or("");
        const std::string culture = web->GetCultureName().value_or("");
        // An account without a country code still has its culture, from which the code is derived.
        if (code.empty()) {
            code = CountryIDVO(settings->GetCountryIDByLocale(culture)).Code;
        }
        countryID = CountryIDVO::GetCountryID(code, culture);
        language = SettingsProxy::DEFAULT_LOCALE;
        AppLogger::LogWarning("HandleCountryDataLoaded: Dealer logged in. Requesting locale change: countryID: {0}",
                              countryID);
    } else {
        // A stored publication that belongs to no country gives an empty id and falls through to
        // the device language below.
        countryID = settings->GetCountryIDByPublicationID(stored.PublicationID).value_or("");
        language = stored.SelectedLocale;
    }
    if (countryID.empty()) {
        const std::string culture = LocalizationProxy::MapLanguageToLocale(
            LocalizationProxy::LanguageNumber(Engine::Application::GetSystemLanguage()));
        countryID = settings->GetCountryIDByLocale(culture);
        // Publication and language are both taken from the country just found, so the stored pair
        // fits together. Saving it lets the next start find the publication without asking the
        // device. A dealer whose country stayed empty passes through here too.
        stored.PublicationID = settings->GetPublicationIDByCountryID(countryID);
        stored.SelectedLocale = settings->GetDefaultLocaleByCountryID(countryID);
        language = stored.SelectedLocale;
        profile->SaveSettings();
    }
    request(countryID, language);
}

} // namespace Bikeloft

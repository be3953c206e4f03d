/*
 * Moves a signed-in dealer to the locale of the account's culture and then asks for an asset
 * update. The culture is looked up in the country settings, which yields a country, its first
 * locale and a publication; the publication is saved in the user's settings before the locale
 * change is requested.
 */
#include "src/shell/login/LoginStatusCompleteCommand.h"

#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/utilities/logging/AppLogger.h"

namespace Bikeloft {

void LoginStatusCompleteCommand::Execute()
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web || web->userType != WebApiProxy::USER_TYPE::TYPE_DEALER) {
        return;
    }
    auto* settings = Retrieve<SettingsProxy>();
    const std::string culture = web->GetAccount().getCulture().value_or("");
    // Null both when the list is not loaded and when no country matches; the branches below test
    // the loading again to tell the two apart.
    const auto country =
        settings && settings->IsCountrySettingsLoaded() ? settings->GetCountryDataByLocale(culture) : nullptr;
    if (!settings || !settings->IsCountrySettingsLoaded()) {
        AppLogger::LogWarning("Locale country list is not yet loaded...");
    } else if (!country || country->AvailableLocales.empty()) {
        // No publication for the dealer's culture: the current one stays.
        AppLogger::LogWarning("Dealer logged in. No country for the culture \"{0}\"; the locale stays", culture);
    } else {
        const std::string countryId = settings->GetCountryIDByLocale(culture);
        // The front entry is taken without a search, so the order of the list decides the
        // language; the branch above has ruled out an empty list.
        const std::string locale = country->AvailableLocales.front().Locale;
        const std::string publication = settings->GetPublicationIDByCountryID(countryId);
        auto* profile = Retrieve<UserProfileProxy>();
        // Saves only on a real change, so signing in again with the same publication writes
        // nothing.
        if (profile && profile->UserSettings && profile->UserSettings->PublicationID != publication) {
            profile->UserSettings->PublicationID = publication;
            profile->SaveSettings();
        }
        AppLogger::LogWarning("Dealer logged in. Requesting locale change: CountryID: {0}", countryId);
        SendNotification(LocalizationNotes::REQUEST_LOCALE_UPDATE, std::make_shared<LocaleVO>(countryId, locale));
    }
    // Sent for a dealer in all three cases above, even when the locale stays.
    SendNotification(ModelNotes::REQUEST_UPDATE_ASSETS);
}

} // namespace Bikeloft

/*
 * Carries a locale change from the request to its announcement. The request sets country and
 * language on the localization proxy; the loaded and reloaded steps then send LOCALE_UPDATED with
 * the country id, which moves the application state on.
 */
#include "src/reviewtool/locale/ChangeLocaleCommand.h"

#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/reviewtool/settings/SettingsProxy.h"

namespace ReviewTool {

std::string ChangeLocaleCommand::CountryIdOf(const std::shared_ptr<LocaleVO>& aLocale)
{
    return aLocale && !aLocale->CountryID.empty() ? aLocale->CountryID : SettingsProxy::DefaultCountryId();
}

void ChangeLocaleCommand::HandleLocaleUpdate(const std::shared_ptr<LocaleVO>& aLocale)
{
    auto* localization = Retrieve<LocalizationProxy>();
    if (!localization)
        return;
    // The country is set first, so that it is in place when the locale data is asked for.
    localization->SetCurrentCountryID(CountryIdOf(aLocale));
    // The review tool sets no locale of its own: the loader's default decides.
    auto* loader = Retrieve<CachingLoaderProxy>();
    const std::string locale = loader ? loader->GetDefaultLocale() : std::string(LocalizationProxy::DEFAULT_LOCALE);
    // With the language unchanged the data is requested directly, so a new country alone still
    // leads to a load.
    if (localization->GetCurrentLocaleID() != locale)
        localization->SetCurrentLocaleID(locale);
    else
        localization->LoadNewLocaleData(locale);
}

void ChangeLocaleCommand::HandleLocaleLoaded(const std::shared_ptr<LocaleVO>& aLocale)
{
    // Set before the announcement, since that moves the state on; a reload leaves this flag alone.
    if (auto* loader = Retrieve<CachingLoaderProxy>())
        loader->SetNeedsUpdate(true);
    SendNotification(LocalizationNotes::LOCALE_UPDATED, CountryIdOf(aLocale));
}

void ChangeLocaleCommand::HandleLocaleReLoaded(const std::shared_ptr<LocaleVO>& aLocale)
{
    SendNotification(LocalizationNotes::LOCALE_UPDATED, CountryIdOf(aLocale));
}

} // namespace ReviewTool

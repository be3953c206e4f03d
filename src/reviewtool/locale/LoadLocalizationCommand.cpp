/*
 * Chooses a country id and sends it with REQUEST_LOCALE_UPDATE. A pending country switch wins over
 * the system locale, which is looked up in the settings only when no switch is waiting and the
 * loader is present and not forced to its fallback.
 */
#include "src/reviewtool/locale/LoadLocalizationCommand.h"

#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/reviewtool/settings/SettingsProxy.h"

#include <memory>

namespace ReviewTool {

void LoadLocalizationCommand::Execute()
{
    HandleLocalePrepare();
}

LocalizationProxy* LoadLocalizationCommand::GetLocalizationProxy()
{
    // Kept after the first successful lookup; a null result is looked up again on the next call.
    return _localization ? _localization : (_localization = Retrieve<LocalizationProxy>());
}

CachingLoaderProxy* LoadLocalizationCommand::GetCachingLoaderProxy()
{
    return _loader ? _loader : (_loader = Retrieve<CachingLoaderProxy>());
}

SettingsProxy* LoadLocalizationCommand::GetSettingsProxy()
{
    return _settings ? _settings : (_settings = Retrieve<SettingsProxy>());
}

void LoadLocalizationCommand::HandleLocalePrepare()
{
    LocalizationProxy* localization = GetLocalizationProxy();
    CachingLoaderProxy* loader = GetCachingLoaderProxy();
    SettingsProxy* settings = GetSettingsProxy();
    std::string countryId = localization ? localization->TrySwitchingToCountryID : std::string();
    if (countryId.empty() && loader && !loader->GetForceFallback()) {
        const std::string culture =
            localization ? localization->GetSystemLocale() : std::string(LocalizationProxy::DEFAULT_CULTURE_NAME);
        // Without the settings proxy there is no country list to search, so the default country is
        // used whatever the culture.
        countryId = settings ? settings->GetCountryIDByLocale(culture) : SettingsProxy::DefaultCountryId();
    }
    // The country only (the loader's default decides the language); none when
    // the built-in feeds are forced and no switch is pending.
    SendNotification(LocalizationNotes::REQUEST_LOCALE_UPDATE,
                     countryId.empty() ? nullptr : std::make_shared<LocaleVO>(countryId, std::string()));
}

} // namespace ReviewTool

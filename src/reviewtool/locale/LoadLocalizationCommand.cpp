#include "src/reviewtool/locale/LoadLocalizationCommand.h"

#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/reviewtool/settings/SettingsProxy.h"

namespace ReviewTool {

void LoadLocalizationCommand::Execute()
{
    HandleLocalePrepare();
}

LocalizationProxy* LoadLocalizationCommand::GetLocalizationProxy()
{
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
        countryId = settings ? settings->GetCountryIDByLocale(culture) : SettingsProxy::DefaultCountryId();
    }
    SendNotification(REQUEST_LOCALE_UPDATE,
                     countryId.empty() ? std::optional<std::string>() : std::optional<std::string>(countryId));
}

} // namespace ReviewTool

#include "src/reviewtool/locale/UpdateCultureInfo.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/reviewtool/settings/CountryCode.h"
#include "src/reviewtool/settings/SettingsProxy.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

void UpdateCultureInfo::Execute(const std::string& aCountryId)
{
    if (GetNotification().GetName() != LocalizationNotes::LOCALE_UPDATED)
        return;
    SetCultureInfo(aCountryId, std::string());
}

void UpdateCultureInfo::SetCultureInfo(const std::string& aCountryId, std::string aCurrencySymbol)
{
    auto* settings = Retrieve<SettingsProxy>();
    const std::shared_ptr<CountryCode> country = settings ? settings->GetCountryCodeById(aCountryId) : nullptr;
    if (!country) {
        AppLogger::LogWarning("Error setting CultureInfo: {0}", "no listed country has the id " + aCountryId);
        LocalizationProxy::NumberFormat.reset();
        return;
    }
    const CultureInfo* culture = CultureInfo::GetCultureInfo(country->CultureName);
    if (!culture) {
        AppLogger::LogWarning("Error setting CultureInfo: {0}", "unknown culture " + country->CultureName);
        LocalizationProxy::NumberFormat.reset();
        return;
    }
    if (aCurrencySymbol.empty() && country->CultureName == EURO_CULTURE)
        aCurrencySymbol = EURO;
    NumberFormatInfo format = culture->NumberFormat;
    if (!aCurrencySymbol.empty())
        format.CurrencySymbol = aCurrencySymbol;
    LocalizationProxy::NumberFormat = format;
}

} // namespace ReviewTool

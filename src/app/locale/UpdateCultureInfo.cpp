/*
 * Rebuilds the shared number format each time a locale update is announced. The country's culture
 * supplies the format and OverrideSymbol puts in the country's own currency symbol; an unknown
 * culture goes the same way with the fallback culture. Both paths end by replacing
 * LocalizationProxy::NumberFormat as a whole.
 */
#include "src/app/locale/UpdateCultureInfo.h"

#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/logging/AppLogger.h"

namespace Bikeloft {

namespace {

// The country's symbol when it has one that differs from the culture's own.
void OverrideSymbol(const CountryData& aCountry, const CultureInfo& aCulture, NumberFormatInfo& aFormat)
{
    // An empty symbol leaves the culture's own in place. With "€" in the culture and "EUR" in the
    // country, the format gets "EUR" and the difference is logged.
    if (!aCountry.CurrencySymbol.empty() && aCountry.CurrencySymbol != aCulture.NumberFormat.CurrencySymbol) {
        AppLogger::LogWarning("Country: {0} - has defined CurrencySymbol based on numberformat: {1} - but "
                              "CurrencySymbol is set to: {2} - overriding!",
                              aCulture.Name, aCulture.NumberFormat.CurrencySymbol, aCountry.CurrencySymbol);
        aFormat.CurrencySymbol = aCountry.CurrencySymbol;
    }
}

} // namespace

void UpdateCultureInfo::Execute(const std::string& aCountryID)
{
    if (GetNotification().GetName() != LocalizationNotes::LOCALE_UPDATED) {
        return;
    }
    auto* settings = Retrieve<SettingsProxy>();
    const std::shared_ptr<const CountryData> country = settings ? settings->GetCountryDataByID(aCountryID) : nullptr;
    if (!country) {
        AppLogger::LogWarning("UpdateCultureInfo: country {0} is not loaded - the number format stays", aCountryID);
        return;
    }
    if (const CultureInfo* culture = CultureInfo::GetCultureInfo(country->CultureName)) {
        // A copy, because the symbol is changed for this country only and the culture's own entry
        // must keep its value.
        NumberFormatInfo format = culture->NumberFormat;
        OverrideSymbol(*country, *culture, format);
        LocalizationProxy::NumberFormat = format;
        return;
    }
    AppLogger::LogWarning("Error setting CultureInfo: {0} - overriding to default culture",
                          "unknown culture " + country->CultureName);
    const CultureInfo* fallback = CultureInfo::GetCultureInfo(FALLBACK_CULTURE);
    NumberFormatInfo format = fallback->NumberFormat;
    OverrideSymbol(*country, *fallback, format);
    // Decides the symbol whatever the call above did: a country with "CHF" gets "CHF", one without
    // a symbol gets the fallback symbol.
    format.CurrencySymbol = country->CurrencySymbol.empty() ? FALLBACK_CURRENCY_SYMBOL : country->CurrencySymbol;
    LocalizationProxy::NumberFormat = format;
}

} // namespace Bikeloft

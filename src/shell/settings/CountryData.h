#pragma once

#include "src/shell/settings/LocaleData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Bikeloft {

// One publication of the app-settings document. Never changed after the
// parse that made it, so callers may keep it.
struct CountryData {
    // Country code, "|" and culture (CountryIDVO::GetCountryID).
    std::string ID;
    std::string CountryName;
    std::string CountryCode;
    std::string CultureName;
    // Replaces the culture's own symbol in prices when set.
    std::string CurrencySymbol;
    std::string LocaleCode;
    std::string DefaultLocale;
    std::vector<LocaleData> AvailableLocales;
    // First element of every content-feed path while this country is active.
    std::string ProjectKey;
    std::int32_t PublicationID = 0;
    std::string DisclaimerUrl;
    std::string PrivacyPolicyUrl;
    std::string TermsUrl;
    std::string FeedbackEmailUrl;
    std::string ManualURL;
    // Compared as text with the stored date.
    std::string LastModDate;
};

} // namespace Bikeloft

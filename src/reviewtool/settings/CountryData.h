#pragma once

#include "src/catalogue/Segments.h"

#include <string>
#include <vector>

namespace ReviewTool {

// Per-country data; nothing in the tool provides it yet.
struct CountryData {
    std::string CountryCode;
    std::string CultureName;
    std::string DisclaimerUrl;
    std::string PrivacyPolicyUrl;
    std::string TermsUrl;
    std::vector<Segments> AvailableSegments;
};

} // namespace ReviewTool

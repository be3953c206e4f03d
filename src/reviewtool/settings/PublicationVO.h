#pragma once

#include <string>

// One entry of the app-settings document's "publications".
struct PublicationVO {
    std::string countryCode;
    std::string countryName;
    std::string cultureName;
    std::string cultureCode;
    std::string projectKey;
    std::string lastModDate;
};

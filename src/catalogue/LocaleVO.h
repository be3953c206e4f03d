#pragma once

#include <string>

// A country and a language: the body of the locale requests and of the
// locale-loaded notifications.
struct LocaleVO {
    std::string CountryID;
    std::string LocaleID;

    LocaleVO() = default;
    LocaleVO(std::string aCountryID, std::string aLocaleID)
        : CountryID(std::move(aCountryID)), LocaleID(std::move(aLocaleID))
    {}

    std::string ToString() const { return CountryID + "," + LocaleID; }
};

#pragma once

#include <string>

// The id of a country: its code, "|" and a culture name (EU|en-EU).
struct CountryIDVO {
    static constexpr char Separator = '|';

    std::string ID;
    std::string Code;
    std::string Culture;

    CountryIDVO() = default;
    CountryIDVO(const std::string& aCode, const std::string& aCulture);
    explicit CountryIDVO(const std::string& aId);

    // A culture without "-" gets "-" + code appended: DE and de give DE|de-DE.
    static std::string GetCountryID(const std::string& aCode, const std::string& aCulture);
};

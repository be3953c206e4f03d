#pragma once

#include <string>

// One listed country of the app-settings document.
class CountryCode {
public:
    CountryCode(std::string aName, std::string aCode, std::string aCultureName, std::string aCultureCode,
                std::string aProjectKey, std::string aLastModDate)
        : Name(std::move(aName)), Code(std::move(aCode)), CultureName(std::move(aCultureName)),
          CultureCode(std::move(aCultureCode)), ProjectKey(std::move(aProjectKey)), LastModDate(std::move(aLastModDate))
    {}

    std::string Name;
    std::string Code;
    std::string CultureName;
    std::string CultureCode;
    std::string ProjectKey;
    std::string LastModDate;

    // Code, "|", culture (extended by "-" + code when it has no "-").
    std::string GetID() const;
};

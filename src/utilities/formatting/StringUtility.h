#pragma once

#include <string>
#include <string_view>

// Capitalisation of display texts that arrive in upper case.
class StringUtility {
public:
    // First character as it is, every following one in lower case.
    static std::string FirstLetterUppercase_Single(std::string_view str);
    // The same for each blank-separated word; runs of blanks stay.
    static std::string FirstLetterUppercase_Multiple(std::string_view str);
};

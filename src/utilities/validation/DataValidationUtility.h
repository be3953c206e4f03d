#pragma once

#include <optional>
#include <string>
#include <string_view>

// Checks of form input before it goes to a service.
class DataValidationUtility {
public:
    static constexpr const char* emailAddressPattern =
        "^[\\w!#$%&'*+\\-/=?\\^_`{|}~]+(\\.[\\w!#$%&'*+\\-/"
        "=?\\^_`{|}~]+)*@((([\\-\\w]+\\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\\.){3}[0-9]{1,3}))$";

    // The whole text must match emailAddressPattern, where a word character
    // is any Unicode letter, non-spacing mark, decimal digit or connector;
    // texts that are not UTF-8 fail.
    static bool IsValidEmailAddress(const std::optional<std::string>& emailAddress);

    // Whole numbers (sign and blanks around allowed): a day its month has,
    // month 1-12 and a year before the current local one.
    static bool IsValidDate(std::string_view day, std::string_view month, std::string_view year);
};

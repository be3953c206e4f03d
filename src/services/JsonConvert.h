#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

// Lenient conversions of stored and received values, for keys whose writers
// disagree on the type (a boolean, a number or its text).
class JsonConvert {
public:
    // A boolean, a number (non-zero is true) or the text "true"/"false" in any case.
    static std::optional<bool> ToBool(const nlohmann::json& aValue);
    // A whole number in range, a fraction rounded to the nearest even, a
    // boolean as 0 or 1, or the decimal text of a whole number.
    static std::optional<int> ToInt(const nlohmann::json& aValue);
};

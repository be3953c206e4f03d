/*
 * Converts JSON values of mixed types to bool or int, testing one JSON type after another. A value
 * that doesn't convert gives nullopt rather than an exception or a default, so callers can tell it
 * from false or 0.
 */
#include "src/services/JsonConvert.h"

#include "platform/text/Ascii.h"
#include "platform/text/Trim.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

std::optional<bool> JsonConvert::ToBool(const nlohmann::json& aValue)
{
    if (aValue.is_boolean()) {
        return aValue.get<bool>();
    }
    if (aValue.is_number()) {
        return aValue.get<double>() != 0.0;
    }
    // Only the two words count: " TRUE " is true, but the text "1" gives nullopt.
    if (aValue.is_string()) {
        const std::string text = Text::ToLowerAscii(Text::Trim(aValue.get<std::string>()));
        if (text == "true") {
            return true;
        }
        if (text == "false") {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<int> JsonConvert::ToInt(const nlohmann::json& aValue)
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (aValue.is_boolean()) {
        return aValue.get<bool>() ? 1 : 0;
    }
    if (aValue.is_number_integer()) {
        // Unsigned values are read as 64-bit unsigned, since those above the signed 64-bit maximum
        // would turn negative otherwise.
        if (aValue.is_number_unsigned()) {
            const auto value = aValue.get<std::uint64_t>();
            return value <= static_cast<std::uint64_t>(highest) ? std::optional<int>(static_cast<int>(value))
                                                                : std::nullopt;
        }
        const auto value = aValue.get<std::int64_t>();
        return value >= lowest && value <= highest ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    if (aValue.is_number_float()) {
        // Rounded before the range check: 2.5 gives 2, 3.5 gives 4, and 2147483647.5 rounds up out
        // of range.
        const double value = std::nearbyint(aValue.get<double>());
        return std::isfinite(value) && value >= lowest && value <= highest ? std::optional<int>(static_cast<int>(value))
                                                                           : std::nullopt;
    }
    if (aValue.is_string()) {
        const std::string text = Text::Trim(aValue.get<std::string>());
        int value = 0;
        // from_chars accepts no leading plus, so it is skipped.
        const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
        const char* end = text.data() + text.size();
        auto [rest, error] = std::from_chars(begin, end, value);
        // The whole text must be used up: "12" gives 12, while "12a" and "1.5" give nullopt.
        if (error == std::errc() && rest == end && begin != end) {
            return value;
        }
    }
    return std::nullopt;
}

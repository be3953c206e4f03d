/*
 * Turns user-info claims into "type: value" texts and those into one JSON object text. ClaimsOf
 * flattens each value and ComposeJSONString restores objects, so the ": " separator must stay the
 * same in both.
 */
#include "src/services/auth/StringExtensions.h"

#include <nlohmann/json.hpp>

std::string StringExtensions::ComposeJSONString(const std::vector<std::string>& aClaims)
{
    std::string text = "{";
    for (const std::string& claim : aClaims) {
        const std::size_t colon = claim.find(':');
        const std::string key = claim.substr(0, colon);
        // The value starts two past the colon: "email: a" has its colon at 5 and its value at 7.
        // For "email:" the start is clamped to the size 6, since substr throws beyond it.
        const std::string value = colon == std::string::npos ? "" : claim.substr(std::min(claim.size(), colon + 2));
        // The key is escaped too: a claim name is the provider's text.
        text += nlohmann::json(key).dump() + ": ";
        // Parsing without exceptions: a value such as "{abc" gives a discarded result, which is no
        // object, and is written as a string.
        const nlohmann::json object =
            value.starts_with("{") ? nlohmann::json::parse(value, nullptr, false) : nlohmann::json();
        text += object.is_object()
                    ? object.dump()
                    : nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        text += ",";
    }
    if (text.size() > 1) {
        // The comma after the last claim becomes the closing brace.
        text.back() = '}';
    } else {
        text += "}";
    }
    return text;
}

std::vector<std::string> StringExtensions::ClaimsOf(const nlohmann::json& aUserInfo)
{
    std::vector<std::string> claims;
    if (!aUserInfo.is_object()) {
        return claims;
    }
    for (const auto& [type, value] : aUserInfo.items()) {
        claims.push_back(type + ": " +
                         (value.is_string() ? value.get<std::string>()
                                            : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    }
    return claims;
}

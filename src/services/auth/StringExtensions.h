#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// The user-info claims as the one JSON text the account reads.
class StringExtensions {
public:
    // Each claim is "type: value". A value that begins with "{" is kept as
    // the JSON object it holds; every other value becomes a JSON string.
    static std::string ComposeJSONString(const std::vector<std::string>& aClaims);
    // The claims of a user-info object in that form.
    static std::vector<std::string> ClaimsOf(const nlohmann::json& aUserInfo);
};

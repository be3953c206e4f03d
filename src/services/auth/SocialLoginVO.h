#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

// What a social sign-in handed back, kept for the main menu's registration
// form. `token` is a credential: never logged.
class SocialLoginVO {
public:
    std::string provider;
    std::string token;
    std::string email;
    std::string fullName;
    std::string givenName;
    std::string familyName;
    std::int32_t publicationId = 0;
    bool agreed = false;

    // Keys are the field names; a missing or mistyped key keeps its default.
    // Null for a text that is no JSON object.
    static std::shared_ptr<SocialLoginVO> FromJson(const std::string& aText);
    std::string ToString() const { return "SocialLoginVO(" + provider + ")"; }
};

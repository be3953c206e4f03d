#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// Offline dealer accounts sign in without the identity provider, so their
// passwords are checked locally. No password is kept in the clear: an
// account carries "passwordHash", the lower-case hex SHA-256 of the
// lower-case e-mail address, ":" and the password.
class OfflineDealerCredentials {
public:
    static constexpr const char* PASSWORD_HASH_KEY = "passwordHash";
    static constexpr const char* CLEAR_PASSWORD_KEY = "password";

    static std::string HashPassword(const std::string& aEmailAddress, const std::string& aPassword);

    // True when aAccount has a "passwordHash" and aPassword matches it.
    static bool CheckPassword(const nlohmann::json& aAccount, const std::string& aPassword);
};

#pragma once

#include <string>

// Proof key for the code exchange (S256): the verifier stays in the app,
// only its challenge goes out with the authorize request.
class Pkce {
public:
    static constexpr const char* METHOD = "S256";

    // 43 characters of the unreserved set, from 32 random bytes.
    static std::string CreateVerifier();
    static std::string Challenge(const std::string& aVerifier);
    // Random URL-safe text for state and nonce.
    static std::string RandomToken();
};

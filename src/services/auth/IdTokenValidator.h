#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// Checks an OpenID Connect identity token: an RS256 signature by a key of the
// provider's key set (by "kid" when the token names one), then "iss", "aud"
// (or "azp" among several audiences), "exp" with a little leeway for clock
// skew, and the nonce of the sign-in that asked for it.
class IdTokenValidator {
public:
    struct Expectation {
        std::string Issuer;
        std::string Audience;
        // Empty for a renewal, whose token need not carry one.
        std::string Nonce;
        std::int64_t Now = 0;
        std::int64_t LeewaySeconds = 60;
    };

    // The token's claims; none with aError filled when any check fails.
    static std::optional<nlohmann::json> Validate(const std::string& aToken, const nlohmann::json& aKeySet,
                                                  const Expectation& aExpectation, std::string* aError);

private:
    static std::optional<nlohmann::json> ValidateChecked(const std::string& aToken, const nlohmann::json& aKeySet,
                                                         const Expectation& aExpectation, std::string* aError);
};

/*
 * Turns random bytes or a SHA-256 digest into URL-safe Base64 text: 32 bytes give the verifier's
 * 43 characters, 24 bytes a token of 32.
 */
#include "src/services/auth/Pkce.h"

#include "src/services/auth/AuthCrypto.h"

#include "platform/text/Base64.h"

std::string Pkce::CreateVerifier()
{
    return Text::Base64Encode(AuthCrypto::RandomBytes(32), Text::Base64Alphabet::Url);
}

std::string Pkce::Challenge(const std::string& aVerifier)
{
    return Text::Base64Encode(AuthCrypto::Sha256(aVerifier), Text::Base64Alphabet::Url);
}

std::string Pkce::RandomToken()
{
    return Text::Base64Encode(AuthCrypto::RandomBytes(24), Text::Base64Alphabet::Url);
}

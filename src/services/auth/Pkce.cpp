#include "src/services/auth/Pkce.h"

#include "src/services/auth/AuthCrypto.h"

std::string Pkce::CreateVerifier()
{
    return AuthCrypto::Base64Url(AuthCrypto::RandomBytes(32));
}

std::string Pkce::Challenge(const std::string& aVerifier)
{
    return AuthCrypto::Base64Url(AuthCrypto::Sha256(aVerifier));
}

std::string Pkce::RandomToken()
{
    return AuthCrypto::Base64Url(AuthCrypto::RandomBytes(24));
}

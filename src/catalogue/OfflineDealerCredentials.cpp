#include "src/catalogue/OfflineDealerCredentials.h"

#include "src/catalogue/JsonRead.h"
#include "platform/text/Ascii.h"

#include "platform/text/Hex.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <nlohmann/json.hpp>

std::string OfflineDealerCredentials::HashPassword(const std::string& aEmailAddress, const std::string& aPassword)
{
    const std::string input = Text::ToLowerAscii(aEmailAddress) + ":" + aPassword;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest);
    return Text::HexEncode(digest, sizeof digest);
}

bool OfflineDealerCredentials::CheckPassword(const nlohmann::json& aAccount, const std::string& aPassword)
{
    std::string stored;
    std::string email;
    if (!JsonRead::String(aAccount, PASSWORD_HASH_KEY, stored) || !JsonRead::String(aAccount, "emailAddress", email)) {
        return false;
    }
    const std::string given = HashPassword(email, aPassword);
    const std::string expected = Text::ToLowerAscii(stored);
    return expected.size() == given.size() && CRYPTO_memcmp(expected.data(), given.data(), given.size()) == 0;
}

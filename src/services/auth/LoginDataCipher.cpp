/*
 * Converts the login JSON to its stored text and back: PREFIX followed by the base64 of what
 * AuthCrypto::Seal returns, under the key from LoginKeyStore. A missing key or a failed step gives
 * nullopt.
 */
#include "src/services/auth/LoginDataCipher.h"

#include "src/services/auth/AuthCrypto.h"
#include "src/services/auth/LoginKeyStore.h"

#include "platform/text/Base64.h"

std::optional<std::string> LoginDataCipher::Seal(const std::string& aJson)
{
    const std::optional<std::string> key = LoginKeyStore::GetKey(true);
    if (!key) {
        return std::nullopt;
    }
    const std::optional<std::string> sealed = AuthCrypto::Seal(*key, aJson);
    if (!sealed) {
        return std::nullopt;
    }
    return std::string(PREFIX) + Text::Base64Encode(*sealed);
}

std::optional<std::string> LoginDataCipher::Open(const std::string& aStored)
{
    // Plain JSON is passed through unchanged, without asking for a key.
    if (aStored.starts_with("{")) {
        return aStored;
    }
    if (!aStored.starts_with(PREFIX)) {
        return std::nullopt;
    }
    const std::optional<std::string> sealed =
        Text::Base64Decode(aStored.substr(std::char_traits<char>::length(PREFIX)));
    // The key is fetched only when the base64 decoded, so a present key also proves that sealed
    // holds a value.
    const std::optional<std::string> key = sealed ? LoginKeyStore::GetKey(false) : std::nullopt;
    if (!key) {
        return std::nullopt;
    }
    return AuthCrypto::Open(*key, *sealed);
}

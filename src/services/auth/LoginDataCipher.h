#pragma once

#include <optional>
#include <string>

// The stored form of the login data: "v1:" + base64 of the AES-256-GCM
// sealed JSON, under the key of LoginKeyStore. Plain JSON stored by an older
// version is read as it stands (and sealed at the next save).
class LoginDataCipher {
public:
    static constexpr const char* PREFIX = "v1:";

    // None when no key can be had: the caller then stores nothing.
    static std::optional<std::string> Seal(const std::string& aJson);
    // None for a text that is neither sealed by our key nor plain JSON.
    static std::optional<std::string> Open(const std::string& aStored);
};

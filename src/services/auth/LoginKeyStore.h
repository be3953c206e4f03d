#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The key that seals the stored login data. Kept in the Secret Service
// (libsecret) when a session bus answers, else in a 256-bit key file (0600,
// folder 0700) under $XDG_CONFIG_HOME/bikeloft, outside the app data folder
// so that a copy of that folder carries no key.
class LoginKeyStore {
public:
    static constexpr const char* KEY_FILE = "login.key";
    static constexpr const char* SCHEMA = "com.korvani.bikeloft.LoginKey";

    // The key, made and stored on first use when aCreate; none when it can
    // neither be read nor made.
    static std::optional<std::string> GetKey(bool aCreate);
    static std::filesystem::path GetKeyFilePath();
    // Tests and headless tools keep to the key file.
    static void SetUseSecretService(bool aUse);

private:
    static std::optional<std::string> ReadSecretService(bool aCreate, bool& aAnswered);
    static std::optional<std::string> ReadKeyFile(bool aCreate);
};

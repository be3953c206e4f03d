#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

// The review tool's stored login: "configs/settings.json" in the app data
// folder, a JSON object with "ID", "Fullname", "Email", "Role" (names joined
// by ",") and "AccessToken". The folder is the user's alone (0700), the file
// is written atomically and private from its creation (0600), and the token
// is stored sealed with AES-256-GCM under a key in "configs/settings.key";
// a token written in the clear by hand is read as it stands. No password is
// ever stored.
class StoredLogin {
public:
    static constexpr const char* FOLDER = "configs";
    static constexpr const char* SETTINGS_FILE = "settings.json";
    static constexpr const char* KEY_FILE = "settings.key";
    static constexpr const char* SEALED_PREFIX = "aesgcm:";

    // Below the app data folder when empty.
    explicit StoredLogin(std::filesystem::path aFolder = {});

    std::filesystem::path GetFilePath() const;
    std::filesystem::path GetKeyPath() const;

    // The record with its token opened; none for a missing or empty file or
    // one that holds no JSON object. A sealed token that does not open is
    // left out, so the login is asked for again.
    std::optional<nlohmann::json> Read() const;
    // Writes the whole record with its token sealed; false (logged, without
    // the record) when it cannot.
    bool Write(const nlohmann::json& aRecord) const;

private:
    std::optional<std::string> LoadKey(bool aCreate) const;
    std::optional<std::string> Seal(const std::string& aToken) const;
    std::optional<std::string> Open(const std::string& aSealed) const;

    std::filesystem::path _folder;
};

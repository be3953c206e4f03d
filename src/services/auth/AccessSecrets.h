#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class AccountSession;

// The codes typed on the device that guard dealer and protected actions: the
// in-store dealer password, the one-unit dealer password and the access code.
// None is built in: a JSON object in the file the setting names holds a salted
// digest of each ("pbkdf2-sha256$..."), written by `bikeloft-services
// hash-secret`. An unset secret accepts nothing; texts are never logged.
class AccessSecrets {
public:
    enum class Secret : std::int32_t { IN_STORE_PASSWORD = 0, ONE_UNIT_PASSWORD = 1, ACCESS_CODE = 2 };

    // The environment variable naming the file.
    static constexpr const char* SETTING = "BIKELOFT_ACCESS_SECRETS_FILE";
    // What a dealer's password unlocks when it is the one-unit password too.
    static constexpr std::int32_t OPEN_ONE_UNIT_MODE = 6;
    static constexpr std::int32_t CLOSE_ONE_UNIT_MODE = 7;

    // "inStorePassword", "oneUnitPassword", "accessCode".
    static const char* KeyOf(Secret aSecret);
    static std::optional<Secret> SecretOf(const std::string& aKey);

    // Reads the file the setting names; false (nothing set) without one.
    bool Load();
    // The digests of a file's text; an entry that is no salted digest (a clear
    // text included) is refused with a warning naming only its key.
    bool Read(const std::string& aText);
    void Set(Secret aSecret, std::string aDigest);
    bool IsSet(Secret aSecret) const;

    // The typed text against the secret's digest, letter-exact; false when unset.
    bool Check(Secret aSecret, const std::string& aTyped) const;

    // A dealer's confirmation: the signed-in account's own password (its
    // salted digest), the in-store password, or for opening and closing
    // one-unit mode the one-unit password. An empty text is never accepted.
    bool AcceptsDealerPassword(const AccountSession* aSession, std::int32_t aAction, const std::string& aTyped) const;

    // aFile's object with aSecret's entry replaced by aDigest (other entries kept).
    static nlohmann::json WithEntry(const nlohmann::json& aFile, Secret aSecret, const std::string& aDigest);

private:
    std::map<Secret, std::string> _digests;
};

/*
 * Keeps password digests and checks typed passwords against them. Load() takes a file name from
 * the environment and gives the text to Read(), which fills _digests; Set() writes to the same map
 * directly. Check() tests one secret, and AcceptsDealerPassword() combines it with the account
 * session's own password. KeyOf() supplies the JSON names for both reading and WithEntry(), so the
 * two agree.
 */
#include "src/services/auth/AccessSecrets.h"

#include "src/services/auth/AccountSession.h"
#include "src/services/auth/AuthCrypto.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/JsonLimited.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

constexpr const char* DIGEST_PREFIX = "pbkdf2-sha256$";

} // namespace

const char* AccessSecrets::KeyOf(Secret aSecret)
{
    switch (aSecret) {
    case Secret::IN_STORE_PASSWORD:
        return "inStorePassword";
    case Secret::ONE_UNIT_PASSWORD:
        return "oneUnitPassword";
    default:
        return "accessCode";
    }
}

// Inverts KeyOf() by trying each listed secret. A new Secret needs a case there and a place in
// this list, or Read() skips its key.
std::optional<AccessSecrets::Secret> AccessSecrets::SecretOf(const std::string& aKey)
{
    for (Secret secret : {Secret::IN_STORE_PASSWORD, Secret::ONE_UNIT_PASSWORD, Secret::ACCESS_CODE}) {
        if (aKey == KeyOf(secret)) {
            return secret;
        }
    }
    return std::nullopt;
}

bool AccessSecrets::Load()
{
    const char* file = std::getenv(SETTING);
    // An unset and an empty variable both mean that no file is configured, which is reported
    // without a warning.
    if (!file || !*file) {
        return false;
    }
    const std::optional<std::string> text = Os::ReadFile(file);
    if (!text) {
        AppLogger::LogWarning("AccessSecrets: {0} names no readable file", SETTING);
        return false;
    }
    return Read(*text);
}

// Entries are merged over digests already held. True means the text was a JSON object, even if no
// entry was usable.
bool AccessSecrets::Read(const std::string& aText)
{
    const nlohmann::json file = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "access secrets");
    if (!file.is_object()) {
        AppLogger::LogWarning("AccessSecrets: the secrets file is no JSON object");
        return false;
    }
    for (const auto& [key, value] : file.items()) {
        const std::optional<Secret> secret = SecretOf(key);
        if (!secret) {
            continue;
        }
        // The type test comes first because get<std::string>() throws on other types. The warning
        // names the key and leaves out the value, which may be a plain password.
        if (!value.is_string() || !value.get<std::string>().starts_with(DIGEST_PREFIX)) {
            AppLogger::LogWarning("AccessSecrets: \"{0}\" is no salted digest and is not used", key);
            continue;
        }
        _digests[*secret] = value.get<std::string>();
    }
    return true;
}

void AccessSecrets::Set(Secret aSecret, std::string aDigest)
{
    _digests[aSecret] = std::move(aDigest);
}

bool AccessSecrets::IsSet(Secret aSecret) const
{
    return _digests.contains(aSecret);
}

// A secret without a digest matches nothing, and neither does empty input.
bool AccessSecrets::Check(Secret aSecret, const std::string& aTyped) const
{
    const auto found = _digests.find(aSecret);
    return !aTyped.empty() && found != _digests.end() && AuthCrypto::CheckPasswordHash(found->second, aTyped);
}

// aSession may be null, which leaves just the stored digests to decide.
bool AccessSecrets::AcceptsDealerPassword(const AccountSession* aSession, std::int32_t aAction,
                                          const std::string& aTyped) const
{
    if (aTyped.empty()) {
        return false;
    }
    if (aSession && aSession->CheckInStorePassword(aTyped)) {
        return true;
    }
    if (Check(Secret::IN_STORE_PASSWORD, aTyped)) {
        return true;
    }
    // The one-unit password counts for opening or closing that mode; for another action it is
    // refused even when typed correctly.
    const bool oneUnit = aAction == OPEN_ONE_UNIT_MODE || aAction == CLOSE_ONE_UNIT_MODE;
    return oneUnit && Check(Secret::ONE_UNIT_PASSWORD, aTyped);
}

// Works on a copy and keeps the other entries; input that is no object is replaced by a new one.
// Storing the result is up to the caller.
nlohmann::json AccessSecrets::WithEntry(const nlohmann::json& aFile, Secret aSecret, const std::string& aDigest)
{
    nlohmann::json file = aFile.is_object() ? aFile : nlohmann::json::object();
    file[KeyOf(aSecret)] = aDigest;
    return file;
}

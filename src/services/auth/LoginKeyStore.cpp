#include "src/services/auth/LoginKeyStore.h"

#include "src/services/auth/AuthCrypto.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/os/Files.h"
#include "platform/text/Base64.h"

#include <libsecret/secret.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace {

using std::filesystem::perms;

std::atomic<bool> gUseSecretService{true};
std::mutex gKeyMutex;

const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        LoginKeyStore::SCHEMA,
        SECRET_SCHEMA_NONE,
        {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

} // namespace

std::filesystem::path LoginKeyStore::GetKeyFilePath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config && *config == '/') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return base / "bikeloft" / KEY_FILE;
}

void LoginKeyStore::SetUseSecretService(bool aUse)
{
    gUseSecretService = aUse;
}

std::optional<std::string> LoginKeyStore::GetKey(bool aCreate)
{
    std::lock_guard lock(gKeyMutex);
    // Without a session bus libsecret would try to start one: go to the file at once.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (gUseSecretService && bus && *bus) {
        bool answered = false;
        std::optional<std::string> key = ReadSecretService(aCreate, answered);
        if (answered) {
            return key;
        }
    }
    return ReadKeyFile(aCreate);
}

std::optional<std::string> LoginKeyStore::ReadSecretService(bool aCreate, bool& aAnswered)
{
    GError* error = nullptr;
    gchar* stored = secret_password_lookup_sync(Schema(), nullptr, &error, "purpose", "loginData", nullptr);
    if (error) {
        AppLogger::Log("LoginKeyStore: no Secret Service ({0}); using the key file", error->message);
        g_error_free(error);
        return std::nullopt;
    }
    aAnswered = true;
    if (stored) {
        std::optional<std::string> key = Text::Base64Decode(stored);
        secret_password_free(stored);
        if (key && key->size() == AuthCrypto::KEY_BYTES) {
            return key;
        }
        AppLogger::Log("LoginKeyStore: the stored key is damaged");
        return std::nullopt;
    }
    if (!aCreate) {
        return std::nullopt;
    }
    const std::string key = AuthCrypto::RandomBytes(AuthCrypto::KEY_BYTES);
    const std::string text = Text::Base64Encode(key);
    if (key.size() != AuthCrypto::KEY_BYTES ||
        !secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Bikeloft sign-in data key", text.c_str(),
                                    nullptr, &error, "purpose", "loginData", nullptr)) {
        if (error) {
            AppLogger::Log("LoginKeyStore: the key cannot be stored ({0})", error->message);
            g_error_free(error);
        }
        return std::nullopt;
    }
    return key;
}

std::optional<std::string> LoginKeyStore::ReadKeyFile(bool aCreate)
{
    const std::filesystem::path file = GetKeyFilePath();
    if (file.empty()) {
        AppLogger::Log("LoginKeyStore: neither XDG_CONFIG_HOME nor HOME is set");
        return std::nullopt;
    }
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        const std::optional<std::string> key = Os::ReadFile(file);
        if (key && key->size() == AuthCrypto::KEY_BYTES) {
            // A key file others may read is made private again.
            std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ec);
            return key;
        }
        AppLogger::Log("LoginKeyStore: {0} holds no key", file.string());
        return std::nullopt;
    }
    if (!aCreate) {
        return std::nullopt;
    }
    std::string error;
    const std::string key = AuthCrypto::RandomBytes(AuthCrypto::KEY_BYTES);
    if (key.size() != AuthCrypto::KEY_BYTES || !Os::EnsureFolder(file.parent_path(), perms::owner_all, &error) ||
        !Os::WriteFileAtomic(file, key, perms::owner_read | perms::owner_write, &error)) {
        AppLogger::Log("LoginKeyStore: the key file cannot be written: {0}", error);
        return std::nullopt;
    }
    return key;
}

/*
 * Keeps the login record on disk as JSON, encrypting its token in Write and decrypting it in Read.
 * Write goes through Seal, which may create the key file by way of LoadKey; Read goes through
 * Open, which accepts an existing key only. Seal and Open share one layout, Base64 over IV,
 * ciphertext and tag, so a change to one needs the same change in the other. No key or record is
 * held in memory between calls, and failures come back as an empty result or false.
 */
#include "src/reviewtool/api/StoredLogin.h"

#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/IOUtils.h"

#include "platform/engine/JsonLimited.h"
#include "platform/os/Files.h"
#include "platform/text/Base64.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace {

using std::filesystem::perms;

// AES-256 takes a 32-byte key; LoadKey treats a key file of another length as holding no key.
constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t IV_BYTES = 12;
constexpr std::size_t TAG_BYTES = 16;
constexpr perms PRIVATE_FOLDER = perms::owner_all;
constexpr perms PRIVATE_FILE = perms::owner_read | perms::owner_write;
constexpr const char* TOKEN_KEY = "AccessToken";

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* aContext) const { EVP_CIPHER_CTX_free(aContext); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

} // namespace

StoredLogin::StoredLogin(std::filesystem::path aFolder) : _folder(std::move(aFolder))
{
    if (_folder.empty())
        _folder = std::filesystem::path(IOUtils::GetAppDataPath()) / FOLDER;
}

std::filesystem::path StoredLogin::GetFilePath() const
{
    return _folder / SETTINGS_FILE;
}

std::filesystem::path StoredLogin::GetKeyPath() const
{
    return _folder / KEY_FILE;
}

std::optional<nlohmann::json> StoredLogin::Read() const
{
    std::error_code ec;
    // With the error code passed in, a failed lookup does not throw and counts as no stored login.
    if (!std::filesystem::exists(GetFilePath(), ec))
        return std::nullopt;
    const std::optional<std::string> text = Os::ReadFile(GetFilePath());
    if (!text || text->empty())
        return std::nullopt;
    nlohmann::json record = Engine::ReadJsonLimited(*text, Engine::JsonKind::Document, "stored login");
    if (!record.is_object())
        return std::nullopt;
    if (auto token = record.find(TOKEN_KEY); token != record.end() && token->is_string()) {
        const std::string value = token->get<std::string>();
        // A search limited to position 0 is a starts-with test. The prefix has 7 characters, so
        // Open gets the text from index 7 on.
        if (value.rfind(SEALED_PREFIX, 0) == 0) {
            if (std::optional<std::string> opened = Open(value.substr(std::char_traits<char>::length(SEALED_PREFIX))))
                *token = *opened;
            else {
                AppLogger::LogWarning("The stored access token cannot be opened; signing in again");
                // Only the token is dropped; the caller still gets the other fields, such as the
                // e-mail.
                record.erase(TOKEN_KEY);
            }
        }
    }
    return record;
}

bool StoredLogin::Write(const nlohmann::json& aRecord) const
{
    std::string error;
    // The folder has to exist before Seal runs, because LoadKey may write a new key file into it.
    if (!Os::EnsureFolder(_folder, PRIVATE_FOLDER, &error)) {
        AppLogger::LogWarning("The login cannot be stored: {0}", error);
        return false;
    }
    // Works on a copy, so the caller's record keeps its readable token. Anything but an object
    // becomes an empty one, since erasing by key throws on other JSON types.
    nlohmann::json record = aRecord.is_object() ? aRecord : nlohmann::json::object();
    record.erase("Password");
    if (auto token = record.find(TOKEN_KEY); token != record.end() && token->is_string()) {
        const std::optional<std::string> sealed = Seal(token->get<std::string>());
        // Gives up before the settings file is touched, so the earlier login stays and no readable
        // token is written.
        if (!sealed) {
            AppLogger::LogWarning("The login cannot be stored: the token cannot be sealed");
            return false;
        }
        *token = std::string(SEALED_PREFIX) + *sealed;
    }
    if (!Os::WriteFileAtomic(GetFilePath(), record.dump(), PRIVATE_FILE, &error)) {
        AppLogger::LogWarning("The login cannot be stored: {0}", error);
        return false;
    }
    return true;
}

std::optional<std::string> StoredLogin::LoadKey(bool aCreate) const
{
    std::error_code ec;
    if (std::filesystem::exists(GetKeyPath(), ec)) {
        std::optional<std::string> key = Os::ReadFile(GetKeyPath());
        if (key && key->size() == KEY_BYTES)
            return key;
        // When sealing, an unreadable or wrongly sized key file is replaced below. Tokens sealed
        // under the earlier key then no longer open, and Read leaves them out.
        if (!aCreate)
            return std::nullopt;
    }
    if (!aCreate)
        return std::nullopt;
    std::string key(KEY_BYTES, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1)
        return std::nullopt;
    // The key is handed out only once it is on disk; otherwise a token could be sealed under a key
    // that no later run can load.
    if (!Os::WriteFileAtomic(GetKeyPath(), key, PRIVATE_FILE))
        return std::nullopt;
    return key;
}

std::optional<std::string> StoredLogin::Seal(const std::string& aToken) const
{
    const std::optional<std::string> key = LoadKey(true);
    if (!key)
        return std::nullopt;
    // GCM must not use the same IV twice under one key, so each sealing draws a new one. It is no
    // secret and travels in front of the ciphertext.
    std::string iv(IV_BYTES, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), static_cast<int>(iv.size())) != 1)
        return std::nullopt;
    Cipher context(EVP_CIPHER_CTX_new());
    // GCM ciphertext is as long as its input: a 100-byte token needs 100 + 16 = 116 bytes here,
    // and 128 with the IV before Base64.
    std::string sealed(aToken.size() + TAG_BYTES, '\0');
    int length = 0;
    int finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // The tag exists only after the final step, so it is fetched last and written directly behind
    // the ciphertext.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key->data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(aToken.data()),
                          static_cast<int>(aToken.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + length, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TAG_BYTES),
                            out + length + finalLength) != 1)
        return std::nullopt;
    sealed.resize(static_cast<std::size_t>(length + finalLength) + TAG_BYTES);
    return Text::Base64Encode(iv + sealed);
}

std::optional<std::string> StoredLogin::Open(const std::string& aSealed) const
{
    const std::optional<std::string> key = LoadKey(false);
    const std::optional<std::string> bytes = Text::Base64Decode(aSealed);
    // 28 bytes, IV plus tag, is the least a sealed empty token takes; the check also keeps the
    // subtractions below from wrapping around.
    if (!key || !bytes || bytes->size() < IV_BYTES + TAG_BYTES)
        return std::nullopt;
    const std::string iv = bytes->substr(0, IV_BYTES);
    // Of 128 bytes, the first 12 are the IV, the next 100 the ciphertext and the last 16 the tag.
    const std::string cipher = bytes->substr(IV_BYTES, bytes->size() - IV_BYTES - TAG_BYTES);
    std::string tag = bytes->substr(bytes->size() - TAG_BYTES);
    Cipher context(EVP_CIPHER_CTX_new());
    // The spare byte keeps the buffer from being empty for an empty token; the resize at the end
    // cuts it off.
    std::string token(cipher.size() + 1, '\0');
    int length = 0;
    int finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(token.data());
    // The expected tag must be set before the final step, which compares it. A different key or
    // altered bytes fail there, and the text decrypted so far is not returned.
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key->data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TAG_BYTES), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + length, &finalLength) != 1)
        return std::nullopt;
    token.resize(static_cast<std::size_t>(length + finalLength));
    return token;
}

/*
 * Wraps OpenSSL so that a failed digest, cipher or derivation call comes back as an empty string
 * or nullopt. Seal and Open share one byte layout, and HashPassword and CheckPasswordHash share
 * one text format built on Pbkdf2Sha256. No state is kept between calls, so whatever Open or
 * CheckPasswordHash needs besides the key or password travels inside the sealed bytes or the hash
 * text.
 */
#include "src/services/auth/AuthCrypto.h"

#include "platform/text/Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr std::size_t IV_BYTES = 12;
constexpr std::size_t TAG_BYTES = 16;

// Lets unique_ptr release the context on each early return of Seal and Open.
struct CipherFree {
    void operator()(EVP_CIPHER_CTX* aContext) const { EVP_CIPHER_CTX_free(aContext); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

const unsigned char* Bytes(std::string_view aText)
{
    return reinterpret_cast<const unsigned char*>(aText.data());
}

unsigned char* Bytes(std::string& aText)
{
    return reinterpret_cast<unsigned char*>(aText.data());
}

} // namespace

std::string AuthCrypto::Sha256(std::string_view aBytes)
{
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (EVP_Digest(aBytes.data(), aBytes.size(), Bytes(digest), &length, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    // The buffer was sized for the largest digest OpenSSL knows; SHA-256 fills 32 bytes of it, and
    // the rest must go.
    digest.resize(length);
    return digest;
}

std::string AuthCrypto::RandomBytes(std::size_t aCount)
{
    std::string bytes(aCount, '\0');
    if (aCount > 0 && RAND_bytes(Bytes(bytes), static_cast<int>(aCount)) != 1) {
        return {};
    }
    return bytes;
}

std::optional<std::string> AuthCrypto::Seal(std::string_view aKey, std::string_view aPlain)
{
    if (aKey.size() != KEY_BYTES) {
        return std::nullopt;
    }
    // A fresh nonce for each call: GCM loses its protection when a nonce repeats under the same
    // key. Sealing one text twice therefore gives different bytes.
    std::string iv = RandomBytes(IV_BYTES);
    Cipher context(EVP_CIPHER_CTX_new());
    // The size test catches a failed generator, whose empty result OpenSSL would otherwise read as
    // 12 bytes.
    if (iv.size() != IV_BYTES || !context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(aKey), Bytes(iv)) != 1) {
        return std::nullopt;
    }
    // GCM adds no padding, so the 16 extra bytes are only slack, which the resize below removes.
    std::string out(aPlain.size() + 16, '\0');
    int length = 0;
    int tail = 0;
    if (EVP_EncryptUpdate(context.get(), Bytes(out), &length, Bytes(aPlain), static_cast<int>(aPlain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), Bytes(out) + length, &tail) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(length + tail));
    std::string tag(TAG_BYTES, '\0');
    // The tag covers the whole text and can be fetched only after EVP_EncryptFinal_ex.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()) != 1) {
        return std::nullopt;
    }
    return iv + out + tag;
}

std::optional<std::string> AuthCrypto::Open(std::string_view aKey, std::string_view aSealed)
{
    // The shortest valid input is 12 + 16 = 28 bytes, an empty text; without this test the size
    // subtraction for the body would wrap around.
    if (aKey.size() != KEY_BYTES || aSealed.size() < IV_BYTES + TAG_BYTES) {
        return std::nullopt;
    }
    const std::string_view iv = aSealed.substr(0, IV_BYTES);
    const std::string_view body = aSealed.substr(IV_BYTES, aSealed.size() - IV_BYTES - TAG_BYTES);
    std::string tag(aSealed.substr(aSealed.size() - TAG_BYTES));
    Cipher context(EVP_CIPHER_CTX_new());
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(aKey), Bytes(iv)) != 1) {
        return std::nullopt;
    }
    std::string out(body.size() + 16, '\0');
    int length = 0;
    int tail = 0;
    // The tag has to be set before EVP_DecryptFinal_ex, which compares it. Until that call
    // succeeds the bytes in out are unverified, so a failure drops them all.
    if (EVP_DecryptUpdate(context.get(), Bytes(out), &length, Bytes(body), static_cast<int>(body.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(out) + length, &tail) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(length + tail));
    return out;
}

std::string AuthCrypto::Pbkdf2Sha256(std::string_view aPassword, std::string_view aSalt, int aIterations,
                                     std::size_t aLength)
{
    std::string out(aLength, '\0');
    if (PKCS5_PBKDF2_HMAC(aPassword.data(), static_cast<int>(aPassword.size()), Bytes(aSalt),
                          static_cast<int>(aSalt.size()), aIterations, EVP_sha256(), static_cast<int>(aLength),
                          Bytes(out)) != 1) {
        return {};
    }
    return out;
}

bool AuthCrypto::EqualInTime(std::string_view aLeft, std::string_view aRight)
{
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must agree first;
    // only the contents are compared in constant time.
    return aLeft.size() == aRight.size() && CRYPTO_memcmp(aLeft.data(), aRight.data(), aLeft.size()) == 0;
}

std::string AuthCrypto::HashPassword(std::string_view aPassword, int aIterations)
{
    const std::string salt = RandomBytes(16);
    // The iteration count and the salt are stored with the digest, so changing the default count
    // leaves older hashes checkable.
    return "pbkdf2-sha256$" + std::to_string(aIterations) + "$" + Text::Base64Encode(salt) + "$" +
           Text::Base64Encode(Pbkdf2Sha256(aPassword, salt, aIterations));
}

bool AuthCrypto::CheckPasswordHash(std::string_view aHash, std::string_view aPassword)
{
    constexpr std::string_view PREFIX = "pbkdf2-sha256$";
    if (!aHash.starts_with(PREFIX)) {
        return false;
    }
    const std::size_t second = aHash.find('$', PREFIX.size());
    const std::size_t third = second == std::string_view::npos ? second : aHash.find('$', second + 1);
    if (third == std::string_view::npos) {
        return false;
    }
    const std::string count(aHash.substr(PREFIX.size(), second - PREFIX.size()));
    // At most eight digits are accepted, so std::stoi cannot overflow: 99999999 still fits an int.
    // Anything else becomes 0 and is refused below.
    const int iterations =
        count.empty() || count.size() > 8 || count.find_first_not_of("0123456789") != std::string::npos
            ? 0
            : std::stoi(count);
    const auto salt = Text::Base64Decode(aHash.substr(second + 1, third - second - 1));
    const auto digest = Text::Base64Decode(aHash.substr(third + 1));
    // An empty digest must be refused here, because two empty strings would compare as equal.
    if (iterations < 1 || !salt || !digest || digest->empty()) {
        return false;
    }
    // The stored digest's size sets how many bytes are derived. A failed derivation returns an
    // empty string, which cannot match the non-empty digest.
    return EqualInTime(Pbkdf2Sha256(aPassword, *salt, iterations, digest->size()), *digest);
}

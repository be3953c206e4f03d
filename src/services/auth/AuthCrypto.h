#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The few primitives sign-in needs, on OpenSSL: digests, random bytes,
// AES-256-GCM sealing and PBKDF2. Bytes travel in std::string; their texts
// are Text::Base64Encode and Text::HexEncode (platform/text).
class AuthCrypto {
public:
    static constexpr std::size_t KEY_BYTES = 32;

    static std::string Sha256(std::string_view aBytes);
    // Cryptographically strong; empty when the generator fails.
    static std::string RandomBytes(std::size_t aCount);

    // 12-byte nonce | cipher text | 16-byte tag; none when aKey is not 32 bytes.
    static std::optional<std::string> Seal(std::string_view aKey, std::string_view aPlain);
    // None when the text was changed, is cut short or the key is wrong.
    static std::optional<std::string> Open(std::string_view aKey, std::string_view aSealed);

    static std::string Pbkdf2Sha256(std::string_view aPassword, std::string_view aSalt, int aIterations,
                                    std::size_t aLength = 32);
    // A salted password digest: "pbkdf2-sha256$<iterations>$<salt>$<digest>" (base64).
    static std::string HashPassword(std::string_view aPassword, int aIterations = 100000);
    // False for a text of another form too.
    static bool CheckPasswordHash(std::string_view aHash, std::string_view aPassword);
    // Compares without an early exit, for digests and verifiers.
    static bool EqualInTime(std::string_view aLeft, std::string_view aRight);
};

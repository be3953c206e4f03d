#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The few primitives sign-in needs, on OpenSSL: encodings, digests, random
// bytes, AES-256-GCM sealing and PBKDF2. Bytes travel in std::string.
class AuthCrypto {
public:
    static constexpr std::size_t KEY_BYTES = 32;

    static std::string Base64(std::string_view aBytes);
    static std::optional<std::string> FromBase64(std::string_view aText);
    // RFC 4648 section 5 without padding, as JWTs and PKCE use it.
    static std::string Base64Url(std::string_view aBytes);
    static std::optional<std::string> FromBase64Url(std::string_view aText);

    static std::string Sha256(std::string_view aBytes);
    static std::string Hex(std::string_view aBytes);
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

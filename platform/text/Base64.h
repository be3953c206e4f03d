#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Base64 of RFC 4648. Inline: the sign-in crypto library (src_services_crypto)
// links no layer of ours and uses it too.
namespace Text {

enum class Base64Alphabet {
    // Section 4: A-Z a-z 0-9 + /, padded with "=" to a multiple of four
    // characters (stored logins, keys, password digests, posted files).
    Standard,
    // Section 5 without padding: - and _ in place of + and / (JWTs, PKCE).
    Url,
};

namespace Base64Detail {

inline constexpr char STANDARD_DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
inline constexpr char URL_DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr int DigitValue(char aChar, Base64Alphabet aAlphabet)
{
    if (aChar >= 'A' && aChar <= 'Z') {
        return aChar - 'A';
    }
    if (aChar >= 'a' && aChar <= 'z') {
        return aChar - 'a' + 26;
    }
    if (aChar >= '0' && aChar <= '9') {
        return aChar - '0' + 52;
    }
    const bool url = aAlphabet == Base64Alphabet::Url;
    if (aChar == (url ? '-' : '+')) {
        return 62;
    }
    if (aChar == (url ? '_' : '/')) {
        return 63;
    }
    return -1;
}

} // namespace Base64Detail

inline std::string Base64Encode(std::string_view aBytes, Base64Alphabet aAlphabet = Base64Alphabet::Standard)
{
    const char* digits = aAlphabet == Base64Alphabet::Url ? Base64Detail::URL_DIGITS : Base64Detail::STANDARD_DIGITS;
    std::string text;
    text.reserve(4 * ((aBytes.size() + 2) / 3));
    for (std::size_t i = 0; i < aBytes.size(); i += 3) {
        const std::size_t present = aBytes.size() - i < 3 ? aBytes.size() - i : 3;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = (group << 8) | (k < present ? static_cast<unsigned char>(aBytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k <= present; ++k) {
            text += digits[(group >> (18 - 6 * k)) & 63];
        }
        if (aAlphabet == Base64Alphabet::Standard) {
            text.append(3 - present, '=');
        }
    }
    return text;
}

// None for a text that is no Base64 of the alphabet: another character
// (blanks and line breaks too), "=" inside or, for Url, anywhere, a length no
// encoding has (Standard: not a multiple of four). Bits left over in the last
// character are ignored. The empty text decodes to no bytes.
inline std::optional<std::string> Base64Decode(std::string_view aText,
                                               Base64Alphabet aAlphabet = Base64Alphabet::Standard)
{
    std::size_t length = aText.size();
    if (aAlphabet == Base64Alphabet::Standard) {
        if (length % 4 != 0) {
            return std::nullopt;
        }
        for (int padding = 0; padding < 2 && length > 0 && aText[length - 1] == '='; ++padding) {
            --length;
        }
    }
    if (length % 4 == 1) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(length / 4 * 3 + 2);
    std::uint32_t group = 0;
    int bits = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const int value = Base64Detail::DigitValue(aText[i], aAlphabet);
        if (value < 0) {
            return std::nullopt;
        }
        group = ((group << 6) | static_cast<std::uint32_t>(value)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return bytes;
}

} // namespace Text

/*
 * Encodes and decodes Base64 with OpenSSL's block functions. Decode checks the form itself before
 * calling OpenSSL, whose decoder is more lenient.
 */
#include "src/utilities/encoding/Base64.h"

#include <openssl/evp.h>

std::string Base64::Encode(std::string_view aBytes)
{
    // Four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    std::string text(4 * ((aBytes.size() + 2) / 3), '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(aBytes.data()), static_cast<int>(aBytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view aText)
{
    if (aText.empty())
        return std::string();
    if (aText.size() % 4 != 0)
        return std::nullopt;
    // OpenSSL skips blanks and accepts "=" anywhere; the standard form has
    // padding only in the last two places.
    const std::size_t firstPad = aText.find('=');
    // "Zg==" passes with its first pad at 2, "Z===" fails because 1 is less than 2, and "Zg=a"
    // fails on the letter after the pad.
    if (firstPad != std::string_view::npos &&
        (firstPad < aText.size() - 2 || aText.find_first_not_of('=', firstPad) != std::string_view::npos))
        return std::nullopt;
    for (const char c : aText.substr(0, firstPad)) {
        const bool alphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!alphabet)
            return std::nullopt;
    }
    std::string bytes(aText.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(aText.data()), static_cast<int>(aText.size()));
    if (length < 0)
        return std::nullopt;
    // OpenSSL counts padding as zero bytes: "Zg==" yields length 3, and taking off 2 leaves the
    // single byte "f".
    const std::size_t padding = firstPad == std::string_view::npos ? 0 : aText.size() - firstPad;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

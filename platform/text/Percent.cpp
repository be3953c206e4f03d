/*
 * Percent-encodes text and decodes it again byte by byte, with the digits taken from the hex
 * helpers. A multi-byte UTF-8 character therefore becomes several %XX groups.
 */
#include "platform/text/Percent.h"

#include "platform/text/Hex.h"

namespace Text {
namespace {

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool Keeps(char c, PercentKeep aKeep)
{
    if (IsAsciiAlnum(c) || c == '-' || c == '_' || c == '.') {
        return true;
    }
    return aKeep == PercentKeep::Unreserved && c == '~';
}

} // namespace

std::string PercentEncode(std::string_view aText, PercentKeep aKeep)
{
    std::string encoded;
    encoded.reserve(aText.size());
    for (char c : aText) {
        if (Keeps(c, aKeep)) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += HexDigit(byte >> 4, HexCase::Upper);
            encoded += HexDigit(byte, HexCase::Upper);
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view aText)
{
    std::string decoded;
    decoded.reserve(aText.size());
    for (std::size_t i = 0; i < aText.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied unchanged. A '+' is
        // copied too, not turned into a space.
        if (aText[i] == '%' && i + 2 < aText.size() && HexValue(aText[i + 1]) >= 0 && HexValue(aText[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(aText[i + 1]) * 16 + HexValue(aText[i + 2]));
            // Reading goes on after the two digits and the output is not read again: "%2541" gives
            // "%41", not "A".
            i += 2;
        } else {
            decoded += aText[i];
        }
    }
    return decoded;
}

} // namespace Text

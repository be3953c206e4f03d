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

} // namespace Text

/*
 * Converts bytes to hex text and reads single hex digits back. Both HexEncode forms build on
 * HexDigit, and IsHex accepts exactly the characters that HexValue can read.
 */
#include "platform/text/Hex.h"

namespace Text {

char HexDigit(unsigned aNibble, HexCase aCase)
{
    static constexpr char Lower[] = "0123456789abcdef";
    static constexpr char Upper[] = "0123456789ABCDEF";
    // The mask drops the higher bits, so HexEncode can pass a whole byte to get its low nibble:
    // 0xA7 gives '7'.
    return (aCase == HexCase::Upper ? Upper : Lower)[aNibble & 0x0F];
}

std::string HexEncode(const unsigned char* aBytes, std::size_t aLength, HexCase aCase)
{
    std::string text;
    text.reserve(aLength * 2);
    for (std::size_t i = 0; i < aLength; ++i) {
        text += HexDigit(aBytes[i] >> 4, aCase);
        text += HexDigit(aBytes[i], aCase);
    }
    return text;
}

std::string HexEncode(std::string_view aBytes, HexCase aCase)
{
    // As unsigned values, bytes from 0x80 up do not turn negative before the shift.
    return HexEncode(reinterpret_cast<const unsigned char*>(aBytes.data()), aBytes.size(), aCase);
}

int HexValue(char aDigit)
{
    if (aDigit >= '0' && aDigit <= '9') {
        return aDigit - '0';
    }
    if (aDigit >= 'a' && aDigit <= 'f') {
        return aDigit - 'a' + 10;
    }
    if (aDigit >= 'A' && aDigit <= 'F') {
        return aDigit - 'A' + 10;
    }
    return -1;
}

bool IsHex(std::string_view aText)
{
    if (aText.empty()) {
        return false;
    }
    for (char c : aText) {
        if (HexValue(c) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace Text

#pragma once

#include <string>
#include <string_view>

namespace Text {

enum class HexCase { Lower, Upper };

// Two hex digits per byte, high nibble first.
std::string HexEncode(std::string_view aBytes, HexCase aCase = HexCase::Lower);
std::string HexEncode(const unsigned char* aBytes, std::size_t aLength, HexCase aCase = HexCase::Lower);

// One hex digit of a value from 0 to 15.
char HexDigit(unsigned aNibble, HexCase aCase = HexCase::Lower);

// The value of a hex digit (0-9, a-f, A-F), or -1 for any other character.
int HexValue(char aDigit);

// Not empty and only 0-9, a-f, A-F.
bool IsHex(std::string_view aText);

} // namespace Text

#pragma once

#include <string>
#include <string_view>

namespace Text {

// Only A-Z change, whatever the locale, so every byte of a UTF-8 key is
// lowered the same way on both sides of a comparison.
std::string ToLowerAscii(std::string_view aText);
// Only a-z change: labels shown in capitals keep every other byte.
std::string ToUpperAscii(std::string_view aText);

} // namespace Text

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Letter case of ASCII text. Only A-Z and a-z change, whatever the locale:
// every other byte, those of UTF-8 sequences included, stays, so a key is
// lowered the same way on both sides of a comparison. Inline, so that a module
// that links nothing of the toolkit (the bundle format, a tool on the renderer
// alone) uses it too.
namespace Text {

constexpr char ToLowerAscii(char aChar)
{
    return aChar >= 'A' && aChar <= 'Z' ? static_cast<char>(aChar - 'A' + 'a') : aChar;
}

constexpr char ToUpperAscii(char aChar)
{
    return aChar >= 'a' && aChar <= 'z' ? static_cast<char>(aChar - 'a' + 'A') : aChar;
}

// Keys and names compared in lower case.
inline std::string ToLowerAscii(std::string_view aText)
{
    std::string result(aText);
    for (char& c : result) {
        c = ToLowerAscii(c);
    }
    return result;
}

// Labels shown in capitals.
inline std::string ToUpperAscii(std::string_view aText)
{
    std::string result(aText);
    for (char& c : result) {
        c = ToUpperAscii(c);
    }
    return result;
}

// The same bytes but for the case of A-Z.
constexpr bool EqualsIgnoringAsciiCase(std::string_view aLeft, std::string_view aRight)
{
    if (aLeft.size() != aRight.size()) {
        return false;
    }
    for (std::size_t i = 0; i < aLeft.size(); ++i) {
        if (ToLowerAscii(aLeft[i]) != ToLowerAscii(aRight[i])) {
            return false;
        }
    }
    return true;
}

} // namespace Text

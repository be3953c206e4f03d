/*
 * Changes case in a copy, byte by byte, by the letter's distance from the start of the alphabet:
 * 'C' is 2 past 'A' and becomes 'c'.
 */
#include "platform/text/Ascii.h"

namespace Text {

std::string ToLowerAscii(std::string_view aText)
{
    std::string result(aText);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::string ToUpperAscii(std::string_view aText)
{
    std::string result(aText);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

} // namespace Text

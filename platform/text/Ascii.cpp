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

} // namespace Text

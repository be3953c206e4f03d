/*
 * Replaces each match of one piece of text in a single pass.
 */
#include "platform/text/Replace.h"

namespace Text {

std::string ReplaceAll(std::string aText, std::string_view aFrom, std::string_view aTo)
{
    // An empty aFrom would match at every position.
    if (aFrom.empty()) {
        return aText;
    }
    for (std::size_t at = aText.find(aFrom); at != std::string::npos; at = aText.find(aFrom, at + aTo.size())) {
        aText.replace(at, aFrom.size(), aTo);
    }
    return aText;
}

} // namespace Text

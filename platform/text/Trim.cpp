/*
 * Cuts blanks off both ends of a text, as a view or as a copy.
 */
#include "platform/text/Trim.h"

namespace Text {

std::string_view TrimView(std::string_view aText, std::string_view aBlanks)
{
    const std::size_t first = aText.find_first_not_of(aBlanks);
    if (first == std::string_view::npos) {
        // Only blanks: an empty view at the end of aText.
        return aText.substr(aText.size());
    }
    return aText.substr(first, aText.find_last_not_of(aBlanks) - first + 1);
}

std::string Trim(std::string_view aText, std::string_view aBlanks)
{
    return std::string(TrimView(aText, aBlanks));
}

} // namespace Text

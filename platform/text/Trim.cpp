#include "platform/text/Trim.h"

namespace Text {

namespace {

bool IsBlank(char aChar)
{
    return aChar == ' ' || aChar == '\t' || aChar == '\n' || aChar == '\r' || aChar == '\f' || aChar == '\v';
}

} // namespace

std::string Trim(std::string_view aText)
{
    std::size_t begin = 0;
    std::size_t end = aText.size();
    while (begin < end && IsBlank(aText[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(aText[end - 1])) {
        --end;
    }
    return std::string(aText.substr(begin, end - begin));
}

} // namespace Text

#include "platform/content/AssetNames.h"

#include <cctype>

namespace Engine::AssetNames {

std::string ToLower(std::string_view aText)
{
    std::string out(aText);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsIgnoreCase(std::string_view aLeft, std::string_view aRight)
{
    if (aLeft.size() != aRight.size())
        return false;
    for (size_t i = 0; i < aLeft.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(aLeft[i])) != std::tolower(static_cast<unsigned char>(aRight[i])))
            return false;
    return true;
}

std::string_view FileName(std::string_view aName)
{
    const size_t slash = aName.find_last_of('/');
    return slash == std::string_view::npos ? aName : aName.substr(slash + 1);
}

std::string_view Stem(std::string_view aName)
{
    std::string_view file = FileName(aName);
    const size_t dot = file.find_last_of('.');
    return dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot);
}

namespace {

std::string_view WithoutExtension(std::string_view aName)
{
    const size_t slash = aName.find_last_of('/');
    const size_t dot = aName.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot == slash + 1)
        return aName;
    return aName.substr(0, dot);
}

} // namespace

bool Matches(std::string_view aFullName, std::string_view aQuery)
{
    if (aQuery.empty())
        return false;
    return EqualsIgnoreCase(aFullName, aQuery) || EqualsIgnoreCase(FileName(aFullName), aQuery) ||
           EqualsIgnoreCase(WithoutExtension(aFullName), aQuery) || EqualsIgnoreCase(Stem(aFullName), aQuery);
}

bool IsSafeRelativePath(std::string_view aName)
{
    if (aName.empty() || aName.front() == '/')
        return false;
    size_t start = 0;
    while (start <= aName.size()) {
        size_t end = aName.find('/', start);
        if (end == std::string_view::npos)
            end = aName.size();
        std::string_view segment = aName.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        start = end + 1;
    }
    for (char c : aName)
        if (c == '\\' || c == '\0')
            return false;
    return true;
}

} // namespace Engine::AssetNames

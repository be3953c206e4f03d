/*
 * Cuts asset names into parts, compares them with queries and checks archive paths. The cutting
 * functions return views into their argument and allocate nothing, so the caller's text must
 * outlive the result.
 */
#include "platform/content/AssetNames.h"

#include "platform/text/Ascii.h"

namespace Engine::AssetNames {

std::string_view FileName(std::string_view aName)
{
    const size_t slash = aName.find_last_of('/');
    return slash == std::string_view::npos ? aName : aName.substr(slash + 1);
}

std::string_view Stem(std::string_view aName)
{
    std::string_view file = FileName(aName);
    const size_t dot = file.find_last_of('.');
    // A leading dot is part of the name: ".hidden" stays whole, while "a.tar.gz" gives "a.tar".
    return dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot);
}

namespace {

std::string_view WithoutExtension(std::string_view aName)
{
    const size_t slash = aName.find_last_of('/');
    const size_t dot = aName.find_last_of('.');
    // A dot inside a folder name is no extension, as in "v1.2/frame". Without a slash, npos + 1
    // wraps to 0, so the last test also keeps a bare ".hidden" whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot == slash + 1)
        return aName;
    return aName.substr(0, dot);
}

} // namespace

bool Matches(std::string_view aFullName, std::string_view aQuery)
{
    // A name ending in a slash has an empty file name, which an empty query would otherwise match.
    if (aQuery.empty())
        return false;
    return Text::EqualsIgnoringAsciiCase(aFullName, aQuery) ||
           Text::EqualsIgnoringAsciiCase(FileName(aFullName), aQuery) ||
           Text::EqualsIgnoringAsciiCase(WithoutExtension(aFullName), aQuery) ||
           Text::EqualsIgnoringAsciiCase(Stem(aFullName), aQuery);
}

bool IsSafeRelativePath(std::string_view aName)
{
    if (aName.empty() || aName.front() == '/')
        return false;
    size_t start = 0;
    // The bound includes size() so that a trailing slash yields one last empty segment: "a/" is
    // refused with start at 2.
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

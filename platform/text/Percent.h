#pragma once

#include <string>
#include <string_view>

namespace Text {

// The bytes that stay as they are; every other byte becomes %XX (upper-case hex).
enum class PercentKeep {
    // RFC 3986 unreserved: A-Z a-z 0-9 - _ . ~ (form fields, query values).
    Unreserved,
    // A-Z a-z 0-9 - _ . : a part of a file name, so that no separator, NUL or
    // '~' from outside can reach into another folder or the home folder.
    FileName,
};

std::string PercentEncode(std::string_view aText, PercentKeep aKeep);

// %XX (either case) becomes its byte; a '%' not followed by two hex digits
// stays as it is. The result is bytes: check it as UTF-8 where text is needed.
std::string PercentDecode(std::string_view aText);

} // namespace Text

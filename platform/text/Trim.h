#pragma once

#include <string>
#include <string_view>

namespace Text {

// Without the blanks (spaces, tabs, line breaks) at both ends.
std::string Trim(std::string_view aText);

} // namespace Text

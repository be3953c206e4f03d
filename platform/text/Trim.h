#pragma once

#include <string>
#include <string_view>

namespace Text {

// The blanks a text is trimmed of unless a caller names others: space, tab,
// line feed, carriage return, form feed and vertical tab (C's isspace without
// a locale). Typed names, header values and numbers written as text all lose
// them.
inline constexpr std::string_view AsciiBlanks = " \t\n\r\f\v";

// aText without the blanks at both ends; what is inside stays as it is.
// aBlanks names another set where a text's own rule differs (" ": the index
// and alignment of a composite format item).
std::string Trim(std::string_view aText, std::string_view aBlanks = AsciiBlanks);
// The same as a view into aText, for a caller that goes on reading it.
std::string_view TrimView(std::string_view aText, std::string_view aBlanks = AsciiBlanks);

} // namespace Text

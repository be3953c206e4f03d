#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text rules of render requests: the culture's string order and number
// parsing (trimming is Text::Trim, lower case Text::ToLowerAscii).
namespace RequestText {

// Culture order as the en-US culture sorts: letters compare without case
// first, and a lower-case letter goes before its capital on a tie.
bool CultureLess(const std::string& aLeft, const std::string& aRight);
// Every piece between the separators, empty pieces included.
std::vector<std::string> Split(std::string_view aText, char aSeparator);
// A whole number or a floating-point number in the current culture's format,
// blanks around allowed; nothing for anything else.
std::optional<int> ParseInt(std::string_view aText);
std::optional<float> ParseFloat(std::string_view aText);

} // namespace RequestText

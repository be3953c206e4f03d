#pragma once

#include <string>
#include <string_view>

// Characters that change how a line reads rather than what it says: the C0
// and C1 controls, DEL, the line and paragraph separators and the marks and
// overrides of bidirectional text (U+200E, U+200F, U+061C, U+202A-U+202E,
// U+2066-U+2069).
namespace Text {

bool IsControlOrBidi(char32_t aCodePoint);

// True when the text holds such a character or is no valid UTF-8.
bool HasControlOrBidi(std::string_view aText);

// The text as one safe line: \n, \r, \t, \0 and \xNN for the C0 controls,
// DEL and ill-formed bytes, \uNNNN for the other characters above. Every
// other character, backslash included, stays as it is.
std::string EscapeControls(std::string_view aText);

} // namespace Text

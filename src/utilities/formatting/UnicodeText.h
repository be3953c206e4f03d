#pragma once

#include <string>
#include <string_view>

// The character facts the text helpers need, from ICU, so that they never
// depend on the locale of the process. UTF-8 itself is Text::Utf8's.
namespace UnicodeText {

// Letter, non-spacing mark, decimal digit or connector punctuation.
bool IsWordCharacter(char32_t aCodePoint);

// Simple (one to one) lower-case mapping.
char32_t ToLower(char32_t aCodePoint);

// Simple (one to one) upper-case mapping.
char32_t ToUpper(char32_t aCodePoint);

// Upper case of a UTF-8 text by Unicode's full rules, independent of the
// locale ("straße" gives "STRASSE"); ill-formed pieces become U+FFFD.
std::string ToUpper(std::string_view aText);

} // namespace UnicodeText

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Unicode facts the text helpers need, from ICU, so that they never
// depend on the locale of the process.
namespace UnicodeText {

// Code points of a UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::vector<char32_t>> Decode(std::string_view aText);
std::string Encode(const std::vector<char32_t>& aCodePoints);

// Letter, non-spacing mark, decimal digit or connector punctuation.
bool IsWordCharacter(char32_t aCodePoint);

// Simple (one to one) lower-case mapping.
char32_t ToLower(char32_t aCodePoint);

} // namespace UnicodeText

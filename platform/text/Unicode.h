#pragma once

// Character facts from ICU, so that they never depend on the locale of the process.
namespace Text::Unicode {

// Letter, non-spacing mark, decimal digit or connector punctuation.
bool IsWordCharacter(char32_t aCodePoint);

// Simple (one to one) lower-case mapping.
char32_t ToLower(char32_t aCodePoint);

} // namespace Text::Unicode

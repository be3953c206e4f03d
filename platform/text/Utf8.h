#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 as Unicode defines it: overlong forms, surrogates (ED A0 80), code
// points above U+10FFFF and cut-off sequences are not UTF-8.
namespace Text::Utf8 {

// The code points; nothing when the text is not valid UTF-8.
std::optional<std::u32string> Decode(std::string_view aText);

// The code points, each ill-formed piece (the longest start of a valid
// sequence, else one byte) replaced by U+FFFD, for text that is shown.
std::u32string DecodeLossy(std::string_view aText);

bool IsValid(std::string_view aText);

// A surrogate or a value above U+10FFFF becomes U+FFFD.
std::string Encode(std::u32string_view aCodePoints);

} // namespace Text::Utf8

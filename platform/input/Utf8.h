#pragma once

#include <string>
#include <string_view>

namespace Input::Utf8 {

// Code points of UTF-8 text; a broken sequence becomes U+FFFD.
std::u32string Decode(std::string_view aText);

} // namespace Input::Utf8

#pragma once

#include <string>
#include <string_view>

namespace Text {

// Every occurrence of aFrom, left to right, without rescanning what was put in
// (so "{0}" filled with "{0}" ends); an empty aFrom changes nothing.
std::string ReplaceAll(std::string aText, std::string_view aFrom, std::string_view aTo);

} // namespace Text

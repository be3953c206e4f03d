#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Asset names compare without regard to the case of their ASCII letters
// (Text::ToLowerAscii, Text::EqualsIgnoringAsciiCase) and can be given with or
// without their folder, with or without their extension.
namespace AssetNames {

// "a/b/Frame.prefab" -> "Frame.prefab"
std::string_view FileName(std::string_view aName);
// "a/b/Frame.prefab" -> "Frame"
std::string_view Stem(std::string_view aName);
// Whether aQuery names aFullName: the whole name, its file name, the name or
// file name without extension, all case-insensitively.
bool Matches(std::string_view aFullName, std::string_view aQuery);
// Whether a name from a bundle's table stays inside the archive: relative,
// no "." or ".." segment, no backslash or NUL, no empty segment.
bool IsSafeRelativePath(std::string_view aName);

} // namespace AssetNames

} // namespace Engine

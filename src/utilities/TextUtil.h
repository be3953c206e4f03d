#pragma once

#include <string>
#include <string_view>

// Small text helpers for keys. Keys are compared in lower case where the
// catalogue says so; only ASCII letters change, so every byte of a UTF-8 key
// is lowered the same way on both sides of a comparison.
namespace TextUtil {

std::string ToLower(std::string_view aText);

} // namespace TextUtil

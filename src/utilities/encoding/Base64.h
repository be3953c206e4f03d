#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::string_view aBytes);
    // None for a text that is no such Base64 (wrong length, another
    // character, padding inside); the empty text decodes to no bytes.
    static std::optional<std::string> Decode(std::string_view aText);
};

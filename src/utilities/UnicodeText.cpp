/*
 * Converts text between UTF-8 and code points and answers questions about single code points
 * through ICU. Decode is all or nothing, while Encode leaves out values it cannot express, so only
 * decoded text is sure to survive the round trip.
 */
#include "src/utilities/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace UnicodeText {

std::optional<std::vector<char32_t>> Decode(std::string_view aText)
{
    std::vector<char32_t> result;
    // A code point takes at least one byte, so the byte count is an upper limit.
    result.reserve(aText.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(aText.data());
    const int32_t length = static_cast<int32_t>(aText.size());
    int32_t offset = 0;
    while (offset < length) {
        UChar32 codePoint = 0;
        U8_NEXT(bytes, offset, length, codePoint);
        // U8_NEXT moves offset on by itself and yields a negative value for an ill-formed
        // sequence.
        if (codePoint < 0) {
            return std::nullopt;
        }
        result.push_back(static_cast<char32_t>(codePoint));
    }
    return result;
}

std::string Encode(const std::vector<char32_t>& aCodePoints)
{
    std::string result;
    result.reserve(aCodePoints.size());
    for (char32_t codePoint : aCodePoints) {
        uint8_t buffer[U8_MAX_LENGTH];
        int32_t length = 0;
        UBool error = false;
        U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), error);
        // Surrogates and values above 0x10FFFF set the error flag and are skipped.
        if (!error) {
            result.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
        }
    }
    return result;
}

bool IsWordCharacter(char32_t aCodePoint)
{
    switch (u_charType(static_cast<UChar32>(aCodePoint))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_NON_SPACING_MARK:
    case U_DECIMAL_DIGIT_NUMBER:
    case U_CONNECTOR_PUNCTUATION:
        return true;
    default:
        return false;
    }
}

char32_t ToLower(char32_t aCodePoint)
{
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(aCodePoint)));
}

} // namespace UnicodeText

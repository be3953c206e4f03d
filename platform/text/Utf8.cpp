/*
 * Converts between UTF-8 and code points and checks UTF-8 for validity. Reading goes through
 * EachCodePoint, which leaves it to its visitor whether an ill-formed piece ends the walk or is
 * replaced. Decode and IsValid stop at the first such piece, while DecodeLossy carries on to the
 * end. An empty text is valid and decodes to an empty string.
 */
#include "platform/text/Utf8.h"

#include <unicode/utf8.h>

namespace Text::Utf8 {
namespace {

// Hands aVisit each code point in turn, a negative one for an ill-formed
// piece; false as soon as aVisit gives false.
template <typename Visit>
bool EachCodePoint(std::string_view aText, Visit&& aVisit)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(aText.data());
    const auto length = static_cast<int32_t>(aText.size());
    int32_t offset = 0;
    while (offset < length) {
        UChar32 codePoint = 0;
        // U8_NEXT moves offset past what it read, ill-formed pieces included, so the loop always
        // advances.
        U8_NEXT(bytes, offset, length, codePoint);
        if (!aVisit(codePoint)) {
            return false;
        }
    }
    return true;
}

// False at the first ill-formed piece when aLossy is false.
bool DecodeInto(std::string_view aText, bool aLossy, std::u32string& aResult)
{
    // Each code point takes at least one byte, so the byte count is enough room.
    aResult.reserve(aText.size());
    return EachCodePoint(aText, [aLossy, &aResult](UChar32 aCodePoint) {
        if (aCodePoint < 0) {
            if (!aLossy) {
                return false;
            }
            aCodePoint = 0xFFFD;
        }
        aResult.push_back(static_cast<char32_t>(aCodePoint));
        return true;
    });
}

} // namespace

std::optional<std::u32string> Decode(std::string_view aText)
{
    std::u32string result;
    // On failure result may hold the code points before the bad piece; they are dropped here.
    if (!DecodeInto(aText, false, result)) {
        return std::nullopt;
    }
    return result;
}

std::u32string DecodeLossy(std::string_view aText)
{
    std::u32string result;
    DecodeInto(aText, true, result);
    return result;
}

bool IsValid(std::string_view aText)
{
    return EachCodePoint(aText, [](UChar32 aCodePoint) { return aCodePoint >= 0; });
}

std::string Encode(std::u32string_view aCodePoints)
{
    std::string result;
    result.reserve(aCodePoints.size());
    for (char32_t codePoint : aCodePoints) {
        // Replaced before U8_APPEND, which would report an error for these values and leave the
        // character out.
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            codePoint = 0xFFFD;
        }
        uint8_t buffer[U8_MAX_LENGTH];
        int32_t length = 0;
        UBool error = false;
        U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), error);
        if (!error) {
            result.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
        }
    }
    return result;
}

} // namespace Text::Utf8

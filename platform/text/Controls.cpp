/*
 * Finds control and bidirectional formatting characters in UTF-8 text and spells them out as
 * visible escapes. IsControlOrBidi holds the one list of such characters; HasControlOrBidi asks it
 * about a whole decoded text, while EscapeControls walks the bytes and copies whatever is not on
 * the list.
 */
#include "platform/text/Controls.h"

#include "platform/text/Hex.h"
#include "platform/text/Utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Text {

namespace {

// The ASCII bytes that pass as they are.
bool IsPlainAscii(unsigned char aByte)
{
    // The backslash is among them, so an escape in the result looks the same as one already
    // spelled out in the input.
    return aByte >= 0x20 && aByte < 0x7F;
}

void AppendHexByte(std::string& aOut, unsigned char aByte)
{
    aOut += "\\x";
    aOut += HexDigit(aByte >> 4);
    aOut += HexDigit(aByte & 0x0F);
}

void AppendCodePoint(std::string& aOut, char32_t aCodePoint)
{
    aOut += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        aOut += HexDigit((static_cast<unsigned>(aCodePoint) >> shift) & 0x0F);
    }
}

} // namespace

bool IsControlOrBidi(char32_t aCodePoint)
{
    // The C0 controls, DEL with the C1 controls, the Arabic letter mark, the two direction marks,
    // the line and paragraph separators with the embeddings and overrides, and the isolates.
    return aCodePoint < 0x20 || (aCodePoint >= 0x7F && aCodePoint <= 0x9F) || aCodePoint == 0x061C ||
           aCodePoint == 0x200E || aCodePoint == 0x200F || (aCodePoint >= 0x2028 && aCodePoint <= 0x202E) ||
           (aCodePoint >= 0x2066 && aCodePoint <= 0x2069);
}

bool HasControlOrBidi(std::string_view aText)
{
    const std::optional<std::u32string> codePoints = Utf8::Decode(aText);
    // A text that does not decode counts as having such characters.
    return !codePoints || std::any_of(codePoints->begin(), codePoints->end(), IsControlOrBidi);
}

std::string EscapeControls(std::string_view aText)
{
    std::string result;
    result.reserve(aText.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(aText.data());
    const auto length = static_cast<int32_t>(aText.size());
    int32_t offset = 0;
    while (offset < length) {
        const unsigned char first = bytes[offset];
        if (IsPlainAscii(first)) {
            result += static_cast<char>(first);
            ++offset;
            continue;
        }
        switch (first) {
        case '\n':
            result += "\\n";
            ++offset;
            // Goes on with the while loop, past the decoding below the switch.
            continue;
        case '\r':
            result += "\\r";
            ++offset;
            continue;
        case '\t':
            result += "\\t";
            ++offset;
            continue;
        case '\0':
            result += "\\0";
            ++offset;
            continue;
        default:
            break;
        }
        const int32_t start = offset;
        UChar32 codePoint = 0;
        // Moves offset past the whole sequence and gives a negative value for an ill-formed one;
        // start still marks its first byte.
        U8_NEXT(bytes, offset, length, codePoint);
        if (codePoint < 0) {
            // Each byte of an ill-formed piece on its own: nothing of it reaches the line raw.
            for (int32_t at = start; at < offset; ++at) {
                AppendHexByte(result, bytes[at]);
            }
        } else if (codePoint < 0x80) {
            // Only controls without a short escape and DEL get here: 0x07 becomes \x07.
            AppendHexByte(result, static_cast<unsigned char>(codePoint));
        } else if (IsControlOrBidi(static_cast<char32_t>(codePoint))) {
            AppendCodePoint(result, static_cast<char32_t>(codePoint));
        } else {
            // Copies the original bytes of the sequence, so nothing is encoded again.
            result.append(aText.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
        }
    }
    return result;
}

} // namespace Text

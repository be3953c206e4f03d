/*
 * Answers character questions from ICU's tables: single code points map one to one, whole texts by
 * the full rules, where the length may change.
 */
#include "src/utilities/formatting/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace UnicodeText {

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
    // Spacing marks and non-decimal numbers such as "²" end here.
    default:
        return false;
    }
}

char32_t ToLower(char32_t aCodePoint)
{
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(aCodePoint)));
}

char32_t ToUpper(char32_t aCodePoint)
{
    // A character without a one-to-one mapping, such as "ß", comes back unchanged.
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(aCodePoint)));
}

std::string ToUpper(std::string_view aText)
{
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(aText.data(), static_cast<int32_t>(aText.size())));
    // The root locale keeps language rules out, such as the Turkish dotted capital I.
    text.toUpper(icu::Locale::getRoot());
    std::string out;
    return text.toUTF8String(out);
}

} // namespace UnicodeText

/*
 * Lowers everything after the first character, counting code points so that a multi-byte letter is
 * one character. The word form cuts the text at spaces, sends each piece through the single form
 * and puts the spaces back.
 */
#include "src/utilities/formatting/StringUtility.h"

#include "src/utilities/formatting/UnicodeText.h"
#include "platform/text/Utf8.h"

std::string StringUtility::FirstLetterUppercase_Single(std::string_view str)
{
    auto codePoints = Text::Utf8::Decode(str);
    if (!codePoints) {
        // Not UTF-8: lower only the ASCII letters rather than lose the text.
        std::string result(str);
        for (std::size_t i = 1; i < result.size(); ++i) {
            if (result[i] >= 'A' && result[i] <= 'Z') {
                result[i] = static_cast<char>(result[i] - 'A' + 'a');
            }
        }
        return result;
    }
    // Starting at 1 leaves the first character alone and makes empty text a no-op.
    for (std::size_t i = 1; i < codePoints->size(); ++i) {
        (*codePoints)[i] = UnicodeText::ToLower((*codePoints)[i]);
    }
    return Text::Utf8::Encode(*codePoints);
}

std::string StringUtility::FirstLetterUppercase_Multiple(std::string_view str)
{
    std::string result;
    std::size_t start = 0;
    while (true) {
        const auto blank = str.find(' ', start);
        result +=
            FirstLetterUppercase_Single(str.substr(start, blank == std::string_view::npos ? blank : blank - start));
        if (blank == std::string_view::npos) {
            return result;
        }
        // Two spaces in a row enclose an empty piece, which adds nothing, so both spaces survive.
        result += ' ';
        start = blank + 1;
    }
}

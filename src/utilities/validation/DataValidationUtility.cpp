/*
 * Checks email addresses and dates that arrive as text. An address is decoded to code points, cut
 * at the first '@' and split on dots, and each piece is then tested by character class and length,
 * with no regular expression run. The three parts of a date are parsed strictly and checked
 * against the calendar. Missing, undecodable or malformed input yields false, and nothing is kept
 * between calls.
 */
#include "src/utilities/validation/DataValidationUtility.h"

#include "src/utilities/formatting/DateTime.h"

#include "src/utilities/formatting/UnicodeText.h"
#include "platform/text/Utf8.h"

#include <charconv>
#include <string>
#include <vector>

namespace {

using CodePoints = std::u32string;

bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool IsLocalCharacter(char32_t c)
{
    static constexpr std::u32string_view Extra = U"!#$%&'*+-/=?^_`{|}~";
    return UnicodeText::IsWordCharacter(c) || Extra.find(c) != std::u32string_view::npos;
}

// Reads the half-open range [aBegin, aEnd). There is one piece more than there are separators, so
// "a..b" gives "a", "" and "b", and an empty range gives one empty piece.
std::vector<CodePoints> Split(const CodePoints& aText, std::size_t aBegin, std::size_t aEnd, char32_t aSeparator)
{
    std::vector<CodePoints> pieces(1);
    for (std::size_t i = aBegin; i < aEnd; ++i) {
        if (aText[i] == aSeparator) {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(aText[i]);
        }
    }
    return pieces;
}

// An empty piece passes, so the callers test for emptiness themselves.
template <class Predicate>
bool AllOf(const CodePoints& aPiece, Predicate aPredicate)
{
    for (char32_t c : aPiece) {
        if (!aPredicate(c)) {
            return false;
        }
    }
    return true;
}

// ([\-\w]+\.)+[a-zA-Z]{2,4}
bool IsNamedDomain(const std::vector<CodePoints>& aLabels)
{
    if (aLabels.size() < 2) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < aLabels.size(); ++i) {
        if (aLabels[i].empty() ||
            !AllOf(aLabels[i], [](char32_t c) { return c == U'-' || UnicodeText::IsWordCharacter(c); })) {
            return false;
        }
    }
    // The last label is held to 2 to 4 ASCII letters, so "example.info" passes and
    // "example.museum" does not.
    const CodePoints& last = aLabels.back();
    return last.size() >= 2 && last.size() <= 4 && AllOf(last, IsAsciiLetter);
}

// ([0-9]{1,3}\.){3}[0-9]{1,3}, whatever the values.
bool IsNumberedDomain(const std::vector<CodePoints>& aGroups)
{
    if (aGroups.size() != 4) {
        return false;
    }
    for (const auto& group : aGroups) {
        if (group.empty() || group.size() > 3 || !AllOf(group, IsAsciiDigit)) {
            return false;
        }
    }
    return true;
}

std::optional<int> ParseWholeNumber(std::string_view aText)
{
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!aText.empty() && isBlank(aText.front())) {
        aText.remove_prefix(1);
    }
    while (!aText.empty() && isBlank(aText.back())) {
        aText.remove_suffix(1);
    }
    // from_chars accepts a leading minus but no plus, so the sign is taken off here and a second
    // one is refused; otherwise "+-5" would pass.
    bool negative = false;
    if (!aText.empty() && (aText.front() == '+' || aText.front() == '-')) {
        negative = aText.front() == '-';
        aText.remove_prefix(1);
    }
    if (aText.empty() || aText.front() == '+' || aText.front() == '-') {
        return std::nullopt;
    }
    int value = 0;
    const auto result = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    // The parse must reach the end of the text, so "12a" and "1 2" fail here; a number too large
    // for int fails through ec.
    if (result.ec != std::errc() || result.ptr != aText.data() + aText.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

bool DataValidationUtility::IsValidEmailAddress(const std::optional<std::string>& emailAddress)
{
    if (!emailAddress) {
        return false;
    }
    const auto text = Text::Utf8::Decode(*emailAddress);
    if (!text) {
        return false;
    }
    std::size_t at = 0;
    while (at < text->size() && (*text)[at] != U'@') {
        ++at;
    }
    if (at == text->size()) {
        return false;
    }
    // The empty run catches a leading, trailing or doubled dot, and also an address that begins
    // with '@'.
    for (const auto& run : Split(*text, 0, at, U'.')) {
        if (run.empty() || !AllOf(run, IsLocalCharacter)) {
            return false;
        }
    }
    // A second '@' ends up inside a label here, and neither domain form accepts it.
    const auto labels = Split(*text, at + 1, text->size(), U'.');
    return IsNamedDomain(labels) || IsNumberedDomain(labels);
}

bool DataValidationUtility::IsValidDate(std::string_view day, std::string_view month, std::string_view year)
{
    const auto d = ParseWholeNumber(day);
    const auto m = ParseWholeNumber(month);
    const auto y = ParseWholeNumber(year);
    if (!d || !m || !y) {
        return false;
    }
    // The month range is settled before DaysInMonth is asked. The current year itself is refused,
    // not only later ones.
    if (*m < 1 || *m > 12 || *y >= DateTime::Now().GetYear() || *d < 1) {
        return false;
    }
    // A day its month lacks (31 April, 29 February outside leap years) is no date.
    return *d <= DateTime::DaysInMonth(*y, *m);
}

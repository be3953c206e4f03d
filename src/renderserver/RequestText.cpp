/*
 * Compares, splits and parses the text of render requests. A number is accepted only when the
 * whole trimmed text is consumed, and a bad one is reported as nullopt instead of an exception.
 */
#include "src/renderserver/RequestText.h"

#include "platform/text/Ascii.h"
#include "platform/text/Trim.h"

#include "src/utilities/formatting/CultureInfo.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace RequestText {

bool CultureLess(const std::string& aLeft, const std::string& aRight)
{
    const std::string left = Text::ToLowerAscii(aLeft);
    const std::string right = Text::ToLowerAscii(aRight);
    // The caseless order decides first: "apple" goes before "Banana", although plain byte order
    // would put the capital B first.
    if (left != right) {
        return left < right;
    }
    for (std::size_t i = 0; i < aLeft.size() && i < aRight.size(); ++i) {
        if (aLeft[i] != aRight[i]) {
            // Same letter in another case: the lower-case one first.
            return std::islower(static_cast<unsigned char>(aLeft[i])) != 0;
        }
    }
    return false;
}

std::vector<std::string> Split(std::string_view aText, char aSeparator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece, so the result is
        // never empty.
        const std::size_t at = aText.find(aSeparator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(aText.substr(start));
            return parts;
        }
        parts.emplace_back(aText.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int> ParseInt(std::string_view aText)
{
    std::string text = Text::Trim(aText);
    // from_chars takes a minus sign but no plus, so a leading plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
    }
    int value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text: "12px" stops at the p and is refused, as is
    // a value beyond the range of int.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view aText)
{
    std::string text = Text::Trim(aText);
    const std::string& separator = CultureInfo::CurrentCulture().NumberFormat.NumberDecimalSeparator;
    if (separator != ".") {
        // A point is no decimal mark in such a culture.
        if (text.find('.') != std::string::npos) {
            return std::nullopt;
        }
        std::string normalised;
        for (std::size_t at = 0; at < text.size();) {
            // With a comma as separator "1,5" becomes "1.5", the form from_chars reads.
            if (!separator.empty() && text.compare(at, separator.size(), separator) == 0) {
                normalised += '.';
                at += separator.size();
            } else {
                normalised += text[at++];
            }
        }
        text = std::move(normalised);
    }
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
    }
    float value = 0.0f;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace RequestText

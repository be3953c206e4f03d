/*
 * Rounds numbers by working on their decimal digits as text, because binary arithmetic would take
 * 1.005 for slightly less and round it down. RoundDecimal turns a double into a sign and two digit
 * strings, which ToString joins. A float price goes through WrittenValue first, so that its own
 * shortest form is what gets rounded.
 */
#include "platform/text/Decimal.h"

#include <charconv>
#include <cstdlib>

namespace Text {

RoundedDecimal RoundDecimal(double aValue, int aDecimals)
{
    const int decimals = aDecimals < 0 ? 0 : aDecimals;
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof(buffer), aValue, std::chars_format::scientific);
    const std::string text(buffer, written.ptr);

    // The significant digits d1d2d3... stand for 0.d1d2d3 * 10^scale.
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t exponentAt = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < exponentAt; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    // 1.005 is written "1.005e+00": digits "1005" and scale 1, so one digit stands before the
    // point.
    int scale = std::atoi(text.c_str() + exponentAt + 1) + 1;
    // 0.05 gives "5" with scale -1; two zeros in front make it "005" with scale 1, which leaves a
    // digit for Whole.
    if (scale < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - scale), '0');
        scale = 1;
    }
    const auto keep = static_cast<std::size_t>(scale + decimals);
    // The padding ensures that digits[keep], the digit that decides the rounding, exists.
    if (digits.size() < keep + 1) {
        digits.append(keep + 1 - digits.size(), '0');
    }
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        std::size_t i = digits.size();
        while (true) {
            if (i == 0) {
                // Each kept digit was a 9: 9.99 to one decimal goes from "99" to "00" to "100",
                // and scale 2 splits it into "10" and "0".
                digits.insert(digits.begin(), '1');
                ++scale;
                break;
            }
            --i;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
        }
    }

    RoundedDecimal result;
    result.Whole = digits.substr(0, static_cast<std::size_t>(scale));
    result.Fraction = digits.substr(static_cast<std::size_t>(scale));
    const std::size_t firstDigit = result.Whole.find_first_not_of('0');
    result.Whole = firstDigit == std::string::npos ? "0" : result.Whole.substr(firstDigit);
    result.Negative = negative && digits.find_first_not_of('0') != std::string::npos;
    return result;
}

double WrittenValue(float aValue)
{
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof(buffer), aValue);
    double value = aValue;
    std::from_chars(buffer, written.ptr, value);
    return value;
}

std::string RoundedDecimal::ToString() const
{
    std::string text = Negative ? "-" + Whole : Whole;
    if (!Fraction.empty()) {
        text += '.';
        text += Fraction;
    }
    return text;
}

} // namespace Text

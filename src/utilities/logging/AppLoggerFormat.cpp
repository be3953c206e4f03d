/*
 * Fills numbered placeholders such as {0,8:F2} and writes numbers in a form that no culture
 * changes. Format splits a placeholder into index, alignment and number format, lets the argument
 * write itself and pads the result. The argument tries the number format first as a pattern of
 * digits signs, then as a letter with a precision, and uses its plain form when neither fits.
 * Plain floating-point text is laid out from the shortest digits that read back as the same value.
 * A placeholder that cannot be resolved is copied as it stands.
 */
#include "src/utilities/logging/AppLoggerFormat.h"

#include "platform/text/Ascii.h"
#include "platform/text/Decimal.h"
#include "platform/text/Trim.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// A decimal number taken apart: 1234.5 is Text "12345" with Scale 4, and 0.05 is Text "5" with
// Scale -1.
struct Digits {
    bool Negative = false;
    std::string Text; // significant digits, no leading zeros (or "0")
    int Scale = 0;    // the value is 0.<Text> * 10^Scale
};

// Without a precision, std::to_chars writes the fewest digits that read back as the same value. A
// float must be narrowed first: 0.1f printed as a double would give 0.10000000149011612. The value
// must be finite, since "inf" and "nan" have no exponent to find.
Digits ShortestDigits(double aValue, bool aSinglePrecision)
{
    char buffer[64];
    std::to_chars_result result =
        aSinglePrecision
            ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(aValue), std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof(buffer), aValue, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    Digits digits;
    std::size_t pos = 0;
    if (!text.empty() && text[0] == '-') {
        digits.Negative = true;
        pos = 1;
    }
    const std::size_t ePos = text.find('e');
    for (std::size_t i = pos; i < ePos; ++i) {
        if (text[i] != '.') {
            digits.Text += text[i];
        }
    }
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    // The size check keeps the one digit of a zero value.
    while (digits.Text.size() > 1 && digits.Text.back() == '0') {
        digits.Text.pop_back();
    }
    // Scientific form has one digit before the point, Digits has none, hence the 1: 1.2345e+03
    // gets Scale 4.
    digits.Scale = exponent + 1;
    return digits;
}

std::string GroupThousands(const std::string& aIntegerDigits)
{
    std::string grouped;
    const std::size_t count = aIntegerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes where the digits still to come are a multiple of three: "1234567" gets one
        // before 2 and one before 5. A sign would be counted as a digit, so callers remove it
        // first.
        if (i > 0 && (count - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += aIntegerDigits[i];
    }
    return grouped;
}

// Fixed-point text by the one rounding rule of Text::RoundDecimal.
std::string FixedText(double aValue, int aDecimals)
{
    if (!std::isfinite(aValue)) {
        return AppLoggerFormat::InvariantNumber(aValue, false);
    }
    return Text::RoundDecimal(aValue, aDecimals).ToString();
}

// Custom patterns made of '0', '#', '.' and ',' ("0", "0.##", "#,##0.00").
bool IsSimpleCustomPattern(std::string_view aFormat)
{
    // At least one "0" or "#" is needed; a format of points and commas alone is no pattern.
    return !aFormat.empty() && aFormat.find_first_not_of("0#.,") == std::string_view::npos &&
           aFormat.find_first_of("0#") != std::string_view::npos;
}

// A "0" is a digit that must appear, a "#" one that appears only when needed, and a comma in the
// whole part turns grouping on. 1234.5 in "#,##0.00" gives "1,234.50".
std::string CustomPattern(double aValue, std::string_view aFormat)
{
    const std::size_t point = aFormat.find('.');
    const std::string_view integerPart = aFormat.substr(0, point);
    const std::string_view decimalPart =
        point == std::string_view::npos ? std::string_view() : aFormat.substr(point + 1);
    int minIntegers = 0;
    for (char c : integerPart) {
        minIntegers += c == '0' ? 1 : 0;
    }
    int required = 0;
    int optional = 0;
    for (char c : decimalPart) {
        if (c == '0') {
            // A "#" to the left of a "0" has to be written too, or the later digit would lose its
            // place: "0.#0" requires two decimals.
            required += 1 + optional;
            optional = 0;
        } else if (c == '#') {
            ++optional;
        }
    }
    const bool grouping = integerPart.find(',') != std::string_view::npos;
    std::string text = FixedText(aValue, required + optional);
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.erase(0, 1);
    }
    std::string integers = text.substr(0, text.find('.'));
    std::string decimals = text.find('.') == std::string::npos ? std::string() : text.substr(text.find('.') + 1);
    // The value was rounded to the most decimals the pattern allows; zeros past the required ones
    // go again, so 2.5 in "0.0##" stays "2.5".
    while (static_cast<int>(decimals.size()) > required && decimals.back() == '0') {
        decimals.pop_back();
    }
    // With no "0" before the point, a zero whole part is dropped: 0.5 in "#.##" gives ".5".
    if (integers == "0" && minIntegers == 0) {
        integers.clear();
    }
    while (static_cast<int>(integers.size()) < minIntegers) {
        integers.insert(integers.begin(), '0');
    }
    // Grouping follows the padding, so filler zeros are grouped too: 12 in "0,000" gives "0,012".
    if (grouping) {
        integers = GroupThousands(integers);
    }
    std::string result = integers;
    if (!decimals.empty()) {
        result += '.';
        result += decimals;
    }
    // Zero in "#" leaves no digit at all and is written as "0".
    if (result.empty()) {
        return std::string(1, '0');
    }
    // A value that rounded to zero loses its minus: -0.001 in "0.00" gives "0.00".
    if (negative && result.find_first_not_of("0.,") != std::string::npos) {
        result.insert(result.begin(), '-');
    }
    return result;
}

} // namespace

std::string AppLoggerFormat::InvariantNumber(double aValue, bool aSinglePrecision)
{
    if (std::isnan(aValue)) {
        return "NaN";
    }
    if (std::isinf(aValue)) {
        return aValue < 0 ? "-Infinity" : "Infinity";
    }
    const Digits digits = ShortestDigits(aValue, aSinglePrecision);
    std::string text = digits.Negative ? "-" : "";
    // The sign of a negative zero is kept, giving "-0".
    if (digits.Text == "0") {
        return text + "0";
    }
    const int maxDigits = aSinglePrecision ? 7 : 15;
    // Very large and very small values take the exponent form. As a double, 0.0001 has Scale -3
    // and stays plain, 0.00001 has Scale -4 and gives "1E-05", and 1e15 has Scale 16 and gives
    // "1E+15".
    if (digits.Scale > maxDigits || digits.Scale < -3) {
        text += digits.Text[0];
        if (digits.Text.size() > 1) {
            text += '.';
            text.append(digits.Text, 1);
        }
        const int exponent = digits.Scale - 1;
        std::string exponentText = std::to_string(std::abs(exponent));
        if (exponentText.size() < 2) {
            exponentText.insert(exponentText.begin(), '0');
        }
        return text + "E" + (exponent < 0 ? "-" : "+") + exponentText;
    }
    // The value is below 1: 0.05 has Scale -1, so one zero stands between the point and the 5.
    if (digits.Scale <= 0) {
        return text + "0." + std::string(static_cast<std::size_t>(-digits.Scale), '0') + digits.Text;
    }
    const auto scale = static_cast<std::size_t>(digits.Scale);
    // A whole number gets back the zeros trimmed earlier: 1200 is "12" with Scale 4, so two are
    // added.
    if (digits.Text.size() <= scale) {
        return text + digits.Text + std::string(scale - digits.Text.size(), '0');
    }
    return text + digits.Text.substr(0, scale) + "." + digits.Text.substr(scale);
}

std::string AppLoggerFormat::Argument::ToString() const
{
    switch (_kind) {
    case Kind::Bool:
        return _signed ? "True" : "False";
    case Kind::Signed:
        return std::to_string(_signed);
    case Kind::Unsigned:
        return std::to_string(_unsigned);
    case Kind::Double:
        return InvariantNumber(_double, false);
    case Kind::Float:
        // A float is held in _double and needs the single-precision digits to print as written.
        return InvariantNumber(_double, true);
    case Kind::Text:
        break;
    }
    return _text;
}

std::string AppLoggerFormat::Argument::ToString(std::string_view aFormat) const
{
    const bool isNumber =
        _kind == Kind::Signed || _kind == Kind::Unsigned || _kind == Kind::Double || _kind == Kind::Float;
    if (aFormat.empty() || !isNumber) {
        return ToString();
    }
    // F, N and the patterns work on this double. D and X use the integer itself, because a double
    // holds every whole number exactly only up to 2^53.
    const double value = _kind == Kind::Signed     ? static_cast<double>(_signed)
                         : _kind == Kind::Unsigned ? static_cast<double>(_unsigned)
                         : _kind == Kind::Float    ? Text::WrittenValue(static_cast<float>(_double))
                                                   : _double;
    if (IsSimpleCustomPattern(aFormat)) {
        return CustomPattern(value, aFormat);
    }
    const char letter = Text::ToUpperAscii(aFormat[0]);
    const std::string_view precisionText = aFormat.substr(1);
    // Stays -1 when no precision is given; F and N then use two decimals, D and X add no zeros.
    int precision = -1;
    if (!precisionText.empty()) {
        auto parsed = std::from_chars(precisionText.data(), precisionText.data() + precisionText.size(), precision);
        // Anything after the precision digits, as in "F2x", makes the format unusable.
        if (parsed.ec != std::errc() || parsed.ptr != precisionText.data() + precisionText.size()) {
            return ToString();
        }
    }
    const bool integral = _kind == Kind::Signed || _kind == Kind::Unsigned;
    switch (letter) {
    case 'F':
        return FixedText(value, precision < 0 ? 2 : precision);
    case 'N': {
        std::string text = FixedText(value, precision < 0 ? 2 : precision);
        const bool negative = !text.empty() && text[0] == '-';
        // The sign is set aside while grouping; "-123" would otherwise become "-,123".
        if (negative) {
            text.erase(0, 1);
        }
        const std::size_t point = text.find('.');
        std::string grouped = GroupThousands(text.substr(0, point));
        if (point != std::string::npos) {
            grouped += text.substr(point);
        }
        return (negative ? "-" : "") + grouped;
    }
    case 'D':
        if (integral) {
            std::string text = ToString();
            const bool negative = text[0] == '-';
            std::string digits = negative ? text.substr(1) : text;
            // Zeros go between sign and digits, and the sign does not count: -5 with "D3" gives
            // "-005".
            while (static_cast<int>(digits.size()) < precision) {
                digits.insert(digits.begin(), '0');
            }
            return (negative ? "-" : "") + digits;
        }
        break;
    case 'X':
        if (integral) {
            char buffer[32];
            // A negative number shows its 64-bit two's complement, so -1 gives sixteen f digits.
            const auto bits = _kind == Kind::Signed ? static_cast<std::uint64_t>(_signed) : _unsigned;
            auto result = std::to_chars(buffer, buffer + sizeof(buffer), bits, 16);
            std::string digits(buffer, result.ptr);
            if (aFormat[0] == 'X') {
                digits = Text::ToUpperAscii(digits);
            }
            while (static_cast<int>(digits.size()) < precision) {
                digits.insert(digits.begin(), '0');
            }
            return digits;
        }
        break;
    default:
        break;
    }
    // Unknown letters end here, as do D and X on a floating-point value.
    return ToString();
}

std::string AppLoggerFormat::Format(std::string_view aFormat, const std::vector<Argument>& aArguments)
{
    std::string out;
    out.reserve(aFormat.size() + 16 * aArguments.size());
    std::size_t i = 0;
    const std::size_t size = aFormat.size();
    while (i < size) {
        const char c = aFormat[i];
        if (c == '}') {
            out += '}';
            // A doubled brace gives one; a single closing brace is kept as ordinary text.
            i += (i + 1 < size && aFormat[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < size && aFormat[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t close = aFormat.find('}', i);
        // An opening brace that is never closed is copied with the rest of the text.
        if (close == std::string_view::npos) {
            out.append(aFormat.substr(i));
            break;
        }
        const std::string_view item = aFormat.substr(i + 1, close - i - 1);
        // The colon is looked for before the comma, so the comma in {0:#,##0} belongs to the
        // number format and is not read as an alignment.
        const std::size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view formatText =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const std::size_t comma = head.find(',');
        // Spaces around the index and the alignment are allowed, no other blank.
        const std::string_view indexText = Text::TrimView(head.substr(0, comma), " ");
        const std::string_view alignText =
            comma == std::string_view::npos ? std::string_view() : Text::TrimView(head.substr(comma + 1), " ");
        std::size_t index = 0;
        int alignment = 0;
        const auto indexParsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must be a whole number with an argument behind it, so {name}, or {2} with two
        // arguments, is copied unchanged.
        bool valid = !indexText.empty() && indexParsed.ec == std::errc() &&
                     indexParsed.ptr == indexText.data() + indexText.size() && index < aArguments.size();
        if (valid && comma != std::string_view::npos) {
            const auto alignParsed = std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            valid = !alignText.empty() && alignParsed.ec == std::errc() &&
                    alignParsed.ptr == alignText.data() + alignText.size();
        }
        if (!valid) {
            out.append(aFormat.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = aArguments[index].ToString(formatText);
        // The width counts bytes. A positive alignment puts the blanks in front, a negative one
        // behind, and a longer text is not cut: {0,6} with "ab" gives four blanks and "ab".
        const auto width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            if (alignment > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        out += text;
        // Reading goes on after the placeholder, so braces inside an argument's text are not taken
        // as placeholders.
        i = close + 1;
    }
    return out;
}

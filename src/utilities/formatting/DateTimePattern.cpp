/*
 * Writes dates as text by culture patterns and reads them back, and separately reads ISO 8601
 * timestamps. Format and ParseExact both start with Expand, which turns a one-letter standard
 * pattern into a full one and rejects malformed custom ones. Format then leaves the writing to the
 * culture, while ParseExact walks the pattern and lets a Reader consume the text in step with it.
 * ParseIso8601 uses neither pattern nor culture and works from fixed columns. Failure is an empty
 * result; the pattern methods also fill aError when the caller passes one.
 */
#include "src/utilities/formatting/DateTimePattern.h"

#include "src/utilities/formatting/CultureInfo.h"

#include "platform/text/Ascii.h"

#include <cctype>

namespace {

constexpr const char* BadFormat = "Input string was not in a correct format.";

bool Fail(std::string* aError, const std::string& aMessage)
{
    if (aError) {
        *aError = aMessage;
    }
    return false;
}

// Quotes closed and no dangling escape.
bool IsWellFormed(std::string_view aPattern)
{
    // Inside quotes a backslash is ordinary text, as the search goes straight to the matching
    // quote. ParseExact relies on this check: with an unclosed quote its search would give npos
    // and its index would wrap back to the start of the pattern.
    for (std::size_t i = 0; i < aPattern.size(); ++i) {
        const char c = aPattern[i];
        if (c == '\\') {
            if (i + 1 >= aPattern.size()) {
                return false;
            }
            ++i;
        } else if (c == '\'' || c == '"') {
            const auto end = aPattern.find(c, i + 1);
            if (end == std::string_view::npos) {
                return false;
            }
            i = end;
        }
    }
    return true;
}

// A cursor over the input text. A step that matches moves it past what was read; a step that fails
// leaves it where it was, so it never passes the end.
class Reader {
public:
    Reader(std::string_view aText) : _text(aText) {}

    bool Literal(std::string_view aLiteral)
    {
        if (_text.substr(_pos, aLiteral.size()) != aLiteral) {
            return false;
        }
        _pos += aLiteral.size();
        return true;
    }

    // Exactly aMin..aMax decimal digits.
    bool Digits(std::size_t aMin, std::size_t aMax, int& aValue)
    {
        std::size_t count = 0;
        int value = 0;
        // Greedy up to aMax: with limits 1 and 2, "112" yields 11 and leaves the 2 for the next
        // field.
        while (count < aMax && _pos + count < _text.size() &&
               std::isdigit(static_cast<unsigned char>(_text[_pos + count]))) {
            value = value * 10 + (_text[_pos + count] - '0');
            ++count;
        }
        if (count < aMin) {
            // aValue is untouched here, so the caller's default survives.
            return false;
        }
        _pos += count;
        aValue = value;
        return true;
    }

    // Tries the AM word first and ignores ASCII case. Without aFull only the first byte counts, so
    // words that start alike read as AM. Empty words are skipped because they would match
    // anywhere.
    bool Designator(const std::string& aAm, const std::string& aPm, bool aFull, bool& aIsPm)
    {
        for (int pm = 0; pm < 2; ++pm) {
            const std::string& word = pm ? aPm : aAm;
            const std::string_view expected = aFull ? std::string_view(word) : std::string_view(word).substr(0, 1);
            if (!expected.empty() && Text::EqualsIgnoringAsciiCase(_text.substr(_pos, expected.size()), expected)) {
                _pos += expected.size();
                aIsPm = pm == 1;
                return true;
            }
        }
        return false;
    }

    bool AtEnd() const { return _pos == _text.size(); }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

} // namespace

std::optional<std::string> DateTimePattern::Expand(std::string_view aPattern, const DateTimeFormatInfo& aFormat,
                                                   std::string* aError)
{
    // A single character is always a standard name, never a custom field: "d" means the short
    // date, not the day number, and "H" alone is an error.
    if (aPattern.size() == 1) {
        switch (aPattern[0]) {
        case 'd':
            return aFormat.ShortDatePattern;
        case 'T':
            return aFormat.LongTimePattern;
        case 'G':
            return aFormat.ShortDatePattern + " " + aFormat.LongTimePattern;
        case 'D':
            return aFormat.LongDatePattern;
        case 'F':
            return aFormat.FullDateTimePattern();
        case 's':
            // The separators are quoted so that the culture's own date and time separators do not
            // replace them.
            return std::string("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
        case 'u':
            // The Z is literal text; nothing here converts the date to universal time.
            return std::string("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
        default:
            Fail(aError, BadFormat);
            return std::nullopt;
        }
    }
    if (aPattern.empty() || !IsWellFormed(aPattern)) {
        Fail(aError, BadFormat);
        return std::nullopt;
    }
    return std::string(aPattern);
}

std::optional<std::string> DateTimePattern::Format(const DateTime& aDate, std::string_view aPattern,
                                                   const DateTimeFormatInfo& aFormat, std::string* aError)
{
    const auto pattern = Expand(aPattern, aFormat, aError);
    if (!pattern) {
        return std::nullopt;
    }
    // ToTm carries no milliseconds, so the text stops at whole seconds.
    return aFormat.Format(aDate.ToTm(), *pattern);
}

std::optional<DateTime> DateTimePattern::ParseExact(std::string_view aText, std::string_view aPattern,
                                                    const DateTimeFormatInfo& aFormat, std::string* aError)
{
    const auto expanded = Expand(aPattern, aFormat, aError);
    if (!expanded) {
        return std::nullopt;
    }
    const std::string notRecognised = "String '" + std::string(aText) + "' was not recognized as a valid DateTime.";
    const std::string_view pattern = *expanded;
    Reader reader(aText);
    // Fields missing from the pattern keep these defaults: "HH:mm" on "14:30" gives 0001-01-01
    // 14:30. A field that occurs twice keeps its last value.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool hasDesignator = false, isPm = false, twelveHour = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        bool ok = true;
        // A single letter accepts one or two digits, a longer run exactly its own length: "d"
        // reads 7 or 07, "dd" only 07.
        const std::size_t minDigits = run == 1 ? 1 : run;
        const std::size_t maxDigits = run == 1 ? 2 : run;
        switch (c) {
        case 'y':
            ok = reader.Digits(minDigits, maxDigits, year);
            if (ok && run <= 2) {
                // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950.
                year += year < 50 ? 2000 : 1900;
            }
            break;
        case 'M':
            // Months and days are read as numbers only; a run of three or more letters, which
            // stands for a name, rejects the text.
            ok = run <= 2 && reader.Digits(minDigits, maxDigits, month);
            break;
        case 'd':
            ok = run <= 2 && reader.Digits(minDigits, maxDigits, day);
            break;
        case 'H':
            ok = reader.Digits(minDigits, std::max<std::size_t>(maxDigits, 2), hour);
            break;
        case 'h':
            twelveHour = true;
            ok = reader.Digits(minDigits, std::max<std::size_t>(maxDigits, 2), hour);
            break;
        case 'm':
            ok = reader.Digits(minDigits, std::max<std::size_t>(maxDigits, 2), minute);
            break;
        case 's':
            ok = reader.Digits(minDigits, std::max<std::size_t>(maxDigits, 2), second);
            break;
        case 't':
            hasDesignator = true;
            ok = reader.Designator(aFormat.AMDesignator, aFormat.PMDesignator, run > 1, isPm);
            break;
        case '/':
            ok = reader.Literal(aFormat.DateSeparator);
            // Separators are taken one at a time, so a doubled one in the pattern must appear
            // twice in the text. The run counted above applies to field letters only.
            run = 1;
            break;
        case ':':
            ok = reader.Literal(aFormat.TimeSeparator);
            run = 1;
            break;
        case '\'':
        case '"': {
            const auto end = pattern.find(c, i + 1);
            ok = reader.Literal(pattern.substr(i + 1, end - i - 1));
            // Covers both quotes: 'T' advances by 3, and an empty pair by 2 while matching
            // nothing.
            run = end - i + 1;
            break;
        }
        case '\\':
            ok = reader.Literal(pattern.substr(i + 1, 1));
            run = 2;
            break;
        default:
            // Compares one byte, so a UTF-8 character in the pattern is matched over several
            // passes.
            ok = reader.Literal(pattern.substr(i, 1));
            run = 1;
            break;
        }
        if (!ok) {
            Fail(aError, notRecognised);
            return std::nullopt;
        }
        i += run;
    }
    if (!reader.AtEnd()) {
        // Text left after the pattern is used up is an error, even a trailing blank.
        Fail(aError, notRecognised);
        return std::nullopt;
    }
    if (twelveHour) {
        if (hour < 1 || hour > 12) {
            Fail(aError, notRecognised);
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
        // 12 and 3 PM gives 15. Without a designator the hour counts as morning.
        hour = hour % 12 + (hasDesignator && isPm ? 12 : 0);
    } else if (hasDesignator && hour < 12 && isPm) {
        // A 24-hour field with a morning hour contradicts PM, as in "09 PM".
        Fail(aError, notRecognised);
        return std::nullopt;
    }
    // Needed because the constructor would quietly turn a date such as 31 February into MinValue.
    if (!DateTime::IsValid(year, month, day, hour, minute, second)) {
        Fail(aError, notRecognised);
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

// Text without a zone gives an unspecified kind with the fields as written; text with Z or an
// offset gives universal time.
std::optional<DateTime> DateTimePattern::ParseIso8601(std::string_view aText)
{
    // yyyy-MM-ddTHH:mm:ss, then fractions of a second, then Z or +hh:mm / -hhmm.
    const auto digits = [&aText](std::size_t aAt, std::size_t aCount, int& aValue) {
        if (aAt + aCount > aText.size()) {
            return false;
        }
        aValue = 0;
        for (std::size_t i = aAt; i < aAt + aCount; ++i) {
            if (aText[i] < '0' || aText[i] > '9') {
                return false;
            }
            aValue = aValue * 10 + (aText[i] - '0');
        }
        return true;
    };
    const auto at = [&aText](std::size_t aIndex, char aChar) {
        return aIndex < aText.size() && aText[aIndex] == aChar;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Every part sits at a fixed column, and both helpers check the length themselves, so short
    // text fails without reading past its end.
    if (!digits(0, 4, year) || !at(4, '-') || !digits(5, 2, month) || !at(7, '-') || !digits(8, 2, day) ||
        !(at(10, 'T') || at(10, 't') || at(10, ' ')) || !digits(11, 2, hour) || !at(13, ':') ||
        !digits(14, 2, minute) || !at(16, ':') || !digits(17, 2, second)) {
        return std::nullopt;
    }
    std::size_t i = 19;
    int millisecond = 0;
    if (at(i, '.') || at(i, ',')) {
        std::size_t count = 0;
        for (++i; i < aText.size() && aText[i] >= '0' && aText[i] <= '9'; ++i, ++count) {
            // Digits after the third are consumed but dropped, not rounded: .1239 gives 123.
            if (count < 3) {
                millisecond = millisecond * 10 + (aText[i] - '0');
            }
        }
        if (count == 0) {
            return std::nullopt;
        }
        // Scales short fractions up to milliseconds: .5 reads as 5 and becomes 500.
        for (; count < 3; ++count) {
            millisecond *= 10;
        }
    }
    if (!DateTime::IsValid(year, month, day, hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    if (i == aText.size()) {
        return DateTime(year, month, day, hour, minute, second, millisecond);
    }
    int offsetMinutes = 0;
    if (at(i, 'Z') || at(i, 'z')) {
        ++i;
    } else if (at(i, '+') || at(i, '-')) {
        const int sign = at(i, '-') ? -1 : 1;
        int hours = 0, minutes = 0;
        if (!digits(i + 1, 2, hours)) {
            return std::nullopt;
        }
        i += 3;
        if (at(i, ':')) {
            ++i;
        }
        // The minutes are required, with or without the colon: +0200 passes and +02 does not.
        if (!digits(i, 2, minutes) || hours > 23 || minutes > 59) {
            return std::nullopt;
        }
        i += 2;
        // The sign covers hours and minutes together, so -05:30 is -330.
        offsetMinutes = sign * (hours * 60 + minutes);
    } else {
        return std::nullopt;
    }
    if (i != aText.size()) {
        return std::nullopt;
    }
    const DateTime written(year, month, day, hour, minute, second, millisecond, DateTime::Kind::Utc);
    // Universal time is the written time minus its offset: 12:00+02:00 gives 10:00, and
    // 12:00-05:30 gives 17:30.
    return written.AddMilliseconds(-static_cast<std::int64_t>(offsetMinutes) * 60 * 1000);
}

#pragma once

#include "src/utilities/formatting/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

struct DateTimeFormatInfo;

// Date patterns as the formatting helpers accept them: the custom letters
// of the culture formatter (yyyy MMMM MM dddd dd HH hh mm ss tt, "/" ":",
// quotes and backslash escapes) and the one-letter standard forms d, D, T,
// G, F (long date and long time), s and u.
// The culture table writes dates; this class checks patterns and reads texts
// back.
class DateTimePattern {
public:
    // The custom pattern a pattern stands for, or nothing with aError filled
    // when the pattern is not a valid one.
    static std::optional<std::string> Expand(std::string_view aPattern, const DateTimeFormatInfo& aFormat,
                                             std::string* aError = nullptr);

    // aDate written in aPattern, or nothing for an invalid pattern.
    static std::optional<std::string> Format(const DateTime& aDate, std::string_view aPattern,
                                             const DateTimeFormatInfo& aFormat, std::string* aError = nullptr);

    // aText read exactly against aPattern: every letter run must be there
    // (one letter: one or two digits; longer runs: that many digits),
    // literals and separators must match, nothing may follow, and the date
    // must exist. The result has the unspecified kind.
    // An ISO 8601 date and time ("2027-01-31T00:00:00Z", with fractions of a
    // second and an offset "+01:00" or "-0530" allowed): with a zone, the
    // universal time of that instant (ToLocalTime shows it on this device);
    // without one, the unspecified value as written. None for anything else.
    static std::optional<DateTime> ParseIso8601(std::string_view aText);

    static std::optional<DateTime> ParseExact(std::string_view aText, std::string_view aPattern,
                                              const DateTimeFormatInfo& aFormat, std::string* aError = nullptr);
};

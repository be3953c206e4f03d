/*
 * Converts between the clock's time points and ISO 8601 text in UTC. Formatting writes
 * milliseconds and a closing Z; parsing reads the date and time, range-checks the fields and then
 * takes an optional fraction. Finer parts than a millisecond are dropped both ways.
 */
#include "src/reviewtool/records/ReviewTime.h"

#include <cstdio>
#include <ctime>

std::string FormatReviewTime(ReviewTime aTime)
{
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(aTime.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    long rest = static_cast<long>(millis % 1000);
    // Division truncates toward zero, so a time before 1970 leaves a negative rest. One second is
    // borrowed to keep the fraction positive: -1 ms gives second 0 and rest -1, which become
    // second -1 and 999, printed as 1969-12-31T23:59:59.999Z.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, rest);
    return text;
}

std::optional<ReviewTime> ParseReviewTime(const std::string& aText)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // The %n stores how many characters were read but is not counted in the result, so a full
    // match gives 6. It is also where the fraction would start.
    if (std::sscanf(aText.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6)
        return std::nullopt;
    // The clock counts nanoseconds in 64 bits, about 1678 to 2262: a year
    // outside what it holds would overflow, and no review is dated there.
    if (year < 1900 || year > 2200 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    long millis = 0;
    std::size_t at = static_cast<std::size_t>(consumed);
    if (at < aText.size() && aText[at] == '.') {
        long scale = 100;
        // The weights run 100, 10, 1 and then 0: ".5" gives 500, and ".1239" gives 123 because the
        // fourth digit is multiplied by zero.
        for (++at; at < aText.size() && aText[at] >= '0' && aText[at] <= '9'; ++at) {
            millis += (aText[at] - '0') * scale;
            scale /= 10;
        }
    }
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    // timegm reads the fields as UTC, where mktime would apply the local time zone. It also
    // carries over, so second 60 becomes second 0 of the next minute.
    const std::time_t seconds = timegm(&utc);
    return ReviewTime(std::chrono::seconds(seconds)) + std::chrono::milliseconds(millis);
}

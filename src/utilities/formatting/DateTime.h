#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

// A calendar date and time of day to the millisecond, with the kind of clock
// it was read from. Stored and exchanged dates carry no zone, so the kind
// only matters when converting between local and universal time.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    // The first instant of year 1 (MinValue), unspecified kind.
    DateTime() = default;
    // Fields out of range give MinValue; check with IsValid first.
    DateTime(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0, int aSecond = 0, int aMillisecond = 0,
             Kind aKind = Kind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    // The wall clock of this machine (local kind) and universal time.
    static DateTime Now();
    static DateTime UtcNow();

    static bool IsValid(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0, int aSecond = 0,
                        int aMillisecond = 0);
    static int DaysInMonth(int aYear, int aMonth);

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetMillisecond() const;
    Kind GetKind() const { return _kind; }

    // Milliseconds since MinValue.
    std::int64_t GetMilliseconds() const { return _ms; }

    // Universal time of a local or unspecified value (taken as local), and the
    // reverse; results are kept within MinValue and MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime SpecifyKind(Kind aKind) const;

    DateTime AddMilliseconds(std::int64_t aMilliseconds) const;
    DateTime AddSeconds(double aSeconds) const;
    // Seconds from aOther to this, ignoring the kinds.
    double SecondsSince(const DateTime& aOther) const;

    // Calendar fields for the culture formatters (tm_isdst is -1).
    std::tm ToTm() const;

    // Values compare by their fields, not by their kinds.
    bool operator==(const DateTime& aOther) const { return _ms == aOther._ms; }
    std::strong_ordering operator<=>(const DateTime& aOther) const { return _ms <=> aOther._ms; }

private:
    static DateTime FromMilliseconds(std::int64_t aMilliseconds, Kind aKind);

    std::int64_t _ms = 0;
    Kind _kind = Kind::Unspecified;
};

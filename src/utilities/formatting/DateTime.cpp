/*
 * Converts between calendar fields, a millisecond count from 0001-01-01 and the machine's local
 * and universal clocks. The count is the only time a value stores: the getters derive their fields
 * from it on demand, with std::chrono supplying the calendar rules. Shifts and conversions build
 * their result through FromMilliseconds, which clamps the count to 0 to MaxMs, so the divisions in
 * the getters never meet a negative number. Zone offsets come from the C library and are looked up
 * for the instant in question.
 */
#include "src/utilities/formatting/DateTime.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::int64_t MsPerSecond = 1000;
constexpr std::int64_t MsPerDay = 86400 * MsPerSecond;

std::int64_t DaysFromCivil(int aYear, int aMonth, int aDay)
{
    using namespace std::chrono;
    const sys_days days =
        year_month_day{year{aYear}, month{static_cast<unsigned>(aMonth)}, day{static_cast<unsigned>(aDay)}};
    return days.time_since_epoch().count();
}

// Days from 1970-01-01 to 0001-01-01 (negative).
const std::int64_t EpochOffsetDays = DaysFromCivil(1, 1, 1);
// Last millisecond of 9999-12-31: 3652059 days of milliseconds, less one. It is computed from
// EpochOffsetDays and so must stay below it.
const std::int64_t MaxMs = (DaysFromCivil(9999, 12, 31) - EpochOffsetDays + 1) * MsPerDay - 1;

std::chrono::year_month_day Civil(std::int64_t aMs)
{
    using namespace std::chrono;
    // Integer division drops the time of day; it rounds down to the right day only because aMs is
    // not negative.
    return year_month_day{sys_days{days{aMs / MsPerDay + EpochOffsetDays}}};
}

// Seconds since 1970 of this value's fields read as universal time.
std::int64_t UnixSeconds(std::int64_t aMs)
{
    return aMs / MsPerSecond + EpochOffsetDays * 86400;
}

// Offset of local time from universal time at a universal instant, in seconds.
std::int64_t LocalOffsetAt(std::int64_t aUnixSeconds)
{
    const std::time_t t = static_cast<std::time_t>(aUnixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) {
        // A failed lookup counts as offset zero, so local and universal time then coincide.
        return 0;
    }
    // Seconds east of universal time, daylight saving included: 7200 for two hours ahead.
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

} // namespace

DateTime::DateTime(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond, int aMillisecond, Kind aKind)
    : _kind(aKind)
{
    if (!IsValid(aYear, aMonth, aDay, aHour, aMinute, aSecond, aMillisecond)) {
        // Leaves the count at 0 but keeps the kind that was asked for.
        return;
    }
    const std::int64_t days = DaysFromCivil(aYear, aMonth, aDay) - EpochOffsetDays;
    // The seconds of the day stay below 86400 and fit an int; MsPerSecond then widens the product.
    // 13:05:09 gives 47109 seconds.
    _ms = days * MsPerDay + ((aHour * 60 + aMinute) * 60 + aSecond) * MsPerSecond + aMillisecond;
}

DateTime DateTime::MaxValue()
{
    return FromMilliseconds(MaxMs, Kind::Unspecified);
}

DateTime DateTime::FromMilliseconds(std::int64_t aMilliseconds, Kind aKind)
{
    DateTime result;
    // Results past either end stick to MinValue or MaxValue instead of failing.
    result._ms = std::clamp<std::int64_t>(aMilliseconds, 0, MaxMs);
    result._kind = aKind;
    return result;
}

DateTime DateTime::UtcNow()
{
    using namespace std::chrono;
    const auto sinceUnix = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // EpochOffsetDays is negative, so subtracting it moves the start of the count from 1970 back
    // to year 1.
    return FromMilliseconds(sinceUnix - EpochOffsetDays * MsPerDay, Kind::Utc);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

bool DateTime::IsValid(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond, int aMillisecond)
{
    // The month is tested before DaysInMonth is asked, and the length of February follows the
    // year.
    return aYear >= 1 && aYear <= 9999 && aMonth >= 1 && aMonth <= 12 && aDay >= 1 &&
           aDay <= DaysInMonth(aYear, aMonth) && aHour >= 0 && aHour < 24 && aMinute >= 0 && aMinute < 60 &&
           aSecond >= 0 && aSecond < 60 && aMillisecond >= 0 && aMillisecond < 1000;
}

int DateTime::DaysInMonth(int aYear, int aMonth)
{
    using namespace std::chrono;
    if (aMonth < 1 || aMonth > 12) {
        return 0;
    }
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last{year{aYear}, month_day_last{month{static_cast<unsigned>(aMonth)}}}.day()));
}

int DateTime::GetYear() const
{
    return static_cast<int>(Civil(_ms).year());
}

int DateTime::GetMonth() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(_ms).month()));
}

int DateTime::GetDay() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(_ms).day()));
}

int DateTime::GetHour() const
{
    return static_cast<int>(_ms % MsPerDay / (3600 * MsPerSecond));
}

int DateTime::GetMinute() const
{
    // Strips whole hours, then counts minutes: 3723004 ms (01:02:03.004) leaves 123004, which is 2
    // minutes.
    return static_cast<int>(_ms % (3600 * MsPerSecond) / (60 * MsPerSecond));
}

int DateTime::GetSecond() const
{
    return static_cast<int>(_ms % (60 * MsPerSecond) / MsPerSecond);
}

int DateTime::GetMillisecond() const
{
    return static_cast<int>(_ms % MsPerSecond);
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == Kind::Utc) {
        return *this;
    }
    // The offset depends on the instant, which depends on the offset: two
    // rounds settle it except inside a clock change.
    const std::int64_t wall = UnixSeconds(_ms);
    // First guess: the wall time is looked up as if it were universal. The second lookup uses the
    // instant corrected by that guess.
    std::int64_t offset = LocalOffsetAt(wall);
    offset = LocalOffsetAt(wall - offset);
    return FromMilliseconds(_ms - offset * MsPerSecond, Kind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == Kind::Local) {
        return *this;
    }
    // One lookup is enough because the count already names a universal instant; an unspecified
    // value is read as universal here.
    const std::int64_t offset = LocalOffsetAt(UnixSeconds(_ms));
    return FromMilliseconds(_ms + offset * MsPerSecond, Kind::Local);
}

DateTime DateTime::SpecifyKind(Kind aKind) const
{
    // Changes the label only; the fields stay as they are.
    return FromMilliseconds(_ms, aKind);
}

DateTime DateTime::AddMilliseconds(std::int64_t aMilliseconds) const
{
    return FromMilliseconds(_ms + aMilliseconds, _kind);
}

DateTime DateTime::AddSeconds(double aSeconds) const
{
    // Fractions of a millisecond are cut off towards zero.
    return AddMilliseconds(static_cast<std::int64_t>(aSeconds * 1000.0));
}

double DateTime::SecondsSince(const DateTime& aOther) const
{
    return static_cast<double>(_ms - aOther._ms) / 1000.0;
}

std::tm DateTime::ToTm() const
{
    std::tm result{};
    result.tm_year = GetYear() - 1900;
    result.tm_mon = GetMonth() - 1;
    result.tm_mday = GetDay();
    result.tm_hour = GetHour();
    result.tm_min = GetMinute();
    result.tm_sec = GetSecond();
    result.tm_wday = static_cast<int>(((_ms / MsPerDay) + 1) % 7); // 0001-01-01 was a Monday
    result.tm_isdst = -1;
    return result;
}

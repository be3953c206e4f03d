/*
 * Turns failed tries into a growing lock-out. Try asks IsLocked first, then runs the check and
 * books its answer through RecordSuccess or RecordMiss. The lock is just a deadline compared with
 * the injected clock, so no timer runs and it ends by itself.
 */
#include "src/services/auth/AttemptLimiter.h"

#include <algorithm>

AttemptLimiter::AttemptLimiter(Clock aClock)
    : _clock(aClock ? std::move(aClock) : Clock(&std::chrono::steady_clock::now))
{}

bool AttemptLimiter::Try(const std::function<bool()>& aCheck)
{
    if (IsLocked()) {
        return false;
    }
    if (aCheck && aCheck()) {
        RecordSuccess();
        return true;
    }
    RecordMiss();
    return false;
}

bool AttemptLimiter::IsLocked() const
{
    return _clock() < _lockedUntil;
}

std::chrono::seconds AttemptLimiter::RemainingLock() const
{
    const auto left = _lockedUntil - _clock();
    return left > std::chrono::steady_clock::duration::zero() ? std::chrono::ceil<std::chrono::seconds>(left)
                                                              : std::chrono::seconds(0);
}

void AttemptLimiter::RecordMiss()
{
    ++_misses;
    if (_misses < MAX_FREE_MISSES) {
        return;
    }
    // 30 s at the fifth miss, then 60, 120, ... capped at a day.
    const int doublings = std::min(_misses - MAX_FREE_MISSES, 12);
    // The exponent stops at 12 to keep the shift in range: 30 s * 4096 is 122880 s, already above
    // the 86400 s of a day.
    const auto lock = std::min<std::chrono::seconds>(LOCK * (1 << doublings), std::chrono::hours(24));
    _lockedUntil = _clock() + lock;
}

void AttemptLimiter::RecordSuccess()
{
    _misses = 0;
    _lockedUntil = {};
}

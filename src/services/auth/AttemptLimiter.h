#pragma once

#include <chrono>
#include <functional>

// Misses at a typed code: after MAX_FREE_MISSES misses further tries are
// refused for LOCK, and each miss after a lock doubles the next one. The count
// lives as long as the limiter (the popups keep one for the run), so closing
// and reopening a popup does not reset it; a success does.
class AttemptLimiter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int MAX_FREE_MISSES = 5;
    static constexpr std::chrono::seconds LOCK{30};

    explicit AttemptLimiter(Clock aClock = nullptr);

    // One try: refused without running aCheck while locked (not counted),
    // else aCheck's answer, counted as a miss or a success.
    bool Try(const std::function<bool()>& aCheck);

    // While locked every try is refused, the right code too.
    bool IsLocked() const;
    std::chrono::seconds RemainingLock() const;
    void RecordMiss();
    void RecordSuccess();
    int GetMisses() const { return _misses; }

private:
    Clock _clock;
    int _misses = 0;
    std::chrono::steady_clock::time_point _lockedUntil{};
};

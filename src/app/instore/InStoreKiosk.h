#pragma once

#include <optional>

namespace Bikeloft {

// Whether this run is an in-store kiosk: off by default, on with
// `bikeloft --kiosk`. Read by the view and command preparation; an interval
// given with "--instore-interval" replaces the view template's.
class InStoreKiosk {
public:
    static bool IsEnabled() { return _enabled; }
    static void SetEnabled(bool aEnabled) { _enabled = aEnabled; }
    static std::optional<float> GetIntervalOverride() { return _interval; }
    static void SetIntervalOverride(std::optional<float> aSeconds) { _interval = aSeconds; }
    // Back to a fresh process (tests).
    static void Reset()
    {
        _enabled = false;
        _interval.reset();
    }

private:
    static inline bool _enabled = false;
    static inline std::optional<float> _interval;
};

} // namespace Bikeloft

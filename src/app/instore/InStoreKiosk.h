#pragma once

#include <optional>
#include <string_view>

namespace Bikeloft {

// Whether this run is an in-store kiosk: off by default, on with
// `bikeloft --kiosk` or with "instoreKiosk": true in the built-in
// application data (a kiosk build). Read by the view and command
// preparation; an interval given with "--instore-interval" replaces the
// view template's.
class InStoreKiosk {
public:
    static constexpr const char* SETTING_KEY = "instoreKiosk";

    static bool IsEnabled() { return _enabled; }
    static void SetEnabled(bool aEnabled) { _enabled = aEnabled; }
    static std::optional<float> GetIntervalOverride() { return _interval; }
    static void SetIntervalOverride(std::optional<float> aSeconds) { _interval = aSeconds; }

    // The setting in an application data text: true only for the JSON value
    // true; anything else (missing, another type, no JSON) is off, with a
    // warning for a value that is there but not a boolean.
    static bool ReadSetting(std::string_view aAppData);
    // Turns the kiosk on when the built-in application data asks for it;
    // a switch already on stays on.
    static void ApplyApplicationData();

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

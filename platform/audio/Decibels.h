#pragma once

#include <cmath>

namespace Audio {

// Mixer levels are decibels; at or below the floor a level is silence, not
// merely quiet, so a muted channel costs nothing and adds nothing.
struct Decibels {
    static constexpr float SILENCE = -80.0f;

    static float ToGain(float aDecibels)
    {
        if (!(aDecibels > SILENCE)) {
            return 0.0f;
        }
        return std::pow(10.0f, aDecibels / 20.0f);
    }

    static float FromGain(float aGain)
    {
        if (!(aGain > 0.0f)) {
            return SILENCE;
        }
        const float level = 20.0f * std::log10(aGain);
        return level < SILENCE ? SILENCE : level;
    }
};

} // namespace Audio

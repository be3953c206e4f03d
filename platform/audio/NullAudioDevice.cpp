/*
 * Turns elapsed seconds into whole frames to mix.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/AudioEngine.h"

#include <cmath>

namespace Audio {

int NullAudioDevice::FramesWanted(double aDeltaSeconds)
{
    if (!(aDeltaSeconds > 0.0)) {
        return 0;
    }
    _owed += aDeltaSeconds * AudioEngine::SAMPLE_RATE;
    // A sum like 799.9999999 counts as 800; _owed may then dip below zero.
    const double whole = std::floor(_owed + 1e-6);
    _owed -= whole;
    if (_owed < 0.0) {
        _owed = 0.0;
    }
    return static_cast<int>(whole);
}

} // namespace Audio

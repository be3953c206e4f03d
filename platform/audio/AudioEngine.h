#pragma once

#include <vector>

namespace Audio {

class AudioSource;

// Our own mixer: every playing source, times its distance roll-off and its
// group's gains, resampled into one 48 kHz stereo stream. Runs on the main
// thread; the output devices only carry its result away.
class AudioEngine {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;

    // Overwrites aFrames stereo frames of aOut with the next part of the mix.
    static void Mix(float* aOut, int aFrames);
    // Frames mixed since the last reset.
    static long long GetMixedFrames();

    // Sources register themselves for their life time.
    static void Add(AudioSource* aSource);
    static void Remove(AudioSource* aSource);
    static const std::vector<AudioSource*>& GetSources();

    static void Reset();
};

} // namespace Audio

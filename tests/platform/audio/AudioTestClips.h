/*
 * Builds short mono clips from computed samples and measures how loud a stereo mix is. A sample
 * vector from Tone goes through one of the two encoders into an in-memory file, which AudioClip
 * then decodes as it would a real one.
 */
#pragma once

#include "platform/audio/OggVorbisWriter.h"
#include "platform/audio/WavWriter.h"
#include "platform/content/AudioClip.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace AudioTesting {

// Mono samples of a sine (or a constant when aHertz is 0).
inline std::vector<float> Tone(double aHertz, double aSeconds, int aRate, float aAmplitude)
{
    // The length is cut to whole samples: 0.1 s at 8000 Hz gives 800.
    std::vector<float> samples(static_cast<size_t>(aSeconds * aRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = aHertz > 0.0 ? aAmplitude * static_cast<float>(std::sin(2.0 * M_PI * aHertz * double(i) / aRate))
                                  : aAmplitude;
    }
    return samples;
}

inline std::shared_ptr<Engine::AudioClip> WavClip(const std::string& aName, const std::vector<float>& aSamples,
                                                  int aRate)
{
    std::string error;
    // The error text is dropped, so a test has to check the returned pointer itself.
    return Engine::AudioClip::FromBytes(aName, Audio::WavWriter::Encode(aSamples, 1, aRate), error);
}

inline std::shared_ptr<Engine::AudioClip> OggClip(const std::string& aName, const std::vector<float>& aSamples,
                                                  int aRate)
{
    std::string error;
    return Engine::AudioClip::FromBytes(aName, Audio::OggVorbisWriter::Encode(aSamples, 1, aRate, 0.6f, error), error);
}

inline double Rms(const std::vector<float>& aStereo, size_t aFrom = 0)
{
    double sum = 0.0;
    size_t count = 0;
    // aFrom counts frames, not floats, and just the left channel is summed: aFrom 100 starts at
    // index 200 of the interleaved data.
    for (size_t i = aFrom * 2; i < aStereo.size(); i += 2) {
        sum += double(aStereo[i]) * aStereo[i];
        ++count;
    }
    return count ? std::sqrt(sum / double(count)) : 0.0;
}

} // namespace AudioTesting

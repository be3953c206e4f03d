#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Audio {

// Collects float samples as 16-bit PCM and writes them as one WAV file.
class WavWriter {
public:
    WavWriter(int aChannels, int aRate) : _channels(aChannels), _rate(aRate) {}

    // aFrames frames of interleaved samples, clipped to -1..1.
    void Append(const float* aSamples, int aFrames);
    long long GetFrames() const { return static_cast<long long>(_pcm.size()) / _channels; }
    // The whole file.
    std::string Encode() const;
    // Atomically; false with aError filled when the file cannot be written.
    bool Write(const std::filesystem::path& aPath, std::string& aError) const;

    static std::string Encode(const std::vector<float>& aSamples, int aChannels, int aRate);

private:
    int _channels;
    int _rate;
    std::vector<std::int16_t> _pcm;
};

} // namespace Audio

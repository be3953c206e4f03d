#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Audio {

// The samples of a clip as the mixer reads them: interleaved floats at the
// clip's own rate. WAV clips lend their samples; OGG clips are decoded once
// (through libvorbisfile) and shared by every source that plays them.
class DecodedClip {
public:
    // Clips come from downloaded bundles: decoding stops at this length
    // whatever the stream claims, and stranger formats are refused.
    static constexpr double MAX_SECONDS = 600.0;
    static constexpr int MAX_CHANNELS = 8;
    static constexpr int MAX_RATE = 192000;

    // Null with aError filled when the clip cannot be decoded.
    static std::shared_ptr<const DecodedClip> Get(const std::shared_ptr<Engine::AudioClip>& aClip, std::string& aError);
    // Decodes Ogg Vorbis bytes (for tests and tools).
    static std::shared_ptr<const DecodedClip> DecodeOgg(const std::string& aBytes, std::string& aError);
    // Drops the cache (runtime reset).
    static void ClearCache();

    int GetChannels() const { return _channels; }
    int GetRate() const { return _rate; }
    long long GetFrames() const { return _frames; }
    const float* GetData() const { return _data; }

private:
    std::shared_ptr<Engine::AudioClip> _lent; // keeps lent WAV samples alive
    std::vector<float> _owned;
    const float* _data = nullptr;
    int _channels = 0;
    int _rate = 0;
    long long _frames = 0;
};

} // namespace Audio

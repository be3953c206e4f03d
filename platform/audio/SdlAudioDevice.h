#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace Audio {

// SDL2 output for windowed runs. The main thread mixes about LEAD_SECONDS
// ahead into a ring; SDL's callback only copies from it (silence when it
// runs dry), so no engine state is touched off the main thread. Honours
// SDL_AUDIODRIVER ("disk" and "dummy" work without sound hardware).
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr double LEAD_SECONDS = 0.04;

    ~SdlAudioDevice() override;
    bool Open(std::string& aError) override;
    void Close() override;
    int FramesWanted(double aDeltaSeconds) override;
    void Submit(const float* aSamples, int aFrames) override;
    const char* GetName() const override { return "sdl"; }

    // Frames the callback has taken so far.
    long long GetPlayedFrames();

private:
    static void Callback(void* aSelf, std::uint8_t* aStream, int aLength);
    void Fill(float* aOut, int aFrames);

    std::uint32_t _device = 0;
    bool _initialised = false;
    std::mutex _mutex;
    std::vector<float> _ring;
    size_t _read = 0;
    size_t _queued = 0; // samples
    long long _played = 0;
};

} // namespace Audio

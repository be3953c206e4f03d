#pragma once

#include <string>

namespace Audio {

// Where the mix goes. Each frame the output asks how many frames the device
// wants, mixes them and hands them over.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool Open(std::string& aError) = 0;
    virtual void Close() = 0;
    // Frames to mix now, after aDeltaSeconds of the frame.
    virtual int FramesWanted(double aDeltaSeconds) = 0;
    // aFrames stereo frames at AudioEngine::SAMPLE_RATE.
    virtual void Submit(const float* aSamples, int aFrames) = 0;
    virtual const char* GetName() const = 0;
};

} // namespace Audio

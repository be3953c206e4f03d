#pragma once

#include "platform/audio/AudioDevice.h"

namespace Audio {

// Headless output: mixes exactly the frame's time and drops it, so playback
// advances with game time and runs are repeatable.
class NullAudioDevice : public AudioDevice {
public:
    bool Open(std::string&) override { return true; }
    void Close() override {}
    int FramesWanted(double aDeltaSeconds) override;
    void Submit(const float*, int) override {}
    const char* GetName() const override { return "null"; }

private:
    // Fractions of a frame carried over, so no time is lost between frames.
    double _owed = 0.0;
};

} // namespace Audio

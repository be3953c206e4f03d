#pragma once

#include <cmath>

#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "tests/support/RuntimeTest.h"

namespace Engine::Testing {

// A headless player for one test on the test runtime (reset before and after
// it); frames advance by the fixed capture delta (1/60 s unless the test sets
// another).
class PlayerTest : public RuntimeTest {
protected:
    static void StepFrames(int aFrames)
    {
        for (int i = 0; i < aFrames; ++i) {
            Player::Step();
        }
    }

    // Enough frames for aSeconds of unscaled time; returns how many ran.
    static int StepSeconds(double aSeconds)
    {
        double delta = Time::GetCaptureDeltaTime();
        if (delta <= 0.0 || aSeconds <= 0.0) {
            return 0;
        }
        int frames = static_cast<int>(std::ceil(aSeconds / delta - 1e-6));
        StepFrames(frames);
        return frames;
    }
};

} // namespace Engine::Testing

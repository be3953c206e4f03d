#pragma once

#include "platform/engine/Player.h"

#include <chrono>
#include <thread>

namespace Engine::Testing {

// Steps the player until aDone holds, for work that goes on in other
// processes or threads (a web engine, a server): bounded by the wall clock,
// generously, so that a slow machine waits rather than fails.
template <typename Pred>
bool StepUntil(Pred aDone, double aSeconds = 30.0)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(aSeconds);
    while (!aDone()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Player::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Steps the player until aDone holds, at most aMaxFrames frames, for work
// that goes on in game time only; aDone decides after the last frame.
template <typename Pred>
bool StepFramesUntil(Pred aDone, int aMaxFrames)
{
    for (int i = 0; i < aMaxFrames; ++i) {
        if (aDone())
            return true;
        Player::Step();
    }
    return aDone();
}

} // namespace Engine::Testing

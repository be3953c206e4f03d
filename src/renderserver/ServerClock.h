#pragma once

#include <chrono>

// Wall-clock seconds for timing renders (the engine's clock is per frame in headless runs).
inline double ServerClockSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

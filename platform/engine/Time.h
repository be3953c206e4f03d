#pragma once

namespace Engine {

// Time of the player loop. Headless runs advance every frame by the capture
// delta (default 1/60 s); with a capture delta of 0 frames take real time.
// Inside a fixed step GetTime/GetDeltaTime give the fixed-step values.
class Time {
public:
    static float GetTime();
    static double GetTimeAsDouble();
    static float GetDeltaTime();
    static float GetUnscaledTime();
    static double GetUnscaledTimeAsDouble();
    static float GetUnscaledDeltaTime();
    static float GetFixedTime();
    static float GetFixedDeltaTime();
    static void SetFixedDeltaTime(float aSeconds);
    static float GetTimeScale();
    static void SetTimeScale(float aScale);
    // Frames begun so far; 1 during the first frame.
    static int GetFrameCount();
    // Wall-clock seconds since the program started.
    static float GetRealtimeSinceStartup();
    static bool IsInFixedTimeStep();

    // Unscaled delta of every headless frame; 0 switches to real time.
    static float GetCaptureDeltaTime();
    static void SetCaptureDeltaTime(float aSeconds);
};

} // namespace Engine

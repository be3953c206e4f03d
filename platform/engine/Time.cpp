/*
 * Keeps the clocks of the player loop in one shared state. TimeBeginFrame advances the scaled and
 * unscaled time once per frame; the loop then calls TimeEnterFixedStep until it returns false,
 * with TimeLeaveFixedStep after each step it entered. In between, the getters switch to fixed-step
 * values through a flag. Times are summed as doubles and narrowed to float only when read.
 */
#include "platform/engine/Time.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/detail/TimeControl.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kDefaultCaptureDelta = 1.0f / 60.0f;
constexpr float kDefaultFixedDelta = 0.02f;
// Longest real frame that counts in full (a stall must not flood fixed steps).
constexpr double kMaximumRealDelta = 1.0 / 3.0;

const Clock::time_point gStartup = Clock::now();

struct TimeState {
    double time = 0.0;
    double delta = 0.0;
    double unscaledTime = 0.0;
    double unscaledDelta = 0.0;
    double fixedTime = 0.0;
    float fixedDelta = kDefaultFixedDelta;
    float timeScale = 1.0f;
    float captureDelta = kDefaultCaptureDelta;
    int frame = 0;
    bool inFixedStep = false;
    bool hasLastReal = false;
    Clock::time_point lastReal;
};

TimeState& State()
{
    static TimeState state;
    return state;
}

} // namespace

// Long sessions lose precision here: at 36000 s neighbouring floats are about 0.004 s apart, which
// the double version avoids.
float Time::GetTime()
{
    return static_cast<float>(GetTimeAsDouble());
}

double Time::GetTimeAsDouble()
{
    const TimeState& state = State();
    return state.inFixedStep ? state.fixedTime : state.time;
}

float Time::GetDeltaTime()
{
    const TimeState& state = State();
    return state.inFixedStep ? state.fixedDelta : static_cast<float>(state.delta);
}

float Time::GetUnscaledTime()
{
    return static_cast<float>(State().unscaledTime);
}

double Time::GetUnscaledTimeAsDouble()
{
    return State().unscaledTime;
}

float Time::GetUnscaledDeltaTime()
{
    return static_cast<float>(State().unscaledDelta);
}

float Time::GetFixedTime()
{
    return static_cast<float>(State().fixedTime);
}

float Time::GetFixedDeltaTime()
{
    return State().fixedDelta;
}

void Time::SetFixedDeltaTime(float aSeconds)
{
    // The lower bound keeps the fixed-step loop finite: with a step of 0, fixedTime would never
    // pass the frame time.
    State().fixedDelta = std::max(aSeconds, 0.0001f);
}

float Time::GetTimeScale()
{
    return State().timeScale;
}

void Time::SetTimeScale(float aScale)
{
    // Takes effect at the next TimeBeginFrame, as the current frame's delta is already computed.
    // At 0 scaled time stands still, and fixed steps stop once they have caught up.
    State().timeScale = std::max(aScale, 0.0f);
}

int Time::GetFrameCount()
{
    return State().frame;
}

float Time::GetRealtimeSinceStartup()
{
    return std::chrono::duration<float>(Clock::now() - gStartup).count();
}

bool Time::IsInFixedTimeStep()
{
    return State().inFixedStep;
}

float Time::GetCaptureDeltaTime()
{
    return State().captureDelta;
}

void Time::SetCaptureDeltaTime(float aSeconds)
{
    TimeState& state = State();
    state.captureDelta = std::max(aSeconds, 0.0f);
    // Drops the old timestamp, so the first real-time frame has a delta of 0 instead of all the
    // time since that stamp.
    state.hasLastReal = false;
}

namespace detail {

void TimeBeginFrame()
{
    TimeState& state = State();
    ++state.frame;
    double delta = state.captureDelta;
    if (state.captureDelta <= 0.0f) {
        Clock::time_point now = Clock::now();
        delta = state.hasLastReal
                    ? std::min(std::chrono::duration<double>(now - state.lastReal).count(), kMaximumRealDelta)
                    : 0.0;
        state.lastReal = now;
        state.hasLastReal = true;
    }
    state.unscaledDelta = delta;
    state.unscaledTime += delta;
    // With a capture delta of 1/60 and a scale of 0.5, scaled time moves by 1/120 and unscaled
    // time by 1/60.
    state.delta = delta * state.timeScale;
    state.time += state.delta;
}

bool TimeEnterFixedStep()
{
    TimeState& state = State();
    // With a frame time of 0.05 and a step of 0.02, steps end at 0.02 and 0.04; 0.06 is refused
    // and the remaining 0.01 carries over to later frames. The small tolerance keeps rounding from
    // delaying a step that is just due.
    if (state.fixedTime + state.fixedDelta > state.time + 1e-9) {
        return false;
    }
    state.fixedTime += state.fixedDelta;
    state.inFixedStep = true;
    return true;
}

void TimeLeaveFixedStep()
{
    State().inFixedStep = false;
}

void TimeReset()
{
    State() = TimeState{};
}

// Gives the frame's scaled time even inside a fixed step, where GetTimeAsDouble would give the
// fixed time.
double TimeFrameTime()
{
    return State().time;
}

double TimeUnscaledTime()
{
    return State().unscaledTime;
}

} // namespace detail

} // namespace Engine

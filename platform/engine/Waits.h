#pragma once

#include <functional>

// What a routine can wait for: `co_await Engine::WaitForSeconds{0.3}`.
namespace Engine {

// Resumes in the next frame, after Update.
struct WaitForNextFrame {};
// Game time (scaled); resumes after Update of the first frame at or past it.
struct WaitForSeconds {
    double seconds = 0.0;
};
// Unscaled time (fixed steps in headless runs, real time in windowed ones).
struct WaitForSecondsRealtime {
    double seconds = 0.0;
};
// Resumes after rendering of this frame (the next one when already there).
struct WaitForEndOfFrame {};
// Resumes after the FixedUpdate calls of the next fixed step.
struct WaitForFixedUpdate {};
// Checked after Update of every later frame; true at once goes on at once.
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

} // namespace Engine

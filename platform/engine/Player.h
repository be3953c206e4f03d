#pragma once

#include <functional>

namespace Engine {

// The player loop. One frame (Step):
//   Input hooks -> fixed steps (FixedUpdate, FixedStep hooks such as the
//   physics step, then WaitForFixedUpdate routines)
//   -> Start of new behaviours, Update -> routines waiting for a frame, seconds,
//   predicates, operations -> LateUpdate -> PreRender, Render, PostRender hooks
//   -> WaitForEndOfFrame routines -> deferred destroys.
class Player {
public:
    enum class Phase { Input, FixedStep, PreRender, Render, PostRender };

    // Hooks of a phase run by ascending order, then by registration.
    static int AddHook(Phase aPhase, std::function<void()> aHook, int aOrder = 0);
    static bool RemoveHook(int aHookId);

    static void Step();
    // aFrames frames; with 0 or less until Application::Quit. Real-time runs
    // pace to the target frame rate.
    static void Run(int aFrames);
    // For tests: destroys every object and scene, drops routines, hooks and
    // listeners, and resets time, screen and application facts.
    static void Reset();

    // Calls OnApplicationPause on every active behaviour and raises the
    // application's pause event, when the state changes.
    static void SetPaused(bool aPaused);
    static void SetFocused(bool aFocused);

    static bool IsInStep();
    // The calling thread becomes the main thread (Engine::Runtime::Start);
    // until then no thread is.
    static void SetMainThread();
    static bool IsMainThread();
};

} // namespace Engine

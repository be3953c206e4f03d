#pragma once

#include "platform/runtime/ScriptRunner.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Input {
class CombinedInputSource;
}

namespace Engine {

// Runs an application's frames: in its SDL2 window in real time (the mouse
// drives the UI and, as emulated touch, the gestures; closing the window
// quits), or headless at a fixed 1/60 s a frame. A script, when given, runs
// on the same input source as the window. Headless, frames are drawn on
// demand (Render::DrawOnDemand): only when something reads the screen, so a
// wait costs frames of game time, not of drawing.
//
// Create it after the runtime started (with Graphics::Window for a window)
// and the renderer and UI were installed.
class WindowHost {
public:
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

    WindowHost();
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    bool IsWindowed() const { return _windowed; }

    // One frame; in a window it waits out the rest of the frame's 1/60 s.
    void StepFrame();
    // The screen (and in a window, the window) takes the new size.
    void Resize(int aWidth, int aHeight);
    // Frames until something asks to quit (the window closed, a quit step).
    void RunUntilQuit();

    // A runner on this host's input and frames; aHooks' StepFrame and
    // RealTime are filled in. It has one step more, for benchmarks:
    // `frame-times FILE.json` writes how long the frames since the last such
    // step (or the start) took to step and draw: "frames", "drawn", "skipped",
    // "medianMs", "p95Ms", "maxMs" (the wait for the next 1/60 s left out).
    std::unique_ptr<ScriptRunner> MakeRunner(ScriptRunner::Hooks aHooks);

    // Loads and runs the script: 0 when it ran through (a window then stays
    // until closed unless the script quit), 1 with the error on stderr.
    int RunScript(ScriptRunner& aRunner, const std::string& aPath);

private:
    bool WriteFrameTimes(const std::string& aPath, std::string& aError);

    bool _windowed = false;
    Input::CombinedInputSource* _input = nullptr;
    double _nextFrame = 0.0;
    bool _drewOnDemand = false;
    // Since the last frame-times step: each frame's milliseconds, the
    // renderer's drawn and skipped counts when it began.
    std::vector<double> _frameMs;
    // The frames among them that drew the 3D picture whole at full resolution.
    std::vector<double> _fullFrameMs;
    // The scale of each frame among them drawn smaller in motion.
    std::vector<double> _motionScales;
    // Where each of those frames in motion spent its time: the renderer's
    // stages (Renderer::GetLastFrameStages) and the rest of the step.
    std::vector<std::array<double, 6>> _motionStages;
    int _drawnAtStart = 0;
    int _shadowMapsAtStart = 0;
    int _skippedAtStart = 0;
    int _keptAtStart = 0;
    bool _keptPicture = false;
};

} // namespace Engine

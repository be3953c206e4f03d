#pragma once

#include "platform/input/KeyCode.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Input {
class ScriptedInput;
}

namespace Engine {

// Runs a script of user actions against the UI, a command a line: the same
// for every application, headless or in a window. The built-in steps are
//   click PATH (blanks kept) | tap X Y | type PATH TEXT | key NAME |
//   drag X1 Y1 X2 Y2 [STEPS] | pinch X Y D1 D2 [STEPS] | gyro RX RY [FRAMES] | wait S | frames N | until STATE[/SUB] [S] |
//   resize W H | safearea X Y W H | pause | resume | low-memory |
//   screenshot FILE.png | dump FILE.json | quit
// and an application adds its own with AddStep. A line may start with
// "at T" (seconds since the run began) or "frame N" (frames since then):
// the runner steps frames until that moment, or runs it at once when it
// has passed. Blank lines and lines starting with '#' are skipped. The first
// line that fails stops the run, named by file and line number in GetError().
//
// Taps, keys and text go through the input layer's scripted source (the
// frames they take are stepped), so they reach the UI the way a mouse does.
class ScriptRunner {
public:
    struct Line {
        std::string step;
        std::vector<std::string> words; // the arguments, split at blanks
        std::string rest;               // everything after the step's name
        int number = 0;
        // From an "at T" or "frame N" prefix.
        std::optional<double> atSeconds;
        std::optional<int> atFrame;
    };
    // False with the reason in aError stops the run.
    using Step = std::function<bool(ScriptRunner& aRunner, const Line& aLine, std::string& aError)>;

    struct Hooks {
        // One frame of the host (default: Engine::Player::Step).
        std::function<void()> StepFrame = nullptr;
        // Real time in windowed runs: "wait" then waits on the clock, not
        // on frames of the capture delta.
        bool RealTime = false;
        // The application's state as "state/sub" for "until" and "dump".
        std::function<std::string()> State = nullptr;
        // Adds the application's own entries to a dump.
        std::function<void(nlohmann::json& aDump)> Dump = nullptr;
        // A new screen size (default: Engine::Screen::SetSize); a window
        // host also resizes its window.
        std::function<void(int aWidth, int aHeight)> Resize = nullptr;
        // Around every line, for a tool that reports each step on its own
        // (the error is empty when the step succeeded).
        std::function<void(const Line& aLine)> BeforeStep = nullptr;
        std::function<void(const Line& aLine, bool aOk, const std::string& aError)> AfterStep = nullptr;
    };

    ScriptRunner(Input::ScriptedInput& aInput, Hooks aHooks);

    // Replaces a step of that name (built-in ones too).
    void AddStep(const std::string& aName, Step aStep);
    bool HasStep(const std::string& aName) const;

    // Reads the whole file first: a line naming no known step fails the
    // load, before anything ran.
    bool Load(const std::string& aPath);
    bool LoadText(const std::string& aText, const std::string& aSourceName);

    // Runs the lines in order; false when one failed.
    bool Run();
    bool IsQuit() const { return _quit; }
    const std::string& GetError() const { return _error; }

    // For steps: frames through the host, until the scripted input is used up.
    void StepFrames(int aFrames);
    // For steps that wait: steps frames until aDone() holds; false once
    // aSeconds have passed both on the clock and in game time (or on a quit).
    // Work that moves with frames (a camera flight, a fade) gets its frames
    // however slowly a loaded machine draws them, and work in real time (a
    // service's answer, a worker thread) its seconds however fast frames run.
    bool StepUntil(const std::function<bool()>& aDone, double aSeconds);
    void FlushInput();
    Input::ScriptedInput& GetInput() { return _input; }
    std::string GetState() const;
    // Whether aWanted ("state" or "state/sub") names the current state.
    bool IsInState(const std::string& aWanted) const;

    // The dump's document: "state", "views" (active objects right below a
    // canvas), "texts" and "buttons" with their screen rectangles, then the
    // application's entries.
    nlohmann::json BuildDump() const;

    static std::optional<Input::KeyCode> KeyByName(const std::string& aName);
    static std::optional<double> ParseNumber(const std::string& aText);

private:
    void AddBuiltinSteps();
    static Line Split(const std::string& aText, int aNumber);
    // Reads an "at"/"frame" prefix into aLine; false with the reason.
    static bool ReadTiming(Line& aLine, std::string& aError);
    // Steps frames until the line's moment.
    void WaitForMoment(const Line& aLine);

    Input::ScriptedInput& _input;
    Hooks _hooks;
    std::map<std::string, Step> _steps;
    std::vector<Line> _lines;
    std::string _source;
    std::string _error;
    bool _quit = false;
    // Where the run began, for "at" and "frame".
    double _startSeconds = 0.0;
    std::chrono::steady_clock::time_point _startClock;
    int _startFrame = 0;
};

} // namespace Engine

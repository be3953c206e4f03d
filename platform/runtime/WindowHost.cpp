/*
 * Steps an application's frames, paced to 60 a second in a window and mostly unpaced when
 * headless, and measures each one. The constructor picks the mode from the graphics device and
 * installs the input source that the window and a script share; the destructor puts two drawing
 * settings back. Frames go through StepFrame, whether RunUntilQuit or a script asks for them, and
 * it fills the lists that WriteFrameTimes sums up and empties. MakeRunner also empties them, so
 * runners made from one host share a single record.
 */
#include "platform/runtime/WindowHost.h"

#include "platform/engine/Application.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/CombinedInputSource.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputSource.h"
#include "platform/net/WebClient.h"
#include "platform/render/DrawOnDemand.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/os/Files.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

namespace Engine {

namespace {

// At 60 frames a second this is ten minutes of frames.
constexpr std::size_t kMaxFrameTimes = 36000;

// Seconds on the steady clock, which never jumps back. Its starting point is arbitrary, so only
// differences between two readings mean anything.
double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

WindowHost::WindowHost() : _windowed(Render::GraphicsDevice::IsReady() && !Render::GraphicsDevice::IsHeadless())
{
    auto source =
        std::make_unique<Input::CombinedInputSource>(_windowed ? std::make_unique<Input::SdlInputSource>() : nullptr);
    // The input system takes ownership below, so the plain pointer has to be taken before the
    // move.
    _input = source.get();
    Input::InputSystem::Install(std::move(source));
    Input::InputState::SetMouseEmulatesTouch(true);
    Time::SetCaptureDeltaTime(_windowed ? 0.0f : kHeadlessFrameSeconds);
    // Nobody sees a headless screen: a frame is drawn when a screenshot, a
    // capture or a pixel read asks for one.
    _drewOnDemand = Render::DrawOnDemand::IsEnabled();
    Render::DrawOnDemand::SetEnabled(!_windowed);
    // In a window, frames whose 3D scene is unchanged show the kept picture.
    _keptPicture = Render::Renderer::IsKeepingScenePicture();
    Render::Renderer::SetKeepScenePicture(_windowed);
}

WindowHost::~WindowHost()
{
    Render::DrawOnDemand::SetEnabled(_drewOnDemand);
    Render::Renderer::SetKeepScenePicture(_keptPicture);
    // Another source may have been installed since; only this host's own is removed.
    if (Input::InputSystem::GetSource() == _input) {
        Input::InputSystem::Install(nullptr);
    }
}

void WindowHost::StepFrame()
{
    // The time and both counters are read before the step, so that what this one frame did shows
    // as a difference afterwards.
    const double start = Now();
    const int drawn = Render::Renderer::GetFrameCount();
    const int kept = Render::Renderer::GetKeptSceneFrameCount();
    Player::Step();
    const double now = Now();
    if (_frameMs.size() >= kMaxFrameTimes) {
        // A long run without frame-times steps keeps its recent frames only.
        _frameMs.erase(_frameMs.begin(), _frameMs.begin() + static_cast<std::ptrdiff_t>(kMaxFrameTimes / 2));
        // These lists hold entries for some frames only, so the cut made in the full list has no
        // matching place here and they start again.
        _fullFrameMs.clear();
        _motionScales.clear();
        _motionStages.clear();
    }
    _frameMs.push_back((now - start) * 1000.0);
    // A frame that drew its 3D picture whole at full resolution.
    if (Render::Renderer::GetFrameCount() > drawn && Render::Renderer::GetKeptSceneFrameCount() == kept &&
        Render::Renderer::GetLastSceneScale() >= 1.0f) {
        _fullFrameMs.push_back((now - start) * 1000.0);
    }
    if (Render::Renderer::GetFrameCount() > drawn && Render::Renderer::GetLastSceneScale() < 1.0f) {
        _motionScales.push_back(Render::Renderer::GetLastSceneScale());
        const Render::Renderer::FrameStages stages = Render::Renderer::GetLastFrameStages();
        // The sum of the renderer's stages; what the step took beyond it becomes the sixth entry.
        // A step of 12 ms with stages adding up to 9 ms leaves 3 ms. The order of the entries must
        // match stageNames in WriteFrameTimes.
        const double rendered = stages.record + stages.cameras + stages.compose + stages.overlays + stages.present;
        _motionStages.push_back({stages.record, stages.cameras, stages.compose, stages.overlays, stages.present,
                                 (now - start) * 1000.0 - rendered});
    }
    // Headless frames run as fast as they are stepped, but not while a
    // request is out: the outside world answers on the clock, and a time-out
    // in game time must measure the same wait against it as in a window.
    if (!_windowed && Net::WebClient::GetRunningCount() == 0) {
        // Keeps the schedule at the present, so pacing starts from here once a request is running.
        _nextFrame = now;
        return;
    }
    // A late frame moves the schedule to now instead of letting later frames rush to catch up.
    // With the last moment at 10.000 s, a step ending at 10.005 sleeps about 11.7 ms until
    // 10.0167; one ending at 10.050 does not sleep, and the next frame counts from 10.050.
    _nextFrame = std::max(_nextFrame + kHeadlessFrameSeconds, now);
    if (_nextFrame > now) {
        std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrame - now));
    }
}

void WindowHost::Resize(int aWidth, int aHeight)
{
    if (_windowed) {
        if (SDL_Window* window = Render::GraphicsDevice::GetWindow()) {
            SDL_SetWindowSize(window, aWidth, aHeight);
        }
    }
    // Set at once: the window manager may report the new size a frame later.
    Screen::SetSize(aWidth, aHeight);
}

void WindowHost::RunUntilQuit()
{
    // Asked before each frame, so a quit requested earlier runs no further frame.
    while (!Application::IsQuitRequested()) {
        StepFrame();
    }
}

std::unique_ptr<ScriptRunner> WindowHost::MakeRunner(ScriptRunner::Hooks aHooks)
{
    // The hooks and the step added below capture this host, and the runner refers to its input
    // source, so the runner must not be used after the host is gone.
    aHooks.StepFrame = [this] { StepFrame(); };
    aHooks.RealTime = _windowed;
    if (!aHooks.Resize) {
        aHooks.Resize = [this](int aWidth, int aHeight) { Resize(aWidth, aHeight); };
    }
    auto runner = std::make_unique<ScriptRunner>(_input->Script(), std::move(aHooks));
    // Frames stepped before the runner was made stay out of its first measurement.
    _frameMs.clear();
    _fullFrameMs.clear();
    _motionScales.clear();
    _motionStages.clear();
    _drawnAtStart = Render::Renderer::GetFrameCount();
    _skippedAtStart = Render::DrawOnDemand::GetSkippedFrameCount();
    _keptAtStart = Render::Renderer::GetKeptSceneFrameCount();
    _shadowMapsAtStart = Render::Renderer::GetShadowMapDrawCount();
    runner->AddStep("frame-times", [this](ScriptRunner&, const ScriptRunner::Line& aLine, std::string& aError) {
        if (aLine.words.size() != 1) {
            aError = "takes one file name";
            return false;
        }
        return WriteFrameTimes(aLine.words[0], aError);
    });
    return runner;
}

namespace {

// The nearest-rank percentile of sorted times: the smallest time at least
// that share of the frames took no longer than.
double Percentile(const std::vector<double>& aSorted, double aShare)
{
    // With no frames of a kind the dump shows 0 instead of reading past an empty list.
    if (aSorted.empty()) {
        return 0.0;
    }
    // Ten times and a share of 0.95 give ceil(9.5) = 10, the last entry; a share of 0.5 gives rank
    // 5, index 4. The clamp keeps a share of 0 from reaching index -1.
    const auto rank = static_cast<std::size_t>(std::ceil(aShare * static_cast<double>(aSorted.size())));
    return aSorted[std::clamp<std::size_t>(rank, 1, aSorted.size()) - 1];
}

} // namespace

bool WindowHost::WriteFrameTimes(const std::string& aPath, std::string& aError)
{
    std::vector<double> sorted = _frameMs;
    std::sort(sorted.begin(), sorted.end());
    // Sorting in place loses the frames' order, which is fine only because these lists are emptied
    // below.
    std::sort(_fullFrameMs.begin(), _fullFrameMs.end());
    std::sort(_motionScales.begin(), _motionScales.end());
    auto percentile = [&sorted](double aShare) { return Percentile(sorted, aShare); };
    // Each stage of the frames in motion: its median and 95th percentile.
    nlohmann::json stages = nlohmann::json::object();
    const char* const stageNames[] = {"record", "cameras", "compose", "overlays", "present", "step"};
    for (std::size_t i = 0; i < std::size(stageNames); ++i) {
        std::vector<double> stage;
        // Takes one stage's column out of the rows, since each stage is ranked on its own: the
        // medians of the stages need not come from the same frame.
        for (const auto& frame : _motionStages)
            stage.push_back(frame[i]);
        std::sort(stage.begin(), stage.end());
        stages[stageNames[i]] = {{"medianMs", Percentile(stage, 0.5)}, {"p95Ms", Percentile(stage, 0.95)}};
    }
    // The renderer's counters run on for the whole process, so the counts written are differences
    // from the values noted when this measurement began.
    const nlohmann::json times = {
        {"frames", sorted.size()},
        {"drawn", Render::Renderer::GetFrameCount() - _drawnAtStart},
        {"skipped", Render::DrawOnDemand::GetSkippedFrameCount() - _skippedAtStart},
        {"sceneKept", Render::Renderer::GetKeptSceneFrameCount() - _keptAtStart},
        {"fullFrames", _fullFrameMs.size()},
        {"fullMedianMs", Percentile(_fullFrameMs, 0.5)},
        {"medianMs", percentile(0.5)},
        {"p95Ms", percentile(0.95)},
        {"maxMs", sorted.empty() ? 0.0 : sorted.back()},
        {"motionFrames", _motionScales.size()},
        {"motionScaleMedian", Percentile(_motionScales, 0.5)},
        {"shadowMapsDrawn", Render::Renderer::GetShadowMapDrawCount() - _shadowMapsAtStart},
        {"motionStages", stages},
    };
    // The next measurement begins here, before the file is written, and so also when the write
    // fails.
    _frameMs.clear();
    _fullFrameMs.clear();
    _motionScales.clear();
    _motionStages.clear();
    _drawnAtStart = Render::Renderer::GetFrameCount();
    _skippedAtStart = Render::DrawOnDemand::GetSkippedFrameCount();
    _keptAtStart = Render::Renderer::GetKeptSceneFrameCount();
    _shadowMapsAtStart = Render::Renderer::GetShadowMapDrawCount();
    return Os::WriteFileAtomic(aPath, times.dump(2) + "\n", &aError);
}

int WindowHost::RunScript(ScriptRunner& aRunner, const std::string& aPath)
{
    // A script that fails to load is never run; either failure leaves its reason in the runner's
    // error.
    if (!aRunner.Load(aPath) || !aRunner.Run()) {
        std::cerr << aRunner.GetError() << "\n";
        return 1;
    }
    if (_windowed && !aRunner.IsQuit()) {
        RunUntilQuit();
    }
    return 0;
}

} // namespace Engine

#include "platform/runtime/WindowHost.h"

#include "platform/engine/Application.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/CombinedInputSource.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/GraphicsDevice.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace Engine {

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

WindowHost::WindowHost() : _windowed(Render::GraphicsDevice::IsReady() && !Render::GraphicsDevice::IsHeadless())
{
    auto source =
        std::make_unique<Input::CombinedInputSource>(_windowed ? std::make_unique<Input::SdlInputSource>() : nullptr);
    _input = source.get();
    Input::InputSystem::Install(std::move(source));
    Input::InputState::SetMouseEmulatesTouch(true);
    Time::SetCaptureDeltaTime(_windowed ? 0.0f : kHeadlessFrameSeconds);
}

WindowHost::~WindowHost()
{
    if (Input::InputSystem::GetSource() == _input) {
        Input::InputSystem::Install(nullptr);
    }
}

void WindowHost::StepFrame()
{
    Player::Step();
    if (!_windowed) {
        return;
    }
    const double now = Now();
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
    while (!Application::IsQuitRequested()) {
        StepFrame();
    }
}

std::unique_ptr<ScriptRunner> WindowHost::MakeRunner(ScriptRunner::Hooks aHooks)
{
    aHooks.StepFrame = [this] { StepFrame(); };
    aHooks.RealTime = _windowed;
    if (!aHooks.Resize) {
        aHooks.Resize = [this](int aWidth, int aHeight) { Resize(aWidth, aHeight); };
    }
    return std::make_unique<ScriptRunner>(_input->Script(), std::move(aHooks));
}

int WindowHost::RunScript(ScriptRunner& aRunner, const std::string& aPath)
{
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

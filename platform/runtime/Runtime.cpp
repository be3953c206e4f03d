/*
 * Runs process-wide state as a stack of named layers, each with optional Start, Reset and Stop
 * functions. The constructor fills in the platform's layers, AddLayer puts more on top, Start
 * walks up the stack, and Reset and Stop walk down it. _started counts the layers that are up, so
 * a failed Start can unwind just those. gCurrent holds the one running runtime: Start claims it
 * and Stop gives it up.
 */
#include "platform/runtime/Runtime.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/ContentDriver.h"
#include "platform/content/Resources.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/Gyroscope.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/LocationService.h"
#include "platform/mvc/Facade.h"
#include "platform/net/WebClient.h"
#include "platform/os/AppData.h"
#include "platform/physics/Physics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace Engine {

namespace {

std::atomic<Runtime*> gCurrent{nullptr};

void ResetContent()
{
    AssetBundle::UnloadAllAssetBundles(true);
    Resources::Clear();
    Resources::SetRoot({});
    ContentDriver::Reset();
}

void ResetInput()
{
    Input::InputSystem::Uninstall();
    Input::InputState::Reset();
    Input::GestureSystem::Instance().Reset();
    Input::Gyroscope::Reset();
    Input::LocationService::Reset();
}

void ResetUi()
{
    UI::UISystem::Uninstall();
    // Puts the switch back to on, whatever it was left at.
    UI::UISystem::SetInputEnabled(true);
}

bool StartGraphics(const Runtime::Options& aOptions)
{
    switch (aOptions.GraphicsMode) {
    case Runtime::Graphics::None:
        return true;
    case Runtime::Graphics::Headless:
        return Render::GraphicsDevice::InitHeadless();
    case Runtime::Graphics::Window:
        return Render::GraphicsDevice::InitWindow(aOptions.WindowTitle, aOptions.WindowWidth, aOptions.WindowHeight);
    }
    // Reached only by a value outside the enum; each case above returns.
    return false;
}

// The driver's worker threads must be gone before the process exits: the
// leak checker stops every thread at exit and fails on ones still in the
// driver.
void StopGraphics()
{
    Render::Renderer::Reset();
    Render::GraphicsDevice::Shutdown();
    // SDL_WasInit(0) gives the mask of subsystems still up, so SDL is shut down here whoever
    // started it.
    if (SDL_WasInit(0) != 0) {
        SDL_Quit();
    }
}

} // namespace

Runtime::Runtime() : Runtime(Options{})
{}

Runtime::Runtime(Options aOptions) : _options(std::move(aOptions))
{
    AddPlatformLayers();
}

Runtime::~Runtime()
{
    Stop();
}

void Runtime::AddPlatformLayers()
{
    // The lambdas refer to _options itself and not to a local, so they stay valid after this
    // method returns; the class cannot be copied, which keeps that address good.
    const Options& options = _options;
    // The thread that calls Start becomes the main thread. Reset starts the layers again, so the
    // thread that calls Reset is set as well.
    AddLayer({"engine",
              [] {
                  Player::SetMainThread();
                  return true;
              },
              [] { Player::Reset(); }, [] { Player::Reset(); }});
    AddLayer({"os",
              {},
              [] {
                  Os::AppData::SetApplicationName(Os::AppData::DEFAULT_NAME);
                  Os::AppData::SetOverride({});
              },
              {}});
    AddLayer({"render",
              [&options] {
                  // Also runs after a Reset, which leaves the device up, so StartGraphics is then
                  // called again with no Shutdown in between.
                  Render::Renderer::Reset();
                  if (!StartGraphics(options)) {
                      return false;
                  }
                  if (options.InstallRenderer) {
                      Render::Renderer::Install();
                  }
                  return true;
              },
              [] { Render::Renderer::Reset(); }, &StopGraphics});
    AddLayer({"content", {}, &ResetContent, &ResetContent});
    // The contacts step is a player hook: installed again after the engine's reset.
    AddLayer({"physics",
              [] {
                  Physics::Install();
                  return true;
              },
              &Physics::Reset, &Physics::Reset});
    AddLayer({"input", {}, &ResetInput, &ResetInput});
    AddLayer({"ui",
              [&options] {
                  if (options.InstallUi) {
                      UI::UISystem::Install();
                  }
                  return true;
              },
              &ResetUi, &ResetUi});
    AddLayer({"net",
              {},
              [] {
                  Net::WebClient::Shutdown();
                  Net::WebClient::SetSettings(Net::HttpSettings{});
              },
              [] { Net::WebClient::Shutdown(); }});
    AddLayer({"mvc", {}, [] { Mvc::Facade::RemoveAllCores(); }, [] { Mvc::Facade::RemoveAllCores(); }});
}

bool Runtime::AddLayer(RuntimeLayer aLayer)
{
    if (HasLayer(aLayer.Name)) {
        return false;
    }
    _layers.push_back(std::move(aLayer));
    if (!_running) {
        return true;
    }
    const RuntimeLayer& layer = _layers.back();
    if (layer.Start && !layer.Start()) {
        Log::Error("Runtime: layer \"" + layer.Name + "\" failed to start");
        _layers.pop_back();
        return false;
    }
    // Counts the new layer as up, so that Reset and Stop reach it.
    _started = _layers.size();
    return true;
}

bool Runtime::HasLayer(const std::string& aName) const
{
    return std::any_of(_layers.begin(), _layers.end(),
                       [&aName](const RuntimeLayer& aLayer) { return aLayer.Name == aName; });
}

std::vector<std::string> Runtime::GetLayerNames() const
{
    std::vector<std::string> names;
    for (const RuntimeLayer& layer : _layers) {
        names.push_back(layer.Name);
    }
    return names;
}

bool Runtime::Start()
{
    if (_running) {
        return true;
    }
    Runtime* expected = nullptr;
    // Claims the slot only if it is empty; on failure no layer has started and _running is still
    // false.
    if (!gCurrent.compare_exchange_strong(expected, this)) {
        Log::Error("Runtime: another runtime is running");
        return false;
    }
    // Set before the loop because Stop does nothing unless _running is true, and the failure path
    // below relies on Stop.
    _running = true;
    for (_started = 0; _started < _layers.size(); ++_started) {
        const RuntimeLayer& layer = _layers[_started];
        if (layer.Start && !layer.Start()) {
            Log::Error("Runtime: layer \"" + layer.Name + "\" failed to start");
            // _started is now the index of the failed layer: if "render" (index 2) fails, Stop
            // visits indexes 1 and 0 but not "render" itself.
            Stop();
            return false;
        }
    }
    return true;
}

// Scene objects go first, while every layer their OnDestroy may call is still
// there; then the layers from the top. Starting them again in order lets a
// layer set up what it needs of the ones below (a setting of the logger).
void Runtime::Reset()
{
    if (!_running) {
        return;
    }
    Player::Reset();
    for (std::size_t i = _started; i > 0; --i) {
        if (const auto& reset = _layers[i - 1].Reset) {
            reset();
        }
    }
    for (const RuntimeLayer& layer : _layers) {
        if (layer.Start && !layer.Start()) {
            // Only logged, unlike in Start: the remaining layers still start and the runtime keeps
            // running.
            Log::Error("Runtime: layer \"" + layer.Name + "\" failed to start again");
        }
    }
}

void Runtime::Stop()
{
    if (!_running) {
        return;
    }
    Player::Reset();
    // The member itself counts down, so it tells how many layers are left and ends at 0.
    for (; _started > 0; --_started) {
        if (const auto& stop = _layers[_started - 1].Stop) {
            stop();
        }
    }
    _running = false;
    // compare_exchange needs a variable it can write to. The slot is cleared only if it holds this
    // runtime.
    Runtime* self = this;
    gCurrent.compare_exchange_strong(self, nullptr);
}

bool Runtime::IsStarted() const
{
    // Already true while Start is bringing the layers up, and still true until the last layer has
    // stopped.
    return _running;
}

const Runtime::Options& Runtime::GetOptions() const
{
    return _options;
}

Runtime* Runtime::GetCurrent()
{
    return gCurrent.load();
}

} // namespace Engine

/*
 * Drives the render server from the calling thread. Start builds the scene, and each Step runs one
 * player frame, which is what moves the start-up and the renders on. WaitUntilReady and Render
 * block their caller but step the player themselves. State is read through the facade found by its
 * key, not through stored proxy pointers, and Stop tears the application down.
 */
#include "src/renderserver/ServerRunner.h"

#include "src/core/ApplicationFacade.h"
#include "src/renderserver/BikeloftServerBehaviour.h"
#include "src/renderserver/ServerClock.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/renderserver/proxies/WebSocketProxy.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/mvc/Facade.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"

#include <chrono>
#include <thread>

namespace {

// The server has no views; the headless screen only needs to exist.
constexpr int SCREEN_WIDTH = 160;
constexpr int SCREEN_HEIGHT = 90;

} // namespace

ServerRunner::~ServerRunner()
{
    // Stop does nothing when the server was never started or has already been stopped, so an
    // explicit Stop before this does no harm.
    Stop();
}

bool ServerRunner::InitGraphics(std::string& aError)
{
    Engine::Screen::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    // A device that is already up is kept, so a second call does not start another one.
    if (!Render::GraphicsDevice::IsReady() && !Render::GraphicsDevice::InitHeadless()) {
        aError = "no headless graphics device (EGL) could be started";
        return false;
    }
    // No per-frame drawing: the server has no screen to show, and every
    // capture renders its camera itself. Frames stay cheap while idle.
    Render::Renderer::Uninstall();
    return true;
}

void ServerRunner::Start(const ServerMainScene::Options& aOptions)
{
    _behaviour = ServerMainScene::Create(aOptions);
    _facadeKey = ApplicationFacade::KEY;
}

void ServerRunner::Stop()
{
    if (!_behaviour) {
        return;
    }
    // Fetched before the pointer is cleared, since the behaviour goes with its object.
    Engine::GameObject* application = _behaviour->GetGameObject();
    _behaviour = nullptr;
    if (application) {
        Engine::DestroyImmediate(application);
    }
    Engine::Player::Step();
}

void ServerRunner::Step(bool aPaced)
{
    const double start = ServerClockSeconds();
    Engine::Player::Step();
    const int rate = Engine::Application::GetTargetFrameRate();
    // A rate of zero or less means no pacing, and returning here also avoids dividing by it.
    if (!aPaced || rate <= 0) {
        return;
    }
    // At 120 frames a second the budget is about 8.33 ms: a frame that took 3 ms sleeps about 5.33
    // ms, and one that took 10 ms does not sleep.
    const double rest = 1.0 / rate - (ServerClockSeconds() - start);
    if (rest > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
}

WebSocketProxy* ServerRunner::GetChannel() const
{
    // Looked up on each call, so the runner never holds a proxy pointer that could outlive its
    // facade.
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(_facadeKey);
    return facade ? facade->Retrieve<WebSocketProxy>() : nullptr;
}

bool ServerRunner::IsReady() const
{
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(_facadeKey);
    const auto* server = facade ? facade->Retrieve<ServerProxy>() : nullptr;
    return server && server->IsReady();
}

bool ServerRunner::IsConnected() const
{
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(_facadeKey);
    const auto* server = facade ? facade->Retrieve<ServerProxy>() : nullptr;
    return server && server->IsConnected();
}

int ServerRunner::GetChannelPort() const
{
    const WebSocketProxy* channel = GetChannel();
    return channel ? channel->GetChannelPort() : 0;
}

std::string ServerRunner::GetChannelHost() const
{
    const WebSocketProxy* channel = GetChannel();
    return channel ? channel->GetChannelHost() : std::string();
}

bool ServerRunner::WaitUntilReady(double aTimeoutSeconds, const std::atomic<bool>* aStop)
{
    const double deadline = ServerClockSeconds() + aTimeoutSeconds;
    // Readiness is tested before the deadline, so a server that is already ready gives true even
    // with a timeout of 0; otherwise each turn runs one paced frame until an exit condition holds.
    while (!IsReady()) {
        if (ServerClockSeconds() > deadline || (aStop && aStop->load()) || GetReadinessFailure()) {
            return false;
        }
        Step();
    }
    return true;
}

std::optional<std::string> ServerRunner::GetReadinessFailure() const
{
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(_facadeKey);
    const auto* server = facade ? facade->Retrieve<ServerProxy>() : nullptr;
    return server ? server->GetReadinessFailure() : std::nullopt;
}

ServerRunner::RenderResult ServerRunner::Render(const std::shared_ptr<RenderRequestVO>& aRequest,
                                                double aTimeoutSeconds, const std::atomic<bool>* aStop)
{
    RenderResult result;
    WebSocketProxy* channel = GetChannel();
    if (!channel) {
        result.Message = "the render server is not running";
        return result;
    }
    // Taken before the submission, so the deadline covers the time in the queue as well as the
    // render itself.
    const double start = ServerClockSeconds();
    const WebSocketProxy::SubmitResult submitted = channel->Submit(aRequest);
    if (!submitted.Accepted) {
        result.Message = submitted.Message;
        return result;
    }
    result.Id = submitted.Id;
    const double deadline = start + aTimeoutSeconds;
    while (true) {
        // Fetched again on each turn, because a step may have taken the channel down; a missing
        // channel and an unknown id both end as a lost request.
        channel = GetChannel();
        const std::optional<RenderJobStatus> status = channel ? channel->GetStatus(result.Id) : std::nullopt;
        if (!status) {
            result.Message = "the render request was lost";
            return result;
        }
        // An ended job is reported before the deadline is looked at, so one that finished during
        // the last step still counts.
        if (status->State == RenderJob::State::DONE || status->State == RenderJob::State::FAILED ||
            status->State == RenderJob::State::CANCELLED) {
            result.State = status->State;
            result.Done = status->State == RenderJob::State::DONE;
            result.Message = status->ErrorText;
            result.File = status->ImageFile;
            // A negative render time is replaced by the time since submission, which includes the
            // wait in the queue.
            result.Seconds = status->RenderSeconds >= 0.0 ? status->RenderSeconds : ServerClockSeconds() - start;
            return result;
        }
        if (ServerClockSeconds() > deadline || (aStop && aStop->load())) {
            // The job is cancelled through the channel before returning, so the caller does not
            // leave it behind.
            channel->Cancel(result.Id);
            result.State = RenderJob::State::CANCELLED;
            result.Message = "the render did not end in time";
            return result;
        }
        // Unpaced, since sleeping out each frame would delay the result.
        Step(false);
    }
}

#pragma once

#include "src/renderserver/ServerMainScene.h"
#include "src/renderserver/channel/RenderJob.h"
#include "src/renderserver/records/RenderRequestVO.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WebSocketProxy;

// Runs the render server in this process: headless graphics, the main scene,
// the player loop paced to the target frame rate. The executable, the
// one-shot mode and the benchmark drive it; everything runs on the calling
// (main) thread.
class ServerRunner {
public:
    struct RenderResult {
        bool Done = false;
        std::string Id;
        RenderJob::State State = RenderJob::State::FAILED;
        std::string Message;
        std::string File;
        double Seconds = 0.0;
    };

    ServerRunner() = default;
    ~ServerRunner();

    ServerRunner(const ServerRunner&) = delete;
    ServerRunner& operator=(const ServerRunner&) = delete;

    // Headless EGL graphics and the renderer; false with aError when there is no device.
    static bool InitGraphics(std::string& aError);

    void Start(const ServerMainScene::Options& aOptions);
    // Destroys the application: the channel stops, the proxies go.
    void Stop();

    // One frame; with pacing it sleeps the rest of the target frame time.
    void Step(bool aPaced = true);
    // Steps until the server is ready (true) or the time runs out, aStop is set or
    // its readiness has failed (GetReadinessFailure).
    bool WaitUntilReady(double aTimeoutSeconds, const std::atomic<bool>* aStop = nullptr);

    bool IsReady() const;
    // Why the server can never become ready (WaitUntilReady then ends at once).
    std::optional<std::string> GetReadinessFailure() const;
    bool IsConnected() const;
    // The request channel's port; 0 without one.
    int GetChannelPort() const;
    // The address it listens on; empty without a channel.
    std::string GetChannelHost() const;
    WebSocketProxy* GetChannel() const;

    // Submits a request through the channel proxy and steps until it ends.
    RenderResult Render(const std::shared_ptr<RenderRequestVO>& aRequest, double aTimeoutSeconds,
                        const std::atomic<bool>* aStop = nullptr);

private:
    BikeloftServerBehaviour* _behaviour = nullptr;
    std::string _facadeKey;
};

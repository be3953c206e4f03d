// The render server: preloads every segment scene and model, then turns
// render requests into JPEG product images, over its HTTP channel or once
// from the command line.

#include "apps/bikeloft-server/ServerOptions.h"

#include "src/utilities/ApplicationOptions.h"

#include "src/renderserver/ServerRunner.h"
#include "src/renderserver/ServerRuntime.h"
#include "src/renderserver/proxies/WebSocketProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Time.h"
#include "platform/runtime/Runtime.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Written by the signal handler and polled by the waits and the main loop; atomic, because the
// handler can interrupt any instruction.
std::atomic<bool> gStop{false};

// Sets the flag and does nothing else, since very little may be done inside a signal handler. The
// orderly stop happens in Run, once a loop has seen the flag.
void OnSignal(int)
{
    gStop = true;
}

void PrintLogFile()
{
    const std::filesystem::path log = AppLogger::GetLogFilePath();
    if (!log.empty()) {
        std::cout << "Log file: " << log.string() << std::endl;
    }
}

// Needs the started runtime. The order is graphics, settings, start, readiness, then one render or
// the serving loop; each exit after Start stops the runner before it prints the log path.
int Run(const ServerOptions& aOptions)
{
    std::string error;
    if (!ServerRunner::InitGraphics(error)) {
        std::cerr << "bikeloft-server: " << error << "\n";
        return 1;
    }
    // Real time: the watchdog and the frame pacing count seconds, not frames.
    Engine::Time::SetCaptureDeltaTime(0.0f);

    ServerMainScene::Options scene;
    RenderServerSettings& settings = scene.Settings;
    // A single render takes its request from the command line, so it opens no channel and needs no
    // port.
    settings.ChannelEnabled = !aOptions.RenderOnce;
    settings.Host = aOptions.Host;
    settings.Port = aOptions.Port;
    settings.Token = RenderServerSettings::TokenFromEnvironment();
    settings.FeedBase = aOptions.FeedsUrl;
    settings.AssetBase = aOptions.AssetsUrl;
    settings.RenderTimeoutSeconds = aOptions.RenderTimeout;
    settings.InstanceName = aOptions.Instance;
    settings.CaptureAntiAliasing = aOptions.AntiAliasing;
    std::shared_ptr<RenderRequestVO> request;
    if (aOptions.RenderOnce) {
        // With --out pics/a.jpg in the folder /work, the absolute path is /work/pics/a.jpg:
        // /work/pics becomes the output folder and a.jpg the image path of the request.
        const std::filesystem::path out = std::filesystem::absolute(aOptions.OutFile);
        settings.OutputFolder = out.parent_path();
        // A copy, because the options are const and the image path is set on the request.
        request = std::make_shared<RenderRequestVO>(aOptions.Request);
        request->ImagePath = out.filename().string();
        // One image: nothing but its bike and scene is loaded.
        settings.OnlyBikeId = request->BikeId;
        settings.OnlyEnvironmentId = request->EnvironmentId;
    } else if (!aOptions.OutputDir.empty()) {
        // Without --output the folder setting is left untouched, so its own default applies.
        settings.OutputFolder = std::filesystem::absolute(aOptions.OutputDir);
    }
    scene.ForceFallbackFeeds = aOptions.FallbackFeeds;
    scene.DebugLogs = !aOptions.Quiet;
    scene.WriteLogsToFile = true;

    ServerRunner runner;
    runner.Start(scene);
    // One frame runs before the port is asked for below.
    runner.Step();
    if (!aOptions.RenderOnce) {
        // Port 0 here means that the channel is not listening. It is not the 0 of --port, which
        // asks for a free port and shows up here as the number that was picked.
        const int port = runner.GetChannelPort();
        if (port == 0) {
            std::cerr << "bikeloft-server: the request channel could not listen (see the log)\n";
            runner.Stop();
            PrintLogFile();
            return 1;
        }
        // An IPv6 address contains colons and needs brackets in front of the port: "::1" with port
        // 3000 is printed as [::1]:3000.
        const std::string host = runner.GetChannelHost();
        std::cout << "Render server listening on http://"
                  << (host.find(':') != std::string::npos ? "[" + host + "]" : host) << ":" << port << "/" << std::endl;
    }

    // A false result has three causes: a known failure, a stop by signal, or the time-out. They
    // are told apart below in that order.
    if (!runner.WaitUntilReady(aOptions.ReadyTimeout, &gStop)) {
        if (const std::optional<std::string> failure = runner.GetReadinessFailure()) {
            std::cerr << "bikeloft-server: the server cannot become ready: " << *failure << "\n";
        } else {
            std::cerr << "bikeloft-server: the server did not become ready"
                      << (gStop ? " before it was stopped" : " in time: scenes or model bundles are missing") << "\n";
        }
        runner.Stop();
        PrintLogFile();
        return 1;
    }
    std::cout << "Render server ready" << std::endl;

    int status = 0;
    if (aOptions.RenderOnce) {
        // The command line is this run's only requester.
        runner.GetChannel()->SetConnected(true);
        // Waits 5 seconds longer than the limit given to the settings, 65 for the default 60, so
        // that the render's own time-out can come first and bring its message.
        const ServerRunner::RenderResult result = runner.Render(request, aOptions.RenderTimeout + 5.0, &gStop);
        if (result.Done) {
            std::cout << "Rendered "
                      << (std::filesystem::absolute(aOptions.OutFile).parent_path() / result.File).string() << " in "
                      << result.Seconds << " s" << std::endl;
        } else {
            std::cerr << "bikeloft-server: " << (result.Message.empty() ? "the render failed" : result.Message) << "\n";
            status = 1;
        }
    } else {
        // Left only through the signal flag, so stopping a serving process this way ends with
        // status 0.
        while (!gStop) {
            runner.Step();
        }
    }
    runner.Stop();
    PrintLogFile();
    return status;
}

} // namespace

int main(int aArgc, char** aArgv)
{
    ServerOptions options;
    if (const std::optional<int> status = options.Parse(aArgc, aArgv)) {
        return *status;
    }
    // Installed before the runtime starts, so a signal during the long preloading sets the flag
    // instead of ending the process; WaitUntilReady is given that flag.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Its tear-down ends the graphics device before the process exits.
    Engine::Runtime runtime;
    ServerRuntime::AddLayers(runtime);
    if (!options.Common.StartRuntime(runtime, "bikeloft-server", "bikeloft-server")) {
        return 1;
    }
    // Run's locals, the runner among them, are destroyed when it returns, before the runtime
    // declared above ends the graphics device.
    return Run(options);
}

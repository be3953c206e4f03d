// Starts an application behaviour headless for a number of frames and says
// where its log went.

#include "apps/bikeloft-headless/HeadlessBehaviour.h"
#include "src/startup/ComponentTypes.h"
#include "src/startup/CoreRuntime.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/ApplicationOptions.h"
#include "src/utilities/resources/ResourceLoader.h"
#include "src/toolkit/effects/ProductShaders.h"

#include "platform/content/SceneLoadOperation.h"
#include "platform/content/SceneLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/os/CommandLine.h"
#include "platform/runtime/Runtime.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// Filled by ParseOptions and only read afterwards. An option that is not given leaves its default
// here, so an empty Scene means that no extra scene was asked for.
struct Options {
    int Frames = 120;
    ApplicationOptions Common;
    std::string Scene;
    bool NoAppData = false;
};

// Nothing to go on, else the exit status.
std::optional<int> ParseOptions(int aArgc, char** aArgv, Options& aOptions)
{
    Os::CommandLine commandLine("bikeloft-headless",
                                "Starts an application behaviour headless for a number of frames.");
    CLI::App& app = commandLine.Options();
    app.add_option("--frames", aOptions.Frames, "frames to run (default 120)")
        ->type_name("N")
        ->check(Os::CommandLine::Positive());
    aOptions.Common.AddTo(commandLine);
    app.add_flag("--no-appdata", aOptions.NoAppData, "start without the built-in application data");
    app.add_option("--scene", aOptions.Scene,
                   "also load this built-in scene additively (fails the run when it does not load)")
        ->type_name("NAME");
    return commandLine.Parse(aArgc, aArgv);
}

} // namespace

int main(int aArgc, char** aArgv)
{
    Options options;
    // A status ends the process before the runtime exists, so nothing has to be torn down on this
    // way out.
    if (const std::optional<int> status = ParseOptions(aArgc, aArgv, options)) {
        return *status;
    }
    Engine::Runtime runtime;
    CoreRuntime::AddLayers(runtime);
    if (!options.Common.StartRuntime(runtime, "bikeloft-headless")) {
        return 1;
    }
    // Stays empty unless --no-appdata is given. The clean-up at the end goes by that, so an
    // ordinary run removes no folder.
    std::filesystem::path emptyContent;
    if (options.NoAppData) {
        // A content root without the application data shows the failure path.
        emptyContent =
            std::filesystem::temp_directory_path() / ("bikeloft-headless-empty-" + std::to_string(::getpid()));
        // With an error code the call reports a failure instead of throwing. The run goes on in
        // either case, since the content root only has to lack the application data.
        std::error_code made;
        std::filesystem::create_directories(emptyContent, made);
        ResourceLoader::SetContentRoot(emptyContent);
    }

    ComponentTypes::RegisterAll();
    ProductShaders::Register();
    Engine::GameObject* root = Engine::GameObject::Create("Application");
    root->AddComponent<HeadlessBehaviour>();
    // Stays null without --scene, so later uses test the pointer first.
    std::shared_ptr<Engine::SceneLoadOperation> scene;
    if (!options.Scene.empty()) {
        // The result is judged only after the frame loop, so --frames also limits the load: with
        // --frames 5, a scene that is not done after the fifth frame fails the run.
        scene = Engine::SceneLoader::LoadSceneAsync(options.Scene, Engine::LoadSceneMode::Additive);
    }
    for (int frame = 0; frame < options.Frames; ++frame) {
        Engine::Player::Step();
    }
    int exitCode = 0;
    if (!options.Scene.empty()) {
        // A run fails here in three ways: no operation was returned, it is still going, or it
        // ended in an error. Only the last has an error text to add to the message.
        if (scene && scene->IsDone() && !scene->HasFailed()) {
            std::cout << "Scene " << options.Scene << " loaded\n";
        } else {
            std::cerr << "bikeloft-headless: scene " << options.Scene << " did not load"
                      << (scene && scene->HasFailed() ? ": " + scene->GetError() : std::string()) << "\n";
            exitCode = 1;
        }
    }
    // The frame after this call still runs inside the living runtime, and the log path is read
    // only after it.
    Engine::Destroy(root);
    Engine::Player::Step();

    const std::filesystem::path logFile = AppLogger::GetLogFilePath();
    if (logFile.empty()) {
        std::cout << "No log file was written (app data folder: " << Engine::Application::GetPersistentDataPath()
                  << ")\n";
    } else {
        std::cout << "Log file: " << logFile.string() << "\n";
    }
    // Removed last, when no more frames run that could read from the content root. A failed
    // removal is ignored and leaves the exit code as it is.
    if (!emptyContent.empty()) {
        std::error_code removed;
        std::filesystem::remove_all(emptyContent, removed);
    }
    return exitCode;
}

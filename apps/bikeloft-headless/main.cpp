// Starts an application behaviour headless for a number of frames and says
// where its log went.

#include "apps/bikeloft-headless/HeadlessBehaviour.h"
#include "src/core/ComponentTypes.h"
#include "src/utilities/AppLogger.h"
#include "src/utilities/ResourceLoader.h"
#include "src/utilities/effects/ProductShaders.h"

#include "platform/content/SceneLoadOperation.h"
#include "platform/content/SceneLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

constexpr const char* USAGE =
    "Usage: bikeloft-headless [options]\n"
    "  --frames N        frames to run (default 120)\n"
    "  --data-dir DIR    app data folder (log files go there)\n"
    "  --content DIR     folder of the built-in resources\n"
    "  --no-appdata      start without the built-in application data\n"
    "  --scene NAME      also load this built-in scene additively (fails the run when it does not load)\n"
    "  --help            this text\n";

struct Options {
    int Frames = 120;
    std::string DataDir;
    std::string ContentDir;
    std::string Scene;
    bool NoAppData = false;
    bool Help = false;
};

bool ParseOptions(int aArgc, char** aArgv, Options& aOptions, std::string& aError)
{
    for (int i = 1; i < aArgc; ++i) {
        const std::string argument = aArgv[i];
        auto value = [&](std::string& aTarget) {
            if (i + 1 >= aArgc) {
                aError = argument + " needs a value";
                return false;
            }
            aTarget = aArgv[++i];
            return true;
        };
        if (argument == "--help" || argument == "-h") {
            aOptions.Help = true;
        } else if (argument == "--no-appdata") {
            aOptions.NoAppData = true;
        } else if (argument == "--data-dir") {
            if (!value(aOptions.DataDir)) {
                return false;
            }
        } else if (argument == "--content") {
            if (!value(aOptions.ContentDir)) {
                return false;
            }
        } else if (argument == "--scene") {
            if (!value(aOptions.Scene)) {
                return false;
            }
        } else if (argument == "--frames") {
            std::string text;
            if (!value(text)) {
                return false;
            }
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), aOptions.Frames);
            if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || aOptions.Frames < 1) {
                aError = "--frames needs a whole number of at least 1, not \"" + text + "\"";
                return false;
            }
        } else {
            aError = "unknown option \"" + argument + "\"";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int aArgc, char** aArgv)
{
    Options options;
    std::string error;
    if (!ParseOptions(aArgc, aArgv, options, error)) {
        std::cerr << "bikeloft-headless: " << error << "\n" << USAGE;
        return 2;
    }
    if (options.Help) {
        std::cout << USAGE;
        return 0;
    }

    if (!options.DataDir.empty()) {
        std::error_code made;
        std::filesystem::create_directories(options.DataDir, made);
        Engine::Application::SetPersistentDataPath(std::filesystem::absolute(options.DataDir).string());
    }
    ResourceLoader::UseInstalledContent();
    if (!options.ContentDir.empty()) {
        ResourceLoader::SetContentRoot(std::filesystem::absolute(options.ContentDir));
    }
    std::filesystem::path emptyContent;
    if (options.NoAppData) {
        // A content root without the application data shows the failure path.
        emptyContent = std::filesystem::temp_directory_path() / ("bikeloft-headless-empty-" + std::to_string(::getpid()));
        std::error_code made;
        std::filesystem::create_directories(emptyContent, made);
        ResourceLoader::SetContentRoot(emptyContent);
    }

    ComponentTypes::RegisterAll();
    ProductShaders::Register();
    Engine::GameObject* root = Engine::GameObject::Create("Application");
    root->AddComponent<HeadlessBehaviour>();
    std::shared_ptr<Engine::SceneLoadOperation> scene;
    if (!options.Scene.empty()) {
        scene = Engine::SceneLoader::LoadSceneAsync(options.Scene, Engine::LoadSceneMode::Additive);
    }
    for (int frame = 0; frame < options.Frames; ++frame) {
        Engine::Player::Step();
    }
    int exitCode = 0;
    if (!options.Scene.empty()) {
        if (scene && scene->IsDone() && !scene->HasFailed()) {
            std::cout << "Scene " << options.Scene << " loaded\n";
        } else {
            std::cerr << "bikeloft-headless: scene " << options.Scene << " did not load"
                      << (scene && scene->HasFailed() ? ": " + scene->GetError() : std::string()) << "\n";
            exitCode = 1;
        }
    }
    Engine::Destroy(root);
    Engine::Player::Step();

    const std::filesystem::path logFile = AppLogger::GetLogFilePath();
    if (logFile.empty()) {
        std::cout << "No log file was written (app data folder: " << Engine::Application::GetPersistentDataPath()
                  << ")\n";
    } else {
        std::cout << "Log file: " << logFile.string() << "\n";
    }
    if (!emptyContent.empty()) {
        std::error_code removed;
        std::filesystem::remove_all(emptyContent, removed);
    }
    return exitCode;
}

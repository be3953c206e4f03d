/*
 * Binds the shared command-line options to this struct's fields and carries their parsed values
 * into the engine. AddTo or AddContentTo must run before the parse, because the parser writes
 * straight into DataDir and ContentDir. After it, StartRuntime starts the engine and calls Apply,
 * which reads those same fields. An empty path means the option was not given, and the matching
 * setting is then left alone.
 */
#include "src/utilities/ApplicationOptions.h"

#include <cstdio>
#include <iostream>

#include "src/utilities/resources/ResourceLoader.h"

#include "platform/engine/Application.h"
#include "platform/os/AppData.h"
#include "platform/os/CommandLine.h"
#include "platform/os/Files.h"

void ApplicationOptions::AddTo(Os::CommandLine& aCommandLine)
{
    aCommandLine.AddDataDir(DataDir, "app data folder (log files, asset store, caches)");
    AddContentTo(aCommandLine);
}

void ApplicationOptions::AddContentTo(Os::CommandLine& aCommandLine)
{
    aCommandLine.Options()
        .add_option("--content", ContentDir, "folder of the built-in resources")
        ->type_name("DIR")
        ->check(Os::CommandLine::ExistingFolder());
}

void ApplicationOptions::Apply() const
{
    if (!DataDir.empty()) {
        // The parse made it absolute and Os::AppData's override.
        Os::EnsureFolder(DataDir);
        Engine::Application::SetPersistentDataPath(DataDir.string());
    }
    if (!ContentDir.empty()) {
        ResourceLoader::SetContentRoot(std::filesystem::absolute(ContentDir));
    }
}

bool ApplicationOptions::StartRuntime(Engine::Runtime& aRuntime, const std::string& aProgram,
                                      const std::string& aOwnDataName) const
{
    if (!aRuntime.Start()) {
        std::cerr << aProgram << ": the runtime could not start\n";
        return false;
    }
    // The program's own data name counts only without --data-dir, so a folder given by the user
    // wins.
    if (!aOwnDataName.empty() && DataDir.empty()) {
        Os::AppData::SetApplicationName(aOwnDataName);
        Engine::Application::SetPersistentDataPath(Os::AppData::GetFolder().string());
    }
    // Apply comes last, so a --content root is set after the installed content has been taken.
    ResourceLoader::UseInstalledContent();
    Apply();
    return true;
}

Engine::Runtime::Options ApplicationOptions::DrawingRuntime(bool aWindow, const std::string& aTitle, int aWidth,
                                                            int aHeight)
{
    Engine::Runtime::Options options;
    options.GraphicsMode = aWindow ? Engine::Runtime::Graphics::Window : Engine::Runtime::Graphics::Headless;
    options.WindowTitle = aTitle;
    options.WindowWidth = aWidth;
    options.WindowHeight = aHeight;
    options.InstallRenderer = true;
    options.InstallUi = true;
    return options;
}

bool ApplicationOptions::ParseWindowSize(const std::string& aText, int& aWidth, int& aHeight)
{
    int width = 0;
    int height = 0;
    char separator = 0;
    char extra = 0;
    // The last %c catches leftovers: "1280x720" fills three fields and passes, "1280x720p" fills
    // four and "1280x" two, so both are refused. The outputs are written only after this check.
    if (std::sscanf(aText.c_str(), "%d%c%d%c", &width, &separator, &height, &extra) != 3 || separator != 'x' ||
        width < 64 || height < 64 || width > 8192 || height > 8192) {
        return false;
    }
    aWidth = width;
    aHeight = height;
    return true;
}

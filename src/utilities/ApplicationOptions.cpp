#include "src/utilities/ApplicationOptions.h"

#include <cstdio>

#include "src/utilities/resources/ResourceLoader.h"

#include "platform/engine/Application.h"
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

bool ApplicationOptions::ParseWindowSize(const std::string& aText, int& aWidth, int& aHeight)
{
    int width = 0;
    int height = 0;
    char separator = 0;
    char extra = 0;
    if (std::sscanf(aText.c_str(), "%d%c%d%c", &width, &separator, &height, &extra) != 3 || separator != 'x' ||
        width < 64 || height < 64 || width > 8192 || height > 8192) {
        return false;
    }
    aWidth = width;
    aHeight = height;
    return true;
}

#include "src/utilities/ApplicationOptions.h"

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

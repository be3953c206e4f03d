/*
 * Works out the application's data folder from an override or, failing that, from the environment,
 * and creates it on demand. The name and the override sit in one process-wide state behind a
 * mutex; accessors copy values in or out under the lock.
 */
#include "platform/os/AppData.h"

#include "platform/os/Files.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Os {
namespace {

struct State {
    std::mutex mutex;
    std::string applicationName = AppData::DEFAULT_NAME;
    std::filesystem::path override;
};

State& GetState()
{
    static State state;
    return state;
}

std::filesystem::path FromEnvironment(const char* aName)
{
    const char* value = std::getenv(aName);
    // A variable that is set but empty counts as unset.
    if (!value || !*value)
        return {};
    std::filesystem::path path(value);
    // XDG ignores relative values.
    return path.is_absolute() ? path : std::filesystem::path{};
}

} // namespace

void AppData::SetApplicationName(const std::string& aName)
{
    std::lock_guard lock(GetState().mutex);
    GetState().applicationName = aName;
}

std::string AppData::GetApplicationName()
{
    std::lock_guard lock(GetState().mutex);
    return GetState().applicationName;
}

void AppData::SetOverride(const std::filesystem::path& aFolder)
{
    std::lock_guard lock(GetState().mutex);
    GetState().override = aFolder;
}

std::filesystem::path AppData::GetOverride()
{
    std::lock_guard lock(GetState().mutex);
    return GetState().override;
}

std::filesystem::path AppData::GetDefaultFolder()
{
    std::filesystem::path base = FromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        std::filesystem::path home = FromEnvironment("HOME");
        // Without a usable HOME the path is built below the system's temporary folder.
        if (home.empty())
            home = std::filesystem::temp_directory_path();
        base = home / ".local" / "share";
    }
    // GetApplicationName takes the lock itself. The mutex is not recursive, so this method must
    // not be called with it held.
    return base / GetApplicationName();
}

std::filesystem::path AppData::GetFolder()
{
    std::filesystem::path folder = GetOverride();
    if (folder.empty())
        folder = GetDefaultFolder();
    // The user's data: a folder made here is the user's alone from the start.
    std::error_code ec;
    // Only a missing folder goes through EnsureFolder, which would also reset the permissions; an
    // existing folder keeps its own.
    if (!std::filesystem::is_directory(folder, ec) && !EnsureFolder(folder, PRIVATE_FOLDER))
        return {};
    return folder;
}

} // namespace Os

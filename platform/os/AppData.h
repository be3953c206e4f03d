#pragma once

#include <filesystem>
#include <string>

namespace Os {

// The per-user folder where the application keeps caches, settings and saved
// configurations. It follows XDG ($XDG_DATA_HOME/<app>, else
// ~/.local/share/<app>) unless the command line or the host names another one.
class AppData {
public:
    // The option that sets the override (Os::CommandLine::AddDataDir).
    static constexpr const char* FLAG = "--data-dir";
    static constexpr const char* DEFAULT_NAME = "bikeloft";

    // The folder name below the XDG data home; "bikeloft" unless set.
    static void SetApplicationName(const std::string& aName);
    static std::string GetApplicationName();

    // An explicit folder that replaces the XDG default; empty clears it.
    static void SetOverride(const std::filesystem::path& aFolder);
    static std::filesystem::path GetOverride();

    // The XDG location, without creating it.
    static std::filesystem::path GetDefaultFolder();

    // The folder in force, created when missing; empty when it cannot be made.
    static std::filesystem::path GetFolder();
};

} // namespace Os

#pragma once

#include <set>
#include <string>

namespace Render {

// The driver libraries a graphics context loads stay loaded until the
// process ends. Closing the context would unload them, and what they still
// hold (one-time set-up, the threads' blocks of their thread-local
// variables) would then show as the program's own leaks at exit.
class DriverModules {
public:
    // The shared objects loaded now.
    static std::set<std::string> Loaded();
    // Pins every shared object loaded since aBefore was taken.
    static void KeepLoadedSince(const std::set<std::string>& aBefore);
};

} // namespace Render

#pragma once

#include "platform/runtime/Runtime.h"

#include <filesystem>
#include <string>

namespace Os {
class CommandLine;
}

// The options the applications share, declared and applied in one place:
// --data-dir DIR (the app data folder: logs, asset store, caches) and
// --content DIR (the folder of the built-in resources).
struct ApplicationOptions {
    std::filesystem::path DataDir;
    std::filesystem::path ContentDir;

    void AddTo(Os::CommandLine& aCommandLine);
    // Only --content, for a program that keeps its data in a scratch folder.
    void AddContentTo(Os::CommandLine& aCommandLine);

    // After a good parse: a given data folder (created) becomes the engine's
    // persistent data path, a given content folder the content root.
    void Apply() const;

    // Starts aRuntime (its layers added), then takes the installed content,
    // a data folder of its own named aOwnDataName where one is given and no
    // --data-dir is, and Apply(). False, with a message naming aProgram on
    // the error stream, when the runtime could not start.
    bool StartRuntime(Engine::Runtime& aRuntime, const std::string& aProgram,
                      const std::string& aOwnDataName = {}) const;

    // The runtime of a program that draws: in a window (aWindow) or headless,
    // with the renderer's and the UI's hooks, at the given size.
    static Engine::Runtime::Options DrawingRuntime(bool aWindow, const std::string& aTitle, int aWidth, int aHeight);

    // "WxH" of a window or screen between 64x64 and 8192x8192; false leaves
    // the sizes as they were.
    static bool ParseWindowSize(const std::string& aText, int& aWidth, int& aHeight);
};

#pragma once

#include "src/utilities/ApplicationOptions.h"

#include <optional>
#include <string>

// The review tool's command line.
struct ReviewToolOptions {
    int Frames = 120;
    // "STATE" or "STATE/SUB": run until the tool is there.
    std::string Until;
    double TimeoutSeconds = 60.0;
    std::string DumpState;
    std::optional<std::string> FeedsUrl;
    std::optional<std::string> AssetsUrl;
    std::optional<std::string> ReviewUrl;
    bool FallbackFeeds = false;
    bool Window = false;
    int Width = 1280;
    int Height = 720;
    std::string Script;
    ApplicationOptions Common;

    // Nothing to go on, else the exit status.
    std::optional<int> Parse(int aArgc, char** aArgv);
};

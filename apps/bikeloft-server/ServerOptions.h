#pragma once

#include "src/renderserver/records/RenderRequestVO.h"
#include "src/renderserver/RenderServerSettings.h"
#include "src/utilities/ApplicationOptions.h"

#include <filesystem>
#include <optional>
#include <string>

// The command line of bikeloft-server.
struct ServerOptions {
    ApplicationOptions Common;
    std::optional<std::string> Host;
    std::optional<int> Port;
    std::string OutputDir;
    std::optional<std::string> AssetsUrl;
    std::optional<std::string> FeedsUrl;
    bool FallbackFeeds = false;
    double RenderTimeout = 60.0;
    double ReadyTimeout = 600.0;
    bool Quiet = false;
    // --instance, else the environment setting.
    std::string Instance;
    // RenderServerSettings::CaptureAntiAliasing.
    int AntiAliasing = RenderServerSettings::EDGE_FILTER;

    bool RenderOnce = false;
    RenderRequestVO Request;
    std::filesystem::path OutFile;

    // Nothing to go on, else the exit status (0 after --help, 2 for a bad
    // command line, with the message printed).
    std::optional<int> Parse(int aArgc, const char* const* aArgv);
};

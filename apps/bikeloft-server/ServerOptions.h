#pragma once

#include "src/renderserver/records/RenderRequestVO.h"

#include <filesystem>
#include <optional>
#include <string>

// The command line of bikeloft-server.
struct ServerOptions {
    static constexpr const char* USAGE =
        "Usage: bikeloft-server [options]\n"
        "  Serves render requests over HTTP (JSON) and writes JPEG product images.\n"
        "  --data-dir DIR         app data folder (log files, asset store, images)\n"
        "  --content DIR          folder of the built-in resources\n"
        "  --host HOST            address to listen on (default: the application data's, 127.0.0.1)\n"
        "  --port N               port to listen on (default: the application data's, 3000; 0 picks a free one)\n"
        "  --output DIR           folder the images are written to (default: DATA/default)\n"
        "  --assets-url URL       assets root (default: the build environment's)\n"
        "  --feeds-url URL        feeds root (default: the build environment's)\n"
        "  --fallback-feeds       read the catalogue from the built-in feed copies\n"
        "  --render-timeout S     fail a render that takes longer (default 60)\n"
        "  --ready-timeout S      give up when the server is not ready in time (default 600)\n"
        "  --quiet                no log lines on the console\n"
        "  --help                 this text\n"
        "One image, then exit (no HTTP channel):\n"
        "  --render-once --bike ID --out FILE.jpg [--color KEY] [--parts A,B] [--camera 30x45x2|PRESET]\n"
        "                [--format 1280x720] [--environment KEY]\n"
        "A token for requesters (a must when listening beyond 127.0.0.1) is read from BIKELOFT_SERVER_TOKEN.\n";

    bool Help = false;
    std::string DataDir;
    std::string ContentDir;
    std::optional<std::string> Host;
    std::optional<int> Port;
    std::string OutputDir;
    std::optional<std::string> AssetsUrl;
    std::optional<std::string> FeedsUrl;
    bool FallbackFeeds = false;
    double RenderTimeout = 60.0;
    double ReadyTimeout = 600.0;
    bool Quiet = false;

    bool RenderOnce = false;
    RenderRequestVO Request;
    std::filesystem::path OutFile;

    // False with aError for a bad command line.
    bool Parse(int aArgc, char** aArgv, std::string& aError);
};

// Serves a folder of content feeds and bundles on 127.0.0.1 for local demos
// and manual tests, as the maker's content network would.
#include "tools/contentstub/ContentStub.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int)
{
    gStop = 1;
}

void PrintUsage()
{
    std::cout <<
        "Usage: contentstub --root DIR [--port N] [--fail PATH=MODE]... [--fail-all MODE]\n"
        "                   [--hang-limit MS] [--slow CHUNK_BYTES:DELAY_MS]\n"
        "Serves every file below DIR at http://127.0.0.1:N/<path below DIR>.\n"
        "  --port N        port to listen on; 0 (default) picks a free one\n"
        "  --fail P=MODE   make requests for the path P fail; MODE is 404, 500, hang,\n"
        "                  close (sends half of the announced length) or slow\n"
        "  --fail-all MODE the same for every path\n"
        "  --hang-limit MS how long a hanging request is held (default 30000)\n"
        "  --slow C:D      pace of slow answers: C bytes every D milliseconds\n"
        "The chosen port is printed on the first line of the output.\n";
}

bool ParseNumber(const char* aText, long& aValue)
{
    char* end = nullptr;
    aValue = std::strtol(aText, &end, 10);
    return end && *end == '\0' && end != aText;
}

} // namespace

int main(int aArgc, char** aArgv)
{
    std::string root;
    long port = 0;
    std::vector<std::pair<std::string, ContentStub::FailMode>> failures;
    ContentStub::FailMode failAll = ContentStub::FailMode::None;
    long hangLimit = -1;
    long slowChunk = -1, slowDelay = -1;

    for (int i = 1; i < aArgc; ++i) {
        std::string argument = aArgv[i];
        auto value = [&]() -> const char* { return i + 1 < aArgc ? aArgv[++i] : nullptr; };
        if (argument == "--help" || argument == "-h") {
            PrintUsage();
            return 0;
        }
        const char* next = nullptr;
        if (argument == "--root" && (next = value())) {
            root = next;
        } else if (argument == "--port" && (next = value()) && ParseNumber(next, port) && port >= 0 && port < 65536) {
        } else if (argument == "--fail" && (next = value())) {
            std::string spec = next;
            auto equals = spec.rfind('=');
            auto mode = equals == std::string::npos ? std::nullopt : ContentStub::ParseFailMode(spec.substr(equals + 1));
            if (!mode) {
                std::cerr << "contentstub: bad --fail value '" << spec << "'\n";
                return 2;
            }
            failures.emplace_back(spec.substr(0, equals), *mode);
        } else if (argument == "--fail-all" && (next = value())) {
            auto mode = ContentStub::ParseFailMode(next);
            if (!mode) {
                std::cerr << "contentstub: bad --fail-all value '" << next << "'\n";
                return 2;
            }
            failAll = *mode;
        } else if (argument == "--hang-limit" && (next = value()) && ParseNumber(next, hangLimit) && hangLimit >= 0) {
        } else if (argument == "--slow" && (next = value()) &&
                   std::sscanf(next, "%ld:%ld", &slowChunk, &slowDelay) == 2 && slowChunk > 0 && slowDelay >= 0) {
        } else {
            std::cerr << "contentstub: bad or incomplete argument '" << argument << "' (see --help)\n";
            return 2;
        }
    }
    if (root.empty()) {
        std::cerr << "contentstub: --root DIR is required (see --help)\n";
        return 2;
    }

    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        std::cerr << "contentstub: --root " << root << " is not a folder\n";
        return 2;
    }

    ContentStub stub(root);
    for (const auto& [path, mode] : failures)
        stub.FailPath(path, mode);
    stub.FailAll(failAll);
    if (hangLimit >= 0)
        stub.SetHangLimit(std::chrono::milliseconds(hangLimit));
    if (slowChunk > 0)
        stub.SetSlowPace(static_cast<std::size_t>(slowChunk), std::chrono::milliseconds(slowDelay));

    if (!stub.Start(static_cast<int>(port))) {
        std::cerr << "contentstub: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << stub.Port() << std::endl;
    std::cerr << "contentstub: serving " << root << " at " << stub.BaseUrl() << "\n";

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!gStop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stub.Stop();
    return 0;
}

/*
 * Declares the shared port option and keeps main waiting until a signal handler sets a flag.
 */
#include "tools/loopback/StandInMain.h"

#include "platform/os/CommandLine.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace StandIn {
namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int)
{
    // Only sets a flag, since little else is allowed inside a signal handler.
    gStop = 1;
}

} // namespace

CLI::Option* AddPortOption(CLI::App& aApp, int& aPort, const std::string& aDescription)
{
    return aApp.add_option("--port", aPort, aDescription)->type_name("N")->check(Os::CommandLine::Between(0, 65535));
}

void ServeUntilStopSignal(const std::string& aReadyLine, const std::string& aNote)
{
    // Handlers go in before the ready line, so a caller may signal as soon as it reads it.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << aReadyLine << std::endl;
    if (!aNote.empty())
        std::cerr << aNote << "\n";
    while (!gStop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

} // namespace StandIn

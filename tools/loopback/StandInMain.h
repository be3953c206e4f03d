#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <utility>

// The start and end of every stand-in's main: the port option, the failure
// options' PATH=MODE values, the ready line its callers wait for and the
// serving until SIGINT or SIGTERM.
namespace StandIn {

// "--port N", 0 to 65535.
CLI::Option* AddPortOption(CLI::App& aApp, int& aPort,
                           const std::string& aDescription = "port to listen on; 0 (default) picks a free one");

// "PATH=MODE" split at its last "=": nothing when there is none or aParseMode
// (text -> optional mode) knows no such MODE.
template <class ParseMode>
auto SplitFailSpec(const std::string& aSpec, ParseMode aParseMode)
    -> std::optional<std::pair<std::string, typename decltype(aParseMode(std::string()))::value_type>>
{
    const auto equals = aSpec.rfind('=');
    if (equals == std::string::npos)
        return std::nullopt;
    const auto mode = aParseMode(aSpec.substr(equals + 1));
    if (!mode)
        return std::nullopt;
    return std::make_pair(aSpec.substr(0, equals), *mode);
}

// Prints aReadyLine as the first line of the standard output (the port or
// base URL the callers read, flushed at once) and aNote, when given, on the
// error output; then returns once SIGINT or SIGTERM has come. The stand-in
// stops itself after.
void ServeUntilStopSignal(const std::string& aReadyLine, const std::string& aNote = {});

} // namespace StandIn

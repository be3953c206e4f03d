// Serves a folder of content feeds and bundles on 127.0.0.1 for local demos
// and manual tests, as the maker's content network would.
#include "tools/contentstub/ContentStub.h"
#include "tools/loopback/StandInMain.h"

#include "platform/os/CommandLine.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Turns the command line into settings for one ContentStub, starts it and holds the process until
// a stop signal. Text options are first parsed into plain values and checked, and only then is the
// stub created and configured. All settings are made before Start, so that the first request
// already meets the chosen failures, pace and log. A malformed --fail, --fail-all or --slow value
// leaves through commandLine.Fail, a bad folder or log file returns 2, and a port that cannot be
// opened returns 1.
int main(int aArgc, char** aArgv)
{
    std::string root;
    int port = 0;
    std::vector<std::string> failSpecs;
    std::vector<std::pair<std::string, ContentStub::FailMode>> failures;
    std::string failAllText;
    ContentStub::FailMode failAll = ContentStub::FailMode::None;
    // -1 means the option was not given, since 0 is a valid limit; the stub then keeps its own
    // default.
    long hangLimit = -1;
    std::string slowText;
    std::string requestLog;
    long slowChunk = -1, slowDelay = -1;

    Os::CommandLine commandLine("contentstub", "Serves every file below DIR at http://127.0.0.1:N/<path below DIR>.");
    CLI::App& app = commandLine.Options();
    app.add_option("--root", root, "folder to serve")->type_name("DIR")->required();
    StandIn::AddPortOption(app, port);
    app.add_option("--fail", failSpecs,
                   "make requests for the path P fail; MODE is 404, 500, hang, close (sends half of the announced "
                   "length) or slow; repeatable")
        ->type_name("P=MODE");
    app.add_option("--fail-all", failAllText, "the same for every path")->type_name("MODE");
    app.add_option("--hang-limit", hangLimit, "how long a hanging request is held (default 30000)")
        ->type_name("MS")
        ->check(Os::CommandLine::Between(0, std::numeric_limits<long>::max()));
    app.add_option("--slow", slowText, "pace of slow answers: C bytes every D milliseconds")->type_name("C:D");
    app.add_option("--request-log", requestLog,
                   "append one line per request to FILE: method, path, query and status, tab-separated")
        ->type_name("FILE");
    app.footer("The chosen port is printed on the first line of the output.");
    if (const std::optional<int> status = commandLine.Parse(aArgc, aArgv)) {
        return *status;
    }
    // Every entry is checked before the stub exists, so one bad P=MODE ends the run before
    // anything is served.
    for (const std::string& spec : failSpecs) {
        const auto failure = StandIn::SplitFailSpec(spec, &ContentStub::ParseFailMode);
        if (!failure) {
            return commandLine.Fail("bad --fail value \"" + spec + "\" (P=MODE)", std::cerr);
        }
        failures.push_back(*failure);
    }
    // count() tells a given but empty value from an absent option, so an empty MODE still goes
    // through ParseFailMode.
    if (app.count("--fail-all") > 0) {
        const auto mode = ContentStub::ParseFailMode(failAllText);
        if (!mode) {
            return commandLine.Fail("bad --fail-all value \"" + failAllText + "\"", std::cerr);
        }
        failAll = *mode;
    }
    if (app.count("--slow") > 0) {
        char end = 0;
        // The trailing %c catches leftover text: "256:50" converts two fields and passes,
        // "256:50x" converts three and "256" one, and both are refused. A delay of 0 is allowed, a
        // chunk of 0 is not.
        if (std::sscanf(slowText.c_str(), "%ld:%ld%c", &slowChunk, &slowDelay, &end) != 2 || slowChunk <= 0 ||
            slowDelay < 0) {
            return commandLine.Fail("bad --slow value \"" + slowText + "\" (C:D, C at least 1)", std::cerr);
        }
    }

    std::error_code ec;
    // The overload with an error code returns false for a path that cannot be examined, where the
    // other one would throw.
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

    if (!requestLog.empty() && !stub.SetRequestLog(requestLog)) {
        std::cerr << "contentstub: --request-log " << requestLog << " cannot be written\n";
        return 2;
    }
    if (!stub.Start(static_cast<int>(port))) {
        std::cerr << "contentstub: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // Port and address are read only after Start, because with port 0 the number is not known
    // before.
    StandIn::ServeUntilStopSignal(std::to_string(stub.Port()),
                                  "contentstub: serving " + root + " at " + stub.BaseUrl());
    stub.Stop();
    return 0;
}

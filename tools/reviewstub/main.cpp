// Serves the review-management API on 127.0.0.1 for local demos and manual
// tests, as the maker's review service would.
#include "tools/loopback/StandInMain.h"
#include "tools/reviewstub/ReviewStub.h"
#include "tools/reviewstub/ReviewStubFixtures.h"

#include "platform/os/CommandLine.h"

#include <iostream>

int main(int aArgc, char** aArgv)
{
    int port = 3001;
    std::string record;
    std::vector<std::string> failValues;
    std::vector<std::string> tokenValues;
    long hangLimit = -1;
    int sessions = 0;
    int items = 2;

    // Counted from the fixtures, so the help stays right when they change.
    const std::size_t fixtureSessions = ReviewStubFixtures::Sessions(ReviewStubFixtures::Users()).size();
    Os::CommandLine commandLine("reviewstub", "Serves the review-management API at http://127.0.0.1:N/api/ with fixed "
                                              "users (admin, lead artist, reviewer) and " +
                                                  std::to_string(fixtureSessions) + " sessions over the demo range.");
    CLI::App& app = commandLine.Options();
    StandIn::AddPortOption(app, port, "port to listen on (default 3001); 0 picks a free one and prints it");
    app.add_option("--record", record, "append every request as one JSON line (passwords and tokens masked)")
        ->type_name("FILE");
    app.add_option("--fail", failValues, "make a path fail: MODE is 401, 500, hang, badjson or envelope; repeatable")
        ->type_name("PATH=MODE");
    app.add_option("--token", tokenValues, "accept TOKEN as the bearer of USER (id or e-mail); repeatable")
        ->type_name("USER=TOKEN");
    app.add_option("--hang-limit", hangLimit, "how long a hanging request is held (default 30000)")
        ->type_name("MS")
        ->check(Os::CommandLine::Between(0, 3600000));
    app.add_option("--sessions", sessions,
                   "serve N sessions: the fixtures, then generated ones, oldest last (for long lists)")
        ->type_name("N")
        ->check(Os::CommandLine::Between(static_cast<int>(fixtureSessions) + 1, 1000));
    app.add_option("--items", items, "the last generated session holds N items (default 2; needs --sessions)")
        ->type_name("N")
        ->check(Os::CommandLine::Between(0, 2000));
    app.footer("The chosen port is printed on the first line of the output.");
    if (const std::optional<int> status = commandLine.Parse(aArgc, aArgv))
        return *status;

    ReviewStub stub;
    for (const std::string& value : failValues) {
        const auto failure = StandIn::SplitFailSpec(value, &ReviewStub::ParseFailMode);
        if (!failure)
            return commandLine.Fail("bad --fail value \"" + value + "\" (PATH=MODE)", std::cerr);
        stub.FailPath(failure->first, failure->second);
    }
    for (const std::string& value : tokenValues) {
        const auto equals = value.find('=');
        if (equals == std::string::npos || !stub.IssueToken(value.substr(0, equals), value.substr(equals + 1)))
            return commandLine.Fail("bad --token value for user \"" + value.substr(0, value.find('=')) +
                                        "\" (USER=TOKEN, USER an id or e-mail of a fixture user)",
                                    std::cerr);
    }
    if (commandLine.Options().count("--items") && sessions == 0)
        return commandLine.Fail("--items needs --sessions", std::cerr);
    if (sessions > 0 && !stub.AddBulkSessions(sessions, items))
        return commandLine.Fail("--sessions must be above the " + std::to_string(stub.GetSessions().size()) +
                                    " fixture sessions",
                                std::cerr);
    if (hangLimit >= 0)
        stub.SetHangLimit(std::chrono::milliseconds(hangLimit));
    if (!record.empty() && !stub.SetRecordFile(record)) {
        std::cerr << "reviewstub: cannot write " << record << "\n";
        return 1;
    }
    if (!stub.Start(port)) {
        std::cerr << "reviewstub: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    StandIn::ServeUntilStopSignal(std::to_string(stub.Port()), "reviewstub: serving " + stub.BaseUrl() + "api/");
    stub.Stop();
    return 0;
}

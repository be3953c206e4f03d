// Serves the configuration-service and dealer-locator stand-in on 127.0.0.1
// for local demos and manual tests of the service requests.
#include "tools/loopback/StandInMain.h"
#include "tools/servicestub/ServiceStub.h"

#include "platform/os/CommandLine.h"
#include "platform/os/Files.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// Bad input (users file, seed or --fail text) ends with status 2, a port that cannot be opened
// with 1, and a normal stop with 0. Parse may also end the run early with a status of its own.
int main(int aArgc, char** aArgv)
{
    int port = 0;
    ServiceStub::Options options;
    std::vector<std::string> failures;
    std::string seed;
    std::string users = SERVICESTUB_USERS_FILE;

    Os::CommandLine commandLine("servicestub",
                                "Serves the configuration service and dealer locator at http://127.0.0.1:N.");
    CLI::App& app = commandLine.Options();
    StandIn::AddPortOption(app, port);
    app.add_option("--issuer", options.Issuer, "the identity-provider stand-in whose identity tokens are accepted")
        ->type_name("URL")
        ->required();
    app.add_option("--audience", options.Audience, "the client id the identity tokens must name")->type_name("ID");
    app.add_option("--fail", failures, "PREFIX=MODE: answer paths below PREFIX with 404, 500, 401, hang, close or slow")
        ->type_name("PREFIX=MODE");
    // The default from Options is 7 * 24 * 3600 = 604800 seconds and the upper bound is 31536000.
    // Zero and negative values are refused, so a code is never issued already expired.
    app.add_option("--transfer-ttl", options.TransferTtlSeconds,
                   "seconds a transfer code can be redeemed (default a week, at most a year)")
        ->type_name("SECONDS")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{365 * 24 * 3600}));
    app.add_option("--seed", seed, "configurations to hold from the start: {\"<user sub>\": [document, ...]}")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    app.add_option("--users", users, "the identity-provider stand-in's users file, for the names of accounts")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    app.footer("The base URL is printed on the first line of the output; GET /records lists the requests.");
    if (const std::optional<int> status = commandLine.Parse(aArgc, aArgv)) {
        return *status;
    }
    // With exceptions off, text that does not parse gives a discarded value instead of throwing.
    // That value is not an object, so it ends at the same message as a file without "users".
    const nlohmann::json accounts = nlohmann::json::parse(Os::ReadFile(users).value_or(""), nullptr, false);
    if (!accounts.is_object() || !accounts.contains("users") || !accounts["users"].is_array()) {
        std::cerr << "servicestub: " << users << ": no \"users\" list\n";
        return 2;
    }
    // Each entry is taken by value because the hash is erased from it and it is then moved.
    // Password hashes therefore never reach the stub's options, and entries that are not objects
    // are skipped.
    for (nlohmann::json user : accounts["users"]) {
        if (user.is_object()) {
            user.erase("passwordHash");
            options.Accounts.push_back(std::move(user));
        }
    }
    ServiceStub stub;
    // Seeding comes before Start so that the first request already finds the stored
    // configurations.
    if (!seed.empty()) {
        const nlohmann::json document = nlohmann::json::parse(Os::ReadFile(seed).value_or(""), nullptr, false);
        std::string error;
        if (!stub.Seed(document, error)) {
            // Seed's reason concerns the shape of a parsed document, so text that is not JSON at
            // all gets its own message.
            std::cerr << "servicestub: " << seed << ": " << (document.is_discarded() ? "no JSON" : error) << "\n";
            return 2;
        }
    }
    if (!stub.Start(port, options)) {
        std::cerr << "servicestub: cannot listen on port " << port << "\n";
        return 1;
    }
    // Failure modes are set before the base URL is handed on below, so a client that waits for the
    // URL meets them from its first request.
    for (const std::string& spec : failures) {
        const auto failure = StandIn::SplitFailSpec(spec, &ServiceStub::ParseFailMode);
        if (!failure) {
            std::cerr << "servicestub: --fail wants PREFIX=MODE, not " << spec << "\n";
            return 2;
        }
        stub.FailPath(failure->first, failure->second);
    }
    StandIn::ServeUntilStopSignal(stub.BaseUrl());
    stub.Stop();
    return 0;
}

// Serves the identity-provider stand-in on 127.0.0.1 for local demos and
// manual tests of the sign-in.
#include "tools/idpstub/IdpStub.h"
#include "tools/loopback/StandInMain.h"

#include "platform/os/CommandLine.h"
#include "platform/os/Files.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <string>

int main(int aArgc, char** aArgv)
{
    std::string usersFile = IDPSTUB_USERS_FILE;
    int port = 0;
    std::string refresh = "normal";
    long hangMs = 30000;
    IdpStub::Options options;
    std::string hashPassword;

    Os::CommandLine commandLine("idpstub", "Serves an OpenID Connect identity provider at http://127.0.0.1:N.");
    CLI::App& app = commandLine.Options();
    app.add_option("--users", usersFile, "users file (\"users\": e-mail, passwordHash, claims)")->type_name("FILE");
    StandIn::AddPortOption(app, port);
    app.add_option("--client-id", options.ClientId, "the one client id it knows")->type_name("ID");
    app.add_option("--auto-approve", options.AutoApprove,
                   "answer authorize requests for loopback redirects at once as this user")
        ->type_name("EMAIL");
    app.add_option("--refresh", refresh, "refresh grant: normal, no-rotation, refuse, 500 or hang")
        ->check(CLI::IsMember({"normal", "no-rotation", "refuse", "500", "hang"}));
    app.add_option("--hang-ms", hangMs, "how long a hanging refresh is held (default 30000)")
        ->check(Os::CommandLine::Between(0, 600000));
    app.add_option("--access-token-seconds", options.AccessTokenSeconds, "lifetime of the tokens it issues")
        ->check(Os::CommandLine::Between(1, 86400));
    app.add_option("--hash-password", hashPassword, "print the passwordHash of a password for the users file and exit")
        ->type_name("PASSWORD");
    app.footer("The base URL is printed on the first line of the output; GET /requests lists the requests.");
    if (const std::optional<int> status = commandLine.Parse(aArgc, aArgv)) {
        return *status;
    }
    // Handled before the users file is read, so a hash can be made while that file does not exist
    // yet.
    if (!hashPassword.empty()) {
        std::cout << IdpStub::HashPassword(hashPassword) << std::endl;
        return 0;
    }
    // An unreadable file and a text that ReadUsers rejects both end up as JSON null, so the one
    // check below covers both.
    const std::optional<std::string> text = Os::ReadFile(usersFile);
    options.Users = text ? IdpStub::ReadUsers(*text) : nullptr;
    if (options.Users.is_null()) {
        std::cerr << "idpstub: " << usersFile << " is no users file\n";
        return 2;
    }
    // IsMember has already limited the word to five values, so only "normal" reaches the last
    // branch. For example, "500" fails the first two comparisons and gives ServerError.
    options.Refresh = refresh == "no-rotation" ? IdpStub::RefreshMode::NoRotation
                      : refresh == "refuse"    ? IdpStub::RefreshMode::Refuse
                      : refresh == "500"       ? IdpStub::RefreshMode::ServerError
                      : refresh == "hang"      ? IdpStub::RefreshMode::Hang
                                               : IdpStub::RefreshMode::Normal;
    options.HangFor = std::chrono::milliseconds(hangMs);
    IdpStub stub;
    // On failure the message shows the requested port, which is 0 when a free one was to be
    // picked.
    if (!stub.Start(port, options)) {
        std::cerr << "idpstub: cannot listen on port " << port << "\n";
        return 1;
    }
    // BaseUrl is read after Start because port 0 becomes a real number only there. This thread
    // then just waits, while requests are answered on the server's threads.
    StandIn::ServeUntilStopSignal(stub.BaseUrl());
    // Releases a refresh that is still held, so exit need not wait out a hang of up to 600000 ms.
    stub.Stop();
    return 0;
}

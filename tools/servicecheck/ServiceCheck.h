#pragma once

#include "src/catalogue/Segments.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// bikeloft-services: starts the core headless (built-in catalogue, no
// network), registers the consumer app's service proxies as the app does and
// runs one subcommand, which prints JSON. Each subcommand is one row of
// Subcommands(): a name, a description, its options and its run.
class ServiceCheck {
public:
    struct Context {
        std::ostream& Out;
        std::ostream& Err;
    };

    struct Subcommand {
        std::string Name;
        std::string Description;
        // Declares the subcommand's options into aCommand; the values live in
        // the captures of Options and Run, so each row keeps its own.
        std::function<void(CLI::App& aCommand)> Options;
        // The exit status.
        std::function<int(Context& aContext)> Run;
    };

    // The table of subcommands; a new one is a new row.
    static std::vector<Subcommand> Subcommands();

    static int Run(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErr);

    // A segment by its enumeration name (VINTARO) or its name (Vintaro).
    static std::optional<Segments> SegmentOf(const std::string& aText);

    // The end points of the app-settings document under aUrl (none read when
    // it is empty) and then the stored session, as at a start; false (with a
    // message) when the document cannot be read.
    static bool StartStoredSession(const std::string& aUrl, const std::string& aClientId, Context& aContext);

    // Steps the player (replies, routines) until aDone or aLimit; aDone's last answer.
    static bool StepUntil(const std::function<bool()>& aDone, std::chrono::milliseconds aLimit);
};

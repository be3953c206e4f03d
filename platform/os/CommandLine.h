#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Os {

// The one command-line grammar of every executable (CLI11): "--opt value" and
// "--opt=value", -h/--help, and a clear message with exit status 2 for an
// unknown option, a missing or a bad value. CLI11's exceptions stay inside Parse.
class CommandLine {
public:
    static constexpr int USAGE_ERROR = 2;

    CommandLine(std::string aProgram, std::string aDescription);

    // Declare options here: add_option, add_flag, footer, checks.
    CLI::App& Options() { return _app; }

    // --data-dir DIR: the app data folder; a good parse sets it as
    // Os::AppData's override (absolute), so every layer sees the same folder.
    CLI::Option* AddDataDir(std::filesystem::path& aInto, const std::string& aDescription);

    // Checks with plain messages ("must be above 0, not -1"); a value that
    // is no number at all is refused by the conversion.
    static CLI::Validator ExistingFolder();
    static CLI::Validator Positive();
    static CLI::Validator Between(long aLowest, long aHighest);

    // Nothing when the program should go on; else the exit status: 0 after
    // the help was printed, USAGE_ERROR after an error was printed.
    std::optional<int> Parse(int aArgc, const char* const* aArgv);
    std::optional<int> Parse(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErr);

    // For checks after the parse that the options alone cannot express.
    int Fail(const std::string& aMessage, std::ostream& aErr) const;

    std::string Help() const { return _app.help(); }

private:
    std::string _program;
    CLI::App _app;
    std::filesystem::path* _dataDir = nullptr;
};

} // namespace Os

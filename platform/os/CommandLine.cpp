/*
 * Wraps a CLI11 parser so that each outcome becomes either "go on" or an exit status. Options and
 * validators are declared first; Parse then runs them, prints help or a one-line error, and on
 * success passes the chosen data folder to AppData.
 */
#include "platform/os/CommandLine.h"

#include "platform/os/AppData.h"

#include <cstdlib>
#include <iostream>

namespace Os {

// _program is declared before _app in the class, so it is already constructed when _app takes its
// name from it. Swapping the two members would break this.
CommandLine::CommandLine(std::string aProgram, std::string aDescription)
    : _program(std::move(aProgram)), _app(std::move(aDescription), _program)
{}

CLI::Option* CommandLine::AddDataDir(std::filesystem::path& aInto, const std::string& aDescription)
{
    // Parse reads and rewrites the path through this pointer, so aInto must outlive the parse.
    _dataDir = &aInto;
    return _app.add_option(AppData::FLAG, aInto, aDescription)->type_name("DIR");
}

CLI::Validator CommandLine::ExistingFolder()
{
    return CLI::Validator(
        [](std::string& aValue) {
            std::error_code error;
            // For CLI11 an empty string means the value passed. A failed lookup reports through
            // the error code and also counts as no folder.
            return std::filesystem::is_directory(aValue, error) ? std::string() : "no such folder: " + aValue;
        },
        "", "ExistingFolder");
}

CLI::Validator CommandLine::Positive()
{
    return CLI::Validator(
        [](std::string& aValue) {
            char* end = nullptr;
            const double value = std::strtod(aValue.c_str(), &end);
            const bool number = end && end != aValue.c_str() && *end == '\0';
            // Text that is not wholly a number passes here, so that the conversion can refuse it:
            // "0" is stopped by this check, "abc" by the later one.
            return !number || value > 0.0 ? std::string() : "must be above 0, not " + aValue;
        },
        "", "Positive");
}

CLI::Validator CommandLine::Between(long aLowest, long aHighest)
{
    return CLI::Validator(
        [aLowest, aHighest](std::string& aValue) {
            char* end = nullptr;
            const long value = std::strtol(aValue.c_str(), &end, 10);
            const bool number = end && end != aValue.c_str() && *end == '\0';
            // With limits 1 to 10, "11" is refused here. "2.5" stops strtol at the dot, so it is
            // no whole number and is left to the conversion.
            return !number || (value >= aLowest && value <= aHighest)
                       ? std::string()
                       : "must be from " + std::to_string(aLowest) + " to " + std::to_string(aHighest) + ", not " +
                             aValue;
        },
        "", "Between");
}

std::optional<int> CommandLine::Parse(int aArgc, const char* const* aArgv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < aArgc; ++i) {
        // A null entry becomes an empty argument, since a std::string cannot be built from null.
        arguments.emplace_back(aArgv[i] ? aArgv[i] : "");
    }
    return Parse(arguments, std::cout, std::cerr);
}

std::optional<int> CommandLine::Parse(const std::vector<std::string>& aArguments, std::ostream& aOut,
                                      std::ostream& aErr)
{
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(aArguments.rbegin(), aArguments.rend());
    // Both help exceptions derive from ParseError in CLI11, so they must be caught before it, or a
    // request for help would end as a usage error.
    try {
        _app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        aOut << _app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        aOut << _app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& error) {
        // A mistyped name shows as itself, not as the required option it missed.
        const std::vector<std::string> extras = _app.remaining();
        // If --width is required and the user types --widht, CLI11 may complain that --width is
        // missing. The leftover arguments still hold "--widht", and that is what gets named.
        const bool extrasFirst =
            dynamic_cast<const CLI::ExtrasError*>(&error) || dynamic_cast<const CLI::RequiredError*>(&error);
        if (extras.empty() || !extrasFirst) {
            return Fail(error.what(), aErr);
        }
        const std::string& first = extras.front();
        return Fail((first.rfind('-', 0) == 0 ? "unknown option \"" : "unexpected argument \"") + first + "\"", aErr);
    }
    // Reached only after a successful parse. An empty path leaves any earlier override in place.
    if (_dataDir && !_dataDir->empty()) {
        *_dataDir = std::filesystem::absolute(*_dataDir);
        AppData::SetOverride(*_dataDir);
    }
    return std::nullopt;
}

int CommandLine::Fail(const std::string& aMessage, std::ostream& aErr) const
{
    aErr << _program << ": " << aMessage << "\nRun " << _program << " --help for the options.\n";
    return USAGE_ERROR;
}

} // namespace Os

#include "platform/os/CommandLine.h"

#include "platform/os/AppData.h"

#include <algorithm>
#include <iostream>

namespace Os {

CommandLine::CommandLine(std::string aProgram, std::string aDescription)
    : _program(std::move(aProgram)), _app(std::move(aDescription), _program)
{
}

CLI::Option* CommandLine::AddDataDir(std::filesystem::path& aInto, const std::string& aDescription)
{
    _dataDir = &aInto;
    return _app.add_option(AppData::FLAG, aInto, aDescription)->type_name("DIR");
}

CLI::Validator CommandLine::ExistingFolder()
{
    return CLI::Validator(
        [](std::string& aValue) {
            std::error_code error;
            return std::filesystem::is_directory(aValue, error) ? std::string() : "no such folder: " + aValue;
        },
        "", "ExistingFolder");
}

std::optional<int> CommandLine::Parse(int aArgc, const char* const* aArgv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < aArgc; ++i) {
        arguments.emplace_back(aArgv[i] ? aArgv[i] : "");
    }
    return Parse(arguments, std::cout, std::cerr);
}

std::optional<int> CommandLine::Parse(const std::vector<std::string>& aArguments, std::ostream& aOut,
                                      std::ostream& aErr)
{
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(aArguments.rbegin(), aArguments.rend());
    try {
        _app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        aOut << _app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        aOut << _app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ExtrasError&) {
        const std::vector<std::string> extras = _app.remaining();
        const std::string first = extras.empty() ? std::string() : extras.front();
        return Fail((first.rfind('-', 0) == 0 ? "unknown option \"" : "unexpected argument \"") + first + "\"", aErr);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what(), aErr);
    }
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

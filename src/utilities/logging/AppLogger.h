#pragma once

#include "src/utilities/logging/AppLoggerException.h"
#include "src/utilities/logging/AppLoggerFormat.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The one logger of the system, callable from any thread. Until the
// application behaviour configures it, texts go to the standard output and
// warnings and errors throw AppLoggerException.
class AppLogger {
public:
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* LEVEL_LOG = "LOG";
    static constexpr const char* LEVEL_WARNING = "WARNING";
    static constexpr const char* LEVEL_ERROR = "ERROR";

    static bool GetLogTexts();
    static void SetLogTexts(bool aValue);
    static bool GetWriteLogFiles();
    static void SetWriteLogFiles(bool aValue);
    static bool GetThrowErrors();
    static void SetThrowErrors(bool aValue);
    static bool GetThrowWarnings();
    static void SetThrowWarnings(bool aValue);

    // The text of the last warning or error; empty before the first one.
    static std::string GetLastMessage();
    static void SetLastMessage(const std::string& aValue);

    // An empty callback switches its level's text output off.
    static void SetLogCallback(Callback aCallback);
    static void SetLogWarningCallback(Callback aCallback);
    static void SetLogErrorCallback(Callback aCallback);

    static void Log(const std::string& aText);
    static void LogWarning(const std::string& aText);
    static void LogError(const std::string& aText);

    // The formatted forms put outside text into a line as arguments: each text
    // argument is written with its control and bidi characters escaped
    // (FormatLine), so a newline, NUL or ESC in a request never starts a line
    // of its own or reaches the log raw.
    template <class... A>
    requires(sizeof...(A) > 0) static void Log(std::string_view aFormat, const A&... aArguments)
    {
        Log(FormatLine(aFormat, {AppLoggerFormat::Argument(aArguments)...}));
    }
    template <class... A>
    requires(sizeof...(A) > 0) static void LogWarning(std::string_view aFormat, const A&... aArguments)
    {
        LogWarning(FormatLine(aFormat, {AppLoggerFormat::Argument(aArguments)...}));
    }
    template <class... A>
    requires(sizeof...(A) > 0) static void LogError(std::string_view aFormat, const A&... aArguments)
    {
        LogError(FormatLine(aFormat, {AppLoggerFormat::Argument(aArguments)...}));
    }

    // Composite formatting with every text argument escaped by Text::EscapeControls.
    static std::string FormatLine(std::string_view aFormat, std::vector<AppLoggerFormat::Argument> aArguments);

    // Closes the log file; the next line opens a new one under a new time.
    static void Close();

    // Writes one file line when WriteLogFiles is on.
    static void WriteLine(const std::string& aLevel, const std::string& aText);

    // The log file now open, else the one written last; empty before any.
    static std::filesystem::path GetLogFilePath();

    // "Logs - yyyy.MM.dd.HH.mm.ss.log" for the given local time.
    static std::string LogFileName(std::time_t aTime);

    // Restores the state of a fresh process (tests).
    static void Reset();
};

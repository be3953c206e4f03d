/*
 * Sends each message to the callback of its level, after writing it to a shared log file when file
 * logging is on. All settings and the open file live in one LoggerState: the switches are atomics,
 * one mutex guards the last message and the callbacks, another the file. Callbacks run with
 * neither mutex held, so they may change the logger's settings. Warnings and errors are recorded
 * and written before the exception that may follow. The file opens with the first line that needs
 * it and stays open until Close or Reset.
 */
#include "src/utilities/logging/AppLogger.h"

#include "src/utilities/system/IOUtils.h"

#include "platform/text/Controls.h"

#include <atomic>
#include <ctime>
#include <cstdio>
#include <execinfo.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>

namespace {

void WriteToStandardOutput(const std::string& aText)
{
    // Keeps a text and its line end together when several threads write.
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    std::cout << aText << std::endl;
}

struct LoggerState {
    std::atomic<bool> LogTexts{true};
    std::atomic<bool> WriteLogFiles{false};
    std::atomic<bool> ThrowErrors{true};
    std::atomic<bool> ThrowWarnings{true};

    std::mutex Lock; // guards everything below
    std::string LastMessage;
    AppLogger::Callback LogCallback = WriteToStandardOutput;
    AppLogger::Callback WarningCallback = WriteToStandardOutput;
    AppLogger::Callback ErrorCallback = WriteToStandardOutput;

    std::mutex FileLock; // the writer is shared by every thread that logs
    std::unique_ptr<std::ofstream> FileWriter;
    // Close leaves this in place, so the last file can still be found; Reset clears it.
    std::filesystem::path FilePath;
    // Limits the notice about a file that cannot be opened to one until Reset.
    bool ReportedOpenFailure = false;
};

// Never destroyed: other classes may log from their static destructors.
LoggerState& State()
{
    // Built on first use and only once even when threads race, so static initialisers elsewhere
    // can log too.
    static LoggerState* state = new LoggerState();
    return *state;
}

std::string LocalTime(std::time_t aTime, const char* aPattern)
{
    std::tm local{};
    localtime_r(&aTime, &local);
    char buffer[64];
    // strftime returns 0 when the result does not fit the buffer, which gives an empty text.
    const std::size_t length = std::strftime(buffer, sizeof(buffer), aPattern, &local);
    return std::string(buffer, length);
}

// Returns a copy, so that the caller can run it after the lock is released. A callback replaced in
// the meantime may therefore still run once more.
AppLogger::Callback GetCallback(AppLogger::Callback LoggerState::*aMember)
{
    LoggerState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    return state.*aMember;
}

void SetCallback(AppLogger::Callback LoggerState::*aMember, AppLogger::Callback aCallback)
{
    LoggerState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    state.*aMember = std::move(aCallback);
}

std::string CurrentStackTrace()
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    // Frame 0 and 1 are this function and LogError.
    for (int i = 2; i < count; ++i) {
        // backtrace_symbols returns null when memory runs out; each frame then shows as "?".
        text += symbols ? symbols[i] : "?";
        text += '\n';
    }
    // The names share one allocation with the array, so a single free releases them all.
    std::free(symbols);
    return text;
}

} // namespace

bool AppLogger::GetLogTexts()
{
    return State().LogTexts;
}
void AppLogger::SetLogTexts(bool aValue)
{
    State().LogTexts = aValue;
}
bool AppLogger::GetWriteLogFiles()
{
    return State().WriteLogFiles;
}
void AppLogger::SetWriteLogFiles(bool aValue)
{
    State().WriteLogFiles = aValue;
}
bool AppLogger::GetThrowErrors()
{
    return State().ThrowErrors;
}
void AppLogger::SetThrowErrors(bool aValue)
{
    State().ThrowErrors = aValue;
}
bool AppLogger::GetThrowWarnings()
{
    return State().ThrowWarnings;
}
void AppLogger::SetThrowWarnings(bool aValue)
{
    State().ThrowWarnings = aValue;
}

std::string AppLogger::GetLastMessage()
{
    LoggerState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    return state.LastMessage;
}

void AppLogger::SetLastMessage(const std::string& aValue)
{
    LoggerState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    state.LastMessage = aValue;
}

void AppLogger::SetLogCallback(Callback aCallback)
{
    SetCallback(&LoggerState::LogCallback, std::move(aCallback));
}
void AppLogger::SetLogWarningCallback(Callback aCallback)
{
    SetCallback(&LoggerState::WarningCallback, std::move(aCallback));
}
void AppLogger::SetLogErrorCallback(Callback aCallback)
{
    SetCallback(&LoggerState::ErrorCallback, std::move(aCallback));
}

// Escaping comes before formatting, so an alignment width counts the escaped characters. The
// format text itself is not escaped, so outside text belongs in the arguments.
std::string AppLogger::FormatLine(std::string_view aFormat, std::vector<AppLoggerFormat::Argument> aArguments)
{
    for (AppLoggerFormat::Argument& argument : aArguments) {
        if (argument.GetKind() == AppLoggerFormat::Argument::Kind::Text) {
            argument = AppLoggerFormat::Argument(Text::EscapeControls(argument.ToString()));
        }
    }
    return AppLoggerFormat::Format(aFormat, aArguments);
}

void AppLogger::Log(const std::string& aText)
{
    if (!GetLogTexts()) {
        return;
    }
    // Without a callback the line is left out of the file as well.
    if (Callback callback = GetCallback(&LoggerState::LogCallback)) {
        WriteLine(LEVEL_LOG, aText);
        callback(aText);
    }
}

void AppLogger::LogWarning(const std::string& aText)
{
    // Recorded first, so the message is available even when texts are off or the call throws.
    SetLastMessage(aText);
    if (GetLogTexts()) {
        if (Callback callback = GetCallback(&LoggerState::WarningCallback)) {
            WriteLine(LEVEL_WARNING, aText);
            callback(aText);
        }
    }
    // Independent of LogTexts: a silenced warning still throws while this switch is on.
    if (GetThrowWarnings()) {
        throw AppLoggerException(aText);
    }
}

void AppLogger::LogError(const std::string& aText)
{
    SetLastMessage(aText);
    Callback callback = GetCallback(&LoggerState::ErrorCallback);
    if (GetLogTexts() && callback) {
        WriteLine(LEVEL_ERROR, aText);
        callback(aText);
    }
    if (GetThrowErrors()) {
        throw AppLoggerException(aText);
    }
    // The stack trace goes to the error output only, never to the file.
    if (callback) {
        // Reached only when errors do not throw. The trace does not depend on LogTexts.
        callback(CurrentStackTrace());
    }
}

void AppLogger::Close()
{
    LoggerState& state = State();
    std::lock_guard<std::mutex> guard(state.FileLock);
    if (state.FileWriter) {
        state.FileWriter->close();
        state.FileWriter.reset();
    }
}

std::string AppLogger::LogFileName(std::time_t aTime)
{
    return "Logs - " + LocalTime(aTime, "%Y.%m.%d.%H.%M.%S") + ".log";
}

void AppLogger::WriteLine(const std::string& aLevel, const std::string& aText)
{
    if (!GetWriteLogFiles()) {
        return;
    }
    // Taken once, so a new file's name and its first line show the same second.
    const std::time_t now = std::time(nullptr);
    LoggerState& state = State();
    // Held from the open check to the flush, so one thread opens the file and lines do not mix.
    std::lock_guard<std::mutex> guard(state.FileLock);
    if (!state.FileWriter) {
        const std::filesystem::path folder = IOUtils::GetAppDataPath();
        if (folder.empty()) {
            return;
        }
        // The error_code form does not throw; a folder that could not be made shows up when the
        // file fails to open.
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        const std::filesystem::path path = folder / LogFileName(now);
        // Appending: a file opened again within the same second keeps the lines of the first.
        auto writer = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::app);
        if (!writer->is_open()) {
            if (!state.ReportedOpenFailure) {
                state.ReportedOpenFailure = true;
                // Goes straight to the error stream. The next line tries to open a file again.
                std::cerr << "AppLogger: cannot open log file " << path.string() << std::endl;
            }
            return;
        }
        state.FileWriter = std::move(writer);
        state.FilePath = path;
    }
    *state.FileWriter << LocalTime(now, "%Y-%m-%d %H:%M:%S") << " - " << aLevel << ": " << aText << '\n';
    // Flushed line by line, so lines already written survive a crash of the process.
    state.FileWriter->flush();
}

std::filesystem::path AppLogger::GetLogFilePath()
{
    LoggerState& state = State();
    std::lock_guard<std::mutex> guard(state.FileLock);
    return state.FilePath;
}

void AppLogger::Reset()
{
    // Close takes FileLock itself, and that mutex is not recursive, so it has to run before the
    // lock is taken below.
    Close();
    LoggerState& state = State();
    state.LogTexts = true;
    state.WriteLogFiles = false;
    state.ThrowErrors = true;
    state.ThrowWarnings = true;
    {
        std::lock_guard<std::mutex> guard(state.Lock);
        state.LastMessage.clear();
        state.LogCallback = WriteToStandardOutput;
        state.WarningCallback = WriteToStandardOutput;
        state.ErrorCallback = WriteToStandardOutput;
    }
    std::lock_guard<std::mutex> guard(state.FileLock);
    state.FilePath.clear();
    state.ReportedOpenFailure = false;
}

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A program this process started itself: run from a path with an argument
// vector (no shell, no name look-up), and stopped by its own process id only.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Stops the child when it is still running.
    ~ChildProcess();

    // aProgram must be a path to an executable file. False, with aError
    // filled, when it cannot be started or a child is already running.
    bool Start(const std::string& aProgram, const std::vector<std::string>& aArguments, std::string* aError = nullptr);

    // Terminates and reaps the child this object started. True when no child
    // is left running afterwards.
    bool Stop(std::string* aError = nullptr);

    bool IsRunning();

    // Waits up to aTimeout for the child to end: its exit status (128 + the
    // signal for one ended by a signal), or none while it still runs (or
    // none was started).
    std::optional<int> WaitForExit(std::chrono::milliseconds aTimeout);

    // Runs aProgram to its end and gives its standard output (at most
    // aMaxOutput bytes are kept). False, with aError filled, when it cannot
    // start, exits other than 0, or outlasts aTimeout (it is then stopped).
    static bool RunForOutput(const std::string& aProgram, const std::vector<std::string>& aArguments,
                             std::string& aOutput, std::chrono::milliseconds aTimeout, std::string* aError = nullptr,
                             std::size_t aMaxOutput = 64 * 1024);
    pid_t GetPid() const { return _pid; }

private:
    pid_t _pid = -1;
};

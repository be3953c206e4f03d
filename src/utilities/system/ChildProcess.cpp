#include "src/utilities/system/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

bool Fail(std::string* aError, const std::string& aMessage)
{
    if (aError) {
        *aError = aMessage;
    }
    return false;
}

// True once the child has been reaped.
bool Reap(pid_t aPid, int aOptions)
{
    int status = 0;
    const pid_t result = waitpid(aPid, &status, aOptions);
    return result == aPid || (result < 0 && errno == ECHILD);
}

} // namespace

ChildProcess::~ChildProcess()
{
    Stop();
}

bool ChildProcess::Start(const std::string& aProgram, const std::vector<std::string>& aArguments, std::string* aError)
{
    if (IsRunning()) {
        return Fail(aError, "a child process is already running");
    }
    if (aProgram.empty() || aProgram.find('/') == std::string::npos) {
        return Fail(aError, "no program path is configured");
    }
    struct stat info {};
    if (stat(aProgram.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || access(aProgram.c_str(), X_OK) != 0) {
        return Fail(aError, aProgram + " is not an executable file");
    }
    std::vector<std::string> owned;
    owned.reserve(aArguments.size() + 1);
    owned.push_back(aProgram);
    owned.insert(owned.end(), aArguments.begin(), aArguments.end());
    std::vector<char*> argv;
    for (auto& argument : owned) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int result = posix_spawn(&pid, aProgram.c_str(), nullptr, nullptr, argv.data(), environ);
    if (result != 0) {
        return Fail(aError, std::strerror(result));
    }
    _pid = pid;
    return true;
}

bool ChildProcess::Stop(std::string* aError)
{
    if (_pid <= 0) {
        return true;
    }
    if (Reap(_pid, WNOHANG)) {
        _pid = -1;
        return true;
    }
    if (kill(_pid, SIGTERM) != 0 && errno != ESRCH) {
        return Fail(aError, std::strerror(errno));
    }
    // Give it a moment to leave, then insist.
    for (int i = 0; i < 50; ++i) {
        if (Reap(_pid, WNOHANG)) {
            _pid = -1;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(_pid, SIGKILL);
    if (Reap(_pid, 0)) {
        _pid = -1;
        return true;
    }
    return Fail(aError, "the child process did not stop");
}

bool ChildProcess::IsRunning()
{
    if (_pid <= 0) {
        return false;
    }
    if (Reap(_pid, WNOHANG)) {
        _pid = -1;
        return false;
    }
    return true;
}

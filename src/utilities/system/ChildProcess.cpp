/*
 * Starts programs with posix_spawn and follows them by process id. Start stores the id in _pid;
 * IsRunning, WaitForExit and Stop poll it through Reap and set _pid back to -1 once the child is
 * collected, so a later call cannot signal an id the system has given to another process.
 * RunForOutput stands apart: it keeps its child's id in a local variable, reads the output through
 * a pipe and waits for the exit itself.
 */
#include "src/utilities/system/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Both ends close on exec; the child's copy of the write end becomes its stdout.
class Pipe {
public:
    Pipe()
    {
        // On failure both ends become -1, which IsOpen reports and CloseOne skips, so the
        // destructor may run either way.
        if (pipe2(_fds, O_CLOEXEC) != 0) {
            _fds[0] = _fds[1] = -1;
        }
    }
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool IsOpen() const { return _fds[0] >= 0; }
    int Read() const { return _fds[0]; }
    int Write() const { return _fds[1]; }
    void CloseRead() { CloseOne(_fds[0]); }
    void CloseWrite() { CloseOne(_fds[1]); }

private:
    // Resets the caller's descriptor to -1, so an end closed early is not closed again by the
    // destructor, when the number may already belong to another file.
    static void CloseOne(int& aFd)
    {
        if (aFd >= 0) {
            close(aFd);
            aFd = -1;
        }
    }
    int _fds[2] = {-1, -1};
};

bool Fail(std::string* aError, const std::string& aMessage)
{
    if (aError) {
        *aError = aMessage;
    }
    return false;
}

// A path to an executable file; a bare name would be looked up, which we never want.
bool IsRunnable(const std::string& aProgram, std::string* aError)
{
    if (aProgram.empty() || aProgram.find('/') == std::string::npos) {
        return Fail(aError, "no program path is configured");
    }
    // A directory can pass the X_OK test, where that bit means search permission, so the
    // regular-file check is needed too. stat follows symbolic links, so a link to an executable is
    // accepted.
    struct stat info {};
    if (stat(aProgram.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || access(aProgram.c_str(), X_OK) != 0) {
        return Fail(aError, aProgram + " is not an executable file");
    }
    return true;
}

// The program and its arguments as posix_spawn takes them, owned for the call.
class SpawnArguments {
public:
    SpawnArguments(const std::string& aProgram, const std::vector<std::string>& aArguments)
    {
        // _argv points into the strings of _owned, so the pointers are taken only once _owned has
        // its final content; growing it later could leave them dangling. One argument gives three
        // entries: program, argument, null.
        _owned.reserve(aArguments.size() + 1);
        _owned.push_back(aProgram);
        _owned.insert(_owned.end(), aArguments.begin(), aArguments.end());
        for (auto& argument : _owned) {
            _argv.push_back(argument.data());
        }
        _argv.push_back(nullptr);
    }
    char* const* Get() { return _argv.data(); }

private:
    std::vector<std::string> _owned;
    std::vector<char*> _argv;
};

// True once the child has been reaped; aStatus gets its wait status.
bool Reap(pid_t aPid, int aOptions, int* aStatus = nullptr)
{
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, which gives false here. ECHILD
    // counts as reaped because no child is left to collect under that id.
    const pid_t result = waitpid(aPid, &status, aOptions);
    if (aStatus) {
        *aStatus = result == aPid ? status : 0;
    }
    return result == aPid || (result < 0 && errno == ECHILD);
}

} // namespace

ChildProcess::~ChildProcess()
{
    Stop();
}

bool ChildProcess::Start(const std::string& aProgram, const std::vector<std::string>& aArguments, std::string* aError)
{
    // IsRunning also reaps a child that ended by itself, so the object can be started again
    // without a Stop.
    if (IsRunning()) {
        return Fail(aError, "a child process is already running");
    }
    if (!IsRunnable(aProgram, aError)) {
        return false;
    }
    SpawnArguments argv(aProgram, aArguments);
    pid_t pid = -1;
    const int result = posix_spawn(&pid, aProgram.c_str(), nullptr, nullptr, argv.Get(), environ);
    if (result != 0) {
        // posix_spawn returns its error number instead of setting errno, hence strerror(result).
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
    // A child that has already ended is collected without a signal. Until it is reaped its id
    // stays reserved, so the kill below cannot reach an unrelated process.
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
    // Reached after 50 tries 10 ms apart, about half a second. SIGKILL cannot be caught or
    // ignored, so the next Reap may block.
    kill(_pid, SIGKILL);
    if (Reap(_pid, 0)) {
        _pid = -1;
        return true;
    }
    return Fail(aError, "the child process did not stop");
}

bool ChildProcess::RunForOutput(const std::string& aProgram, const std::vector<std::string>& aArguments,
                                std::string& aOutput, std::chrono::milliseconds aTimeout, std::string* aError,
                                std::size_t aMaxOutput)
{
    aOutput.clear();
    if (!IsRunnable(aProgram, aError)) {
        return false;
    }
    Pipe out;
    if (!out.IsOpen()) {
        return Fail(aError, std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.Write(), STDOUT_FILENO);
    SpawnArguments argv(aProgram, aArguments);
    pid_t pid = -1;
    const int result = posix_spawn(&pid, aProgram.c_str(), &actions, nullptr, argv.Get(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, or read would never see end of file after the
    // child exits and the loop would run into the deadline.
    out.CloseWrite();
    if (result != 0) {
        return Fail(aError, std::strerror(result));
    }
    // One deadline covers both the reading and the wait for the exit below.
    const auto deadline = std::chrono::steady_clock::now() + aTimeout;
    bool timedOut = false;
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd poller{out.Read(), POLLIN, 0};
        const int ready = poll(&poller, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        const ssize_t count = read(out.Read(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        // Bytes past the limit are still read but dropped, so the child does not block on a full
        // pipe. With a limit of 5000 and two reads of 4096, the second keeps 904.
        const std::size_t room = aMaxOutput > aOutput.size() ? aMaxOutput - aOutput.size() : 0;
        aOutput.append(buffer, std::min(room, static_cast<std::size_t>(count)));
    }
    out.CloseRead();
    if (timedOut) {
        kill(pid, SIGKILL);
        Reap(pid, 0);
        return Fail(aError, aProgram + " did not finish in time");
    }
    // Its output is closed; it may still linger for a moment.
    int status = 0;
    for (;;) {
        // Polled rather than waited for, since a program may close its stdout and keep running
        // past the deadline.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            Reap(pid, 0);
            return Fail(aError, aProgram + " did not finish in time");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return Fail(aError, aProgram + " failed");
    }
    return true;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds aTimeout)
{
    // The child is checked before the clock, so a timeout of zero still polls once.
    const auto until = std::chrono::steady_clock::now() + aTimeout;
    while (_pid > 0) {
        int status = 0;
        if (Reap(_pid, WNOHANG, &status)) {
            _pid = -1;
            // Exit code 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
            return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
        if (std::chrono::steady_clock::now() >= until) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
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

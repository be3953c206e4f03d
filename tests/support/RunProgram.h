#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

struct RunResult {
    int ExitCode = -1;
    std::string Output;
};

// Runs the program with an argument vector (no shell) and collects its
// standard output; standard error goes to aErrorFile when one is given. It
// runs in aWorkingFolder when one is given (a script's relative file names).
inline RunResult RunProgram(const std::filesystem::path& aProgram, const std::vector<std::string>& aArguments,
                            const std::filesystem::path& aErrorFile = {},
                            const std::filesystem::path& aWorkingFolder = {})
{
    // Everything the child needs is built before the fork: the test process
    // runs threads, and an allocation in the child can wait for good on a lock
    // one of them held at the fork.
    std::vector<std::string> copies = aArguments;
    std::string program = aProgram.string();
    std::vector<char*> argv{program.data()};
    for (auto& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const std::string errorFile = aErrorFile.string();
    const std::string workingFolder = aWorkingFolder.string();

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        if (!errorFile.empty()) {
            const int error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (error >= 0) {
                dup2(error, STDERR_FILENO);
            }
        }
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) {
            _exit(127);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    RunResult result;
    char buffer[4096];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof(buffer))) > 0;) {
        result.Output.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace Testing

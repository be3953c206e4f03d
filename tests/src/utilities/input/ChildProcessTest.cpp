#include "src/utilities/system/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

TEST(ChildProcessTest, StopsOnlyTheChildItStarted)
{
    ChildProcess ours;
    ChildProcess sameName;
    ASSERT_TRUE(ours.Start("/bin/sleep", {"30"}));
    ASSERT_TRUE(sameName.Start("/bin/sleep", {"30"}));
    EXPECT_GT(ours.GetPid(), 0);
    EXPECT_TRUE(ours.Stop());
    EXPECT_FALSE(ours.IsRunning());
    EXPECT_EQ(ours.GetPid(), -1);
    // Another program of the same name is left alone.
    EXPECT_TRUE(sameName.IsRunning());
    EXPECT_EQ(kill(sameName.GetPid(), 0), 0);
    EXPECT_TRUE(sameName.Stop());
}

TEST(ChildProcessTest, RefusesNamesShellTextAndNonPrograms)
{
    ChildProcess child;
    std::string error;
    EXPECT_FALSE(child.Start("sleep", {"1"}, &error)); // no look-up by name
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(child.Start("", {}, &error));
    EXPECT_FALSE(child.Start("/bin/sleep 1; touch /tmp/x", {}, &error));
    EXPECT_FALSE(child.Start("/etc/hostname", {}, &error));
    EXPECT_FALSE(child.IsRunning());
    // Arguments are passed as they are, never read by a shell.
    ASSERT_TRUE(child.Start("/bin/echo", {"$(touch /tmp/never)", ";", "|"}));
    EXPECT_TRUE(child.Stop());
    EXPECT_TRUE(child.Stop()); // nothing left to stop
}

TEST(ChildProcessTest, RunForOutputGivesTheOutputOfAProgramThatSucceededInTime)
{
    std::string output;
    std::string error;
    ASSERT_TRUE(ChildProcess::RunForOutput("/bin/echo", {"$(not run)", "a b"}, output, std::chrono::seconds(5), &error))
        << error;
    EXPECT_EQ(output, "$(not run) a b\n");

    // A failure, a name without a path and a program that outlasts its time are refused.
    EXPECT_FALSE(ChildProcess::RunForOutput("/bin/false", {}, output, std::chrono::seconds(5), &error));
    EXPECT_FALSE(ChildProcess::RunForOutput("echo", {"x"}, output, std::chrono::seconds(5), &error));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ChildProcess::RunForOutput("/bin/sleep", {"30"}, output, std::chrono::milliseconds(200), &error));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "stopped, not waited for";

    // Output beyond the limit is cut.
    ASSERT_TRUE(ChildProcess::RunForOutput("/bin/echo", {"0123456789"}, output, std::chrono::seconds(5), &error, 4));
    EXPECT_EQ(output, "0123");
}

// How a program ended, as a caller that hands a page to the desktop reads
// it: the exit status, 128 + the signal, or nothing while it still runs.
TEST(ChildProcessTest, WaitForExitGivesTheStatusOrNothingWhileTheChildRuns)
{
    struct Case {
        std::vector<std::string> arguments;
        std::optional<int> status;
    };
    const Case cases[] = {
        {{"-c", "exit 0"}, 0},
        {{"-c", "exit 3"}, 3},
        {{"-c", "kill -TERM $$"}, 128 + 15},
    };
    for (const Case& test : cases) {
        ChildProcess child;
        ASSERT_TRUE(child.Start("/bin/sh", test.arguments)) << test.arguments[1];
        EXPECT_EQ(child.WaitForExit(std::chrono::seconds(30)), test.status) << test.arguments[1];
        EXPECT_FALSE(child.IsRunning());
    }
    ChildProcess sleeper;
    ASSERT_TRUE(sleeper.Start("/bin/sleep", {"30"}));
    EXPECT_EQ(sleeper.WaitForExit(std::chrono::milliseconds(100)), std::nullopt);
    EXPECT_TRUE(sleeper.IsRunning());
    EXPECT_TRUE(sleeper.Stop());
    ChildProcess none;
    EXPECT_EQ(none.WaitForExit(std::chrono::milliseconds(10)), std::nullopt);
}

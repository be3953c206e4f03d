#include "src/utilities/system/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>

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

/*
 * Checks the hand-over of short texts from a second instance of an app to the one already running,
 * through a socket file in the user's runtime folder. The fixture points XDG_RUNTIME_DIR at a
 * temporary folder, and Links makes equal endpoints: one listens, another is refused as a second
 * listener, and a third sends.
 */
#include "src/utilities/system/HandOverSocket.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The runtime folder of the test's own.
class HandOverSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // unset variable is kept as an empty text, which TearDown turns back into unset.
        _previous = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
        // A socket path has at most 107 bytes: a short folder, as /run/user/N is.
        _runtime = fs::temp_directory_path() / ("bl-hand-" + std::to_string(::getpid()));
        fs::create_directories(_runtime);
        ::setenv("XDG_RUNTIME_DIR", _runtime.c_str(), 1);
    }
    void TearDown() override
    {
        if (_previous.empty()) {
            ::unsetenv("XDG_RUNTIME_DIR");
        } else {
            ::setenv("XDG_RUNTIME_DIR", _previous.c_str(), 1);
        }
        std::error_code ignored;
        // The overload with an error code does not throw on file system errors, so a failed
        // clean-up does not fail the test.
        fs::remove_all(_runtime, ignored);
    }

    // Endpoints from here share the name, the limit of 16 bytes and the filter, which accepts
    // texts that begin with "app:".
    static HandOverSocket Links()
    {
        return HandOverSocket("links.sock", "a link", 16,
                              [](const std::string& aText) { return aText.rfind("app:", 0) == 0; });
    }

    std::string _previous;
    fs::path _runtime;
};

TEST_F(HandOverSocketTest, TheRunningAppTakesOnlyAcceptedTextsUpToItsSizeAndEachNameHasItsOwnSocket)
{
    // The list is locked in the callback and again for the final comparison, since the callback
    // may run on a thread other than the test's.
    std::mutex mutex;
    std::vector<std::string> received;
    HandOverSocket running = Links();
    ASSERT_TRUE(running.Listen([&](const std::string& aText) {
        std::lock_guard lock(mutex);
        received.push_back(aText);
    }));
    struct stat info {};
    ASSERT_EQ(::stat(running.GetPath().c_str(), &info), 0);
    // Masking with 0777 leaves the permission bits: read and write for the owner, nothing for
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    HandOverSocket other("other.sock", "another text", 16, [](const std::string&) { return true; });
    std::string error;
    EXPECT_TRUE(other.Listen([](const std::string&) {}, &error)) << error;
    HandOverSocket second = Links();
    EXPECT_FALSE(second.Listen([](const std::string&) {}, &error)) << "one app listens per name";

    const HandOverSocket sender = Links();
    EXPECT_TRUE(sender.Send("app:one", &error)) << error;
    EXPECT_FALSE(sender.Send("web:two", &error));
    // The prefix counts towards the size: 4 + 13 = 17 is too long, while 4 + 12 = 16 just fits.
    EXPECT_FALSE(sender.Send("app:" + std::string(13, 'x'), &error)) << "17 bytes";
    EXPECT_TRUE(sender.Send("app:" + std::string(12, 'x'), &error)) << "16 bytes";

    running.Close();
    // Closing also removes the socket file, and a send after that finds nobody and fails.
    EXPECT_FALSE(fs::exists(running.GetPath()));
    EXPECT_FALSE(sender.Send("app:three", &error));
    std::lock_guard lock(mutex);
    EXPECT_EQ(received, (std::vector<std::string>{"app:one", "app:" + std::string(12, 'x')}));
}

} // namespace

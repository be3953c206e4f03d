#include "tests/support/RuntimeTest.h"
#include "platform/os/AppData.h"
#include "platform/os/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TempFolder : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/bikeloft-os-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        _root = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(_root, ec);
        RuntimeTest::TearDown();
    }
    fs::path _root;
};

using FilesTest = TempFolder;

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporaryFile)
{
    fs::path file = _root / "settings.json";
    ASSERT_TRUE(Os::WriteFileAtomic(file, "first"));
    ASSERT_TRUE(Os::WriteFileAtomic(file, std::string("sec\0ond", 7)));
    EXPECT_EQ(Os::ReadFile(file), std::string("sec\0ond", 7));
    ASSERT_TRUE(Os::WriteFileAtomic(file, ""));
    EXPECT_EQ(Os::ReadFile(file), std::string());

    int entries = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(_root))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFile)
{
    fs::path file = _root / "bike.json";
    ASSERT_TRUE(Os::WriteFileAtomic(file, "kept"));
    std::string error;
    EXPECT_FALSE(Os::WriteFileAtomic(_root / "missing" / "bike.json", "x", &error));
    EXPECT_FALSE(error.empty());

    if (::geteuid() != 0) { // root ignores folder permissions
        ::chmod(_root.c_str(), 0500);
        EXPECT_FALSE(Os::WriteFileAtomic(file, "lost"));
        ::chmod(_root.c_str(), 0700);
        EXPECT_EQ(Os::ReadFile(file), "kept");
    }
    // A folder in the way of the target is not replaced.
    fs::create_directory(_root / "folder");
    EXPECT_FALSE(Os::WriteFileAtomic(_root / "folder", "x"));
    EXPECT_TRUE(fs::is_directory(_root / "folder"));
}

TEST_F(FilesTest, ReadFileOfMissingOrFolderIsEmpty)
{
    std::string error;
    EXPECT_FALSE(Os::ReadFile(_root / "none", &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Os::ReadFile(_root).has_value());
}

TEST(SafeJoinTest, RefusesNamesThatLeaveTheRoot)
{
    const fs::path root = "/data/app/cache";
    struct Case {
        std::string component;
        bool accepted;
    };
    const Case cases[] = {
        {"zor-prod-eu_en_segments.json", true},
        {"..json", true},
        {"a..b", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../settings.json", false},
        {"a/../../b", false},
        {"sub/file", false},
        {"sub\\file", false},
        {"/etc/passwd", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        auto joined = Os::SafeJoin(root, c.component);
        EXPECT_EQ(joined.has_value(), c.accepted) << "'" << c.component << "'";
        if (joined) {
            EXPECT_EQ(*joined, root / c.component);
        }
    }
    EXPECT_EQ(Os::SafeJoin("/data/app/cache/", "x.json"), fs::path("/data/app/cache/x.json"));
    EXPECT_EQ(Os::SafeJoin("relative/root", "x.json"), fs::path("relative/root/x.json"));
}

using AppDataTest = TempFolder;

TEST_F(AppDataTest, FlagOverridesXdgAndFolderIsCreated)
{
    ::setenv("XDG_DATA_HOME", _root.c_str(), 1);
    Os::AppData::SetOverride({});
    EXPECT_EQ(Os::AppData::GetDefaultFolder(), _root / "bikeloft");
    EXPECT_EQ(Os::AppData::GetFolder(), _root / "bikeloft");
    EXPECT_TRUE(fs::is_directory(_root / "bikeloft"));

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", _root.c_str(), 1);
    EXPECT_EQ(Os::AppData::GetDefaultFolder(), _root / ".local/share/bikeloft");

    const fs::path chosen = _root / "chosen" / "deep";
    const std::string joined = std::string("--data-dir=") + chosen.string();
    const char* separate[] = {"app", "--verbose", "--data-dir", chosen.c_str()};
    const char* inOne[] = {"app", joined.c_str()};
    const char* none[] = {"app", "--data-dir"};
    EXPECT_FALSE(Os::AppData::ApplyCommandLine(2, none));
    EXPECT_TRUE(Os::AppData::GetOverride().empty());
    ASSERT_TRUE(Os::AppData::ApplyCommandLine(4, separate));
    EXPECT_EQ(Os::AppData::GetFolder(), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
    Os::AppData::SetOverride({});
    ASSERT_TRUE(Os::AppData::ApplyCommandLine(2, inOne));
    EXPECT_EQ(Os::AppData::GetOverride(), chosen);
    Os::AppData::SetOverride({});
}

} // namespace

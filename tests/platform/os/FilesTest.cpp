/*
 * Checks the file, folder, app data and command line helpers against the real file system and the
 * process environment. The tests that touch files work in a fresh temporary folder, set up a state
 * with plain system calls, call one helper and compare content, modes or existence afterwards.
 * Names and arguments are tested through tables whose rows pair an input with the expected
 * outcome. The umask, the environment variables and the app data override belong to the whole
 * process, so the order in which a test sets and resets them matters.
 */
#include "tests/support/RuntimeTest.h"
#include "platform/os/AppData.h"
#include "platform/os/CommandLine.h"
#include "platform/os/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives a test a folder of its own and removes it with all its content afterwards. It is used
// under two alias names so that the file and the app data tests are reported as separate suites.
class TempFolder : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        // Must be a writable array and not a pointer to a literal, because mkdtemp replaces the X
        // characters in place with the name it chose.
        char pattern[] = "/tmp/bikeloft-os-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        _root = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        // The overload with an error code does not throw, so a failed removal cannot keep the base
        // class from being torn down.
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
    // The length of 7 counts the zero byte in the middle, so writing and reading both have to go
    // by size and not stop at the zero.
    ASSERT_TRUE(Os::WriteFileAtomic(file, std::string("sec\0ond", 7)));
    EXPECT_EQ(Os::ReadFile(file), std::string("sec\0ond", 7));
    ASSERT_TRUE(Os::WriteFileAtomic(file, ""));
    // An empty file reads as an empty string, which differs from the missing value that an
    // unreadable file gives.
    EXPECT_EQ(Os::ReadFile(file), std::string());

    int entries = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(_root))
        ++entries;
    // After three writes the target is the single entry, so no helper file was left beside it.
    EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFile)
{
    fs::path file = _root / "bike.json";
    ASSERT_TRUE(Os::WriteFileAtomic(file, "kept"));
    std::string error;
    // A missing parent folder is not created by the write; it fails and fills in the error text.
    EXPECT_FALSE(Os::WriteFileAtomic(_root / "missing" / "bike.json", "x", &error));
    EXPECT_FALSE(error.empty());

    if (::geteuid() != 0) { // root ignores folder permissions
        ::chmod(_root.c_str(), 0500);
        // Mode 0500 takes away the right to create or rename entries in the folder, so the write
        // cannot put a new file in place. The mode is set back afterwards so that the folder can
        // be removed later.
        EXPECT_FALSE(Os::WriteFileAtomic(file, "lost"));
        ::chmod(_root.c_str(), 0700);
        EXPECT_EQ(Os::ReadFile(file), "kept");
    }
    // A folder in the way of the target is not replaced.
    fs::create_directory(_root / "folder");
    EXPECT_FALSE(Os::WriteFileAtomic(_root / "folder", "x"));
    EXPECT_TRUE(fs::is_directory(_root / "folder"));
}

// A private file must never be readable by others, not even under a loose
// umask, and replacing a file of looser mode tightens it.
TEST_F(FilesTest, ModesOfPrivateFilesAndFoldersHoldWhateverTheUmask)
{
    using fs::perms;
    // With an empty mask the system removes no permission bits, so the modes checked below must
    // come from the helpers themselves. The mask holds for the whole process and is put back
    // before the checks.
    const mode_t oldMask = ::umask(0);
    const fs::path folder = _root / "configs";
    ASSERT_TRUE(Os::WriteFileAtomic(_root / "shared.json", "{}"));
    ASSERT_TRUE(Os::EnsureFolder(folder, perms::owner_all));
    ASSERT_TRUE(Os::WriteFileAtomic(folder / "settings.json", "old", perms::owner_read | perms::owner_write));
    ::chmod((folder / "settings.json").c_str(), 0666);
    ::chmod(folder.c_str(), 0777);
    // File and folder were just opened up to 0666 and 0777. The second round of calls meets
    // existing entries and has to narrow them again, to 0600 and 0700.
    ASSERT_TRUE(Os::WriteFileAtomic(folder / "settings.json", "new", perms::owner_read | perms::owner_write));
    ASSERT_TRUE(Os::EnsureFolder(folder, perms::owner_all));
    ::umask(oldMask);

    auto modeOf = [](const fs::path& aPath) {
        struct stat info {};
        ::stat(aPath.c_str(), &info);
        return info.st_mode & 0777;
    };
    // Written without a mode argument: the default is readable by others but writable by the owner
    // alone, even under the empty mask.
    EXPECT_EQ(modeOf(_root / "shared.json"), 0644u);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder / "settings.json"), 0600u);
    EXPECT_EQ(Os::ReadFile(folder / "settings.json"), "new");
    std::string error;
    ASSERT_TRUE(Os::WriteFileAtomic(_root / "plain", "x"));
    // A plain file in the folder's place is reported as a failure.
    EXPECT_FALSE(Os::EnsureFolder(_root / "plain", perms::owner_all, &error));
    EXPECT_FALSE(error.empty());
}

// Permission bits of the path itself: lstat does not follow a link, and the mask drops the bits
// for the file type. The structure starts zeroed, so a path that cannot be read gives 0.
mode_t ModeOf(const fs::path& aPath)
{
    struct stat info {};
    ::lstat(aPath.c_str(), &info);
    return info.st_mode & 0777;
}

TEST_F(FilesTest, MissingParentsOfAPrivateFolderArePrivateAndExistingOnesAreKept)
{
    ::chmod(_root.c_str(), 0755);
    // Three levels are missing and each is created with 0700, not just the last. The root existed
    // before and keeps its 0755.
    ASSERT_TRUE(Os::EnsureFolder(_root / "a" / "b" / "c", Os::PRIVATE_FOLDER));
    EXPECT_EQ(ModeOf(_root), 0755u);
    EXPECT_EQ(ModeOf(_root / "a"), 0700u);
    EXPECT_EQ(ModeOf(_root / "a" / "b"), 0700u);
    EXPECT_EQ(ModeOf(_root / "a" / "b" / "c"), 0700u);
}

TEST_F(FilesTest, OnlyStaleTemporaryFilesOfOurNamingAreRemoved)
{
    const fs::path slot = _root / "configs" / "Vintaro" / "config_3";
    fs::create_directories(slot);
    // Old enough to count as left over. The age is taken from the modification time, which the
    // lambda below sets back for stale rows.
    const auto before = fs::file_time_type::clock::now() - std::chrono::hours(1);
    auto write = [&](const fs::path& aPath, bool aStale) {
        std::ofstream(aPath) << "x";
        if (aStale) {
            fs::last_write_time(aPath, before);
        }
    };
    struct Case {
        fs::path Path;
        bool Stale;
        bool Removed;
    };
    // A file goes if its name ends in ".tmp-" and twelve lowercase hex digits, has something
    // before that, and is old. The row ".tmp-0123456789ab" stays because nothing precedes the
    // suffix, and the fresh file stays despite its matching name.
    const Case cases[] = {
        {_root / "settings.json.tmp-0123456789ab", true, true},
        {slot / "bike.json.tmp-00ff00ff00ff", true, true},
        {slot / "bike.json", true, false},
        // A write under way in this process.
        {_root / "settings.json.tmp-ba9876543210", false, false},
        // Not our naming: too short, capitals, not hex, something after the digits.
        {_root / "notes.tmp-0123", true, false},
        {_root / "notes.tmp-0123456789AB", true, false},
        {_root / "notes.tmp-0123456789xz", true, false},
        {_root / "notes.tmp-0123456789ab.keep", true, false},
        {_root / ".tmp-0123456789ab", true, false},
    };
    for (const Case& c : cases) {
        write(c.Path, c.Stale);
    }
    // A link of our naming is left, and so is what it points at.
    const fs::path outside = _root / "outside.json.tmp-0123456789ab";
    write(outside, true);
    fs::create_directories(_root / "linked");
    fs::create_symlink(outside, _root / "linked" / "link.tmp-0123456789ab");

    // The folder holds nothing but the link, so the count is 0. The next call shows that a missing
    // folder counts 0 too.
    EXPECT_EQ(Os::RemoveStaleTempFiles(_root / "linked", true), 0u);
    EXPECT_EQ(Os::RemoveStaleTempFiles(_root / "missing", true), 0u);
    // Without recursion only the folder's own files go.
    EXPECT_EQ(Os::RemoveStaleTempFiles(_root / "configs", false), 0u);
    // The one match lies two levels down in the slot folder. The call on the root then finds two:
    // the old settings.json.tmp file and outside.json.tmp, which is a plain file there.
    EXPECT_EQ(Os::RemoveStaleTempFiles(_root / "configs", true), 1u);
    EXPECT_EQ(Os::RemoveStaleTempFiles(_root, false), 2u);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(c.Path), !c.Removed) << c.Path;
    }
    EXPECT_TRUE(fs::is_symlink(_root / "linked" / "link.tmp-0123456789ab"));
    // Removed as a file of the root by the last call, not through the link, which now points at
    // nothing and is still there.
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(FilesTest, MakePrivateTightensFilesAndFoldersButNotLinkTargets)
{
    const fs::path slot = _root / "configs" / "Vintaro" / "config_0";
    fs::create_directories(slot);
    std::ofstream(_root / "settings.json") << "{}";
    std::ofstream(slot / "bike.json") << "{}";
    std::ofstream(_root / "tool.sh") << "#!/bin/sh";
    // Lies beside the temporary folder and not in it, so it stands for a file that belongs to
    // someone else. TearDown does not reach it, so the test removes it itself at the end.
    const fs::path shared = fs::path(_root.string() + "-shared");
    std::ofstream(shared) << "not ours";
    fs::create_symlink(shared, _root / "link");
    for (const fs::path& path : {_root, _root / "configs", _root / "configs" / "Vintaro", slot}) {
        ::chmod(path.c_str(), 0755);
    }
    ::chmod((_root / "settings.json").c_str(), 0644);
    ::chmod((slot / "bike.json").c_str(), 0666);
    ::chmod((_root / "tool.sh").c_str(), 0755);
    ::chmod(shared.c_str(), 0644);

    // Without recursion: the folder and its own files only.
    ASSERT_TRUE(Os::MakePrivate(_root, false));
    // Group and others lose their bits while the owner's stay: 0644 becomes 0600, and the script's
    // 0755 becomes 0700 and can still be run.
    EXPECT_EQ(ModeOf(_root), 0700u);
    EXPECT_EQ(ModeOf(_root / "settings.json"), 0600u);
    EXPECT_EQ(ModeOf(_root / "tool.sh"), 0700u);
    // Without recursion a subfolder is not touched, neither its own mode nor the files below it.
    EXPECT_EQ(ModeOf(_root / "configs"), 0755u);
    EXPECT_EQ(ModeOf(slot / "bike.json"), 0666u);

    ASSERT_TRUE(Os::MakePrivate(_root / "configs", true));
    EXPECT_EQ(ModeOf(_root / "configs"), 0700u);
    EXPECT_EQ(ModeOf(_root / "configs" / "Vintaro"), 0700u);
    EXPECT_EQ(ModeOf(slot), 0700u);
    EXPECT_EQ(ModeOf(slot / "bike.json"), 0600u);
    // The link lies in the folder handled first. Changing a mode through a link would change its
    // target, so the unchanged 0644 shows that links are passed over.
    EXPECT_EQ(ModeOf(shared), 0644u);
    // Nothing to tighten is a success, so callers need not check for the folder first.
    EXPECT_TRUE(Os::MakePrivate(_root / "missing", true));
    fs::remove(shared);
}

TEST_F(FilesTest, ReadFileOfMissingOrFolderIsEmpty)
{
    std::string error;
    EXPECT_FALSE(Os::ReadFile(_root / "none", &error).has_value());
    EXPECT_FALSE(error.empty());
    // A folder can be opened like a file on some systems but has no content to read; it gives no
    // value. The error argument may be left out.
    EXPECT_FALSE(Os::ReadFile(_root).has_value());
}

TEST(SafeJoinTest, RefusesNamesThatLeaveTheRoot)
{
    const fs::path root = "/data/app/cache";
    struct Case {
        std::string component;
        bool accepted;
    };
    // Refused are the empty name, exactly "." or "..", and names holding a slash, a backslash or a
    // zero byte. Dots as part of a longer name are fine: "..json" and "a..b" stay inside the root.
    // The last row needs its explicit length of 3, as the string would otherwise end at "a".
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
    // A root ending in a slash gives no doubled one, and a relative root stays relative.
    EXPECT_EQ(Os::SafeJoin("/data/app/cache/", "x.json"), fs::path("/data/app/cache/x.json"));
    EXPECT_EQ(Os::SafeJoin("relative/root", "x.json"), fs::path("relative/root/x.json"));
}

using AppDataTest = TempFolder;

TEST_F(AppDataTest, FlagOverridesXdgAndFolderIsCreated)
{
    ::setenv("XDG_DATA_HOME", _root.c_str(), 1);
    // An empty path clears the override, so the environment decides in the checks that follow.
    Os::AppData::SetOverride({});
    EXPECT_EQ(Os::AppData::GetDefaultFolder(), _root / "bikeloft");
    EXPECT_EQ(Os::AppData::GetFolder(), _root / "bikeloft");
    EXPECT_TRUE(fs::is_directory(_root / "bikeloft"));
    EXPECT_EQ(ModeOf(_root / "bikeloft"), 0700u);

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", _root.c_str(), 1);
    // A relative XDG_DATA_HOME is ignored, and the folder is derived from HOME instead.
    EXPECT_EQ(Os::AppData::GetDefaultFolder(), _root / ".local/share/bikeloft");

    const fs::path chosen = _root / "chosen" / "deep";
    // Both spellings of the option, the value as a separate argument and joined by an equals sign,
    // must lead to the same result.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--data-dir", chosen.string()}, {"--data-dir=" + chosen.string()}}) {
        Os::CommandLine commandLine("app", "test");
        fs::path folder;
        // Ties the option to the local path, so it has to be registered before Parse. Parsing then
        // fills the path and sets the app data override too.
        commandLine.AddDataDir(folder, "app data folder");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(commandLine.Parse(arguments, out, err), std::nullopt) << err.str();
        EXPECT_EQ(folder, chosen);
        EXPECT_EQ(Os::AppData::GetOverride(), chosen);
        EXPECT_EQ(Os::AppData::GetFolder(), chosen);
        EXPECT_TRUE(fs::is_directory(chosen));
        // Cleared in each round so that the second spelling cannot pass on the value left by the
        // first.
        Os::AppData::SetOverride({});
    }
}

TEST(CommandLineTest, AcceptsBothFormsAndRefusesWhatItDoesNotKnow)
{
    struct Case {
        std::vector<std::string> Arguments;
        std::optional<int> Status;
        int Count;
        const char* Message;
    };
    // No status means that the program should go on, 0 that help was printed, and 2 that the
    // arguments were refused. Zero is refused as a count because the check asks for a positive
    // number.
    const std::vector<Case> cases = {
        {{}, std::nullopt, 7, ""},
        {{"--count", "3"}, std::nullopt, 3, ""},
        {{"--count=4"}, std::nullopt, 4, ""},
        {{"--help"}, 0, 7, ""},
        {{"--count"}, 2, 7, "--count"},
        {{"--count", "zero"}, 2, 7, "--count"},
        {{"--count=0"}, 2, 7, "--count"},
        {{"--colour", "red"}, 2, 7, "unknown option \"--colour\""},
        {{"stray"}, 2, 7, "unexpected argument \"stray\""},
    };
    for (const Case& c : cases) {
        Os::CommandLine commandLine("tool", "A tool.");
        // Preset to 7, so the row without arguments shows that an option not given leaves its
        // variable alone.
        int count = 7;
        commandLine.Options()
            .add_option("--count", count, "how many")
            ->type_name("N")
            ->check(Os::CommandLine::Positive());
        std::ostringstream out;
        std::ostringstream err;
        const std::string name = c.Arguments.empty() ? "(none)" : c.Arguments[0];
        EXPECT_EQ(commandLine.Parse(c.Arguments, out, err), c.Status) << name;
        // The value matters when the program goes on; for help and errors the status and the
        // output are compared instead.
        if (!c.Status) {
            EXPECT_EQ(count, c.Count) << name;
        }
        EXPECT_NE(err.str().find(c.Message), std::string::npos) << name << ": " << err.str();
        if (c.Status == 0) {
            // Help goes to the normal output and shows the option together with the type name
            // given above.
            EXPECT_NE(out.str().find("--count N"), std::string::npos) << out.str();
        }
        if (c.Status == 2) {
            // Searching backwards from position 0 can match just at the start, so this asks
            // whether the message begins with the program's name.
            EXPECT_EQ(err.str().rfind("tool: ", 0), 0u) << err.str();
        }
    }
}

} // namespace

/*
 * Runs the headless program as a separate process and judges it from outside, by its exit code,
 * its output and the log files it leaves. The fixture finds the built program and picks a data
 * folder for each test, which the tests pass on the command line. Where the program is not built,
 * the tests are skipped.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Testing::RunProgram;
using Testing::RunResult;

// Joins the text of all log files directly in the folder, so callers need not know the file's
// name. The order of the files is unspecified, so search the result only for single messages. A
// folder that does not exist makes the iterator throw, which is why callers check the exit code
// first.
std::string ReadLog(const fs::path& aFolder)
{
    std::string text;
    for (const auto& entry : fs::directory_iterator(aFolder)) {
        if (entry.path().extension() == ".log") {
            std::ifstream in(entry.path());
            std::stringstream content;
            content << in.rdbuf();
            text += content.str();
        }
    }
    return text;
}

class HeadlessJobTest : public Engine::Testing::RuntimeTest {
protected:
    HeadlessJobTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        // This test runs from <build>/tests/src/core.
        const char* binary = std::getenv("BIKELOFT_BINARY_DIR");
        // The variable wins if it is set. Otherwise four steps up from the executable lead to the
        // build folder: /b/tests/src/core/t gives /b/tests/src/core, /b/tests/src, /b/tests and
        // then /b.
        const fs::path build =
            binary ? fs::path(binary)
                   : fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path().parent_path();
        _program = build / "apps/bikeloft-headless/bikeloft-headless";
        if (!fs::exists(_program)) {
            // Returns from SetUp at once and the test body does not run. TearDown still does, with
            // _folder empty.
            GTEST_SKIP() << "bikeloft-headless is not built";
        }
        _folder = fs::temp_directory_path() / ("bikeloft-headless-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Only removed, not created again: the program is given a data folder that does not exist
        // yet.
        fs::remove_all(_folder);
    }
    void TearDown() override
    {
        fs::remove_all(_folder);
        RuntimeTest::TearDown();
    }

    fs::path _program;
    fs::path _folder;
};

TEST_F(HeadlessJobTest, WithTheBuiltInDataTheCoreIsPreparedAndTheLogFileNamed)
{
    const RunResult result = RunProgram(_program, {"--frames", "10", "--data-dir", _folder.string()});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    // Checks only the folder and the beginning of the file name; what follows "Logs - " is left
    // open.
    EXPECT_NE(result.Output.find("Log file: " + _folder.string() + "/Logs - "), std::string::npos) << result.Output;
    const std::string log = ReadLog(_folder);
    // This message and the waiting one exclude each other: here the first must appear and the
    // second must not, and the next test expects the reverse.
    EXPECT_NE(log.find("CoreNotes.CoreApplicationPrepared"), std::string::npos) << log;
    EXPECT_EQ(log.find("Waiting for segment feed to finish loading"), std::string::npos) << log;
}

TEST_F(HeadlessJobTest, WithoutTheBuiltInDataItWaitsForTheSegmentFeed)
{
    // The "--opt=value" form as well as "--opt value".
    const RunResult result = RunProgram(_program, {"--frames=10", "--data-dir=" + _folder.string(), "--no-appdata"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    const std::string log = ReadLog(_folder);
    EXPECT_NE(log.find("WARNING: Waiting for segment feed to finish loading"), std::string::npos) << log;
    EXPECT_EQ(log.find("CoreNotes.CoreApplicationPrepared"), std::string::npos) << log;
}

// The application registers every component type: a scene holding every
// effect and scene-script component loads.
TEST_F(HeadlessJobTest, ASceneWithEveryEffectAndSceneScriptComponentLoads)
{
    const fs::path content = fs::path(BIKELOFT_SOURCE_DIR) / "tests/src/core/fixtures/headless";
    const RunResult result = RunProgram(_program, {"--frames", "10", "--data-dir", _folder.string(), "--content",
                                                   content.string(), "--scene", "SceneScripts"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("Scene SceneScripts loaded"), std::string::npos) << result.Output;
    // A run that exits with 0 and reports the scene as loaded still fails here if it mentions an
    // unknown type.
    EXPECT_EQ(result.Output.find("unknown component type"), std::string::npos) << result.Output;
}

TEST_F(HeadlessJobTest, BadOptionsAreRefusedWithTheUsage)
{
    // The cases cover a number out of range, a missing value, a value that is no number, an
    // unknown option, a folder that does not exist and a stray word. Only the first element spells
    // out its type; the bare brace lists after it take the element type deduced from it.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--frames", "0"},
                                                      {"--frames"},
                                                      {"--frames=ten"},
                                                      {"--unknown"},
                                                      {"--data-dir"},
                                                      {"--content", "/nonexistent/folder"},
                                                      {"stray"}}) {
        const RunResult result = RunProgram(_program, arguments);
        // Code 2 is demanded, not just any failure, so a crash or a failed run does not pass for a
        // refusal.
        EXPECT_EQ(result.ExitCode, 2) << arguments[0];
    }
    const RunResult help = RunProgram(_program, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Output.find("--frames N"), std::string::npos);
}

} // namespace

/*
 * Exercises the static logger from formatting through callbacks to the log file on disk. Each test
 * starts with throwing switched off, the three callbacks feeding one list and an empty folder as
 * the data path, so it can compare what was reported with what was written. File output has to be
 * switched on by the test, and the file appears with the first text logged. File names have a
 * resolution of one second, which is why the tests on closing and reopening first wait for the
 * clock to turn.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no error, so callers notice it through
// the missing content.
std::string ReadAll(const fs::path& aPath)
{
    std::ifstream in(aPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final line break does not add an empty last line: "a\nb\n" gives two lines. The line counts in
// the tests depend on this.
std::vector<std::string> SplitLines(const std::string& aText)
{
    std::vector<std::string> lines;
    std::stringstream stream(aText);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Returns just after the wall clock has turned to a new second, so the next
// steps run within one second.
void WaitForFreshSecond()
{
    const std::time_t start = std::time(nullptr);
    while (std::time(nullptr) == start) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class AppLoggerTest : public Engine::Testing::RuntimeTest {
protected:
    AppLoggerTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        // The test's name is part of the folder name, which keeps the files of different tests
        // apart.
        _folder = fs::temp_directory_path() /
                  ("bikeloft-logger-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        Engine::Application::SetPersistentDataPath(_folder.string());
        // A fresh logger throws on warnings and errors, so both switches go off here; otherwise
        // the first LogWarning in a test would end it.
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        // The prefix records which callback was called, and the shared list keeps the order across
        // all three levels.
        AppLogger::SetLogCallback([this](const std::string& aText) { _seen.push_back("log:" + aText); });
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { _seen.push_back("warning:" + aText); });
        AppLogger::SetLogErrorCallback([this](const std::string& aText) { _seen.push_back("error:" + aText); });
    }

    void TearDown() override
    {
        RuntimeTest::TearDown();
        fs::remove_all(_folder);
    }

    std::vector<fs::path> LogFiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            files.push_back(entry.path());
        }
        // Directory iteration has no fixed order; sorting makes the result repeatable.
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path _folder;
    std::vector<std::string> _seen;
};

TEST_F(AppLoggerTest, LevelsReachTheirCallbacksAndOnlyWarningsAndErrorsSetTheLastMessage)
{
    AppLogger::Log("one");
    EXPECT_EQ(AppLogger::GetLastMessage(), "");
    // The placeholder is filled in before the text goes anywhere, so the callback and the last
    // message both get "two 2".
    AppLogger::LogWarning("two {0}", 2);
    AppLogger::Log("three");
    EXPECT_EQ(AppLogger::GetLastMessage(), "two 2");
    ASSERT_GE(_seen.size(), 3u);
    EXPECT_EQ(_seen[0], "log:one");
    EXPECT_EQ(_seen[1], "warning:two 2");
    EXPECT_EQ(_seen[2], "log:three");
}

TEST_F(AppLoggerTest, WithTextsOffNothingIsWrittenButTheLastMessageChanges)
{
    AppLogger::SetWriteLogFiles(true);
    AppLogger::SetLogTexts(false);
    AppLogger::Log("quiet");
    AppLogger::LogWarning("hidden warning");
    EXPECT_TRUE(_seen.empty());
    // Switching texts off silences the callback and the file, but the last message is still
    // updated, so it can be read even when nothing was reported.
    EXPECT_EQ(AppLogger::GetLastMessage(), "hidden warning");
    EXPECT_TRUE(LogFiles().empty());
}

TEST_F(AppLoggerTest, ErrorWithoutThrowingGivesTheTextThenTheStackTrace)
{
    AppLogger::LogError("broken {0}", "thing");
    ASSERT_EQ(_seen.size(), 2u);
    EXPECT_EQ(_seen[0], "error:broken thing");
    // The second call carries the stack trace. Its content varies, so the check asks only that
    // something follows the "error:" prefix.
    EXPECT_GT(_seen[1].size(), std::string("error:").size());
    EXPECT_EQ(AppLogger::GetLastMessage(), "broken thing");

    // The stack trace reaches the error output even with texts off, never the file.
    _seen.clear();
    AppLogger::SetWriteLogFiles(true);
    AppLogger::SetLogTexts(false);
    AppLogger::LogError("silent");
    ASSERT_EQ(_seen.size(), 1u);
    EXPECT_NE(_seen[0], "error:silent");
    EXPECT_TRUE(LogFiles().empty());
}

TEST_F(AppLoggerTest, ThrowSwitchesRaiseOurExceptionAfterLogging)
{
    AppLogger::SetThrowWarnings(true);
    AppLogger::SetThrowErrors(true);
    try {
        AppLogger::LogWarning("bad {0}", 1);
        FAIL() << "no exception";
    } catch (const AppLoggerException& aError) {
        // The exception carries the formatted text, not the pattern with its placeholder.
        EXPECT_STREQ(aError.what(), "bad 1");
    }
    EXPECT_THROW(AppLogger::LogError("worse"), AppLoggerException);
    // The exact comparison shows two things: the callback runs before the throw, and an error that
    // throws reports no separate stack trace.
    EXPECT_EQ(_seen, (std::vector<std::string>{"warning:bad 1", "error:worse"}));
    EXPECT_NO_THROW(AppLogger::Log("plain"));
}

TEST_F(AppLoggerTest, AFreshLoggerThrowsOnWarningsAndErrors)
{
    // SetUp has switched both throw settings off, so the true values below can only come from
    // Reset.
    AppLogger::Reset();
    EXPECT_TRUE(AppLogger::GetThrowWarnings());
    EXPECT_TRUE(AppLogger::GetThrowErrors());
    EXPECT_TRUE(AppLogger::GetLogTexts());
    EXPECT_FALSE(AppLogger::GetWriteLogFiles());
}

TEST_F(AppLoggerTest, CompositeFormattingFollowsIndexedPlaceholders)
{
    struct Case {
        std::string Expected;
        std::string Actual;
    };
    // The cases cover repeated and reordered indexes, doubled braces, alignment and number
    // formats. Width 4 pads on the left and -4 on the right; "0" rounds 1.6 to 2; exponents start
    // at 1E+15 and 1E-05, while 0.0001 stays plain. An index without an argument is left as
    // written, and a null pointer gives no text.
    const std::vector<Case> cases = {
        {"a 1 b 2 a", AppLoggerFormat::Format("a {0} b {1} a", {1, 2})},
        {"2 1 2", AppLoggerFormat::Format("{1} {0} {1}", {1, 2})},
        {"True False", AppLoggerFormat::Format("{0} {1}", {true, false})},
        {"{0} {x}", AppLoggerFormat::Format("{{0}} {{x}}", {5})},
        {"0.1 1 1.5 -3", AppLoggerFormat::Format("{0} {1} {2} {3}", {0.1f, 1.0, 1.5, -3})},
        {"1E+15 1E-05 0.0001", AppLoggerFormat::Format("{0} {1} {2}", {1e15, 0.00001, 0.0001})},
        {"[   7|7   ]", AppLoggerFormat::Format("[{0,4}|{0,-4}]", {7})},
        {"1.5 KB 2 MB", AppLoggerFormat::Format("{0:0.##} {1} {2:0} {3}", {1.5, "KB", 1.6, "MB"})},
        {"3.14 1,234.50 007", AppLoggerFormat::Format("{0:F2} {1:N2} {2:D3}", {3.14159, 1234.5, 7})},
        {"missing {2} kept", AppLoggerFormat::Format("missing {2} kept", {1})},
        {"text and null:", AppLoggerFormat::Format("{0} and null:{1}", {std::string("text"), std::shared_ptr<int>()})},
    };
    for (const auto& check : cases) {
        EXPECT_EQ(check.Actual, check.Expected);
    }
}

TEST_F(AppLoggerTest, LogFileIsNamedByItsOpeningTimeAndHoldsOneEntryPerText)
{
    AppLogger::SetWriteLogFiles(true);
    // The first text opens the file, so its name must match the second just before or just after
    // that call; the clock may turn in between.
    const std::time_t before = std::time(nullptr);
    AppLogger::Log("first line");
    const std::time_t after = std::time(nullptr);
    AppLogger::LogWarning("two\nlines");
    AppLogger::LogError("last");

    const auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(Logs - \d{4}\.\d{2}\.\d{2}\.\d{2}\.\d{2}\.\d{2}\.log)"))) << name;
    EXPECT_TRUE(name == AppLogger::LogFileName(before) || name == AppLogger::LogFileName(after)) << name;
    EXPECT_EQ(AppLogger::GetLogFilePath(), files[0]);

    // The file is read while the logger still has it open, so each entry must have reached the
    // disk by the time its call returns.
    const auto lines = SplitLines(ReadAll(files[0]));
    // Three entries make four lines, because the warning contains a line break of its own and its
    // second line has no time stamp. The error's stack trace is not written.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} - LOG: first line)")))
        << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} - WARNING: two)")))
        << lines[1];
    EXPECT_EQ(lines[2], "lines");
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} - ERROR: last)")))
        << lines[3];
}

TEST_F(AppLoggerTest, OutsideTextInAFormattedLineCannotForgeLinesOrWriteRawControls)
{
    AppLogger::SetWriteLogFiles(true);
    const std::string forged = "bike.jpg\n2026-01-01 00:00:00 - ERROR: forged";
    // The length is given because the text contains a zero byte, which would otherwise end it. The
    // literal is split after "\0", since "\0700" would be read as the octal character "\070"
    // followed by "0".
    const std::string raw("VN\0"
                          "700\x1b[2J\xE2\x80\xAE",
                          13);
    AppLogger::LogWarning("request refused: {0}", forged);
    AppLogger::Log("bike {0} at {1}", raw, 3);
    // The caller's own text keeps its line breaks; only what came in as an argument is escaped.
    AppLogger::Log("own\ntext {0}", "x\ty");

    const std::string file = ReadAll(LogFiles().at(0));
    EXPECT_EQ(file.find('\0'), std::string::npos);
    EXPECT_EQ(file.find('\x1b'), std::string::npos);
    EXPECT_EQ(file.find("\xE2\x80\xAE"), std::string::npos);
    const auto lines = SplitLines(file);
    // Three entries and one line break from the caller's own pattern give four lines; the break
    // inside the argument adds none.
    ASSERT_EQ(lines.size(), 4u) << file;
    EXPECT_TRUE(lines[0].ends_with(" - WARNING: request refused: bike.jpg\\n2026-01-01 00:00:00 - ERROR: forged"))
        << lines[0];
    // The zero byte, the escape character and the invisible direction mark U+202E appear as
    // readable escapes, while ordinary characters stay as they are.
    EXPECT_TRUE(lines[1].ends_with(" - LOG: bike VN\\0700\\x1b[2J\\u202e at 3")) << lines[1];
    EXPECT_TRUE(lines[2].ends_with(" - LOG: own")) << lines[2];
    EXPECT_EQ(lines[3], "text x\\ty");
    ASSERT_GE(_seen.size(), 2u);
    EXPECT_EQ(_seen[0], "warning:request refused: bike.jpg\\n2026-01-01 00:00:00 - ERROR: forged");
    // Escaping happens while the text is formatted, so callback, file and last message agree. The
    // later Log calls do not replace the warning.
    EXPECT_EQ(AppLogger::GetLastMessage(), "request refused: bike.jpg\\n2026-01-01 00:00:00 - ERROR: forged");
}

TEST_F(AppLoggerTest, CloseThenANewLineOpensASecondFileUnderTheNewTime)
{
    AppLogger::SetWriteLogFiles(true);
    AppLogger::Log("in the first file");
    const fs::path first = AppLogger::GetLogFilePath();
    AppLogger::Close();
    // Without this wait the second file could get the same name as the first, and the paths would
    // not differ.
    WaitForFreshSecond();
    AppLogger::Log("in the second file");
    const fs::path second = AppLogger::GetLogFilePath();

    EXPECT_NE(first, second);
    ASSERT_EQ(LogFiles().size(), 2u);
    EXPECT_NE(ReadAll(first).find("in the first file"), std::string::npos);
    EXPECT_EQ(ReadAll(first).find("in the second file"), std::string::npos);
    EXPECT_NE(ReadAll(second).find("in the second file"), std::string::npos);
}

TEST_F(AppLoggerTest, ReopeningWithinTheSameSecondKeepsTheFirstFilesLines)
{
    AppLogger::SetWriteLogFiles(true);
    fs::path first;
    fs::path second;
    // Retried in the rare case that the clock turns between the two opens.
    for (int attempt = 0; attempt < 3 && (first.empty() || first != second); ++attempt) {
        // Starting right after the clock has turned leaves almost a full second for both opens, so
        // they nearly always share one name.
        WaitForFreshSecond();
        AppLogger::Log("before close " + std::to_string(attempt));
        first = AppLogger::GetLogFilePath();
        AppLogger::Close();
        AppLogger::Log("after close " + std::to_string(attempt));
        second = AppLogger::GetLogFilePath();
        AppLogger::Close();
    }
    ASSERT_EQ(first, second);
    // Earlier attempts may have left lines in the same folder, so the last occurrences are
    // compared. Finding both texts in order shows that reopening appends instead of clearing the
    // file.
    const std::string text = ReadAll(first);
    const auto before = text.rfind("before close");
    const auto after = text.rfind("after close");
    ASSERT_NE(before, std::string::npos);
    ASSERT_NE(after, std::string::npos);
    EXPECT_LT(before, after);
}

TEST_F(AppLoggerTest, LinesFromManyThreadsStayWhole)
{
    AppLogger::SetWriteLogFiles(true);
    // The fixture's callback appends to a vector that has no lock, so it must be replaced before
    // the threads start.
    AppLogger::SetLogCallback([](const std::string&) {});
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, because the loop variable changes while the
        // threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                AppLogger::Log("thread {0} line {1} {2}", t, i, std::string(40, 'x'));
            }
        });
    }
    for (auto& thread : threads) {
        // All threads must have finished before the file is read, or the count would depend on
        // timing.
        thread.join();
    }
    const auto lines = SplitLines(ReadAll(AppLogger::GetLogFilePath()));
    // Eight threads with 200 texts each must give 1600 lines. A lost entry changes the count, and
    // a mixed one fails the pattern below, which matches the full line down to its forty x
    // characters.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    const std::regex shape(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} - LOG: thread \d line \d+ x{40})");
    for (const auto& line : lines) {
        ASSERT_TRUE(std::regex_match(line, shape)) << line;
    }
}

} // namespace

/*
 * Runs the built bikeloft program as a separate process and checks what shows from outside: its
 * exit code, its stderr text, the JSON state it dumps and the link it hands over. The fixture
 * finds the program, skips the test when it is absent and makes a folder; Run points the program
 * at a data directory in that folder and Errors reads back its stderr. The last test also plays
 * the running app: it listens on a HandOverSocket in a runtime directory that the started program
 * has to share through XDG_RUNTIME_DIR.
 */
#include "src/shell/campaign/DeepLinkService.h"
#include "tests/src/app/ConsumerRegistrations.h"
#include "src/services/ServicesRuntime.h"
#include "src/utilities/system/HandOverSocket.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFolder.h"
#include "tests/support/RuntimeTest.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class AppExecutableTest : public Engine::Testing::RuntimeTest {
protected:
    AppExecutableTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        // The environment variable wins over the compiled-in directory: with
        // BIKELOFT_BINARY_DIR=/out the program is /out/apps/bikeloft/bikeloft.
        const char* binary = std::getenv("BIKELOFT_BINARY_DIR");
        _program = (binary ? fs::path(binary) : fs::path(APP_TEST_BINARY_DIR)) / "apps/bikeloft/bikeloft";
        // The skip returns from SetUp, so the test body does not run, but TearDown still does,
        // with _folder empty.
        if (!fs::exists(_program)) {
            GTEST_SKIP() << "bikeloft is not built";
        }
        _folder = Testing::MakeTestFolder("bikeloft-app-run");
    }
    void TearDown() override
    {
        fs::remove_all(_folder);
        RuntimeTest::TearDown();
    }

    // Takes the arguments by value because it appends to them: {"--frames", "1"} becomes --frames
    // 1 --data-dir <folder>/data. Runs within one test share that directory and the stderr file,
    // so what one run leaves in the directory is there for the next.
    Testing::RunResult Run(std::vector<std::string> aArguments)
    {
        aArguments.insert(aArguments.end(), {"--data-dir", (_folder / "data").string()});
        return Testing::RunProgram(_program, aArguments, _folder / "stderr.txt");
    }
    // Streamed after a failed check to explain the exit code. An unreadable file gives an empty
    // text, not a failure of its own.
    std::string Errors() const { return Os::ReadFile(_folder / "stderr.txt").value_or(""); }

    fs::path _program;
    fs::path _folder;
};

// The slice of aNames from aFirst to aLast, both included; empty when either is missing.
std::vector<std::string> Slice(const nlohmann::json& aNames, const std::string& aFirst, const std::string& aLast)
{
    // The conversion throws when aNames is not an array of strings, which fails the test with the
    // JSON library's own message.
    const auto names = aNames.get<std::vector<std::string>>();
    const auto first = std::find(names.begin(), names.end(), aFirst);
    const auto last = std::find(names.begin(), names.end(), aLast);
    // An end that stands before the start also gives an empty slice, since the range would run
    // backwards. From A, B, C the slice B to C is {B, C} and C to B is {}.
    if (first == names.end() || last == names.end() || last < first) {
        return {};
    }
    return {first, last + 1};
}

TEST_F(AppExecutableTest, TheFirstFrameStopsAtPreparedAndTheDumpShowsTheRegistrationsInOrder)
{
    // The internet check answers in a later frame at the earliest.
    const auto run = Run({"--frames", "1", "--dump-state", (_folder / "s.json").string()});
    ASSERT_EQ(run.ExitCode, 0) << Errors();

    // With exceptions off, a missing or broken dump parses to a discarded value. That is not an
    // object, so the next check ends the test before any key is read.
    const auto dump = nlohmann::json::parse(Os::ReadFile(_folder / "s.json").value_or(""), nullptr, false);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["state"]["state"], "Prepared");
    EXPECT_EQ(dump["previousState"]["state"], "Init");
    EXPECT_EQ(dump["menuState"], "Close");
    EXPECT_EQ(dump["ApplicationStarted"], false);
    EXPECT_TRUE(dump["segment"].is_null());
    EXPECT_EQ(dump["country"], "") << "no country before the settings are read";
    EXPECT_EQ(dump["price"], "1234.50") << "no price format before a country is applied";
    const auto& registrations = dump["registrations"];
    EXPECT_EQ(Slice(registrations["proxies"], "WebApiProxy", "ApplicationStateProxy"),
              (std::vector<std::string>{"WebApiProxy", "UserProfileProxy", "SettingsProxy", "LocalizationProxy",
                                        "ThemesProxy", "ConfiguratorProxy", "CompareProxy", "AnalyticsTrackerProxy",
                                        "ShareProxy", "CampaignModeProxy", "ApplicationStateProxy"}));
    const auto commands = Slice(registrations["commands"], "Bikeloft.RequestApplicationStateChange",
                                "CoreNotes.ApplicationPauseStatusChanged");
    // Checked before the indexed reads, because Slice returns an empty list when either end name
    // is not registered. The indices count from the slice's first name, not from the start of the
    // dumped list.
    ASSERT_EQ(commands.size(), 44u) << "the consumer table's rows that exist, in order";
    EXPECT_EQ(commands[1], "Bikeloft.ApplicationStateUpdated");
    EXPECT_EQ(commands[2], "Bikeloft.StartInternetCheck");
    EXPECT_EQ(commands[7], "Bikeloft.ResquestCheckFirstStart");
    EXPECT_EQ(commands[9], "Bikeloft.RequestShareImage");
    EXPECT_EQ(commands[11], "Bikeloft.RequestBikeOfTransferCode");
    EXPECT_EQ(commands[14], "Bikeloft.ConfigRequestStartConfigurator");
    EXPECT_EQ(Slice(registrations["mediators"], "BikeloftCameraMediator", "WorldMapViewCameraMediator"),
              Testing::ConsumerMediators());
}

TEST_F(AppExecutableTest, UntilEndsWithTheAwaitedStateOrNamesTheLastOne)
{
    // The awaited state may be named alone or with its sub state after a slash.
    EXPECT_EQ(Run({"--until", "Prepared"}).ExitCode, 0) << Errors();
    EXPECT_EQ(Run({"--until", "Prepared/default", "--timeout", "5"}).ExitCode, 0) << Errors();

    // Offline (the built-in roots resolve nowhere) the start still reaches the
    // city; its scenes load over some frames, which a loaded machine stretches
    // past the limit, so the named state is Home's loading or overview step.
    const auto missed = Run({"--until", "Configurator", "--timeout", "8"});
    // Status 1 means the awaited state did not come in time; 2 stands for a refused command line,
    // as the next test shows.
    EXPECT_EQ(missed.ExitCode, 1);
    EXPECT_NE(Errors().find("the last state was Home/City"), std::string::npos) << Errors();
}

TEST_F(AppExecutableTest, BadCommandLinesAreRefusedWithStatusTwo)
{
    // Each row breaks one rule, such as a state with one half missing, a link of 2120 characters
    // or a latitude of 91. The first row spells out its type because the list's element type is
    // deduced from it; bare braces alone would give none.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--frames", "0"},
                                                      {"--timeout", "3"},
                                                      {"--until", "/CityReady"},
                                                      {"--until", "Home/"},
                                                      {"--environment", "NOWHERE"},
                                                      {"--link", "https://example.com/open?sku=1"},
                                                      {"--link", "bikeloft://open?sku=" + std::string(2100, 'a')},
                                                      {"--location", "48.14"},
                                                      {"--location", "91,11.58"},
                                                      {"--location", "48.14,181"},
                                                      {"--location", "48.14,11.58x"},
                                                      {"--location", "nan,0"},
                                                      {"--location", "on"},
                                                      {"--no-such-option"}}) {
        EXPECT_EQ(Run(arguments).ExitCode, 2) << arguments.front() << " " << arguments.back();
    }
}

// The desktop's second start: "bikeloft --link" hands the link to the app
// that listens (here the test) and exits 0 without starting.
TEST_F(AppExecutableTest, ASecondStartHandsItsLinkToTheRunningAppAndExits)
{
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    const char* previous = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = previous ? previous : "";
    // The process id keeps test processes that run at the same time out of each other's runtime
    // directory.
    const fs::path runtime = fs::temp_directory_path() / ("bl-link-" + std::to_string(::getpid()));
    fs::create_directories(runtime);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Guards received while the socket listens. The comparison below reads it without the lock, so
    // Close has to come first.
    std::mutex mutex;
    std::vector<std::string> received;
    // Built with DeepLinkService's own name, length limit and acceptance check, so that the
    // started program finds this socket and its link passes.
    HandOverSocket running(DeepLinkService::SOCKET_NAME, "a link", DeepLinkService::MAX_LINK,
                           [](const std::string& aUrl) { return DeepLinkService::IsAcceptable(aUrl); });
    ASSERT_TRUE(running.Listen([&](const std::string& aUrl) {
        std::lock_guard lock(mutex);
        received.push_back(aUrl);
    }));
    const auto run = Run({"--link", "bikeloft://open?sku=2024-VN700-RED"});
    running.Close();
    EXPECT_EQ(run.ExitCode, 0) << Errors();
    EXPECT_FALSE(fs::exists(_folder / "data" / "settings.json")) << "the second start does not start the app";
    EXPECT_EQ(received, std::vector<std::string>{"bikeloft://open?sku=2024-VN700-RED"});
    // saved is empty when the variable was not set; it is then removed again rather than left
    // behind with an empty value.
    if (saved.empty()) {
        ::unsetenv("XDG_RUNTIME_DIR");
    } else {
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    }
    fs::remove_all(runtime);
}

} // namespace

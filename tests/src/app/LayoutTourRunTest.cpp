#include "tests/support/AppRunTest.h"
#include "tests/support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Look {
    const char* size;
    const char* language; // the name the test takes
    const char* locale;   // LANG: the app picks country and language from it
};

// The configurator and garage tour of tests/scripts/layout as a new user
// takes it, headless, at a screen size and in a language; every screen it
// dumps and shoots passes the layout check.
class LayoutTourRunTest : public Testing::AppRunTest, public ::testing::WithParamInterface<Look> {
protected:
    LayoutTourRunTest() : AppRunTest("bikeloft-layout") {}

    void SetUpRun() override { MakeReturningUserData(); }
};

TEST_P(LayoutTourRunTest, EveryScreenPassesTheLayoutCheck)
{
    const fs::path tour = SourcePath("tests/scripts/layout/tour.txt");
    ASSERT_FALSE(tour.empty());
    const fs::path shots = _folder / "shots";
    fs::create_directories(shots);
    std::vector<std::string> arguments = {"--dev", "--script", tour.string(), "--size", GetParam().size};
    const std::vector<std::string> standIns = StandInArguments();
    arguments.insert(arguments.end(), standIns.begin(), standIns.end());
    const auto run = RunApp(arguments, shots, GetParam().locale);
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    int screens = 0;
    for (const auto& entry : fs::directory_iterator(shots)) {
        screens += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_GE(screens, 5) << "the tour shoots every screen it visits";
    std::string report;
    for (const std::string& problem : Testing::CheckLayoutFolder(shots)) {
        report += problem + "\n";
    }
    KeepScreens(shots, "layout", std::string(GetParam().size) + "_" + GetParam().language);
    EXPECT_TRUE(report.empty()) << GetParam().size << " " << GetParam().language << ":\n" << report;
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, LayoutTourRunTest,
                         ::testing::Values(Look{"1280x720", "en", "en_GB.UTF-8"}, Look{"1024x768", "en", "en_GB.UTF-8"},
                                           Look{"1280x720", "de", "de_DE.UTF-8"},
                                           Look{"1024x768", "de", "de_DE.UTF-8"}),
                         [](const ::testing::TestParamInfo<Look>& aInfo) {
                             return std::string(aInfo.param.size) + "_" + aInfo.param.language;
                         });

} // namespace

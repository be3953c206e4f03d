#include "tests/src/app/AppLooks.h"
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

using Testing::Look;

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
    // Counts the pictures alone, since the dumps may lie in the same folder. Without the lower
    // bound, a run that shot nothing would give the layout check nothing to object to and could
    // pass.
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

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, LayoutTourRunTest, Testing::EveryLook(), Testing::LookName);

} // namespace

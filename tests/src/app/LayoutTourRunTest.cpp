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

    void SetUp() override
    {
        AppRunTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        fs::create_directories(_folder / "data");
        std::ofstream(_folder / "data" / "settings.json") << R"({"firstStartup": false})";
    }
};

TEST_P(LayoutTourRunTest, EveryScreenPassesTheLayoutCheck)
{
    const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path tour = fs::path(source) / "tests/scripts/layout/tour.txt";
    const fs::path shots = _folder / "shots";
    fs::create_directories(shots);
    const auto run =
        RunApp({"--dev", "--script", tour.string(), "--data-dir", (_folder / "data").string(), "--feeds-url",
                _stub->BaseUrl(), "--assets-url", _stub->BaseUrl(), "--size", GetParam().size},
               shots, GetParam().locale);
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

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, LayoutTourRunTest, Testing::EveryLook(), Testing::LookName);

} // namespace

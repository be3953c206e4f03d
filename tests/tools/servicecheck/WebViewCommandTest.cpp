/*
 * Runs the built services program as a separate process and checks the report it prints. Each
 * successful run's output is parsed into a list of traffic lines, and the tests compare positions
 * in that list to prove both presence and order. The dealer test also looks at the screenshot the
 * run writes, and the last test expects bad arguments to be refused through the exit code.
 */
#include "platform/render/Texture2D.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RuntimeTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The "traffic" of a run's report: the page's calls, the bridge's messages
// and their results, in order.
struct Traffic {
    std::vector<std::string> lines;

    // Where aLine stands first; End() when it is not there.
    std::ptrdiff_t At(const std::string& aLine) const
    {
        // A missing line gives the size of the list, the same as End(), so "At(x) < End()" means
        // that x is present.
        return std::find(lines.begin(), lines.end(), aLine) - lines.begin();
    }
    std::ptrdiff_t End() const { return static_cast<std::ptrdiff_t>(lines.size()); }
};

::testing::AssertionResult ReadTraffic(const std::string& aOutput, Traffic& aTraffic)
{
    // Parsing does not throw, so output that is no JSON becomes a failed assertion that shows the
    // text.
    const nlohmann::json report = nlohmann::json::parse(aOutput, nullptr, false);
    if (!report.is_object())
        return ::testing::AssertionFailure() << "no report in: " << aOutput;
    // A report without traffic gives an empty list, where each position equals End() and the
    // presence checks fail.
    aTraffic.lines = report.value("traffic", std::vector<std::string>{});
    return ::testing::AssertionSuccess();
}

// bikeloft-services webview as a user runs it: the dealer page on the real
// engine, a fixed location and the demo dealers.
class WebViewCommandTest : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        const char* binary = std::getenv("BIKELOFT_BINARY_DIR");
        // A fatal failure during SetUp keeps the test body from running, so no test starts without
        // a program.
        ASSERT_TRUE(binary);
        _program = fs::path(binary) / "tools/servicecheck/bikeloft-services";
        ASSERT_TRUE(fs::exists(_program));
        _folder = fs::temp_directory_path() / ("bikeloft-webview-command-" + std::to_string(getpid()));
        fs::create_directories(_folder);
    }
    void TearDown() override
    {
        fs::remove_all(_folder);
        RuntimeTest::TearDown();
    }

    Testing::RunResult Run(std::vector<std::string> aArguments)
    {
        // The data directory goes in front of the command and lies in the test's own folder, so
        // the runs of one test share it and TearDown removes it.
        aArguments.insert(aArguments.begin(), {"--data-dir", (_folder / "data").string()});
        return Testing::RunProgram(_program, aArguments, _folder / "stderr.txt");
    }

    fs::path _program;
    fs::path _folder;
};

TEST_F(WebViewCommandTest, FindDealersPrintsTheTrafficAndDrawsTheDealerList)
{
    const fs::path png = _folder / "out.png";
    const Testing::RunResult result = Run({"webview", "FindDealers", "--screenshot", png.string()});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    Traffic traffic;
    ASSERT_TRUE(ReadTraffic(result.Output, traffic));
    EXPECT_LT(traffic.At("call openPage(\"findDealers/False/52.37/4.9\");"), traffic.End());
    EXPECT_LT(traffic.At("message webbridge://search"), traffic.End());
    // These three checks form a chain. A missing line stands at End(), so the last one proves that
    // endData is there, and the earlier ones then prove the lines before it.
    EXPECT_LT(traffic.At("result position:NL 52.37 4.9"), traffic.At("call startData(\"dealers\");"));
    EXPECT_LT(traffic.At("call startData(\"dealers\");"), traffic.At("call endData(\"dealers\");"));
    EXPECT_LT(traffic.At("call endData(\"dealers\");"), traffic.End());

    // The page is not blank: the list's dark dealer names are drawn.
    std::shared_ptr<Render::Texture2D> image = Render::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    int dark = 0;
    // Each opaque pixel with all three channels below 60 adds one. Transparent pixels are left
    // out, as an empty picture could otherwise pass for dark text.
    for (const Render::Color32& pixel : image->GetPixels32())
        dark += pixel.a == 255 && pixel.r < 60 && pixel.g < 60 && pixel.b < 60;
    EXPECT_GT(dark, 2000);
}

TEST_F(WebViewCommandTest, ShopcraftListsTheBuiltInFeed)
{
    const Testing::RunResult result = Run({"webview", "Shopcraft"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    Traffic traffic;
    ASSERT_TRUE(ReadTraffic(result.Output, traffic));
    // The list is not empty: a chunk goes before the end.
    EXPECT_LT(traffic.At("message webbridge://requestdata?type=shopCraftsOverview"),
              traffic.At("call onDataDownload(\"shopCraftsOverview\", ..., 0);"));
    // The first onDataDownload line found has to stand before endData, and endData before the end
    // of the list, so the feed delivered something and was closed.
    EXPECT_LT(traffic.At("call onDataDownload(\"shopCraftsOverview\", ..., 0);"),
              traffic.At("call endData(\"shopCraftsOverview\");"));
    EXPECT_LT(traffic.At("call endData(\"shopCraftsOverview\");"), traffic.End());
}

TEST_F(WebViewCommandTest, RefusesUnknownStatesAndBadPlaces)
{
    // One case has an unknown state, one a latitude beyond 90 degrees and one a longitude that is
    // no number. The last argument is printed on failure to tell them apart.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"webview", "Home"},
                                               {"webview", "FindDealers", "--latitude", "91"},
                                               {"webview", "FindDealers", "--longitude", "x"}}) {
        EXPECT_EQ(Run(arguments).ExitCode, 2) << arguments.back();
    }
}

} // namespace

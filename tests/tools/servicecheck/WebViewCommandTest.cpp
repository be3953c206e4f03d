#include "platform/render/Texture2D.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RuntimeTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// bikeloft-services webview as a user runs it: the dealer page on the real
// engine, a fixed location and the demo dealers.
class WebViewCommandTest : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        const char* binary = std::getenv("BIKELOFT_BINARY_DIR");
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
    const nlohmann::json report = nlohmann::json::parse(result.Output, nullptr, false);
    ASSERT_TRUE(report.is_object()) << result.Output;
    const std::vector<std::string> traffic = report.value("traffic", std::vector<std::string>{});
    auto at = [&](const std::string& aLine) {
        return std::find(traffic.begin(), traffic.end(), aLine) - traffic.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(traffic.size());
    EXPECT_LT(at("call openPage(\"findDealers/False/52.37/4.9\");"), end);
    EXPECT_LT(at("message webbridge://search"), end);
    EXPECT_LT(at("result position:NL 52.37 4.9"), at("call startData(\"dealers\");"));
    EXPECT_LT(at("call startData(\"dealers\");"), at("call endData(\"dealers\");"));
    EXPECT_LT(at("call endData(\"dealers\");"), end);

    // The page is not blank: the list's dark dealer names are drawn.
    std::shared_ptr<Render::Texture2D> image = Render::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    int dark = 0;
    for (const Render::Color32& pixel : image->GetPixels32())
        dark += pixel.a == 255 && pixel.r < 60 && pixel.g < 60 && pixel.b < 60;
    EXPECT_GT(dark, 2000);
}

TEST_F(WebViewCommandTest, ShopcraftListsTheBuiltInFeed)
{
    const Testing::RunResult result = Run({"webview", "Shopcraft"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    const nlohmann::json report = nlohmann::json::parse(result.Output, nullptr, false);
    ASSERT_TRUE(report.is_object()) << result.Output;
    const std::vector<std::string> traffic = report.value("traffic", std::vector<std::string>{});
    auto at = [&](const std::string& aLine) {
        return std::find(traffic.begin(), traffic.end(), aLine) - traffic.begin();
    };
    // The list is not empty: a chunk goes before the end.
    EXPECT_LT(at("message webbridge://requestdata?type=shopCraftsOverview"),
              at("call onDataDownload(\"shopCraftsOverview\", ..., 0);"));
    EXPECT_LT(at("call onDataDownload(\"shopCraftsOverview\", ..., 0);"), at("call endData(\"shopCraftsOverview\");"));
    EXPECT_LT(at("call endData(\"shopCraftsOverview\");"), static_cast<std::ptrdiff_t>(traffic.size()));
}

TEST_F(WebViewCommandTest, RefusesUnknownStatesAndBadPlaces)
{
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"webview", "Home"},
                                               {"webview", "FindDealers", "--latitude", "91"},
                                               {"webview", "FindDealers", "--longitude", "x"}}) {
        EXPECT_EQ(Run(arguments).ExitCode, 2) << arguments.back();
    }
}

} // namespace

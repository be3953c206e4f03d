/*
 * Runs the built bikeloft-server as a separate program and judges it from outside, by exit code,
 * printed output and the image it writes. The tests skip themselves when the program or the demo
 * content has not been built. For the render test a ContentStub in the test process serves the
 * asset bundles, so it has to keep running until the last program run has ended.
 */
#include "src/renderserver/ServerRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFolder.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Testing::RunProgram;
using Testing::RunResult;

class ServerExecutableTest : public Engine::Testing::RuntimeTest {
protected:
    ServerExecutableTest() : RuntimeTest(&ServerRuntime::AddLayers) {}

    void SetUp() override
    {
        // The environment variable wins over the path fixed at build time, so the same test binary
        // can be pointed at another build folder.
        const char* binary = std::getenv("BIKELOFT_BINARY_DIR");
        _build = binary ? fs::path(binary) : fs::path(RENDERSERVER_BINARY_DIR);
        _program = _build / "apps/bikeloft-server/bikeloft-server";
        if (!fs::exists(_program)) {
            // The skip leaves SetUp() at once and the test body does not run. TearDown() still
            // does, with _folder empty.
            GTEST_SKIP() << "bikeloft-server is not built";
        }
        _folder = Testing::MakeTestFolder("bikeloft-server-run");
    }
    void TearDown() override
    {
        fs::remove_all(_folder);
        RuntimeTest::TearDown();
    }

    // Waits for the program to end. Its error output goes to a file in the test folder and is
    // removed with it.
    RunResult Run(const std::vector<std::string>& aArguments)
    {
        return RunProgram(_program, aArguments, _folder / "stderr.txt");
    }

    fs::path _build;
    fs::path _program;
    fs::path _folder;
};

TEST_F(ServerExecutableTest, TheHelpAndBadCommandLines)
{
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Output.find("--render-once"), std::string::npos);
    EXPECT_NE(help.Output.find("--data-dir DIR"), std::string::npos);
    // Each line breaks one rule. For example, 70000 is above the highest port, 65535;
    // --render-once comes once without --bike and once without --out; and --bike comes without
    // --render-once. Exit code 2 stands for a bad command line, apart from the 1 of a failed
    // render.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--port", "70000"},
                                               {"--port"},
                                               {"--unknown"},
                                               {"--render-once", "--out", "x.jpg"},
                                               {"--render-once", "--bike", "VN700"},
                                               {"--bike", "VN700"},
                                               {"--render-timeout", "-1"},
                                               {"--instance", "a/b"},
                                               {"--anti-aliasing", "3"}}) {
        EXPECT_EQ(Run(arguments).ExitCode, 2) << arguments[0];
    }
}

// The main job: the server on the built-in demo content renders a product image.
TEST_F(ServerExecutableTest, TheServerOnTheDemoContentRendersAProductImageOnce)
{
    const fs::path assets = fs::path(RENDERSERVER_DEMO_CONTENT_DIR) / "assetbundles";
    if (!fs::exists(assets / "v1.2/assetfilesmanifest.json")) {
        GTEST_SKIP() << "the demo content is not built";
    }
    ContentStub stub(assets);
    ASSERT_TRUE(stub.Start());
    // The test does not create the "out" folder, so the program has to.
    const fs::path image = _folder / "out" / "sample.jpg";
    const RunResult run =
        Run({"--render-once", "--bike", "2024-VN700", "--out", image.string(), "--data-dir",
             (_folder / "data").string(), "--assets-url", stub.BaseUrl(), "--fallback-feeds", "--quiet"});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("Render server ready"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("Rendered " + image.string()), std::string::npos) << run.Output;

    const auto picture = Render::Texture2D::LoadFromFile(image.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), 1280);
    EXPECT_EQ(picture->GetHeight(), 720);
    // Not blank: the bike and its showroom give a picture of many tones.
    double sum = 0.0;
    double squares = 0.0;
    const auto& pixels = picture->GetPixels32();
    for (const auto& pixel : pixels) {
        // The weights add up to 1, so the luminance stays on the scale of the colour channels.
        const double luminance = 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
        sum += luminance;
        squares += luminance * luminance;
    }
    const double mean = sum / static_cast<double>(pixels.size());
    // Standard deviation as the root of the mean square minus the squared mean. Half the pixels at
    // 100 and half at 140 give 14800 - 14400 = 400, so 20, which passes; a picture of one tone
    // gives 0.
    EXPECT_GT(std::sqrt(squares / static_cast<double>(pixels.size()) - mean * mean), 15.0);

    // The command line is well formed, so the unknown bike is found out only during the run: exit
    // code 1, and no image file left behind.
    const RunResult unknown =
        Run({"--render-once", "--bike", "NOPE1", "--out", (_folder / "x.jpg").string(), "--data-dir",
             (_folder / "data").string(), "--assets-url", stub.BaseUrl(), "--fallback-feeds", "--quiet"});
    EXPECT_EQ(unknown.ExitCode, 1);
    EXPECT_FALSE(fs::exists(_folder / "x.jpg"));
    stub.Stop();
}

} // namespace

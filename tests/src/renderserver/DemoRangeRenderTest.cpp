/*
 * Renders bikes from the built demo content through a complete server and judges the finished
 * pictures. SetUp serves the asset bundles from a local stub and skips the test when the content
 * or the graphics are missing. A test then calls StartServer, after which Render can be called; it
 * sends one request, waits for it and decodes the image. Bundles and web client outlive a single
 * runner, so TearDown clears them itself.
 */
#include "tests/src/renderserver/ScenarioFixture.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/renderserver/ServerRunner.h"

namespace {

using namespace ServerTesting;

// The whole server on the built demo content, as the executable runs it.
class DemoRangeRenderTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        _assets = fs::path(RENDERSERVER_DEMO_CONTENT_DIR) / "assetbundles";
        if (!fs::exists(_assets / "v1.2/assetfilesmanifest.json")) {
            // A skip returns from SetUp, but TearDown still runs; _stub is then null, which is why
            // it is tested there.
            GTEST_SKIP() << "the demo content is not built";
        }
        std::string error;
        if (!ServerRunner::InitGraphics(error)) {
            GTEST_SKIP() << error;
        }
        _stub = std::make_unique<ContentStub>(_assets);
        ASSERT_TRUE(_stub->Start());
    }

    void TearDown() override
    {
        // The runner goes first because it uses the web client, the loaded bundles and the stub
        // that are taken down after it.
        _runner.reset();
        Net::WebClient::Shutdown();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        if (_stub) {
            _stub->Stop();
        }
        ServerTest::TearDown();
    }

    std::vector<std::string> Range() const
    {
        std::vector<std::string> bikes;
        auto* data = ApplicationFacade::GetInstance()->Retrieve<ProductDataProxy>();
        for (const auto& segment : data ? data->GetSegments() : ProductDataProxy::SegmentList{}) {
            for (const auto& model : segment ? segment->Models : ProductDataProxy::ModelList{}) {
                const int year = model->ModelDetails ? model->ModelDetails->ProductModelYear : 0;
                // The id joins year and code, as in 2024-VN700. A model without details gets the
                // year 0.
                bikes.push_back(std::to_string(year) + "-" + model->Code);
            }
        }
        return bikes;
    }

    void StartServer()
    {
        ServerMainScene::Options options;
        options.Settings.ChannelEnabled = false;
        options.Settings.AssetBase = _stub->BaseUrl();
        options.Settings.OutputFolder = _dataFolder / "renders";
        options.ForceFallbackFeeds = true;
        options.DebugLogs = false;
        options.WriteLogsToFile = false;
        _runner = std::make_unique<ServerRunner>();
        _runner->Start(options);
        // A failed wait returns only from this method, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(_runner->WaitUntilReady(300.0)) << AllLog();
        _runner->GetChannel()->SetConnected(true);
    }

    // Gives null when the render did not finish, has no stored image or cannot be decoded, so
    // callers test the pointer first.
    std::shared_ptr<Render::Texture2D> Render(const std::string& aBike, const std::string& aFormat = "160x90")
    {
        auto request = MakeRequest(aBike);
        request->Format = aFormat;
        const ServerRunner::RenderResult result = _runner->Render(request, 60.0);
        EXPECT_TRUE(result.Done) << aBike << ": " << result.Message;
        const auto bytes = result.Done ? _runner->GetChannel()->GetImage(result.Id) : std::nullopt;
        return bytes ? Render::Texture2D::LoadFromBytes(*bytes) : nullptr;
    }

    fs::path _assets;
    std::unique_ptr<ContentStub> _stub;
    std::unique_ptr<ServerRunner> _runner;
};

TEST_F(DemoRangeRenderTest, EveryBikeOfTheRangeLeavesNoTraceInTheNextImage)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());

    const std::vector<std::string> range = Range();
    ASSERT_GT(range.size(), 2u);
    // Each bike of the range twice in a row, then the next: the image after a
    // change of bike equals that bike's second image.
    for (std::size_t i = 0; i <= range.size(); ++i) {
        const std::string& bike = range[i % range.size()];
        const auto afterChange = Render(bike);
        const auto again = Render(bike);
        ASSERT_TRUE(afterChange && again) << bike;
        EXPECT_LT(MeanDifference(*afterChange, *again), JPEG_NOISE)
            << bike << " after " << range[(i + range.size() - 1) % range.size()];
    }
}

// The product shot keeps detail in its darkest parts (tyres, seat, engine):
// in the middle of the picture, where the default view shows the bike, next
// to no pixel is crushed to black.
TEST_F(DemoRangeRenderTest, TheProductShotKeepsDetailInItsDarkestParts)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    const auto image = Render("2024-VN700", "320x180");
    ASSERT_TRUE(image);
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    int pixels = 0;
    int black = 0;
    // At 320x180 this covers x 128 to 207 and y 36 to 143, or 8640 pixels, of which at most 129
    // may be black.
    for (int y = height / 5; y < height * 4 / 5; ++y) {
        for (int x = width * 2 / 5; x < width * 13 / 20; ++x) {
            const Render::Color32 pixel = image->GetPixel32(x, y);
            ++pixels;
            // Integer division rounds down, so a channel sum of up to 20 counts as black.
            black += (pixel.r + pixel.g + pixel.b) / 3 <= 6 ? 1 : 0;
        }
    }
    EXPECT_LT(static_cast<double>(black) / pixels, 0.015) << black << " of " << pixels << " pixels at black";
}

} // namespace

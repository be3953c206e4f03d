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
                bikes.push_back(std::to_string(year) + "-" + model->Code);
            }
        }
        return bikes;
    }

    std::shared_ptr<Render::Texture2D> Render(const std::string& aBike)
    {
        auto request = MakeRequest(aBike);
        request->Format = "160x90";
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
    ServerMainScene::Options options;
    options.Settings.ChannelEnabled = false;
    options.Settings.AssetBase = _stub->BaseUrl();
    options.Settings.OutputFolder = _dataFolder / "renders";
    options.ForceFallbackFeeds = true;
    options.DebugLogs = false;
    options.WriteLogsToFile = false;
    _runner = std::make_unique<ServerRunner>();
    _runner->Start(options);
    ASSERT_TRUE(_runner->WaitUntilReady(300.0)) << AllLog();
    _runner->GetChannel()->SetConnected(true);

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

} // namespace

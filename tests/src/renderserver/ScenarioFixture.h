#pragma once

#include "tests/src/renderserver/ServerTestFixture.h"

#include "src/renderserver/ServerMainScene.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/content/AssetBundle.h"
#include "platform/net/WebClient.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Texture2D.h"
#include "platform/engine/Screen.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>

namespace ServerTesting {

namespace fs = std::filesystem;

inline nlohmann::json ReadJson(const fs::path& aFile)
{
    std::ifstream in(aFile);
    return nlohmann::json::parse(in, nullptr, false);
}

inline void WriteJson(const fs::path& aFile, const nlohmann::json& aJson)
{
    fs::create_directories(aFile.parent_path());
    std::ofstream(aFile) << aJson.dump(1);
}

// The built-in demo catalogue cut down to the two fixture segments and their
// one model each, with the fixture bike mapping: the content root of a
// server whose bundles are the fixture bundles.
inline void WriteFixtureContent(const fs::path& aTarget)
{
    const char* sourceDir = std::getenv("BIKELOFT_SOURCE_DIR");
    const fs::path source =
        fs::path(sourceDir ? sourceDir : RENDERSERVER_SOURCE_DIR) / "content/Segments/Global/Resources/Data";
    const fs::path target = aTarget / "Segments/Global/Resources/Data";
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    const std::set<std::string> segmentNames = {"Vintaro", "Circuita"};
    const std::set<std::string> segmentKeys = {"vintaro", "circuita"};
    const std::set<std::string> models = {"VN700", "CR500"};

    nlohmann::json appData = ReadJson(source / "appdata.json");
    nlohmann::json segments = nlohmann::json::array();
    for (const auto& segment : appData["segments"]) {
        if (segmentNames.count(segment.value("name", ""))) {
            segments.push_back(segment);
        }
    }
    appData["segments"] = segments;
    WriteJson(target / "appdata.json", appData);

    const fs::path feed = target / "fallback/v4.0/zor-prod-eu/en/segments/index.json";
    nlohmann::json catalogue = ReadJson(feed);
    nlohmann::json kept = nlohmann::json::array();
    for (auto segment : catalogue["Segment"]) {
        if (!segmentKeys.count(segment.value("Key", ""))) {
            continue;
        }
        nlohmann::json segmentModels = nlohmann::json::array();
        for (const auto& model : segment["Models"]) {
            if (models.count(model.value("ProductModelCode", ""))) {
                segmentModels.push_back(model);
            }
        }
        segment["Models"] = segmentModels;
        kept.push_back(segment);
    }
    catalogue["Segment"] = kept;
    WriteJson(feed, catalogue);
    WriteJson(target / "fallback/v4.0/app/bikemapping.json",
              ReadJson(fs::path(RENDERSERVER_TEST_FIXTURES) / "bikemapping.json"));
}

// A whole render server on the fixture content: real start-up, asset
// downloads from a content-network stand-in, scene and model preload,
// headless rendering.
class ScenarioTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        if (!Render::GraphicsDevice::IsReady() && !Render::GraphicsDevice::InitHeadless()) {
            GTEST_SKIP() << "no headless graphics device";
        }
        Engine::Screen::SetSize(64, 36);
        WriteFixtureContent(_dataFolder / "content");
        ResourceLoader::SetContentRoot(_dataFolder / "content");
        _stub = std::make_unique<ContentStub>(RENDERSERVER_TEST_ASSETS);
        ASSERT_TRUE(_stub->Start());
    }

    void TearDown() override
    {
        _recorder.reset();
        StopServer();
        Net::WebClient::Shutdown();
        // Loaded bundles outlive the engine's reset; the next test loads its own.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        if (_stub) {
            _stub->Stop();
        }
        ServerTest::TearDown();
    }

    // Starts the server and steps until it is ready.
    void StartReadyServer(bool aWithChannel = false)
    {
        StartServer(aWithChannel);
        ASSERT_TRUE(StepUntil([this] { return Server() && Server()->IsReady(); }, 3000)) << AllLog();
        if (!aWithChannel) {
            Channel()->SetConnected(true);
        }
    }

    // The server on the stand-in's content; it starts on the next frame.
    void StartServer(bool aWithChannel = false)
    {
        ServerMainScene::RegisterComponents();
        ServerMainScene::CreateMainCamera();
        ServerHarness* server = CreateServer();
        server->ForceFallbackFeeds = true;
        server->Settings.AssetBase = _stub->BaseUrl();
        server->Settings.FeedBase = "http://127.0.0.1:9/";
        server->Settings.RenderTimeoutSeconds = 20.0;
        if (aWithChannel) {
            server->Settings.ChannelEnabled = true;
            server->Settings.Host = "127.0.0.1";
            server->Settings.Port = 0;
        }
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
    }

    // Submits through the channel proxy and steps until the request has ended.
    RenderJobStatus RenderAndWait(const std::shared_ptr<RenderRequestVO>& aRequest, std::string* aId = nullptr)
    {
        const WebSocketProxy::SubmitResult submitted = Channel()->Submit(aRequest);
        EXPECT_TRUE(submitted.Accepted) << submitted.Message;
        if (aId) {
            *aId = submitted.Id;
        }
        RenderJobStatus status;
        StepUntil(
            [&] {
                status = Channel()->GetStatus(submitted.Id).value_or(RenderJobStatus{});
                return status.State != RenderJob::State::QUEUED && status.State != RenderJob::State::RENDERING;
            },
            1200);
        return status;
    }

    std::shared_ptr<Render::Texture2D> ImageOf(const std::string& aId) const
    {
        const auto bytes = Channel()->GetImage(aId);
        return bytes ? Render::Texture2D::LoadFromBytes(*bytes) : nullptr;
    }

    // Share of pixels of a red hue (red more than twice green and blue),
    // lit or in shade: the fixture bike's red tank from whichever side the
    // camera sees it.
    static double RedShare(const Render::Texture2D& aImage)
    {
        int red = 0;
        for (const auto& pixel : aImage.GetPixels32()) {
            if (pixel.r >= 32 && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b) {
                ++red;
            }
        }
        return static_cast<double>(red) / static_cast<double>(aImage.GetPixels32().size());
    }

    std::unique_ptr<ContentStub> _stub;
    std::unique_ptr<NotificationRecorder> _recorder;
};

// Mean absolute difference of two images of one size, 0 (equal) to 1; 1 for different sizes.
inline double MeanDifference(const Render::Texture2D& aLeft, const Render::Texture2D& aRight)
{
    const auto& left = aLeft.GetPixels32();
    const auto& right = aRight.GetPixels32();
    if (left.size() != right.size() || left.empty()) {
        return 1.0;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        sum += std::abs(left[i].r - right[i].r) + std::abs(left[i].g - right[i].g) + std::abs(left[i].b - right[i].b);
    }
    return sum / (3.0 * 255.0 * static_cast<double>(left.size()));
}

// Images of one view taken twice differ by the JPEG coding at most.
constexpr double JPEG_NOISE = 0.01;

} // namespace ServerTesting

// A headless core application loads bikes end to end: the asset manager fetches
// the fixture bundles from a content-network stand-in, the model-load flow
// assembles them, and a camera renders what stands on screen.

#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/StepUntil.h"
#include "ModelTestSupport.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/resources/ResourceLoader.h"

#include "tests/support/EngineLogCapture.h"
#include "tests/support/NotificationRecorder.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/net/WebClient.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "tests/support/HeadlessDevice.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace ModelTest;
namespace fs = std::filesystem;

namespace {

// Adds nothing to CoreBehaviour; it gives the scenario a type of its own to attach to a game
// object, which is what starts the application.
class ScenarioBehaviour : public CoreBehaviour {};

// The year has to match the modelYears of kBikeMapping, or the model would have no mapping.
std::shared_ptr<ModelVO> MakeModel(const std::string& aCode)
{
    return CatalogueTest::Model(aCode, 2024, -1.0f); // no prices
}

} // namespace

// Runs the real application against a local content server. SetUp leaves the manifests loaded,
// both bundles downloaded and the recorder empty, so a test deals with model loading only.
// Notifications arrive over several frames, so each load has to be awaited before its result is
// read.
class ModelLoadScenarioTest : public Engine::Testing::RuntimeTest {
protected:
    ModelLoadScenarioTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    // Shared by the screen, the render target and the read-back image, so that screen points can
    // be used as pixel positions.
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override
    {
        ASSERT_TRUE(Testing::StartHeadlessDevice());
        Engine::Screen::SetSize(kWidth, kHeight);
        // Capturing starts before the application does, so lines logged during startup are
        // included.
        _log.emplace();

        // Process id and test name keep runs side by side out of each other's folders; remove_all
        // clears what an earlier run with the same id may have left.
        _base = fs::temp_directory_path() / ("bikeloft-model-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_base);
        fs::create_directories(_base / "data");
        fs::create_directories(_base / "served");
        fs::copy(BundleFolder(), _base / "served" / "v1.2", fs::copy_options::recursive);
        // The fixture bundles lie below a Linux folder, so the platform is set to match before the
        // application starts.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        Engine::Application::SetPersistentDataPath((_base / "data").string());
        _stub = std::make_unique<ContentStub>(_base / "served");
        ASSERT_TRUE(_stub->Start());

        // Attaching the behaviour and stepping one frame brings the application up; the facade and
        // proxies fetched below are asserted because everything after depends on them.
        Engine::GameObject::Create("Application")->AddComponent<ScenarioBehaviour>();
        Engine::Player::Step();
        _facade = ApplicationFacade::GetInstance();
        ASSERT_TRUE(_facade);
        _manager = _facade->Retrieve<AssetManagerProxy>();
        _proxy = _facade->Retrieve<ModelLoaderProxy>();
        ASSERT_TRUE(_manager && _proxy);
        // Has to come before LoadManifests, which would otherwise not ask the local stub.
        _manager->SetServerPath(_stub->BaseUrl());

        // The catalogue and the mapping as the feeds would leave them.
        _facade->Retrieve<AssetMappingProxy>()->OnDataLoaded("bikemapping", FeedTypes{}, kBikeMapping);
        auto segment = std::make_shared<SegmentVO>();
        segment->Models = {MakeModel("TST"), MakeModel("DEP")};
        _facade->Retrieve<ProductDataProxy>()->GetSegments().push_back(segment);

        // Created before the manifests are requested, because the wait below looks for
        // MANIFEST_LOADED among the recorded notifications.
        _recorder.emplace(*_facade);
        _manager->LoadManifests();
        ASSERT_TRUE(StepUntil([this] { return _recorder->Has(AssetManagerNotes::MANIFEST_LOADED); }))
            << _recorder->Dump();
        // Fetches both bundles up front under a notification name of the test's own, so the wait
        // cannot be confused with an answer to a model load.
        auto download = std::make_shared<AssetManagerRequest>();
        download->Type = AssetManagerRequest::RequestType::DOWNLOAD;
        download->AssetBundleNames = {"bike", "deps"};
        download->CompleteNotification = std::make_shared<Mvc::Notification>("Test.Downloaded");
        _facade->SendNotification(AssetManagerNotes::ADD_REQUEST, download);
        ASSERT_TRUE(StepUntil([this] { return _recorder->Has("Test.Downloaded"); })) << _recorder->Dump();
        // Leaves the tests an empty list, so the first LOADING_FINISH they see belongs to their
        // own load.
        _recorder->Clear();
    }

    void TearDown() override
    {
        _recorder.reset();
        // The client is shut down before the server it talks to is stopped.
        Net::WebClient::Shutdown();
        // The stub is still null when an assertion ended SetUp early, and TearDown runs all the
        // same.
        if (_stub) {
            _stub->Stop();
        }
        RuntimeTest::TearDown();
        _log.reset();
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, so cleanup cannot
        // fail a test.
        fs::remove_all(_base, ec);
    }

    // Frames, with real time for the network, until aDone holds.
    static bool StepUntil(const std::function<bool()>& aDone, double aSeconds = 20.0)
    {
        return Engine::Testing::StepUntil(aDone, aSeconds);
    }

    // Sends a request and steps until one more LOADING_FINISH than before is recorded. Counting
    // matters for a second load in the same test: the first one's entry is still in the list, so a
    // plain Has would return at once. A failed load ends with LOADING_FINISH too, so true means
    // finished, not that the model stands; the tests check the bike separately.
    bool LoadAndWait(const std::string& aName, const Mvc::Body& aBody)
    {
        const int before = _recorder->Count(CoreNotes::LOADING_FINISH);
        _facade->SendNotification(aName, aBody);
        return StepUntil([&] { return _recorder->Count(CoreNotes::LOADING_FINISH) > before; });
    }

    // Each match overwrites the one before, so the latest wins; null when no notification of that
    // name was recorded.
    std::shared_ptr<ModelConfigVO> BodyOfLast(const std::string& aName) const
    {
        std::shared_ptr<ModelConfigVO> config;
        for (const auto& note : _recorder->GetNotifications()) {
            if (note.GetName() == aName) {
                config = note.GetBody().Record<ModelConfigVO>();
            }
        }
        return config;
    }

    // One frame of a camera looking at the bike from the front, read back.
    std::shared_ptr<Render::Texture2D> RenderBike()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Studio Camera");
        object->GetTransform()->SetPosition({0.0f, 0.0f, -5.0f});
        auto* camera = object->AddComponent<Render::Camera>();
        camera->SetOrthographic(true);
        // The size is half the visible height: 4 world units over 48 rows make 12 pixels a unit.
        // The points at x = -1 and x = 1 therefore fall 12 pixels either side of the centre, near
        // columns 20 and 44 on row 24.
        camera->SetOrthographicSize(2.0f);
        camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Render::Color(0, 0, 0, 1));
        auto target = Render::RenderTexture::Make(kWidth, kHeight, 24, 1);
        camera->SetTargetTexture(target);
        // The aspect is taken anew after the target is set, so it follows the 64 by 48 texture.
        camera->ResetAspect();
        EXPECT_TRUE(camera->Render());
        // ReadPixels copies from the active render texture, so the target is made active around
        // the read and released right after.
        Render::RenderTexture::SetActive(target);
        auto image = Render::Texture2D::Create(kWidth, kHeight, Render::TextureFormat::RGB24);
        image->ReadPixels(0, 0, kWidth, kHeight, 0, 0);
        Render::RenderTexture::SetActive(nullptr);
        // Taken while the target is still attached, so both points are in pixels of the returned
        // image. They stay valid until the next RenderBike call replaces them.
        _frameAt = camera->WorldToScreenPoint({-1.0f, 0.0f, 0.0f});
        _tankAt = camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
        camera->SetTargetTexture(nullptr);
        // Removed at once, so a second call in the same test does not find an old camera in the
        // scene.
        Engine::DestroyImmediate(object);
        return image;
    }

    // Compares red, green and blue with a tolerance of 3 each and ignores alpha: an expected 255
    // accepts 252 to 255, an expected 0 accepts 0 to 3. The position is cut to whole pixels, and
    // on failure the message gives the point and the colour found there.
    static ::testing::AssertionResult PixelIs(const Render::Texture2D& aImage, const glm::vec3& aAt,
                                              const Render::Color32& aExpected)
    {
        const Render::Color32 actual = aImage.GetPixel32(static_cast<int>(aAt.x), static_cast<int>(aAt.y));
        auto near = [](int aLeft, int aRight) { return std::abs(aLeft - aRight) <= 3; };
        if (near(actual.r, aExpected.r) && near(actual.g, aExpected.g) && near(actual.b, aExpected.b)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "at (" << aAt.x << ", " << aAt.y << ") got (" << int(actual.r) << ", "
                                             << int(actual.g) << ", " << int(actual.b) << ")";
    }

    std::optional<Engine::Testing::EngineLogCapture> _log;
    fs::path _base;
    std::unique_ptr<ContentStub> _stub;
    // This pointer and the two proxies below are borrowed: the proxies come from the facade and
    // must not be deleted here.
    ApplicationFacade* _facade = nullptr;
    AssetManagerProxy* _manager = nullptr;
    ModelLoaderProxy* _proxy = nullptr;
    std::optional<NotificationRecorder> _recorder;
    glm::vec3 _frameAt{0.0f};
    glm::vec3 _tankAt{0.0f};
};

TEST_F(ModelLoadScenarioTest, AModelLoadedByCodeStandsOnScreenInItsColour)
{
    ASSERT_TRUE(LoadAndWait(ModelNotes::REQUEST_LOAD_MODEL, std::string("TST"))) << _recorder->Dump();
    const auto names = _recorder->GetNames();
    // Index of the first occurrence, or the list's size when the name is absent. An absent name
    // would thus sort last and fail the comparison with its successor; the last name in the chain,
    // LOADING_FINISH, has none, but LoadAndWait has already seen it.
    auto position = [&names](const std::string& aName) {
        return std::find(names.begin(), names.end(), aName) - names.begin();
    };
    EXPECT_LT(position(CoreNotes::LOADING_START_FORCED), position(ModelNotes::ASSET_BUNDLES_CACHED));
    EXPECT_LT(position(ModelNotes::ASSET_BUNDLES_CACHED), position(ModelNotes::MODEL_LOADED));
    EXPECT_LT(position(ModelNotes::MODEL_LOADED), position(ModelNotes::REQUEST_UPDATE_CONFIGURATION));
    EXPECT_LT(position(ModelNotes::REQUEST_UPDATE_CONFIGURATION), position(CoreNotes::LOADING_FINISH));
    ASSERT_TRUE(_proxy->GetCurrentBike());
    EXPECT_EQ(_proxy->GetCurrentBike()->GetName(), "TST");

    auto image = RenderBike();
    // One point lies on the frame and one on the tank, so a colour that reached only the frame's
    // material or only the choice of tank would be noticed.
    EXPECT_TRUE(PixelIs(*image, _frameAt, Render::Color32(255, 0, 0, 255)));
    EXPECT_TRUE(PixelIs(*image, _tankAt, Render::Color32(255, 0, 0, 255)));
    // A point near the corner shows the camera's black background, which proves that the red is
    // the bike and not a filled image.
    EXPECT_TRUE(PixelIs(*image, {2.0f, kHeight - 2.0f, 0.0f}, Render::Color32(0, 0, 0, 255)));

    // The configuration that came back, now in blue, is loaded again.
    auto config = BodyOfLast(ModelNotes::REQUEST_UPDATE_CONFIGURATION);
    ASSERT_TRUE(config);
    // A load by code leaves the colour unset, so this is the first explicit choice; the frame has
    // to change its material and the tank its template.
    config->ModelColor = "blue";
    ASSERT_TRUE(LoadAndWait(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG, config)) << _recorder->Dump();
    image = RenderBike();
    EXPECT_TRUE(PixelIs(*image, _frameAt, Render::Color32(0, 0, 255, 255)));
    EXPECT_TRUE(PixelIs(*image, _tankAt, Render::Color32(0, 0, 255, 255)));
}

TEST_F(ModelLoadScenarioTest, AnotherModelReleasesThePreviousBundlesAndAClearReleasesWithDependencies)
{
    ASSERT_TRUE(LoadAndWait(ModelNotes::REQUEST_LOAD_MODEL, std::string("TST"))) << _recorder->Dump();
    EXPECT_TRUE(_manager->HasCachedBundleByName("bike"));
    // The same model again keeps its bundles loaded.
    ASSERT_TRUE(LoadAndWait(ModelNotes::REQUEST_LOAD_MODEL, std::string("TST"))) << _recorder->Dump();
    // The captured log keeps growing, so this check has to stand before DEP is loaded, which does
    // release the bundle.
    EXPECT_FALSE(_log->Contains(Engine::LogType::Log, "ClearAssetBundleCache called: bike"));

    ASSERT_TRUE(LoadAndWait(ModelNotes::REQUEST_LOAD_MODEL, std::string("DEP"))) << _recorder->Dump();
    // Switching models releases the old bundle without its dependencies but with its references
    // forced; the explicit clear further down differs in that it includes the dependencies.
    EXPECT_TRUE(
        _log->Contains(Engine::LogType::Log,
                       "ClearAssetBundleCache called: bike - aClearDependencies: False - aForceClearReferences: True"));
    EXPECT_FALSE(_manager->HasCachedBundleByName("bike"));
    EXPECT_EQ(_proxy->GetCurrentBike()->GetName(), "DEP");

    _facade->SendNotification(ModelNotes::REQUEST_CLEAR_MODEL_ASSETS);
    EXPECT_TRUE(
        _log->Contains(Engine::LogType::Log,
                       "ClearAssetBundleCache called: deps - aClearDependencies: True - aForceClearReferences: True"));
    EXPECT_FALSE(_manager->HasCachedBundleByName("deps"));
}

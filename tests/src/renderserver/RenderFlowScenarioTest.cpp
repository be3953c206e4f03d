/*
 * Takes a render server from start to finished images on test content and checks job states,
 * pictures, log lines and the engine's scenes. A test first prepares the content or its faults,
 * since the server fetches them while starting, then starts the server and submits requests,
 * stepping it until they end. Scenes, camera and bundle limits are reached through static calls
 * and outlast a single request, so several tests render twice to see what the first request leaves
 * behind.
 */
#include "tests/src/renderserver/ScenarioFixture.h"

#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

#include "platform/content/BundleArchive.h"
#include "platform/engine/Rotation.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

#include <cmath>

namespace {

using namespace ServerTesting;

// An empty format or camera counts as not given: the picture is then 1280x720 and the camera takes
// its default target.
std::shared_ptr<RenderRequestVO> Request(const std::string& aBikeId, const std::string& aFormat = "",
                                         const std::string& aCamera = "")
{
    auto request = MakeRequest(aBikeId);
    request->Format = aFormat;
    request->Camera = aCamera;
    return request;
}

class RenderFlowScenarioTest : public ScenarioTest {
protected:
    // The stand-in serves the test assets with aBundle (a path below them)
    // replaced by bytes that are no bundle.
    void ServeWithDamagedBundle(const std::string& aBundle)
    {
        // The damage is done to a copy in the test's data folder, so the shared test assets stay
        // whole for other tests.
        const fs::path assets = _dataFolder / "assets";
        fs::copy(RENDERSERVER_TEST_ASSETS, assets, fs::copy_options::recursive);
        // The file keeps its name and place, so the manifest still leads to it, but it now holds
        // just 16 bytes.
        std::ofstream(assets / aBundle, std::ios::binary | std::ios::trunc) << "no bundle at all";
        // Call this before the server starts: it stops the stub that a running server would be
        // downloading from.
        _stub->Stop();
        _stub = std::make_unique<ContentStub>(assets);
        ASSERT_TRUE(_stub->Start());
    }

    // The server starts, cannot become ready and says why, naming aReason.
    void ExpectReadinessFailure(const std::string& aReason)
    {
        StartServer();
        // Server() is checked before use, so a step without a server counts as not there yet. The
        // ASSERT also guards the dereference of the optional reason below; when it fails it leaves
        // this helper only, and the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return Server() && Server()->GetReadinessFailure().has_value(); }, 3000))
            << AllLog();
        EXPECT_FALSE(Server()->IsReady());
        const std::string reason = *Server()->GetReadinessFailure();
        EXPECT_NE(reason.find(aReason), std::string::npos) << reason;
    }

    // aFailing fails as a bike that cannot be loaded, with a detail naming
    // aNamed; aOther, rendered next, is done and carries nothing of that failure.
    void ExpectModelFailureThenTheNextRenders(const std::string& aFailing, const std::string& aNamed,
                                              const std::string& aOther)
    {
        const RenderJobStatus failed = RenderAndWait(MakeRequest(aFailing));
        EXPECT_EQ(failed.State, RenderJob::State::FAILED);
        EXPECT_EQ(failed.Error, RenderError::MODEL_LOAD_ERROR);
        EXPECT_NE(failed.ErrorDetail.find(aNamed), std::string::npos) << failed.ErrorDetail;
        // The second render runs on the same server right after the failure, so an error kept from
        // the first job would show in its status.
        const RenderJobStatus next = RenderAndWait(Request(aOther, "320x180"));
        EXPECT_EQ(next.State, RenderJob::State::DONE) << "the other bike still renders";
        EXPECT_FALSE(next.Error);
        EXPECT_TRUE(next.ErrorDetail.empty()) << next.ErrorDetail;
    }
};

TEST_F(RenderFlowScenarioTest, TheServerPreloadsEverySceneAndModelAfterTheAssetUpdateAndBecomesReady)
{
    StartReadyServer();
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Vintaro").IsLoaded());
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Circuita").IsLoaded());
    EXPECT_TRUE(HasInfo("AllModelsAndScenesLoaded ---- Everything loaded, we can continue!"));
    EXPECT_FALSE(HasWarning("LoadSceneCommand::HandleAssetBundleRequest -> No asset bundles returned from result!"))
        << AllLog();

    // The preload starts only once the manifests are in and the update downloads are done.
    const auto names = _recorder->GetNames();
    // Gives the position of a note's first occurrence; a name that was not recorded gives the
    // length of the list and so counts as last.
    const auto at = [&](const std::string& aName) {
        return std::find(names.begin(), names.end(), aName) - names.begin();
    };
    EXPECT_LT(at(AssetManagerNotes::MANIFEST_RELOADED), at(ModelNotes::REQUEST_DOWLOAD_MODELS_UPDATE));
    EXPECT_LT(at(ModelNotes::MODEL_ASSETS_UPDATED), at(BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES));
    EXPECT_EQ(_recorder->Count(BikeloftServerNotes::SEGMENT_SCENE_LOADED), 2) << "each scene is announced";
    EXPECT_EQ(SegmentScenePreloader::GetSceneAssets().count("Circuita"), 1u);

    // The Circuita fixture holds every effect and scene-script component on an inactive root.
    const auto roots = Engine::SceneManager::GetSceneByName("Circuita").GetRootGameObjects();
    const auto scripts = std::find_if(roots.begin(), roots.end(),
                                      [](Engine::GameObject* aRoot) { return aRoot->GetName() == "SceneScripts"; });
    ASSERT_NE(scripts, roots.end()) << AllLog();
    // 21 is the transform plus 20 others, so a component added to the fixture's SceneScripts
    // object changes this number.
    EXPECT_EQ((*scripts)->GetComponentCount(), 21) << "the transform and every effect and scene-script component";
}

// The cases run one after another on one server, so each also shows that the size of the picture
// before it does not stick. "5000X5000" gives 1280x720 because both sides are over the limit.
TEST_F(RenderFlowScenarioTest, ARequestRendersTheBikeAtTheSizeItsFormatAllows)
{
    StartReadyServer();
    struct Case {
        std::string Format;
        int Width;
        int Height;
    };
    for (const Case& entry :
         std::vector<Case>{{"", 1280, 720}, {"0x2000", 1280, 2000}, {"5000X5000", 1280, 720}, {"640x480", 640, 480}}) {
        std::string id;
        const RenderJobStatus status = RenderAndWait(Request("2024-VN700", entry.Format), &id);
        ASSERT_EQ(status.State, RenderJob::State::DONE) << entry.Format << " " << status.ErrorText << AllLog();
        const auto image = ImageOf(id);
        ASSERT_TRUE(image) << entry.Format;
        EXPECT_EQ(image->GetWidth(), entry.Width) << entry.Format;
        EXPECT_EQ(image->GetHeight(), entry.Height) << entry.Format;
        // The size alone would also be right for an empty showroom; the share of red pixels shows
        // that the bike was drawn.
        EXPECT_GT(RedShare(*image), 0.002) << "the red tank is in the picture (" << entry.Format << ")";
        EXPECT_TRUE(fs::exists(_dataFolder / "renders" / (id + ".jpg"))) << "named after its job";
    }
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Vintaro");
}

// Every shader program the preloaded showrooms and bikes draw with is
// compiled before the server says it is ready: the first images of each
// showroom compile nothing.
TEST_F(RenderFlowScenarioTest, TheFirstRendersAfterReadyCompileNoShader)
{
    StartReadyServer();
    // Counted after the server is ready, so programs built during the preload are not held against
    // the renders. The two bikes cover both showrooms: VN700 is drawn in Vintaro and CR500 in
    // Circuita.
    const std::size_t built = Render::Shader::GetProgramBuildCount();
    for (const char* bike : {"2024-VN700", "CR500"}) {
        const RenderJobStatus status = RenderAndWait(Request(bike));
        ASSERT_EQ(status.State, RenderJob::State::DONE) << bike << " " << status.ErrorText << AllLog();
    }
    EXPECT_EQ(Render::Shader::GetProgramBuildCount(), built);
}

// The numbers are the orbit's x, its y and the distance. "30x45x3" turns the camera 30 degrees
// around, tilts it 45 degrees and puts it 3 away.
TEST_F(RenderFlowScenarioTest, ACameraOfThreeNumbersFixesTheAngle)
{
    StartReadyServer();
    std::string id;
    ASSERT_EQ(RenderAndWait(Request("VN700", "320x180", "30x45x3"), &id).State, RenderJob::State::DONE);
    Render::Camera* camera = Render::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    auto* orbit = camera->GetComponent<CameraMotionBehavior>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_FLOAT_EQ(orbit->x, 30.0f);
    EXPECT_FLOAT_EQ(orbit->y, 45.0f);
    // Lower and upper limit are the same, which leaves the orbit no room to move off the requested
    // angle.
    EXPECT_EQ(orbit->rotXLimits, glm::vec2(30.0f, 30.0f));
    EXPECT_EQ(orbit->rotYLimits, glm::vec2(45.0f, 45.0f));
    EXPECT_FLOAT_EQ(orbit->distance, 3.0f);
    // The axes swap here: the orbit's y is the rotation about the X axis and its x the one about
    // the Y axis, hence 45 in euler.x and 30 in euler.y.
    const glm::vec3 euler = Engine::EulerFromQuaternion(camera->GetTransform()->GetRotation());
    EXPECT_NEAR(euler.x, 45.0f, 1.0f);
    EXPECT_NEAR(euler.y, 30.0f, 1.0f);

    // Two numbers are no angle: a preset id, else the default target.
    ASSERT_EQ(RenderAndWait(Request("VN700", "320x180", "30x45")).State, RenderJob::State::DONE);
    // This is the component fetched after the first render, so the full range also shows that the
    // fixed angle of one request does not carry over to the next.
    EXPECT_EQ(orbit->rotXLimits, glm::vec2(0.0f, 360.0f));
}

TEST_F(RenderFlowScenarioTest, AnUnknownBikeFailsWithItsCodeAndTheNextRequestStillRenders)
{
    StartReadyServer();
    std::string unknownId;
    std::string nextId;
    // Both jobs are submitted before the server is stepped, so the failing one is ahead of the
    // other in the queue.
    const WebSocketProxy::SubmitResult unknown = Channel()->Submit(Request("2024-NOPE1", "320x180"));
    const WebSocketProxy::SubmitResult next = Channel()->Submit(Request("CR500", "320x180"));
    ASSERT_TRUE(unknown.Accepted && next.Accepted);
    // Only the later job is waited for. The earlier one must have ended by then, as its status is
    // read straight afterwards.
    ASSERT_TRUE(StepUntil([&] { return Channel()->GetStatus(next.Id)->State == RenderJob::State::DONE; }, 1200))
        << AllLog();
    const RenderJobStatus failed = *Channel()->GetStatus(unknown.Id);
    EXPECT_EQ(failed.State, RenderJob::State::FAILED);
    EXPECT_EQ(failed.Error, RenderError::MODEL_LOAD_ERROR);
    EXPECT_EQ(failed.ErrorText, "Unable to render request: Bike data is unknown");
    EXPECT_TRUE(HasWarning("ModelVO data of 2024-NOPE1 is unknown!"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Circuita") << "CR500 renders in its own segment";
}

// Without an EnvironmentId the bike's own segment picks the scene, Circuita for CR500. A known id
// overrides that, and an unknown one falls back to the bike's segment without failing the job.
TEST_F(RenderFlowScenarioTest, TheEnvironmentChoosesTheSceneAndTheModelGetsItsOwnScreenPicture)
{
    StartReadyServer();
    ASSERT_EQ(RenderAndWait(Request("CR500", "320x180")).State, RenderJob::State::DONE);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Circuita");
    const CachedSceneAssetVO& circuita = SegmentScenePreloader::GetSceneAssets().at("Circuita");
    ASSERT_TRUE(circuita.SceneMaterials) << "captured on the first switch to the scene";
    ASSERT_FALSE(circuita.SceneMaterials->empty());
    // The first captured material must show the texture cached for this very bike, not the one the
    // scene came with.
    EXPECT_EQ((*circuita.SceneMaterials)[0]->GetTexture("_MainTex"), circuita.CachedTextures.at("bigscreen_cr500"));

    auto inVintaro = Request("CR500", "320x180");
    // The id is upper case while the scene is called "Vintaro", so the two are not compared letter
    // by letter.
    inVintaro->EnvironmentId = "VINTARO";
    ASSERT_EQ(RenderAndWait(inVintaro).State, RenderJob::State::DONE);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Vintaro");

    auto unknownEnvironment = Request("CR500", "320x180");
    // The render before this one left Vintaro active, so finding Circuita below proves a real
    // switch back and not a leftover scene.
    unknownEnvironment->EnvironmentId = "nowhere";
    ASSERT_EQ(RenderAndWait(unknownEnvironment).State, RenderJob::State::DONE);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Circuita");
}

} // namespace

namespace {

using namespace ServerTesting;

// A first image after a change of bike is compared with a second one of the same bike, where
// nothing changed in between. Parts of the old bike left in the scene would make the two differ.
TEST_F(RenderFlowScenarioTest, TheImageAfterAChangeOfBikeShowsTheNewBikeAlone)
{
    StartReadyServer();
    // A then B, B again, then A after B and A again: each second image is the reference.
    std::vector<std::shared_ptr<Render::Texture2D>> images;
    // Gives images 0 to 4 as VN700, CR500, CR500, VN700, VN700. The pairs 1 and 2, then 3 and 4,
    // cover the change in both directions; the id with and without its year means the same bike.
    for (const std::string bike : {"2024-VN700", "CR500", "CR500", "VN700", "VN700"}) {
        auto request = MakeRequest(bike);
        request->Format = "320x180";
        std::string id;
        ASSERT_EQ(RenderAndWait(request, &id).State, RenderJob::State::DONE) << bike << AllLog();
        images.push_back(ImageOf(id));
        ASSERT_TRUE(images.back()) << bike;
    }
    EXPECT_LT(MeanDifference(*images[1], *images[2]), JPEG_NOISE) << "CR500 after VN700 shows VN700 too";
    EXPECT_LT(MeanDifference(*images[3], *images[4]), JPEG_NOISE) << "VN700 after CR500 shows CR500 too";
    // Guards the two checks above, which would also pass if every picture came out the same.
    EXPECT_GT(MeanDifference(*images[0], *images[1]), JPEG_NOISE) << "two bikes give two pictures";
}

} // namespace

namespace {

using namespace ServerTesting;

TEST_F(RenderFlowScenarioTest, ABikeWithAPartThatFailedToLoadFailsNamingThePart)
{
    // The CR500's bundle lacks one of its default parts, as when its template failed to load.
    const fs::path mappingFile =
        _dataFolder / "content/Segments/Global/Resources/Data/fallback/v4.0/app/bikemapping.json";
    // The mapping has to be changed on disk before the server starts and reads it.
    nlohmann::json mapping = ReadJson(mappingFile);
    // The loop takes references, as changes to copies would not reach the file written below.
    for (auto& bike : mapping) {
        if (bike["modelCode"] == "CR500") {
            // The nested braces make one JSON object with the keys "prefab" and "default". Marking
            // the part as default makes the bike need it without the request asking for it.
            bike["configurableParts"].push_back({{"prefab", "cr500_mirror"}, {"default", true}});
        }
    }
    WriteJson(mappingFile, mapping);
    StartReadyServer();

    ExpectModelFailureThenTheNextRenders("CR500", "cr500_mirror", "VN700");
}

} // namespace

namespace {

using namespace ServerTesting;

TEST_F(RenderFlowScenarioTest, AContentNetworkDownAtStartIsTriedAgainUntilTheServerIsReady)
{
    // The failures are switched on before the start, so the very first manifest download already
    // meets them.
    _stub->FailAll(ContentStub::FailMode::ServerError);
    StartServer();
    // Two failed attempts prove that the server tried again by itself after the first.
    ASSERT_TRUE(StepUntil([] { return Server::RetryManifestsCommand::GetFailedAttempts() >= 2; }, 3000)) << AllLog();
    EXPECT_FALSE(Server()->IsReady());
    EXPECT_EQ(Server::RetryManifestsCommand::DelayOf(1), 2.0) << "the waits grow";
    // A high attempt number must land exactly on the longest delay, so the growing waits have an
    // upper bound.
    EXPECT_EQ(Server::RetryManifestsCommand::DelayOf(40), Server::RetryManifestsCommand::LONGEST_DELAY_SECONDS);

    _stub->ClearFailures();
    // The same server gets ready without a restart; its next attempt after the failures are
    // cleared is enough.
    ASSERT_TRUE(StepUntil([this] { return Server()->IsReady(); }, 3000)) << AllLog();
    // This test waits for readiness itself instead of using StartReadyServer, so it also marks the
    // channel connected before it submits.
    Channel()->SetConnected(true);
    auto request = MakeRequest("VN700");
    request->Format = "320x180";
    EXPECT_EQ(RenderAndWait(request).State, RenderJob::State::DONE);
}

} // namespace

namespace {

using namespace ServerTesting;

// A showroom never loads without its scene bundle: the server says so at once,
// with the reason, and does not wait for a readiness that cannot come.
TEST_F(RenderFlowScenarioTest, ARefusedSceneBundleFailsTheReadinessAtOnceWithTheReason)
{
    // Every scene bundle holds more than this; the manifest bundle does not.
    Engine::BundleArchive::SetLimits({4096, 0, 0});
    ExpectReadinessFailure("/scene: archive entries add up to more than the limit of 4096");
    // The limits are static and would otherwise apply to later tests in the same process. This
    // line runs even when the helper above stops early, since its ASSERT returns from the helper
    // only.
    Engine::BundleArchive::SetLimits({});
}

TEST_F(RenderFlowScenarioTest, ADamagedSceneBundleDownloadFailsTheReadinessAtOnceWithTheReason)
{
    ServeWithDamagedBundle("v1.2/Linux/vintaro/scene");
    // The stub does deliver the damaged file, so it is the size that gives it away. The reason
    // names the bundle without the version and platform folders of its path.
    ExpectReadinessFailure("bundle vintaro/scene: its download failed or has the wrong size");
}

// Unlike a scene bundle, a broken model bundle costs only its own bike: the server still becomes
// ready and lists that bike as unavailable with the reason.
TEST_F(RenderFlowScenarioTest, OneCorruptModelBundleLeavesTheServerReadyWithTheOthers)
{
    // The first model bundle of the update: its failed download leaves the later ones to fetch.
    ServeWithDamagedBundle("v1.2/Linux/vintaro/vn700");
    StartReadyServer();

    const WebSocketProxy::ServerState state = Channel()->GetServerState();
    ASSERT_EQ(state.Unavailable.size(), 1u) << AllLog();
    // The list is keyed by the full id with its year, yet the request below, for plain "VN700",
    // must meet the same entry.
    EXPECT_EQ(state.Unavailable.begin()->first, "2024-VN700");
    EXPECT_NE(state.Unavailable.begin()->second.find("vintaro/vn700"), std::string::npos);

    ExpectModelFailureThenTheNextRenders("VN700", "unavailable", "CR500");
}

} // namespace

/*
 * Sends the server's scene notifications through the facade and checks what comes back: recorded
 * asset manager requests, active root objects, lighting, materials and answering notifications.
 * ADD_REQUEST is bound to a command that does nothing, so no bundle is loaded and a test sees the
 * request itself. Scenes a test needs are created empty under the names that the commands look up.
 * The last two tests also go to SegmentScenePreloader directly, to its shared scene cache and its
 * key functions.
 */
#include "tests/src/renderserver/ServerTestFixture.h"

#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/renderserver/commands/LoadSceneCommand.h"
#include "src/toolkit/effects/EnvironmentProbe.h"
#include "src/toolkit/effects/LightingSettings.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

#include <cstdlib>
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace {

using namespace ServerTesting;
using RequestType = AssetManagerRequest::RequestType;

// The server's scene commands with the asset manager replaced by a recorder of its requests.
class SegmentScenePreloaderTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        CreateQueueServer();
        Step();
        _facade->RegisterCommand<NoFlowCommand>(AssetManagerNotes::ADD_REQUEST);
        // Attached after the start-up frame, so Requests() begins empty and the exact counts in
        // the tests hold only what the test itself caused.
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
    }
    void TearDown() override
    {
        // The recorder was built on the facade, so it is released before the base class destroys
        // the server and ends the runtime.
        _recorder.reset();
        ServerTest::TearDown();
    }

    // Reads the whole recording on each call, so the result covers everything since SetUp() or the
    // last Clear() of the recorder.
    std::vector<std::shared_ptr<AssetManagerRequest>> Requests() const
    {
        std::vector<std::shared_ptr<AssetManagerRequest>> requests;
        for (const auto& note : _recorder->GetNotifications()) {
            if (note.GetName() == AssetManagerNotes::ADD_REQUEST) {
                requests.push_back(note.GetBody().Record<AssetManagerRequest>());
            }
        }
        return requests;
    }

    // Makes a scene count as loaded without a bundle. The root object, such as "VintaroRoot", is
    // what a switch turns on or off.
    static Engine::GameObject* SceneWithRoot(const std::string& aName)
    {
        const Engine::Scene scene = Engine::SceneManager::CreateScene(aName);
        return Engine::GameObject::Create(aName + "Root", scene);
    }

    // Sends the typed body that the switch command expects. The model code matters only where
    // textures are picked by model, as in the Dunerig test.
    void Switch(Segments aSegment, const std::string& aScene, const std::string& aModel)
    {
        _facade->SendNotification(BikeloftServerNotes::SWITCH_SEGMENT_SCENE,
                                  std::make_shared<SwitchSceneVO>(aSegment, aScene, aModel));
    }

    std::unique_ptr<NotificationRecorder> _recorder;
};

TEST_F(SegmentScenePreloaderTest, EachSegmentRequestsItsImagesAndSceneBundlesToBePutIntoTheApplication)
{
    // Of these three messages just the first names a known segment. The unknown name and the body
    // that is no string must each end without a request, hence the single one below.
    _facade->SendNotification(BikeloftServerNotes::LOAD_SEGMENT_SCENE, std::string("Circuita"));
    _facade->SendNotification(BikeloftServerNotes::LOAD_SEGMENT_SCENE, std::string("NoSuchSegment"));
    _facade->SendNotification(std::string(BikeloftServerNotes::LOAD_SEGMENT_SCENE), 42);
    ASSERT_EQ(Requests().size(), 1u);
    const auto request = Requests().front();
    EXPECT_EQ(request->AssetBundleNames, (std::vector<std::string>{"circuita/assets", "circuita/scene"}));
    // Stops the test on a body of another type, as the next line dereferences the pointer.
    ASSERT_NE(request->Data.As<Segments>(), nullptr);
    EXPECT_EQ(*request->Data.As<Segments>(), Segments::CIRCUITA);
    EXPECT_EQ(request->CompleteNotification->GetName(), BikeloftServerNotes::SCENE_BUNDLE_LOAD_RESULT);
    EXPECT_EQ(request->Type, RequestType::ASSETBUNDLE_AND_LOAD)
        << "without manifests nothing is known to be missing; the scene goes into the application";

    // Starts the count again. Circuita is still among the ten requests that follow, because its
    // earlier request was only recorded and never produced a scene; Vintaro is skipped because its
    // scene exists.
    _recorder->Clear();
    SceneWithRoot("Vintaro");
    _facade->SendNotification(BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES);
    EXPECT_EQ(Requests().size(), 10u) << "every segment of the built-in data but the one already loaded";
    EXPECT_TRUE(HasWarning("Scene Vintaro is already loaded"));
}

TEST_F(SegmentScenePreloaderTest, ADownloadResultIsRequestedAgainToBeLoadedWithoutItsSegment)
{
    // Plays the asset manager's part by hand: a finished download comes back as a result that
    // carries its own request. The handler must answer with a second request for the same bundles,
    // now of the loading type and with NONE in place of the segment.
    auto download = std::make_shared<AssetManagerRequest>();
    download->Type = RequestType::DOWNLOAD_AND_LOAD;
    download->AssetBundleNames = {"circuita/assets", "circuita/scene"};
    download->Data = Segments::CIRCUITA;
    auto result = std::make_shared<AssetManagerRequestResult>();
    result->Request = download;
    _facade->SendNotification(BikeloftServerNotes::SCENE_BUNDLE_LOAD_RESULT, result);

    ASSERT_EQ(Requests().size(), 1u);
    const auto again = Requests().front();
    EXPECT_EQ(again->Type, RequestType::ASSETBUNDLE_AND_LOAD);
    EXPECT_EQ(again->AssetBundleNames, download->AssetBundleNames);
    EXPECT_EQ(*again->Data.As<Segments>(), Segments::NONE);

    // Without a body there is no result to read, which must end in a warning.
    _facade->SendNotification(BikeloftServerNotes::SCENE_BUNDLE_LOAD_RESULT);
    EXPECT_TRUE(HasWarning("LoadSceneCommand::HandleAssetBundleRequest -> No asset bundles returned from result!"));
}

TEST_F(SegmentScenePreloaderTest, TheSwitchShowsOneSceneAndASwitchToTheActiveSceneAnswersAtOnce)
{
    Engine::GameObject* vintaro = SceneWithRoot("Vintaro");
    Engine::GameObject* circuita = SceneWithRoot("Circuita");
    Switch(Segments::CIRCUITA, "Circuita", "CR500");
    EXPECT_FALSE(vintaro->IsActiveSelf());
    EXPECT_TRUE(circuita->IsActiveSelf());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Circuita");
    EXPECT_EQ(_recorder->GetLines(BikeloftServerNotes::SEGMENT_SCENE_CHANGED),
              std::vector<std::string>{"BikeloftServer.SegmentSceneChanged|Circuita"});

    // Vintaro's root is turned on by hand as a marker. A full second switch would hide it again,
    // so its staying active shows that the roots were left alone, while the count of 2 shows that
    // the sender still got its answer.
    vintaro->SetActive(true);
    Switch(Segments::CIRCUITA, "Circuita", "CR500");
    EXPECT_TRUE(vintaro->IsActiveSelf()) << "no root object changes";
    EXPECT_EQ(_recorder->Count(BikeloftServerNotes::SEGMENT_SCENE_CHANGED), 2);

    _facade->SendNotification(std::string(BikeloftServerNotes::SWITCH_SEGMENT_SCENE), std::string("Vintaro"));
    EXPECT_EQ(_recorder->Count(BikeloftServerNotes::SEGMENT_SCENE_CHANGED), 2) << "a plain name is no switch";
}

// The bike takes the lighting of the showroom it is switched into: the
// settings the scene's probe baked, or, in a showroom without them, the
// default ones again.
TEST_F(SegmentScenePreloaderTest, TheSwitchHandsTheShowroomsOwnLightingToTheBike)
{
    auto* loader = _facade->Retrieve<ModelLoaderProxy>();
    ASSERT_TRUE(loader);
    // Taken before the first switch, since a switch replaces the loader's settings.
    const auto fallback = loader->GetLightingSettings();
    auto circuitaLighting = std::make_shared<LightingSettings>();
    Engine::GameObject* circuita = SceneWithRoot("Circuita");
    Engine::GameObject* probeHolder = Engine::GameObject::Create("Probe");
    // The probe sits on a child, so the search has to go below the scene's root objects. In
    // Vintaro the probe is on the root itself.
    probeHolder->GetTransform()->SetParent(circuita->GetTransform(), false);
    probeHolder->AddComponent<EnvironmentProbe>()->OutputSettings = circuitaLighting;
    SceneWithRoot("Vintaro")->AddComponent<EnvironmentProbe>();

    Switch(Segments::CIRCUITA, "Circuita", "CR500");
    EXPECT_EQ(loader->GetLightingSettings(), circuitaLighting);
    // Coming from Circuita, the loader still holds that scene's settings. Ignoring the empty probe
    // would leave them in place, so the switch has to put the default back.
    Switch(Segments::VINTARO, "Vintaro", "VN700");
    EXPECT_NE(loader->GetLightingSettings(), circuitaLighting) << "a probe without output is no lighting";
    EXPECT_EQ(loader->GetLightingSettings(), fallback);
    Switch(Segments::CIRCUITA, "Circuita", "CR500");
    EXPECT_EQ(loader->GetLightingSettings(), circuitaLighting);
}

TEST_F(SegmentScenePreloaderTest, TheDunerigSceneTakesThePaintingsOfTheModelFromSlotThreeDown)
{
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Another test in the same process may have set up the device already, so it is started only
    // when it is not ready.
    if (!Render::GraphicsDevice::IsReady() && !Render::GraphicsDevice::InitHeadless()) {
        GTEST_SKIP() << "no headless graphics device";
    }
    SceneWithRoot("Dunerig");
    SceneWithRoot("Longhaul");
    const auto painting1 = Render::Texture2D::Create(2, 2);
    const auto painting3 = Render::Texture2D::Create(2, 2);
    const auto original = Render::Texture2D::Create(2, 2);
    // Both scenes get the same cache: four materials that share one original texture, and
    // paintings 1 and 3 with no painting 2 between them.
    for (const std::string scene : {"Dunerig", "Longhaul"}) {
        CachedSceneAssetVO& cached = SegmentScenePreloader::GetSceneAssets()[scene];
        // Replaces any list held before, so the indexes 0 to 3 belong to the materials made here.
        cached.SceneMaterials.emplace();
        for (int slot = 0; slot < 4; ++slot) {
            auto material = Render::Material::Create("Standard");
            ASSERT_TRUE(material);
            material->SetMainTexture(original);
            cached.SceneMaterials->push_back(material);
        }
        // The keys follow PaintingKey(): number 1 and model "DN1000" give "lh_painting1_dn1000".
        cached.CachedTextures = {{"lh_painting1_dn1000", painting1}, {"lh_painting3_dn1000", painting3}};
    }

    Switch(Segments::DUNERIG, "Dunerig", "DN1000");
    const auto& materials = *SegmentScenePreloader::GetSceneAssets().at("Dunerig").SceneMaterials;
    // Numbers rise while slots fall: painting 1 goes to slot 3, slot 2 then asks for painting 2
    // and finds none. Painting 3 is cached but stays unused.
    EXPECT_EQ(materials[3]->GetMainTexture(), painting1);
    EXPECT_EQ(materials[2]->GetMainTexture(), original) << "painting 2 is missing; slot 2 tries it and stays";
    EXPECT_EQ(materials[1]->GetMainTexture(), original) << "after a missing number no later painting is used";
    EXPECT_EQ(materials[0]->GetMainTexture(), original);

    // The review tool's preloading leaves the Dunerig scene alone.
    SegmentScenePreloadConfig reviewTool;
    reviewTool.SceneBundleLoadResult = "BikeloftReviewToolNotes.SceneBundleLoadResult";
    reviewTool.SegmentSceneChanged = "BikeloftReviewToolNotes.SegmentSceneChanged";
    // Slot 3 still shows painting 1 from the first switch; without this reset the final check
    // would see that old texture.
    for (auto& material : *SegmentScenePreloader::GetSceneAssets().at("Dunerig").SceneMaterials) {
        material->SetMainTexture(original);
    }
    // The preloader sends its notifications through this command, which must first be tied to the
    // facade's key.
    Mvc::SimpleCommand notifier;
    notifier.InitializeNotifier(ApplicationFacade::KEY);
    SegmentScenePreloader(notifier, reviewTool)
        .HandleSwitchScene(std::make_shared<SwitchSceneVO>(Segments::DUNERIG, "Dunerig", "DN1000"));
    EXPECT_EQ(materials[3]->GetMainTexture(), original);
}

TEST_F(SegmentScenePreloaderTest, TextureKeysAreFileNamesWithoutTheirLastExtension)
{
    // Folders are dropped and only the part after the last dot is cut, so
    // "lh_painting1_lh1100.hd.jpg" keeps its ".hd".
    EXPECT_EQ(SegmentScenePreloader::TextureKeyOf("images/bigscreen_cr500.png"), "bigscreen_cr500");
    EXPECT_EQ(SegmentScenePreloader::TextureKeyOf("a/b/lh_painting1_lh1100.hd.jpg"), "lh_painting1_lh1100.hd");
    // Both builders put the model code in lower case. A file "lh_painting2_lh1100.png" therefore
    // yields the same key as PaintingKey(2, "LH1100").
    EXPECT_EQ(SegmentScenePreloader::BigScreenKey("CR500"), "bigscreen_cr500");
    EXPECT_EQ(SegmentScenePreloader::PaintingKey(2, "LH1100"), "lh_painting2_lh1100");
}

} // namespace

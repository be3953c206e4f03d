/*
 * Drives scene loads and unloads frame by frame and checks progress, activation, events and the
 * resulting scene list. Scenes come from bundles, from the content folder or from a generated
 * folder, and a load returns an operation that moves on only as the player steps. The fixture
 * records names and modes from the scene events, so tests can tell when a scene was announced as
 * well as whether it exists. A request that cannot be resolved gives null, while a scene that
 * breaks during loading gives an operation that ends as failed.
 */
#include "ContentTestSupport.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/SceneLoader.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

#include "platform/os/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ContentTest {
namespace {

using Engine::AssetBundle;
using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneLoader;
using Engine::SceneManager;

class SceneLoaderTest : public Fixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the listeners are added to the state it prepares.
        Fixture::SetUp();
        SceneManager::sceneLoaded.AddListener([this](Scene aScene, LoadSceneMode aMode) {
            loaded.push_back(aScene.GetName());
            modes.push_back(aMode);
        });
        SceneManager::sceneUnloaded.AddListener([this](Scene aScene) { unloaded.push_back(aScene.GetName()); });
    }

    void LoadSceneBundles()
    {
        // The order matters: bundles that supply templates and assets precede the scene bundle,
        // and "circuita/scene" stays last because a test picks it as the back of the loaded list.
        for (const char* name : {"shared/common", "bikes/xr9", "circuita/assets", "circuita/scene"})
            ASSERT_TRUE(AssetBundle::LoadFromFile(BundleFile(name))) << name;
    }

    // Filled by the listeners in event order; loaded and modes grow together, so equal indices
    // describe the same load.
    std::vector<std::string> loaded;
    std::vector<LoadSceneMode> modes;
    std::vector<std::string> unloaded;
};

TEST_F(SceneLoaderTest, BundleSceneLoadsAdditivelyAndHoldsAtNinetyPercent)
{
    LoadSceneBundles();
    // Relies on LoadSceneBundles having opened the scene bundle last.
    AssetBundle* scenes = AssetBundle::GetAllLoadedAssetBundles().back();
    const std::string path = scenes->GetAllScenePaths().front();
    Scene main = SceneManager::GetActiveScene();

    auto operation = SceneLoader::LoadSceneAsync(path, LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    // Set before the first step, so the load has no chance to activate early.
    operation->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.0f);
    float last = 0.0f;
    // Far more frames than the load needs, so the checks after the loop see it resting at the hold
    // point and not merely passing it.
    for (int frame = 0; frame < 20; ++frame) {
        Engine::Player::Step();
        EXPECT_GE(operation->GetProgress(), last) << "progress never goes back";
        last = operation->GetProgress();
    }
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.9f);
    // The float nearest 0.9 is about 0.89999998, which is less than the double 0.9, so a hold at
    // exactly 0.9f would keep such a wait going forever. The held value must therefore lie
    // slightly above it, which the float comparison before this line still accepts because it
    // allows a few units in the last place.
    EXPECT_FALSE(operation->GetProgress() < 0.9) << "a wait written with a double literal ends too";
    EXPECT_FALSE(operation->IsDone());
    // While held, the scene already has a valid handle but does not count as loaded, and its
    // objects cannot be found by name.
    ASSERT_TRUE(operation->GetScene().IsValid());
    EXPECT_FALSE(operation->GetScene().IsLoaded());
    EXPECT_EQ(Marker::sAwakeCount, 0) << "nothing wakes before activation";
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(GameObject::Find("Environment"));

    operation->SetAllowSceneActivation(true);
    // Activation happens during a later step and not inside the setter, hence the short wait.
    ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }, 3));
    EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
    EXPECT_FALSE(operation->HasFailed());
    Scene scene = operation->GetScene();
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_EQ(scene.GetName(), "Circuita");
    EXPECT_EQ(scene.GetPath(), "scenes/Circuita.scene");
    EXPECT_EQ(SceneManager::GetSceneByPath("scenes/Circuita.scene"), scene);
    EXPECT_EQ(SceneManager::GetSceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(0), main);
    EXPECT_EQ(SceneManager::GetActiveScene(), main) << "additive loads keep the active scene";
    EXPECT_EQ(loaded, std::vector<std::string>{"Circuita"});
    EXPECT_EQ(modes, std::vector<LoadSceneMode>{LoadSceneMode::Additive});

    std::vector<GameObject*> roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetName(), "Environment");
    EXPECT_TRUE(GameObject::Find("Environment/CR_Environment/HologramScreen"));
    auto* marker = roots[0]->GetComponent<Marker>();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->awake);
    // Environment and Lights are separate roots, so the reference can only be resolved with the
    // whole scene in view, not one root at a time.
    EXPECT_EQ(marker->target.Get(), GameObject::Find("Lights/Sun")) << "a reference across scene roots";
    ASSERT_TRUE(marker->item) << "a template of a dependency bundle";
    EXPECT_EQ(marker->item->GetName(), "bike_frame");
}

TEST_F(SceneLoaderTest, SceneIsFoundByNameAndUnloadsAsynchronously)
{
    LoadSceneBundles();
    auto operation = SceneLoader::LoadSceneAsync("Circuita", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }, 5)) << "activation is allowed by default";
    // The handle is kept to watch it turn invalid once the unload has finished.
    Scene scene = operation->GetScene();

    auto unload = SceneLoader::UnloadSceneAsync("Circuita");
    ASSERT_TRUE(unload);
    // Requesting the unload does not remove the scene at once; it stays valid until the player
    // steps.
    EXPECT_TRUE(scene.IsValid());
    ASSERT_TRUE(StepUntil([&] { return unload->IsDone(); }, 3));
    EXPECT_FALSE(unload->HasFailed());
    EXPECT_FALSE(scene.IsValid());
    EXPECT_EQ(unloaded, std::vector<std::string>{"Circuita"});
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    EXPECT_FALSE(GameObject::Find("Environment"));
    // With no loaded scene of that name there is nothing to wait for, so null is returned instead
    // of an operation.
    EXPECT_FALSE(SceneLoader::UnloadSceneAsync("Circuita")) << "no longer loaded";
}

TEST_F(SceneLoaderTest, BuiltInSceneLoadsInSingleModeAndSurvivorsStay)
{
    GameObject* survivor = GameObject::Create("Survivor");
    // Moves the object out of reach of the single-mode load, which clears the scene it was created
    // in.
    Engine::DontDestroyOnLoad(survivor);
    GameObject::Create("Doomed");
    // A Ref tests false once its object is destroyed, whereas a raw pointer would dangle and could
    // not be checked.
    Engine::Ref<GameObject> doomed(GameObject::Find("Doomed"));

    // No mode is passed; the checks below show that the default replaces the scenes already
    // loaded.
    auto operation = SceneLoader::LoadSceneAsync("Environment");
    ASSERT_TRUE(operation);
    ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }, 5));
    Scene scene = operation->GetScene();
    EXPECT_EQ(scene.GetPath(), "Scenes/Environment.scene");
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    // The survivor is still found, yet the scene count is one, so whatever holds it is not counted
    // in the scene list.
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    EXPECT_EQ(unloaded, std::vector<std::string>{"Main"});
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(GameObject::Find("Survivor"));
    GameObject* root = GameObject::Find("WorldMapView_Environment");
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->GetComponent<Marker>()->note);
    EXPECT_EQ(root->GetComponent<Marker>()->note->GetText(), "Hello from text.\n");

    // The folder and the extension are both optional, and each form resolves to the same full
    // path.
    for (const char* form : {"Scenes/Environment", "Scenes/Environment.scene"})
        EXPECT_EQ(SceneLoader::FindBuiltInScene(form), "Scenes/Environment.scene") << form;
}

TEST_F(SceneLoaderTest, GeneratedResourcesHoldBuiltInScenesTooAfterTheContentFolder)
{
    const std::filesystem::path generated =
        std::filesystem::temp_directory_path() / ("bikeloft-generated-scenes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(generated / "Scenes");
    // Both generated files get this document, whose root name tells them apart from the content
    // folder's own scene.
    const std::string document = R"({"format": "bikeloft-scene", "version": 1, "roots": [{"name": "MadeByTheBuild"}]})";
    ASSERT_TRUE(Os::WriteFileAtomic(generated / "Scenes/Generated.scene", document));
    // The content folder's own "Environment" stays first.
    ASSERT_TRUE(Os::WriteFileAtomic(generated / "Scenes/Environment.scene", document));
    const char* set = std::getenv("BIKELOFT_GENERATED_CONTENT_DIR");
    // Copied because setenv may invalidate the pointer that getenv returned. Afterwards the
    // pointer serves only as a flag for whether the variable was set, which keeps unset distinct
    // from set but empty.
    const std::string before = set ? set : "";
    ::setenv("BIKELOFT_GENERATED_CONTENT_DIR", generated.c_str(), 1);

    EXPECT_EQ(SceneLoader::FindBuiltInScene("Generated"), "Scenes/Generated.scene");
    auto operation = SceneLoader::LoadSceneAsync("Generated", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    EXPECT_TRUE(StepUntil([&] { return operation->IsDone(); }, 5));
    EXPECT_FALSE(operation->HasFailed());
    EXPECT_TRUE(GameObject::Find("MadeByTheBuild"));
    auto environment = SceneLoader::LoadSceneAsync("Environment", LoadSceneMode::Additive);
    ASSERT_TRUE(environment);
    EXPECT_TRUE(StepUntil([&] { return environment->IsDone(); }, 5));
    // This root exists in the content folder's "Environment", not in the generated one, so finding
    // it shows which file won.
    EXPECT_TRUE(GameObject::Find("WorldMapView_Environment"));

    std::filesystem::remove_all(generated);
    // The lookup goes to disk again instead of remembering the earlier hit; an empty string means
    // no such scene.
    EXPECT_EQ(SceneLoader::FindBuiltInScene("Generated"), "") << "gone with its folder";
    if (set) {
        ::setenv("BIKELOFT_GENERATED_CONTENT_DIR", before.c_str(), 1);
    } else {
        ::unsetenv("BIKELOFT_GENERATED_CONTENT_DIR");
    }
}

TEST_F(SceneLoaderTest, FailuresGiveNullOrAFailedOperationAndNoScene)
{
    // An unknown name is refused at the call, so there is no operation to step.
    EXPECT_FALSE(SceneLoader::LoadSceneAsync("NoSuchScene", LoadSceneMode::Additive));
    EXPECT_TRUE(ErrorsContain("NoSuchScene"));
    EXPECT_FALSE(SceneLoader::LoadSceneAsync("../outside", LoadSceneMode::Additive));

    // Drops the messages of the refused requests, so the check below sees just those of the broken
    // scene.
    errors.clear();
    auto operation = SceneLoader::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    // Activation is forbidden on purpose: a failed load must still finish, or a caller waiting for
    // it would hang.
    operation->SetAllowSceneActivation(false);
    ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }, 5)) << "a failure never holds";
    EXPECT_TRUE(operation->HasFailed());
    EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
    EXPECT_FALSE(operation->GetScene().IsValid());
    EXPECT_TRUE(ErrorsContain("reference \"Nowhere\""));
    // The partly built scene is gone as well: the count is back to the starting scene, no loaded
    // event was sent and no marker remains.
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    EXPECT_FALSE(SceneManager::GetSceneByName("Broken").IsValid());
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(CountMarkers(), 0);
}

TEST_F(SceneLoaderTest, UnloadingABundleDoesNotDisturbALoadInProgress)
{
    LoadSceneBundles();
    auto operation = SceneLoader::LoadSceneAsync("Circuita", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    // Runs before the first step, so the load still has its work ahead when the bundles go away.
    Engine::AssetBundle::UnloadAllAssetBundles(false);
    ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }, 5));
    // The operation still completes and reports the failure, and the scene list stays as it was.
    EXPECT_TRUE(operation->HasFailed()) << "its template lived in an unloaded bundle";
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
}

} // namespace
} // namespace ContentTest

/*
 * Checks loading, lookup and unloading of asset bundles against the built test bundles and against
 * damaged copies of them. The synchronous and asynchronous loaders share one list of loaded
 * bundles, so several tests finish by checking that list as well as the returned pointer.
 * Asynchronous requests make progress while the fixture steps frames. A bundle's dependency has to
 * be loaded first where a template refers to its assets.
 */
#include "ContentTestSupport.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/AssetBundleCreateRequest.h"
#include "platform/content/AudioClip.h"
#include "platform/content/JsonAsset.h"
#include "platform/content/TextAsset.h"

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ContentTest {
namespace {

using Engine::AssetBundle;
using Engine::GameObject;
using Engine::Ref;

// Reads in binary mode so the bytes stay exact. A file that can't be opened gives an empty string,
// which is why the caller checks the size before using it.
std::string ReadAll(const std::filesystem::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id in the name keeps test runs at the same time apart. The caller removes the file.
std::filesystem::path WriteTemp(const std::string& aName, const std::string& aBytes)
{
    auto path = std::filesystem::temp_directory_path() / ("bikeloft-bundle-" + aName + "-" + std::to_string(getpid()));
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is handed to a loader.
    std::ofstream(path, std::ios::binary) << aBytes;
    return path;
}

// Loads a bundle the way the asset manager does: a routine awaits the operation.
class Loader : public Engine::ComponentT<Loader> {
public:
    // A member rather than a local of the routine, so the test can still inspect the request after
    // the routine has ended.
    std::shared_ptr<Engine::AssetBundleCreateRequest> request;
    Ref<AssetBundle> loaded;
    bool finished = false;

    // Takes the path by value: the coroutine frame keeps its own copy, while a reference could
    // dangle once the routine is suspended.
    Engine::Routine Load(std::filesystem::path aPath)
    {
        request = AssetBundle::LoadFromFileAsync(aPath);
        // Suspends until the request is done; the bundle is fetched after that point.
        co_await request;
        loaded = request->GetAssetBundle();
        finished = true;
    }
};

class AssetBundleTest : public Fixture {};

TEST_F(AssetBundleTest, LoadsFromFileAsynchronouslyInARoutine)
{
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->StartCoroutine(loader->Load(BundleFile("bikes/xr9")));
    // Starting the routine must not finish the load on the spot, and a bundle still loading must
    // not be listed yet.
    EXPECT_FALSE(loader->finished);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    ASSERT_TRUE(StepUntilDone([&] { return loader->finished; }));
    ASSERT_TRUE(loader->loaded);
    EXPECT_TRUE(loader->request->IsDone());
    EXPECT_FLOAT_EQ(loader->request->GetProgress(), 1.0f);
    EXPECT_EQ(loader->loaded->GetName(), "bikes/xr9");
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), std::vector<AssetBundle*>{loader->loaded.Get()});
    EXPECT_TRUE(errors.empty());
}

TEST_F(AssetBundleTest, NamesScenePathsAndLookups)
{
    // Both bundles are read without the manifest, and the scene bundle without the bundles it
    // depends on: names and paths come from the bundle itself.
    AssetBundle* shared = AssetBundle::LoadFromFile(BundleFile("shared/common"));
    AssetBundle* scenes = AssetBundle::LoadFromFile(BundleFile("circuita/scene"));
    ASSERT_TRUE(shared && scenes);
    EXPECT_EQ(shared->GetAllAssetNames(), (std::vector<std::string>{"shared/config.json", "shared/notes.txt",
                                                                    "shared/red.mat", "shared/red_diffuse.png"}));
    EXPECT_TRUE(shared->GetAllScenePaths().empty());
    EXPECT_FALSE(shared->IsStreamedSceneAssetBundle());
    EXPECT_TRUE(scenes->GetAllAssetNames().empty());
    EXPECT_EQ(scenes->GetAllScenePaths(), std::vector<std::string>{"scenes/Circuita.scene"});
    EXPECT_TRUE(scenes->IsStreamedSceneAssetBundle());

    // One asset answers to its full path, its file name, either of them without the extension, and
    // any mix of case.
    for (const char* name : {"shared/notes.txt", "SHARED/Notes.TXT", "notes.txt", "notes", "shared/notes"})
        EXPECT_TRUE(shared->Contains(name)) << name;
    EXPECT_FALSE(shared->Contains("other.txt"));
    EXPECT_FALSE(shared->Contains(""));

    auto note = shared->LoadAsset<Engine::TextAsset>("Notes.txt");
    ASSERT_TRUE(note);
    // The asset's name is the lower-case file stem, not the spelling that was asked for.
    EXPECT_EQ(note->GetName(), "notes");
    EXPECT_EQ(note->GetText(), "Notes of the shared bundle.\n");
    // Compares the two shared pointers, so this passes for the same object and not for a second
    // copy with equal text.
    EXPECT_EQ(shared->LoadAsset<Engine::TextAsset>("shared/notes.txt"), note) << "loaded once, then cached";

    auto config = shared->LoadAsset<Engine::JsonAsset>("config");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetJson()["models"][0], "XR9");
    // A JSON file reads as text too; a text file is no JSON document.
    EXPECT_TRUE(shared->LoadAsset<Engine::TextAsset>("config.json"));
    EXPECT_FALSE(shared->LoadAsset<Engine::JsonAsset>("notes.txt"));
    // A name that exists but holds another type gives null, the same as a missing name.
    EXPECT_FALSE(shared->LoadAsset<GameObject>("notes.txt"));
    EXPECT_FALSE(shared->LoadAsset<Engine::TextAsset>("missing"));
    EXPECT_TRUE(errors.empty()) << "a name of no asset of the type is no error";

    // Two texts because config.json counts as text beside notes.txt; the material and the image do
    // not.
    EXPECT_EQ(shared->LoadAllAssets<Engine::TextAsset>().size(), 2u);
    EXPECT_EQ(shared->LoadAllAssets<Engine::JsonAsset>().size(), 1u);
}

TEST_F(AssetBundleTest, ClipsFromABundleCarryTheirSamples)
{
    AssetBundle* images = AssetBundle::LoadFromFile(BundleFile("circuita/assets"));
    ASSERT_TRUE(images);
    auto clip = images->LoadAsset<Engine::AudioClip>("beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetChannels(), 1);
    EXPECT_EQ(clip->GetFrequency(), 8000);
    EXPECT_EQ(clip->GetSampleCount(), 800);
    // 800 samples at 8000 per second last 0.1 s.
    EXPECT_NEAR(clip->GetLength(), 0.1f, 1e-6f);
    EXPECT_EQ(clip->GetSamples().size(), 800u);
}

TEST_F(AssetBundleTest, ABundleOfALoadedNameIsRefused)
{
    ASSERT_TRUE(AssetBundle::LoadFromFile(BundleFile("shared/common")));
    // Refusal goes by the loaded name, so the second load gives null while the first bundle stays
    // listed.
    EXPECT_FALSE(AssetBundle::LoadFromFile(BundleFile("shared/common")));
    auto request = AssetBundle::LoadFromFileAsync(BundleFile("shared/common"));
    // The asynchronous refusal still comes as a request that finishes, with no bundle and an error
    // text, so a routine awaiting it is not left hanging.
    ASSERT_TRUE(StepUntilDone([&] { return request->IsDone(); }));
    EXPECT_FALSE(request->GetAssetBundle());
    EXPECT_FALSE(request->GetError().empty());
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    EXPECT_TRUE(ErrorsContain("already loaded"));
}

TEST_F(AssetBundleTest, DamagedFilesFailWithAReasonAndRegisterNothing)
{
    const std::string good = ReadAll(BundleFile("bikes/xr9"));
    // Guards the cases below: with more than 200 bytes the flipped range is not empty and each cut
    // leaves a real part of the file.
    ASSERT_GT(good.size(), 200u);
    std::string corrupted = good;
    // Flips bits in the stretch from two fifths to one half of the file. For 1000 bytes that is
    // 400 to 499; XOR with a nonzero value changes every byte in it, while the length stays the
    // same.
    for (size_t i = good.size() * 2 / 5; i < good.size() / 2; ++i)
        corrupted[i] = char(corrupted[i] ^ 0x5a);
    struct Case {
        const char* label;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"corrupted", corrupted},
        {"truncated", good.substr(0, good.size() / 2)},
        {"cut before its last byte", good.substr(0, good.size() - 1)},
        {"empty", ""},
        {"not a zip", "this is not an archive at all"},
    };
    for (const auto& testCase : cases) {
        // Clears what the previous case logged, so the check for the path below can't be met by an
        // old line.
        errors.clear();
        const auto path = WriteTemp(testCase.label, testCase.bytes);
        auto request = AssetBundle::LoadFromFileAsync(path);
        ASSERT_TRUE(request) << testCase.label;
        ASSERT_TRUE(StepUntilDone([&] { return request->IsDone(); })) << testCase.label;
        EXPECT_FALSE(request->GetAssetBundle()) << testCase.label;
        EXPECT_FALSE(request->GetError().empty()) << testCase.label;
        // The logged error has to name the file, since that is what tells a reader of the log
        // which bundle is damaged.
        EXPECT_TRUE(ErrorsContain(path.string())) << testCase.label;
        // Runs before the file is removed; otherwise it would fail for a missing file and prove
        // nothing about the damage.
        EXPECT_FALSE(AssetBundle::LoadFromFile(path)) << testCase.label;
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty()) << testCase.label;
        std::filesystem::remove(path);
    }
    // The good file still loads afterwards.
    EXPECT_TRUE(AssetBundle::LoadFromFile(BundleFile("bikes/xr9")));
    EXPECT_FALSE(AssetBundle::LoadFromFile("/nonexistent/bundle"));
}

TEST_F(AssetBundleTest, UnloadFalseKeepsLoadedTemplatesUsable)
{
    // Loaded first because bikes/xr9 refers to assets of this bundle.
    AssetBundle::LoadFromFile(BundleFile("shared/common"));
    AssetBundle* bundle = AssetBundle::LoadFromFile(BundleFile("bikes/xr9"));
    ASSERT_TRUE(bundle);
    // A Ref turns false once its object is destroyed, so the state after Unload can be checked
    // without touching the raw bundle pointer.
    Ref<AssetBundle> handle(bundle);
    Ref<GameObject> prefab(bundle->LoadAsset<GameObject>("bike_frame"));
    ASSERT_TRUE(prefab);
    auto note = bundle->LoadAsset<Engine::TextAsset>("notes");
    EXPECT_FALSE(note) << "notes live in the dependency, not in this bundle";

    bundle->Unload(false);
    EXPECT_FALSE(handle);
    // The one left is shared/common: unloading a bundle does not unload its dependency.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    ASSERT_TRUE(prefab);
    // Copying after the unload shows that the template kept all it needs, child objects included.
    GameObject* copy = Engine::Instantiate(prefab.Get());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetTransform()->Find("Body/Frame"));
    // The file can be loaded again and gives a fresh template.
    AssetBundle* again = AssetBundle::LoadFromFile(BundleFile("bikes/xr9"));
    ASSERT_TRUE(again);
    GameObject* fresh = again->LoadAsset<GameObject>("bike_frame");
    ASSERT_TRUE(fresh);
    // The old template is still alive here, so differing addresses do mean two separate templates.
    EXPECT_NE(fresh, prefab.Get());
}

TEST_F(AssetBundleTest, UnloadTrueDestroysLoadedTemplatesButNotTheirCopies)
{
    AssetBundle::LoadFromFile(BundleFile("shared/common"));
    AssetBundle* bundle = AssetBundle::LoadFromFile(BundleFile("bikes/xr9"));
    ASSERT_TRUE(bundle);
    Ref<AssetBundle> handle(bundle);
    Ref<GameObject> prefab(bundle->LoadAsset<GameObject>("bike_frame"));
    Ref<GameObject> wheel(bundle->LoadAsset<GameObject>("wheel"));
    ASSERT_TRUE(prefab && wheel);
    // The copy is made before the unload, while its template still exists.
    Ref<GameObject> copy(Engine::Instantiate(prefab.Get()));
    ASSERT_TRUE(copy);
    // Takes shared ownership of the text, so it can be read below whatever happens to the bundle.
    std::shared_ptr<Engine::TextAsset> note = copy->GetComponent<Marker>()->note;
    ASSERT_TRUE(note);

    bundle->Unload(true);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(prefab);
    EXPECT_FALSE(wheel);
    EXPECT_TRUE(copy);
    EXPECT_EQ(note->GetText(), "Notes of the shared bundle.\n") << "records held elsewhere stay usable";
    // The count takes in templates as well as scene objects, so 2 also shows that the markers of
    // both destroyed templates are gone.
    EXPECT_EQ(CountMarkers(), 2) << "only the copy's markers remain";
}

TEST_F(AssetBundleTest, LoadAssetAsyncCompletesInTheNextFrame)
{
    AssetBundle* bundle = AssetBundle::LoadFromFile(BundleFile("shared/common"));
    ASSERT_TRUE(bundle);
    auto request = bundle->LoadAssetAsync<Engine::TextAsset>("notes");
    auto missing = bundle->LoadAssetAsync<Engine::TextAsset>("missing");
    EXPECT_FALSE(request->IsDone());
    // One step is enough for both requests, and the missing asset also completes, with null,
    // instead of staying pending.
    Engine::Player::Step();
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->GetAsset<Engine::TextAsset>());
    EXPECT_EQ(request->GetAsset<Engine::TextAsset>()->GetName(), "notes");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->GetAsset<Engine::TextAsset>());
}

} // namespace
} // namespace ContentTest

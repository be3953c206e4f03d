/*
 * Checks how Resources turns a path without extension into an asset, where it looks for its root
 * folder, and how it reports failure. Several tests change process-wide state, namely the root,
 * the installed marker and an environment variable, and put it back to empty or unset before they
 * end. Loaded assets are cached by path, so repeated loads are compared by pointer. Failures give
 * null plus a line in either the errors or the warnings that the fixture gathers.
 */
#include "ContentTestSupport.h"

#include "platform/content/AudioClip.h"
#include "platform/content/Font.h"
#include "platform/content/JsonAsset.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"

#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ContentTest {
namespace {

using Engine::GameObject;
using Engine::Resources;

class ResourcesTest : public Fixture {};

TEST_F(ResourcesTest, LoadsEachTypeByPathWithoutExtension)
{
    auto text = Resources::Load<Engine::TextAsset>("Texts/hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "Hello from text.\n") << ".txt comes before .json for text";
    EXPECT_EQ(text->GetName(), "hello");
    // The same path as above gives a different file here, because the requested type decides which
    // extensions are tried.
    auto json = Resources::Load<Engine::JsonAsset>("Texts/hello");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->GetJson()["hello"], "json");
    auto config = Resources::Load<Engine::JsonAsset>("Data/config");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetJson()["items"].size(), 3u);

    auto clip = Resources::Load<Engine::AudioClip>("Sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetFormat(), Engine::AudioClip::Format::Wav);
    EXPECT_EQ(clip->GetPath(), ResourceDir() / "Sounds/beep.wav");
    EXPECT_NEAR(clip->GetLength(), 0.1f, 1e-6f);
    // Sample 2 of a 440 Hz sine at 8000 Hz: the angle is 2π · 440 · 2 / 8000, about 0.691, its
    // sine about 0.6374, times 12000 gives 7649 after the cast drops the fraction, and 7649 /
    // 32768 is about 0.2334. The tolerance of 1e-4 is roughly three 16-bit steps.
    EXPECT_NEAR(clip->GetSamples()[2], float(std::int16_t(12000 * std::sin(2 * M_PI * 440 * 2 / 8000.0))) / 32768.0f,
                1e-4f);

    EXPECT_EQ(Resources::Load<Engine::TextAsset>("Texts/hello"), text) << "cached by path";
    // Covers all the loads above: finding a file under a later extension must not leave a message
    // about the earlier ones.
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ResourcesTest, TemplatesLoadOnceAndInstantiate)
{
    GameObject* prefab = Resources::Load<GameObject>("Prefabs/Views/TestView");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->GetName(), "TestView");
    // A template stays inactive in the hierarchy, so its components do not wake until it is
    // instantiated.
    EXPECT_FALSE(prefab->IsActiveInHierarchy());
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Views/TestView"), prefab);
    auto* marker = prefab->GetComponent<Marker>();
    ASSERT_TRUE(marker && marker->note && marker->item);
    EXPECT_EQ(marker->note->GetText(), "Hello from text.\n") << "asset names resolve from the root";
    EXPECT_EQ(marker->item->GetName(), "Item") << "and beside the document";

    GameObject* view = Engine::Instantiate(prefab);
    ASSERT_TRUE(view);
    // Sets the name explicitly so that the lookup below does not depend on what Instantiate calls
    // a copy.
    view->SetName("TestView");
    EXPECT_TRUE(view->GetComponent<Marker>()->awake);
    // The reference must lead to the copy's own child, not to the child of the template it was
    // cloned from.
    EXPECT_EQ(view->GetComponent<Marker>()->target.Get(), view->GetTransform()->Find("Panel/Title")->GetGameObject());
    // Template and copy now share a name, so this also shows that Find passes over the template.
    EXPECT_EQ(GameObject::Find("TestView"), view);
}

TEST_F(ResourcesTest, MissingAndMalformedResourcesGiveNullAndAReason)
{
    struct Case {
        const char* label;
        // Reduces each load to whether it gave something, so that raw object pointers and shared
        // asset pointers fit in one table.
        std::function<bool()> load;
        bool error; // else a warning
        const char* reason;
    };
    const std::vector<Case> cases{
        {"missing text", [] { return !!Resources::Load<Engine::TextAsset>("Texts/none"); }, false, "Texts/none"},
        {"missing template", [] { return !!Resources::Load<GameObject>("Prefabs/none"); }, false, "Prefabs/none"},
        {"malformed JSON", [] { return !!Resources::Load<Engine::JsonAsset>("Data/broken"); }, true, "Data/broken"},
        {"template not JSON", [] { return !!Resources::Load<GameObject>("Prefabs/Broken/NotJson"); }, true, "NotJson"},
        {"unknown component", [] { return !!Resources::Load<GameObject>("Prefabs/Broken/UnknownComponent"); }, true,
         "unknown component type \"Nope\""},
        {"path leaving the root", [] { return !!Resources::Load<Engine::TextAsset>("../fixtures/bundles"); }, true,
         "not a resource path"},
        {"absolute path", [] { return !!Resources::Load<Engine::TextAsset>("/etc/hostname"); }, true,
         "not a resource path"},
        {"not an audio file", [] { return !!Resources::Load<Engine::AudioClip>("Texts/hello.txt"); }, false,
         "Texts/hello.txt"},
    };
    for (const auto& testCase : cases) {
        // Without clearing, a case could pass on an earlier case's message: both path cases below
        // expect "not a resource path", so the second would match the first one's line.
        errors.clear();
        warnings.clear();
        EXPECT_FALSE(testCase.load()) << testCase.label;
        // Only the expected list is searched, so a reason reported at the wrong severity fails the
        // case.
        const auto& lines = testCase.error ? errors : warnings;
        bool found = false;
        for (const auto& line : lines)
            found = found || line.find(testCase.reason) != std::string::npos;
        EXPECT_TRUE(found) << testCase.label;
    }
    // Templates that fail partway must not leave components behind.
    EXPECT_EQ(CountMarkers(), 0);
}

TEST_F(ResourcesTest, FontsComeFromFilesOrFontDocuments)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("bikeloft-fonts-" + std::to_string(getpid()));
    // An ofstream does not create missing folders, so "Fonts" has to exist before the files are
    // written.
    std::filesystem::create_directories(dir / "Fonts");
    // Each stream is a temporary that closes at the end of its statement, so the content is on
    // disk before the load. The text is no real font, and the load still succeeds: a Font is found
    // by its path here, without its data being parsed.
    std::ofstream(dir / "Fonts/Own.ttf") << "not really a font";
    std::ofstream(dir / "Fonts/Sans.font") << R"({"file": "DejaVuSans.ttf"})";
    std::ofstream(dir / "Fonts/Gone.font") << R"({"file": "NoSuchFace.ttf"})";
    Resources::SetRoot(dir);
    auto own = Resources::Load<Engine::Font>("Fonts/Own");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetPath(), dir / "Fonts/Own.ttf");
    auto sans = Resources::Load<Engine::Font>("Fonts/Sans");
    ASSERT_TRUE(sans);
    // No DejaVuSans.ttf is written to the temporary root, so the face named by the document has to
    // be found elsewhere; the next check makes sure the resulting path is real.
    EXPECT_EQ(sans->GetPath().filename(), "DejaVuSans.ttf");
    EXPECT_TRUE(std::filesystem::exists(sans->GetPath()));
    EXPECT_FALSE(Resources::Load<Engine::Font>("Fonts/Gone"));
    EXPECT_TRUE(ErrorsContain("NoSuchFace.ttf"));
    std::filesystem::remove_all(dir);
}

TEST_F(ResourcesTest, RootComesFromTheEnvironmentFirst)
{
    // The folder does not exist, which shows that a root is returned as set, without a check on
    // disk.
    Resources::SetRoot("/somewhere/set");
    EXPECT_EQ(Resources::GetRoot(), "/somewhere/set");
    setenv("BIKELOFT_CONTENT_DIR", "/from/the/environment", 1);
    EXPECT_EQ(Resources::GetRoot(), "/from/the/environment");
    unsetenv("BIKELOFT_CONTENT_DIR");
    // An empty path withdraws the set root, after which GetRoot falls back to a default that is
    // never empty.
    Resources::SetRoot({});
    EXPECT_FALSE(Resources::GetRoot().empty());
}

// An installed layout: the content folder beside the executables' folder,
// known by the marker the application names. This test's folder stands in:
// it is <executable folder>/../content.
TEST_F(ResourcesTest, AnInstalledContentFolderIsKnownByTheApplicationsMarker)
{
    // On Linux this link leads to the running executable, whatever the working directory is.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path folder = exe.parent_path();
    // For an executable in /x/content, the sought folder /x/content/../content is /x/content
    // itself, so the layout can only be imitated from a folder of that name.
    ASSERT_EQ(folder.filename(), "content") << "the test runs from a folder named content";
    if (std::getenv("BIKELOFT_CONTENT_DIR")) {
        GTEST_SKIP() << "BIKELOFT_CONTENT_DIR decides the folder";
    }
    // A root set by hand would hide the search for an installed folder.
    Resources::SetRoot({});
    const std::filesystem::path marker = folder / "InstalledMarkerTest";
    std::filesystem::create_directories(marker);
    // Taken while the marker folder exists but no marker is named, so it is the baseline for a
    // search that finds nothing.
    const std::filesystem::path fallback = Resources::GetRoot();
    EXPECT_NE(fallback, std::filesystem::weakly_canonical(folder)) << "no marker, no installed layout";
    Resources::SetInstalledContentMarker("NoSuchMarker");
    EXPECT_EQ(Resources::GetRoot(), fallback);
    Resources::SetInstalledContentMarker("InstalledMarkerTest");
    EXPECT_EQ(Resources::GetRoot(), std::filesystem::weakly_canonical(folder));
    // The marker outlives this test unless it is emptied, so it is reset before the last
    // comparison.
    Resources::SetInstalledContentMarker("");
    std::filesystem::remove_all(marker);
    EXPECT_EQ(Resources::GetRoot(), fallback);
}

TEST_F(ResourcesTest, UnusedAssetsAreReleased)
{
    // Only a weak pointer is kept, so once this statement ends the cache alone can hold the text
    // alive. The config below has a real owner.
    std::weak_ptr<Engine::TextAsset> weak = Resources::Load<Engine::TextAsset>("Texts/hello");
    auto held = Resources::Load<Engine::JsonAsset>("Data/config");
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(weak.expired());
    // The held asset must stay in the cache too: had its entry been dropped, this load would build
    // a second object and the pointers would differ.
    EXPECT_EQ(Resources::Load<Engine::JsonAsset>("Data/config"), held);
}

} // namespace
} // namespace ContentTest

/*
 * Follows template documents from a bundle to a built template and on to instantiated copies.
 * Building resolves values, object references and assets but wakes nothing; instantiating places a
 * copy in the active scene, points its references at itself and wakes it. Broken documents are
 * expected to give null, a reason and no leftovers, while a single bad property costs only a
 * warning. The static awake count and the number of live markers are the measures for both.
 */
#include "ContentTestSupport.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/TemplateReferences.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace ContentTest {
namespace {

using Engine::AssetBundle;
using Engine::GameObject;
using Engine::Ref;

class TemplateTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Opened before the bikes bundle, whose templates use an asset from it.
        AssetBundle::LoadFromFile(BundleFile("shared/common"));
        bikes = AssetBundle::LoadFromFile(BundleFile("bikes/xr9"));
        ASSERT_TRUE(bikes);
    }

    AssetBundle* bikes = nullptr;
};

TEST_F(TemplateTest, TemplateAssetIsBuiltButNotAwake)
{
    GameObject* prefab = bikes->LoadAsset<GameObject>("bike_frame.prefab");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->GetName(), "bike_frame");
    // Name lookup ignores case and the extension, and a repeated load gives the same template.
    EXPECT_EQ(bikes->LoadAsset<GameObject>("BIKE_FRAME"), prefab);
    EXPECT_FALSE(prefab->IsActiveInHierarchy());
    // The object's own flag stays as the document gives it; it is inactive only through what it
    // hangs under, so a copy placed in a scene becomes active without further change.
    EXPECT_TRUE(prefab->IsActiveSelf());
    EXPECT_EQ(Marker::sAwakeCount, 0);
    EXPECT_FALSE(GameObject::Find("bike_frame"));
    EXPECT_EQ(Engine::SceneManager::GetSceneCount(), 1) << "the template holder is no scene of the list";
}

TEST_F(TemplateTest, InstantiatedTemplateHasItsTreeValuesAndReferences)
{
    GameObject* prefab = bikes->LoadAsset<GameObject>("bike_frame");
    ASSERT_TRUE(prefab);
    GameObject* bike = Engine::Instantiate(prefab);
    ASSERT_TRUE(bike);
    EXPECT_EQ(bike->GetScene(), Engine::SceneManager::GetActiveScene());
    EXPECT_EQ(bike->GetLayer(), 3);
    Engine::Transform* transform = bike->GetTransform();
    EXPECT_EQ(transform->GetLocalPosition(), glm::vec3(1, 2, 3));
    // Compared with a tolerance because the angle is converted to and from a rotation, which costs
    // some precision.
    EXPECT_NEAR(transform->GetLocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(transform->GetLocalScale(), glm::vec3(2));

    Engine::Transform* frame = transform->Find("Body/Frame");
    Engine::Transform* tank = transform->Find("Body/Tank");
    Engine::Transform* front = transform->Find("Wheels/Front");
    ASSERT_TRUE(frame && tank && front);
    EXPECT_EQ(tank->GetLocalPosition(), glm::vec3(0, 0.5f, 0));
    EXPECT_TRUE(frame->GetGameObject()->IsActiveInHierarchy());
    // An inactive flag in the document carries over to the copy, while its sibling branch stays
    // active.
    EXPECT_FALSE(front->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(transform->GetChild(0)->GetName(), "Body");
    EXPECT_EQ(transform->GetChild(1)->GetName(), "Wheels");

    auto* marker = bike->GetComponent<Marker>();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->awake);
    EXPECT_EQ(marker->value, 7);
    EXPECT_EQ(marker->label, "frame");
    // The target is the copy's own frame; the template's frame would be a different pointer with
    // the same name.
    EXPECT_EQ(marker->target.Get(), frame->GetGameObject()) << "references point into the copy";
    EXPECT_EQ(marker->peer.Get(), frame->GetComponent<Marker>());
    ASSERT_TRUE(marker->note) << "an asset of the dependency bundle";
    EXPECT_EQ(marker->note->GetName(), "notes");
    ASSERT_TRUE(marker->item);
    // Unlike references inside the tree, a template asset is not cloned along: the copy points at
    // the same "wheel" template that the bundle returns.
    EXPECT_EQ(marker->item.Get(), bikes->LoadAsset<GameObject>("wheel"));
    EXPECT_EQ(frame->GetComponent<Marker>()->target.Get(), bike) << "the empty path is the root";

    GameObject* wheel = Engine::Instantiate(marker->item.Get(), transform);
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(wheel->GetComponent<Marker>()->IsEnabled()) << "\"enabled\": false applies";
    EXPECT_EQ(wheel->GetComponent<Marker>()->value, 2);
    // Three fits the markers seen here: the bike's root, its frame and the wheel. The wheel's
    // marker is disabled, so being disabled does not prevent waking.
    EXPECT_EQ(Marker::sAwakeCount, 3);
}

TEST_F(TemplateTest, BrokenTemplatesGiveNullAndLeaveNothingBehind)
{
    AssetBundle* broken = AssetBundle::LoadFromFile(BundleFile("broken/templates"));
    ASSERT_TRUE(broken);
    // The baseline is taken after the bundle is open, so any difference later comes from the
    // failed loads themselves.
    const int before = CountMarkers();
    struct Case {
        const char* name;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"unknown_component", "unknown component type \"NoSuchComponent\""},
        {"missing_reference", "reference \"B/Missing\" names no object"},
        {"missing_asset", "no_such_notes.txt"},
        {"wrong_format", "format"},
    };
    for (const auto& testCase : cases) {
        // Cleared per case, so a reason cannot be matched by an earlier template's message.
        errors.clear();
        EXPECT_FALSE(broken->LoadAsset<GameObject>(testCase.name)) << testCase.name;
        // The message falls back to an empty string because errors[0] needs at least one entry.
        EXPECT_TRUE(ErrorsContain(testCase.reason)) << testCase.name << ": " << (errors.empty() ? "" : errors[0]);
        EXPECT_EQ(CountMarkers(), before) << testCase.name;
    }
    EXPECT_EQ(Marker::sAwakeCount, 0);
    // Loading everything skips the templates that fail instead of giving up on the whole bundle.
    EXPECT_EQ(broken->LoadAllAssets<GameObject>().size(), 1u) << "only hook_error: a bad property costs a warning";
}

// A wrongly typed value costs that property only: one warning naming the
// object, the component and the property, and the template still loads.
TEST_F(TemplateTest, ABadPropertyIsWarnedAboutAndKeepsItsDefault)
{
    AssetBundle* broken = AssetBundle::LoadFromFile(BundleFile("broken/templates"));
    ASSERT_TRUE(broken);
    errors.clear();
    warnings.clear();
    GameObject* prefab = broken->LoadAsset<GameObject>("hook_error");
    ASSERT_TRUE(prefab);
    // The streamed part is evaluated only when the check fails, and then the list has a first
    // entry to show.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Must be an ASSERT, since the next check indexes the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(
                  "object \"hook_error\", Marker: property \"value\" is not a whole number; the default is kept"),
              std::string::npos)
        << warnings[0];
    ASSERT_TRUE(prefab->GetComponent<Marker>());
    EXPECT_EQ(prefab->GetComponent<Marker>()->value, 0);
}

TEST_F(TemplateTest, ReferencesOutsideAReadAreRefused)
{
    EXPECT_FALSE(Engine::TemplateReferences::IsReading());
    // The nested braces build the JSON object {"ref": "A"}. A reference has meaning only while a
    // template is being read, so it is refused here with null and an error.
    EXPECT_FALSE(Engine::TemplateReferences::GetObject(nlohmann::json{{"ref", "A"}}));
    EXPECT_TRUE(ErrorsContain("outside"));
}

} // namespace
} // namespace ContentTest

/*
 * Runs previews of parts on a built bike and checks that ending one leaves the bike and the
 * template cache as they were. A preview gathers objects under one temporary branch: real
 * templates, moved there from the bike or the cache, and copies made only for the preview. Each
 * test builds its own bike, starts a preview through the proxy or queries it directly, and looks
 * at the object tree. Most previews end with ClearTempBranches and one shared check that compares
 * the shown names and the cache with the expected state.
 */
#include "ModelTestSupport.h"

#include "platform/render/MaterialPropertyBlock.h"

using namespace ModelTest;

class PreviewBranchTest : public ModelFixture {
protected:
    static std::vector<std::string> NamesOf(const ModelLoaderProxy::ObjectList& aObjects)
    {
        std::vector<std::string> names;
        for (const auto& object : aObjects) {
            names.push_back(object ? object->GetName() : std::string("<gone>"));
        }
        return names;
    }

    static int CountObjectsNamed(const std::string& aName)
    {
        int count = 0;
        Engine::GameObject::VisitAll(true, [&](Engine::GameObject* aObject) {
            count += aObject->GetName() == aName ? 1 : 0;
            return true;
        });
        return count;
    }

    static Engine::GameObject* Branch()
    {
        Engine::GameObject* branch = nullptr;
        Engine::GameObject::VisitAll(true, [&](Engine::GameObject* aObject) {
            if (aObject->GetName() == ModelLoaderProxy::TEMP_BRANCH_NAME) {
                branch = aObject;
            }
            return true;
        });
        return branch;
    }

    // After the end of a preview: no branch, the bike as before it, the rest in the cache.
    void ExpectPreviewGone(const Names& aShown, std::size_t aCached)
    {
        // The checks run a frame after the preview ended, so an object whose destruction waits for
        // the end of the frame is not counted as left over.
        Engine::Player::Step();
        EXPECT_EQ(CountObjectsNamed(ModelLoaderProxy::TEMP_BRANCH_NAME), 0);
        EXPECT_EQ(Shown(), aShown);
        // Only the mapping's first bundle is read, so every template a test counts on must come
        // from that one.
        const auto cached = CacheContents(_proxy->GetCurrentBikeMapping()->AssetBundles.front());
        EXPECT_EQ(cached.size(), aCached);
        for (const auto& [name, inactive] : cached) {
            // A template is either on the bike or in the cache: each cached one must be inactive,
            // and its name must not be among the shown ones as well.
            EXPECT_TRUE(inactive) << name;
            EXPECT_EQ(aShown.count(name), 0u) << name;
        }
    }
};

TEST_F(PreviewBranchTest, TheCarouselStartsWithTheTemplateItsCandidatesReplace)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    Engine::GameObject* d = ShownObject("d");

    const auto placed = _proxy->CreatePartsBranchOfPartVO({MakePart("p")}, false);
    // The part p has two entries, q and s. As x is not on the bike, s is skipped; q replaces d, so
    // d takes the first place and q the second.
    EXPECT_EQ(NamesOf(placed), (std::vector<std::string>{"d", "q"}));
    EXPECT_TRUE(Logged("found default branch part  - d"));
    EXPECT_TRUE(Logged("acc part s skipped because x is not visible"));
    Engine::GameObject* branch = Branch();
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->GetTransform()->GetParent(), _proxy->GetCurrentBike()->GetTransform());
    // The pointer was taken before the preview, so this proves that d itself was moved into the
    // branch and not copied.
    EXPECT_EQ(d->GetTransform()->GetParent(), branch->GetTransform());

    _proxy->ClearTempBranches(true);
    EXPECT_EQ(d->GetTransform()->GetParent(), _proxy->GetCurrentBike()->GetTransform());
    ExpectPreviewGone({"d", "h"}, 8);
}

TEST_F(PreviewBranchTest, WithoutAReplacedTemplateTheCarouselStartsWithAnInactiveCopy)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    const auto placed = _proxy->CreatePartsBranchOfPartVO({MakePart("x")}, false);
    ASSERT_EQ(placed.size(), 2u);
    // x replaces nothing on the bike, so an inactive copy of x fills the first place that d had
    // for p. The real template follows it and is the one seen.
    EXPECT_EQ(placed[0]->GetName(), "x(Clone)");
    EXPECT_FALSE(placed[0]->IsActiveSelf());
    EXPECT_EQ(placed[1]->GetName(), "x");
    EXPECT_TRUE(placed[1]->IsActiveInHierarchy());

    _proxy->ClearTempBranches(true);
    ExpectPreviewGone({"d", "h"}, 8);
    EXPECT_EQ(CountObjectsNamed("x(Clone)"), 0);
}

TEST_F(PreviewBranchTest, TheListHasNeitherDefaultNorEmptyEntry)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    const auto placed = _proxy->CreatePartsBranchOfPartVO({MakePart("p"), MakePart("x")}, true);
    // s is absent although x is in the same preview: its condition is not met by a part that is
    // merely being previewed.
    EXPECT_EQ(NamesOf(placed), (std::vector<std::string>{"q", "x"}));
    // A new preview ends the previous one first.
    const auto again = _proxy->CreatePartsBranchOfPartVO({MakePart("x")}, true);
    EXPECT_EQ(NamesOf(again), (std::vector<std::string>{"x"}));
    _proxy->ClearTempBranches(true);
    ExpectPreviewGone({"d", "h"}, 8);
}

TEST_F(PreviewBranchTest, HighlightingAPartOnTheBikeShowsACopyAndHidesTheBikeObject)
{
    ASSERT_TRUE(Build("TST", {"bike"}));
    auto seat = MakePart("seat-std");
    _proxy->AddParts({seat});
    Engine::GameObject* onBike = ShownObject("seat");

    const auto renderers = _proxy->GetRenderersOfParts({seat}, nullptr);
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_FALSE(onBike->IsActiveSelf());
    Engine::GameObject* branch = Branch();
    ASSERT_TRUE(branch);
    for (const auto& renderer : renderers) {
        // Both checks together show that the renderers belong to the copy in the branch and not to
        // the hidden seat on the bike.
        EXPECT_TRUE(renderer->GetGameObject()->GetTransform()->IsChildOf(branch->GetTransform()));
        EXPECT_FALSE(renderer->GetGameObject()->GetTransform()->IsChildOf(onBike->GetTransform()));
    }
    ASSERT_EQ(_proxy->GetPartRenderers().size(), 2u);
    EXPECT_EQ(_proxy->GetPartRenderers()[0].partType, "type-seat-std");
    EXPECT_EQ(_proxy->GetHighlightsParts().size(), 2u);

    _proxy->ClearTempBranches(true);
    EXPECT_TRUE(onBike->IsActiveSelf());
    EXPECT_TRUE(_proxy->GetPartRenderers().empty());
    ExpectPreviewGone({"frame", "tank_red", "seat"}, 4);
}

TEST_F(PreviewBranchTest, HighlightingAPartInTheCacheHidesWhatItReplacesUntilTheEnd)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    Engine::GameObject* d = ShownObject("d");
    const auto renderers = _proxy->GetRenderersOfParts({MakePart("p")}, nullptr);
    // An empty result does not mean that nothing was placed: q yields no renderers here, yet it
    // hangs in the branch and d is hidden for it.
    EXPECT_TRUE(renderers.empty());
    EXPECT_FALSE(d->IsActiveSelf());
    ASSERT_TRUE(Branch());
    EXPECT_EQ(Branch()->GetTransform()->Find("q") != nullptr, true);

    _proxy->ClearTempBranches(true);
    EXPECT_TRUE(d->IsActiveSelf());
    ExpectPreviewGone({"d", "h"}, 8);
}

TEST_F(PreviewBranchTest, PartEntriesArePickedByWhatIsOnTheBike)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    // The id matches in any letter case. p counts as having a default because its template
    // replaces d, while x replaces nothing.
    EXPECT_TRUE(_proxy->HasDefaultPart(*MakePart("P")));
    EXPECT_FALSE(_proxy->HasDefaultPart(*MakePart("x")));

    // Only q qualifies while x is not shown.
    EXPECT_EQ(_proxy->GetAssetOfPartId("p")->Prefab, "q");
    // With x shown both qualify and neither is on the bike: the last one.
    _proxy->AddParts({MakePart("x")});
    EXPECT_EQ(_proxy->GetAssetOfPartId("p")->Prefab, "s");
    // Once q is on the bike it is preferred.
    _proxy->AddParts({MakePart("p")});
    EXPECT_EQ(_proxy->GetAssetOfPartId("p")->Prefab, "q");
    EXPECT_FALSE(_proxy->GetAssetOfPartId("none"));
    EXPECT_EQ(_proxy->GetAssetOfPrefabName("h")->HideIf, "x");
}

TEST_F(PreviewBranchTest, ClearingRenderersDropsEveryOverride)
{
    ASSERT_TRUE(Build("TST", {"bike"}));
    Render::MaterialPropertyBlock block;
    block.SetFloat("_GhostingAmount", 1.0f);
    auto* renderer =
        ShownObject("frame")->GetTransform()->Find("Body")->GetGameObject()->GetComponent<Render::MeshRenderer>();
    renderer->SetPropertyBlock(block);
    // Asserted first, since the final check would also pass if the override had never been set.
    ASSERT_TRUE(renderer->HasPropertyBlock());
    _proxy->ClearAllRenderers();
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(PreviewBranchTest, ABranchEndedWithoutResetStillKeepsItsTemplates)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    _proxy->CreatePartsBranchOfPartVO({MakePart("p")}, false);
    _proxy->ClearTempBranches(false);
    Engine::Player::Step();
    EXPECT_EQ(CountObjectsNamed(ModelLoaderProxy::TEMP_BRANCH_NAME), 0);
    // d went back to the bike, q to the cache: both still exist and serve again.
    EXPECT_EQ(Shown(), (Names{"d", "h"}));
    _proxy->AddParts({MakePart("p")});
    // d stays beside q because AddParts alone does not hide what a part replaces; that takes a
    // CheckDependencies pass, which is not run here.
    EXPECT_EQ(Shown(), (Names{"d", "h", "q"}));
}

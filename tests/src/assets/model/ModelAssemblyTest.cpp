#include "ModelTestSupport.h"

#include "platform/engine/Object.h"
#include "platform/render/Cubemap.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "src/toolkit/effects/LightingSettings.h"

using namespace ModelTest;

class ModelAssemblyTest : public ModelFixture {};

TEST_F(ModelAssemblyTest, CachesEveryTemplateOnceAndShowsTheVeryCachedObjects)
{
    Engine::GameObject* bike = Build("DEP", {"deps"});
    ASSERT_TRUE(bike);
    EXPECT_EQ(bike->GetName(), "DEP");
    EXPECT_TRUE(_proxy->IsAssetBundleCached("deps"));
    EXPECT_EQ(Shown(), (Names{"d", "h"}));

    // The shown templates left their bundle node; the others wait there, inactive.
    const auto cached = CacheContents("deps");
    EXPECT_EQ(cached.size(), 8u);
    EXPECT_EQ(cached.count("d"), 0u);
    EXPECT_EQ(cached.count("h"), 0u);
    for (const auto& [name, inactive] : cached) {
        EXPECT_TRUE(inactive) << name;
    }

    _proxy->CacheAssetBundle("deps", Bundle("deps"));
    EXPECT_TRUE(Logged("AssetBundle: deps already cached"));
    _proxy->CacheAssetBundle("", Bundle("deps"));
    _proxy->CacheAssetBundle("ghost", nullptr);
    EXPECT_TRUE(Warned("AssetBundle: ghost is null"));
    EXPECT_FALSE(_proxy->IsAssetBundleCached("ghost"));

    // Hiding moves the object back; showing it again brings that same object.
    Engine::GameObject* d = ShownObject("d");
    _proxy->RemoveAsset("d");
    EXPECT_EQ(CacheContents("deps").count("d"), 1u);
    EXPECT_FALSE(d->IsActiveSelf());
    EXPECT_EQ(_proxy->AddAsset("d", std::nullopt), d);
    EXPECT_TRUE(d->IsActiveInHierarchy());
}

TEST_F(ModelAssemblyTest, TwoBundlesWithATemplateOfTheSameNameGiveTheOneListedFirst)
{
    struct Case {
        const char* model;
        const char* marker;
    };
    for (const Case& c : {Case{"DUP", "FromSecond"}, Case{"DUP1", "FromFirst"}}) {
        SCOPED_TRACE(c.model);
        // Cached in the same order both times: only the mapping's order decides.
        ASSERT_TRUE(Build(c.model, {"first", "second"}));
        Engine::GameObject* dup = ShownObject("dup");
        ASSERT_TRUE(dup);
        ASSERT_EQ(dup->GetTransform()->GetChildCount(), 1);
        EXPECT_EQ(dup->GetTransform()->GetChild(0)->GetGameObject()->GetName(), c.marker);
    }
}

TEST_F(ModelAssemblyTest, TheFirstMaterialOfANameServesTheWholeRun)
{
    _proxy->CacheAssetBundle("first", Bundle("first"));
    _proxy->CacheAssetBundle("second", Bundle("second"));
    auto paint = _proxy->getMaterial("paint");
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->GetColor(), Render::Color(1, 0, 0, 1));

    // A refill with only the other bundle keeps the first material.
    _proxy->ClearCachedAssetBundles();
    _proxy->CacheAssetBundle("second", Bundle("second"));
    EXPECT_EQ(_proxy->getMaterial("paint"), paint);
    EXPECT_EQ(_proxy->getMaterial("paint")->GetColor(), Render::Color(1, 0, 0, 1));

    EXPECT_FALSE(_proxy->getMaterial("nothing"));
    EXPECT_TRUE(Warned("Material not found: nothing"));
}

TEST_F(ModelAssemblyTest, AModelWithoutMappingKeepsThePreviousBike)
{
    Engine::GameObject* bike = Build("TST", {"bike"});
    ASSERT_TRUE(bike);
    const Names before = Shown();

    EXPECT_FALSE(_proxy->LoadDefaultModel("NOPE", 2024, true));
    EXPECT_TRUE(Logged("Unknown model or mapping not configured: NOPE"));
    // A year the mapping does not list is no mapping either.
    EXPECT_FALSE(_proxy->LoadDefaultModel("TST", 2023, true));

    Engine::Player::Step();
    EXPECT_EQ(_proxy->GetCurrentBike(), bike);
    EXPECT_TRUE(Engine::Ref<Engine::GameObject>(bike));
    EXPECT_EQ(_proxy->GetCurrentBikeModel(), "TST");
    EXPECT_EQ(Shown(), before);

    // The same model without override changes nothing either.
    EXPECT_EQ(_proxy->LoadDefaultModel("TST", 2024, false), bike);
}

TEST_F(ModelAssemblyTest, TemplatesShownWithTheirParentHangBelowItInAnyOrder)
{
    ASSERT_TRUE(Build("PAR", {"deps"}));
    // A part before the part it hangs on, as a part and its required parts come.
    _proxy->AddParts({MakePart("lamp"), MakePart("mount")});
    Engine::GameObject* lamp = ShownObject("lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->GetTransform()->GetParent()->GetGameObject()->GetName(), "lamp_mount");
    EXPECT_EQ(Shown(), (Names{"rack", "lamp_mount", "lamp"}));
}

TEST_F(ModelAssemblyTest, TemplatesHangBelowTheirShownParents)
{
    Engine::GameObject* bike = Build("PAR", {"deps"});
    ASSERT_TRUE(bike);
    auto parentName = [this](const std::string& aName) {
        Engine::GameObject* object = ShownObject(aName);
        return object ? object->GetTransform()->GetParent()->GetGameObject()->GetName() : std::string("<none>");
    };

    _proxy->AddParts({MakePart("bag"), MakePart("lamp")});
    EXPECT_EQ(parentName("bag"), "rack");
    // Its parent is not shown: the template hangs at the bike root.
    EXPECT_EQ(parentName("lamp"), "PAR");

    // Shown again, the template follows a parent that is shown since.
    _proxy->AddParts({MakePart("mount"), MakePart("lamp")});
    EXPECT_EQ(parentName("lamp"), "lamp_mount");

    // Hiding a parent takes what hangs below it along; it keeps its key and comes back with it.
    Engine::GameObject* bag = ShownObject("bag");
    _proxy->RemoveAsset("rack");
    EXPECT_TRUE(_proxy->IsShown("bag"));
    EXPECT_FALSE(_proxy->IsShown("rack"));
    EXPECT_FALSE(bag->IsActiveInHierarchy());
    ASSERT_TRUE(_proxy->AddAsset("rack", std::nullopt));
    EXPECT_TRUE(bag->IsActiveInHierarchy());
    EXPECT_EQ(parentName("bag"), "rack");
    EXPECT_EQ(Shown(), (Names{"rack", "bag", "lamp", "lamp_mount"}));

    // Template names compare exactly.
    EXPECT_FALSE(_proxy->AddAsset("RACK", std::nullopt));
    EXPECT_TRUE(Warned("Prefab not found in _cachedPrefabs: RACK"));
}

TEST_F(ModelAssemblyTest, ABikeObjectThatWasDestroyedIsFetchedAgainFromTheCache)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    // A refill gives new instances; the shown object then goes away.
    _proxy->ClearCachedAssetBundles();
    _proxy->CacheAssetBundle("deps", Bundle("deps"));
    Engine::GameObject* old = ShownObject("d");
    Engine::DestroyImmediate(old);

    Engine::GameObject* again = _proxy->AddAsset("d", std::nullopt);
    ASSERT_TRUE(again);
    EXPECT_TRUE(Logged("Something wrong as a part was null, restoring: d"));
    EXPECT_TRUE(again->IsActiveInHierarchy());
    EXPECT_EQ(Shown(), (Names{"d", "h"}));
}

TEST_F(ModelAssemblyTest, AddPartsMatchesIdsIgnoringCaseAndTakesAnEmptyModelColourAsAColour)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    auto x = MakePart("X");
    _proxy->AddParts({x, MakePart("e")});
    EXPECT_EQ(Shown(), (Names{"d", "h", "x"}));
    EXPECT_EQ(_proxy->GetPartObject("X"), ShownObject("x"));
    // "e" has the model colour "" and the bike has none at all.
    EXPECT_FALSE(_proxy->IsShown("rack_cover"));

    _proxy->RemoveParts({x});
    EXPECT_EQ(Shown(), (Names{"d", "h"}));
    _proxy->RemoveAsset("x");
    EXPECT_TRUE(Logged("Part to be removed not found on bike: x or already removed"));
}

TEST_F(ModelAssemblyTest, ClearingTheBikeReturnsEveryTemplateAndDropsTheRoot)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    const auto parts = std::vector<std::shared_ptr<PartVO>>{MakePart("p"), MakePart("x")};
    _proxy->AddParts(parts);
    _proxy->CheckDependencies(parts);

    _proxy->ClearBikeAssets();
    EXPECT_FALSE(_proxy->GetCurrentBike());
    EXPECT_TRUE(_proxy->GetCurrentBikeList().empty());
    EXPECT_FALSE(_proxy->GetPartObject("p"));
    Engine::Player::Step();
    EXPECT_FALSE(Engine::GameObject::Find("DEP"));
    const auto cached = CacheContents("deps");
    EXPECT_EQ(cached.size(), 10u);
    for (const auto& [name, inactive] : cached) {
        EXPECT_TRUE(inactive) << name;
    }

    // Without a bike root the cache supplies nothing.
    EXPECT_FALSE(_proxy->getPrefab("d", false));
    EXPECT_TRUE(Warned("Prefab not found in _cachedPrefabs: d"));
}

TEST_F(ModelAssemblyTest, WithoutAMappingNothingIsFetchedOrReturned)
{
    EXPECT_FALSE(_proxy->getPrefab("d", true));
    EXPECT_TRUE(Warned("Prefab not found: d : no bike mapping is assembled"));
    _proxy->returnPrefab(nullptr);
    EXPECT_TRUE(Warned("Prefab not found in _cachedPrefabs: unknown"));
}

TEST_F(ModelAssemblyTest, TheShowroomLightingReachesTheBikeAndTheCachedTemplates)
{
    ASSERT_TRUE(Build("TST", {"bike"}));
    const auto withStandard = [](Engine::GameObject* aObject, float aShininess) {
        auto material = Render::Material::Create("Standard");
        material->SetFloat("_Shininess", aShininess);
        auto* renderer = aObject->GetComponentInChildren<Render::MeshRenderer>(true);
        EXPECT_TRUE(renderer) << aObject->GetName();
        if (renderer) {
            renderer->SetSharedMaterials({material});
        }
        return material;
    };
    // One shown part and one template still waiting in the cache.
    auto chrome = withStandard(ShownObject("frame"), 0.9f);
    auto paint = withStandard(_proxy->getPrefab("seat", false), 0.2f);

    auto light = Render::Cubemap::CreateSolid(1, Render::Color(0.5f));
    auto sharp = Render::Cubemap::CreateSolid(1, Render::Color(1.0f));
    auto matte = Render::Cubemap::CreateSolid(1, Render::Color(0.3f));
    auto settings = std::make_shared<LightingSettings>();
    settings->LightingMap = light;
    settings->ReflectionMaps = {{sharp, 0.7f}, {matte, 0.0f}};
    _proxy->SetLightingSettings(settings);

    EXPECT_EQ(chrome->GetTexture("_LightCube"), light);
    EXPECT_EQ(chrome->GetTexture("_Cube"), sharp);
    EXPECT_EQ(paint->GetTexture("_LightCube"), light);
    EXPECT_EQ(paint->GetTexture("_Cube"), matte);

    // Another showroom replaces the maps; the template shown later keeps them.
    auto other = std::make_shared<LightingSettings>();
    other->LightingMap = sharp;
    _proxy->SetLightingSettings(other);
    EXPECT_EQ(paint->GetTexture("_LightCube"), sharp);
    EXPECT_EQ(paint->GetTexture("_Cube"), nullptr);
    _proxy->AddAsset("seat", std::nullopt);
    EXPECT_EQ(paint->GetTexture("_LightCube"), sharp);
}

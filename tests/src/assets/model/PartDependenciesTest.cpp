#include "ModelTestSupport.h"

using namespace ModelTest;

class PartDependenciesTest : public ModelFixture {
protected:
    using PartList = ModelLoaderProxy::PartList;

    // The configurator's order: add and remove, then one pass over all configured parts.
    void Configure(const PartList& aAdd, const PartList& aRemove, const PartList& aConfigured)
    {
        _proxy->AddParts(aAdd);
        _proxy->RemoveParts(aRemove);
        _proxy->CheckDependencies(aConfigured);
    }
};

// D default d; P (p) shows q and replaces d; S (p) shows s if x; X (x) shows x; H default h hides if x.
TEST_F(PartDependenciesTest, TheWorkedExampleShowsTheExpectedTemplatesAfterEachStep)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    EXPECT_EQ(Shown(), (Names{"d", "h"}));

    auto p = MakePart("p");
    auto x = MakePart("x");
    Configure({p}, {}, {p});
    EXPECT_EQ(Shown(), (Names{"q", "h"}));

    Configure({x}, {}, {p, x});
    EXPECT_EQ(Shown(), (Names{"q", "x", "s"}));

    Configure({}, {p}, {x});
    EXPECT_EQ(Shown(), (Names{"d", "x"}));

    // Once x has gone too, h's condition no longer holds and it is shown again.
    Configure({}, {x}, {});
    EXPECT_EQ(Shown(), (Names{"d", "h"}));
}

TEST_F(PartDependenciesTest, APartIdInOtherLetterCaseStillHidesWhatItReplaces)
{
    ASSERT_TRUE(Build("DEP", {"deps"}));
    auto p = MakePart("P");
    Configure({p}, {}, {p});
    // q must never stand beside d, the template it replaces.
    EXPECT_EQ(Shown(), (Names{"q", "h"}));

    auto x = MakePart("X");
    Configure({x}, {}, {p, x});
    EXPECT_EQ(Shown(), (Names{"q", "x", "s"}));

    Configure({}, {p}, {x});
    EXPECT_EQ(Shown(), (Names{"d", "x"}));
    const PartList configured{x};
    EXPECT_TRUE(ModelLoaderProxy::IsConfigured(&configured, std::string("x")));
    EXPECT_FALSE(ModelLoaderProxy::IsConfigured(nullptr, std::string("x")));
}

TEST_F(PartDependenciesTest, ConditionsAreJudgedOnTheStateBeforeThePassChangesIt)
{
    // rack: default, shown if x. bag: shown if x, hidden if lamp. mount: hidden if x.
    ASSERT_TRUE(Build("DEP2", {"deps"}));
    // The default build shows rack, its own first pass hides it again.
    EXPECT_EQ(Shown(), Names{});
    EXPECT_TRUE(Logged("AddAsset rack"));

    auto x = MakePart("x");
    auto lamp = MakePart("lamp");
    auto bag = MakePart("bag");
    auto mount = MakePart("mount");
    Configure({x}, {}, {x});
    EXPECT_EQ(Shown(), (Names{"x", "rack"}));

    // A conditional entry is left to the pass; its ShowIf holds, so its HideIf is never judged.
    Configure({lamp, bag}, {}, {x, lamp, bag});
    EXPECT_EQ(Shown(), (Names{"x", "rack", "lamp", "bag"}));
    _proxy->CheckDependencies({x, lamp, bag});
    EXPECT_EQ(Shown(), (Names{"x", "rack", "lamp", "bag"}));

    // A configured hide-if part: added, then hidden while x is shown.
    Configure({mount}, {}, {x, lamp, bag, mount});
    EXPECT_EQ(Shown(), (Names{"x", "rack", "lamp", "bag"}));

    // x goes: what needed it goes, and what it hid comes back.
    Configure({}, {x}, {lamp, bag, mount});
    EXPECT_EQ(Shown(), (Names{"lamp", "lamp_mount"}));
}

TEST_F(PartDependenciesTest, AModelColourSwapsTemplatesAndRecoloursOnlyWhatWasShown)
{
    ASSERT_TRUE(Build("COL", {"bike"}));
    EXPECT_EQ(_proxy->GetCurrentBikeColor(), std::optional<std::string>("red"));
    EXPECT_EQ(Shown(), (Names{"tank_red", "seat"}));
    Engine::GameObject* seat = ShownObject("seat");
    Engine::GameObject* tankRed = ShownObject("tank_red");

    ClearLogs();
    _proxy->SetModelColor(std::string("red"), nullptr);
    EXPECT_TRUE(Logs().empty());

    _proxy->SetModelColor(std::string("green"), nullptr);
    EXPECT_TRUE(Logged("Model color: green not found in bike mapping; canceling color change."));
    EXPECT_EQ(_proxy->GetCurrentBikeColor(), std::optional<std::string>("red"));
    EXPECT_EQ(Shown(), (Names{"tank_red", "seat"}));

    _proxy->SetModelColor(std::string("blue"), nullptr);
    EXPECT_EQ(_proxy->GetCurrentBikeColor(), std::optional<std::string>("blue"));
    EXPECT_EQ(Shown(), (Names{"tank_blue", "seat"}));
    // Listed for both colours, the seat never left the bike.
    EXPECT_EQ(ShownObject("seat"), seat);
    EXPECT_FALSE(Logged("Remove from Bike list seat"));
    // tank_red was shown when the swap started and took the new colour before it left;
    // tank_blue was shown by the swap and keeps its own material.
    EXPECT_EQ(MaterialName(tankRed, "Shell"), "frame_base");
    EXPECT_EQ(MaterialName(ShownObject("tank_blue"), "Shell"), "frame_blue");
}

TEST_F(PartDependenciesTest, AConfiguredReplacementRestoresTheDefaultOnlyWhenRemoved)
{
    ASSERT_TRUE(Build("PAR", {"deps"}));
    auto bag = MakePart("bag");
    auto cover = MakePart("cover");
    Configure({bag}, {}, {bag});
    EXPECT_EQ(Shown(), (Names{"rack", "bag"}));

    Configure({cover}, {}, {bag, cover});
    // bag keeps its key while its parent waits in the cache.
    EXPECT_EQ(TableNames(), (Names{"rack_cover", "bag"}));
    EXPECT_FALSE(ShownObject("bag")->IsActiveInHierarchy());

    Configure({}, {cover}, {bag});
    EXPECT_EQ(Shown(), (Names{"rack", "bag"}));
}

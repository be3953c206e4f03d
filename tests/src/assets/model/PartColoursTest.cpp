#include "ModelTestSupport.h"

using namespace ModelTest;

class PartColoursTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ASSERT_TRUE(Build("TST", {"bike"}));
    }

    // The seat's variants: black is the seat template itself, brown a template of its own.
    static std::shared_ptr<PartVO> Seat(const std::string& aSelected)
    {
        auto seat = MakePart("seat-std", {"black", "brown"}, {"seat-std", "seat-brown"});
        seat->SelectedColorKey = aSelected;
        return seat;
    }
};

TEST_F(PartColoursTest, AModelColourChangeSwapsMaterials)
{
    Engine::GameObject* frame = ShownObject("frame");
    EXPECT_EQ(MaterialName(frame, "Body"), "frame_red");
    EXPECT_EQ(Shown(), (Names{"frame", "tank_red"}));

    _proxy->SetModelColor(std::string("blue"), nullptr);
    EXPECT_EQ(MaterialName(frame, "Body"), "frame_blue");
    EXPECT_EQ(Shown(), (Names{"frame", "tank_blue"}));
    // The cached material itself, shared by every slot that takes it.
    EXPECT_EQ(MaterialOf(frame, "Body"), _proxy->getMaterial("frame_blue"));
}

TEST_F(PartColoursTest, APartColourAppliesItsVariantAndTheOwnVariantRestoresTheOriginal)
{
    auto seat = Seat("black");
    _proxy->AddParts({seat});
    Engine::GameObject* object = _proxy->GetPartObject("seat-std");
    ASSERT_TRUE(object);
    EXPECT_EQ(MaterialName(object), "seat_black");

    _proxy->SetPartPreviewColor("brown", *seat);
    EXPECT_TRUE(Logged("Set Part Variation Color: brown - seat-std - seat-brown"));
    EXPECT_TRUE(Logged("Found variant prefab: seat_brown"));
    EXPECT_EQ(MaterialName(object), "seat_brown");
    EXPECT_EQ(MaterialName(object, "Stitch"), "seat_brown");
    // The variant only lends its materials; it is not shown.
    EXPECT_EQ(Shown(), (Names{"frame", "tank_red", "seat"}));

    _proxy->SetPartPreviewColor("black", *seat);
    EXPECT_EQ(MaterialName(object), "seat_black");
    EXPECT_EQ(MaterialName(object, "Stitch"), "seat_black");

    // Brown again, then back to the cache: the cached template has its own materials again.
    _proxy->SetPartPreviewColor("brown", *seat);
    _proxy->RemoveParts({seat});
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_EQ(MaterialName(object), "seat_black");
}

TEST_F(PartColoursTest, ColourEntriesDressChildrenAndSwitchColourTemplates)
{
    auto mirror = MakePart("mirror-1", {"chrome", "gold"});
    mirror->SelectedColorKey = "gold";
    _proxy->AddParts({mirror});
    Engine::GameObject* object = _proxy->GetPartObject("mirror-1");
    ASSERT_TRUE(object);
    EXPECT_EQ(Shown(), (Names{"frame", "tank_red", "mirror", "mirror_gold_cap"}));
    EXPECT_EQ(MaterialName(object, "Arm/Glass"), "frame_base");

    _proxy->SetPartPreviewColor("chrome", *mirror);
    EXPECT_EQ(Shown(), (Names{"frame", "tank_red", "mirror"}));
    // Found by its path; the name beyond the renderer's one slot is ignored.
    EXPECT_EQ(MaterialName(object, "Arm/Glass"), "chrome");
    // An empty name keeps its slot.
    EXPECT_EQ(MaterialName(object, "Cap", 0), "frame_base");
    EXPECT_EQ(MaterialName(object, "Cap", 1), "chrome");
    EXPECT_TRUE(Warned("Colorable part Nowhere not found"));
}

TEST_F(PartColoursTest, APartWithoutAChosenColourKeepsItsMaterials)
{
    auto seat = Seat("");
    _proxy->AddParts({seat});
    EXPECT_EQ(MaterialName(_proxy->GetPartObject("seat-std")), "seat_black");
    EXPECT_FALSE(Logged("Set Part Variation Color: brown - seat-std - seat-brown"));
}

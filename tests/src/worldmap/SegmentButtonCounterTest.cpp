/*
 * Checks the count badge of a segment button by calling UpdateConfigurationCount and stepping
 * frames of a fixed length. The fixture builds the badge from bare UI objects, and the tests read
 * back its width, the alpha of its outline and label, and whether its object is active. Times are
 * therefore frame counts, added up from the last change of count.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/worldmap/components/SegmentButtonCounterComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using WorldMapView::SegmentButtonCounterComponent;

// A badge with its four parts, on frames of 0.01 s.
class SegmentButtonCounterTest : public WorldMapFixture {
protected:
    void SetUp() override
    {
        WorldMapFixture::SetUp();
        Engine::Time::SetCaptureDeltaTime(0.01f);
        Engine::GameObject* object = Engine::GameObject::Create("Counter");
        object->AddComponent<UI::RectTransform>();
        for (const char* name : {"Background", "Solid Outline", "Outer Corners"}) {
            Engine::GameObject* part = Engine::GameObject::Create(name);
            part->AddComponent<UI::RectTransform>();
            part->AddComponent<UI::Image>();
            // The component is added only after all four parts hang under the object by these
            // names; the first test checks that it found them.
            part->GetTransform()->SetParent(object->GetTransform(), false);
        }
        Engine::GameObject* label = Engine::GameObject::Create("CountLabel");
        label->AddComponent<UI::RectTransform>();
        // The label starts clear, so an alpha of 1 later on shows that the badge itself made it
        // visible.
        label->AddComponent<UI::Text>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        label->GetTransform()->SetParent(object->GetTransform(), false);
        counter = object->AddComponent<SegmentButtonCounterComponent>();
        // The three channels differ, so the check for 0.6 in blue can recognise this colour.
        counter->secondaryColour = {0.2f, 0.4f, 0.6f, 1.0f};
        Engine::Player::Step();
    }

    void Frames(int aCount)
    {
        for (int i = 0; i < aCount; ++i) {
            Engine::Player::Step();
        }
    }

    // Only the width is read; the height is not checked.
    float Size() const { return counter->background->GetSizeDelta().x; }
    float OutlineAlpha() const { return counter->solidOutline->GetColor().a; }
    float LabelAlpha() const { return counter->countLabel->GetColor().a; }
    bool Shown() const { return counter->GetGameObject()->IsActiveSelf(); }

    SegmentButtonCounterComponent* counter = nullptr;
};

TEST_F(SegmentButtonCounterTest, AFirstCountOpensTheBadgeInItsThreeStepsAndZeroClosesIt)
{
    ASSERT_TRUE(counter->background && counter->solidOutline && counter->outerCorners && counter->countLabel);
    EXPECT_FALSE(Shown());

    counter->UpdateConfigurationCount(2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(counter->countLabel->GetText(), "2");
    // The flash: outline in the second colour and clear, the label visible.
    Frames(2);
    EXPECT_FLOAT_EQ(OutlineAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(LabelAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(counter->outerCorners->GetColor().b, 0.6f);
    // The seed, then the outline fading in as the badge grows to full size.
    Frames(19);
    EXPECT_NEAR(Size(), 8.0f, 0.5f);
    EXPECT_LT(OutlineAlpha(), 0.1f);
    // At 0.31 s both growth and fade are under way, so only ranges are checked.
    Frames(10);
    EXPECT_GT(Size(), 8.0f);
    EXPECT_LT(Size(), 40.0f);
    EXPECT_GT(OutlineAlpha(), 0.0f);
    // At 0.46 s the opening is over and the values must be exact.
    Frames(15);
    EXPECT_FLOAT_EQ(Size(), SegmentButtonCounterComponent::UI_SIZE);
    EXPECT_FLOAT_EQ(OutlineAlpha(), 1.0f);

    // A new count while open only relabels; the same count changes nothing.
    counter->UpdateConfigurationCount(3);
    counter->UpdateConfigurationCount(3);
    Frames(1);
    EXPECT_EQ(counter->countLabel->GetText(), "3");
    // Still at full size a frame later, so neither call started the opening again.
    EXPECT_FLOAT_EQ(Size(), SegmentButtonCounterComponent::UI_SIZE);

    counter->UpdateConfigurationCount(0);
    Frames(10);
    // The object has to stay active while it shrinks, or the closing would not be seen; it is
    // switched off only at the end, here within 25 frames or 0.25 s.
    EXPECT_TRUE(Shown());
    EXPECT_LT(Size(), 40.0f);
    EXPECT_LT(LabelAlpha(), 1.0f);
    Frames(15);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(counter->IsOpen());
}

TEST_F(SegmentButtonCounterTest, SwitchedOffTheBadgeOnlyCountsAndAClosingBadgeReopens)
{
    counter->ShouldShow(false);
    counter->UpdateConfigurationCount(4);
    Frames(3);
    EXPECT_FALSE(Shown());
    // The label follows the count even while hidden.
    EXPECT_EQ(counter->countLabel->GetText(), "4");

    counter->ShouldShow(true);
    counter->UpdateConfigurationCount(1);
    // Half a second, enough for the opening to finish before the close begins.
    Frames(50);
    counter->UpdateConfigurationCount(0);
    Frames(5);
    // Counted again half-way through closing: it opens again and stays.
    counter->UpdateConfigurationCount(5);
    // At 0.6 s both the rest of the interrupted closing and a whole opening have passed, so a
    // leftover switch-off would have hidden the badge by now.
    Frames(60);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Size(), SegmentButtonCounterComponent::UI_SIZE);
    EXPECT_EQ(counter->countLabel->GetText(), "5");
}

} // namespace

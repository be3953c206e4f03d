/*
 * Checks how a carousel card derives its size and selection from its distance to the middle of the
 * screen, and what a copy of it keeps. Cards are instantiated from the real template after the
 * screen size is set, then placed and updated by hand, so no frames have to run. The size tests
 * read the results off the card, its layout element and its children.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/catalogue/ModelVO.h"
#include "src/worldmap/components/CarouselUIComponent.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using WorldMapView::CarouselUIComponent;

// Cards made from the committed template, on a screen of the test's size.
class CarouselCardTest : public WorldMapFixture {
protected:
    CarouselUIComponent* Card(int aWidth, int aHeight, float aScaleOffset = 1.0f)
    {
        Engine::Screen::SetSize(aWidth, aHeight);
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(CarouselUIComponent::TEMPLATE_PATH);
        EXPECT_TRUE(original) << "no " << CarouselUIComponent::TEMPLATE_PATH;
        // EXPECT_TRUE records the failure but goes on, so the null has to be caught here; callers
        // then stop at their own ASSERT.
        if (!original) {
            return nullptr;
        }
        Engine::GameObject* copy = Engine::Instantiate(original);
        // The copy is inactive while the component is added, so the scale offset is already set
        // when the card becomes active.
        copy->SetActive(false);
        auto* card = copy->AddComponent<CarouselUIComponent>();
        card->scaleOffset = aScaleOffset;
        copy->SetActive(true);
        return card;
    }

    // The card d pixels above the middle line.
    static void At(CarouselUIComponent* aCard, float aDistance)
    {
        aCard->GetTransform()->SetPosition({300, aCard->height / 2 + aDistance, 0});
        // Called directly, so the card works out its scale and selection from the new position at
        // once.
        aCard->UpdateMe();
    }
};

TEST_F(CarouselCardTest, ACardSizesAndSelectsItselfByItsDistanceFromTheMiddle)
{
    struct Case {
        int width, height;
        float scaleOffset;
        float distance;
        float scale;
        bool selected;
    };
    // The scale is 540 / (540 + distance) on a 1920 x 1080 screen. At 60 that is exactly 0.9,
    // where selection ends. At 231.5 it is 0.69994, just under the floor of 0.7, and at 500 it
    // would be 0.52. At 2400 wide both 540 and 60 grow by 1.25, to 675 and 75.
    const Case cases[] = {
        {1920, 1080, 1.0f, 0.0f, 1.0f, true},
        {1920, 1080, 1.0f, 30.0f, 540.0f / 570.0f, true},
        {1920, 1080, 1.0f, 60.0f, 0.9f, false},
        {1920, 1080, 1.0f, 231.5f, 0.7f, false},
        {1920, 1080, 1.0f, 500.0f, 0.7f, false},
        // A wider screen: the threshold moves out to 75 pixels.
        {2400, 1080, 0.8f, 74.0f, 675.0f / 749.0f, true},
        {2400, 1080, 0.8f, 75.0f, 0.9f, false},
    };
    for (const Case& c : cases) {
        CarouselUIComponent* card = Card(c.width, c.height, c.scaleOffset);
        ASSERT_TRUE(card);
        At(card, c.distance);
        const std::string what = std::to_string(c.width) + " at " + std::to_string(c.distance);
        EXPECT_NEAR(card->scale, c.scale, 1e-4f) << what;
        EXPECT_EQ(card->IsSelected(), c.selected) << what;
        EXPECT_EQ(card->editIcon->IsActiveSelf(), c.selected) << what;
        EXPECT_EQ(card->outerCorners->IsActiveSelf(), c.selected) << what;
        if (c.selected) {
            EXPECT_FLOAT_EQ(card->editIcon->GetTransform()->GetLocalScale().x, c.scaleOffset) << what;
        }
        const auto* layout = card->GetComponent<UI::LayoutElement>();
        // The layout gets the scaled height, and GetHeight adds 15 to it. Text takes both factors,
        // so the last row expects 0.8 * 0.9 = 0.72.
        EXPECT_NEAR(layout->GetMinHeight(), layout->GetPreferredHeight() * c.scale, 1e-2f) << what;
        EXPECT_NEAR(card->GetHeight(), layout->GetMinHeight() + 15.0f, 1e-3f) << what;
        EXPECT_NEAR(card->text->GetTransform()->GetLocalScale().x, c.scaleOffset * c.scale, 1e-4f) << what;
        Engine::DestroyImmediate(card->GetGameObject());
    }
}

TEST_F(CarouselCardTest, ACopyKeepsItsBikeAndTheIconShowsItsFrameWithoutTheEditMark)
{
    CarouselUIComponent* card = Card(1920, 1080);
    ASSERT_TRUE(card);
    ModelVO model;
    model.Code = "CR500";
    card->SetData(model);
    card->SetIndex(4);
    card->SetLabel("Circuita 500 RS");
    EXPECT_EQ(card->GetLabel(), "Circuita 500 RS");

    // The code and index have to survive the copying, while the selection must not.
    Engine::GameObject* copy = Engine::Instantiate(card->GetGameObject());
    auto* icon = copy->GetComponent<CarouselUIComponent>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetCode(), "CR500");
    EXPECT_EQ(icon->GetIndex(), 4);
    EXPECT_FALSE(icon->IsSelected()) << "a copy starts deselected";
    icon->SetAsIcon();
    EXPECT_TRUE(icon->isIcon);
    // With its layout element off, the icon is no longer sized as a row of the list. The outer
    // corners stay on without the edit mark, whereas on a card in the list the two go on and off
    // together.
    EXPECT_FALSE(icon->GetComponent<UI::LayoutElement>()->IsEnabled());
    EXPECT_FALSE(icon->editIcon->IsActiveSelf());
    EXPECT_TRUE(icon->outerCorners->IsActiveSelf());
    // The anchors belong to the UI transform, so the general transform has to be cast first; null
    // would mean the template's root is no UI object.
    auto* rect = dynamic_cast<UI::RectTransform*>(icon->GetTransform());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->GetAnchorMin(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(rect->GetAnchorMax(), glm::vec2(0.5f, 0.5f));

    // A colour tints the card and its outline and inner corners.
    card->SetColour(Render::Color32(200, 10, 10, 255));
    // Converted back to bytes before comparing, so rounding in the stored floating-point colour
    // does not matter.
    EXPECT_EQ(Render::Color32(card->GetComponent<UI::Image>()->GetColor()), Render::Color32(200, 10, 10, 255));
    Engine::Transform* outline = card->GetTransform()->Find("Solid Outline");
    ASSERT_TRUE(outline);
    EXPECT_EQ(Render::Color32(outline->GetGameObject()->GetComponent<UI::Image>()->GetColor()),
              Render::Color32(200, 10, 10, 255));
}

} // namespace

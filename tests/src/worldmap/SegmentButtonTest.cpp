/*
 * Runs one segment button on its animator and checks which animation state it plays when it is
 * shown, hidden, clicked or given a new count. Whether the counter is expanded decides between the
 * plain states and the "Expand" ones. Requests take a delay in seconds, so the tests step frames
 * of 0.02 s and look just before and just after the moment a change is due. GetPlayedState names
 * the animation last started, while animState names the condition the button has come to rest in.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/worldmap/components/SegmentButtonComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using WorldMapView::SegmentButtonComponent;

// One button as the overlay holds it, on the committed animator.
class SegmentButtonTest : public WorldMapFixture {
protected:
    void SetUp() override
    {
        WorldMapFixture::SetUp();
        Engine::Time::SetCaptureDeltaTime(0.02f);
        Engine::GameObject* object = Engine::GameObject::Create("Circuita");
        // Kept inactive while it is put together, so that the button component starts only when
        // every part and component is there.
        object->SetActive(false);
        object->AddComponent<UI::RectTransform>();
        object->AddComponent<UI::CanvasGroup>();
        object->AddComponent<UI::Image>();
        object->AddComponent<UI::Button>();
        object->AddComponent<UI::Animator>()->SetControllerPath(SegmentButtonComponent::ANIMATOR_PATH);
        Part(object, "Text")->AddComponent<UI::Text>();
        Part(object, "CounterLabel")->AddComponent<UI::Text>();
        Engine::GameObject* shape = Part(object, "CounterShape");
        shape->AddComponent<UI::Image>();
        shape->AddComponent<UI::CanvasGroup>();
        Part(object, "SegmentMarker");
        button = object->AddComponent<SegmentButtonComponent>();
        object->SetActive(true);
        Step();
    }

    static Engine::GameObject* Part(Engine::GameObject* aParent, const std::string& aName)
    {
        Engine::GameObject* part = Engine::GameObject::Create(aName);
        part->AddComponent<UI::RectTransform>();
        // Passing false keeps the part's local placement instead of its place in the world.
        part->GetTransform()->SetParent(aParent->GetTransform(), false);
        return part;
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    SegmentButtonComponent* button = nullptr;
};

TEST_F(SegmentButtonTest, ACountChangeWhileShownExpandsAndCollapsesTheCounter)
{
    EXPECT_EQ(button->canvasGroup->GetAlpha(), 0.0f) << "hidden until shown";
    button->Show(0.0f);
    Step();
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(button->GetPlayedState(), "Show");
    // Twenty frames give 0.4 s for the "Show" animation to end and animState to settle.
    Step(20);
    EXPECT_EQ(button->animState, "shown");

    button->UpdateConfigurationCount(2, false);
    Step();
    EXPECT_EQ(button->GetPlayedState(), "ExpandOnly");
    Step(15);
    EXPECT_EQ(button->animState, "expanded");
    EXPECT_EQ(button->counterLabel->GetText(), "2");

    // A count of zero closes the counter but leaves the button itself shown.
    button->UpdateConfigurationCount(0, false);
    Step();
    EXPECT_EQ(button->GetPlayedState(), "CollapseOnly");
    Step(15);
    EXPECT_EQ(button->animState, "shown") << "collapsed counts as shown";

    // An expanded button hides with its counter; shown again with a count it expands at once.
    button->UpdateConfigurationCount(3, false);
    // The counter must be fully expanded before the hide, as the hide is chosen by that condition.
    Step(15);
    button->Hide(0.0f);
    Step();
    EXPECT_EQ(button->GetPlayedState(), "HideExpand");
    Step(15);
    // The count of 3 outlives the hide, so no new count is needed for "ShowExpand".
    button->Show(0.0f);
    Step();
    EXPECT_EQ(button->GetPlayedState(), "ShowExpand");
}

TEST_F(SegmentButtonTest, AHideCancelsAShowStillWaitingForItsDelay)
{
    button->Show(0.5f);
    // The show is due after 0.5 / 0.02 = 25 frames; only 10 have run when the hide comes.
    Step(10);
    EXPECT_FALSE(button->IsVisible());
    button->Hide(0.0f);
    // Fifty frames in all, twice the delay, so a show that was still pending would have played.
    Step(40);
    EXPECT_FALSE(button->IsVisible());
    EXPECT_EQ(button->GetPlayedState(), "") << "the show never played";
    EXPECT_EQ(button->canvasGroup->GetAlpha(), 0.0f);
}

TEST_F(SegmentButtonTest, CountersAreWhiteOrBlackAsToldAndAClickedButtonIgnoresHides)
{
    struct Case {
        int count;
        bool white;
        Render::Color32 colour;
    };
    const Case cases[] = {{3, true, {255, 255, 255, 255}}, {12, false, {0, 0, 0, 255}}};
    for (const Case& c : cases) {
        // Text and colour are checked without a frame in between: they change within the call,
        // even while the button is hidden.
        button->UpdateConfigurationCount(c.count, c.white);
        EXPECT_EQ(button->counterLabel->GetText(), std::to_string(c.count));
        EXPECT_EQ(Render::Color32(button->counterLabel->GetColor()), c.colour);
    }

    button->Show(0.0f);
    Step(25);
    // The last case left a count of 12, so the button opens straight into its expanded condition.
    ASSERT_EQ(button->animState, "expanded");
    int clicks = 0;
    button->OnButtonClick.AddListener([&clicks](SegmentButtonComponent*) { ++clicks; });
    button->OnClick();
    // Listeners are called within OnClick, before any frame runs.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->selected);
    // The mediator's hide of every button passes the clicked one by.
    button->Hide(0.0f);
    EXPECT_FALSE(button->IsVisible()) << "it hides itself";
    // Three frames are 0.06 s, short of 0.1 s. Had the hide without delay been obeyed,
    // "HideExpand" would be playing already; IsVisible, however, turned false at the click.
    Step(3);
    EXPECT_EQ(button->GetPlayedState(), "ShowExpand") << "not before its own 0.1 s";
    // Eight frames are 0.16 s, past the button's own delay.
    Step(5);
    EXPECT_EQ(button->GetPlayedState(), "HideExpand");
    // Shown again, it is no longer selected.
    Step(15);
    button->Show(0.0f);
    // The selection is cleared by Show itself, so hides from outside work on the button again.
    EXPECT_FALSE(button->selected);
}

} // namespace

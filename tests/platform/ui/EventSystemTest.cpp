/*
 * Sends pointer input through the driver and checks which object the event system picks and which
 * events it delivers. Buttons count their clicks in locals of the test, while Recorder components
 * write to one log shared through the fixture, so the order across objects can be compared. The
 * tests go from hit testing by order, groups and masks to hover order, drag threshold and
 * selection. Positions are in screen pixels from the lower left.
 */
#include "UiFixture.h"

#include "platform/engine/ComponentT.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"

namespace UiTest {
namespace {

// Writes every pointer event it gets as "event:object".
class Recorder : public Engine::ComponentT<Recorder>,
                 public UI::IPointerEnterHandler,
                 public UI::IPointerExitHandler,
                 public UI::IPointerDownHandler,
                 public UI::IPointerUpHandler,
                 public UI::IPointerClickHandler,
                 public UI::IBeginDragHandler,
                 public UI::IDragHandler,
                 public UI::IEndDragHandler {
public:
    // Borrowed, not owned. Record sets it right after adding the component; an event arriving
    // earlier would go through a null pointer.
    std::vector<std::string>* log = nullptr;
    void Write(const char* aEvent) { log->push_back(std::string(aEvent) + ":" + GetName()); }
    void OnPointerEnter(UI::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(UI::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(UI::PointerEventData&) override { Write("down"); }
    void OnPointerUp(UI::PointerEventData&) override { Write("up"); }
    void OnPointerClick(UI::PointerEventData&) override { Write("click"); }
    void OnBeginDrag(UI::PointerEventData&) override { Write("begindrag"); }
    void OnDrag(UI::PointerEventData&) override { Write("drag"); }
    void OnEndDrag(UI::PointerEventData&) override { Write("enddrag"); }
};

class EventSystemTest : public UiFixture {
protected:
    // Anchors and pivot are all at the lower left, so aMin is the offset from the parent's lower
    // left corner. Child {10, 10} in a panel at {100, 100} starts at (110, 110).
    UI::Image* MakeImage(const std::string& aName, Engine::Transform* aParent, glm::vec2 aMin, glm::vec2 aSize)
    {
        UI::RectTransform* rect = MakeRect(aName, aParent, {0, 0}, {0, 0}, aMin, aSize, {0, 0});
        return rect->GetGameObject()->AddComponent<UI::Image>();
    }

    UI::Button* MakeButton(const std::string& aName, Engine::Transform* aParent, glm::vec2 aMin, glm::vec2 aSize,
                           int* aClicks)
    {
        UI::Image* image = MakeImage(aName, aParent, aMin, aSize);
        auto* button = image->GetGameObject()->AddComponent<UI::Button>();
        // Keeps the pointer, not the number, so the counter must live as long as clicks can
        // arrive.
        button->GetOnClick().AddListener([aClicks] { ++*aClicks; });
        return button;
    }

    // Call it once per object: a second recorder there would write its events twice.
    Recorder* Record(Engine::GameObject* aObject)
    {
        auto* recorder = aObject->AddComponent<Recorder>();
        recorder->log = &log;
        return recorder;
    }

    std::vector<std::string> log;
};

TEST_F(EventSystemTest, AClickByPathReachesTheButtonOnTop)
{
    int okClicks = 0;
    int coverClicks = 0;
    MakeButton("OK", Root(), {100, 100}, {200, 100}, &okClicks);
    // Click resolves the path and presses at the object's centre, here (200, 150).
    ASSERT_TRUE(driver->Click("UI/OK")) << driver->GetLastError();
    EXPECT_EQ(okClicks, 1);

    // A later sibling covering the centre takes the tap.
    MakeButton("Cover", Root(), {150, 120}, {100, 60}, &coverClicks);
    // Cover spans (150, 120) to (250, 180) and so hides the centre of OK. Click reports what is in
    // the way and does not count as a success just because OK exists.
    EXPECT_FALSE(driver->Click("UI/OK"));
    EXPECT_NE(driver->GetLastError().find("UI/Cover"), std::string::npos) << driver->GetLastError();
    driver->ClickAt({200, 150});
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(okClicks, 1);

    // Rays pass through a group that does not block them.
    auto* group = Engine::GameObject::Find("UI/Cover")->AddComponent<UI::CanvasGroup>();
    // Cover stays visible and active; it merely stops catching rays, so the same click reaches OK
    // again.
    group->SetBlocksRaycasts(false);
    ASSERT_TRUE(driver->Click("UI/OK")) << driver->GetLastError();
    EXPECT_EQ(okClicks, 2);

    EXPECT_FALSE(driver->Click("UI/Missing"));
    Engine::GameObject::Find("UI/OK")->SetActive(false);
    EXPECT_FALSE(driver->Click("UI/OK"));
    EXPECT_NE(driver->GetLastError().find("not active"), std::string::npos);
}

TEST_F(EventSystemTest, NonInteractableButtonsAndGroupsSwallowClicks)
{
    int clicks = 0;
    UI::Button* button = MakeButton("OK", Root(), {100, 100}, {200, 100}, &clicks);
    button->SetInteractable(false);
    // Click still succeeds, because a disabled button is hit like any other. It takes the click
    // without running its listeners, and the click does not fall through to what lies behind.
    ASSERT_TRUE(driver->Click("UI/OK"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->GetCurrentSelectionState(), UI::Selectable::SelectionState::Disabled);

    button->SetInteractable(true);
    // The group sits on the canvas, above the button, so the setting has to be inherited from an
    // ancestor.
    auto* group = canvasObject->AddComponent<UI::CanvasGroup>();
    group->SetInteractable(false);
    ASSERT_TRUE(driver->Click("UI/OK"));
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    ASSERT_TRUE(driver->Click("UI/OK"));
    EXPECT_EQ(clicks, 1);

    // Press, leave and release elsewhere: no click.
    driver->PressAt({150, 150});
    driver->MoveTo({600, 500});
    driver->ReleaseAt({600, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, LaterCanvasesAndMasksDecideWhatIsHit)
{
    int backClicks = 0;
    int frontClicks = 0;
    MakeButton("Back", Root(), {0, 0}, {400, 400}, &backClicks);
    Engine::GameObject* overlay = Engine::GameObject::Create("Overlay");
    overlay->AddComponent<UI::RectTransform>();
    auto* overlayCanvas = overlay->AddComponent<UI::Canvas>();
    MakeButton("Front", overlay->GetTransform(), {0, 0}, {100, 100}, &frontClicks);

    // Point (50, 50) is inside both buttons, so the sorting order decides: at -1 the overlay is
    // behind the main canvas, at 5 in front of it.
    overlayCanvas->SetSortingOrder(-1);
    driver->ClickAt({50, 50});
    EXPECT_EQ(backClicks, 1);
    overlayCanvas->SetSortingOrder(5);
    driver->ClickAt({50, 50});
    EXPECT_EQ(frontClicks, 1);

    // Inside a rect mask only the visible part of a child takes hits.
    UI::Image* viewport = MakeImage("Viewport", Root(), {500, 100}, {100, 100});
    // Without this the viewport's own image could be hit, and the checks would not show whether
    // the row was.
    viewport->SetRaycastTarget(false);
    viewport->GetGameObject()->AddComponent<UI::RectMask2D>();
    int maskedClicks = 0;
    // On screen the row covers y 150 to 350, but the mask ends at 200. A click at 180 lands on the
    // visible part; 260 is inside the row's rectangle yet clipped away, and no other object lies
    // there.
    MakeButton("Row", viewport->GetTransform(), {0, 50}, {100, 200}, &maskedClicks);
    driver->ClickAt({550, 180});
    EXPECT_EQ(maskedClicks, 1);
    driver->ClickAt({550, 260});
    EXPECT_EQ(maskedClicks, 1);
    EXPECT_FALSE(UI::EventSystem::IsPointOverGameObject({550, 260}));
    EXPECT_TRUE(UI::EventSystem::IsPointOverGameObject({550, 180}));
}

TEST_F(EventSystemTest, EnterExitDownUpClickArriveInOrder)
{
    UI::Image* panel = MakeImage("Panel", Root(), {100, 100}, {300, 300});
    UI::Image* child = MakeImage("Child", panel->GetTransform(), {10, 10}, {50, 50});
    Record(panel->GetGameObject());
    Record(child->GetGameObject());
    // No drag starts: this is about hovering.
    UI::EventSystem::GetCurrent()->SetPixelDragThreshold(10000);
    // Uses pointer 3 throughout, so the events and the final IsPointerDown(3) also show that a
    // pointer other than the default is tracked.
    driver->PressAt({130, 130}, 3);
    driver->MoveTo({300, 300}, 3);
    driver->MoveTo({130, 130}, 3);
    driver->ReleaseAt({130, 130}, 3);
    // The child is entered before its parent. Moving to (300, 300) leaves the child but not the
    // panel, which therefore gets no exit. Back on the child the release still counts as a click,
    // and since the pointer is gone after its release, both objects are then exited, the child
    // first.
    const std::vector<std::string> expected = {"enter:Child", "enter:Panel", "down:Child", "exit:Child", "enter:Child",
                                               "up:Child",    "click:Child", "exit:Child", "exit:Panel"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(UI::EventSystem::GetCurrent()->IsPointerDown(3));
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndTakeThePointerFromThePress)
{
    UI::Image* list = MakeImage("List", Root(), {100, 100}, {300, 300});
    UI::Image* row = MakeImage("Row", list->GetTransform(), {0, 0}, {300, 50});
    // A drag begun on the row has to travel up to the list, as the row itself has no drag handler.
    Record(list->GetGameObject());
    // Only the list drags; the row handles presses and clicks.
    auto* rowButton = row->GetGameObject()->AddComponent<UI::Button>();
    int rowClicks = 0;
    rowButton->GetOnClick().AddListener([&] { ++rowClicks; });
    UI::EventSystem::GetCurrent()->SetPixelDragThreshold(10);

    driver->PressAt({150, 120});
    // Five pixels from the press, under the threshold of 10, so no drag may begin yet.
    driver->MoveTo({150, 125});
    EXPECT_TRUE(std::find(log.begin(), log.end(), "begindrag:List") == log.end());
    // Now 15 pixels from the press. The drag begins and takes the pointer over: the row is no
    // longer pressed, and the release gives it no click although it happens above the row.
    driver->MoveTo({150, 135});
    EXPECT_TRUE(std::find(log.begin(), log.end(), "begindrag:List") != log.end());
    EXPECT_TRUE(std::find(log.begin(), log.end(), "drag:List") != log.end());
    EXPECT_FALSE(rowButton->IsPressed());
    driver->ReleaseAt({150, 135});
    EXPECT_EQ(rowClicks, 0);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "enddrag:List") != log.end());

    // Under the threshold a press stays a click.
    log.clear();
    driver->PressAt({150, 120});
    // Moves by (5, 4), about 6.4 pixels, which stays below 10.
    driver->MoveTo({155, 124});
    driver->ReleaseAt({155, 124});
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereDeselects)
{
    int clicks = 0;
    UI::Button* button = MakeButton("OK", Root(), {100, 100}, {100, 100}, &clicks);
    // A plain image can be hit but not selected, so pressing it clears the selection instead of
    // moving it.
    MakeImage("Background", Root(), {400, 100}, {100, 100});
    UI::EventSystem* system = UI::EventSystem::GetCurrent();
    ASSERT_TRUE(driver->Click("UI/OK"));
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), button->GetGameObject());
    EXPECT_EQ(button->GetCurrentSelectionState(), UI::Selectable::SelectionState::Selected);
    ASSERT_TRUE(driver->Click("UI/Background"));
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(button->GetCurrentSelectionState(), UI::Selectable::SelectionState::Normal);
    // The tint follows the state: pressed is darker than normal.
    driver->PressAt({150, 150});
    // The limit 0.9 lies between the pressed tint and the one shown after the release, so the
    // exact colours may change a little without breaking the test.
    EXPECT_LT(button->GetTargetGraphic()->GetTintColor().r, 0.9f);
    driver->ReleaseAt({150, 150});
    EXPECT_GT(button->GetTargetGraphic()->GetTintColor().r, 0.9f);
}

} // namespace
} // namespace UiTest

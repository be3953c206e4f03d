/*
 * Plays scripted key presses and selection changes through the frame loop and checks how the input
 * components react. Element builds named objects with one component, the script queues key events,
 * and Step or RunScript advances the frames in which components see them. Results are read from
 * the event system's selection and drag threshold, from the notifications recorded by the fixture,
 * and from real child processes that stand in for an on-screen keyboard.
 */
#include "PlayerFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/engine/Screen.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/toolkit/input/DynamicEventSystemThreshold.h"
#include "src/toolkit/input/ViewNavigation.h"
#include "src/toolkit/input/VirtualKeyboardLauncher.h"

#include <csignal>
#include <sys/wait.h>

using Input::KeyCode;

namespace {

class KeyboardTest : public PlayerFixture {
protected:
    UI::EventSystem* events = nullptr;

    void SetUp() override
    {
        // The base setup installs the script and starts the recording in sent, which the tests and
        // Returns rely on.
        PlayerFixture::SetUp();
        events = UI::EventSystem::GetOrCreate();
    }

    template <class T>
    T* Element(const char* aName)
    {
        return Engine::GameObject::Create(aName)->AddComponent<T>();
    }

    // Entries have the form name, bar, body. The search text ends at the bar, so a return
    // notification with a non-empty body would not be counted.
    int Returns() const
    {
        return static_cast<int>(std::count(sent.begin(), sent.end(), "Bikeloft.InputKeyboardReturnPressed|"));
    }
};

TEST_F(KeyboardTest, NavigationKeysStepThroughTheElementsAndWrap)
{
    auto* a = Element<UI::Button>("A");
    auto* b = Element<UI::Button>("B");
    auto* c = Element<UI::Button>("C");
    auto* navigation = Engine::GameObject::Create("Navigation")->AddComponent<ViewNavigation>();
    navigation->KeyCodes = {KeyCode::Tab, KeyCode::Return};
    navigation->SelectableItems = {a, b, c};
    // The first frame selects the first element, A, without a key press.
    Step();
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), a->GetGameObject());
    std::vector<Engine::GameObject*> seen;
    // Three presses starting from A visit B and C and then wrap round to A.
    for (int i = 0; i < 3; ++i) {
        script->KeyPress(KeyCode::Tab).NextFrame(2);
        RunScript();
        seen.push_back(events->GetCurrentSelectedGameObject());
    }
    EXPECT_EQ(seen, (std::vector<Engine::GameObject*>{b->GetGameObject(), c->GetGameObject(), a->GetGameObject()}));
    // Going back from the first element wraps to the last, index 0 to index 2.
    navigation->PreviousItem();
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), c->GetGameObject());
    // Two navigation keys in one frame advance by one.
    script->KeyDown(KeyCode::Tab).KeyDown(KeyCode::Return).NextFrame();
    // The selection stands on C, so one step wraps to A, whereas a step for each of the two keys
    // would end on B.
    RunScript();
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), a->GetGameObject());
    // An empty slot is skipped silently.
    navigation->SelectableItems[1] = nullptr;
    // The index moves from 0 to 1 although that slot is empty, while the selection stays on A. The
    // two can therefore differ.
    navigation->NextItem();
    EXPECT_EQ(navigation->currentIndex, 1);
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), a->GetGameObject());
}

TEST_F(KeyboardTest, EachReturnPressIsAnnouncedOnce)
{
    Engine::GameObject::Create("Keyboard")->AddComponent<VirtualKeyboardLauncher>();
    // Three presses of different shape: one held for ten frames, which must not repeat, one
    // ordinary press, and one whose down and up fall in the same frame and must not be lost.
    script->KeyDown(KeyCode::Return).NextFrame(10).KeyUp(KeyCode::Return).NextFrame();
    script->KeyPress(KeyCode::Return).NextFrame(2);
    script->KeyDown(KeyCode::Return).KeyUp(KeyCode::Return).NextFrame();
    RunScript();
    EXPECT_EQ(Returns(), 3);
}

TEST_F(KeyboardTest, TheConfiguredKeyboardFollowsTextFieldSelection)
{
    auto* launcher = Engine::GameObject::Create("Keyboard")->AddComponent<VirtualKeyboardLauncher>();
    // A sleeping process serves as the keyboard: it has no window and lives long enough to be
    // found running.
    launcher->KeyboardProgram = "/bin/sleep";
    launcher->KeyboardArguments = {"30"};
    auto* name = Element<UI::InputField>("Name");
    auto* mail = Element<UI::InputField>("Mail");
    auto* button = Element<UI::Button>("Send");
    Step();
    EXPECT_FALSE(launcher->IsLaunched());

    events->SetSelectedGameObject(name->GetGameObject());
    Step();
    ASSERT_TRUE(launcher->IsLaunched());
    const int first = launcher->GetKeyboardPid();
    // Signal 0 delivers nothing and merely asks whether the process exists.
    EXPECT_EQ(kill(first, 0), 0);

    events->SetSelectedGameObject(mail->GetGameObject());
    Step();
    const int second = launcher->GetKeyboardPid();
    EXPECT_TRUE(launcher->IsLaunched());
    EXPECT_NE(second, first);                       // started anew
    // With WNOHANG, waitpid returns 0 while the child is still running. A child that was already
    // waited for gives -1.
    EXPECT_NE(waitpid(first, nullptr, WNOHANG), 0); // the first one is gone and reaped

    // A button takes no text, so selecting it ends the keyboard and the process id goes back to
    // -1.
    events->SetSelectedGameObject(button->GetGameObject());
    Step();
    EXPECT_FALSE(launcher->IsLaunched());
    EXPECT_EQ(launcher->GetKeyboardPid(), -1);

    events->SetSelectedGameObject(name->GetGameObject());
    Step();
    EXPECT_TRUE(launcher->IsLaunched());
    events->SetSelectedGameObject(nullptr);
    Step();
    EXPECT_FALSE(launcher->IsLaunched());
}

TEST_F(KeyboardTest, KillStopsNothingItDidNotStartAndAFailedStartIsAWarning)
{
    ChildProcess other; // a keyboard somebody else runs
    ASSERT_TRUE(other.Start("/bin/sleep", {"30"}));
    auto* launcher = Engine::GameObject::Create("Keyboard")->AddComponent<VirtualKeyboardLauncher>();
    // Nothing has been launched yet, and the foreign process must survive. Kill has to go by the
    // child it started itself.
    launcher->Kill();
    EXPECT_TRUE(other.IsRunning());

    launcher->KeyboardProgram = "osk"; // a bare name is not started
    launcher->Launch();
    EXPECT_FALSE(launcher->IsLaunched());
    // Searching backwards from position 0 can match at the very start or nowhere, so this is a
    // prefix test that leaves the reason after the colon open.
    EXPECT_EQ(AppLogger::GetLastMessage().rfind("Unable to start OSK: ", 0), 0u);
    EXPECT_TRUE(other.IsRunning());
    EXPECT_TRUE(other.Stop());
}

} // namespace

namespace {

TEST_F(KeyboardTest, DragThresholdFollowsTheDensityOnTheFirstFrame)
{
    // The density is set before the step because the component applies it during its first frame.
    Engine::Screen::SetDpi(320);
    auto* threshold = Engine::GameObject::Create("Threshold")->AddComponent<DynamicEventSystemThreshold>();
    threshold->eventSystem = events;
    Step();
    EXPECT_EQ(events->GetPixelDragThreshold(), 17);
    // Without an event system it only warns.
    DynamicEventSystemThreshold lone;
    // No event system is assigned to this instance, so the call must leave the threshold of the
    // existing one at 17.
    lone.UpdateEventSystemPixelDrag(3);
    EXPECT_EQ(events->GetPixelDragThreshold(), 17);
}

} // namespace

/*
 * Checks how the UI joins the frame loop and how it shares touches with the gesture system.
 * Scripted touches are played through stepped frames, and the gesture system's answers show
 * whether the UI claimed them. The layouts are rebuilt with ForceUpdateCanvases before a touch is
 * sent, so hit tests see the final rectangles. Tests that use input end by resetting the gesture
 * system and uninstalling input, since both outlive a single test.
 */
#include "UiFixture.h"

#include "platform/engine/MonoBehaviour.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/TapGestureRecognizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/ScriptedInputSource.h"

namespace UiTest {
namespace {

class UISystemTest : public UiFixture {};

TEST_F(UISystemTest, InstallingAgainAfterAResetLeavesOtherHooksAlone)
{
    ASSERT_TRUE(UI::UISystem::IsInstalled());
    Engine::Player::Reset();
    EXPECT_FALSE(UI::UISystem::IsInstalled());
    // Hook ids start again after a reset: the new hook may carry the id the UI had.
    int runs = 0;
    Engine::Player::AddHook(Engine::Player::Phase::Input, [&] { ++runs; });
    Engine::Player::AddHook(Engine::Player::Phase::PreRender, [&] { ++runs; });
    UI::UISystem::Install();
    EXPECT_TRUE(UI::UISystem::IsInstalled());
    UI::UISystem::Install();
    driver->StepFrames(1);
    // Two foreign hooks over one frame give 2. A lower count would mean that installing had
    // removed a hook by an id left from before the reset.
    EXPECT_EQ(runs, 2);
    UI::UISystem::Uninstall();
    EXPECT_FALSE(UI::UISystem::IsInstalled());
    driver->StepFrames(1);
    // Uninstalling takes out the UI's own hooks only, so the same two run once more: 2 + 2 = 4.
    EXPECT_EQ(runs, 4);
}

// An empty marker type: the gesture system is told to deny touches by component type, so its
// presence on the panel is all that counts.
class Blocker : public Engine::MonoBehaviour {};

// The gesture system asks the UI what lies under a touch; without the UI
// nothing is in the way.
TEST_F(UISystemTest, TouchesBeginningOnDenyingUIReachNoGesture)
{
    // The centre pivot puts the panel at 0 to 200 on both axes, so {100, 100} hits it and {500,
    // 400} misses.
    UI::RectTransform* panel = MakeRect("Panel", Root(), {0, 0}, {0, 0}, {100, 100}, {200, 200});
    panel->GetGameObject()->AddComponent<UI::Image>();
    panel->GetGameObject()->AddComponent<Blocker>();
    UI::Canvas::ForceUpdateCanvases();

    Input::ScriptedInput* script = Testing::InstallScriptedInput();
    Input::GestureSystem& gestures = Input::GestureSystem::Instance();
    gestures.AddComponentTypeToDenyPassThrough<Blocker>();
    Input::TapGestureRecognizer tap;
    int taps = 0;
    tap.StateUpdated = [&](Input::GestureRecognizer& aGesture) {
        // Only the Ended state counts, so a tap that reports several states still adds one.
        taps += aGesture.GetState() == Input::GestureRecognizerState::Ended ? 1 : 0;
    };
    // The recognizer is a local passed by address, so gestures.Reset() has to run before the test
    // returns.
    gestures.AddGesture(&tap);

    const auto tapAt = [&](glm::vec2 aPoint) {
        script->Tap(0, aPoint);
        driver->StepFrames(4);
    };
    tapAt({100, 100});
    EXPECT_EQ(taps, 0) << "a tap on the blocking panel";
    tapAt({500, 400});
    EXPECT_EQ(taps, 1) << "a tap beside it";
    UI::UISystem::Uninstall();
    tapAt({100, 100});
    EXPECT_EQ(taps, 2) << "the panel no longer answers once the UI is gone";

    gestures.Reset();
    Input::InputSystem::Uninstall();
}

// A touch is over the UI where an element takes it; a control that is not
// interactable, and what it holds, is seen through: a view's disabled
// full-screen button leaves the scene's drags to the scene, while a panel
// behind it still counts.
TEST_F(UISystemTest, TouchesAreOverTheUIOnlyWhereAnElementTakesThem)
{
    UI::RectTransform* panel = MakeRect("Panel", Root(), {0, 0}, {0, 0}, {100, 100}, {200, 200});
    panel->GetGameObject()->AddComponent<UI::Image>();
    UI::RectTransform* area = MakeRect("Area", Root(), {0, 0}, {0, 0}, {300, 100}, {400, 200});
    area->GetGameObject()->AddComponent<UI::Image>();
    auto* disabled = area->GetGameObject()->AddComponent<UI::Button>();
    disabled->SetInteractable(false);
    // Along x the panel spans 0 to 200, the area 100 to 500, this label 275 to 325 and the live
    // button 650 to 750. So x = 150 lies on both panel and area, while 300 and 400 lie on the area
    // alone.
    UI::RectTransform* label = MakeRect("Label", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    label->GetGameObject()->AddComponent<UI::Image>();
    UI::RectTransform* live = MakeRect("Live", Root(), {0, 0}, {0, 0}, {700, 100}, {100, 100});
    live->GetGameObject()->AddComponent<UI::Image>();
    live->GetGameObject()->AddComponent<UI::Button>();
    UI::Canvas::ForceUpdateCanvases();

    Input::ScriptedInput* script = Testing::InstallScriptedInput();
    Input::GestureSystem& gestures = Input::GestureSystem::Instance();

    const struct {
        glm::vec2 point;
        bool overUI;
        const char* what;
    } cases[] = {
        {{50, 100}, true, "the panel"},
        {{400, 100}, false, "the disabled button alone"},
        {{300, 100}, false, "the disabled button's label"},
        {{150, 100}, true, "the disabled button over the panel"},
        {{700, 100}, true, "an interactable button"},
        {{900, 400}, false, "nothing"},
    };
    for (const auto& entry : cases) {
        script->Press(0, entry.point);
        driver->StepFrames(1);
        EXPECT_EQ(gestures.BeganOverUI(0), entry.overUI) << entry.what;
        script->Release(0, entry.point);
        driver->StepFrames(2);
        // The answer belongs to a touch in progress, so it falls back to false after the release.
        EXPECT_FALSE(gestures.BeganOverUI(0)) << entry.what << ": once lifted";
    }
    disabled->SetInteractable(true);
    // The same point gave false in the table above; only the interactable flag has changed.
    script->Press(0, {400, 100});
    driver->StepFrames(1);
    EXPECT_TRUE(gestures.BeganOverUI(0)) << "the button made interactable";
    script->Release(0, {400, 100});
    driver->StepFrames(2);

    gestures.Reset();
    Input::InputSystem::Uninstall();
}

} // namespace
} // namespace UiTest

#include "UiFixture.h"

#include "platform/engine/MonoBehaviour.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/TapGestureRecognizer.h"
#include "platform/ui/Image.h"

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
    EXPECT_EQ(runs, 2);
    UI::UISystem::Uninstall();
    EXPECT_FALSE(UI::UISystem::IsInstalled());
    driver->StepFrames(1);
    EXPECT_EQ(runs, 4);
}

class Blocker : public Engine::MonoBehaviour {};

// The gesture system asks the UI what lies under a touch; without the UI
// nothing is in the way.
TEST_F(UISystemTest, TouchesBeginningOnDenyingUIReachNoGesture)
{
    UI::RectTransform* panel = MakeRect("Panel", Root(), {0, 0}, {0, 0}, {100, 100}, {200, 200});
    panel->GetGameObject()->AddComponent<UI::Image>();
    panel->GetGameObject()->AddComponent<Blocker>();
    UI::Canvas::ForceUpdateCanvases();

    auto source = std::make_unique<Input::ScriptedInput>();
    Input::ScriptedInput* script = source.get();
    Input::InputSystem::Install(std::move(source));
    Input::GestureSystem& gestures = Input::GestureSystem::Instance();
    gestures.AddComponentTypeToDenyPassThrough<Blocker>();
    Input::TapGestureRecognizer tap;
    int taps = 0;
    tap.StateUpdated = [&](Input::GestureRecognizer& aGesture) {
        taps += aGesture.GetState() == Input::GestureRecognizerState::Ended ? 1 : 0;
    };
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

} // namespace
} // namespace UiTest

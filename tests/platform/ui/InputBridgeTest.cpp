/*
 * Drives a button and a text field with scripted device input rather than with events injected
 * into the UI. Touches, text and keys are queued on the script, and stepping the driver's frames
 * carries them through the input system to the event system. UI input is enabled after the base
 * set-up, and the input system is uninstalled before the base tear-down.
 */
#include "UiFixture.h"

#include "platform/input/InputSystem.h"
#include "platform/input/InputState.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/support/ScriptedInputSource.h"

namespace UiTest {
namespace {

// The frame's input from the input layer reaches the event system.
class InputBridgeTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        UI::UISystem::SetInputEnabled(true);
        script = Testing::InstallScriptedInput();
    }
    void TearDown() override
    {
        Input::InputSystem::Uninstall();
        UiFixture::TearDown();
    }

    Input::ScriptedInput* script = nullptr;
};

TEST_F(InputBridgeTest, TouchesTapButtonsAndKeysTypeIntoTheFocusedField)
{
    UI::RectTransform* rect = MakeRect("OK", Root(), {0, 0}, {0, 0}, {100, 100}, {100, 50}, {0, 0});
    rect->GetGameObject()->AddComponent<UI::Image>();
    int clicks = 0;
    rect->GetGameObject()->AddComponent<UI::Button>()->GetOnClick().AddListener([&] { ++clicks; });

    UI::RectTransform* fieldRect = MakeRect("Field", Root(), {0, 0}, {0, 0}, {300, 100}, {200, 40}, {0, 0});
    fieldRect->GetGameObject()->AddComponent<UI::Image>();
    auto* field = fieldRect->GetGameObject()->AddComponent<UI::InputField>();
    std::vector<std::string> ends;
    field->GetOnEndEdit().AddListener([&](const std::string& aText) { ends.push_back(aText); });

    // The centre of the button: 100 + 100 / 2 and 100 + 50 / 2.
    script->Tap(0, {150, 125});
    driver->StepFrames(3);
    EXPECT_EQ(clicks, 1);

    // Lands inside the field, which spans (300, 100) to (500, 140), so it has the focus before the
    // text arrives.
    script->Tap(1, {350, 120});
    script->Type("Hi");
    script->NextFrame();
    // Removes the i and leaves H for the text typed later.
    script->KeyPress(Input::KeyCode::Backspace);
    script->NextFrame(2);
    // Within one frame the text comes before the keys: typed, then submitted.
    script->Type("o!");
    script->KeyPress(Input::KeyCode::Return);
    driver->StepFrames(8);
    EXPECT_EQ(field->GetText(), "Ho!");
    EXPECT_EQ(ends, std::vector<std::string>{"Ho!"});
    // Neither the tap on the field nor Return may count as another click on the button.
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace UiTest

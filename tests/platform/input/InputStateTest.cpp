/*
 * Feeds scripted events into the input state one frame at a time and checks what a caller would
 * read in that frame. Queued events wait until a Step takes them up to the next frame break, so
 * every check belongs to the Step just before it. The state is shared and static; building a
 * driver resets it, which keeps the tests apart. The last two tests cover the mouse standing in
 * for one or two fingers.
 */
#include "InputTestDriver.h"

#include "platform/input/InputState.h"

#include <gtest/gtest.h>

using namespace Input;

TEST(InputStateTest, TouchPhasesAndDeltasFollowTheStroke)
{
    std::vector<TouchPhase> phases;
    std::vector<float> deltas;
    InputTestDriver again;
    again.script.Drag(0, {10, 10}, {30, 10}, 2);
    while (!again.script.IsDone()) {
        again.Step();
        if (const Touch* touch = InputState::GetTouch(0)) {
            phases.push_back(touch->phase);
            deltas.push_back(touch->deltaPosition.x);
        } else {
            // Canceled and -1 mark a frame without any touch, so the lists also show when the
            // touch disappears.
            phases.push_back(TouchPhase::Canceled);
            deltas.push_back(-1);
        }
    }
    const std::vector<TouchPhase> expected = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                              TouchPhase::Ended, TouchPhase::Canceled};
    EXPECT_EQ(phases, expected);
    // The press has no earlier position to compare with, and the lift happens where the last move
    // ended, so both have a delta of 0.
    EXPECT_EQ(deltas, (std::vector<float>{0, 10, 10, 0, -1}));
}

TEST(InputStateTest, ReleaseInTheFrameOfThePressShowsInTheNextFrame)
{
    InputTestDriver driver;
    // Both events fall in one frame. The lift is held back a frame so that a caller polling once a
    // frame sees Began and then Ended. Finger 3 is read at index 0, since GetTouch takes a
    // position in the list and not a finger number.
    driver.script.Press(3, {5, 5}).Release(3, {5, 5});
    driver.Step();
    ASSERT_EQ(InputState::GetTouchCount(), 1);
    EXPECT_EQ(InputState::GetTouch(0)->phase, TouchPhase::Began);
    driver.Step();
    ASSERT_EQ(InputState::GetTouchCount(), 1);
    EXPECT_EQ(InputState::GetTouch(0)->phase, TouchPhase::Ended);
    driver.Step();
    EXPECT_EQ(InputState::GetTouchCount(), 0);
}

TEST(InputStateTest, KeysAndText)
{
    InputTestDriver driver;
    // Return goes down and up within one frame: both edges are reported, yet the key doesn't count
    // as held. The text has three UTF-8 bytes but two characters, so the byte string and the
    // UTF-32 string differ in length.
    driver.script.KeyDown(KeyCode::Return).KeyUp(KeyCode::Return).KeyDown(KeyCode::LeftShift).Type("h\xC3\xA9");
    // The two breaks leave an empty frame in between, where shift is still held but its down edge
    // and the typed text must be gone.
    driver.script.NextFrame().NextFrame().KeyUp(KeyCode::LeftShift);
    driver.Step();
    EXPECT_TRUE(InputState::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(InputState::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(InputState::GetKey(KeyCode::Return));
    EXPECT_TRUE(InputState::GetKey(KeyCode::LeftShift));
    EXPECT_EQ(InputState::GetInputString(), "h\xC3\xA9");
    EXPECT_EQ(InputState::GetInputCharacters(), U"h\u00e9");
    driver.Step();
    EXPECT_FALSE(InputState::GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(InputState::GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(InputState::GetInputString().empty());
    driver.Step();
    EXPECT_TRUE(InputState::GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(InputState::GetKey(KeyCode::LeftShift));
}

TEST(InputStateTest, MouseStandsInForOneTouch)
{
    InputTestDriver driver;
    driver.script.MouseButton(0, true, {100, 100})
        .NextFrame()
        .MouseMove({120, 90})
        .NextFrame()
        .MouseButton(0, false, {120, 90});
    driver.Step();
    ASSERT_EQ(InputState::GetTouchCount(), 1);
    EXPECT_EQ(InputState::GetTouch(0)->fingerId, MouseTouchEmulator::FIRST_FINGER);
    EXPECT_EQ(InputState::GetTouch(0)->phase, TouchPhase::Began);
    driver.Step();
    // The delta is the mouse movement from (100, 100) to (120, 90).
    EXPECT_EQ(InputState::GetTouch(0)->deltaPosition, glm::vec2(20, -10));
    driver.Step();
    EXPECT_EQ(InputState::GetTouch(0)->phase, TouchPhase::Ended);
    // A right button or plain moves make no touch.
    driver.script.MouseButton(1, true, {5, 5}).MouseMove({6, 6});
    driver.Step();
    driver.Step();
    EXPECT_EQ(InputState::GetTouchCount(), 0);
}

TEST(InputStateTest, ControlDragAndWheelStandInForAPinch)
{
    InputTestDriver driver;
    // Control has to be down before the button, since it turns the press into two fingers around
    // the pointer instead of one below it.
    driver.script.KeyDown(KeyCode::LeftControl).MouseButton(0, true, {500, 300}).NextFrame();
    driver.script.MouseMove({550, 300}).NextFrame().MouseButton(0, false, {550, 300}).KeyUp(KeyCode::LeftControl);
    driver.Step();
    ASSERT_EQ(InputState::GetTouchCount(), 2);
    const float r = MouseTouchEmulator::PINCH_RADIUS;
    EXPECT_EQ(InputState::GetTouch(1)->position.x - InputState::GetTouch(0)->position.x, 2 * r);
    driver.Step();
    // The mouse moved 50 pixels away from its starting point, and each finger moves outwards by
    // that much, so the gap grows by 100.
    EXPECT_EQ(InputState::GetTouch(1)->position.x - InputState::GetTouch(0)->position.x, 2 * (r + 50));
    driver.Step();
    EXPECT_EQ(InputState::GetTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(InputState::GetTouch(1)->phase, TouchPhase::Ended);

    driver.script.MouseMove({200, 200}).MouseWheel(2);
    driver.Step(); // the fingers go down
    ASSERT_EQ(InputState::GetTouchCount(), 2);
    EXPECT_EQ(InputState::GetTouch(0)->phase, TouchPhase::Began);
    driver.Step(); // and move by the wheel steps in the next frame
    ASSERT_EQ(InputState::GetTouchCount(), 2);
    // Each wheel step widens the gap by a factor of 1.1, and two steps give 1.21.
    EXPECT_NEAR(InputState::GetTouch(1)->position.x - InputState::GetTouch(0)->position.x, 2 * r * 1.21f, 1e-3);
    int frames = 0;
    // The count is tested first, so GetTouch(0) is read only while a touch exists. The limit of 50
    // makes the test fail rather than hang if the fingers are never lifted.
    while (InputState::GetTouchCount() > 0 && InputState::GetTouch(0)->phase != TouchPhase::Ended && frames < 50) {
        driver.Step();
        ++frames;
    }
    // With no further wheel events the fingers rest for this many frames; the frame that shows
    // Ended is included in the count.
    EXPECT_EQ(frames, MouseTouchEmulator::WHEEL_REST_FRAMES);
}

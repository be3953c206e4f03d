/*
 * Plays scripted finger strokes through four gesture recognisers and checks which states they
 * report, in which order and with what values. SetUp hooks one callback to each recogniser, and
 * these append snapshots to a shared list while the driver steps the script at 60 frames a second.
 * The relations set between the recognisers decide which of them may be under way together, and
 * several tests depend on exactly those pairs. Each test queues its script first, then runs it and
 * reads the list.
 */
#include "tests/support/RuntimeTest.h"
#include "InputTestDriver.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Player.h"
#include "platform/engine/Transform.h"
#include "platform/input/PanGestureRecognizer.h"
#include "platform/input/ScaleGestureRecognizer.h"
#include "platform/input/SwipeGestureRecognizer.h"
#include "platform/input/TapGestureRecognizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace Input;

namespace {

// A copy of the values at the moment of the callback, needed because the recogniser goes on
// changing afterwards.
struct Report {
    std::string gesture;
    GestureRecognizerState state;
    float x, y, dx, dy, scale;
};

// The four recognisers set up and related as the application does.
class GestureTest : public Engine::Testing::RuntimeTest {
protected:
    InputTestDriver driver;
    TapGestureRecognizer tap;
    SwipeGestureRecognizer swipe;
    PanGestureRecognizer pan;
    ScaleGestureRecognizer pinch;
    std::vector<Report> reports;

    void SetUp() override
    {
        // Makes the tap report Began at the press, which is why sequences here open with tap:2.
        tap.SendBeginState = true;
        // One unit is 96 pixels in the driver, so a swipe has to cover at least 96 pixels. The
        // zero thresholds below let a pan or pinch begin at the first movement.
        swipe.MinimumDistanceUnits = 1.0f;
        pan.ThresholdUnits = 0.0f;
        pinch.ThresholdUnits = 0.0f;
        for (auto [name, gesture] : {std::pair<const char*, GestureRecognizer*>{"tap", &tap},
                                     {"swipe", &swipe},
                                     {"pan", &pan},
                                     {"pinch", &pinch}}) {
            // The init-capture gives each callback its own copy of the name, which it still needs
            // after the loop has moved on.
            gesture->StateUpdated = [this, name = std::string(name)](GestureRecognizer& aGesture) {
                // The cast succeeds only for the pinch; the other recognisers record a neutral
                // scale of 1.
                const auto* scale = dynamic_cast<ScaleGestureRecognizer*>(&aGesture);
                reports.push_back({name, aGesture.GetState(), aGesture.GetFocusX(), aGesture.GetFocusY(),
                                   aGesture.GetDeltaX(), aGesture.GetDeltaY(),
                                   scale ? scale->GetScaleMultiplier() : 1.0f});
            };
            driver.gestures.AddGesture(gesture);
        }
        // Pan and pinch exclude each other, while the tap may run beside all three others and the
        // swipe beside the pan. Changing a pair changes the expected sequences below.
        pinch.DisallowSimultaneousExecution(&pan);
        tap.AllowSimultaneousExecution(&swipe);
        tap.AllowSimultaneousExecution(&pan);
        tap.AllowSimultaneousExecution(&pinch);
        swipe.AllowSimultaneousExecution(&pan);
    }

    // The reports an application sees (failures are not passed on).
    std::vector<std::string> Sequence() const
    {
        // Each entry is the gesture's name and the state's number: 2 is Began, 4 Executing and 8
        // Ended.
        std::vector<std::string> result;
        for (const auto& r : reports) {
            if (r.state == GestureRecognizerState::Failed) {
                continue;
            }
            result.push_back(r.gesture + ":" + std::to_string(static_cast<int>(r.state)));
        }
        return result;
    }
};

TEST_F(GestureTest, TapReportsBeganThenEnded)
{
    driver.script.Tap(0, {100, 200});
    driver.RunScript();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"tap:2", "tap:8"}));
    EXPECT_EQ(reports.back().x, 100);
    EXPECT_EQ(tap.GetStartFocusX(), 100);
    EXPECT_EQ(tap.GetStartFocusY(), 200);
}

TEST_F(GestureTest, LongOrFarPressIsNoTap)
{
    // Held for 40 frames, about 0.67 s, without moving: this press is too long for a tap. The drag
    // after it is quick but travels 100 pixels.
    driver.script.Press(0, {100, 100}).NextFrame(40).Release(0, {100, 100}).NextFrame();
    driver.script.Drag(0, {100, 100}, {200, 100}, 3);
    driver.RunScript();
    for (const auto& r : reports) {
        if (r.gesture == "tap") {
            // A Began is still allowed, since the tap reports it at the press before it can know
            // how the touch will go on.
            EXPECT_NE(r.state, GestureRecognizerState::Ended);
        }
    }
}

TEST_F(GestureTest, PanReportsEveryMovementAndSwipeEndsAtTheLift)
{
    // 200 pixels in 4 frames: far and fast enough for a swipe at 96 dpi.
    driver.script.Drag(0, {100, 100}, {300, 100}, 4);
    driver.RunScript();
    // The four moves of 50 pixels give one pan:2 and three pan:4. At the lift the swipe reports
    // before the pan ends. The tap that began has failed by then, and Sequence leaves failures
    // out.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"tap:2", "pan:2", "pan:4", "pan:4", "pan:4", "swipe:8", "pan:8"}));
    for (const auto& r : reports) {
        // The report at the lift is left out because that frame adds no further step of 50 pixels.
        if (r.gesture == "pan" && r.state != GestureRecognizerState::Ended) {
            EXPECT_EQ(r.dx, 50);
            EXPECT_EQ(r.dy, 0);
        }
    }
    // The speed checked below is 2400 pixels a second: 200 pixels over five frames, four that move
    // and one that lifts.
    EXPECT_EQ(swipe.GetEndDirection(), SwipeGestureRecognizerDirection::Right);
    // 200 pixels in 5 frames of 1/60 s.
    EXPECT_NEAR(swipe.GetVelocityX(), 200.0f / (5.0f / 60.0f), 1.0f);
    EXPECT_EQ(pan.GetStartFocusX(), 100);
}

TEST_F(GestureTest, SlowOrShortStrokeIsNoSwipe)
{
    driver.script.Drag(0, {100, 100}, {150, 100}, 4);   // 50 px: below one unit
    // This stroke is long enough, but at 100 pixels a second it is far slower than the 2400 of the
    // swipe that succeeds above.
    driver.script.Drag(0, {100, 100}, {300, 100}, 120); // 200 px in 2 s: too slow
    driver.RunScript();
    for (const auto& r : reports) {
        if (r.gesture == "swipe") {
            EXPECT_EQ(r.state, GestureRecognizerState::Failed);
        }
    }
}

TEST_F(GestureTest, PinchReportsScaleMultipliersPerUpdate)
{
    // The fingers go from 100 to 160 pixels apart in three steps: 120, 140, 160. The pinch begins
    // at 120 with a multiplier of 1, and each later report is relative to the one before: 140 /
    // 120, then 160 / 140. Multiplying them gives 160 / 120, so the change from 100 to 120 isn't
    // included.
    driver.script.Pinch(0, 1, {400, 300}, 100, 160, 3);
    driver.RunScript();
    std::vector<Report> pinches;
    for (const auto& r : reports) {
        if (r.gesture == "pinch") {
            pinches.push_back(r);
        }
        // Not even a failed pan may appear while two fingers pinch.
        EXPECT_NE(r.gesture, "pan");
    }
    ASSERT_EQ(pinches.size(), 4u);
    EXPECT_EQ(pinches[0].state, GestureRecognizerState::Began);
    EXPECT_FLOAT_EQ(pinches[0].scale, 1.0f);
    EXPECT_EQ(pinches[1].state, GestureRecognizerState::Executing);
    EXPECT_FLOAT_EQ(pinches[1].scale, 140.0f / 120.0f);
    EXPECT_FLOAT_EQ(pinches[2].scale, 160.0f / 140.0f);
    EXPECT_EQ(pinches[3].state, GestureRecognizerState::Ended);
    EXPECT_EQ(pinches[1].x, 400);
}

TEST_F(GestureTest, SecondFingerEndsThePanBeforeThePinchBegins)
{
    driver.script.Press(0, {100, 100}).NextFrame().Move(0, {120, 100}).NextFrame();
    // The second press alone ends the pan; the pinch begins only with the 40-pixel move one frame
    // later. With no overlap between them, the exclusion set in SetUp doesn't stop the pinch.
    driver.script.Press(1, {300, 100}).NextFrame().Move(1, {340, 100}).NextFrame();
    driver.script.Release(0, {120, 100}).Release(1, {340, 100}).NextFrame();
    driver.RunScript();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"tap:2", "pan:2", "pan:8", "pinch:2", "pinch:8"}));
}

TEST_F(GestureTest, PinchCannotBeginWhileAPanIsUnderWay)
{
    // Tracking at most two fingers lets the pan stay under way with two down.
    pan.SetMaximumNumberOfTouchesToTrack(2);
    // The same strokes as in the test before. Now the pan doesn't end at the second press, so the
    // pinch runs into the exclusion and fails.
    driver.script.Press(0, {100, 100}).NextFrame().Move(0, {120, 100}).NextFrame();
    driver.script.Press(1, {300, 100}).NextFrame().Move(1, {340, 100}).NextFrame();
    driver.RunScript();
    bool pinchFailed = false;
    for (const auto& r : reports) {
        EXPECT_FALSE(r.gesture == "pinch" && r.state == GestureRecognizerState::Began);
        pinchFailed = pinchFailed || (r.gesture == "pinch" && r.state == GestureRecognizerState::Failed);
    }
    EXPECT_TRUE(pinchFailed);
}

// Adds nothing of its own; it only gives the deny list a component type to look for.
class Blocker : public Engine::MonoBehaviour {};

TEST_F(GestureTest, TouchBeginningOnADenyingElementReachesNoRecogniser)
{
    Engine::Player::Reset();
    Engine::GameObject* view = Engine::GameObject::Create("View");
    view->AddComponent<Blocker>();
    Engine::GameObject* item = Engine::GameObject::Create("Item");
    // The hit test returns the item, but the denying component sits on its parent, so the check
    // has to look up the hierarchy as well.
    item->GetTransform()->SetParent(view->GetTransform());
    driver.gestures.AddComponentTypeToDenyPassThrough<Blocker>();
    driver.gestures.SetHitTest([item](glm::vec2 aPoint) {
        return aPoint.x < 50 ? std::vector<Engine::GameObject*>{item} : std::vector<Engine::GameObject*>{};
    });
    // The stroke starts on the item at x = 10 and leaves it on the way to 200. Nothing may be
    // reported even then: where the touch began decides for the whole stroke.
    driver.script.Drag(0, {10, 10}, {200, 10}, 3);
    driver.RunScript();
    EXPECT_TRUE(reports.empty());
    // At x = 100 the hit test finds nothing, so this touch gets through with the deny rule still
    // in place.
    driver.script.Tap(0, {100, 10});
    driver.RunScript();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"tap:2", "tap:8"}));
    Engine::Player::Reset();
}

} // namespace

TEST_F(GestureTest, ResetGesturesEndsAPanUnreportedAndKeepsEveryRecogniser)
{
    // The finger is deliberately not lifted, so the pan is still under way when the reset comes.
    driver.script.Press(0, {100, 100}).NextFrame().Move(0, {150, 100}).NextFrame().Move(0, {200, 100}).NextFrame();
    driver.RunScript();
    ASSERT_TRUE(pan.IsUnderWay());
    // Marks where the old reports end. The size must not grow during the reset, and the search
    // below looks only at what came later.
    const std::size_t reported = reports.size();

    driver.gestures.ResetGestures();

    EXPECT_EQ(pan.GetState(), GestureRecognizerState::Possible);
    EXPECT_EQ(reports.size(), reported);
    EXPECT_EQ(driver.gestures.GetGestures().size(), 4u);
    // Still registered: a new stroke is followed again.
    driver.script.Release(0, {200, 100}).NextFrame(2);
    // The old finger has been lifted and two frames have passed, so this counts as a new touch.
    // 200 pixels in 4 frames is the same stroke that makes a swipe above.
    driver.script.Drag(0, {100, 300}, {300, 300}, 4);
    driver.RunScript();
    const bool swiped =
        std::any_of(reports.begin() + static_cast<std::ptrdiff_t>(reported), reports.end(),
                    [](const Report& r) { return r.gesture == "swipe" && r.state == GestureRecognizerState::Ended; });
    EXPECT_TRUE(swiped);
}

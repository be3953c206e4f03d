/*
 * Plays scripted touches, keys and characters frame by frame and checks which events the input
 * controller raises, in what order and with what data. Gesture tests create the controller,
 * subscribe logs to its lists, write a script and then run it; the logs are read only afterwards.
 * Hit tests set by some tests decide what lies under a touch, and so whether a gesture is blocked,
 * kept from the scene or passed on. The remaining tests cover the lookup of the active controller,
 * window size changes and the set of observed keys.
 */
#include "PlayerFixture.h"

#include "platform/engine/Screen.h"
#include "platform/input/ScaleGestureRecognizer.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/toolkit/input/InputBlocker.h"

#include <string>
#include <vector>

using Input::GestureRecognizer;
using Input::GestureRecognizerState;
using Input::KeyCode;

namespace {

// Two subscribers per gesture list, to see the order of the calls.
class GestureLog {
public:
    // Entries look like "first:2": the subscriber, then the number of the gesture's state, where 2
    // is Began. Both subscribers write here, but only First fills the three lists below, so calls
    // is twice as long as states when both are subscribed.
    std::vector<std::string> calls;
    std::vector<GestureRecognizerState> states;
    std::vector<glm::vec2> deltas;
    std::vector<float> scales;

    void First(GestureRecognizer* aGesture) { Record("first", aGesture); }
    void Second(GestureRecognizer* aGesture)
    {
        calls.push_back("second:" + std::to_string(static_cast<int>(aGesture->GetState())));
    }

private:
    // Copies the values during the call, because the recognizer goes on changing as the gesture
    // proceeds. One entry goes into every list, so an index means the same update in all of them;
    // gestures that have no scale store 0.
    void Record(const char* aWho, GestureRecognizer* aGesture)
    {
        calls.push_back(std::string(aWho) + ":" + std::to_string(static_cast<int>(aGesture->GetState())));
        states.push_back(aGesture->GetState());
        deltas.emplace_back(aGesture->GetDeltaX(), aGesture->GetDeltaY());
        const auto* scale = dynamic_cast<const Input::ScaleGestureRecognizer*>(aGesture);
        scales.push_back(scale ? scale->GetScaleMultiplier() : 0.0f);
    }
};

using GestureDelegate = Delegate<GestureRecognizer*>;

class InputControllerTest : public PlayerFixture {
protected:
    GestureLog tap, swipe, pan, pinch;

    // Call AddController first, since the lists belong to the controller. First is added before
    // Second on each list, which is the order the tests expect in calls. The delegates point at
    // the log members, not at copies.
    void Subscribe()
    {
        for (auto [list, log] : {std::pair{&controller->OnTap, &tap}, std::pair{&controller->OnSwipe, &swipe},
                                 std::pair{&controller->OnPan, &pan}, std::pair{&controller->OnScale, &pinch}}) {
            list->Add(GestureDelegate::Bind(log, &GestureLog::First));
            list->Add(GestureDelegate::Bind(log, &GestureLog::Second));
        }
    }
};

TEST_F(InputControllerTest, GesturesReachSubscribersInOrderWithTheirStates)
{
    AddController();
    Subscribe();
    script->Tap(0, {100, 100}).NextFrame();
    script->Drag(0, {100, 100}, {340, 100}, 4).NextFrame();
    script->Pinch(0, 1, {500, 400}, 100, 200, 2);
    RunScript();

    EXPECT_EQ(tap.calls, (std::vector<std::string>{"first:2", "second:2", "first:8", "second:8", // the tap
                                                   "first:2", "second:2"}));                     // the drag's press
    EXPECT_EQ(swipe.calls, (std::vector<std::string>{"first:8", "second:8"}));
    EXPECT_EQ(pan.states,
              (std::vector<GestureRecognizerState>{GestureRecognizerState::Began, GestureRecognizerState::Executing,
                                                   GestureRecognizerState::Executing, GestureRecognizerState::Executing,
                                                   GestureRecognizerState::Ended}));
    // The drag covers 240 in 4 steps, so each update moves by 60 in x and 0 in y. The last entry,
    // the Ended one, is left out.
    for (std::size_t i = 0; i + 1 < pan.deltas.size(); ++i) {
        EXPECT_EQ(pan.deltas[i], glm::vec2(60, 0));
    }
    ASSERT_EQ(pinch.states.size(), 3u);
    EXPECT_EQ(pinch.states[0], GestureRecognizerState::Began);
    EXPECT_FLOAT_EQ(pinch.scales[0], 1.0f);
    EXPECT_EQ(pinch.states[1], GestureRecognizerState::Executing);
    // The multiplier is relative to the previous update, not to the start. The fingers go from 100
    // to 200 apart in 2 steps: the gesture begins at 150 with 1.0, then gives 200 / 150, about
    // 1.33.
    EXPECT_FLOAT_EQ(pinch.scales[1], 200.0f / 150.0f);
    EXPECT_EQ(pinch.states[2], GestureRecognizerState::Ended);
    // Three updates heard by two subscribers.
    EXPECT_EQ(pinch.calls.size(), 6u);
}

TEST_F(InputControllerTest, UnsubscribedAndFailedUpdatesAreNotForwarded)
{
    AddController();
    Subscribe();
    // A newly bound delegate removes the earlier one, so delegates are matched by object and
    // method, not by identity. Since First alone fills tap.states, that list must stay empty while
    // Second still records.
    controller->OnTap.Remove(GestureDelegate::Bind(&tap, &GestureLog::First));
    // A press held too long is a failed tap: only its Began is forwarded.
    script->Press(0, {10, 10}).NextFrame(60).Release(0, {10, 10}).NextFrame();
    RunScript();
    EXPECT_TRUE(tap.states.empty());
    EXPECT_EQ(tap.calls, (std::vector<std::string>{"second:2"}));
    EXPECT_FALSE(InputController::IsValidGestureState(nullptr));
}

TEST_F(InputControllerTest, TouchesOnABlockedElementReachNoGesture)
{
    AddController();
    Subscribe();
    Engine::GameObject* list = Engine::GameObject::Create("KeyFeaturesList");
    list->AddComponent<InputBlocker>();
    // Everything left of x = 200 counts as the blocked list. The drag starts there at 100 and ends
    // outside it at 300, and still no gesture hears it, not even for the part beyond the edge.
    Input::GestureSystem::Instance().SetHitTest([list](glm::vec2 aPoint) {
        return aPoint.x < 200 ? std::vector<Engine::GameObject*>{list} : std::vector<Engine::GameObject*>{};
    });
    script->Drag(0, {100, 100}, {300, 100}, 3);
    RunScript();
    EXPECT_TRUE(tap.calls.empty());
    EXPECT_TRUE(pan.calls.empty());
    EXPECT_TRUE(swipe.calls.empty());
}

// The scene's lists hear only gestures that began off the UI; the plain lists
// hear every gesture (the UI's own carousels pan on the UI).
TEST_F(InputControllerTest, GesturesThatStartOnTheUIStayOutOfTheScene)
{
    AddController();
    Subscribe();
    GestureLog scenePan, sceneTap, scenePinch;
    controller->OnScenePan.Add(GestureDelegate::Bind(&scenePan, &GestureLog::First));
    controller->OnSceneTap.Add(GestureDelegate::Bind(&sceneTap, &GestureLog::First));
    controller->OnSceneScale.Add(GestureDelegate::Bind(&scenePinch, &GestureLog::First));
    Engine::GameObject* panel = Engine::GameObject::Create("SidePanel");
    // The panel has no InputBlocker, so unlike a blocked element it leaves the plain lists working
    // and only keeps the gesture from the scene's lists.
    Input::GestureSystem::Instance().SetHitTest([panel](glm::vec2 aPoint) {
        return aPoint.x < 200 ? std::vector<Engine::GameObject*>{panel} : std::vector<Engine::GameObject*>{};
    });

    // Begun on the panel, ending over the scene: still the panel's.
    script->Drag(0, {100, 100}, {500, 400}, 4);
    script->Tap(0, {150, 300});
    // The fingers end 120 apart around x = 120, so neither gets beyond 180 and the whole pinch
    // stays on the panel. The later pinch around 600 stays at 540 or more, clear of it.
    script->Pinch(0, 1, {120, 300}, 40, 120, 4);
    RunScript();
    EXPECT_FALSE(pan.calls.empty());
    EXPECT_FALSE(tap.calls.empty());
    EXPECT_FALSE(pinch.calls.empty());
    EXPECT_TRUE(scenePan.calls.empty());
    EXPECT_TRUE(sceneTap.calls.empty());
    EXPECT_TRUE(scenePinch.calls.empty());

    // Begun over the scene, crossing the panel: the scene's, start to end.
    script->Drag(0, {500, 100}, {50, 400}, 4);
    script->Tap(0, {600, 300});
    script->Pinch(0, 1, {600, 300}, 40, 120, 4);
    RunScript();
    // Stops the test here if nothing arrived, because front() and back() must not be called on an
    // empty vector.
    ASSERT_FALSE(scenePan.states.empty());
    EXPECT_EQ(scenePan.states.front(), GestureRecognizerState::Began);
    EXPECT_EQ(scenePan.states.back(), GestureRecognizerState::Ended);
    EXPECT_FALSE(sceneTap.calls.empty());
    EXPECT_FALSE(scenePinch.calls.empty());
}

// Takes the lookup through its stages: no object, an object without the component, then a working
// controller. The first two give null and log different messages, which tell the maintainer of a
// scene what is absent.
TEST_F(InputControllerTest, InstanceNeedsTheObjectAndTheComponentAndAnActiveController)
{
    EXPECT_EQ(InputController::Instance(), nullptr);
    EXPECT_EQ(AppLogger::GetLastMessage(), "InputController is missing in the main scene");
    Engine::GameObject* object = Engine::GameObject::Create(InputController::OBJECT_NAME);
    EXPECT_EQ(InputController::Instance(), nullptr);
    EXPECT_EQ(AppLogger::GetLastMessage(), "The InputController component is missing in the InputController object");
    InputController* created = object->AddComponent<InputController>();
    EXPECT_EQ(InputController::Instance(), created);
    created->SetEnabled(false);
    EXPECT_EQ(InputController::Instance(), nullptr);
    created->SetEnabled(true); // re-enabling does not make it active again
    EXPECT_EQ(InputController::Instance(), nullptr);
}

TEST_F(InputControllerTest, ResizeCharactersAndObservedKeys)
{
    AddController();
    std::vector<glm::vec2> sizes;
    std::vector<int> chars;
    std::vector<std::string> keys;
    controller->Resize.Add(Delegate<void*, UIResizeEventArgs&>(
        [&](void*, UIResizeEventArgs& aArgs) { sizes.push_back(aArgs.GetNewSize()); }));
    controller->GetChar.Add(Delegate<void*, UIKeyEventArgs&>(
        [&](void*, UIKeyEventArgs& aArgs) { chars.push_back(static_cast<int>(aArgs.Key)); }));
    controller->BeginKey.Add(Delegate<void*, UIKeyEventArgs&>(
        [&](void*, UIKeyEventArgs& aArgs) { keys.push_back("begin " + std::to_string(static_cast<int>(aArgs.Key))); }));
    controller->EndKey.Add(Delegate<void*, UIKeyEventArgs&>(
        [&](void*, UIKeyEventArgs& aArgs) { keys.push_back("end " + std::to_string(static_cast<int>(aArgs.Key))); }));

    // With the size unchanged, a frame raises no event. After the change to 800 x 600 two frames
    // run but only one event is expected, so an event marks a change and is not repeated while the
    // size holds.
    Step();
    EXPECT_TRUE(sizes.empty());
    Engine::Screen::SetSize(800, 600);
    Step(2);
    Engine::Screen::SetSize(800, 500);
    Step();
    EXPECT_EQ(sizes, (std::vector<glm::vec2>{{800, 600}, {800, 500}}));

    // The two bytes C3 A9 are the UTF-8 form of one character, U+00E9, and must arrive as the
    // single code 0xE9. Shift stays down over two frames to show that holding a key raises no
    // second begin.
    script->Type("a\xC3\xA9").KeyDown(KeyCode::LeftShift).NextFrame().NextFrame().KeyUp(KeyCode::LeftShift).NextFrame();
    // Down and up in one frame, then down again: end, then begin.
    script->KeyDown(KeyCode::Delete).KeyUp(KeyCode::Delete).NextFrame().KeyDown(KeyCode::Delete).NextFrame();
    // Keys outside the observed set raise nothing until added.
    script->KeyDown(KeyCode::Tab).NextFrame().KeyUp(KeyCode::Tab).NextFrame();
    RunScript();
    EXPECT_EQ(chars, (std::vector<int>{'a', 0xE9}));
    const std::string shift = std::to_string(static_cast<int>(KeyCode::LeftShift));
    const std::string del = std::to_string(static_cast<int>(KeyCode::Delete));
    // The list ends with a begin that has no matching end, because the script never releases
    // Delete the second time. Tab is absent, as it is not observed yet.
    EXPECT_EQ(keys, (std::vector<std::string>{"begin " + shift, "end " + shift, "begin " + del, "end " + del,
                                              "begin " + del}));

    const auto count = controller->GetObservedKeys().size();
    // Three keys are passed but the set grows by one: Delete is already in it and the repeated Tab
    // counts once.
    controller->AddKey({KeyCode::Tab, KeyCode::Delete, KeyCode::Tab});
    EXPECT_EQ(controller->GetObservedKeys().size(), count + 1);
    // Drops the earlier entries so that only Tab's remain to compare. Delete is still held from
    // the first script and must add nothing.
    keys.clear();
    script->KeyDown(KeyCode::Tab).NextFrame().KeyUp(KeyCode::Tab).NextFrame();
    RunScript();
    const std::string tab = std::to_string(static_cast<int>(KeyCode::Tab));
    EXPECT_EQ(keys, (std::vector<std::string>{"begin " + tab, "end " + tab}));
}

TEST_F(InputControllerTest, ModifierQueries)
{
    AddController();
    // The keys are not released, so they are still down when the queries run after the script. One
    // key of a pair is enough: the right Alt and the left Control each satisfy their query, and
    // Shift stays false.
    script->KeyDown(KeyCode::RightAlt).KeyDown(KeyCode::LeftControl).NextFrame();
    RunScript();
    EXPECT_TRUE(controller->IsAltActive());
    EXPECT_TRUE(controller->IsControlActive());
    EXPECT_FALSE(controller->IsShiftActive());
}

} // namespace

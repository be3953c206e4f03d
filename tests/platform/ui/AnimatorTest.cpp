/*
 * Drives a UI::Animator through a small state machine parsed from JSON and looks at what it does
 * to real components. Parameters pick the state, the state's clip writes properties of the panel
 * and its Badge child, and clip events land in an EventLog on the panel. The driver advances time,
 * so expected values follow from the curve keys and the seconds stepped. The last test needs none
 * of that: it feeds broken JSON to the parser and looks at the reason given.
 */
#include "UiFixture.h"

#include "platform/engine/ComponentT.h"
#include "platform/ui/AnimationEventReceiver.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <nlohmann/json.hpp>

namespace UiTest {
namespace {

// Sits on the animator's own object and keeps each event as "function(string)", in order of
// arrival. An event without a string, such as Tick, is kept as "Tick()".
class EventLog : public Engine::ComponentT<EventLog>, public UI::IAnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(const UI::AnimationEvent& aEvent) override
    {
        events.push_back(aEvent.function + "(" + aEvent.stringParameter + ")");
    }
};

// Curve keys are [time, value] pairs. A curve with a "path" acts on the child of that name, one
// without on the animator's object. The tests depend on these times and values, so a change here
// shifts their expected numbers.
const char* kController = R"({
  "parameters": [
    { "name": "Open", "type": "bool" },
    { "name": "Mode", "type": "int", "default": 0 },
    { "name": "Pulse", "type": "trigger" }
  ],
  "defaultState": "Closed",
  "clips": [
    { "name": "Closed", "curves": [ { "property": "CanvasGroup.alpha", "keys": [[0, 0]] },
                                    { "path": "Badge", "property": "GameObject.active", "keys": [[0, 0]] } ] },
    { "name": "Opening", "length": 1.0,
      "curves": [ { "property": "CanvasGroup.alpha", "keys": [[0, 0], [1, 1]] },
                  { "property": "RectTransform.anchoredPosition.x", "keys": [[0, -200], [1, 0]] },
                  { "path": "Badge", "property": "GameObject.active", "keys": [[0, 0], [0.5, 1]] } ],
      "events": [ { "time": 0.5, "function": "OnAnimationEnd", "string": "half" },
                  { "time": 1.0, "function": "OnAnimationEnd", "string": "shown" } ] },
    { "name": "Wide", "length": 0.2,
      "curves": [ { "property": "Transform.localScale", "keys": [[0, 1], [0.2, 2]] } ] },
    { "name": "Pulse", "length": 0.3, "loop": true,
      "curves": [ { "path": "Badge", "property": "Graphic.color.a", "keys": [[0, 1], [0.15, 0.2], [0.3, 1]] } ],
      "events": [ { "time": 0.0, "function": "Tick" } ] }
  ],
  "states": [
    { "name": "Closed", "clip": "Closed" },
    { "name": "Open", "clip": "Opening" },
    { "name": "Wide", "clip": "Wide" },
    { "name": "Pulsing", "clip": "Pulse" }
  ],
  "transitions": [
    { "from": "Closed", "to": "Open", "conditions": [ { "parameter": "Open", "mode": "if" } ] },
    { "from": "Open", "to": "Closed", "conditions": [ { "parameter": "Open", "mode": "ifNot" } ] },
    { "from": "Open", "to": "Wide", "hasExitTime": true, "exitTime": 1.0,
      "conditions": [ { "parameter": "Mode", "mode": "equals", "threshold": 2 } ] },
    { "from": "Any", "to": "Pulsing", "conditions": [ { "parameter": "Pulse", "mode": "if" } ] }
  ]
})";

class AnimatorTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because MakeRect and Root() below build on what it sets
        // up.
        UiFixture::SetUp();
        panel = MakeRect("Panel", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        panel->GetGameObject()->AddComponent<UI::CanvasGroup>();
        // The name must stay "Badge": the clips find this child by that path.
        badge = MakeRect("Badge", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})
                    ->GetGameObject()
                    ->AddComponent<UI::Image>();
        log = panel->GetGameObject()->AddComponent<EventLog>();
        std::string error;
        auto controller = UI::AnimatorController::FromJson(nlohmann::json::parse(kController), &error);
        // A null controller ends the set-up here with the parser's message, before an animator is
        // given it.
        ASSERT_TRUE(controller) << error;
        animator = panel->GetGameObject()->AddComponent<UI::Animator>();
        animator->SetController(controller);
    }

    float Alpha() const { return panel->GetGameObject()->GetComponent<UI::CanvasGroup>()->GetAlpha(); }

    UI::RectTransform* panel = nullptr;
    UI::Image* badge = nullptr;
    EventLog* log = nullptr;
    UI::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersDriveStatesThatAnimateProperties)
{
    // One frame lets the default state apply its clip: alpha 0 and the badge switched off.
    driver->StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(badge->GetGameObject()->IsActiveSelf());

    animator->SetBool("Open", true);
    driver->StepSeconds(0.25);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_NEAR(Alpha(), 0.25f, 0.02f);
    // The curve runs from -200 to 0 in 1 s, so 0.25 s gives -200 + 0.25 * 200 = -150. The
    // tolerance of 4 units is 0.02 s of travel, as much as the 0.02 allowed for alpha, and leaves
    // room for whole frames.
    EXPECT_NEAR(panel->GetAnchoredPosition().x, -150.0f, 4.0f);
    // GameObject.active is stepped, not blended: at 0.25 s the key at 0 still holds, and the key
    // at 0.5 has yet to come.
    EXPECT_FALSE(badge->GetGameObject()->IsActiveSelf());
    driver->StepSeconds(0.5);
    EXPECT_TRUE(badge->GetGameObject()->IsActiveSelf());
    // About 0.75 s in, the event at 0.5 s has fired once and the one at 1.0 s has not.
    EXPECT_EQ(log->events, std::vector<std::string>{"OnAnimationEnd(half)"});
    driver->StepSeconds(0.5);
    // The clip does not loop, so past its end the last key holds and the values can be compared
    // without a tolerance.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().x, 0.0f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"OnAnimationEnd(half)", "OnAnimationEnd(shown)"}));
    const UI::Animator::StateInfo info = animator->GetCurrentStateInfo();
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_GE(info.normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Wide"), 0.2f);

    // An exit-time transition waits for its condition too.
    animator->SetInteger("Mode", 2);
    // The state is already past exit time 1.0, so the condition was all that held the transition
    // back and one frame is enough.
    driver->StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Wide"));
    driver->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel->GetLocalScale().x, 2.0f);
}

TEST_F(AnimatorTest, TriggersAreConsumedAndLoopingClipsRepeatTheirEvents)
{
    driver->StepFrames(1);
    animator->SetTrigger("Pulse");
    driver->StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Pulsing"));
    // Taking the transition resets the trigger. Were it still set, the transition from Any could
    // fire again.
    EXPECT_FALSE(animator->GetBool("Pulse"));
    driver->StepSeconds(1.0);
    // Events at time 0 of a looping 0.3 s clip: at the start and every pass.
    int ticks = 0;
    for (const std::string& event : log->events) {
        ticks += event == "Tick()" ? 1 : 0;
    }
    // The passes begin at 0, 0.3, 0.6 and 0.9 s, which makes four ticks within 1.0 s; a fifth
    // would come at 1.2 s.
    EXPECT_EQ(ticks, 4);
    // The colour is checked as a range, since the exact phase within the loop depends on the frame
    // steps. The curve moves between 0.2 and 1.
    EXPECT_GE(badge->GetColor().a, 0.2f);
    EXPECT_LE(badge->GetColor().a, 1.0f);
    // Playing a state by name jumps there.
    EXPECT_TRUE(animator->Play("Open", 0.5f));
    EXPECT_FALSE(animator->Play("Nowhere"));
    // Still 0.5 after the failed Play: an unknown state name leaves the current state and its time
    // alone.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, EnablingStartsAgainFromTheDefaultState)
{
    animator->SetBool("Open", true);
    driver->StepSeconds(0.5);
    ASSERT_TRUE(animator->IsInState("Open"));
    // Switching the object off and on resets both the state and the parameters. No frame is
    // stepped afterwards, so the reset has to happen during activation itself.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FALSE(animator->GetBool("Open"));
    // Unknown parameters are reported, not invented.
    animator->SetBool("Missing", true);
    EXPECT_FALSE(animator->HasParameter("Missing"));
    EXPECT_FALSE(warnings.empty());
}

TEST_F(AnimatorTest, MalformedControllersAreRefusedWithAReason)
{
    // Each json is valid JSON but a bad controller; reason is a part of the message, so the
    // wording around it may change.
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"parameters": [{"name": "X", "type": "colour"}]})", "parameter"},
        {R"({"states": [{"name": "A", "clip": "Nope"}]})", "unknown clip"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "unknown states"},
        {R"({"clips": [{"name": "C", "curves": [{"property": "CanvasGroup.alpha", "keys": [[0]]}]}]})", "key"},
        {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "default state"},
        {R"([1, 2])", "object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(UI::AnimatorController::FromJson(nlohmann::json::parse(c.json), &error), nullptr) << c.json;
        // A null result is not enough: the error must also name the cause, or one check could hide
        // behind another.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_EQ(UI::AnimatorController::Load("Prefabs/Animations/NoSuchController"), nullptr);
    // The counterpart to the line above: an existing controller does load, so the null there is
    // not the answer to every path.
    EXPECT_NE(UI::AnimatorController::Load("Prefabs/Animations/TestViewShowHide"), nullptr);
}

} // namespace
} // namespace UiTest

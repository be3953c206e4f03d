/*
 * Runs a countdown timer and tutorial bubbles inside a stepped engine, with no real waiting. The
 * timer tests record each tick with the engine time at which it came, then compare counts and
 * times after letting simulated seconds pass. The bubble tests build a small object tree by hand
 * and check which of its objects are active, labelled or tinted. Both fixtures build on the shared
 * one, whose SetUp has to run before any object is created.
 */
#include "SharedFixture.h"

#include "platform/ui/Image.h"
#include "src/shared/frame/Timer.h"
#include "src/shared/frame/TutorialItem.h"

#include <utility>
#include <vector>

namespace SharedTest {
namespace {

class TimerTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        timer = Engine::GameObject::Create("Timer")->AddComponent<Timer>();
        // The recorder is attached before the timer first runs, so no tick can be missed. The
        // start time is taken after one frame, which makes the tick times relative to the moment
        // the tests call Run.
        timer->OnTimerTick.AddListener([this](int aCount) { ticks.emplace_back(aCount, Seconds()); });
        Step();
        start = Seconds();
    }

    double Seconds() const { return Engine::Time::GetTimeAsDouble(); }

    Timer* timer = nullptr;
    double start = 0.0;
    // (remaining count, time of the tick)
    std::vector<std::pair<int, double>> ticks;
};

TEST_F(TimerTest, ThreeIntervalsTickTwoOneAndZeroThenStop)
{
    timer->Count = 3;
    timer->Interval = 3.0f;
    timer->Run();
    // Three intervals end at 9 seconds; the other 3 leave room for a fourth tick to show up if the
    // timer failed to stop.
    StepSeconds(12.0);
    ASSERT_EQ(ticks.size(), 3u);
    // Each interval starts afresh in the frame of the tick, so a frame's
    // rounding may add up over the intervals.
    const double frame = 1.0 / 60.0;
    for (int i = 0; i < 3; ++i) {
        // The listener gets the count after the decrement: 2 near 3 s, 1 near 6 s and 0 near 9 s,
        // with one, two and three frames of tolerance.
        EXPECT_EQ(ticks[i].first, 2 - i);
        EXPECT_NEAR(ticks[i].second - start, 3.0 * (i + 1), (i + 1) * frame + 1e-3);
    }
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_FLOAT_EQ(timer->GetTimeLeft(), 0.0f);
}

TEST_F(TimerTest, RunAfterStopTicksOnceWithMinusOne)
{
    timer->Count = 5;
    timer->Interval = 1.0f;
    timer->Run();
    StepSeconds(0.5);
    timer->Stop();
    EXPECT_EQ(timer->Count, 0);
    StepSeconds(2.0);
    EXPECT_TRUE(ticks.empty());

    // Stop has left Count at 0, so this run counts 0 down to -1 on its first tick and ends there,
    // as the value is not above zero.
    timer->Run();
    StepSeconds(3.0);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].first, -1);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerTest, AListenerRaisingTheCountOnTheLastTickKeepsItRunning)
{
    timer->Count = 1;
    timer->Interval = 1.0f;
    bool extended = false;
    timer->OnTimerTick.AddListener([&](int aCount) {
        // The flag limits the raise to the first zero. Without it each zero would set the count to
        // 2 again and the timer would not end.
        if (aCount == 0 && !extended) {
            extended = true;
            timer->Count = 2;
        }
    });
    timer->Run();
    // Just past the first tick, so the timer is checked after the listener has turned 0 into 2.
    // The next ticks then give 1 and 0.
    StepSeconds(1.1);
    EXPECT_TRUE(timer->IsRunning());
    StepSeconds(3.0);
    std::vector<int> counts;
    for (const auto& tick : ticks) {
        counts.push_back(tick.first);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 0}));
    EXPECT_FALSE(timer->IsRunning());
}

class TutorialItemTest : public SharedFixture {
protected:
    // View -> Holder (with the dismiss button) -> Bubble -> Label.
    void SetUp() override
    {
        SharedFixture::SetUp();
        view = Engine::GameObject::Create("View");
        holder = Child(view, "Holder");
        bubble = Child(holder, "Bubble");
        label = Child(bubble, "Label")->AddComponent<UI::Text>();
    }

    static Engine::GameObject* Child(Engine::GameObject* aParent, const std::string& aName)
    {
        Engine::GameObject* child = Engine::GameObject::Create(aName);
        child->AddComponent<UI::RectTransform>();
        child->GetTransform()->SetParent(aParent->GetTransform(), false);
        return child;
    }

    Engine::GameObject* view = nullptr;
    Engine::GameObject* holder = nullptr;
    Engine::GameObject* bubble = nullptr;
    UI::Text* label = nullptr;
};

TEST_F(TutorialItemTest, AButtonTutorialShowsAndHidesItsParentAPlainOneLeavesIt)
{
    for (const bool hasButton : {true, false}) {
        SCOPED_TRACE(hasButton);
        // Puts both passes at the same starting point, whatever the pass before did to the holder.
        holder->SetActive(true);
        TutorialItem item(bubble, hasButton);
        item.Show(false);
        EXPECT_FALSE(bubble->IsActiveSelf());
        EXPECT_EQ(holder->IsActiveSelf(), !hasButton);
        item.Show(true);
        EXPECT_TRUE(bubble->IsActiveSelf());
        EXPECT_TRUE(holder->IsActiveSelf());
    }
}

TEST_F(TutorialItemTest, TheLabelIsTheBubblesLabelChildAndAnEmptyItemDoesNothing)
{
    TutorialItem item(bubble, false);
    item.SetLabel("Swipe to change the part");
    EXPECT_EQ(label->GetText(), "Swipe to change the part");

    // The holder's direct child is the bubble and the label sits one level deeper, so no label is
    // found for it.
    TutorialItem withoutLabel(holder, false);
    EXPECT_EQ(withoutLabel.GetLabel(), nullptr);
    withoutLabel.SetLabel("nowhere");

    // Passing true matters here: with a button the item would reach for the parent of a bubble
    // that is null.
    TutorialItem empty(nullptr, true);
    empty.Show(false);
    empty.SetLabel("nowhere");
    EXPECT_TRUE(holder->IsActiveSelf());
    EXPECT_EQ(label->GetText(), "Swipe to change the part");

    // A bubble destroyed with its view leaves an item that does nothing.
    TutorialItem gone(bubble, true);
    Engine::DestroyImmediate(bubble);
    gone.Show(false);
    EXPECT_TRUE(holder->IsActiveSelf());
}

TEST_F(TutorialItemTest, TintingTakesTheColourAndKeepsEachImagesAlpha)
{
    auto* panel = Child(bubble, "Panel")->AddComponent<UI::Image>();
    panel->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    auto* arrow = Child(panel->GetGameObject(), "Arrow")->AddComponent<UI::Image>();
    arrow->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
    // The alpha of 0 differs from both images' alphas, so copying it by mistake would show.
    const Render::Color segment{0.9f, 0.3f, 0.1f, 0.0f};
    // Paths start below the view. The missing object and the label, which has a text but no image,
    // have to be passed over without harm to the other entries.
    TutorialItem::ReloadSegmentSpecificUI(view, {{"Holder/Bubble/Panel", segment},
                                                 {"Holder/Bubble/Panel/Arrow", segment},
                                                 {"Holder/Missing", segment},
                                                 {"Holder/Bubble/Label", segment}});
    EXPECT_EQ(panel->GetColor(), Render::Color(0.9f, 0.3f, 0.1f, 0.5f));
    EXPECT_EQ(arrow->GetColor(), Render::Color(0.9f, 0.3f, 0.1f, 1.0f));
    TutorialItem::ReloadSegmentSpecificUI(nullptr, {{"Holder", segment}});
}

} // namespace
} // namespace SharedTest

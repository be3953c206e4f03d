// Side panels sliding clear of the safe area.

#include "tests/src/shared/SharedFixture.h"

#include "src/configurator/components/SlideAnimation.h"
#include "src/shared/frame/SafeAreaController.h"

namespace SharedTest {
namespace {

using States = SlideAnimation::STATES;

// Each test builds its panel under a fresh UI root and moves it either at once, with SetState(...,
// true), or frame by frame with Step.
class SlideAnimationTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        ui = MakeUiRoot();
    }

    // A 200 x 100 panel at anchored (20, 30).
    SlideAnimation* Panel(bool aByOffset, bool aVertical = false)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Panel");
        auto* rect = object->AddComponent<UI::RectTransform>();
        rect->SetParent(ui->GetTransform(), false);
        rect->SetSizeDelta({200.0f, 100.0f});
        rect->SetAnchoredPosition({20.0f, 30.0f});
        // The object stays inactive while the component is added, so ByOffset and Vertical are
        // already set when activation starts it.
        object->SetActive(false);
        auto* slide = object->AddComponent<SlideAnimation>();
        slide->ByOffset = aByOffset;
        slide->Vertical = aVertical;
        object->SetActive(true);
        return slide;
    }

    static glm::vec2 Position(SlideAnimation* aSlide)
    {
        return aSlide->GetGameObject()->GetComponent<UI::RectTransform>()->GetAnchoredPosition();
    }

    Engine::GameObject* ui = nullptr;
};

TEST_F(SlideAnimationTest, ClosingClearsTheScreenRightOfTheSafeArea)
{
    // The safe area ends 40 pixels before the right edge of the 800-pixel screen.
    auto* controller = Engine::GameObject::Create("SafeArea")->AddComponent<SafeAreaController>();
    // Only the right side matters here: 40 pixels of padding, applied while applyRightSide is set.
    controller->leftPadding = 0;
    controller->rightPadding = 40;
    controller->applyRightSide = true;
    SlideAnimation* slide = Panel(true);
    EXPECT_EQ(Position(slide), glm::vec2(20.0f, 30.0f));
    slide->SetState(States::STATE_CLOSED, true);
    // The closed position is the offset of 215 plus the 40 pixels of padding, so x becomes -255.
    // The y of 30 is untouched, because the panel moves along one axis.
    EXPECT_EQ(Position(slide), glm::vec2(-255.0f, 30.0f));
    EXPECT_EQ(slide->GetState(), States::STATE_CLOSED);
    slide->SetState(States::STATE_OPEN, true);
    EXPECT_EQ(Position(slide), glm::vec2(20.0f, 30.0f));
    // Without the right side the area runs to the edge: the offset alone.
    controller->applyRightSide = false;
    // The padding is looked up again on this call, so a safe area that changes while the panel is
    // open counts at the next close.
    slide->SetState(States::STATE_CLOSED, true);
    EXPECT_EQ(Position(slide), glm::vec2(-215.0f, 30.0f));
}

TEST_F(SlideAnimationTest, EachFrameCoversAFifthOfTheRemainingWay)
{
    SlideAnimation* slide = Panel(true, true);
    slide->SetState(States::STATE_CLOSED, false);
    // Vertical movement changes y alone. The target is set at once, while the panel itself does
    // not move before the next frame.
    EXPECT_EQ(slide->GetTargetAnchoredPosition(), glm::vec2(20.0f, -215.0f));
    EXPECT_EQ(Position(slide), glm::vec2(20.0f, 30.0f));
    std::vector<float> ys;
    for (int i = 0; i < 3; ++i) {
        Step();
        ys.push_back(Position(slide).y);
    }
    // The way from 30 to -215 is 245. The steps shrink with the distance left: y goes to -19, then
    // -58.2, then about -89.56.
    EXPECT_NEAR(ys[0], 30.0f - 245.0f * 0.2f, 1e-3);
    EXPECT_NEAR(ys[1], ys[0] + (-215.0f - ys[0]) * 0.2f, 1e-3);
    EXPECT_NEAR(ys[2], ys[1] + (-215.0f - ys[1]) * 0.2f, 1e-3);
}

TEST_F(SlideAnimationTest, PivotModeSwapsThePivotStepByStep)
{
    SlideAnimation* slide = Panel(false);
    auto* rect = slide->GetGameObject()->GetComponent<UI::RectTransform>();
    // Right to left, open: pivot 1 at (0, 0) from the start.
    EXPECT_FLOAT_EQ(rect->GetPivot().x, 1.0f);
    // In this mode the anchored position is zeroed, replacing the (20, 30) given by Panel; the
    // pivot alone places the panel.
    EXPECT_EQ(Position(slide), glm::vec2(0.0f));
    slide->SetState(States::STATE_CLOSED, false);
    Step();
    EXPECT_NEAR(rect->GetPivot().x, 0.8f, 1e-5);
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    // The pivot moves by a fixed 0.2 per frame and reaches 0 after five. Shrinking steps would
    // still leave about 0.086 after these eleven frames, and the extra frames show that it does
    // not run past the end.
    EXPECT_FLOAT_EQ(rect->GetPivot().x, 0.0f);
}

} // namespace
} // namespace SharedTest

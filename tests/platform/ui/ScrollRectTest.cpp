#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

namespace UiTest {
namespace {

class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // A 200 x 200 viewport at (100, 100) over a 600 high column.
        UI::RectTransform* viewport = MakeRect("Scroll", Root(), {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
        viewport->GetGameObject()->AddComponent<UI::Image>();
        viewport->GetGameObject()->AddComponent<UI::RectMask2D>();
        content = MakeRect("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
        scroll = viewport->GetGameObject()->AddComponent<UI::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->GetOnValueChanged().AddListener([this](glm::vec2 aPosition) { positions.push_back(aPosition.y); });
    }

    UI::RectTransform* content = nullptr;
    UI::ScrollRect* scroll = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, NormalisedPositionsMapOntoTheHiddenPartOfTheContent)
{
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4f);
    struct Case {
        float position;
        float anchoredY;
    };
    for (const Case& c : {Case{0.0f, 400.0f}, Case{0.5f, 200.0f}, Case{0.25f, 300.0f}, Case{1.0f, 0.0f}}) {
        scroll->SetVerticalNormalizedPosition(c.position);
        EXPECT_NEAR(content->GetAnchoredPosition().y, c.anchoredY, 1e-3f);
        EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), c.position, 1e-4f);
    }
    // Horizontal scrolling is off: the content keeps its x.
    scroll->SetNormalizedPosition({0.3f, 0.5f});
    EXPECT_NEAR(content->GetAnchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentAndInertiaCarriesItOn)
{
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    driver->Drag({200, 150}, {200, 250}, 5, true);
    const float released = content->GetAnchoredPosition().y;
    EXPECT_GT(released, 70.0f);
    EXPECT_GT(scroll->GetVelocity().y, 100.0f);
    driver->StepFrames(5);
    EXPECT_GT(content->GetAnchoredPosition().y, released);
    driver->StepSeconds(5.0);
    EXPECT_EQ(scroll->GetVelocity().y, 0.0f);
    EXPECT_LE(content->GetAnchoredPosition().y, 400.0f + 1e-3f);
    EXPECT_FALSE(positions.empty());
    // Without inertia a release stops the content at once.
    scroll->SetInertia(false);
    scroll->SetVerticalNormalizedPosition(1.0f);
    driver->Drag({200, 150}, {200, 250}, 5, true);
    const float stopped = content->GetAnchoredPosition().y;
    driver->StepFrames(10);
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack)
{
    scroll->SetMovementType(UI::ScrollRect::MovementType::Elastic);
    driver->PressAt({200, 250});
    driver->StepFrames(1);
    driver->MoveTo({200, 200});
    driver->MoveTo({200, 150});
    // Pulled 100 down from the top: it follows less than the pointer.
    const float pulled = content->GetAnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);
    driver->ReleaseAt({200, 150});
    driver->StepSeconds(1.0);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 0.5f);

    // Clamped content never leaves its range.
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    driver->Drag({200, 250}, {200, 150}, 5, true);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, TheWheelScrollsByItsSensitivity)
{
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(30.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    UI::EventSystem::GetCurrent()->InjectScroll({200, 200}, {0.0f, -1.0f});
    EXPECT_NEAR(content->GetAnchoredPosition().y, 230.0f, 1e-3f);
    UI::EventSystem::GetCurrent()->InjectScroll({200, 200}, {0.0f, 100.0f});
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 1e-3f);
}

} // namespace
} // namespace UiTest

/*
 * Exercises a scroll view through drags, the wheel, page keys and a scrollbar, and the list that
 * builds rows just around the visible window. The common quantity is the content's anchored y,
 * which is 0 at the top and grows as the list moves down, while the normalised position runs the
 * other way from 1 to 0. Wheel events and position setters act at once; inertia, springing back
 * and scrollbar updates need stepped frames. The row tests build on the same viewport and replace
 * its content height with that of their rows.
 */
#include "UiFixture.h"

#include "platform/input/InputState.h"
#include "platform/ui/Image.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

#include <set>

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
        // Anchored and pivoted at the viewport's top edge, so an anchored y of 0 shows the start
        // and 600 - 200 = 400 the end.
        content = MakeRect("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
        scroll = viewport->GetGameObject()->AddComponent<UI::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Records the vertical part of the reported positions, so a test can tell that listeners
        // were called.
        scroll->GetOnValueChanged().AddListener([this](glm::vec2 aPosition) { positions.push_back(aPosition.y); });
    }

    UI::RectTransform* content = nullptr;
    UI::ScrollRect* scroll = nullptr;
    std::vector<float> positions;
};

// The anchored y is (1 - position) * 400, so a position of 0.25 leaves 0.75 * 400 = 300 hidden
// above the window.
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
    // Dragging up by 100 moves the content up and so scrolls towards the end. The check asks for
    // more than 70, not for the full pointer distance.
    driver->Drag({200, 150}, {200, 250}, 5, true);
    const float released = content->GetAnchoredPosition().y;
    EXPECT_GT(released, 70.0f);
    EXPECT_GT(scroll->GetVelocity().y, 100.0f);
    driver->StepFrames(5);
    EXPECT_GT(content->GetAnchoredPosition().y, released);
    driver->StepSeconds(5.0);
    // The velocity has to reach exactly zero, not just fade, and the content must not have passed
    // its end at 400.
    EXPECT_EQ(scroll->GetVelocity().y, 0.0f);
    EXPECT_LE(content->GetAnchoredPosition().y, 400.0f + 1e-3f);
    EXPECT_FALSE(positions.empty());
    // Without inertia a release stops the content at once.
    scroll->SetInertia(false);
    // Back to the top, so that the second drag has the same room as the first.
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
    // Lets a frame pass between the press and the first move.
    driver->StepFrames(1);
    driver->MoveTo({200, 200});
    driver->MoveTo({200, 150});
    // Pulled 100 down from the top: it follows less than the pointer.
    const float pulled = content->GetAnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);
    // After the release the content needs time to return, so a second passes, and half a unit of
    // rest is allowed.
    driver->ReleaseAt({200, 150});
    driver->StepSeconds(1.0);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 0.5f);

    // Clamped content never leaves its range.
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    // The same downward pull from the top, which now has no effect because the content is already
    // at its limit.
    driver->Drag({200, 250}, {200, 150}, 5, true);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, TheWheelScrollsByItsSensitivity)
{
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(30.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // One notch down moves the content by the sensitivity: 200 + 30 = 230.
    UI::EventSystem::GetCurrent()->InjectScroll({200, 200}, {0.0f, -1.0f});
    EXPECT_NEAR(content->GetAnchoredPosition().y, 230.0f, 1e-3f);
    // A hundred notches up would be 3000, far beyond the top, so the result shows the clamp.
    UI::EventSystem::GetCurrent()->InjectScroll({200, 200}, {0.0f, 100.0f});
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 1e-3f);
}

// One frame in which aKey went down (the input layer's state, as a keyboard sets it).
void PressKeyForAFrame(Input::KeyCode aKey)
{
    // The key state is set before the UI frame, because the scroll view reads it while that frame
    // runs.
    Input::InputState::BeginFrame({Input::KeyEvent{aKey, true}});
    UI::UiDriver::StepFrames(1);
    // The release ends the press, so the next call with the same key counts as a new one.
    Input::InputState::BeginFrame({Input::KeyEvent{aKey, false}});
    // An empty frame clears the release as well, and the next caller starts with no key event
    // pending.
    Input::InputState::BeginFrame({});
}

// A page is the viewport's height of 200. From 200 the second press reaches the end at 400 and the
// third has nowhere to go, so one page up leads back to 200.
TEST_F(ScrollRectTest, PageKeysMoveOneViewportWithinTheEnds)
{
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    PressKeyForAFrame(Input::KeyCode::PageDown);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 200.0f, 1e-3f);
    PressKeyForAFrame(Input::KeyCode::PageDown);
    PressKeyForAFrame(Input::KeyCode::PageDown);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 400.0f, 1e-3f) << "held at the bottom end";
    PressKeyForAFrame(Input::KeyCode::PageUp);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 200.0f, 1e-3f);

    // With two lists the one last wheeled takes the keys, and only it.
    UI::RectTransform* otherView = MakeRect("Other", Root(), {0, 0}, {0, 0}, {500, 100}, {200, 200}, {0, 0});
    otherView->GetGameObject()->AddComponent<UI::Image>();
    UI::RectTransform* otherContent = MakeRect("Content", otherView, {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
    auto* other = otherView->GetGameObject()->AddComponent<UI::ScrollRect>();
    other->SetContent(otherContent);
    other->SetHorizontal(false);
    other->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    UI::EventSystem::GetCurrent()->InjectScroll({600, 200}, {0.0f, -1.0f});
    // Read after the wheel event, whose step depends on a sensitivity this list does not set.
    const float otherBefore = otherContent->GetAnchoredPosition().y;
    PressKeyForAFrame(Input::KeyCode::PageDown);
    EXPECT_NEAR(otherContent->GetAnchoredPosition().y, otherBefore + 200.0f, 1e-3f);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 200.0f, 1e-3f);
}

TEST_F(ScrollRectTest, TheScrollbarShowsTheWindowAndDraggingItScrolls)
{
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    // A 20 wide track on the right of the viewport, its handle inside.
    UI::RectTransform* track = MakeRect("Bar", scroll->GetViewport(), {1, 0}, {1, 1}, {0, 0}, {20, 0}, {1, 0.5f});
    track->GetGameObject()->AddComponent<UI::Image>();
    UI::RectTransform* handle = MakeRect("Handle", track, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    handle->GetGameObject()->AddComponent<UI::Image>();
    auto* bar = track->GetGameObject()->AddComponent<UI::Scrollbar>();
    bar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(bar);
    // The bar receives its size and value when the scroll view updates, so a frame must pass
    // before they are read.
    UI::UiDriver::StepFrames(1);
    // 200 of 600 shown, at the top.
    EXPECT_NEAR(bar->GetSize(), 1.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(bar->GetValue(), 1.0f, 1e-3f);
    EXPECT_NEAR(handle->GetRect().height, 200.0f / 3.0f, 0.5f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    UI::UiDriver::StepFrames(1);
    EXPECT_NEAR(bar->GetValue(), 0.5f, 1e-3f);
    // The handle dragged to the bottom of the track: the end of the list.
    const glm::vec2 handleCentre(290, 200);
    // The handle is 66.7 high in a track of 200, so from the middle it can move 66.7 down. Pulling
    // it 110 overshoots, and the value stops at 0.
    driver->Drag(handleCentre, {290, 90}, 5, true);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.0f, 1e-3f);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 400.0f, 1e-3f);
    // A press on the track above the handle centres it there.
    driver->ClickAt({290, 270});
    // The handle's centre can reach at most 300 - 33.3 = 266.7, so a press at 270 lands near the
    // top end. The check asks just for the upper half.
    EXPECT_GT(scroll->GetVerticalNormalizedPosition(), 0.5f);

    // Content that fits hides the bar; longer content shows it again.
    content->SetSizeDelta({0, 150});
    UI::UiDriver::StepFrames(1);
    EXPECT_FALSE(track->GetGameObject()->IsActiveSelf());
    content->SetSizeDelta({0, 800});
    UI::UiDriver::StepFrames(1);
    EXPECT_TRUE(track->GetGameObject()->IsActiveSelf());
    // 200 of 800 are visible.
    EXPECT_NEAR(bar->GetSize(), 0.25f, 1e-3f);
}

class LazyRowsTest : public ScrollRectTest {
protected:
    UI::LazyRows rows;
    int built = 0;

    // Rows are 40 high with gaps of 10, and one extra row is kept beyond either edge of the
    // window. May be called again on the same view, which replaces the list.
    void Fill(std::size_t aCount)
    {
        rows.Attach(scroll);
        rows.SetLayout(40.0f, 10.0f);
        rows.SetMargin(1);
        rows.SetRows(aCount, [this](std::size_t aIndex, UI::RectTransform& aContent) {
            ++built;
            // The anchors and the 10 x 10 size are placeholders: the list places the row and sets
            // its height, which the tests check.
            return MakeRect("Row-" + std::to_string(aIndex), &aContent, {0, 0}, {0, 0}, {0, 0}, {10, 10})
                ->GetGameObject();
        });
    }

    // Indices of the rows that exist now, unlike the counter, which adds up the builder calls and
    // does not fall when rows go.
    std::set<std::size_t> Built() const
    {
        std::set<std::size_t> indices;
        for (const auto& [index, row] : rows.GetBuiltRows())
            indices.insert(index);
        return indices;
    }
};

TEST_F(LazyRowsTest, OnlyRowsNearTheWindowExistWhereverTheListIs)
{
    scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
    Fill(1000);
    // 200 high at a pitch of 50: rows 0-3 show, one more as margin.
    EXPECT_EQ(Built(), (std::set<std::size_t>{0, 1, 2, 3, 4}));
    // The last row has no gap after it, hence the 10 taken off.
    EXPECT_EQ(content->GetSizeDelta().y, 1000 * 50.0f - 10.0f);
    EXPECT_EQ(content->GetTransform()->GetChildCount(), 5);
    UI::RectTransform* second = UI::RectTransform::Of(rows.GetRow(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetAnchoredPosition().y, -50.0f);
    EXPECT_EQ(second->GetRect().height, 40.0f);

    // Half way down: the old rows are gone, the rows of the window are there.
    scroll->SetVerticalNormalizedPosition(0.5f);
    // No frame is stepped after the jump, so the list is told directly to match its rows to the
    // new position.
    rows.Refresh();
    const std::set<std::size_t> middle = Built();
    ASSERT_FALSE(middle.empty());
    // The hidden part is 49990 - 200 = 49790, so half way the window covers 24895 to 25095. That
    // touches rows 497 to 501, and the margin adds 496 and 502, seven in total.
    EXPECT_LE(middle.size(), 7u);
    EXPECT_GT(*middle.begin(), 400u);
    EXPECT_LT(*middle.rbegin(), 600u);
    EXPECT_EQ(content->GetTransform()->GetChildCount(), static_cast<int>(middle.size()));
    for (std::size_t index : middle) {
        const UI::RectTransform* row = UI::RectTransform::Of(rows.GetRow(index));
        EXPECT_EQ(row->GetAnchoredPosition().y, -50.0f * static_cast<float>(index));
    }

    // Revealing the last row scrolls to the end and builds it.
    rows.Reveal(999);
    EXPECT_NE(rows.GetRow(999), nullptr);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.0f, 1e-3f);
    // A row already in view does not move the list.
    const float at = content->GetAnchoredPosition().y;
    // At the end the window covers 49790 to 49990, and row 998 lies within it at 49900 to 49940.
    rows.Reveal(998);
    EXPECT_EQ(content->GetAnchoredPosition().y, at);

    // A new list starts at the top with its own rows; an empty one has none.
    Fill(3);
    EXPECT_EQ(Built(), (std::set<std::size_t>{0, 1, 2}));
    EXPECT_EQ(content->GetAnchoredPosition().y, 0.0f);
    // The rows must have left the content straight away, since no frame runs before the count.
    rows.Clear();
    EXPECT_TRUE(Built().empty());
    EXPECT_EQ(content->GetTransform()->GetChildCount(), 0);
}

TEST_F(LazyRowsTest, ARowDestroyedFromOutsideIsBuiltAgain)
{
    Fill(10);
    Engine::GameObject* first = rows.GetRow(0);
    // Detached first, so the content no longer counts it as a child while the list still has it on
    // record.
    first->GetTransform()->SetParent(nullptr, false);
    Engine::DestroyImmediate(first);
    // Taken after the row is destroyed, so the difference counts what Refresh builds: the lost row
    // and none of the others.
    const int before = built;
    rows.Refresh();
    EXPECT_NE(rows.GetRow(0), nullptr);
    EXPECT_EQ(built, before + 1);
}

} // namespace
} // namespace UiTest

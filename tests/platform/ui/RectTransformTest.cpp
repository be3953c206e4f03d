/*
 * Checks how anchors, pivot, anchored position and size delta combine into a rectangle, and how
 * that rectangle follows its parent, the screen and the canvas scale. The tests set properties on
 * a RectTransform under the 800 x 600 canvas and read back the local rectangle or the world
 * corners. Changes to a transform show in the next read, whereas a new screen size or scaler
 * setting needs a canvas update first. World coordinates are screen pixels with the origin at the
 * bottom left.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace UiTest {
namespace {

class RectTransformTest : public UiFixture {};

// The local rectangle starts at minus pivot times size, so a pivot of (0.5, 0.5) on 100 x 50 gives
// (-50, -25).
struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 position;
    glm::vec2 sizeDelta;
    Engine::Rect expectedRect;  // local, pivot at the origin
    glm::vec2 expectedWorldMin; // screen pixels
    glm::vec2 expectedWorldMax;
};

void ExpectVec(glm::vec2 aActual, glm::vec2 aExpected, const char* aWhat)
{
    EXPECT_NEAR(aActual.x, aExpected.x, 1e-3f) << aWhat;
    EXPECT_NEAR(aActual.y, aExpected.y, 1e-3f) << aWhat;
}

// The size is the parent's size times the anchor span plus the size delta: with margins, 800 - 20
// = 780 by 600 - 40 = 560. The position places the pivot relative to the anchor point. In the last
// case the pivot lands at (400 - 100, 300 + 50) = (300, 350); being the top-left corner of a 200 x
// 100 box, it puts the bottom-left corner at (300, 250).
TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle)
{
    const PlacementCase cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {350, 275},
         {450, 325}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {10, 20}, {110, 70}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-390, -280, 780, 560},
         {10, 20},
         {790, 580}},
        {"top-right inset",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 100},
         {-100, -100, 100, 100},
         {690, 490},
         {790, 590}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {-400, -80, 800, 80}, {0, 520}, {800, 600}},
        {"pivot shifts, position moves",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {-100, 50},
         {200, 100},
         {0, -100, 200, 100},
         {300, 250},
         {500, 350}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rectangles of earlier cases stay under the root, which is harmless because placement
        // depends on the parent and not on siblings.
        UI::RectTransform* rect = MakeRect(c.name, Root(), c.anchorMin, c.anchorMax, c.position, c.sizeDelta, c.pivot);
        const Engine::Rect r = rect->GetRect();
        EXPECT_NEAR(r.x, c.expectedRect.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expectedRect.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expectedRect.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expectedRect.height, 1e-3f);
        const auto corners = rect->GetWorldCorners();
        ExpectVec(glm::vec2(corners[0]), c.expectedWorldMin, "bottom-left corner");
        ExpectVec(glm::vec2(corners[2]), c.expectedWorldMax, "top-right corner");
        ExpectVec(glm::vec2(corners[1]), {c.expectedWorldMin.x, c.expectedWorldMax.y}, "top-left corner");
        // Offsets are the edges relative to the anchor corners.
        const glm::vec2 offsetMin = rect->GetOffsetMin();
        const glm::vec2 offsetMax = rect->GetOffsetMax();
        // The anchors cancel out of this difference, so it equals the size delta for stretched and
        // unstretched rectangles alike.
        ExpectVec(offsetMax - offsetMin, c.sizeDelta, "offset span");
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeAlongTheAnchorsKeepTheOtherEdges)
{
    UI::RectTransform* rect = MakeRect("Panel", Root(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    rect->SetOffsetMin({10, 20});
    // Negative values move the top-right corner inwards: 800 - 30 = 770 and 600 - 40 = 560.
    rect->SetOffsetMax({-30, -40});
    auto corners = rect->GetWorldCorners();
    ExpectVec(glm::vec2(corners[0]), {10, 20}, "min after offsets");
    ExpectVec(glm::vec2(corners[2]), {770, 560}, "max after offsets");
    ExpectVec(rect->GetOffsetMin(), {10, 20}, "offsetMin read back");
    ExpectVec(rect->GetOffsetMax(), {-30, -40}, "offsetMax read back");

    // Stretched horizontally: the size is set around the pivot.
    rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, 400.0f);
    EXPECT_NEAR(rect->GetRect().width, 400.0f, 1e-3f);
    // The anchors still span the 800 wide parent, so a width of 400 is stored as 400 - 800 = -400.
    EXPECT_NEAR(rect->GetSizeDelta().x, -400.0f, 1e-3f);
    rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, 90.0f);
    EXPECT_NEAR(rect->GetRect().height, 90.0f, 1e-3f);

    // Measured down from the parent's top edge: 600 - 15 = 585, and 50 lower is 535.
    rect->SetInsetAndSizeFromParentEdge(UI::RectTransform::Edge::Top, 15.0f, 50.0f);
    corners = rect->GetWorldCorners();
    EXPECT_NEAR(corners[2].y, 585.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 535.0f, 1e-3f);
}

// The panel covers (200, 200) to (600, 400). The header hangs from its top edge, 10 in from either
// side and 40 high, so the icon's anchor is at (210, 380). Its 20 high box is centred on that
// line, 10 to the right, with its corner at (220, 370).
TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle)
{
    UI::RectTransform* panel = MakeRect("Panel", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    UI::RectTransform* header = MakeRect("Header", panel, {0, 1}, {1, 1}, {0, 0}, {-20, 40}, {0.5f, 1});
    UI::RectTransform* icon = MakeRect("Icon", header, {0, 0.5f}, {0, 0.5f}, {10, 0}, {20, 20}, {0, 0.5f});
    auto corners = icon->GetWorldCorners();
    ExpectVec(glm::vec2(corners[0]), {210 + 10, 400 - 20 - 10}, "icon before");

    // Two levels down the icon must follow without a layout pass in between. The panel now starts
    // at (100, 150) and ends at a height of 450.
    panel->SetSizeDelta({600, 300});
    corners = icon->GetWorldCorners();
    ExpectVec(glm::vec2(corners[0]), {110 + 10, 450 - 20 - 10}, "icon after the panel grew");
    EXPECT_NEAR(header->GetRect().width, 580.0f, 1e-3f);

    // The screen size flows down from the canvas at the next layout.
    Engine::Screen::SetSize(1000, 800);
    UI::Canvas::ForceUpdateCanvases();
    corners = panel->GetWorldCorners();
    // Half of 1000 x 800 less half of 600 x 300 gives (200, 250).
    ExpectVec(glm::vec2(corners[0]), {200, 250}, "panel stays centred");
}

TEST_F(RectTransformTest, MovingTheLocalPositionMovesTheAnchoredPosition)
{
    UI::RectTransform* rect = MakeRect("Box", Root(), {0, 0}, {0, 0}, {50, 50}, {20, 20});
    // The local position counts from the canvas's pivot at its centre, the anchored position from
    // the anchor point, hence 100 + 400 and 0 + 300.
    rect->SetLocalPosition({100.0f, 0.0f, 0.0f});
    // Anchor point is the canvas's bottom-left corner at (-400, -300).
    ExpectVec(rect->GetAnchoredPosition(), {500, 300}, "anchored after a local move");
    rect->SetParent(nullptr, false);
    // Passing false keeps the anchored values instead of the world position; under the same parent
    // both come out the same.
    rect->SetParent(Root(), false);
    ExpectVec(rect->GetAnchoredPosition(), {500, 300}, "reparenting keeps the anchored position");
    EXPECT_NEAR(rect->GetPosition().x, 500.0f, 1e-3f);

    // Keeping the world position under a new parent moves the anchored position instead.
    UI::RectTransform* panel = MakeRect("Panel", Root(), {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
    const glm::vec3 world = rect->GetPosition();
    rect->SetParent(panel, true);
    EXPECT_NEAR(rect->GetPosition().x, world.x, 1e-3f);
    EXPECT_NEAR(rect->GetPosition().y, world.y, 1e-3f);
    // The panel's bottom-left corner is the anchor point now: (500, 300) - (100, 100).
    ExpectVec(rect->GetAnchoredPosition(), {400, 200}, "anchored under the new parent");
    // The panel grows from its bottom-left pivot, so the corner the box is anchored to does not
    // move, nor does the box.
    panel->SetSizeDelta({300, 300});
    EXPECT_NEAR(rect->GetPosition().x, world.x, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRectangles)
{
    UI::RectTransform* rect = MakeRect("Box", Root(), {0, 0}, {0, 0}, {100, 100}, {50, 50}, {0, 0});
    glm::vec2 local;
    ASSERT_TRUE(UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {110, 140}, local));
    ExpectVec(local, {10, 40}, "local point");
    EXPECT_TRUE(UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, {149, 149}));
    // The box ends at x = 150, so 149 is inside and 151 just outside.
    EXPECT_FALSE(UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, {151, 120}));
    rect->SetLocalScale({2.0f, 2.0f, 1.0f});
    // At twice the scale the offset (20, 80) from the pivot is halved to the same local (10, 40).
    ASSERT_TRUE(UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {120, 180}, local));
    ExpectVec(local, {10, 40}, "local point when scaled");
}

// The screen is 800 / 1600 = 0.5 of the reference width and 600 / 900 of its height. Match blends
// the two as a geometric mean, so one half gives the square root of their product, about 0.577.
// Expand takes the smaller ratio and Shrink the larger.
TEST_F(RectTransformTest, CanvasScalerFollowsTheScreen)
{
    auto* scaler = canvasObject->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1600, 900});
    struct Case {
        UI::CanvasScaler::ScreenMatchMode mode;
        float match;
        float expected;
    };
    const Case cases[] = {
        {UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
        {UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 600.0f / 900.0f},
        {UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f * 600.0f / 900.0f)},
        {UI::CanvasScaler::ScreenMatchMode::Expand, 0.0f, 0.5f},
        {UI::CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 600.0f / 900.0f},
    };
    for (const Case& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        // The scale factor is read straight afterwards, so the new settings have to be applied
        // here.
        UI::Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->GetScaleFactor(), c.expected, 1e-4f);
        // The canvas's rectangle is the screen in canvas units.
        EXPECT_NEAR(canvas->GetRectTransform()->GetRect().width, 800.0f / c.expected, 1e-2f);
    }
    // A stretched child still covers the whole screen in pixels.
    UI::RectTransform* full = MakeRect("Full", Root(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The last case leaves a scale of 2 / 3, so the child is 1200 x 900 canvas units and still
    // ends at pixel (800, 600).
    const auto corners = full->GetWorldCorners();
    ExpectVec(glm::vec2(corners[2]), {800, 600}, "stretched child top-right");
}

} // namespace
} // namespace UiTest

/*
 * Checks that layout groups, layout elements and size fitters turn preferred sizes into
 * rectangles. Children carry their preferred sizes in a LayoutElement, a rebuild or a stepped
 * frame runs the layout, and the results are read back as world corners or through LayoutUtility.
 * The group tests force the rebuild themselves, while the fitter test waits for the layout of the
 * next frame. Groups sit in the canvas's bottom-left corner, so world coordinates can be compared
 * directly with offsets inside the group.
 */
#include "UiFixture.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace UiTest {
namespace {

class LayoutTest : public UiFixture {
protected:
    // Anchors, pivot and position are zero, which puts the group's bottom-left corner at the
    // screen origin. Its height is therefore also the y of its top edge, and callers pass it to
    // Placement as such.
    UI::RectTransform* MakeGroupRect(glm::vec2 aSize)
    {
        return MakeRect("Group", Root(), {0, 0}, {0, 0}, {0, 0}, aSize, {0, 0});
    }

    // The size delta is what the child measures when its group does not control that axis; the
    // preferred sizes matter when it does. The two differ in the tests, so a result shows which
    // one was used.
    UI::RectTransform* AddChild(UI::RectTransform* aGroup, const std::string& aName, float aPreferredWidth,
                                float aPreferredHeight, glm::vec2 aSizeDelta = {10, 10})
    {
        UI::RectTransform* child = MakeRect(aName, aGroup, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, aSizeDelta);
        auto* element = child->GetGameObject()->AddComponent<UI::LayoutElement>();
        element->SetPreferredWidth(aPreferredWidth);
        element->SetPreferredHeight(aPreferredHeight);
        return child;
    }

    // Top edge below the group's top, height, left edge and width.
    static glm::vec4 Placement(const UI::RectTransform& aChild, float aGroupTop)
    {
        // Corners run from bottom-left to top-left to top-right, so 1 minus 0 gives the height and
        // 2 minus 0 the width.
        const auto corners = aChild.GetWorldCorners();
        return {aGroupTop - corners[1].y, corners[1].y - corners[0].y, corners[0].x, corners[2].x - corners[0].x};
    }
};

struct ColumnCase {
    const char* name;
    glm::vec2 groupSize;
    UI::TextAnchor alignment;
    bool forceExpandHeight;
    bool controlHeight;
    float expected[3][2]; // per child: top offset, height
    // Shared by the three children of a case: the left padding of 10, and 200 - 10 - 20 = 170 of
    // width, which forced expansion fills although no child prefers a width.
    float expectedX;
    float expectedWidth;
};

// The vertical padding leaves 300 - 70 = 230, and the column needs 50 + 100 + 30 + 2 * 5 = 190.
// The spare 40 stays below the column, is halved above it when centred (30 + 20 = 50), or adds 40
// / 3 to each child when expanded. At a height of 150 the children share 150 - 70 - 10 = 70 for a
// preferred 180, so they shrink by 70 / 180 while padding and spacing keep their size.
TEST_F(LayoutTest, VerticalGroupPlacesChildrenByPaddingSpacingAlignmentAndExpansion)
{
    // Preferred heights 50, 100, 30; padding left 10, right 20, top 30, bottom 40; spacing 5.
    const ColumnCase cases[] = {
        {"upper left, room to spare",
         {200, 300},
         UI::TextAnchor::UpperLeft,
         false,
         true,
         {{30, 50}, {85, 100}, {190, 30}},
         10,
         170},
        {"middle centre centres the column",
         {200, 300},
         UI::TextAnchor::MiddleCenter,
         false,
         true,
         {{50, 50}, {105, 100}, {210, 30}},
         10,
         170},
        {"force expand shares the spare room",
         {200, 300},
         UI::TextAnchor::UpperLeft,
         true,
         true,
         {{30, 50 + 40.0f / 3}, {85 + 40.0f / 3, 100 + 40.0f / 3}, {190 + 80.0f / 3, 30 + 40.0f / 3}},
         10,
         170},
        {"too small: between minimum and preferred",
         {200, 150},
         UI::TextAnchor::UpperLeft,
         false,
         true,
         {{30, 50 * 70.0f / 180},
          {35 + 50 * 70.0f / 180, 100 * 70.0f / 180},
          {40 + 150 * 70.0f / 180, 30 * 70.0f / 180}},
         10,
         170},
        {"sizes left to the children",
         {200, 300},
         UI::TextAnchor::UpperLeft,
         false,
         false,
         {{30, 10}, {45, 10}, {60, 10}},
         10,
         170},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        UI::RectTransform* group = MakeGroupRect(c.groupSize);
        auto* layout = group->GetGameObject()->AddComponent<UI::VerticalLayoutGroup>();
        layout->SetPadding({10, 20, 30, 40});
        layout->SetSpacing(5);
        layout->SetChildAlignment(c.alignment);
        layout->SetChildControlWidth(true);
        // Without height control the children stay 10 high, so the tops are 30, 45 and 60 and the
        // group's preferred height is 70 + 30 + 10 = 110 instead of 70 + 180 + 10 = 260.
        layout->SetChildControlHeight(c.controlHeight);
        layout->SetChildForceExpandWidth(true);
        layout->SetChildForceExpandHeight(c.forceExpandHeight);
        UI::RectTransform* children[3] = {AddChild(group, "A", -1, 50), AddChild(group, "B", -1, 100),
                                          AddChild(group, "C", -1, 30)};
        UI::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        for (int i = 0; i < 3; ++i) {
            const glm::vec4 placement = Placement(*children[i], c.groupSize.y);
            EXPECT_NEAR(placement.x, c.expected[i][0], 1e-2f) << "top of child " << i;
            EXPECT_NEAR(placement.y, c.expected[i][1], 1e-2f) << "height of child " << i;
            EXPECT_NEAR(placement.z, c.expectedX, 1e-2f) << "left of child " << i;
            EXPECT_NEAR(placement.w, c.expectedWidth, 1e-2f) << "width of child " << i;
        }
        // The group's own layout sizes include padding and spacing.
        EXPECT_NEAR(UI::LayoutUtility::GetPreferredHeight(*group), 70 + 180 + (c.controlHeight ? 10 : -140), 1e-2f);
        // Each case builds its own group in the same place, so the old one goes before the next is
        // made.
        Engine::DestroyImmediate(group->GetGameObject());
    }
}

// The control flags stay at their defaults. B is expected to be 500 - 450 = 50 wide although its
// size delta is 10, so the test also relies on groups sizing their children by default.
TEST_F(LayoutTest, HorizontalGroupSkipsIgnoredAndInactiveChildren)
{
    UI::RectTransform* group = MakeGroupRect({500, 100});
    auto* layout = group->GetGameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(UI::TextAnchor::MiddleRight);
    UI::RectTransform* a = AddChild(group, "A", 100, 40);
    UI::RectTransform* ignored = AddChild(group, "Ignored", 100, 40);
    ignored->GetGameObject()->GetComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
    UI::RectTransform* hidden = AddChild(group, "Hidden", 100, 40);
    // Had either of these two children counted, it would have added 100 + 10 to the row's width.
    hidden->GetGameObject()->SetActive(false);
    UI::RectTransform* b = AddChild(group, "B", 50, 60);
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Right-aligned: 100 + 10 + 50 = 160 wide, ending at 500.
    EXPECT_NEAR(a->GetWorldCorners()[0].x, 340.0f, 1e-3f);
    EXPECT_NEAR(b->GetWorldCorners()[0].x, 450.0f, 1e-3f);
    EXPECT_NEAR(b->GetWorldCorners()[2].x, 500.0f, 1e-3f);
    // Middle alignment vertically: heights 40 and 60 centred in 100.
    EXPECT_NEAR(a->GetWorldCorners()[0].y, 30.0f, 1e-3f);
    EXPECT_NEAR(b->GetWorldCorners()[0].y, 20.0f, 1e-3f);
    EXPECT_NEAR(UI::LayoutUtility::GetPreferredWidth(*group), 160.0f, 1e-3f);
}

TEST_F(LayoutTest, LayoutElementPriorityBeatsTheTextsOwnSize)
{
    UI::RectTransform* rect = MakeRect("Label", Root(), {0, 0}, {0, 0}, {0, 0}, {300, 40});
    auto* text = rect->GetGameObject()->AddComponent<UI::Text>();
    text->SetText("Hello");
    text->SetFontSize(20);
    const float textWidth = UI::LayoutUtility::GetPreferredWidth(*rect);
    // Wide bounds for five letters at size 20, so that the check does not hang on exact glyph
    // widths.
    EXPECT_GT(textWidth, 20.0f);
    EXPECT_LT(textWidth, 120.0f);
    auto* element = rect->GetGameObject()->AddComponent<UI::LayoutElement>();
    element->SetPreferredWidth(250);
    EXPECT_FLOAT_EQ(UI::LayoutUtility::GetPreferredWidth(*rect), 250.0f);
    // Below the text's own priority the element's 250 no longer counts, and the measured width
    // returns.
    element->SetLayoutPriority(-1);
    EXPECT_FLOAT_EQ(UI::LayoutUtility::GetPreferredWidth(*rect), textWidth);
    // A minimum above the preferred size wins.
    element->SetLayoutPriority(1);
    // The element still prefers 250 here, so 400 can come from the minimum alone.
    element->SetMinWidth(400);
    EXPECT_FLOAT_EQ(UI::LayoutUtility::GetPreferredWidth(*rect), 400.0f);
}

TEST_F(LayoutTest, ContentSizeFitterSizesAWrappedTextAtTheNextLayout)
{
    UI::RectTransform* rect = MakeRect("Caption", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 10}, {0.5f, 1});
    auto* text = rect->GetGameObject()->AddComponent<UI::Text>();
    text->SetFontSize(20);
    text->SetText("A caption long enough to wrap over several lines of this box");
    auto* fitter = rect->GetGameObject()->AddComponent<UI::ContentSizeFitter>();
    fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    // Setting the fit mode changes nothing by itself; the old height stands until a frame runs the
    // layout.
    EXPECT_NEAR(rect->GetRect().height, 10.0f, 1e-3f);
    driver->StepFrames(1);
    const float height = rect->GetRect().height;
    // More than three font sizes high means the text did wrap. The width must stay at 200, because
    // the horizontal axis is not fitted yet.
    EXPECT_GT(height, 3 * 20.0f);
    EXPECT_NEAR(height, text->GetPreferredHeight(), 1e-3f);
    EXPECT_NEAR(rect->GetRect().width, 200.0f, 1e-3f);
    // All lines fit now, none truncated.
    EXPECT_EQ(text->GetLayout().lineCount, text->GetLayout().totalLineCount);

    // With both axes fitted the box takes the width of the unwrapped text, so the caption ends up
    // on a single line.
    fitter->SetHorizontalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    driver->StepFrames(1);
    EXPECT_NEAR(rect->GetRect().width, text->GetPreferredWidth(), 1e-3f);
    EXPECT_EQ(text->GetLayout().totalLineCount, 1);
}

} // namespace
} // namespace UiTest

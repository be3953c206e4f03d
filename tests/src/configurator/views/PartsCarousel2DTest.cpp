// The 2D part list on its template: filling once, highlighting, the rows'
// action buttons, paging down with the scroll button and the rows' look.

#include "tests/src/shared/SharedFixture.h"

#include "platform/content/Resources.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/components/PartsCarousel2DVertical.h"
#include "src/configurator/components/PartsCarousel2DVerticalItem.h"

namespace SharedTest {
namespace {

// SetUp gives the list this very name below the UI root. If one of the two changes, the lookups of
// rows, mask and scroll button find nothing.
constexpr const char* kList = "UI/PartsCarousel2DVertical";

// The tests run on the real template, so its child names count here. Events are recorded in
// selections and clicks, while taps go through the driver or straight to a handler.
class PartsCarousel2DTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* list = Engine::Instantiate(
            Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/PartsCarousel2DVertical"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use carousel
        // without a check. The collected messages are printed because a failed load says little by
        // itself.
        ASSERT_TRUE(list) << ::testing::PrintToString(engineWarnings) << ::testing::PrintToString(engineErrors)
                          << ::testing::PrintToString(warnings) << ::testing::PrintToString(errors);
        list->SetName("PartsCarousel2DVertical");
        list->GetTransform()->SetParent(ui->GetTransform(), false);
        carousel = list->GetComponent<PartsCarousel2DVertical>();
        ASSERT_TRUE(carousel);
        // Both listeners are added before any Populate, which already raises the start selection.
        carousel->OnSelectionChanged.AddListener([this](int aIndex) { selections.push_back(aIndex); });
        carousel->OnClick.AddListener([this](const std::string& aId) { clicks.push_back(aId); });
    }

    // Index i gives ID "Pi", name "Part i" and "SKUi". The rows are named after the ID, which is
    // what Row() builds on.
    static std::vector<std::shared_ptr<PartVO>> Parts(int aCount)
    {
        std::vector<std::shared_ptr<PartVO>> parts;
        for (int i = 0; i < aCount; ++i) {
            auto part = std::make_shared<PartVO>();
            part->ID = "P" + std::to_string(i);
            part->Name = "Part " + std::to_string(i);
            part->SKU = "SKU" + std::to_string(i);
            part->Price = 10.0f;
            parts.push_back(part);
        }
        return parts;
    }

    // Valid only for lists made by Parts(), where the ID's number equals the row's index.
    std::string Row(int aIndex) const
    {
        return std::string(kList) + "/MaskedListContainer/ItemList/P" + std::to_string(aIndex);
    }

    PartsCarousel2DVertical* carousel = nullptr;
    std::vector<int> selections;
    std::vector<std::string> clicks;
    // Clearly not white, so a mark in the theme colour can be told from one that was reset to
    // white.
    const Render::Color theme{0.9f, 0.1f, 0.1f, 1.0f};
};

// The second fill differs in both count and start row, so any effect it had would show up in the
// part count or as another selection.
TEST_F(PartsCarousel2DTest, AFillHighlightsTheStartRowAndHappensOnce)
{
    carousel->Populate(Parts(4), theme, 2);
    EXPECT_EQ(selections, std::vector<int>{2});
    EXPECT_EQ(carousel->GetHighlightedItem(), 2);
    EXPECT_EQ(carousel->GetPartCount(), 4);
    EXPECT_EQ(TextAt(Row(1) + "/ItemName"), "Part 1");
    EXPECT_EQ(TextAt(Row(1) + "/ItemPart"), "SKU1");
    // The template is gone: a second fill does nothing.
    carousel->Populate(Parts(2), theme, 0);
    // The frame lets pending destruction finish before the template's absence is checked.
    Step();
    EXPECT_EQ(carousel->GetPartCount(), 4);
    EXPECT_EQ(selections, std::vector<int>{2});
    EXPECT_FALSE(Find(std::string(kList) + "/MaskedListContainer/ItemList/ItemTemplate"));
}

// No selection is still announced: listeners get -1 and must not use it as an index unchecked.
TEST_F(PartsCarousel2DTest, NoStartRowRaisesMinusOne)
{
    carousel->Populate(Parts(3), theme, -1);
    EXPECT_EQ(selections, std::vector<int>{-1});
    EXPECT_EQ(carousel->GetHighlightedItem(), -1);
    EXPECT_EQ(carousel->GetDisplayedSelected(), -1);
}

// The action button's effect depends on which row is highlighted: on the highlighted row it raises
// a click, on another one it only moves the highlight.
TEST_F(PartsCarousel2DTest, AnotherRowsActionButtonSelectsItFirst)
{
    carousel->Populate(Parts(3), theme, 0);
    // The driver aims at rows on the screen, so the fresh list gets two frames to be laid out.
    Step(2);
    ASSERT_TRUE(driver->Click(Row(0) + "/ItemAction")) << driver->GetLastError();
    EXPECT_EQ(clicks, std::vector<std::string>{"part_add"});
    // An added row shows its action button while another is highlighted: the first tap only selects it.
    carousel->SetItemInUse(1, true);
    // Emptied so that the selection of the fill and the first click do not mix with what the next
    // taps raise.
    selections.clear();
    clicks.clear();
    ASSERT_TRUE(driver->Click(Row(1) + "/ItemAction")) << driver->GetLastError();
    EXPECT_EQ(selections, std::vector<int>{1});
    EXPECT_TRUE(clicks.empty());
    ASSERT_TRUE(driver->Click(Row(1) + "/ItemAction")) << driver->GetLastError();
    // The same button now reports a removal, because row 1 is highlighted and in use; row 0, not
    // in use, reported an addition.
    EXPECT_EQ(clicks, std::vector<std::string>{"part_remove"});
    // A tap on a row highlights it.
    ASSERT_TRUE(driver->Click(Row(2))) << driver->GetLastError();
    EXPECT_EQ(carousel->GetHighlightedItem(), 2);
    EXPECT_EQ(carousel->GetDisplayedSelected(), 2);
    // Outside the rows: ignored.
    carousel->SetItemInUse(7, true);
}

TEST_F(PartsCarousel2DTest, TheRowsLookFollowsAddedAndSelected)
{
    carousel->Populate(Parts(2), theme, 0);
    PartsCarousel2DVerticalItem* row = carousel->GetItem(0);
    ASSERT_TRUE(row);
    // Reads the object's own flag, whatever its parent's state. "ItemAction/Add" can thus count as
    // shown while ItemAction is hidden, as in the first case.
    const auto shown = [&](const std::string& aPath) { return Find(Row(0) + "/" + aPath)->IsActiveSelf(); };
    struct Case {
        bool added;
        bool selected;
        bool mark, action, background, add, remove;
    };
    // The table follows five rules. The mark needs added and not selected, the action button added
    // or selected, the background selected and not added. Add shows while the row is not added;
    // Remove needs both flags.
    const Case cases[] = {
        {false, false, false, false, false, true, false},
        {false, true, false, true, true, true, false},
        {true, false, true, true, false, false, false},
        {true, true, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        // The row is reused and keeps its flags, so both are set in every case and the look is
        // checked only after the second.
        row->SetAdded(c.added);
        row->SetSelected(c.selected);
        const std::string what = std::string(c.added ? "added" : "not added") + (c.selected ? ", selected" : "");
        EXPECT_EQ(shown("ItemAdded"), c.mark) << what;
        EXPECT_EQ(shown("ItemAction"), c.action) << what;
        EXPECT_EQ(shown("SelectedBackground"), c.background) << what;
        EXPECT_EQ(shown("ItemAction/Add"), c.add) << what;
        EXPECT_EQ(shown("ItemAction/Remove"), c.remove) << what;
        const Render::Color background = Find(Row(0) + "/ItemAction/Background")->GetComponent<UI::Image>()->GetColor();
        // The button's background is white and opaque on the selected row; otherwise its red is 0
        // and its alpha 230/255, about 0.9.
        EXPECT_NEAR(background.r, c.selected ? 1.0f : 0.0f, 1e-6f) << what;
        EXPECT_NEAR(background.a, c.selected ? 1.0f : 230.0f / 255.0f, 1e-6f) << what;
    }
    // After a fill the added mark is in the theme colour, after the next look update white.
    EXPECT_EQ(Find(Row(1) + "/ItemAdded")->GetComponent<UI::Image>()->GetColor(), theme);
    // Row 1 was never added, so the flag does not change here; the call still updates the look and
    // turns the mark white. The loop above touched row 0 only.
    carousel->SetItemInUse(1, false);
    EXPECT_EQ(Find(Row(1) + "/ItemAdded")->GetComponent<UI::Image>()->GetColor(), Render::Color(1.0f));
}

TEST_F(PartsCarousel2DTest, TheScrollButtonPagesDownAndHidesNearTheBottom)
{
    // A mask of 400 over a list 1200 higher than it.
    Find(std::string(kList) + "/MaskedListContainer/ItemList")
        ->GetComponent<UI::ContentSizeFitter>()
        ->SetEnabled(false);
    // Both vertical anchors lie on the top edge, so the size delta is the mask's height itself.
    // Across, the mask still stretches with its parent.
    auto* mask = Find(std::string(kList) + "/MaskedListContainer")->GetComponent<UI::RectTransform>();
    mask->SetAnchorMin({0.0f, 1.0f});
    mask->SetAnchorMax({1.0f, 1.0f});
    mask->SetSizeDelta({0.0f, 400.0f});
    carousel->Populate(Parts(3), theme, 0);
    Find(std::string(kList) + "/MaskedListContainer/ItemList")
        ->GetComponent<UI::RectTransform>()
        ->SetSizeDelta({0.0f, 1200.0f});
    auto* scroll = Find(std::string(kList) + "/MaskedListContainer")->GetComponent<UI::ScrollRect>();
    scroll->SetVerticalNormalizedPosition(1.0f);
    // Paging needs the measured heights, which are known only after frames have run; the button is
    // pressed once IsMeasured() holds.
    Step(2);
    ASSERT_TRUE(carousel->IsMeasured());
    EXPECT_TRUE(Find(std::string(kList) + "/ScrollButton")->IsActiveSelf());
    carousel->OnScrollButtonClickedHandler();
    // Position 1 is the top and 0 the bottom. A page is one mask height as a share of the
    // scrollable distance: 400 / 1200 is a third, so the target is about 0.66667.
    EXPECT_NEAR(carousel->GetTargetNormalizedPosition(), 1.0f - 400.0f / 1200.0f, 1e-4f);
    EXPECT_EQ(carousel->GetState(), PartsCarousel2DVertical::STATES::SCROLLING);
    const float before = scroll->GetVerticalNormalizedPosition();
    Step();
    // Each frame covers 15 percent of what is left. From 1.0 towards 0.66667 the first frame
    // reaches 0.95.
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), before + (0.66667f - before) * 0.15f, 1e-3f);
    // After 61 frames in all, 0.333 * 0.85^61 is left, about 0.00002 and well within the
    // tolerance.
    Step(60);
    EXPECT_EQ(carousel->GetState(), PartsCarousel2DVertical::STATES::IDLE);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.66667f, 1e-4f);
    // Two more pages: at the bottom the button is gone.
    for (int i = 0; i < 2; ++i) {
        // The targets go on from 0.66667 to about 0.33333 and then 0. Each page gets its 60
        // frames, so the next press starts from a settled list.
        carousel->OnScrollButtonClickedHandler();
        Step(60);
    }
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_FALSE(Find(std::string(kList) + "/ScrollButton")->IsActiveSelf());
}

} // namespace
} // namespace SharedTest

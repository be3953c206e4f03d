/*
 * Drives a drop-down list, copied from its prefab, with simulated clicks and stepped frames, and
 * checks its label, its heights and the indices it reports. The fixture puts the copy under a UI
 * root and appends each index from OnSelectionChanged to one vector, so a test can compare the
 * whole sequence of reports. Tests fill the list first; those that tap a row then open it and let
 * time pass, because opening, pulsing and closing are spread over frames.
 */
#include "SharedFixture.h"

#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "src/shared/animations/BlinkAnimation.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

namespace SharedTest {
namespace {

// Scene path of the copy. It holds only while SetUp gives the copy this last part as its name.
constexpr const char* kList = "UI/DropDownList";

class DropDownListTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/DropDownList");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use list without
        // checking it again.
        ASSERT_NE(original, nullptr);
        Engine::GameObject* copy = Engine::Instantiate(original, ui->GetTransform());
        copy->SetName("DropDownList");
        list = copy->GetComponent<DropDownListBehavior>();
        ASSERT_NE(list, nullptr);
        list->OnSelectionChanged.AddListener([this](int aIndex) { reported.push_back(aIndex); });
    }

    std::string Label() const { return TextAt(std::string(kList) + "/SelectedLabel"); }
    // An index past the rows throws from at(), while false means the row has no object. True says
    // only that the click was sent to the row's centre, not that the row accepted it.
    bool ClickRow(int aIndex)
    {
        Engine::GameObject* row = list->GetListItems().at(static_cast<std::size_t>(aIndex)).itemObject.Get();
        if (!row) {
            return false;
        }
        driver->ClickAt(UI::UiDriver::CenterOf(*row));
        return true;
    }
    // Frames until the pulse of the tapped row has ended and been reported.
    void StepPulse() { StepSeconds(0.25); }

    DropDownListBehavior* list = nullptr;
    std::vector<int> reported;
};

TEST_F(DropDownListTest, ATappedRowPulsesThenTheListClosesAndReportsItsIndex)
{
    list->Populate(std::vector<std::string>{"Austria", "Belgium", "Croatia"});
    EXPECT_EQ(list->Size, 3);
    EXPECT_TRUE(list->IsListEnabled());
    // Three rows of 50 each give 150.
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(list->ItemList.Get()), 150.0f);
    ASSERT_TRUE(driver->Click(std::string(kList) + "/ExpandButton")) << driver->GetLastError();
    EXPECT_EQ(list->GetState(), DropDownListBehavior::STATES::EXPANDING);
    EXPECT_FALSE(ActiveAt(std::string(kList) + "/ExpandButton"));
    EXPECT_TRUE(ActiveAt(std::string(kList) + "/CollapseButton"));
    StepSeconds(0.5);
    // Half a second is enough for the opening to finish; the open section is then 36 higher than
    // its rows, 186 in all.
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(list->MiddleSection.Get()), 150.0f + 30.0f + 6.0f);

    ASSERT_TRUE(ClickRow(1));
    // The selection moves with the tap itself, while the report and the label wait for the end of
    // the pulse.
    EXPECT_EQ(list->GetSelected(), 1);
    auto* pulse = list->GetListItems()[1].blinkAnimation.Get();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetState(), BlinkAnimation::STATES::RUNNING);
    // Nothing is reported while the row pulses.
    Step(3);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(Label(), "Select country...");
    StepPulse();
    EXPECT_EQ(reported, (std::vector<int>{1}));
    EXPECT_EQ(Label(), "Belgium");
    // Closing begins once the pulse has been reported, so another half second is needed before the
    // section is flat.
    EXPECT_EQ(list->GetState(), DropDownListBehavior::STATES::COLLAPSING);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(list->MiddleSection.Get()), 0.0f);
}

TEST_F(DropDownListTest, SetSelectedReportsMinusOneForNoneAndKeepsTheSelectionForAnInvalidIndex)
{
    list->Populate(std::vector<std::string>{"Austria", "Belgium"});
    list->SetSelected(0);
    EXPECT_EQ(Label(), "Austria");
    list->SetSelected(-1);
    EXPECT_EQ(Label(), "Select country...");
    list->SetSelected(1);
    // With two rows, 7 is out of range: the selection stays at 1, but a report is still sent.
    list->SetSelected(7);
    EXPECT_EQ(Label(), "Belgium");
    // One entry for each call: 0 gives 0, -1 gives -1, 1 gives 1, and the invalid 7 gives the kept
    // 1 again.
    EXPECT_EQ(reported, (std::vector<int>{0, -1, 1, 1}));
    // The label alone reports nothing.
    list->SetSelectedLabel(-1);
    EXPECT_EQ(Label(), "Select country...");
    // Unlike SetSelected, which keeps the old row, an invalid index here puts the placeholder in
    // the label.
    list->SetSelectedLabel(5);
    EXPECT_EQ(Label(), "Select country...");
    EXPECT_EQ(reported.size(), 4u);
    list->SetPlaceholderText("Choose...");
    EXPECT_EQ(Label(), "Choose...");
}

TEST_F(DropDownListTest, OneRowDisablesTheListAndTwoEnableIt)
{
    list->Populate(std::vector<std::string>{"Only"});
    EXPECT_EQ(list->Size, 1);
    EXPECT_FALSE(list->IsListEnabled());
    EXPECT_FALSE(ActiveAt(std::string(kList) + "/ExpandButton"));
    EXPECT_FLOAT_EQ(list->GetComponent<UI::CanvasGroup>()->GetAlpha(), DropDownListBehavior::DISABLED_ALPHA);
    // A single row leaves nothing to choose, so enabling is refused, and Expand leaves the state
    // at IDLE.
    list->SetListEnabled(true);
    EXPECT_FALSE(list->IsListEnabled());
    list->Expand();
    EXPECT_EQ(list->GetState(), DropDownListBehavior::STATES::IDLE);

    // Filling the list again with two rows enables it without a call to SetListEnabled.
    list->Populate(std::vector<std::string>{"One", "Two"});
    EXPECT_TRUE(list->IsListEnabled());
    EXPECT_TRUE(ActiveAt(std::string(kList) + "/ExpandButton"));
    EXPECT_FLOAT_EQ(list->GetComponent<UI::CanvasGroup>()->GetAlpha(), 1.0f);
}

TEST_F(DropDownListTest, TheLastRowReportsTheRowCountWithThePlaceholderOfItsBuild)
{
    // The extra row and its placeholder text are taken up by Populate, so both are set before it.
    list->ShowLastItem = true;
    list->SetPlaceholderText("Find a dealer...");
    list->Populate(std::vector<std::string>{"North", "South"});
    list->SetPlaceholderText("Changed later");
    ASSERT_EQ(list->GetListItems().size(), 3u);
    ASSERT_NE(list->GetLastItem(), nullptr);
    // The extra row comes third, after two rows of 50, so it sits 100 below the top.
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(list->GetLastItem())->GetAnchoredPosition().y, -100.0f);
    list->Expand();
    StepSeconds(0.5);
    ASSERT_TRUE(ClickRow(2));
    StepPulse();
    // The data rows have the indices 0 and 1, so the extra row reports 2, which equals their
    // number. The label shows the text from the time of Populate, not the later one.
    EXPECT_EQ(reported, (std::vector<int>{2}));
    EXPECT_EQ(Label(), "Find a dealer...");
}

TEST_F(DropDownListTest, MultiColumnRowsFillTheirColumnsAndTheLastRowItsLabels)
{
    list->ShowLastItem = true;
    list->SetLastItemTexts({"Not listed?", "Search", "Find a dealer"});
    // The first row fills two columns and the second only one; the string after the columns is
    // what comes back as itemData.
    list->Populate(std::vector<DropDownListBehavior::MULTI_COLUMN_ITEM>{{{"Bikes & More", "2 km"}, "Bikes & More"},
                                                                        {{"Moto Centre"}, "Moto Centre"}});
    // Size includes the extra row: 2 + 1 = 3.
    EXPECT_EQ(list->Size, 3);
    EXPECT_EQ(list->GetListItems()[0].itemData, "Bikes & More");
    Engine::GameObject* last = list->GetLastItem();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(WidgetUtility::FindChildComponent<UI::Text>(last, "LeftLabel")->GetText(), "Not listed?");
    EXPECT_EQ(WidgetUtility::FindChildComponent<UI::Text>(last, "LeftLabel/RightLabel")->GetText(), "Search");
    EXPECT_EQ(WidgetUtility::FindChildComponent<UI::Text>(last, "Label")->GetText(), "Find a dealer");
}

TEST_F(DropDownListTest, ATapDuringAnotherRowsPulseMovesTheSelectionAndEachPulseReportsTheCurrentOne)
{
    list->Populate(std::vector<std::string>{"A", "B", "C"});
    list->Expand();
    StepSeconds(0.5);
    ASSERT_TRUE(ClickRow(0));
    // After four frames the first row is still pulsing, so the next tap falls into its pulse.
    Step(4);
    ASSERT_TRUE(ClickRow(2));
    EXPECT_EQ(list->GetSelected(), 2);
    StepSeconds(0.5);
    // Both pulses run to their end, and each reports the selection of that moment. The first tap's
    // 0 is therefore never reported, and 2 comes twice.
    EXPECT_EQ(reported, (std::vector<int>{2, 2}));
    EXPECT_EQ(Label(), "C");
}

TEST_F(DropDownListTest, OpeningScrollsTheSelectionIntoViewAndTheScreenEdgeLeavesAtLeastThreeRows)
{
    list->Populate(std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"});
    EXPECT_EQ(list->Size, 4);
    list->SetSelected(4);
    list->Expand();
    // Four of the eight rows fit, which leaves four to scroll through. Position 0.5 is two rows
    // down, so rows 2 to 5 show and the selected 4 is among them.
    EXPECT_NEAR(list->ScrollList->GetVerticalNormalizedPosition(), 0.5f, 1e-4f);
    // With true the list closes at once: it is idle and flat without a single frame in between.
    list->Collapse(true);
    EXPECT_EQ(list->GetState(), DropDownListBehavior::STATES::IDLE);
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(list->MiddleSection.Get()), 0.0f);

    // The list sits at the top of an 800 x 600 screen: (540 - 24 - 50) / 50 rows fit.
    UI::Canvas::ForceUpdateCanvases();
    const float y = list->BottomSection->GetTransform()->GetPosition().y;
    // For y = 540 this is 466 / 50 = 9.32, cut to 9, so the minimum of three does not come into
    // play.
    EXPECT_EQ(DropDownListBehavior::GetMaxItemsUntilEdgeOfScreen(*list),
              std::max(3, static_cast<int>(std::floor((y - 24.0f - 50.0f) / 50.0f))));
    // So far down, the formula gives fewer than three rows and the minimum applies.
    WidgetUtility::RectOf(list->GetGameObject())->SetAnchoredPosition(glm::vec2(0.0f, -560.0f));
    EXPECT_EQ(DropDownListBehavior::GetMaxItemsUntilEdgeOfScreen(*list), 3);
}

} // namespace
} // namespace SharedTest

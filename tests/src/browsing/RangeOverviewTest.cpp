// The range overview on its view template: the strip's layout, the licence
// and engine rules, the info popups, the thumb and the ways back to bike
// select; the placement and ordering rules as tables.

#include "tests/src/shared/MediatorFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/browsing/RangeOverviewMediator.h"
#include "src/browsing/components/RangeOverviewBehavior.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelFilterVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "tests/support/SoundPlays.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

namespace SharedTest {
namespace {

using Bikeloft::RangeOverviewMediator;

// Calls the static placement functions directly, so the numbers can be checked without a view or a
// frame.
TEST(RangeOverviewRules, PlacesOrdersAndScrollsAsTheTablesSay)
{
    // Three licence buttons in a group 400 wide: 75 wide, 25 apart, centred.
    EXPECT_FLOAT_EQ(RangeOverviewBehavior::LicenceButtonX(400, 3, 0), 62.5f);
    // Three buttons take 3 * 75 + 2 * 25 = 275 of the 400, which leaves 62.5 on each side. Each
    // further button starts 75 + 25 = 100 later.
    EXPECT_FLOAT_EQ(RangeOverviewBehavior::LicenceButtonX(400, 3, 1), 162.5f);
    EXPECT_FLOAT_EQ(RangeOverviewBehavior::LicenceButtonX(400, 3, 2), 262.5f);

    // c1, c3 and c4 match: they lead in reverse order, the others follow in order.
    EXPECT_EQ(RangeOverviewBehavior::EngineOrder({0, 2, 0, 2, 2, 1}, 2), (std::vector<int>{4, 3, 1, 0, 2, 5}));
    // A filter of -1 stands for no engine choice and keeps the list order.
    EXPECT_EQ(RangeOverviewBehavior::EngineOrder({0, 1}, -1), (std::vector<int>{0, 1}));
    EXPECT_TRUE(RangeOverviewBehavior::EngineOrder({}, 2).empty());

    // One strip: its number of cards, how many fit on screen, the display position to bring into
    // view (-1 for none), and the expected scroll target from 0 to 1.
    struct Scroll {
        const char* what;
        int cards;
        float perScreen;
        int position;
        float target;
    };
    // Half-way is 1 / (4 - 2) = 0.5. For the last card 5 / (6 - 2) would be 1.25, but the target
    // ends at 1. When the cards fit exactly, cards minus cards per screen is 0, so that case must
    // give 0 without dividing.
    const Scroll scrolls[] = {
        {"half-way", 4, 2.0f, 1, 0.5f},    {"the last", 6, 2.0f, 5, 1.0f},   {"all cards fit", 3, 3.2f, 2, 0.0f},
        {"exactly fit", 2, 2.0f, 1, 0.0f}, {"no cards", 0, 1.36f, -1, 0.0f}, {"no selectable card", 5, 1.36f, -1, 0.0f},
    };
    for (const Scroll& s : scrolls) {
        EXPECT_FLOAT_EQ(RangeOverviewBehavior::ScrollTargetFor(s.cards, s.perScreen, s.position), s.target) << s.what;
    }
}

// Checks the two mappings from segment data to button numbers, again without a view.
TEST(RangeOverviewRules, LicencesSplitInMappingOrderAndEachFilterLabelsItsOwnButton)
{
    std::vector<int> active;
    std::vector<int> inactive;
    // The result lists button numbers in ascending order whatever the order of the codes: "A2" is
    // given first, yet A's button 0 precedes A2's button 2. The remaining buttons go to the
    // inactive list.
    RangeOverviewMediator::SplitLicences({"A2", "A"}, active, inactive);
    EXPECT_EQ(active, (std::vector<int>{0, 2}));
    EXPECT_EQ(inactive, (std::vector<int>{1, 3}));
    // The same vectors are passed again on purpose: active still holds {0, 2}, so the function has
    // to empty its outputs before it fills them.
    RangeOverviewMediator::SplitLicences({}, active, inactive);
    EXPECT_TRUE(active.empty());

    // A segment with the filters of buttons 3 and 4 only (and 3 twice).
    SegmentVO segment;
    for (int index : {3, 4, 3}) {
        auto filter = std::make_shared<ModelFilterVO>();
        filter->Index = index;
        segment.ModelFilterMap.push_back(filter);
    }
    // A filter that occurs twice yields its button once.
    EXPECT_EQ(RangeOverviewMediator::FilterButtons(segment), (std::vector<int>{3, 4}));
    // Texts come in filter order, results in button order. "mid" belongs to the first filter and
    // so to button 3, "big" to button 4; "again" belongs to the repeated 3 and does not replace
    // "mid". Buttons without a filter get an empty text, so texts cannot slide onto a neighbour.
    EXPECT_EQ(RangeOverviewMediator::EngineButtonLabels(segment, {"mid", "big", "again"}),
              (std::vector<std::string>{"", "", "", "mid", "big"}));
}

// Holds a segment of three bikes, two licences and two engine filters. The view is opened by
// State(), and tests may change the segment before opening it again.
class RangeOverviewTest : public MediatorFixture<RangeOverviewMediator> {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        // The screen canvas takes the screen's size on its first frame.
        Step();
        // FILTER_OVER_1000 gets no translation here, so that the first view test can see the raw
        // label used in its place.
        AddLocalization({{"APP_BIKE_FILTER_TITLE", "Range overview"},
                         {"APP_BIKE_FILTER_POWER", "Power"},
                         {"APP_FILTER_501_TO_1000", "501 to 1000 cc"}});
        catalogue = AddCatalogue();
        segment = Segment("Vintaro");
        segment->SegmentID = Segments::VINTARO;
        // Only these two codes are offered, so two of the four licence buttons must stay hidden.
        segment->LicenseCodes = {"A", "A2"};
        // Catalogue order; the strip shows it reversed.
        Model("VN700", {"A", "A2"}, 3);
        Model("VN900", {"A"}, 3);
        Model("VN1250", {"A"}, 4);
        Filter(3, "FILTER_501_TO_1000", {"VN700", "VN900"});
        Filter(4, "FILTER_OVER_1000", {"VN1250"});
        // The current segment is set before the mediator is registered, so the data is in place
        // when the first state note arrives.
        catalogue->SetCurrentSegment(segment);
        RegisterMediatorUnderTest();
    }

    // The filter number here and the code lists given to Filter() describe the same grouping; keep
    // both in step when adding a bike.
    void Model(const std::string& aCode, std::vector<std::string> aLicences, int aFilter)
    {
        auto model = std::make_shared<ModelVO>();
        model->Code = aCode;
        model->LicenseCodes = std::move(aLicences);
        model->FilterIndex = aFilter;
        model->ModelDetails = std::make_shared<ModelDetailsVO>();
        model->ModelDetails->ProductName = "Vintaro " + aCode;
        segment->Models.push_back(model);
    }

    void Filter(int aIndex, const std::string& aLabel, std::vector<std::string> aCodes)
    {
        auto filter = std::make_shared<ModelFilterVO>();
        filter->Index = aIndex;
        filter->Label = aLabel;
        filter->ModelCodes = std::move(aCodes);
        segment->ModelFilterMap.push_back(filter);
    }

    // Sending "BikeFilter" while the view is already shown rebuilds it from the segment; several
    // tests use this to apply changed data.
    void State(const std::string& aSubState)
    {
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>("BikeSelect", aSubState));
        Step(2);
    }

    RangeOverviewBehavior* View() const { return mediator->GetBehavior(); }

    // Display order as model codes.
    std::vector<std::string> Order() const
    {
        // GetIndices() lists card numbers from left to right, while GetBikes() keeps its own
        // order. Sorting changes only the former, so every code has to be looked up through the
        // index.
        std::vector<std::string> codes;
        for (int card : View()->GetIndices()) {
            codes.push_back(View()->GetBikes()[static_cast<std::size_t>(card)].data->Code);
        }
        return codes;
    }

    // Returns a reference into the view's own list, so fetch the card anew after a rebuild instead
    // of keeping it. An unknown code fails the test and yields the first card, which requires at
    // least one card.
    const RangeOverviewBehavior::BikeItem& Card(const std::string& aCode) const
    {
        for (const auto& bike : View()->GetBikes()) {
            if (bike.data->Code == aCode) {
                return bike;
            }
        }
        ADD_FAILURE() << "no card " << aCode;
        return View()->GetBikes().front();
    }

    static float X(const RangeOverviewBehavior::BikeItem& aCard)
    {
        return WidgetUtility::RectOf(aCard.item.Get())->GetAnchoredPosition().x;
    }

    int Sounds(const std::string& aName) const { return Testing::SoundPlays(*recorder, aName); }

    static constexpr const char* VIEW = "UI/RangeOverviewView";

    ProductDataProxy* catalogue = nullptr;
    std::shared_ptr<SegmentVO> segment;
};

// Checks the freshly opened view at a screen width of 800, before any choice is made.
TEST_F(RangeOverviewTest, TheStripListsTheSegmentReversedWithTheOfferedButtonsOnly)
{
    State("BikeFilter");
    ASSERT_TRUE(View());
    EXPECT_EQ(Order(), (std::vector<std::string>{"VN1250", "VN900", "VN700"}));
    // Cards are 480 wide and start 500 apart, which leaves gaps of 20. The list is therefore 3 *
    // 480 + 2 * 20 = 1480 wide, with no gap after the last card.
    EXPECT_FLOAT_EQ(View()->GetItemSize(), 480.0f);
    EXPECT_FLOAT_EQ(X(Card("VN1250")), 0.0f);
    EXPECT_FLOAT_EQ(X(Card("VN900")), 500.0f);
    EXPECT_FLOAT_EQ(X(Card("VN700")), 1000.0f);
    EXPECT_FLOAT_EQ(WidgetUtility::GetWidth(View()->ItemList.Get()), 1480.0f);
    EXPECT_EQ(TextAt(std::string(VIEW) + "/HeaderText"), "Range overview");
    EXPECT_EQ(WidgetUtility::FindChildComponent<UI::Text>(Card("VN1250").item.Get(), "ItemGroup/BikeName")->GetText(),
              "Vintaro VN1250");
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::SHOW_MENU_BUTTON.GetName()),
              std::vector<std::string>{"Bikeloft.ShowMenuButton|false"});

    // Licence buttons A and A2 only, centred in their group.
    const std::string licences = std::string(VIEW) + "/LicenceButtonGroup/RadioButton_";
    EXPECT_TRUE(ActiveAt(licences + "0"));
    EXPECT_FALSE(ActiveAt(licences + "1"));
    EXPECT_TRUE(ActiveAt(licences + "2"));
    EXPECT_FALSE(ActiveAt(licences + "3"));
    // The same rule as in the table, now for two buttons: 2 * 75 + 25 = 175, and (400 - 175) / 2 =
    // 112.5. Hidden button 1 takes no place, so button 2 stands in the second slot at 212.5.
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(Find(licences + "0"))->GetAnchoredPosition().x, 112.5f);
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(Find(licences + "2"))->GetAnchoredPosition().x, 212.5f);

    // Engine buttons 3 and 4 with their own filters' texts, sharing the group's width.
    const std::string engines = std::string(VIEW) + "/EngineButtonGroup/RadioButton_";
    for (int i : {0, 1, 2}) {
        EXPECT_FALSE(ActiveAt(engines + std::to_string(i))) << i;
    }
    EXPECT_EQ(TextAt(engines + "3/Label"), "501 to 1000 cc");
    // No text exists for this label, so the label itself is shown.
    EXPECT_EQ(TextAt(engines + "4/Label"), "FILTER_OVER_1000");
    // Two visible buttons take half the group each, so the second one starts at anchor 0.5
    // although its number is 4.
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(Find(engines + "4"))->GetAnchorMin().x, 0.5f);

    // The thumb stands for one card of three on the full-width track.
    EXPECT_FLOAT_EQ(View()->GetItemsPerScreen(), 680.0f / 500.0f);
    EXPECT_FLOAT_EQ(WidgetUtility::GetWidth(Find(std::string(VIEW) + "/CursorBackground")), 800.0f);
    // One of three cards gives a thumb of 800 / 3, about 266.7. Its left edge can then travel to
    // 800 - 266.7, about 533.3, where its right end meets the end of the track.
    EXPECT_FLOAT_EQ(View()->GetCursorSize(), 800.0f / 3.0f);
    EXPECT_FLOAT_EQ(View()->GetCursorXMax(), 800.0f - 800.0f / 3.0f);

    // The strip starts at its left end, and so does the thumb.
    Step(5);
    EXPECT_NEAR(WidgetUtility::RectOf(Find(std::string(VIEW) + "/Cursor"))->GetAnchoredPosition().x, 0.0f, 0.5f);
}

// One long run on a single view: pick a licence, open popups, clear the licence, sort by engine,
// rebuild. The sound counts add up along the way, so an added step changes the later numbers.
TEST_F(RangeOverviewTest, ALicenceDimsTheBikesWithoutItAndTheEngineOrderSlidesTheCards)
{
    State("BikeFilter");
    ASSERT_TRUE(View());
    recorder->Clear();
    ASSERT_TRUE(driver->Click(std::string(VIEW) + "/LicenceButtonGroup/RadioButton_2/InputButton"))
        << driver->GetLastError();
    Step(30);
    // Only VN700 may be ridden with A2. The other two are dimmed rather than removed, and they
    // alone offer the info button.
    for (const char* code : {"VN1250", "VN900"}) {
        EXPECT_FLOAT_EQ(Card(code).canvasGroup->GetAlpha(), 0.5f) << code;
        EXPECT_TRUE(Card(code).iButtonCmp->GetGameObject()->IsActiveSelf()) << code;
    }
    EXPECT_FLOAT_EQ(Card("VN700").canvasGroup->GetAlpha(), 1.0f);
    EXPECT_FALSE(Card("VN700").iButtonCmp->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Sounds(RangeOverviewMediator::SELECT_SOUND), 1);
    // VN700 is third of three with 1.36 cards on screen: the end of the strip.
    EXPECT_FLOAT_EQ(View()->GetScrollTarget(), 1.0f);

    // Opening one info popup closes the other.
    Card("VN1250").iButtonCmp->SetIsOn(true);
    EXPECT_TRUE(Card("VN1250").popup->IsActiveSelf());
    Card("VN900").iButtonCmp->SetIsOn(true);
    EXPECT_TRUE(Card("VN900").popup->IsActiveSelf());
    EXPECT_FALSE(Card("VN1250").popup->IsActiveSelf());
    // The toggle of the closed card has to go off along with its popup; otherwise the next tap on
    // it would switch it off instead of opening the popup.
    EXPECT_FALSE(Card("VN1250").iButtonCmp->IsOn());

    // Tapping A2 again clears the licence: all cards selectable, popups closed.
    ASSERT_TRUE(driver->Click(std::string(VIEW) + "/LicenceButtonGroup/RadioButton_2/InputButton"))
        << driver->GetLastError();
    // -1 is the group's value for no button selected.
    EXPECT_EQ(View()->GetLicenceGroup()->GetSelected(), -1);
    EXPECT_FLOAT_EQ(Card("VN900").canvasGroup->GetAlpha(), 1.0f);
    EXPECT_FALSE(Card("VN900").popup->IsActiveSelf());

    View()->GetEngineGroup()->SetSelected(3);
    // The cards carry filters 4, 3, 3 in list order (VN1250, VN900, VN700). The matches at 1 and 2
    // lead in reverse, giving 2, 1, 0.
    EXPECT_EQ(Order(), (std::vector<std::string>{"VN700", "VN900", "VN1250"}));
    // Counted since the clear at the top: picking A2, clearing it and choosing the engine filter
    // make one sound each.
    EXPECT_EQ(Sounds(RangeOverviewMediator::SELECT_SOUND), 3);
    // The cards slide to their new places over several frames, so positions are read after 60
    // steps and with a tolerance; the order itself is checked at once.
    Step(60);
    EXPECT_NEAR(X(Card("VN700")), 0.0f, 0.5f);
    EXPECT_NEAR(X(Card("VN1250")), 1000.0f, 0.5f);
    EXPECT_FLOAT_EQ(View()->GetScrollTarget(), 0.0f);

    // A rebuild starts over: the first licence button, every card selectable, list order.
    View()->GetLicenceGroup()->SetSelected(2);
    recorder->Clear();
    State("BikeFilter");
    // After a rebuild button 0 is shown as selected, yet no card is restricted by it, which the
    // loop below confirms.
    EXPECT_EQ(View()->GetLicenceGroup()->GetSelected(), 0);
    EXPECT_EQ(View()->GetEngineGroup()->GetSelected(), -1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"VN1250", "VN900", "VN700"}));
    for (const auto& bike : View()->GetBikes()) {
        EXPECT_TRUE(bike.selectable) << bike.data->Code;
    }
    // At least one is asked for, as the exact number of sounds during a reset is not part of the
    // rule.
    EXPECT_GE(Sounds(RangeOverviewMediator::SELECT_SOUND), 1) << "the reset reports as a user's pick";
}

// Covers both ways out of the view, then the view's end and an empty segment.
TEST_F(RangeOverviewTest, ACardSelectsItsBikeAndCloseReturnsToBikeSelect)
{
    State("BikeFilter");
    ASSERT_TRUE(View());
    recorder->Clear();
    auto* input = WidgetUtility::FindChildComponent<UI::Button>(Card("VN900").item.Get(), "ItemGroup/InputButton");
    ASSERT_TRUE(input);
    // Raises the click event on the button itself, so the card needs no place on the visible part
    // of the strip.
    input->GetOnClick().Invoke();
    const std::vector<std::string> names = recorder->GetNames();
    // The order is part of the check: the bike must be chosen before the state change is
    // requested, so that the next screen finds the right one.
    const std::vector<std::string> expected = {"CoreNotes.PlaySound", "Bikeloft.BikeFilterSelect",
                                               "Bikeloft.RequestApplicationStateChange"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(recorder->GetLines("Bikeloft.BikeFilterSelect"),
              std::vector<std::string>{"Bikeloft.BikeFilterSelect|VN900"});

    recorder->Clear();
    ASSERT_TRUE(driver->Click(std::string(VIEW) + "/close")) << driver->GetLastError();
    EXPECT_EQ(recorder->Count("Bikeloft.RequestApplicationStateChange"), 1);
    EXPECT_EQ(Sounds("CONFIGURATOR_GENERIC"), 1);

    // Leaving destroys the view after its fade; a segment without bikes shows no thumb.
    State("default");
    Step(60);
    EXPECT_FALSE(View());
    // Emptied while no view exists, so the next opening builds a strip without any card. The
    // scroll target must then be 0 rather than the result of a division.
    segment->Models.clear();
    State("BikeFilter");
    ASSERT_TRUE(View());
    EXPECT_TRUE(View()->GetBikes().empty());
    EXPECT_FALSE(ActiveAt(std::string(VIEW) + "/Cursor"));
    EXPECT_FLOAT_EQ(View()->GetScrollTarget(), 0.0f);
}

TEST_F(RangeOverviewTest, OnlyTheSideBySideSegmentsOfferCategoriesAndABikeWithoutOneShowsUnderEach)
{
    // Sets the category on the shared model data. It shows only after the next State() call,
    // because the bar is filled when the view is built.
    auto type = [this](const char* aCode, const char* aType) {
        for (const auto& model : segment->Models) {
            if (model->Code == aCode) {
                model->ModelDetails->ProductType = aType;
            }
        }
    };
    type("VN700", "Sport");
    type("VN900", "Utility");
    State("BikeFilter");
    ASSERT_TRUE(View());
    EXPECT_FALSE(View()->GetCategoryBar()->GetGameObject()->IsActiveSelf()) << "Vintaro is no side-by-side";

    // Only the segment's ID changes, the bikes stay the same, so the bar's appearance depends on
    // the segment and not on the categories alone.
    segment->SegmentID = Segments::DUNERIG;
    State("BikeFilter");
    // Fetched after the rebuild, so that the checks look at the bar of the current build.
    MultiToggleButtonBehavior* bar = View()->GetCategoryBar();
    ASSERT_TRUE(bar->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(bar->Items.size(), 3u) << "ALL, Sport, Utility";
    mediator->OnFilterToggle(1, "Sport");
    // VN1250 was given no type and stays in the list under every category; VN900 is of another
    // type and drops out.
    EXPECT_EQ(Order(), (std::vector<std::string>{"VN1250", "VN700"})) << "VN1250 has no category";
    mediator->OnFilterToggle(0, "ALL");
    EXPECT_EQ(Order(), (std::vector<std::string>{"VN1250", "VN900", "VN700"}));

    // One category is no choice.
    type("VN900", "Sport");
    // Both typed bikes now share "Sport". One distinct category would filter nothing, so the bar
    // hides even in a side-by-side segment.
    State("BikeFilter");
    EXPECT_FALSE(View()->GetCategoryBar()->GetGameObject()->IsActiveSelf());
}

} // namespace
} // namespace SharedTest

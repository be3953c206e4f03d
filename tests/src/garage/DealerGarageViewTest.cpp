/*
 * Drives the garage's dealer and customer lists and the more-configurations popup on widgets built
 * by hand, and checks what is shown and what the callbacks report. A fixture builds a view with a
 * hidden row template, a test fills it with rows, and the view adds one copy of the template per
 * row. Choices and presses go in through the view's handlers and buttons; results are read from
 * its row list, the widgets and the vectors the callbacks fill. The second fixture derives from
 * the first for its widget helpers, so its setup builds the first view as well.
 */
#include "src/garage/components/DealerGarageViewBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "tests/src/shared/SharedFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using View = DealerGarageViewBehavior;
using Row = View::ConfigListItem;
using Type = View::ConfigListType;

// Only slot, model, date and favourite flag vary between rows. The name follows from the slot, so
// with one-digit slots an order by name is an order by slot; as plain text, NAME 10 would come
// before NAME 2.
Row Dated(int aSlot, const std::string& aModel, const std::string& aDate, bool aFavourite = false)
{
    return Row(aSlot, "Ann Rider", "NAME " + std::to_string(aSlot), aModel, aDate, "", "1.000 EUR", aFavourite, 2, "",
               false, "");
}

// Reduces a list to its slots in list order, so a whole ordering can be compared with one expected
// vector.
std::vector<int> Slots(const View::ConfigList& aRows)
{
    std::vector<int> slots;
    for (const Row& row : aRows) {
        slots.push_back(row.ConfigIndex);
    }
    return slots;
}

class DealerGarageViewTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* object = MakeRect("DealerGarageView", ui);
        view = object->AddComponent<View>();
        // Each list gets a panel of its own as parent, because the view hides a list by switching
        // off that parent. Under one common panel, hiding one list would hide the other too.
        dealerList = MakeRect("DealerConfigList", MakeRect("DealerPanel", object));
        dealerTemplate = MakeRow("Row", dealerList);
        customerList = MakeRect("CustomersConfigList", MakeRect("CustomersPanel", object));
        customerTemplate = MakeRow("Row", customerList);
        view->DealerConfigList = Engine::Ref<Engine::GameObject>(dealerList);
        view->DealerConfigItemTemplate = Engine::Ref<Engine::GameObject>(dealerTemplate);
        view->CustomersConfigList = Engine::Ref<Engine::GameObject>(customerList);
        view->CustomersConfigItemTemplate = Engine::Ref<Engine::GameObject>(customerTemplate);
        auto* count = MakeRect("FavouritesCount", object)->AddComponent<UI::Text>();
        view->FavouritesCount = Engine::Ref<UI::Text>(count);
        view->OnConfigToggleFavorite = [this](int aSlot) { toggles.push_back(aSlot); };
        Step();
    }

    Engine::GameObject* MakeRect(const std::string& aName, Engine::GameObject* aParent)
    {
        auto* object = Engine::GameObject::Create(aName);
        object->AddComponent<UI::RectTransform>();
        object->GetTransform()->SetParent(aParent->GetTransform(), false);
        return object;
    }

    Engine::GameObject* MakeRow(const std::string& aName, Engine::GameObject* aParent)
    {
        Engine::GameObject* row = MakeRect(aName, aParent);
        // The template's height sets the distance between rows: three rows of 40 make a list of
        // 120, with the rows at 0, -40 and -80.
        WidgetUtility::SetHeight(row, 40.0f);
        for (const char* text : {"ModelName", "ConfigDate", "AccessoryCount", "CustomerName", "ConfigName"}) {
            MakeRect(text, row)->AddComponent<UI::Text>();
        }
        MakeRect("ActiveFavouriteIcon", row)->AddComponent<UI::Image>();
        MakeRect("InactiveFavouriteIcon", row)->AddComponent<UI::Image>();
        MakeRect("InputButton", row)->AddComponent<UI::Button>();
        MakeRect("FavoriteInputButton", row)->AddComponent<UI::Button>();
        // The template stays a child of its list, inactive, so the list's child count is one above
        // its number of rows.
        row->SetActive(false);
        return row;
    }

    // The value falls as a row moves down the list, so the first row is at 0 and later ones are
    // negative.
    static float Top(const Row& aRow) { return WidgetUtility::RectOf(aRow.ListItem.Get())->GetAnchoredPosition().y; }

    std::string Counter() const { return view->FavouritesCount->GetText(); }

    View* view = nullptr;
    Engine::GameObject* dealerList = nullptr;
    Engine::GameObject* dealerTemplate = nullptr;
    Engine::GameObject* customerList = nullptr;
    Engine::GameObject* customerTemplate = nullptr;
    std::vector<int> toggles;
};

TEST_F(DealerGarageViewTest, DateOrderPutsRowsWithoutAReadableDateLastInBothDirections)
{
    // Slot 1 has no date and slot 4 an unreadable one: before, they compared
    // equal to every row, which is no order at all for the sort.
    const View::ConfigList rows = {
        Dated(0, "B", "2026-03-01T10:00:00"),      Dated(1, "A", ""),           Dated(2, "C", "2026-05-01T10:00:00"),
        Dated(3, "A", "2025-12-24T08:00:00.123Z"), Dated(4, "D", "not a date"), Dated(5, "B", "2026-05-01T09:00:00"),
    };
    struct Case {
        Type ListType;
        int Ordering;
        int Direction;
        std::vector<int> Expected;
    };
    // Ties keep the given order in both directions: by model, slots 1 and 3 share A and 0 and 5
    // share B, so ascending gives 1, 3, 0, 5 and descending still has 0 before 5 and 1 before 3.
    // Turning the direction must therefore not simply reverse the list. By date, slots 1 and 4
    // stay at the end either way, and a direction of 0 sorts like -1.
    const std::vector<Case> cases = {
        {Type::TYPE_DEALER, View::ORDER_BY_DATE, -1, {2, 5, 0, 3, 1, 4}},
        {Type::TYPE_DEALER, View::ORDER_BY_DATE, 1, {3, 0, 5, 2, 1, 4}},
        {Type::TYPE_CUSTOMERS, View::ORDER_BY_DATE, 0, {2, 5, 0, 3, 1, 4}},
        {Type::TYPE_DEALER, View::ORDER_BY_MODEL, 1, {1, 3, 0, 5, 2, 4}},
        {Type::TYPE_DEALER, View::ORDER_BY_MODEL, -1, {4, 2, 0, 5, 1, 3}},
        // The dealer list has no own names: its order stays.
        {Type::TYPE_DEALER, View::ORDER_BY_NAME, 1, {0, 1, 2, 3, 4, 5}},
        {Type::TYPE_CUSTOMERS, View::ORDER_BY_NAME, -1, {5, 4, 3, 2, 1, 0}},
        {Type::TYPE_INIT, View::ORDER_BY_DATE, -1, {0, 1, 2, 3, 4, 5}},
        {Type::TYPE_CUSTOMERS, View::ORDER_NONE, 1, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& entry : cases) {
        // Each case sorts a fresh copy. Ties depend on the incoming order, so a list already
        // sorted by the case before could end differently.
        View::ConfigList sorted = rows;
        View::Order(sorted, entry.ListType, entry.Ordering, entry.Direction);
        EXPECT_EQ(Slots(sorted), entry.Expected) << "list " << static_cast<int>(entry.ListType) << " ordering "
                                                 << entry.Ordering << " dir " << entry.Direction;
    }
    // Many undated rows among dated ones keep a consistent order.
    View::ConfigList many;
    for (int i = 0; i < 64; ++i) {
        // Every third row is undated, which makes 22 of 64. The days run from 10 to 28, so they
        // have two digits and exist in January, and they repeat after 19 rows, which adds equal
        // dates to the sort.
        many.push_back(Dated(i, "M", i % 3 == 0 ? "" : "2026-01-" + std::to_string(10 + i % 19) + "T00:00:00"));
    }
    View::Order(many, Type::TYPE_DEALER, View::ORDER_BY_DATE, -1);
    bool undatedSeen = false;
    for (const Row& row : many) {
        // Stays true from the first undated row on, so any dated row after it fails the check.
        undatedSeen = undatedSeen || row.APIDate.empty();
        EXPECT_TRUE(!undatedSeen || row.APIDate.empty()) << "a dated row after an undated one: " << row.ConfigIndex;
    }
}

TEST_F(DealerGarageViewTest, OrderingChoicesTurnTheDirectionAndMoveTheRows)
{
    view->PopulateConfigLists(
        {Dated(0, "B", "2026-03-01T10:00:00"), Dated(1, "A", "2026-05-01T10:00:00"), Dated(2, "C", "")},
        {Dated(7, "Z", "2026-01-01T00:00:00")});
    // The template and one copy per row.
    ASSERT_EQ(dealerList->GetTransform()->GetChildCount(), 4);
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(dealerList), 120.0f);
    // Rows stand as given until a list is shown.
    EXPECT_EQ(Slots(view->GetDealerConfigs()), (std::vector<int>{0, 1, 2}));
    view->SetActiveList(Type::TYPE_INIT);
    EXPECT_EQ(view->GetActiveList(), Type::TYPE_INIT);
    EXPECT_EQ(Slots(view->GetDealerConfigs()), (std::vector<int>{0, 1, 2}));

    // The settings are stored first and take effect when the list is shown: newest first gives
    // slot 1 (May), slot 0 (March), then the undated slot 2.
    view->SetOrderSettings(View::ORDER_BY_DATE, -1);
    view->SetActiveList(Type::TYPE_DEALER);
    EXPECT_EQ(Slots(view->GetDealerConfigs()), (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(customerList->GetTransform()->GetParent()->GetGameObject()->IsActiveSelf());
    std::vector<int> reported;
    view->OnOrderByOptionSelected = [&](int aIndex) { reported.push_back(aIndex); };
    // This local type hides the Step() that the setup calls for the rest of the test.
    struct Step {
        int Choice;
        int Index;
        int Direction;
        std::vector<int> Expected;
    };
    // The steps build on each other. The stored order is date at -1, so choosing date again turns
    // it to 1; a different ordering starts at 1, and choosing it again turns it to -1. Choice 7 is
    // no ordering: index and direction stay at name and 1, where a repeated choice of name would
    // have given -1.
    const std::vector<Step> steps = {
        {View::ORDER_BY_DATE, View::ORDER_BY_DATE, 1, {0, 1, 2}},
        {View::ORDER_BY_MODEL, View::ORDER_BY_MODEL, 1, {1, 0, 2}},
        {View::ORDER_BY_MODEL, View::ORDER_BY_MODEL, -1, {2, 0, 1}},
        // Stored, but the dealer list keeps its order.
        {View::ORDER_BY_NAME, View::ORDER_BY_NAME, 1, {2, 0, 1}},
        {7, View::ORDER_BY_NAME, 1, {2, 0, 1}},
    };
    for (const Step& step : steps) {
        view->OnOrderByItemSelected(step.Choice);
        EXPECT_EQ(view->GetOrderIndex(), step.Index) << step.Choice;
        EXPECT_EQ(view->GetOrderDir(), step.Direction) << step.Choice;
        const View::ConfigList& rows = view->GetDealerConfigs();
        EXPECT_EQ(Slots(rows), step.Expected) << step.Choice;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The widgets must follow the sorted list, not only the list itself: after every
            // choice the row at index i has to sit at -40 times i.
            EXPECT_FLOAT_EQ(Top(rows[i]), -40.0f * static_cast<float>(i)) << "slot " << rows[i].ConfigIndex;
        }
    }
    // The callback gets the raw choice each time, also when the rows do not move and when, as with
    // 7, nothing is stored.
    EXPECT_EQ(reported, (std::vector<int>{2, 1, 1, 0, 7}));
    // A row's button reports its own slot wherever the row went.
    std::vector<int> opened;
    view->OnBikeSelected = [&](const std::string& aId, int aSlot) {
        EXPECT_EQ(aId, "");
        opened.push_back(aSlot);
    };
    // The rows now stand as 2, 0, 1, so the top button belongs to slot 2. A button that reported
    // its position would give 0.
    WidgetUtility::FindChildComponent<UI::Button>(view->GetDealerConfigs()[0].ListItem.Get(), "InputButton")->Press();
    EXPECT_EQ(opened, (std::vector<int>{2}));
}

TEST_F(DealerGarageViewTest, FavouritesStopAtTheGarageSizeAndUnmarkingIsAlwaysAllowed)
{
    view->MaxGarageConfigs = 2;
    // Already above the cap as loaded.
    view->PopulateConfigLists({Dated(0, "A", "", true), Dated(1, "B", "", true), Dated(2, "C", "")},
                              {Dated(5, "D", "", true), Dated(6, "E", "")});
    view->SetActiveList(Type::TYPE_DEALER);
    // The count covers both lists: slots 0 and 1 of the dealer's and slot 5 of the customers' make
    // 3 against a cap of 2.
    EXPECT_EQ(Counter(), "3 / 2");
    const Render::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    // Marking is refused while the count is not below the cap. The flag stays off and the counter
    // turns red.
    view->OnFavoriteToggled(2);
    EXPECT_FALSE(view->GetDealerConfigs()[2].IsFavourite);
    EXPECT_EQ(view->FavouritesCount->GetColor(), red);
    // Unmarking works above the cap too, otherwise a garage loaded with too many favourites could
    // never get back under it. At 2 of 2 the counter is still red.
    view->OnFavoriteToggled(0);
    EXPECT_EQ(Counter(), "2 / 2");
    EXPECT_EQ(view->FavouritesCount->GetColor(), red);
    view->OnFavoriteToggled(1);
    EXPECT_EQ(Counter(), "1 / 2");
    // Slot 5 is in the customers' list, not the active one: only the recount.
    view->OnFavoriteToggled(5);
    EXPECT_EQ(Counter(), "1 / 2");
    // Slot 5 is the one favourite left, so the same mark that was refused at 3 of 2 now goes
    // through.
    view->OnFavoriteToggled(2);
    EXPECT_TRUE(view->GetDealerConfigs()[2].IsFavourite);
    // The callback fires for each of the five toggles, including the refused one and the one for a
    // slot outside the active list. It tells that a toggle was asked for, not that a flag changed.
    EXPECT_EQ(toggles, (std::vector<int>{2, 0, 1, 5, 2}));
    const Row& row = view->GetDealerConfigs()[2];
    EXPECT_TRUE(WidgetUtility::FindChild(row.ListItem.Get(), "ActiveFavouriteIcon")->IsActiveSelf());
    EXPECT_FALSE(WidgetUtility::FindChild(row.ListItem.Get(), "InactiveFavouriteIcon")->IsActiveSelf());

    // The leftover 99 shows that the call replaces what the vector held instead of appending to
    // it.
    std::vector<int> indices{99};
    std::vector<bool> values;
    view->GetChangedFavouriteConfigs(indices, values);
    // Changes are measured against the flags as loaded. Slots 0 and 1 lost theirs and slot 2
    // gained one; slot 5 was toggled but kept its flag, so it is absent. Both vectors run in
    // parallel.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(values, (std::vector<bool>{false, false, true}));
    // Marking and unmarking again leaves nothing changed.
    view->SetActiveList(Type::TYPE_CUSTOMERS);
    // Slots 2 and 5 make the count 2 of 2 here. Two toggles of slot 6 have to leave its flag as
    // loaded, so the three dealer slots remain the whole result.
    view->OnFavoriteToggled(6);
    view->OnFavoriteToggled(6);
    view->GetChangedFavouriteConfigs(indices, values);
    EXPECT_EQ(indices.size(), 3u);
    // Makes the present flags the new baseline, after which nothing counts as changed.
    view->UpdateFavouriteConfigs();
    view->GetChangedFavouriteConfigs(indices, values);
    EXPECT_TRUE(indices.empty());
    EXPECT_TRUE(values.empty());
}

} // namespace

#include "src/garage/components/UserConfigListBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

// The more-configurations popup's rows on a hand-made template.
class UserConfigListViewTest : public DealerGarageViewTest {
protected:
    void SetUp() override
    {
        DealerGarageViewTest::SetUp();
        Engine::GameObject* object = MakeRect("UserConfigListView", MakeUiRoot());
        list = object->AddComponent<UserConfigListBehavior>();
        container = MakeRect("ConfigList", object);
        Engine::GameObject* row = MakeRect("Row", container);
        WidgetUtility::SetHeight(row, 50.0f);
        // The order in which the children are made matters: five texts take places 0 to 4 and the
        // marker 5, so the two icon buttons land on 6 and 7, where the test looks for them.
        for (const char* text : {"ConfigName", "ConfigDate", "ModelName", "DealerName", "Price"}) {
            MakeRect(text, row)->AddComponent<UI::Text>();
        }
        MakeRect("DealerConfigMarker", row)->AddComponent<UI::Image>();
        for (const char* name : {"DownloadButton", "DeleteButton"}) {
            Engine::GameObject* button = MakeRect(name, row);
            button->AddComponent<UI::Image>();
            button->AddComponent<UI::Button>();
            button->AddComponent<SmallIconButtonBehavior>();
        }
        MakeRect("InputButton", row)->AddComponent<UI::Button>();
        MakeRect("Separator", row)->AddComponent<UI::Image>();
        row->SetActive(false);
        list->ConfigList = Engine::Ref<Engine::GameObject>(container);
        list->ConfigItemTemplate = Engine::Ref<Engine::GameObject>(row);
        list->OnBikeSelected = [this](const std::string&, int aSlot, bool aMissing) {
            selected.emplace_back(aSlot, aMissing);
        };
        list->OnConfigDelete = [this](int aSlot, int aPosition) { deletes.emplace_back(aSlot, aPosition); };
        list->OnConfigDownload = [this](int aSlot) { downloads.push_back(aSlot); };
        Step();
    }

    // The name counts from one while the slot counts from zero, so slot 8 is BIKE 9.
    static Row More(int aSlot, bool aMissing, const std::string& aDealer = "")
    {
        return Row(aSlot, "", "BIKE " + std::to_string(aSlot + 1), "Vintaro 700", "", "", "1.000 EUR", false, 0,
                   aDealer, aMissing, "VN700");
    }

    Engine::GameObject* RowAt(int aPosition) const
    {
        // Looks the row up anew on each call. Removing an item rebuilds the rows, so a pointer
        // kept from before must not be used afterwards.
        return list->GetConfigs()[static_cast<std::size_t>(aPosition)].ListItem.Get();
    }

    // The row's buttons by their place: both are renamed by their ids.
    UI::Button* ButtonOf(int aPosition, int aChild) const
    {
        Engine::Transform* child = RowAt(aPosition)->GetTransform()->GetChild(aChild);
        return child->GetGameObject()->GetComponent<UI::Button>();
    }

    UserConfigListBehavior* list = nullptr;
    Engine::GameObject* container = nullptr;
    std::vector<std::pair<int, bool>> selected;
    std::vector<std::pair<int, int>> deletes;
    std::vector<int> downloads;
};

TEST_F(UserConfigListViewTest, OnlyRowsWithoutTheirBikeOfferDownloadAndDeleteAndDeleteReportsTheCurrentPosition)
{
    // The slots 8, 9 and 11 differ from the positions 0, 1 and 2 on purpose, so a callback that
    // mixes up the two cannot pass.
    list->PopulateConfigs({More(8, false, "Hendl Motorrad"), More(9, true), More(11, true)});
    ASSERT_EQ(list->GetListItemsCount(), 3);
    constexpr int kDownload = 6;
    constexpr int kDelete = 7;
    EXPECT_FALSE(ButtonOf(0, kDownload)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(ButtonOf(0, kDelete)->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(WidgetUtility::FindChild(RowAt(0), "DealerConfigMarker")->IsActiveSelf());
    EXPECT_FALSE(WidgetUtility::FindChild(RowAt(1), "DealerConfigMarker")->IsActiveSelf());
    EXPECT_TRUE(ButtonOf(1, kDownload)->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(WidgetUtility::FindChild(RowAt(1), "Separator")->IsActiveSelf());
    EXPECT_FALSE(WidgetUtility::FindChild(RowAt(2), "Separator")->IsActiveSelf()) << "none under the last row";

    WidgetUtility::FindChildComponent<UI::Button>(RowAt(0), "InputButton")->Press();
    WidgetUtility::FindChildComponent<UI::Button>(RowAt(1), "InputButton")->Press();
    // A row without its bike can still be selected; the flag tells the receiver which kind it was.
    EXPECT_EQ(selected, (std::vector<std::pair<int, bool>>{{8, false}, {9, true}}));
    ButtonOf(2, kDownload)->Press();
    ButtonOf(2, kDelete)->Press();
    EXPECT_EQ(downloads, (std::vector<int>{11}));
    EXPECT_EQ(deletes, (std::vector<std::pair<int, int>>{{11, 2}}));

    // After a removal the list is built anew: the former third row now
    // reports its new position.
    list->RemoveListItem(0);
    // Position 7 is past the end of the two remaining rows, and the call must leave them alone.
    list->RemoveListItem(7);
    ASSERT_EQ(list->GetListItemsCount(), 2);
    // No frame is stepped after the removal, so the old rows must have left the container by the
    // time the call returns.
    EXPECT_EQ(container->GetTransform()->GetChildCount(), 3) << "the template and two rows";
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(RowAt(1))->GetAnchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(container), 100.0f);
    ButtonOf(1, kDelete)->Press();
    EXPECT_EQ(deletes.back(), (std::pair<int, int>{11, 1}));
}

} // namespace

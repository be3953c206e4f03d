// The list-mode overview's geometry and events, on rows of fixed heights.

#include "tests/src/shared/SharedFixture.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/components/BasicOverviewMenuBehavior.h"
#include "src/configurator/components/CategoryListItem.h"
#include "src/configurator/components/CategoryListItemLevelOne.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

namespace SharedTest {
namespace {

// Rows of the heights the geometry example uses.
class CategoryRow : public Engine::ComponentT<CategoryRow, CategoryListItem> {
public:
    // A category row takes up 90 units in the expected positions: this height of 40 and 50 more.
    int ItemHeight() override { return 40; }
};
class PartRow : public Engine::ComponentT<PartRow, CategoryListItemLevelOne> {
public:
    // A part row takes up 55 units: this height of 30 and 25 more.
    int ItemHeight() override { return 30; }
};

using Overview = BasicOverviewMenuBehavior;

// Builds the menu by hand from a view, a content node and two row templates, without a loaded
// prefab. The menu's callbacks write short texts into one list, so a test can check which events
// came and in which order.
class BasicOverviewMenuTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        // Registered, so that a copy's label references are remapped to its own labels.
        Engine::ComponentRegistry::Register<CategoryRow>("TestCategoryRow");
        Engine::ComponentRegistry::Register<PartRow>("TestPartRow");
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* view = Engine::GameObject::Create("Overview");
        view->AddComponent<UI::RectTransform>()->SetParent(ui->GetTransform(), false);
        Engine::GameObject* content = Engine::GameObject::Create("Content");
        content->AddComponent<UI::RectTransform>()->SetParent(view->GetTransform(), false);
        menu = view->AddComponent<Overview>();
        menu->ContentList = Engine::Ref<Engine::GameObject>(content);
        menu->ButtonTemplate = Engine::Ref<Engine::GameObject>(Template<CategoryRow>("CategoryRow", view));
        menu->SubButtonTemplate = Engine::Ref<Engine::GameObject>(Template<PartRow>("PartRow", view));
        // The part types and the last flag are left out of the text; key and index are enough to
        // tell the selections apart.
        menu->OnCategorySelected = [this](const std::string& aKey, const std::vector<std::string>&, int aIndex, bool) {
            events.push_back("selected " + aKey + " " + std::to_string(aIndex));
        };
        menu->OnShowColorOptions = [this](bool aShow) { events.push_back(aShow ? "colours on" : "colours off"); };
        menu->OnColorCategoryChanged = [this] { events.push_back("colour category"); };
        menu->OnDeselectCategory = [this] { events.push_back("deselect"); };
        menu->OnPartClick = [this](const std::string& aId, bool aAdded) {
            events.push_back("part " + aId + (aAdded ? " added" : ""));
        };
    }

    // Makes a row with a label and, for part rows, a price. The label exists before the component
    // so that the reference can be set at once.
    template <class Row>
    Engine::GameObject* Template(const char* aName, Engine::GameObject* aParent)
    {
        Engine::GameObject* row = Engine::GameObject::Create(aName);
        row->AddComponent<UI::RectTransform>()->SetParent(aParent->GetTransform(), false);
        Engine::GameObject* label = Engine::GameObject::Create("Label");
        label->AddComponent<UI::RectTransform>()->SetParent(row->GetTransform(), false);
        auto* text = label->AddComponent<UI::Text>();
        text->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        Row* component = row->AddComponent<Row>();
        component->labelName = Engine::Ref<UI::Text>(text);
        // Decided at compile time: for a category row this branch is not instantiated, so that row
        // type needs no labelPrice member.
        if constexpr (std::is_base_of_v<CategoryListItemLevelOne, Row>) {
            Engine::GameObject* price = Engine::GameObject::Create("Price");
            price->AddComponent<UI::RectTransform>()->SetParent(row->GetTransform(), false);
            component->labelPrice = Engine::Ref<UI::Text>(price->AddComponent<UI::Text>());
        }
        // The template itself must not show up in the list. ShownParts() depends on this flag too,
        // as it counts the rows that are active.
        row->SetActive(false);
        return row;
    }

    static std::shared_ptr<PartVO> Part(const std::string& aId, float aPrice, bool aDefault = false)
    {
        auto part = std::make_shared<PartVO>();
        part->ID = aId;
        part->Name = aId;
        part->Price = aPrice;
        part->DefaultPart = aDefault;
        return part;
    }

    // [select, colour, bundles, A with 3 parts, B with 2 parts]
    void Fill(int aInitial = 0)
    {
        // Entry 0 has a key and nothing else, and it gets no visible row. The number after the
        // name is the count shown in the title, so "Comfort" with 3 reads "COMFORT (3)". Colour
        // and bundles carry a count but no parts of their own.
        std::vector<Overview::CategoryData> entries(5);
        entries[0].categoryKey = "select";
        entries[1] = {"colour", "Colour", 4, false, {}, {}};
        entries[2] = {"bundles", "Packs", 2, false, {}, {}};
        entries[3] = {"A", "Comfort", 3, false, {"seat"}, {Part("A1", 10), Part("A2", 0), Part("A3", 5, true)}};
        entries[4] = {"B", "Luggage", 2, false, {"bag"}, {Part("B1", 20), Part("B2", 30)}};
        menu->SetData(entries, aInitial);
    }

    static float Y(const Overview::ButtonItem& aItem)
    {
        return aItem.component->GetGameObject()->GetComponent<UI::RectTransform>()->GetAnchoredPosition().y;
    }
    // Entries without a component are skipped, so the result is one shorter than the entries:
    // position 0 here belongs to entry 1, the colour row.
    std::vector<float> RowPositions() const
    {
        std::vector<float> ys;
        for (const auto& item : menu->GetButtons()) {
            if (item.component) {
                ys.push_back(Y(item));
            }
        }
        return ys;
    }
    // Rows of closed categories stay in the list but are inactive, so the active flag tells which
    // parts are open.
    std::vector<float> ShownParts() const
    {
        std::vector<float> ys;
        for (const auto& item : menu->GetSubButtons()) {
            if (item.component->GetGameObject()->IsActiveSelf()) {
                ys.push_back(Y(item));
            }
        }
        return ys;
    }
    glm::vec2 Content() const { return menu->ContentList->GetComponent<UI::RectTransform>()->GetAnchoredPosition(); }
    float ContentHeight() const { return menu->ContentList->GetComponent<UI::RectTransform>()->GetSizeDelta().y; }

    // Borrowed from the view's game object, which holds the component.
    Overview* menu = nullptr;
    std::vector<std::string> events;
};

TEST_F(BasicOverviewMenuTest, OpeningACategoryMovesTheRowsBelowIt)
{
    Fill();
    // Four visible rows, 90 apart, make the content 4 x 90 = 360 high.
    EXPECT_EQ(RowPositions(), (std::vector<float>{0, -90, -180, -270}));
    EXPECT_TRUE(ShownParts().empty());
    EXPECT_FLOAT_EQ(ContentHeight(), 360.0f);
    EXPECT_EQ(menu->GetButtons()[3].component->labelName->GetText(), "COMFORT (3)");
    EXPECT_TRUE(events.empty());

    menu->ChangeCategory(3, false);
    // Category A sits at -180, so its parts start at -180 - 90 = -270 and follow 55 apart. Three
    // parts push the last category down by 3 x 55 = 165, from -270 to -435, and the height grows
    // from 360 to 525. The content moves up by 180, which brings the opened row to the top.
    EXPECT_EQ(ShownParts(), (std::vector<float>{-270, -325, -380}));
    EXPECT_EQ(RowPositions(), (std::vector<float>{0, -90, -180, -435}));
    EXPECT_FLOAT_EQ(ContentHeight(), 525.0f);
    EXPECT_EQ(Content(), glm::vec2(0.0f, 180.0f));
    EXPECT_EQ(events, (std::vector<std::string>{"colours off", "selected A 3"}));

    // Another category closes the first; a second tap closes it with a deselect only.
    events.clear();
    menu->ChangeCategory(4, false);
    // The first category's parts no longer take up space: B is back at -270, and its own two parts
    // start 90 below it.
    EXPECT_EQ(ShownParts(), (std::vector<float>{-360, -415}));
    EXPECT_EQ(RowPositions(), (std::vector<float>{0, -90, -180, -270}));
    EXPECT_FALSE(menu->GetButtons()[3].isSelected);
    events.clear();
    menu->ChangeCategory(4, false);
    EXPECT_EQ(events, (std::vector<std::string>{"deselect"}));
    EXPECT_TRUE(ShownParts().empty());
    EXPECT_EQ(Content(), glm::vec2(0.0f, 360.0f));
}

TEST_F(BasicOverviewMenuTest, TheColourEntryShowsTheColourBarInstead)
{
    for (const bool colourPanel : {true, false}) {
        // The flag decides whether entry 1 is special. With a colour panel the category change is
        // announced before the bar is shown, and no selection is sent; without one it is selected
        // like any other category.
        menu->HasColorPanel = colourPanel;
        Fill();
        events.clear();
        menu->ChangeCategory(1, false);
        EXPECT_EQ(events, colourPanel ? (std::vector<std::string>{"colour category", "colours on"})
                                      : (std::vector<std::string>{"selected colour 1"}));
    }
}

TEST_F(BasicOverviewMenuTest, SetCategoryAlwaysOpensAndEntryZeroToggles)
{
    Fill();
    // The second call must not close the category again, which is where SetCategory() differs from
    // ChangeCategory().
    menu->SetCategory(3);
    menu->SetCategory(3);
    EXPECT_TRUE(menu->GetButtons()[3].isSelected);
    EXPECT_EQ(menu->GetCurrentCategoryIndex(), 3);
    // SetData opened the invisible entry 0; each reset toggles it, closing every category.
    events.clear();
    menu->Reset();
    EXPECT_EQ(events, (std::vector<std::string>{"deselect"}));
    EXPECT_TRUE(ShownParts().empty());
    events.clear();
    // Everything is closed by now, so no category is left to deselect and no event may follow.
    menu->SetCategory(0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(menu->GetCategoryIndex("B"), 4);
    // An unknown key gives the number of entries, one past the last index. Looking up that index
    // gives null, as the last line checks, so a caller must test the result before using it.
    EXPECT_EQ(menu->GetCategoryIndex("nothing"), 5);
    EXPECT_EQ(*menu->GetCategoryPartTypes("A"), (std::vector<std::string>{"seat"}));
    EXPECT_EQ(menu->GetCategoryPartTypes("nothing"), nullptr);
    EXPECT_EQ(menu->GetCategoryButtonItemByIndex(5), nullptr);
}

TEST_F(BasicOverviewMenuTest, PartRowsShowPricesAndTheirAddedMarks)
{
    Fill(3);
    EXPECT_TRUE(events.empty());
    // Held by reference, so the marks set by HandleConfigChanged() further down are seen through
    // it.
    const auto& parts = menu->GetSubButtons();
    const auto price = [&parts](std::size_t aIndex) {
        // The cast holds because part rows are copies of the SubButtonTemplate, whose component is
        // a PartRow.
        return static_cast<CategoryListItemLevelOne*>(parts[aIndex].component.Get());
    };
    // A part priced 0 shows "N/A"; a standard part has no price text: "NA".
    EXPECT_EQ(price(0)->labelPrice->GetText(), "10.00");
    EXPECT_EQ(price(1)->labelPrice->GetText(), "N/A");
    // A3 does have a price of 5, but being a standard part takes precedence over it.
    EXPECT_EQ(price(2)->labelPrice->GetText(), "NA");
    // The initial selection opens its category without an event.
    EXPECT_EQ(ShownParts(), (std::vector<float>{-270, -325, -380}));
    // The first list names the categories to mark, the second the parts that are in the
    // configuration. Just A2 is marked among the parts, and the category's button is marked with
    // it.
    menu->HandleConfigChanged({"A"}, {Part("A2", 0)});
    EXPECT_TRUE(parts[1].isAdded);
    EXPECT_FALSE(parts[0].isAdded);
    EXPECT_TRUE(menu->GetButtons()[3].isAdded);
    // A different answer from the button's isAdded flag, which is true here; the two are not
    // interchangeable.
    EXPECT_FALSE(menu->IsCategoryAdded("A"));
    // Being added makes a category's label bold, while a part's label keeps its normal style.
    EXPECT_EQ(parts[1].component->labelName->GetFontStyle(), UI::FontStyle::Normal);
    EXPECT_EQ(menu->GetButtons()[3].component->labelName->GetFontStyle(), UI::FontStyle::Bold);
}

} // namespace
} // namespace SharedTest

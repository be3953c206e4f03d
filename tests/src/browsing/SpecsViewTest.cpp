// The specifications on their view template: the two-column split, the
// nested chapters that move when one opens or closes, the title that keeps
// the bike's name, the feed arriving while shown and the ways back.

#include "tests/src/shared/MediatorFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/browsing/SpecsViewMediator.h"
#include "src/browsing/components/SpecsViewBehavior.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/shared/widgets/WidgetUtility.h"

#include <algorithm>

namespace SharedTest {
namespace {

using Bikeloft::SpecsViewMediator;

// Checks the split rule on row counts alone; the content heights tested further down follow from
// the same rule.
TEST(SpecsViewRules, TheLeftColumnTakesHalfPlusOneRowsAndValuesGoOneToALine)
{
    struct Case {
        int rows;
        std::string columns; // per row: L or R and its line
    };
    const Case cases[] = {
        {0, ""}, {1, "L0"}, {2, "L0 L1"}, {4, "L0 L1 L2 R0"}, {5, "L0 L1 L2 R0 R1"}, {6, "L0 L1 L2 L3 R0 R1"},
    };
    for (const Case& c : cases) {
        std::string columns;
        for (int i = 0; i < c.rows; ++i) {
            // The left column takes rows / 2 + 1 rows, with whole-number division: 5 rows give 3
            // left and 2 right, 6 give 4 and 2. With 1 or 2 rows everything stays on the left.
            // Lines restart at 0 in the right column.
            const SpecsViewMediator::Place place = SpecsViewMediator::PlaceOfRow(i, c.rows);
            columns += (i ? " " : "") + std::string(place.right ? "R" : "L") + std::to_string(place.line);
        }
        EXPECT_EQ(columns, c.columns) << c.rows << " rows";
    }
    // Line breaks stand only between values, so a single value has none at its end and an empty
    // list gives an empty text.
    EXPECT_EQ(SpecsViewMediator::JoinValues({"A", "B"}), "A\nB");
    EXPECT_EQ(SpecsViewMediator::JoinValues({"A"}), "A");
    EXPECT_EQ(SpecsViewMediator::JoinValues({}), "");
}

// The model starts without chapters, as before its feed arrives; a test adds them with Chapter()
// before or after opening the view.
class SpecsViewTest : public MediatorFixture<SpecsViewMediator> {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        Step();
        // The proxy is kept because one test loads a second language into it. The {0} marks where
        // the bike's name goes.
        texts = AddLocalization({{"APP_SPECS_TITLE", "Specifications: {0}"}});
        ConfiguratorCommands::RegisterProxy(*facade);
        model = std::make_shared<ModelVO>();
        model->Code = "VN1250";
        model->ModelDetails = std::make_shared<ModelDetailsVO>();
        model->ModelDetails->ProductName = "Vintaro 1250 Cruiser";
        facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME)->SetCurrentModelData(model);
        RegisterMediatorUnderTest();
    }

    // Adds to the end of the model's list, so call order is chapter order. The view does not
    // notice this by itself: it needs a State() call or a feed note afterwards.
    void Chapter(const std::string& aTitle, const std::vector<std::pair<std::string, std::vector<std::string>>>& aRows)
    {
        auto chapter = std::make_shared<ModelSpecsVO>();
        chapter->Description = aTitle;
        for (const auto& [label, values] : aRows) {
            auto row = std::make_shared<ModelSpecsItemVO>();
            row->Label = label;
            row->Values = values;
            chapter->Specs.push_back(row);
        }
        model->Specs.push_back(chapter);
    }

    void State(const std::string& aSubState)
    {
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>("BikeSelect", aSubState));
        Step(2);
    }

    SpecsViewBehavior* View() const { return mediator->GetView(); }
    // The index is not range-checked, so assert the number of chapters before using it.
    Engine::GameObject* ChapterObject(int aIndex) const
    {
        return View()->GetChapters()[static_cast<std::size_t>(aIndex)].gameObject.Get();
    }
    // World coordinates make chapters comparable whatever their parents are. A larger value is
    // higher on the screen, so a chapter that rises gives a positive difference.
    static float Top(Engine::GameObject* aObject) { return WidgetUtility::RectOf(aObject)->GetWorldCorners()[1].y; }

    // The rows of a chapter as "label=value" per column, top to bottom.
    std::string Column(int aChapter, bool aRight) const
    {
        // Rows are gathered with their position and sorted, so the text reflects what is seen and
        // not the order of the children.
        std::vector<std::pair<float, std::string>> rows;
        Engine::Transform* container = ChapterObject(aChapter)->GetTransform()->Find("ChapterContent/SpecsContainer");
        for (int i = 0; i < container->GetChildCount(); ++i) {
            Engine::GameObject* row = container->GetChild(i)->GetGameObject();
            UI::RectTransform* rect = WidgetUtility::RectOf(row);
            // The column is read from the anchor: above 0.5 is the right one. Rows of the other
            // column are skipped.
            if ((rect->GetAnchorMin().x > 0.5f) != aRight) {
                continue;
            }
            const auto text = [row](const char* aPath) {
                return WidgetUtility::FindChildComponent<UI::Text>(row, aPath)->GetText();
            };
            // Positions decrease downwards, so the negated value sorts the topmost row first.
            rows.emplace_back(-rect->GetAnchoredPosition().y, text("LeftSideLabel") + "=" + text("RightSideLabel"));
        }
        std::sort(rows.begin(), rows.end());
        std::string out;
        for (const auto& [y, text] : rows) {
            out += (out.empty() ? "" : ", ") + text;
        }
        return out;
    }

    LocalizationProxy* texts = nullptr;
    std::shared_ptr<ModelVO> model;
};

// Opens three chapters of 3, 2 and 0 rows, then closes the first. All sizes are expressed in the
// view's own row and head heights, so a change of the template's measures does not break the test.
TEST_F(SpecsViewTest, TheFirstChapterOpensInTwoColumnsAndClosingItLiftsTheNext)
{
    Chapter("Engine", {{"Displacement", {"1250 cc"}}, {"Power", {"92 kW", "125 hp"}}, {"Torque", {"157 Nm"}}});
    Chapter("Chassis", {{"Frame", {"Steel"}}, {"Brakes", {}}});
    Chapter("Empty", {});
    State("BikeSpecs");
    ASSERT_TRUE(View());
    EXPECT_EQ(TextAt("UI/SpecsView/Title"), "Specifications: Vintaro 1250 Cruiser");
    ASSERT_EQ(View()->GetChapters().size(), 3u);
    const float row = View()->GetRowHeight();
    const float head = View()->GetChapterHeight();
    EXPECT_EQ(Column(0, false), "Displacement=1250 cc, Power=92 kW\n125 hp");
    EXPECT_EQ(Column(0, true), "Torque=157 Nm");
    // Two rows give 2 / 2 + 1 = 2 on the left and none on the right. A row without values keeps
    // its label with nothing after it.
    EXPECT_EQ(Column(1, false), "Frame=Steel, Brakes=");
    // Content heights: half + 1 rows, one row also for a chapter without rows.
    EXPECT_FLOAT_EQ(View()->GetChapters()[0].contentHeight, 2 * row);
    EXPECT_FLOAT_EQ(View()->GetChapters()[1].contentHeight, 2 * row);
    // No rows still give 0 / 2 + 1 = 1 line of height.
    EXPECT_FLOAT_EQ(View()->GetChapters()[2].contentHeight, row);
    EXPECT_TRUE(View()->GetChapters()[0].open);
    EXPECT_FALSE(View()->GetChapters()[1].open);
    // The list is as high as three heads plus the content of the open chapter only.
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(Find("UI/SpecsView/Specs/Chapters")), 3 * head + 2 * row);
    // The left column's last row has no line under it; the right column's keep theirs.
    Engine::Transform* rows = ChapterObject(0)->GetTransform()->Find("ChapterContent/SpecsContainer");
    int separators = 0;
    for (int i = 0; i < rows->GetChildCount(); ++i) {
        separators += rows->GetChild(i)->Find("Separator")->GetGameObject()->IsActiveSelf() ? 1 : 0;
    }
    // Of the three rows, Power is last on the left and loses its line; Displacement and Torque
    // keep theirs, which makes 2.
    EXPECT_EQ(separators, 2);
    // An open chapter has a faint background with alpha 20 / 255, about 0.078; once closed it is
    // fully transparent.
    EXPECT_NEAR(WidgetUtility::FindChildComponent<UI::Image>(ChapterObject(0), "Background")->GetColor().a,
                20.0f / 255.0f, 1e-4);

    // Taken before closing, since only the difference shows the move. No frame is stepped in
    // between, so the chapters below must already have moved when CollapseChapter() returns.
    const float before = Top(ChapterObject(1));
    recorder->Clear();
    View()->CollapseChapter(0);
    EXPECT_NEAR(Top(ChapterObject(1)) - before, 2 * row, 0.01f) << "the next chapter rises by the rows";
    EXPECT_FLOAT_EQ(WidgetUtility::FindChildComponent<UI::Image>(ChapterObject(0), "Background")->GetColor().a, 0);
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(Find("UI/SpecsView/Specs/Chapters")), 3 * head);
    EXPECT_EQ(recorder->Count("CoreNotes.PlaySound"), 1);
    EXPECT_TRUE(WidgetUtility::FindChild(ChapterObject(2), "BottomSeparator")->IsActiveSelf())
        << "the last closes the list";
}

// Opens the view on a model without chapters, then lets the data, a new language and the two ways
// out follow while it is shown.
TEST_F(SpecsViewTest, TheFeedFillsTheShownViewAndANewLocaleKeepsTheBikeInTheTitle)
{
    State("BikeSpecs");
    ASSERT_TRUE(View());
    EXPECT_TRUE(View()->GetChapters().empty()) << "the feed is not in yet";
    Chapter("Engine", {{"Displacement", {"1250 cc"}}});
    // The rows must be in the model before this note, as the note names only the kind of feed and
    // the view is filled from the model.
    facade->SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::SPECIFICATIONS);
    EXPECT_EQ(View()->GetChapters().size(), 1u);
    EXPECT_EQ(TextAt("UI/SpecsView/Title"), "Specifications: Vintaro 1250 Cruiser");

    // The new text is loaded first and announced afterwards, so that the title finds it. The
    // bike's name has to be filled in again, because the new text brings only its {0} mark.
    texts->OnLocaleDataLoaded("de", FeedTypes::LOCALE,
                              R"([{"name": "APP_SPECS_TITLE", "value": "Technische Daten: {0}"}])");
    facade->SendNotification(LocalizationNotes::LOCALE_UPDATED, std::string("de"));
    EXPECT_EQ(TextAt("UI/SpecsView/Title"), "Technische Daten: Vintaro 1250 Cruiser");

    recorder->Clear();
    ASSERT_TRUE(driver->Click("UI/SpecsView/close")) << driver->GetLastError();
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK,
                             std::make_shared<Bikeloft::AppStateVO>("BikeSelect", "BikeSpecs"));
    // The close button and the go-back note each send one request, and both lead to bike select,
    // hence two equal lines.
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              (std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|BikeSelect:default",
                                        "Bikeloft.RequestApplicationStateChange|BikeSelect:default"}));
}

} // namespace
} // namespace SharedTest

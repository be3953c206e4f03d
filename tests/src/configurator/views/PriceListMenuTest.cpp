// The price list on its template: rows, the total under its switches, the
// dropped incomplete bundle, the ABS switch and the tutorials.

#include "tests/src/shared/SharedFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelColorDetailsVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelPriceDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ModelVersionVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/components/PriceListMenuBehavior.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"

#include <unistd.h>

#include <fstream>

namespace SharedTest {
namespace {

namespace fs = std::filesystem;
using Toggle = ToggleButtonBehavior;

// Name is derived from the ID, so "SEAT" is called "SEAT part". DefaultPart keeps its initial
// value; a caller that wants a standard part sets it afterwards.
std::shared_ptr<PartVO> Part(const std::string& aId, float aPrice, const std::string& aType = "luggage")
{
    auto part = std::make_shared<PartVO>();
    part->ID = aId;
    part->Name = aId + " part";
    part->PartType = aType;
    part->Price = aPrice;
    return part;
}

// Keeps a live panel beside one model and one configuration. The configuration starts without
// bundle or parts, so a test fills it first and then calls Refresh to build rows and labels from
// it. The four panel callbacks write into the single events list, which lets a test check both
// what was reported and in which order.
class PriceListMenuTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        // Tall enough for every row of the fixtures to take taps.
        Engine::Screen::SetSize(1000, 1500);
        // The process id keeps test processes running side by side out of each other's folder. A
        // folder left by an earlier run with the same id is removed before the new one is made.
        _data = fs::temp_directory_path() / ("bikeloft-pricelist-" + std::to_string(::getpid()));
        fs::remove_all(_data);
        fs::create_directories(_data);
        Engine::Application::SetPersistentDataPath(_data.string());
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/PriceListMenu");
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown, so TearDown has to cope with a missing panel, model and configuration.
        ASSERT_TRUE(original);
        Engine::GameObject* object = Engine::Instantiate(original, ui->GetTransform());
        // The paths used by Row, Total and Tap begin with "UI/PriceListMenu", so the instance must
        // carry exactly this name.
        object->SetName("PriceListMenu");
        panel = object->GetComponent<PriceListMenuBehavior>();
        ASSERT_TRUE(panel);
        panel->OnSelectionChanged = [this](const std::string& aId) { events.push_back("changed " + aId); };
        panel->OnDeleteItem = [this](const std::shared_ptr<PartVO>& aPart) { events.push_back("delete " + aPart->ID); };
        panel->OnPartItemClicked = [this](const std::shared_ptr<PartVO>& aPart) {
            events.push_back("part " + aPart->ID);
        };
        panel->OnClick = [this](const std::string& aId) { events.push_back("click " + aId); };
        Step();

        model = std::make_shared<ModelVO>();
        model->Code = "VN900";
        model->PriceDetails = std::make_shared<ModelPriceDetailsVO>();
        model->PriceDetails->FirstCurrencyPrice = 10000.0f;
        model->PriceDetails->Description = "Prices without delivery.";
        auto black = std::make_shared<ModelColorDetailsVO>();
        black->Key = "BLK";
        black->Name = "Midnight black";
        model->ColorDetails = {black};
        model->DefaultModelColor = "BLK";
        bundle = std::make_shared<ModelAccessoryBundleVO>();
        bundle->ID = "TOUR";
        bundle->Name = "Touring pack";
        bundle->Price = 500.0f;
        // The parts add up to 250 + 187.5 + 200 = 637.5, not to the bundle's 500. A total
        // therefore shows which of the two was counted.
        bundle->Parts = {Part("BAG", 250.0f), Part("HLD", 187.5f), Part("SCR", 200.0f, "screen")};
        model->Bundles = {bundle};

        config = std::make_shared<ModelConfigVO>();
        config->ModelData = model;
        config->ModelCode = "VN900";
        config->ModelColor = "BLK";
    }

    void TearDown() override
    {
        // The panel belongs to the scene, not to the test, so the raw pointer is dropped before
        // the base fixture tears down.
        panel = nullptr;
        SharedFixture::TearDown();
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up cannot fail the
        // test.
        fs::remove_all(_data, ignored);
    }

    // The bundle with its entry and parts, a standard part and two added parts.
    void AddBundleAndParts()
    {
        config->Bundle = bundle;
        // The list is assigned, not extended, so calling this again restores the same seven
        // entries. The bundle's own entry comes first, and its parts are the very objects held in
        // bundle->Parts.
        config->Parts = {bundle->GetBundlePart(), bundle->Parts[0], bundle->Parts[1], bundle->Parts[2]};
        auto standard = Part("STD", 99.0f, "seat");
        // This flag keeps the part out of the rows and out of the total, although it has a price
        // of 99.
        standard->DefaultPart = true;
        config->Parts.push_back(standard);
        config->Parts.push_back(Part("SEAT", 120.0f, "seat"));
        // A price of zero stands for "no price": the row shows "N/A" and the total does not
        // change.
        config->Parts.push_back(Part("GRIP", 0.0f, "grips"));
    }

    // Joins object name and part ID, as in "Item_4 SEAT", so one comparison covers the numbering,
    // the order and the part behind each row.
    std::vector<std::string> RowNames() const
    {
        std::vector<std::string> names;
        for (const auto& item : panel->GetPartItems()) {
            names.push_back(item.gameObject->GetName() + " " + item.partVO->ID);
        }
        return names;
    }

    std::string Row(int aIndex, const std::string& aPath) const
    {
        return TextAt("UI/PriceListMenu/Scroll/ItemList/Item_" + std::to_string(aIndex) + "/" + aPath);
    }

    std::string Total() const { return TextAt("UI/PriceListMenu/ConfigInfo/PriceLabel"); }

    // Sets the row's switch directly instead of tapping it, so the row need not be within reach of
    // a tap. The index is not checked and must name an existing row.
    void SwitchRow(int aIndex, bool aOn)
    {
        panel->GetPartItems()[static_cast<std::size_t>(aIndex)].onOffButton->SetIsOn(aOn);
    }

    // Goes through the driver, so the button has to be visible and reachable. The assertions leave
    // only this helper; after a failure the calling test still carries on.
    void Tap(Toggle* aToggle)
    {
        ASSERT_TRUE(aToggle);
        const std::string path = "UI/PriceListMenu/ToggleButtons/" + aToggle->GetGameObject()->GetName();
        ASSERT_TRUE(driver->Click(path + "/InputAreaButton")) << driver->GetLastError();
    }

    fs::path _data;
    PriceListMenuBehavior* panel = nullptr;
    std::shared_ptr<ModelVO> model;
    std::shared_ptr<ModelAccessoryBundleVO> bundle;
    std::shared_ptr<ModelConfigVO> config;
    std::vector<std::string> events;
};

TEST_F(PriceListMenuTest, ACompleteBundleListsItselfThenItsPartsThenTheOtherParts)
{
    AddBundleAndParts();
    panel->Refresh(config);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Item_0 TOUR", "Item_1 BAG", "Item_2 HLD", "Item_3 SCR",
                                                    "Item_4 SEAT", "Item_5 GRIP"}));
    // Only the bundle's own entry carries the flag; a part that belongs to the bundle is an
    // ordinary row in this respect.
    EXPECT_TRUE(panel->GetPartItems()[0].isBundlePart);
    EXPECT_FALSE(panel->GetPartItems()[1].isBundlePart);
    EXPECT_EQ(Row(0, "PartDescription/NameLabel"), "Touring pack");
    EXPECT_EQ(Row(0, "PartDescription/PriceLabel"), "500.00");
    // The bundle's parts come under it without a price of their own.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Row(i, "PartDescription/PriceLabel"), "") << i;
    }
    EXPECT_EQ(Row(4, "PartDescription/PriceLabel"), "120.00");
    EXPECT_EQ(Row(4, "PartDescription/PartNumberLabel"), "SEAT");
    EXPECT_EQ(Row(5, "PartDescription/PriceLabel"), "N/A");
    // The bundle entry has no picture of its own to show, so its image is fully transparent.
    EXPECT_EQ(Find("UI/PriceListMenu/Scroll/ItemList/Item_0/PartMaskedImage/PartImage")
                  ->GetComponent<UI::Image>()
                  ->GetColor()
                  .a,
              0.0f);
    // Rows stack from the top at the template's height; the disclaimer closes the list.
    for (int i = 0; i < 6; ++i) {
        const auto* rect =
            Find("UI/PriceListMenu/Scroll/ItemList/Item_" + std::to_string(i))->GetComponent<UI::RectTransform>();
        // Positions count downwards from the top edge: row 0 is at 0, row 3 at -330, row 5 at
        // -550.
        EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, -110.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(rect->GetRect().height, 110.0f) << i;
    }
    const auto* list = Find("UI/PriceListMenu/Scroll/ItemList")->GetComponent<UI::RectTransform>();
    // Six rows of 110 make 660, and the disclaimer below them adds 90, giving 750.
    EXPECT_FLOAT_EQ(list->GetRect().height, 90.0f + 660.0f);
    // Six rows but five parts: the bundle's entry is not counted, while its three parts, the seat
    // and the unpriced grips are.
    EXPECT_EQ(TextAt("UI/PriceListMenu/ConfigInfo/PartCount"), "5");
    // The configuration holds only the key "BLK"; the label shows the name of the matching colour
    // in capitals.
    EXPECT_EQ(TextAt("UI/PriceListMenu/BikeInfo/BikeColor"), "MIDNIGHT BLACK");
    // Bike, the bundle once, the seat; the standard part and the unpriced grips add nothing.
    EXPECT_EQ(Total(), "10620.00");
}

TEST_F(PriceListMenuTest, OnlyOrdinaryRowsLeaveTheTotalWhenSwitchedOff)
{
    struct Case {
        int row;
        const char* total;
    };
    // Row 0 is the bundle, row 2 one of its parts, row 4 the seat and row 5 the grips. Only the
    // seat changes the sum, 10620 - 120 = 10500: the bundle keeps its price even when switched
    // off, its parts have none of their own and the grips cost nothing.
    const Case cases[] = {{0, "10620.00"}, {2, "10620.00"}, {4, "10500.00"}, {5, "10620.00"}};
    for (const Case& c : cases) {
        AddBundleAndParts();
        panel->Refresh(config);
        // Switching the previous case's row back on also reported a change, so the list is emptied
        // before the one expected event is checked.
        events.clear();
        SwitchRow(c.row, false);
        EXPECT_EQ(Total(), c.total) << "row " << c.row;
        EXPECT_EQ(events, (std::vector<std::string>{"changed toggle"})) << "row " << c.row;
        // This reference is read again after the row is switched back on, so it relies on a switch
        // updating the row in place and not rebuilding the list.
        const auto& item = panel->GetPartItems()[static_cast<std::size_t>(c.row)];
        // A row that is off swaps its description for the excluded one and shows its picture at
        // half strength.
        EXPECT_FALSE(item.description->IsActiveSelf());
        EXPECT_TRUE(item.partExcludedDescription->IsActiveSelf());
        EXPECT_FLOAT_EQ(item.partImg->GetColor().a, 0.5f);
        SwitchRow(c.row, true);
        EXPECT_EQ(Total(), "10620.00") << "row " << c.row;
        EXPECT_FLOAT_EQ(item.partImg->GetColor().a, 1.0f);
    }
    // Every refresh brings the rows back on; the bike-price switch keeps its side.
    SwitchRow(4, false);
    // With the seat off and the bike's price taken out, 10000 and 120 both leave the sum and the
    // bundle's 500 remains.
    Tap(panel->GetBikePriceToggle());
    EXPECT_EQ(Total(), "500.00");
    panel->Refresh(config);
    // TOGGLE_STATE_ON is the side on which the bike's price is left out. It survives the refresh
    // while the seat returns, hence 500 + 120 = 620.
    EXPECT_EQ(panel->GetBikePriceToggle()->GetState(), Toggle::TOGGLE_STATE_ON);
    EXPECT_EQ(Total(), "620.00");
    // Nothing priced left: "N/A".
    config->Bundle = nullptr;
    config->Parts = {Part("GRIP", 0.0f, "grips")};
    panel->Refresh(config);
    EXPECT_EQ(Total(), "N/A");
}

TEST_F(PriceListMenuTest, RowsReportTapsAndDeletesAndLeaveTheTotal)
{
    AddBundleAndParts();
    panel->Refresh(config);
    // Row 4 is the seat. The panel only reports the request; removing the part from the
    // configuration is left to whoever handles the callback.
    ASSERT_TRUE(driver->Click("UI/PriceListMenu/Scroll/ItemList/Item_4/ButtonContainer/DeleteButton"))
        << driver->GetLastError();
    ASSERT_TRUE(driver->Click("UI/PriceListMenu/Scroll/ItemList/Item_0/ItemInputButton")) << driver->GetLastError();
    ASSERT_TRUE(driver->Click("UI/PriceListMenu/CloseButton")) << driver->GetLastError();
    // With six rows the valid indexes are 0 to 5. One past the end, a negative one and one far
    // beyond must all be ignored, without an event or a change to the total.
    panel->OnDeleteClicked(6);
    panel->OnItemClicked(-1);
    panel->OnOffToggled(9);
    EXPECT_EQ(events, (std::vector<std::string>{"delete SEAT", "part TOUR", "click CloseButton"}));
    EXPECT_EQ(Total(), "10620.00");
    EXPECT_EQ(config->Parts.size(), 7u);
}

TEST_F(PriceListMenuTest, AnIncompleteBundleIsDroppedAndTheConfigurationMarked)
{
    AddBundleAndParts();
    // Index 2 is "HLD", because the bundle's entry is at 0 and "BAG" at 1. The bundle is now one
    // part short.
    config->Parts.erase(config->Parts.begin() + 2);
    config->IsSaved = true;
    panel->Refresh(config);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Item_0 BAG", "Item_1 SCR", "Item_2 SEAT", "Item_3 GRIP"}));
    EXPECT_FALSE(config->Bundle);
    // The bundle's own entry must leave the part list together with config->Bundle, or it would
    // still come up as a row.
    for (const auto& part : config->Parts) {
        EXPECT_NE(part->PartType, "BUNDLE");
    }
    EXPECT_TRUE(config->IsChanged);
    EXPECT_FALSE(config->IsSaved);
    // The remaining bundle parts become ordinary rows with their own prices: 10000 + 250 + 200 +
    // 120 = 10570.
    EXPECT_EQ(Total(), "10570.00");

    // A configuration without a bundle has nothing to drop and stays unmarked.
    auto plain = std::make_shared<ModelConfigVO>();
    plain->ModelData = model;
    plain->IsSaved = true;
    plain->Parts = {Part("SEAT", 120.0f, "seat")};
    panel->Refresh(plain);
    EXPECT_FALSE(plain->IsChanged);
    EXPECT_TRUE(plain->IsSaved);
}

TEST_F(PriceListMenuTest, TheAbsSwitchFollowsTheModelAndMarksAChangedChoice)
{
    // The pointer is fetched once and used across several refreshes, since the switch is part of
    // the panel and is shown or hidden rather than rebuilt.
    Toggle* abs = panel->GetAbsToggle();
    ASSERT_TRUE(abs);
    panel->Refresh(config);
    EXPECT_FALSE(abs->GetGameObject()->IsActiveSelf()) << "no ABS version";

    auto plainVersion = std::make_shared<ModelVersionVO>();
    plainVersion->Price = 10000.0f;
    auto absVersion = std::make_shared<ModelVersionVO>();
    absVersion->IsABS = true;
    absVersion->Price = 10800.0f;
    // With an ABS version in the model the switch appears, and the bike's price comes from the
    // chosen version: 10800 here instead of the model's 10000.
    model->ModelVersions = {plainVersion, absVersion};
    config->IsABSModel = true;
    config->IsSaved = true;
    panel->Refresh(config);
    ASSERT_TRUE(abs->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(abs->GetState(), Toggle::TOGGLE_STATE_OFF) << "yes for an ABS configuration";
    EXPECT_EQ(Total(), "10800.00");

    // The bike-price switch writes the same ABS choice back: no mark.
    Tap(panel->GetBikePriceToggle());
    // A change is marked only when the ABS value really differs, so writing back the same value
    // must leave IsChanged and IsSaved alone.
    EXPECT_TRUE(config->IsABSModel);
    EXPECT_FALSE(config->IsChanged);
    Tap(panel->GetBikePriceToggle());

    Tap(abs);
    // The sides are the reverse of what the names suggest: ON means without ABS, so IsABSModel
    // becomes false and the price falls back to 10000.
    EXPECT_EQ(abs->GetState(), Toggle::TOGGLE_STATE_ON);
    EXPECT_FALSE(config->IsABSModel);
    EXPECT_TRUE(config->IsChanged);
    EXPECT_FALSE(config->IsSaved);
    EXPECT_EQ(Total(), "10000.00");
    // Two taps on the bike-price switch and one on the ABS switch give three reports; the
    // refreshes give none.
    EXPECT_EQ(events, (std::vector<std::string>{"changed toggle", "changed toggle", "changed toggle"}));
}

TEST_F(PriceListMenuTest, WithoutRowsTheListIsAsHighAsTheDisclaimer)
{
    panel->Refresh(config);
    EXPECT_TRUE(panel->GetPartItems().empty());
    EXPECT_EQ(TextAt("UI/PriceListMenu/Scroll/ItemList/Disclaimer(Clone)/Text"), "Prices without delivery.");
    const auto* list = Find("UI/PriceListMenu/Scroll/ItemList")->GetComponent<UI::RectTransform>();
    // No rows add any height, so the 90 of the disclaimer is all that is left, and the block sits
    // at the very top.
    EXPECT_FLOAT_EQ(list->GetRect().height, 90.0f);
    const auto* disclaimer =
        Find("UI/PriceListMenu/Scroll/ItemList/Disclaimer(Clone)")->GetComponent<UI::RectTransform>();
    EXPECT_FLOAT_EQ(disclaimer->GetAnchoredPosition().y, 0.0f);
    // A second refresh replaces the block.
    panel->Refresh(config);
    // The children are counted a frame later, so the old block need not vanish within the refresh
    // itself. One child means that the blocks do not pile up.
    Step();
    EXPECT_EQ(Find("UI/PriceListMenu/Scroll/ItemList")->GetTransform()->GetChildCount(), 1);
}

TEST_F(PriceListMenuTest, TutorialsComeInTheirOrderOnceEachAndAreSaved)
{
    auto profile = std::make_shared<UserProfileProxy>();
    // Without a registered profile there is nowhere to record what was shown, so no tutorial may
    // start and the index stays at -1.
    panel->AdvanceNextTutorial(false, false);
    EXPECT_EQ(panel->GetCurrentTutorial(), -1) << "no settings store yet";
    facade->RegisterProxy(profile);

    struct Case {
        bool listMode;
        bool groupOpen;
        int shown;
    };
    // Wheel first (not in list mode), then the price list (not while the group is open), then nothing.
    const Case cases[] = {{true, true, -1}, {false, true, 0}, {false, true, -1}, {true, false, 1}, {false, false, -1}};
    for (const Case& c : cases) {
        // In the table -1 means that nothing new appears. The panel then keeps its index, so the
        // third case still reads 0 and the last still reads 1.
        const int before = panel->GetCurrentTutorial();
        panel->AdvanceNextTutorial(c.listMode, c.groupOpen);
        EXPECT_EQ(panel->GetCurrentTutorial(), c.shown == -1 ? before : c.shown) << c.listMode << " " << c.groupOpen;
    }
    EXPECT_TRUE(Find("UI/PriceListMenu/Tutorial_1")->IsActiveSelf());
    std::ifstream file(_data / "settings.json");
    // With exceptions turned off, a missing or broken file yields a discarded value, which the
    // next assertion catches as a plain test failure.
    const nlohmann::json stored = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    // Entries for other tutorials are skipped. The count of two also fails if one of the names is
    // absent or stored twice.
    int marked = 0;
    for (const auto& entry : stored["tutorialsShown"]) {
        if (entry["name"] == PriceListMenuBehavior::TUTORIAL_WHEEL ||
            entry["name"] == PriceListMenuBehavior::TUTORIAL_PRICE_LIST) {
            EXPECT_EQ(entry["shown"], true) << entry;
            ++marked;
        }
    }
    EXPECT_EQ(marked, 2);
    // The tap arrives as a click whose ID ends in the tutorial's index; the test then closes the
    // tutorial itself, as the receiver of that event would.
    ASSERT_TRUE(driver->Click("UI/PriceListMenu/Tutorial_1/InputButton")) << driver->GetLastError();
    EXPECT_EQ(events, (std::vector<std::string>{"click close_tutorial_1"}));
    panel->CloseCurrentTutorial();
    EXPECT_FALSE(Find("UI/PriceListMenu/Tutorial_1")->IsActiveSelf());
}

} // namespace
} // namespace SharedTest

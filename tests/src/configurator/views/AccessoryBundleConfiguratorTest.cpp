// The accessory bundle screen on its real template: opened by the state
// update, driven by taps and swipes as a user drives it.

#include "tests/src/shared/MediatorFixture.h"

#include "platform/input/GestureSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/CanvasGroup.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/PartTypesParam.h"
#include "src/configurator/components/AccessoryBundleBar.h"
#include "src/configurator/views/AccessoryBundleConfiguratorViewMediator.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/toolkit/input/InputController.h"
#include "tests/support/ScriptedInputSource.h"

namespace SharedTest {
namespace {

// A constant expression, so the two strings below can be built from it at start-up. The paths are
// node names from the UI root down, so a renamed template node breaks the tests here.
constexpr const char* kBar = "UI/AccessoryBundleConfiguratorView/AccessoryBundleBar";
const std::string kDetails = std::string(kBar) + "/DetailsPanel";
const std::string kExplore = std::string(kBar) + "/ExplorePanel";

using Ids = std::vector<std::string>;

// Fixture around the mediator under test. A test calls Open(), acts through Click(), Swipe() or
// the bar itself, and then reads the screen's texts or the notes kept by the recorder. The fixture
// has no configuration rules, so a test that needs a changed configuration edits it and sends
// CONFIG_CHANGED itself.
class AccessoryBundleConfiguratorTest : public MediatorFixture<AccessoryBundleConfiguratorViewMediator> {
protected:
    // Calls the set-up of SharedFixture by name and registers the mediator itself as the last
    // step, so that screen size, texts, proxy and model are in place before the mediator can react
    // to a note.
    void SetUp() override
    {
        SharedFixture::SetUp();
        // The swipe test depends on this width: its limit of 256 pixels is a fifth of 1280.
        Engine::Screen::SetSize(1280, 720);
        Input::GestureSystem::Instance().SetPixelsPerUnit(96.0f);
        script = Testing::InstallScriptedInput();
        Engine::GameObject::Create(InputController::OBJECT_NAME)->AddComponent<InputController>();
        MakeUiRoot();
        // {0} and {1} are filled in by the screen: 550 and three parts give "550.00 for 3 items".
        // The tests compare whole texts, so a changed wording here must be changed there too.
        AddLocalization({{"APP_BTN_OTHER_CATEGORY", "Done"},
                         {"APP_ACCESSORY_BUNDLES_ADD", "Add"},
                         {"APP_ACCESSORY_BUNDLES_REMOVE", "Remove"},
                         {"APP_ACCESSORY_BUNDLES_EXPLORE", "Explore"},
                         {"APP_ACCESSORY_BUNDLES_PRICE", "{0} for {1} items"},
                         {"APP_ACCESSORY_BUNDLES_ORIGINAL_PRICE", "instead of {0}"}});
        ConfiguratorCommands::RegisterProxy(*facade);
        proxy = facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME);
        model = std::make_shared<ModelVO>();
        // The order matters: the first bundle is the one shown on opening, and paging follows the
        // list. The sizes 3, 2 and 1 let an explore position from one bundle lie beyond the end of
        // another. Each bundle costs less than its parts together, for example 120 against 70 + 60
        // = 130 for CITY.
        model->Bundles = {Bundle("TOUR", "Touring pack", 550.0f,
                                 {{"BAG", "luggage", 250.0f}, {"HLD", "luggage", 187.5f}, {"SCR", "screen", 200.0f}}),
                          Bundle("CITY", "City pack", 120.0f, {{"TOP", "luggage", 70.0f}, {"GRP", "grips", 60.0f}}),
                          Bundle("SOLO", "Solo pack", 40.0f, {{"PAD", "seat", 45.0f}})};
        // The fixture keeps its own pointer to this model, so a test can still append a bundle
        // before it calls Open().
        proxy->SetCurrentModelData(model);
        RegisterMediatorUnderTest();
    }

    struct PartRow {
        const char* Id;
        const char* Type;
        float Price;
    };
    // Part ids get the bundle's id as prefix: "TOUR" and "BAG" give "TOUR-BAG", with the name "BAG
    // part". The explore panel's item nodes are found under these ids, as in
    // "/Items/Content/TOUR-SCR". An empty part list is allowed and gives a bundle without items.
    static std::shared_ptr<ModelAccessoryBundleVO> Bundle(const std::string& aId, const std::string& aName,
                                                          float aPrice, const std::vector<PartRow>& aParts)
    {
        auto bundle = std::make_shared<ModelAccessoryBundleVO>();
        bundle->ID = aId;
        bundle->Name = aName;
        bundle->Price = aPrice;
        bundle->PartCategory = "accessories";
        for (const PartRow& row : aParts) {
            auto part = std::make_shared<PartVO>();
            part->ID = aId + "-" + row.Id;
            part->Name = std::string(row.Id) + " part";
            part->PartType = row.Type;
            part->PartCategory = "accessories";
            part->Price = row.Price;
            bundle->Parts.push_back(part);
        }
        return bundle;
    }

    // Sends the state that this screen belongs to, then runs two frames before the caller looks at
    // it. It may be called again once the screen has been left.
    void Open()
    {
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>("Configurator", "AccessoryBundleConfigurator"));
        Step(2);
    }

    // Null while the screen is not there, so tests assert on it before they go through the pointer
    // or expect null after leaving.
    AccessoryBundleBar* Bar() const { return mediator->GetBar(); }

    // The frame after the tap lets the screen react before the caller reads it. ASSERT_TRUE
    // returns from this helper alone: after a failed tap the test is marked as failed but runs on,
    // so later mismatches may only be consequences.
    void Click(const std::string& aPath)
    {
        ASSERT_TRUE(driver->Click(aPath)) << driver->GetLastError();
        Step();
    }

    // The part types of every highlight note, one text per note.
    Ids Highlights() const
    {
        Ids notes;
        for (const auto& note : recorder->GetNotifications()) {
            // Filtering by name comes first because the body is then read as PartTypesParam and
            // dereferenced without a null check.
            if (note.GetName() != Bikeloft::ViewNotes::EDIT_WHEEL_ACCESSORY_BUNDLE_SELECTED.GetName()) {
                continue;
            }
            auto params = note.GetBody().Record<PartTypesParam>();
            std::string text = params->categoryKey + ":";
            // Types are listed once per part and not merged: the touring pack has two luggage
            // parts and gives "accessories: luggage luggage screen".
            for (const auto& type : params->partTypes) {
                text += " " + type;
            }
            notes.push_back(text + (params->isAdded ? "" : " (removed)"));
        }
        return notes;
    }

    // Bundle name, current item, item name as the screen shows them.
    std::string Shown() const
    {
        // The explore panel is asked first, and anything else counts as details, so "details"
        // alone does not prove that the details panel is active. Current item and total are joined
        // without a separator, the slash being part of the label texts: "explore Touring pack 1/3
        // BAG part". With no item the name is empty and the text ends in a space.
        if (ActiveAt(kExplore)) {
            return "explore " + TextAt(kExplore + "/Header/BundleName") + " " + TextAt(kExplore + "/CurrentItem") +
                   TextAt(kExplore + "/TotalItems") + " " + TextAt(kExplore + "/Item/ItemName");
        }
        return "details " + TextAt(kDetails + "/BundleName");
    }

    // Gives the bundles of the notes with this name in the order they were sent, counted from the
    // start of the test or the last recorder->Clear(). The pointers can be put straight into a
    // configuration, as the buy test does.
    std::vector<std::shared_ptr<ModelAccessoryBundleVO>> Requests(const char* aName) const
    {
        std::vector<std::shared_ptr<ModelAccessoryBundleVO>> bundles;
        for (const auto& note : recorder->GetNotifications()) {
            if (note.GetName() == aName) {
                bundles.push_back(note.GetBody().Record<ModelAccessoryBundleVO>());
            }
        }
        return bundles;
    }

    void Swipe(glm::vec2 aFrom, glm::vec2 aTo)
    {
        // The drag is queued as a whole and advances as frames are stepped, hence the loop. The
        // frame after it lets the screen settle on the new bundle before the caller reads it.
        script->Drag(0, aFrom, aTo, 3).NextFrame();
        while (!script->IsDone()) {
            Step();
        }
        Step();
    }

    // script and proxy are borrowed pointers set in SetUp() and are not deleted here; model is
    // shared with the proxy.
    Input::ScriptedInput* script = nullptr;
    ConfiguratorProxy* proxy = nullptr;
    std::shared_ptr<ModelVO> model;
};

TEST_F(AccessoryBundleConfiguratorTest, OpeningShowsTheFirstBundleAtOnceAndHighlightsIt)
{
    Open();
    // An assertion and not an expectation, because the loop over the bundle buttons below goes
    // through this pointer.
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(ActiveAt(kDetails));
    EXPECT_FALSE(ActiveAt(kExplore));
    EXPECT_EQ(TextAt(kDetails + "/BundleName"), "Touring pack");
    EXPECT_EQ(TextAt(kDetails + "/Price"), "550.00 for 3 items");
    // The original price is the sum of the parts, 250 + 187.5 + 200 = 637.5, not a field of the
    // bundle.
    EXPECT_EQ(TextAt(kDetails + "/OriginalPrice"), "instead of 637.50");
    // The localised text is "Explore"; the label shows it in capitals.
    EXPECT_EQ(TextAt(kDetails + "/Explore Button/Label"), "EXPLORE");
    EXPECT_EQ(TextAt(kDetails + "/Buy Button/Text"), "+ 550.00");
    EXPECT_EQ(TextAt(kDetails + "/Buy Button/Image/Sign"), "+");
    EXPECT_EQ(TextAt("UI/AccessoryBundleConfiguratorView/DoneButton/Label"), "Done");
    // Comparing the whole list also proves that opening sends a single highlight note.
    EXPECT_EQ(Highlights(), (Ids{"accessories: luggage luggage screen"}));

    // The shown bundle's button fully opaque, the others at 40 %.
    std::vector<float> alphas;
    for (Engine::GameObject* button : Bar()->GetBundleButtons()) {
        alphas.push_back(
            button->GetTransform()->Find("Price")->GetGameObject()->GetComponent<UI::CanvasGroup>()->GetAlpha());
        // A button's node is named after the bundle's id, which is how its marker is found.
        EXPECT_EQ(ActiveAt(std::string(kBar) + "/ButtonsContainer/" + button->GetName() + "/Marker"),
                  button->GetName() == "TOUR");
    }
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.4f, 0.4f}));

    // Another state hides the screen.
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                             std::make_shared<Bikeloft::AppStateVO>("Configurator", "default"));
    // Checked without a frame in between: the mediator turns inactive while the note is being
    // handled.
    EXPECT_FALSE(mediator->IsActive);
}

TEST_F(AccessoryBundleConfiguratorTest, TheBuyButtonAddsTheShownBundleAndThenRemovesIt)
{
    Open();
    Click(kDetails + "/Buy Button");
    // The button merely sends a request. The configuration stays as it is until the test changes
    // it below, in place of the rules.
    const auto added = Requests("Bikeloft.ConfigRequestAddAccessoryBundle");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->ID, "TOUR");
    EXPECT_TRUE(Requests("Bikeloft.ConfigRequestRemoveAccessoryBundle").empty());

    // The rules put it into the configuration and announce the change.
    auto config = proxy->GetCurrentConfig();
    config->Bundle = added[0];
    config->Parts = added[0]->Parts;
    // No frame is stepped before the checks, so the buttons must be refreshed during the note
    // itself.
    facade->SendNotification(BikeloftNotes::CONFIG_CHANGED, config);
    EXPECT_EQ(TextAt(kDetails + "/Buy Button/Text"), "- 550.00");
    EXPECT_EQ(TextAt(kDetails + "/Buy Button/Image/Sign"), "-");
    EXPECT_TRUE(ActiveAt(std::string(kBar) + "/ButtonsContainer/TOUR/Added"));
    EXPECT_FALSE(ActiveAt(std::string(kBar) + "/ButtonsContainer/CITY/Added"));

    // The explore panel has its own buy button, with separate nodes for adding and removing. It
    // must follow the same configuration as the details panel, though it was not visible when the
    // change was announced.
    Click(kDetails + "/Explore Button");
    EXPECT_TRUE(ActiveAt(kExplore + "/BuyButton/RemoveButton"));
    EXPECT_FALSE(ActiveAt(kExplore + "/BuyButton/AddButton"));
    EXPECT_EQ(TextAt(kExplore + "/BuyButton/RemoveButton"), "Remove");
    EXPECT_EQ(TextAt(kExplore + "/BuyButton/Text"), "- 550.00");
    Click(kExplore + "/BuyButton");
    const auto removed = Requests("Bikeloft.ConfigRequestRemoveAccessoryBundle");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0]->ID, "TOUR");
    // A press leaves the explore panel for the bundle's details.
    EXPECT_EQ(Shown(), "details Touring pack");

    // The removal leaves a configuration without parts: the buttons offer to add again.
    config->Bundle.reset();
    config->Parts.clear();
    facade->SendNotification(BikeloftNotes::CONFIG_CHANGED, config);
    EXPECT_EQ(TextAt(kDetails + "/Buy Button/Text"), "+ 550.00");
    EXPECT_FALSE(ActiveAt(std::string(kBar) + "/ButtonsContainer/TOUR/Added"));
    // Puts the touring pack back, so that the next step meets a configuration holding a different
    // bundle from the one shown.
    config->Bundle = added[0];
    facade->SendNotification(BikeloftNotes::CONFIG_CHANGED, config);

    // Any other bundle offers to add (the rules replace the one there).
    Click(std::string(kBar) + "/ButtonsContainer/CITY");
    EXPECT_EQ(TextAt(kDetails + "/Buy Button/Text"), "+ 120.00");
    Click(kDetails + "/Buy Button");
    // Two in total, since the recorder was not cleared: the touring pack from the start and the
    // city pack now.
    EXPECT_EQ(Requests("Bikeloft.ConfigRequestAddAccessoryBundle").size(), 2u);
}

TEST_F(AccessoryBundleConfiguratorTest, NextAndPreviousWrapAroundInBothPanels)
{
    Open();
    const std::string next = kDetails + "/Navigation/NextButton";
    const std::string previous = kDetails + "/Navigation/PreviousButton";
    // From position 0 a step back lands on the last of three bundles. The three steps forward
    // further down make a full round.
    Click(previous);
    EXPECT_EQ(Shown(), "details Solo pack");
    Click(next);
    EXPECT_EQ(Shown(), "details Touring pack");
    Click(next);
    Click(next);
    Click(next);
    EXPECT_EQ(Shown(), "details Touring pack");

    Click(kDetails + "/Explore Button");
    EXPECT_EQ(Shown(), "explore Touring pack 1/3 BAG part");
    Bar()->PreviousItem();
    EXPECT_EQ(Shown(), "explore Touring pack 3/3 SCR part");
    Bar()->NextItem();
    EXPECT_EQ(Shown(), "explore Touring pack 1/3 BAG part");
    // A tap on an item does not move the next/previous position.
    Click(kExplore + "/Items/Content/TOUR-SCR");
    EXPECT_EQ(Shown(), "explore Touring pack 3/3 SCR part");
    Bar()->NextItem();
    EXPECT_EQ(Shown(), "explore Touring pack 2/3 HLD part");
    // While exploring, the highlight covers just the part on show: one "luggage" for HLD instead
    // of the bundle's three types.
    EXPECT_EQ(Highlights().back(), "accessories: luggage");
}

TEST_F(AccessoryBundleConfiguratorTest, TheExplorePositionComesIntoAShorterBundlesRange)
{
    Open();
    Click(kDetails + "/Explore Button");
    Bar()->NextItem();
    Bar()->NextItem();
    EXPECT_EQ(Shown(), "explore Touring pack 3/3 SCR part");
    struct Row {
        const char* Bundle;
        bool Next;
        const char* Expected;
    };
    // The position is 2 from the first bundle: it is brought to the last
    // part of the shorter one before the step.
    for (const Row& row :
         {Row{"CITY", false, "explore City pack 1/2 TOP part"}, Row{"SOLO", false, "explore Solo pack 1/1 PAD part"},
          Row{"SOLO", true, "explore Solo pack 1/1 PAD part"}}) {
        // Set again for each row, because the step in the previous row has moved it. For CITY, 2
        // is cut to 1 and the step back gives 0, the first part. For SOLO it is cut to 0, and a
        // step either way wraps to the same single part.
        Bar()->exploreCurrentItem = 2;
        Click(std::string(kBar) + "/ButtonsContainer/" + row.Bundle);
        Click(kDetails + "/Explore Button");
        if (row.Next) {
            Bar()->NextItem();
        } else {
            Bar()->PreviousItem();
        }
        EXPECT_EQ(Shown(), row.Expected) << row.Bundle;
    }
}

TEST_F(AccessoryBundleConfiguratorTest, ABundleWithoutPartsShowsNoItem)
{
    // Must come before Open(), so that the bar is built with a button for this bundle.
    model->Bundles.push_back(Bundle("NONE", "Empty pack", 10.0f, {}));
    Open();
    Click(std::string(kBar) + "/ButtonsContainer/NONE");
    EXPECT_EQ(TextAt(kDetails + "/Price"), "10.00 for 0 items");
    // Drops the highlight notes sent so far, so that the last check covers exploring alone.
    recorder->Clear();
    Click(kDetails + "/Explore Button");
    EXPECT_EQ(Shown(), "explore Empty pack 0/0 ");
    EXPECT_TRUE(Bar()->GetExploreItems().empty());
    // With no parts there is no position to wrap to: both steps must leave the panel as it is and
    // send no highlight.
    Bar()->NextItem();
    Bar()->PreviousItem();
    EXPECT_EQ(Shown(), "explore Empty pack 0/0 ");
    EXPECT_TRUE(Highlights().empty());
}

TEST_F(AccessoryBundleConfiguratorTest, SwipesPageThroughTheBundles)
{
    Open();
    // 1280 pixels wide: a swipe must cover 256 of them.
    struct Row {
        glm::vec2 From;
        glm::vec2 To;
        const char* Expected;
    };
    // The rows build on one another: each starts from the bundle the previous one left. The short
    // swipe changes nothing, the next two reach the last bundle, the fourth wraps to the first and
    // the fifth wraps back to the last. Y grows upwards, and both vertical directions page
    // forward.
    const std::vector<Row> rows = {
        {{300, 400}, {550, 400}, "details Touring pack"}, // 250 px: too short
        {{300, 400}, {600, 400}, "details City pack"},    // right: next
        {{600, 100}, {600, 400}, "details Solo pack"},    // up: next
        {{600, 400}, {600, 100}, "details Touring pack"}, // down: next
        {{700, 400}, {400, 400}, "details Solo pack"},    // left: previous
    };
    for (const Row& row : rows) {
        Swipe(row.From, row.To);
        EXPECT_EQ(Shown(), row.Expected) << row.From.x << "," << row.From.y << " -> " << row.To.x << "," << row.To.y;
    }
}

TEST_F(AccessoryBundleConfiguratorTest, DoneAndBackLeaveTheScreen)
{
    // Both ways out run in one fixture, so the second pass also proves that the screen can be
    // opened again after it was closed.
    for (const bool done : {true, false}) {
        Open();
        ASSERT_NE(Bar(), nullptr);
        recorder->Clear();
        if (done) {
            Click("UI/AccessoryBundleConfiguratorView/DoneButton");
        } else {
            facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, std::make_shared<Bikeloft::AppStateVO>(
                                                                      "Configurator", "AccessoryBundleConfigurator"));
            // Click() steps a frame by itself; a note sent directly needs one here.
            Step();
        }
        EXPECT_EQ(recorder->GetLines(done ? "ViewNotes.EditorDoneEditParts" : "ViewNotes.EditorGoBack").size(), 1u);
        const auto sounds = recorder->GetNotifications();
        bool played = false;
        for (const auto& note : sounds) {
            // Record() gives null for a body of another type, which skips notes without a sound.
            // Each sound note overwrites the result, so the last one sent decides.
            if (auto sound = note.GetBody().Record<SoundPlayParams>()) {
                played = sound->sndName == "CONFIGURATOR_DONE_CATEGORY" && sound->group == "Music";
            }
        }
        EXPECT_TRUE(played) << done;
        EXPECT_EQ(Bar(), nullptr);
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>("Configurator", "default"));
        // The bar is already gone at this point; the mediator is given a second of frames before
        // it must report that it is no longer instantiated.
        StepSeconds(1.0);
        EXPECT_FALSE(mediator->IsInstantiated);
    }
}

TEST_F(AccessoryBundleConfiguratorTest, TheBackButtonHidesWhileTheCameraIgnoresInput)
{
    // Before the screen is open the note must have no effect on the back button. Afterwards the
    // value is passed on inverted: ignoring input hides the button, and accepting it again shows
    // it.
    facade->SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, true);
    EXPECT_TRUE(recorder->GetLines("Bikeloft.ShowBackButton").empty());
    Open();
    facade->SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, true);
    facade->SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, false);
    EXPECT_EQ(recorder->GetLines("Bikeloft.ShowBackButton"),
              (Ids{"Bikeloft.ShowBackButton|false", "Bikeloft.ShowBackButton|true"}));
}

} // namespace
} // namespace SharedTest

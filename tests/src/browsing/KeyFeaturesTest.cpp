// The key-features screen on its view template: entering selects the first
// feature, the highlight and release requests of the bike's parts, stepping
// with wrap, swipes by their length, the list and swipe modes within a run;
// the ghosting requests and the stepping as tables.

#include "tests/src/shared/MediatorFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/browsing/KeyFeaturesMediator.h"
#include "src/browsing/components/KeyFeaturesBehavior.h"
#include "src/browsing/components/KeyFeaturesListItem.h"
#include "src/browsing/components/KeyFeaturesListMenuBehavior.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/widgets/KeyFeaturesToggleButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/toolkit/effects/GhostingParams.h"
#include "src/toolkit/input/InputBlocker.h"

namespace SharedTest {
namespace {

using Bikeloft::KeyFeaturesMediator;
using Effect = GhostingParams::EFFECT_TYPE;
using State = Input::GestureRecognizerState;

// A request as a row: type, start, target, how many renderers (-1: global).
struct Row {
    Effect type;
    float start;
    float target;
    int renderers;
    // The floats are compared exactly, which suits the fixed literals in the expected rows; an
    // amount reached by arithmetic would need a tolerance instead.
    bool operator==(const Row&) const = default;
};

// Flattens requests into comparable rows and keeps their order, so a test also checks the
// sequence. A request without a renderer list becomes -1, while one with an empty list becomes 0;
// the two must stay distinct, as an empty release is a case of its own.
std::vector<Row> Rows(const KeyFeaturesMediator::Requests& aRequests)
{
    std::vector<Row> rows;
    for (const auto& request : aRequests) {
        rows.push_back({request->effectType, request->startAmount, request->targetAmount,
                        request->meshRenderers ? static_cast<int>(request->meshRenderers->size()) : -1});
    }
    return rows;
}

// GoogleTest finds this overload through argument-dependent lookup and uses it in failure
// messages, so it has to stay in the namespace of Row. A lit pair of parts prints as its type
// number followed by "0->1 x2".
void PrintTo(const Row& aRow, std::ostream* aOut)
{
    *aOut << "{" << static_cast<int>(aRow.type) << " " << aRow.start << "->" << aRow.target << " x" << aRow.renderers
          << "}";
}

// Runs MakeHighlightRequests on bare renderers, without facade or view, then checks the wrap rule
// of StepIndex on plain numbers.
TEST(KeyFeaturesRules, EachSelectionGhostsTheShowroomLightsItsPartsAndReleasesThePreviousOnes)
{
    Engine::GameObject* holder = Engine::GameObject::Create("Bike");
    // Each part is a child of the holder with one renderer of its own. The cases compare renderers
    // by reference, so a, b and c are made once and shared by all rows of the table.
    auto renderer = [holder](const char* aName) {
        Engine::GameObject* part = Engine::GameObject::Create(aName);
        part->GetTransform()->SetParent(holder->GetTransform(), false);
        return Engine::Ref<Render::MeshRenderer>(part->AddComponent<Render::MeshRenderer>());
    };
    const auto a = renderer("a");
    const auto b = renderer("b");
    const auto c = renderer("c");
    // The global request leads every expected list, even when no part is lit, so it is written
    // once. It carries no renderer list, hence the -1.
    const Row ghost{Effect::GLOBAL_GHOST, -1.0f, 1.0f, -1};
    // One call: the parts lit before, the parts to light now, and the requests that must result.
    struct Case {
        const char* what;
        KeyFeaturesMediator::Renderers old;
        KeyFeaturesMediator::Renderers lit;
        std::vector<Row> rows;
        std::size_t released; // renderers in the release request
    };
    // The release covers the old parts that are not lit again. With old {a, b} and new {b, c}, two
    // renderers are selected and only a is released, hence 1. A select request is left out when
    // nothing is to be lit, and a release when nothing was lit before; identical parts still give
    // a release, with 0 renderers.
    const Case cases[] = {
        {"first selection", {}, {a, b}, {ghost, {Effect::PART_SELECT, 0.0f, 1.0f, 2}}, 0},
        {"nothing found, nothing before", {}, {}, {ghost}, 0},
        {"overlap: b only lit again",
         {a, b},
         {b, c},
         {ghost, {Effect::PART_SELECT, 0.0f, 1.0f, 2}, {Effect::PART_SELECT, 1.0f, 0.0f, 1}},
         1},
        {"a feature without parts releases", {a}, {}, {ghost, {Effect::PART_SELECT, 1.0f, 0.0f, 1}}, 1},
        {"the same parts: an empty release",
         {a},
         {a},
         {ghost, {Effect::PART_SELECT, 0.0f, 1.0f, 1}, {Effect::PART_SELECT, 1.0f, 0.0f, 0}},
         0},
    };
    for (const Case& k : cases) {
        // MakeHighlightRequests overwrites its second argument with the newly lit parts, so it
        // gets a copy and the const table stays intact. The same argument is the memory from which
        // the next call works out its release.
        KeyFeaturesMediator::Renderers old = k.old;
        const auto requests = KeyFeaturesMediator::MakeHighlightRequests(k.lit, old);
        EXPECT_EQ(Rows(requests), k.rows) << k.what;
        EXPECT_EQ(old, k.lit) << k.what << ": the lit parts are remembered";
        for (const auto& request : requests) {
            EXPECT_TRUE(request->environmentOnly) << k.what;
            EXPECT_FALSE(request->clearLocal) << k.what;
            // The showroom ghost runs at speed 0.3, part requests at 0.5, whether they light or
            // release.
            EXPECT_FLOAT_EQ(request->effectSpeed, request->IsGlobal() ? 0.3f : 0.5f) << k.what;
        }
        // Only a list of three has its release at index 2. In the two-row case that releases a,
        // the renderer count is already checked through its row.
        if (k.rows.size() == 3) {
            EXPECT_EQ(requests[2]->meshRenderers->size(), k.released) << k.what;
        }
    }

    // The arguments are the current index, the count and whether to step forward. With 4 features,
    // 3 steps forward to 0 and 0 steps back to 3. A count of 0 gives -1 in both directions, which
    // callers must take as no selection.
    EXPECT_EQ(KeyFeaturesMediator::StepIndex(3, 4, true), 0);
    EXPECT_EQ(KeyFeaturesMediator::StepIndex(0, 4, false), 3);
    EXPECT_EQ(KeyFeaturesMediator::StepIndex(1, 4, true), 2);
    EXPECT_EQ(KeyFeaturesMediator::StepIndex(0, 0, true), -1);
    EXPECT_EQ(KeyFeaturesMediator::StepIndex(0, 0, false), -1);
}

// Holds a bike of four features and four meshes, with the mediator registered but its view not yet
// open; a test opens it through State().
class KeyFeaturesTest : public MediatorFixture<KeyFeaturesMediator> {
protected:
    // The order matters: proxies and model data come first, then the mediator, and MODEL_LOADED
    // last, so that the mediator is already registered when the bike is announced.
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        Step();
        // The swipe test measures its drags against this width of 800, so another size would shift
        // its limits.
        Engine::Screen::SetSize(800, 600);
        AddLocalization({{"APP_KEY_FEATURES_SWIPE", "Swipe"}, {"APP_KEY_FEATURES_LIST", "List"}});
        ConfiguratorCommands::RegisterProxy(*facade);
        if (!facade->HasProxy(UserProfileProxy::NAME)) {
            facade->RegisterProxy(std::make_shared<UserProfileProxy>());
        }
        // Fresh settings for each test keep a mode chosen in one from leaking into the next; the
        // entering test relies on starting in list mode.
        Profile()->UserSettings = std::make_shared<UserSettingsVO>();
        model = std::make_shared<ModelVO>();
        model->Code = "VN1250";
        model->ModelDetails = std::make_shared<ModelDetailsVO>();
        model->ModelDetails->ProductName = "Vintaro 1250 Cruiser";
        // The blanks around the title are deliberate: the list is expected to show "ENGINE" and
        // the title label "Engine", both trimmed. The empty part list makes this the feature that
        // lights nothing.
        Feature("KF_ENGINE", " Engine ", {});
        // The third name belongs to no object of this bike, so selecting the brakes must light two
        // renderers, not three.
        Feature("KF_BRAKES", "Brakes", {"VN1250_wheel_front", "VN1250_wheel_rear", "VN900_wheel_front"});
        Feature("KF_CHASSIS", "Chassis", {"VN1250_frame"});
        Feature("VN_KF_ACCESSORIES", "Accessories", {"VN-BAG-01"});
        facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME)->SetCurrentModelData(model);
        // The standing bike: a frame of two meshes and two wheels.
        bike = Engine::GameObject::Create("VN1250");
        // Parents come before children, because the parent of "VN1250_frame/Engine" is looked up
        // with Find() and must already hang under the bike.
        for (const char* name : {"VN1250_frame", "VN1250_frame/Engine", "VN1250_wheel_front", "VN1250_wheel_rear"}) {
            const std::string path(name);
            // For "VN1250_frame/Engine" the slash is at 12: the object is named "Engine" and its
            // parent is found as "VN1250_frame". A path without a slash keeps its full name and
            // hangs directly under the bike.
            const auto slash = path.rfind('/');
            Engine::GameObject* part =
                Engine::GameObject::Create(slash == std::string::npos ? path : path.substr(slash + 1));
            Engine::Transform* parent =
                slash == std::string::npos ? bike->GetTransform() : bike->GetTransform()->Find(path.substr(0, slash));
            part->GetTransform()->SetParent(parent, false);
            part->AddComponent<Render::MeshRenderer>();
        }
        RegisterMediatorUnderTest();
        facade->SendNotification(ModelNotes::MODEL_LOADED, std::optional<Engine::Ref<Engine::GameObject>>(bike));
    }

    UserProfileProxy* Profile() { return facade->RetrieveProxy<UserProfileProxy>(UserProfileProxy::NAME); }

    // Appends to the model's list, so the order of the calls in SetUp() is the order of the rows
    // and of the indexes: engine 0, brakes 1, chassis 2, accessories 3. The tests count on these
    // numbers.
    void Feature(const std::string& aKey, const std::string& aTitle, std::vector<std::string> aParts)
    {
        auto feature = std::make_shared<ModelKeyFeaturesItemVO>();
        feature->ID = aKey;
        feature->Label = aTitle;
        feature->Description = aTitle + " text";
        feature->Parts = std::move(aParts);
        model->KeyFeatures.push_back(feature);
    }

    // Drives the screen as the shell does, by an application state. "BikeKeyFeatures" opens the
    // view and another sub-state leaves it; the two steps let frame work run before a test looks.
    void State(const std::string& aSubState)
    {
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>("BikeSelect", aSubState));
        Step(2);
    }

    KeyFeaturesBehavior* View() const { return mediator->GetView(); }

    // The last ghosting request list as rows.
    std::vector<Row> LastGhosting() const
    {
        // Each matching note replaces the rows, so the newest one wins. The result is empty when
        // no such note was recorded, or when its body is not a request list.
        std::vector<Row> rows;
        for (const auto& note : recorder->GetNotifications()) {
            if (note.GetName() == BikeloftNotes::GHOSTING_EFFECT_CHANGED.GetName()) {
                const auto* list = note.GetBody().As<BikeloftNotes::GhostingParamsList>();
                rows = list ? Rows(*list) : std::vector<Row>{};
            }
        }
        return rows;
    }

    // Gives the labels from top to bottom and marks the selected row with " *", so one comparison
    // covers order, text and selection.
    std::vector<std::string> RowTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& button : View()->GetListMenu()->GetButtons()) {
            titles.push_back(button.item->labelName->GetText() + (button.isSelected ? " *" : ""));
        }
        return titles;
    }

    std::shared_ptr<ModelVO> model;
    Engine::GameObject* bike = nullptr;
};

// Follows one visit in list mode. The steps build on each other, since each release depends on
// what the selection before it lit.
TEST_F(KeyFeaturesTest, EnteringListsTheFeaturesSelectsTheFirstAndHighlightsThePartsOfEach)
{
    State("BikeKeyFeatures");
    ASSERT_TRUE(View());
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"ENGINE *", "BRAKES", "CHASSIS", "ACCESSORIES"}));
    EXPECT_EQ(TextAt("UI/KeyFeaturesView/SafeAreaContainer/Title"), "Vintaro 1250 Cruiser");
    EXPECT_EQ(TextAt("UI/KeyFeaturesView/SafeAreaContainer/Container/TitleLabel"), "Engine");
    EXPECT_EQ(mediator->GetSelectedIndex(), 0);
    // The engine names no part: the global ghost only; the app starts in list mode.
    EXPECT_EQ(LastGhosting(), (std::vector<Row>{{Effect::GLOBAL_GHOST, -1, 1, -1}}));
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::BIKE_KEY_FEATURES_LIST_MODE_TOGGLE.GetName()),
              std::vector<std::string>{"Bikeloft.BikeKeyFeaturesListModeToggle|true"});
    EXPECT_TRUE(mediator->GetViewObject()->GetComponent<InputBlocker>()) << "list mode keeps swipes off the view";

    // Chassis lights the frame's two renderers; brakes the two wheels (another
    // model's name is skipped) and releases the frame.
    View()->GetListMenu()->OnClickHandler("KF_CHASSIS");
    // The count is 2 because the frame has a mesh of its own and another on its child "Engine".
    // There is no release yet, as the engine feature before it lit nothing.
    EXPECT_EQ(LastGhosting(), (std::vector<Row>{{Effect::GLOBAL_GHOST, -1, 1, -1}, {Effect::PART_SELECT, 0, 1, 2}}));
    EXPECT_EQ(RowTitles()[2], "CHASSIS *");
    View()->GetListMenu()->OnClickHandler("KF_BRAKES");
    EXPECT_EQ(LastGhosting(),
              (std::vector<Row>{
                  {Effect::GLOBAL_GHOST, -1, 1, -1}, {Effect::PART_SELECT, 0, 1, 2}, {Effect::PART_SELECT, 1, 0, 2}}));
    EXPECT_EQ(mediator->GetSelectedIndex(), 1);

    // A key this bike has no feature of selects nothing.
    recorder->Clear();
    mediator->OnItemSelected("KF_TRACTION");
    // The index stays on the brakes from the click above, so an unknown key keeps the old
    // selection rather than clearing it.
    EXPECT_EQ(mediator->GetSelectedIndex(), 1);
    EXPECT_FALSE(recorder->Has(BikeloftNotes::GHOSTING_EFFECT_CHANGED.GetName()));

    // Stepping wraps at both ends; a step selects twice, as the menu reports its row too.
    mediator->OnItemSelected("VN_KF_ACCESSORIES");
    // Cleared after moving to the last feature, so that the count below holds only the notes of
    // the single step.
    recorder->Clear();
    mediator->OnNextItemSelected();
    EXPECT_EQ(mediator->GetSelectedIndex(), 0);
    EXPECT_EQ(recorder->Count(BikeloftNotes::GHOSTING_EFFECT_CHANGED.GetName()), 2);
    EXPECT_EQ(RowTitles()[0], "ENGINE *");
    mediator->OnPreviousItemSelected();
    // Back from 0 lands on 3, the last of four features.
    EXPECT_EQ(mediator->GetSelectedIndex(), 3);
}

// Works through the toggle button, then swipes, then a second visit, all on one mediator; the
// second visit shows that the chosen mode outlives the view.
TEST_F(KeyFeaturesTest, SwipeModeStepsBySwipeLengthAndLastsForTheRun)
{
    State("BikeKeyFeatures");
    ASSERT_TRUE(View());
    recorder->Clear();
    ASSERT_TRUE(driver->Click("UI/KeyFeaturesView/SafeAreaContainer/ListToggleButton/InputAreaButton"))
        << driver->GetLastError();
    Step();
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::BIKE_KEY_FEATURES_LIST_MODE_TOGGLE.GetName()),
              std::vector<std::string>{"Bikeloft.BikeKeyFeaturesListModeToggle|false"});
    EXPECT_EQ(Profile()->UserSettings->KeyFeaturesMode, UserSettingsVO::KEYFEATURES_MODE::KEY_FEATURES_MODE_SWIPE);
    Step();
    EXPECT_FALSE(mediator->GetViewObject()->GetComponent<InputBlocker>());

    // Swipes measured on the whole drag against the screen width (800).
    struct Swipe {
        const char* what;
        glm::vec2 move;
        int selected;
    };
    // The limit is 0.005 * 800 = 4 units: a drag of 4 counts, one of 3.9 does not. Only a move to
    // the left means next; straight down has no leftward part and so steps back.
    const Swipe swipes[] = {
        {"10 % to the left: next", {-80, 0}, 1},
        {"to the right: previous", {80, 0}, 0},
        {"straight down, long enough: previous", {0, 40}, 3},
        {"exactly 0.005 of the width selects", {-4, 0}, 0},
        {"just under it does nothing", {-3.9f, 0}, 0},
    };
    for (const Swipe& s : swipes) {
        const glm::vec2 start(400, 300);
        View()->HandlePan(State::Began, start, start);
        // The halfway report proves that the whole drag is measured. For the move of -4, the last
        // leg alone is -2, which would fall short of the limit of 4.
        View()->HandlePan(State::Executing, start, start + s.move * 0.5f);
        View()->HandlePan(State::Ended, start, start + s.move);
        EXPECT_EQ(mediator->GetSelectedIndex(), s.selected) << s.what;
    }

    // The next visit of the run opens in swipe mode, with the arrow after a step.
    State("default");
    // Enough frames for the closing view to go away. The assertion after it ensures that the next
    // visit builds a new view instead of reusing this one.
    Step(60);
    ASSERT_FALSE(View());
    recorder->Clear();
    State("BikeKeyFeatures");
    ASSERT_TRUE(View());
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::BIKE_KEY_FEATURES_LIST_MODE_TOGGLE.GetName()),
              std::vector<std::string>{"Bikeloft.BikeKeyFeaturesListModeToggle|false"});
    // The arrow is hidden on arrival even in swipe mode and shows only once a step has been made.
    EXPECT_FALSE(View()->GetSwipeArrow()->IsActiveSelf());
    mediator->OnNextItemSelected();
    EXPECT_TRUE(View()->GetSwipeArrow()->IsActiveSelf());
}

TEST_F(KeyFeaturesTest, ABikeWithoutFeaturesSelectsNothingAndEmptyTextsLeaveThePadding)
{
    // Emptied before the view opens, since the rows are built on entering. Both steps then work on
    // a count of 0 and must send no ghosting request.
    model->KeyFeatures.clear();
    State("BikeKeyFeatures");
    ASSERT_TRUE(View());
    EXPECT_TRUE(View()->GetListMenu()->GetButtons().empty());
    mediator->OnNextItemSelected();
    mediator->OnPreviousItemSelected();
    EXPECT_FALSE(recorder->Has(BikeloftNotes::GHOSTING_EFFECT_CHANGED.GetName()));

    // With no title and no description the container shrinks to a height of 150, not to 0.
    View()->SetKeyFeatureData("", "");
    EXPECT_FLOAT_EQ(WidgetUtility::GetHeight(View()->keyFeatureContainer.Get()), 150.0f);

    // Back goes home, "back_to_overview" to bike select.
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK,
                             std::make_shared<Bikeloft::AppStateVO>("BikeSelect", "BikeKeyFeatures"));
    mediator->OnClickHandler("back_to_overview");
    // The lines are in sending order: the go-back note leads to Home, the button to BikeSelect.
    // The two ways out have different targets and must not be merged.
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              (std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:default",
                                        "Bikeloft.RequestApplicationStateChange|BikeSelect:default"}));
}

} // namespace
} // namespace SharedTest

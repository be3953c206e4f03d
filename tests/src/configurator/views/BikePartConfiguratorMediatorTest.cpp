// The part configurator's mediator on its view template: part lists in both
// modes, finishing, the selection reports, the colour wheel and the sound.

#include "tests/src/shared/MediatorFixture.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/EditPartsParams.h"
#include "src/configurator/PartTypesParam.h"
#include "src/configurator/components/PartsCarousel3D.h"
#include "src/configurator/components/ReplaceablePartUI.h"
#include "src/configurator/components/OptionalPartUI.h"
#include "src/configurator/components/PartsCarousel2DVertical.h"
#include "src/configurator/views/BikePartConfiguratorViewMediator.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

namespace SharedTest {
namespace {

using Names = std::vector<std::string>;

// Works the mediator from outside through notifications and button ids, then reads what the
// recorder caught and what the two part panels hold. Except for the deliberately early list in the
// first test, Enter has to come before Edit, because a part list sent while another screen is
// current is dropped.
class BikePartConfiguratorMediatorTest : public MediatorFixture<BikePartConfiguratorViewMediator> {
protected:
    void SetUp() override
    {
        // The order below matters: the proxy is registered before it is looked up, and it holds a
        // configuration before the mediator is registered. That configuration is empty, so no part
        // counts as on the bike until a test pushes one into its Parts.
        SharedFixture::SetUp();
        MakeUiRoot();
        AddLocalization({});
        ConfiguratorCommands::RegisterProxy(*facade);
        proxy = facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME);
        proxy->SetCurrentConfig(std::make_shared<ModelConfigVO>());
        RegisterMediatorUnderTest();
    }

    void Enter()
    {
        // This pair of state and sub-state makes the part configurator the current screen. Two
        // frames pass before the tests look at the view.
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>("Configurator", "PartConfigurator"));
        Step(2);
    }

    // Builds a part with aColours colours keyed C0, C1 and so on. Seat("S", 2) has C0 and C1 with
    // C0 selected.
    static std::shared_ptr<PartVO> Seat(const std::string& aId, int aColours = 0, const std::string& aSound = "")
    {
        auto part = std::make_shared<PartVO>();
        part->ID = aId;
        part->PartType = "seat";
        part->PartCategory = "comfort";
        part->AudioFile = aSound;
        for (int i = 0; i < aColours; ++i) {
            auto colour = std::make_shared<PartColorDetailsVO>();
            colour->Key = "C" + std::to_string(i);
            part->Colors.push_back(colour);
        }
        // The selected key is set just when a colour exists, so it names an entry of Colors; with
        // no colours it keeps its default.
        if (aColours > 0) {
            part->SelectedColorKey = "C0";
        }
        return part;
    }

    // Sends a part list the way the mediator receives it. Previews are made in the order of the
    // parts, so position i in one list belongs to position i in the other; aStart is the position
    // shown first.
    void Edit(bool aReplacement, std::vector<std::shared_ptr<PartVO>> aParts, int aStart)
    {
        std::vector<Engine::Ref<Engine::GameObject>> previews;
        for (const auto& part : aParts) {
            previews.emplace_back(Engine::GameObject::Create(part->ID + "Preview"));
        }
        facade->SendNotification(BikeloftNotes::CONFIG_EDIT_PARTS,
                                 std::make_shared<EditPartsParams>(aParts, previews, aReplacement, aStart));
        Step();
    }

    // Typed view of the recorded bodies for one notification name; the size of the result
    // therefore doubles as the number of times it was sent.
    template <class T>
    std::vector<std::shared_ptr<T>> Bodies(const std::string& aName) const
    {
        return recorder->GetBodies<T>(aName);
    }

    // Borrowed from the facade in SetUp and not owned here.
    ConfiguratorProxy* proxy = nullptr;
};

// Four stages run on one mediator: a list before entering, a replacement list, an optional list,
// and leaving. Each builds on the state left by the one before, so they cannot be reordered, and
// the recorder is cleared in between to keep their notifications apart.
TEST_F(BikePartConfiguratorMediatorTest, AListOpensOnlyOnItsScreenAndTheModeDecidesTheFinish)
{
    // Not the current screen: nothing.
    Edit(true, {Seat("A")}, 0);
    EXPECT_FALSE(mediator->GetView());
    EXPECT_FALSE(recorder->Has(Bikeloft::ViewNotes::EDITOR_PART_TYPE_CHANGE.GetName()));

    Enter();
    ASSERT_TRUE(mediator->GetView());
    // Drops what entering sent, so the check after Edit concerns the list alone.
    recorder->Clear();
    // Starting at position 1 makes B the shown part, so a finish that took the first part would
    // report A and fail below.
    Edit(true, {Seat("A"), Seat("B")}, 1);
    EXPECT_FALSE(recorder->Has(BikeloftNotes::CONFIGURATOR_2DCARD_MODE_TOGGLE.GetName()));
    // The 3D carousel's fill raises no selection; done and a tap on the scene both finish with the shown part.
    for (const char* id : {"done", "part_touch"}) {
        // Cleared in each pass; otherwise the second id would find two finished parts instead of
        // one.
        recorder->Clear();
        mediator->OnButtonClick(id);
        const auto done = Bodies<PartVO>(BikeloftNotes::CONFIG_REQUEST_ADD_PART_DONE.GetName());
        ASSERT_EQ(done.size(), 1u) << id;
        EXPECT_EQ(done[0]->ID, "B") << id;
    }
    // The camera's own gestures stop the carousel and hide the back button until they end.
    recorder->Clear();
    facade->SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, true);
    EXPECT_FALSE(mediator->GetView()->GetReplaceablePartUI()->GetCarousel()->IsEnabled());
    // A recorded line joins the notification's name and its body, so the part after the bar is the
    // value that was sent.
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::SHOW_BACK_BUTTON.GetName()), Names{"Bikeloft.ShowBackButton|false"});
    facade->SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, false);
    EXPECT_TRUE(mediator->GetView()->GetReplaceablePartUI()->GetCarousel()->IsEnabled());

    recorder->Clear();
    // Replaces the 3D list by a 2D one without leaving the screen, so the switch of mode happens
    // in the open view.
    Edit(false, {Seat("C")}, 0);
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::CONFIGURATOR_2DCARD_MODE_TOGGLE.GetName()),
              Names{"Bikeloft.Configurator2DCardModeToggle|true"});
    recorder->Clear();
    // In 2D mode done just ends the editing and carries no part. Adding is a button of its own and
    // uses another notification than the 3D finish.
    mediator->OnButtonClick("done");
    EXPECT_TRUE(recorder->Has(Bikeloft::ViewNotes::EDITOR_DONE_EDIT_PARTS.GetName()));
    EXPECT_FALSE(recorder->Has(BikeloftNotes::CONFIG_REQUEST_ADD_PART_DONE.GetName()));
    mediator->OnButtonClick("part_add");
    EXPECT_EQ(Bodies<PartVO>(BikeloftNotes::CONFIG_REQUEST_ADD_PART.GetName()).size(), 1u);

    // Leaving empties the view at once.
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                             std::make_shared<Bikeloft::AppStateVO>("Configurator", "default"));
    // Read without a Step in between, so the carousel has to be gone by the time the notification
    // returns.
    EXPECT_FALSE(mediator->GetView()->GetOptionalPartUI()->GetCarousel());
}

TEST_F(BikePartConfiguratorMediatorTest, TheSamePartTwiceReachesTheFlowOnceYetStopsTheSoundBothTimes)
{
    Enter();
    Edit(false, {Seat("A"), Seat("B")}, 0);
    // The list is already open here, so the counts below cover the two highlights and nothing from
    // the opening.
    recorder->Clear();
    auto* list = mediator->GetView()->GetOptionalPartUI()->GetCarousel();
    ASSERT_TRUE(list);
    list->SetHighlightedItem(1);
    // The second call repeats the index. The part change is filtered, giving one report, while the
    // audio request and the click sound go out per call, giving two of each.
    list->SetHighlightedItem(1);
    const auto changes = Bodies<PartTypesParam>(Bikeloft::ViewNotes::EDITOR_PART_TYPE_CHANGE.GetName());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->selectedPart, "B");
    // The category key comes from PartCategory, which is "comfort", and not from PartType, which
    // is "seat".
    EXPECT_EQ(changes[0]->categoryKey, "comfort");
    EXPECT_EQ(recorder->Count(CoreNotes::REQUEST_AUDIO_FILE_STATE.GetName()), 2);
    EXPECT_EQ(recorder->Count(CoreNotes::PLAY_SOUND.GetName()), 2);
}

// Two conditions decide: the part needs more than one colour, and in 2D mode it must also be in
// the current configuration. When they fail, the close notification is sent in place of the show
// one, so an open wheel does not outlast a change of part.
TEST_F(BikePartConfiguratorMediatorTest, TheColourWheelIsOfferedForASeveralColouredPartOnTheBike)
{
    Enter();
    struct Case {
        const char* what;
        bool replacement;
        int colours;
        bool configured;
        bool shown;
    };
    const Case cases[] = {
        {"3D, two colours", true, 2, false, true},
        {"3D, one colour", true, 1, false, false},
        {"2D, two colours, not on the bike", false, 2, false, false},
        {"2D, two colours, on the bike", false, 2, true, true},
    };
    for (const Case& c : cases) {
        auto seat = Seat("S", c.colours);
        // A new configuration per case keeps a part pushed by one case from counting as fitted in
        // another.
        proxy->SetCurrentConfig(std::make_shared<ModelConfigVO>());
        if (c.configured) {
            // The very object being edited goes into the configuration, so the two agree in
            // identity as well as in ID.
            proxy->GetCurrentConfig()->Parts.push_back(seat);
        }
        recorder->Clear();
        Edit(c.replacement, {seat}, 0);
        const auto shown = Bodies<ColorChangeParams>(BikeloftNotes::CONFIG_SHOW_COLOR_WHEEL.GetName());
        EXPECT_EQ(!shown.empty(), c.shown) << c.what;
        EXPECT_EQ(recorder->Has(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL.GetName()), !c.shown) << c.what;
        if (!shown.empty()) {
            EXPECT_TRUE(shown.back()->wheelTransform) << c.what << ": placed at the panel's anchor";
            // The request carries a scene object in 3D mode and leaves it empty in 2D mode.
            EXPECT_EQ(static_cast<bool>(shown.back()->partObject), c.replacement) << c.what;
        }
    }
}

TEST_F(BikePartConfiguratorMediatorTest, TheSoundFollowsTheSelectedPartAndAMutedReportOffersTheSettings)
{
    Enter();
    Edit(true, {Seat("A", 0, "a.ogg")}, 0);
    recorder->Clear();
    // Raises the panel's event directly. The event brings just the wanted state; the file name in
    // the request has to come from the selected part.
    mediator->GetView()->GetReplaceablePartUI()->OnAudioButtonClick.Invoke(AudioFileState::PLAY);
    const auto requests = Bodies<AudioFileParams>(CoreNotes::REQUEST_AUDIO_FILE_STATE.GetName());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->Name, "a.ogg");
    EXPECT_EQ(requests[0]->State, AudioFileState::PLAY);
    // A report for another file is not this part's.
    recorder->Clear();
    facade->SendNotification(CoreNotes::AUDIO_FILE_STATE_CHANGED,
                             std::make_shared<AudioFileParams>("b.ogg", AudioFileState::MUTED, 0.0f));
    EXPECT_FALSE(recorder->Has(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName()));
    facade->SendNotification(CoreNotes::AUDIO_FILE_STATE_CHANGED,
                             std::make_shared<AudioFileParams>("a.ogg", AudioFileState::MUTED, 0.0f));
    const auto boxes = Bodies<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    ASSERT_EQ(boxes.size(), 1u);
    // ResultNotification is optional, so it is checked before the next line dereferences it.
    ASSERT_TRUE(boxes[0]->ResultNotification);
    const NotificationParams& yes = boxes[0]->ResultNotification->at(MessageBoxBehavior::RESULT_YES);
    EXPECT_EQ(yes.Name, BikeloftNotes::REQUEST_MENU_STATE_CHANGE.GetName());
    // As gives a null pointer when the body holds another type, which the assertion catches before
    // the value is read.
    const MenuState* state = yes.Body.As<MenuState>();
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, MenuState::OpenSettings);
}

} // namespace
} // namespace SharedTest

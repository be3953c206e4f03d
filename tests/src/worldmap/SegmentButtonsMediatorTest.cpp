/*
 * Drives the segment buttons' mediator through sub-state changes, menu notes and clicks, and
 * checks which buttons open, at what moment and with which counts. SetUp swaps the catalogue for
 * five segments, registers the mediator, builds the button tree and then sends UI_LOADED, after
 * which the mediator lists the buttons. Time stands still between calls: OpeningTimes and Seconds
 * step the player in fixed frames, so a check made right after a note or a click sees what
 * happened at once, and one made after them sees what was delayed. Requests to the shell are read
 * from the recorder, and the tests answer them themselves with State.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/services/UserProfileProxy.h"
#include "src/worldmap/components/SegmentButtonComponent.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"
#include "src/worldmap/views/SegmentButtonsUIMediator.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <unistd.h>

#include <algorithm>
#include <map>

namespace {

namespace fs = std::filesystem;
using WorldMapView::SegmentButtonComponent;
using WorldMapView::SegmentButtonsUIMediator;

// Frame length in seconds. The 0.015 tolerance of the time checks is one and a half of these
// frames, so an opening may be seen one frame early or late but not two.
constexpr float kStep = 0.01f;

// Vintaro, Streetax and the side-by-side parent Quadruns with two of its
// children (Dunerig, Rallyrig) in the catalogue; Workrig's button has no
// segment. Buttons as the overlay holds them, on the committed animator.
class SegmentButtonsMediatorTest : public WorldMapFixture {
protected:
    // The base comes first because it creates the facade, the catalogue and the data proxy used
    // below. After that the order matters throughout: storage path before the profile, segments
    // before the offer, mediator and buttons before UI_LOADED.
    void SetUp() override
    {
        WorldMapFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep runs side by side from sharing stored
        // configurations, which would falsify the counts.
        _folder = fs::temp_directory_path() / ("bikeloft-buttons-" + std::to_string(::getpid()) + "-" + info->name());
        std::error_code ignored;
        // A folder left by an earlier run under the same process id would bring its files along.
        // The overload with the error code reports a failure there instead of throwing.
        fs::remove_all(_folder, ignored);
        fs::create_directories(_folder);
        Engine::Application::SetPersistentDataPath(_folder.string());
        // Ties the clock to the frames: a step advances it by 0.01 s however long the step really
        // takes, so the measured times do not depend on the machine's speed.
        Engine::Time::SetCaptureDeltaTime(kStep);

        // The built-in catalogue goes, since further segments would make further buttons available
        // and change the expected lists.
        catalogue->GetSegments().clear();
        AddSegment(Segments::VINTARO, "");
        AddSegment(Segments::STREETAX, "");
        AddSegment(Segments::QUADRUN, "");
        // A parent is given by its catalogue name, the same string AddSegment stores as the
        // parent's Name, and not by the button's name "Quadruns".
        AddSegment(Segments::DUNERIG, SegmentTables::NameByEnum(Segments::QUADRUN));
        AddSegment(Segments::RALLYRIG, SegmentTables::NameByEnum(Segments::QUADRUN));
        // Takes the segments just added into the offer. It has to follow the last AddSegment, or
        // the later ones would count as not available.
        data->UpdateSegmentData();
        profile = std::make_shared<UserProfileProxy>();
        facade->RegisterProxy(profile);

        mediator = std::make_shared<SegmentButtonsUIMediator>();
        facade->RegisterMediator(mediator);
        Engine::GameObject* container = UiObject(nullptr, SegmentButtonsUIMediator::CONTAINER);
        // The creation order is the order the tests expect from Open() and in the 0.1 s spacing.
        // Workrig is here on purpose without a segment in the catalogue.
        for (const char* name : {"Vintaro", "Streetax", "Quadruns", "Dunerig", "Workrig", "Rallyrig"}) {
            Button(container, name);
        }
        // Sent last, when the container, its six buttons and the registered mediator are all
        // there.
        facade->SendNotification(WorldMapView::Note::UI_LOADED, std::string("UI"));
    }

    void TearDown() override
    {
        // The pointer is still null if SetUp stopped before the fixture fetched the facade. The
        // mediator leaves before the base takes the runtime down.
        if (facade) {
            facade->RemoveMediator(SegmentButtonsUIMediator::NAME);
        }
        mediator.reset();
        WorldMapFixture::TearDown();
        std::error_code ignored;
        // Deleted after the base's teardown, so that nothing still running there can write into a
        // folder already gone.
        fs::remove_all(_folder, ignored);
    }

    // Adds a loaded segment; the loaded flag is needed because UpdateSegmentData offers just the
    // active and loaded ones. An empty parent makes it a top-level segment.
    void AddSegment(Segments aId, const std::string& aParent)
    {
        auto segment = std::make_shared<SegmentVO>();
        segment->SegmentID = aId;
        segment->Name = SegmentTables::NameByEnum(aId);
        segment->Parent = aParent;
        segment->Title = segment->Name;
        // Differs from Title on purpose, so that the label check can tell which of the two a
        // button shows.
        segment->CityMapTitle = segment->Name + " City";
        segment->IsLoaded = true;
        catalogue->GetSegments().push_back(segment);
    }

    // The RectTransform is added before the parent is set, so the transform that gets parented is
    // already the UI one. Without a parent the object stays a root.
    static Engine::GameObject* UiObject(Engine::GameObject* aParent, const std::string& aName)
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        object->AddComponent<UI::RectTransform>();
        if (aParent) {
            object->GetTransform()->SetParent(aParent->GetTransform(), false);
        }
        return object;
    }

    // Builds one button with its label, counter and marker. SegmentButtonComponent goes on last,
    // when the sibling components and the named children it works with exist.
    static void Button(Engine::GameObject* aContainer, const std::string& aName)
    {
        Engine::GameObject* object = UiObject(aContainer, aName);
        object->AddComponent<UI::CanvasGroup>();
        object->AddComponent<UI::Image>();
        object->AddComponent<UI::Button>();
        object->AddComponent<UI::Animator>()->SetControllerPath(SegmentButtonComponent::ANIMATOR_PATH);
        UiObject(object, "Text")->AddComponent<UI::Text>();
        Engine::GameObject* shape = UiObject(object, "CounterShape");
        shape->AddComponent<UI::Image>();
        shape->AddComponent<UI::CanvasGroup>();
        UiObject(shape, "CounterLabel")->AddComponent<UI::Text>();
        UiObject(object, "SegmentMarker");
        object->AddComponent<SegmentButtonComponent>();
    }

    // Searches the mediator's own list, so a hidden button is found too. The tests use the result
    // without a null check; pass just names that SetUp creates.
    SegmentButtonComponent* Of(const std::string& aName) const
    {
        for (SegmentButtonComponent* button : mediator->GetButtons()) {
            if (button->GetGameObject()->GetName() == aName) {
                return button;
            }
        }
        return nullptr;
    }

    // Keeps the mediator's button order, which the tests compare along with the names.
    std::vector<std::string> Open() const
    {
        std::vector<std::string> open;
        for (SegmentButtonComponent* button : mediator->GetButtons()) {
            if (button->open) {
                open.push_back(button->GetGameObject()->GetName());
            }
        }
        return open;
    }

    // Steps the time until aSeconds after now and gives each button's opening time.
    std::map<std::string, float> OpeningTimes(float aSeconds)
    {
        std::map<std::string, float> times;
        const float start = Engine::Time::GetTime();
        // The half frame absorbs float rounding: for 0.1 s the loop ends after ten frames, where a
        // plain comparison could let an eleventh through.
        while (Engine::Time::GetTime() - start < aSeconds - kStep / 2) {
            Engine::Player::Step();
            for (const std::string& name : Open()) {
                // emplace keeps the first entry, so later frames do not overwrite the opening
                // time. A button already open at the call is entered with 0.01, and one that
                // closes again stays in the map; an empty map therefore means that none was open
                // in any frame.
                times.emplace(name, Engine::Time::GetTime() - start);
            }
        }
        return times;
    }

    // Lets time pass when the opening times do not matter.
    void Seconds(float aSeconds) { OpeningTimes(aSeconds); }

    // Saves one configuration for the segment into the profile, with a new model of its own. The
    // segment must be in the catalogue, as its model list is extended here.
    void Store(Segments aSegment, int aSlot)
    {
        auto model = std::make_shared<ModelVO>();
        // The slot in the code keeps two configurations of one segment apart, as with Rallyrig's
        // slots 0 and 1.
        model->Code = SegmentTables::NameByEnum(aSegment) + std::to_string(aSlot);
        model->SegmentID = aSegment;
        model->SegmentFolder = SegmentTables::NameByEnum(aSegment);
        // A stored configuration reads back only with its model in the catalogue.
        catalogue->GetSegmentByEnum(aSegment)->Models.push_back(model);
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = model;
        config->ModelId = model->Code;
        // Slots count from 0 and ids from 1: slot 1 is saved with id 2.
        config->Id = aSlot + 1;
        config->LastModDate = "2026-01-01T10:00:00";
        profile->SaveConfiguration(config, aSlot, Segments::NONE, true);
    }

    // The recorded requests in order, each as the note's name, a bar and "state:substate".
    std::vector<std::string> StateRequests() const { return Lines("Bikeloft.RequestApplicationStateChange"); }

    fs::path _folder;
    std::shared_ptr<UserProfileProxy> profile;
    std::shared_ptr<SegmentButtonsUIMediator> mediator;
};

TEST_F(SegmentButtonsMediatorTest, TheOverviewShowsTheTopLevelButtonsHalfASecondOnATenthApart)
{
    ASSERT_EQ(mediator->GetButtons().size(), 6u);
    EXPECT_FALSE(mediator->GetContainer()->IsActiveSelf()) << "hidden until the city asks";

    State("Home", "CityOverview");
    EXPECT_TRUE(mediator->GetContainer()->IsActiveSelf());
    // The n-th button is expected at 0.5 + n * 0.1 s: 0.6, 0.7 and 0.8. The window of 1.2 s would
    // also catch a sixth one at 1.1 s, so the size check below really shows that the other three
    // stayed hidden.
    const std::map<std::string, float> times = OpeningTimes(1.2f);
    ASSERT_EQ(times.size(), 3u) << "children and segments without a catalogue entry stay hidden";
    EXPECT_NEAR(times.at("Vintaro"), 0.6f, 0.015f);
    EXPECT_NEAR(times.at("Streetax"), 0.7f, 0.015f);
    EXPECT_NEAR(times.at("Quadruns"), 0.8f, 0.015f);
    EXPECT_EQ(Of("Streetax")->GetLabel(), SegmentTables::NameByEnum(Segments::STREETAX) + " City");
    // The log uses the enum's names, not the buttons'. The lines reach logs through the fixture's
    // log callbacks and must match as a whole.
    for (const char* name : {"DUNERIG", "WORKRIG", "RALLYRIG"}) {
        const std::string line = std::string("Segment: ") + name + " not available so not showing segment button";
        EXPECT_NE(std::find(logs.begin(), logs.end(), line), logs.end()) << line;
    }
}

// Each of these, while the city waits its half second, would otherwise bring
// the buttons over the menu or over an area's carousel.
TEST_F(SegmentButtonsMediatorTest, AWaitingShowIsCancelledByAHideASubStateOrAnOpenedMenu)
{
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // Four ways to break off a waiting show: a menu note, two state changes and a direct call to
    // the mediator.
    const std::vector<Case> cases = {
        {"menu opened", [this] { facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Open); }},
        {"carousel", [this] { State("Home", "CityCarousel"); }},
        {"another state", [this] { State("Configurator"); }},
        {"hide", [this] { mediator->HideSegmentButtons(); }},
    };
    for (const Case& c : cases) {
        State("Home", "CityOverview");
        // Still inside the wait of 0.5 s, so the act meets a show that is pending and not one
        // already running.
        Seconds(0.3f);
        c.act();
        // 1.5 s reaches well past the moment the first button would have opened, 0.3 s from here.
        EXPECT_TRUE(OpeningTimes(1.5f).empty()) << c.what;
        // Leaves the overview, so that the next case enters it afresh and starts a new wait.
        State("Home", "default");
    }
    // A second overview while the first still waits shows once, from the second.
    State("Home", "CityOverview");
    Seconds(0.3f);
    State("Home", "CityReady");
    // Had the first wait gone on, Vintaro would open after 0.3 s: the 0.2 s left of the wait plus
    // 0.1 s. 0.6 s shows that the wait began again.
    EXPECT_NEAR(OpeningTimes(1.0f).at("Vintaro"), 0.6f, 0.015f);
}

// Follows the menu through both of the city's button sets, the top-level one and a parent's
// children, and then outside the city.
TEST_F(SegmentButtonsMediatorTest, TheMenuHidesTheButtonsAndClosingItShowsTheOnesOfTheSubState)
{
    State("Home", "CityOverview");
    Seconds(1.5f);
    ASSERT_EQ(Open(), (std::vector<std::string>{"Vintaro", "Streetax", "Quadruns"}));
    facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::OpenSettings);
    // No frame has passed since the note, so hiding is immediate and not an animation that must
    // first run out.
    EXPECT_TRUE(Open().empty());
    facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Close);
    // Half a second is enough for all three because closing the menu skips the overview's wait:
    // they come at 0.1, 0.2 and 0.3 s. With the wait the first would appear at 0.6 s.
    Seconds(0.5f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Vintaro", "Streetax", "Quadruns"}));

    // The click makes Quadruns the current segment, which decides whose children CityParent shows.
    // The state itself is set by the test, since no shell answers the request here.
    Of("Quadruns")->OnClick();
    State("Home", "CityParent");
    Seconds(0.5f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Dunerig", "Rallyrig"}));
    facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Open);
    EXPECT_TRUE(Open().empty());
    facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Close);
    Seconds(0.5f);
    // The sub-state is still CityParent, so closing the menu brings back the children and not the
    // top-level three.
    EXPECT_EQ(Open(), (std::vector<std::string>{"Dunerig", "Rallyrig"}));

    // Outside the city's sub-states the menu changes nothing.
    State("Configurator");
    facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Close);
    Seconds(1.0f);
    EXPECT_TRUE(Open().empty());
}

// Compares the two kinds of click. A parent acts within the call itself, while another segment
// waits 0.08 s before it touches the data or asks for a state.
TEST_F(SegmentButtonsMediatorTest, AParentOpensItsAreaAtOnceAndAnyOtherSegmentItsCarouselLater)
{
    // Values other than the defaults, so that the checks after the click can see both being reset.
    data->SetCurrentBikeCarouselID(3);
    data->SetCurrentSegmentBikeCode("VN700");
    State("Home", "CityOverview");
    Seconds(1.5f);
    // Drops what the overview sent, leaving just the notes of the click.
    recorder->Clear();

    Of("Quadruns")->OnClick();
    EXPECT_EQ(data->GetCurrentSegment(), Segments::QUADRUN);
    EXPECT_EQ(data->GetCurrentBikeCarouselID(), 0);
    EXPECT_EQ(data->GetCurrentSegmentBikeCode(), "");
    std::vector<std::string> names = recorder->GetNames();
    const auto request = std::find(names.begin(), names.end(), "Bikeloft.RequestApplicationStateChange");
    const auto clicked = std::find(names.begin(), names.end(), "segmentButtonClicked");
    ASSERT_NE(clicked, names.end());
    // Without a recorded request its iterator would be the end, which lies behind the click, so
    // this comparison fails in that case as well.
    EXPECT_LT(request, clicked) << "the state first";
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityParent"});
    EXPECT_EQ(Lines("CoreNotes.PlaySound").size(), 1u);

    // The state proxy answers as the shell would; the children come 0.1 s apart.
    State("Home", "CityParent");
    // The children need no half second: the first comes 0.1 s after the state change.
    const std::map<std::string, float> times = OpeningTimes(0.6f);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times.at("Dunerig"), 0.1f, 0.015f);
    EXPECT_NEAR(times.at("Rallyrig"), 0.2f, 0.015f);

    recorder->Clear();
    Of("Rallyrig")->OnClick();
    EXPECT_TRUE(StateRequests().empty()) << "not before 0.08 s";
    // The parent stays current during the delay, so what reads the segment meanwhile still sees
    // the area.
    EXPECT_EQ(data->GetCurrentSegment(), Segments::QUADRUN);
    // Ten frames, enough to pass the 0.08 s.
    Seconds(0.1f);
    EXPECT_EQ(data->GetCurrentSegment(), Segments::RALLYRIG);
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityCarousel"});
    // Assigning names again invalidates the two iterators above; they must not be used from here
    // on.
    names = recorder->GetNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "segmentButtonClicked"), 1);
}

// The counts come from the stored configurations. They are refreshed on API_CONFIGS_UPDATED while
// the top-level buttons show, and on showing them.
TEST_F(SegmentButtonsMediatorTest, CountersAddUpTheSideBySideGroupAndRefreshOnlyWhileShown)
{
    Store(Segments::STREETAX, 0);
    Store(Segments::DUNERIG, 0);
    Store(Segments::RALLYRIG, 0);
    Store(Segments::RALLYRIG, 1);
    facade->SendNotification(BikeloftNotes::API_CONFIGS_UPDATED);
    EXPECT_EQ(Of("Streetax")->configAmount, 0) << "not counted while hidden";

    State("Home", "CityOverview");
    Seconds(1.5f);
    struct Case {
        const char* name;
        int count;
        Render::Color32 colour;
    };
    const Render::Color32 white(255, 255, 255, 255);
    const Render::Color32 black(0, 0, 0, 255);
    // Quadruns shows 3 with none stored under its own name: one from Dunerig and two from
    // Rallyrig. Rallyrig is counted although its button is hidden in the overview. The colour does
    // not follow from the count alone, as 1 and 2 are white but 0 and 3 black.
    for (const Case& c : {Case{"Vintaro", 0, black}, Case{"Streetax", 1, white}, Case{"Quadruns", 3, black},
                          Case{"Rallyrig", 2, white}}) {
        EXPECT_EQ(Of(c.name)->configAmount, c.count) << c.name;
        EXPECT_EQ(Of(c.name)->counterLabel->GetText(), std::to_string(c.count)) << c.name;
        EXPECT_EQ(Render::Color32(Of(c.name)->counterLabel->GetColor()), c.colour) << c.name;
    }
    EXPECT_EQ(Of("Streetax")->GetPlayedState(), "ShowExpand");

    Store(Segments::VINTARO, 0);
    facade->SendNotification(BikeloftNotes::API_CONFIGS_UPDATED);
    // The number changes with the note itself; the animation state is looked at after some frames.
    EXPECT_EQ(Of("Vintaro")->configAmount, 1);
    Seconds(0.3f);
    EXPECT_EQ(Of("Vintaro")->GetPlayedState(), "ExpandOnly");

    // The child buttons keep the counts of the last top-level refresh.
    Store(Segments::DUNERIG, 1);
    Of("Quadruns")->OnClick();
    State("Home", "CityParent");
    facade->SendNotification(BikeloftNotes::API_CONFIGS_UPDATED);
    // Two are stored for Dunerig by now, but the note arrived in CityParent, so the button keeps
    // the 1 counted in the overview.
    EXPECT_EQ(Of("Dunerig")->configAmount, 1);
}

} // namespace

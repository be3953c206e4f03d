/*
 * Tests three mediators of the world-map overlay: the title, the back button and the player that
 * passes gestures on. For the first two, a test registers the mediator and then calls Overlay,
 * which builds the objects and sends UI_LOADED; the mediator must be listening by then. State
 * changes, camera notes and clicks follow, and Step lets the fades and fills run before the result
 * is read. The player's test feeds scripted touches and counts the notes that come out.
 */
#include "tests/src/worldmap/RigFixture.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/toolkit/input/GoogleAuthComponent.h"
#include "src/worldmap/components/MenuButtonUIComponent.h"
#include "src/worldmap/components/TitleUIComponent.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/worldmap/views/MenuButtonsUIMediator.h"
#include "src/worldmap/views/PlayerMediator.h"
#include "src/worldmap/views/TitleUIMediator.h"

#include "platform/text/Ascii.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

namespace {

using WorldMapView::Note;

class WorldMapOverlayTest : public RigFixture {
protected:
    Engine::GameObject* UiObject(Engine::GameObject* aParent, const std::string& aName)
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        object->AddComponent<UI::RectTransform>();
        if (aParent) {
            object->GetTransform()->SetParent(aParent->GetTransform());
        }
        return object;
    }

    // The overlay's title and back button, as the overlay scene brings them.
    void Overlay()
    {
        // The root is a plain object; the UI objects with a RectTransform start at the canvas.
        Engine::GameObject* root = Engine::GameObject::Create("WorldMapView_UI");
        Engine::GameObject* canvas = UiObject(root, "Screen Space UI Canvas");
        Engine::GameObject* title = UiObject(canvas, "Title");
        UiObject(title, "Backing")->AddComponent<UI::Image>();
        UiObject(title, "Line 1")->AddComponent<UI::Text>();
        UiObject(title, "Line 2")->AddComponent<UI::Text>();
        Engine::GameObject* back = UiObject(canvas, "Back Button");
        back->AddComponent<UI::Image>();
        back->AddComponent<UI::Button>();
        UiObject(back, "Background")->AddComponent<UI::Image>();
        // Starts partly filled, so the later check for 0 shows that the fill was really reset and
        // not just never set.
        UiObject(back, "Image")->AddComponent<UI::Image>()->SetFillAmount(0.7f);
        facade->SendNotification(Note::UI_LOADED, std::string("UI"));
    }

    // Call it before Overlay in tests that read strap lines, segment names or colours.
    void Texts()
    {
        auto localization = std::make_shared<LocalizationProxy>();
        facade->RegisterProxy(localization);
        nlohmann::json entries = nlohmann::json::array();
        // The single strap line in the feed. Quadrun has none, which is what gives the "NA" in the
        // title table.
        entries.push_back({{"name", "APP_STRAPLINE_CIRCUITA"}, {"value", "Born on the track"}});
        localization->OnLocaleDataLoaded("en", FeedTypes::LOCALE, entries.dump());
        facade->RegisterProxy(std::make_shared<ThemesProxy>());
        // Comes after the themes, so that the segments' colours are filled in from them.
        data->SetSegmentData();
    }
};

// Runs a table of states on one mediator. The order of the rows matters, since the last two expect
// to find what the overview's row left behind.
TEST_F(WorldMapOverlayTest, TheTitleFollowsTheSubStateRowByRow)
{
    Texts();
    auto mediator = std::make_shared<WorldMapView::TitleUIMediator>();
    facade->RegisterMediator(mediator);
    Overlay();
    WorldMapView::TitleUIComponent* title = mediator->GetViewComponent();
    ASSERT_TRUE(title);
    EXPECT_FALSE(mediator->GetTitleObject()->IsActiveSelf()) << "hidden until a titled sub-state";
    // The cast works because UiObject put a RectTransform on the title, which then serves as its
    // transform.
    auto* rect = dynamic_cast<UI::RectTransform*>(mediator->GetTitleObject()->GetTransform());
    ASSERT_TRUE(rect);
    const Render::Color32 circuita(data->GetSegmentColour(Segments::CIRCUITA, 0));
    const Render::Color32 white(255, 255, 255, 255);
    // The catalogue's titles in upper case ("Circuita Sport" in the feeds).
    const std::string circuitaName = Text::ToUpperAscii(data->GetSegmentName(Segments::CIRCUITA));
    const std::string quadrunsName = Text::ToUpperAscii(data->GetSegmentName(Segments::QUADRUN));
    ASSERT_FALSE(circuitaName.empty());

    struct Row {
        const char* state;
        const char* subState;
        Segments segment;
        float rightEdge;
        std::string line1;
        int size1;
        Render::Color32 colour1;
        std::string line2;
        int size2;
        bool line2Shown;
    };
    const Row rows[] = {
        {"Home", "CityCarousel", Segments::CIRCUITA, -400, "BORN ON THE TRACK", 30, circuita, circuitaName, 48, true},
        {"Home", "CityInfo", Segments::CIRCUITA, 0, "BORN ON THE TRACK", 30, circuita, circuitaName, 48, true},
        // A segment without a strap line in the feed.
        {"Home", "CityParent", Segments::QUADRUN, -400, "NA", 30,
         Render::Color32(data->GetSegmentColour(Segments::QUADRUN, 0)), quadrunsName, 48, true},
        {"Home", "CityOverview", Segments::NONE, 0, "", 30, white, "", 0, false},
        // Untitled rows change nothing.
        {"Home", "CityLoading", Segments::CIRCUITA, 0, "", 30, white, "", 0, false},
        {"BikeSelect", "CityCarousel", Segments::CIRCUITA, 0, "", 30, white, "", 0, false},
    };
    for (const Row& row : rows) {
        // The segment is set before the state, as the title reads it when the sub-state changes.
        // Without the notification it is the state alone that moves the title.
        data->SetCurrentSegment(row.segment, false);
        State(row.state, row.subState);
        const std::string what = std::string(row.state) + "/" + row.subState;
        EXPECT_EQ(rect->GetOffsetMax().x, row.rightEdge) << what;
        EXPECT_EQ(title->line1->GetText(), row.line1) << what;
        EXPECT_EQ(title->line1->GetFontSize(), row.size1) << what;
        EXPECT_EQ(Render::Color32(title->line1->GetColor()), row.colour1) << what;
        EXPECT_EQ(title->line2->GetText(), row.line2) << what;
        EXPECT_EQ(title->line2->GetFontSize(), row.size2) << what;
        EXPECT_EQ(title->line2->GetGameObject()->IsActiveSelf(), row.line2Shown) << what;
        EXPECT_EQ(mediator->GetTitleObject()->GetTransform()->Find("Backing")->GetGameObject()->IsActiveSelf(),
                  !row.line1.empty())
            << what << ": the backing shows under a title only";
    }
}

// The camera notes frame a flight: MOVE_TO hides the title at once, MOVE_TO_COMPLETE switches it
// on and starts a fade from 0.
TEST_F(WorldMapOverlayTest, TheTitleHidesDuringAFlightAndFadesInOnArrival)
{
    Texts();
    auto mediator = std::make_shared<WorldMapView::TitleUIMediator>();
    facade->RegisterMediator(mediator);
    Overlay();
    WorldMapView::TitleUIComponent* title = mediator->GetViewComponent();
    Engine::GameObject* object = mediator->GetTitleObject();
    // Arriving before any titled sub-state shows nothing.
    facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
    EXPECT_FALSE(object->IsActiveSelf());

    data->SetCurrentSegment(Segments::CIRCUITA, false);
    State("Home", "CityCarousel");
    // The note needs some object as its target; the title's own serves here.
    facade->SendNotification(CameraNote::MOVE_TO, Engine::Ref<Engine::GameObject>(object));
    EXPECT_FALSE(object->IsActiveSelf());
    facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
    EXPECT_TRUE(object->IsActiveSelf());
    // No frame has passed yet: the object is active but still fully transparent.
    EXPECT_EQ(title->GetAlpha(), 0.0f);
    Step(10);
    // After 10 frames the fade is under way; the wide limits check just that it is neither at its
    // start nor at its end. After 30 frames in all it is complete.
    EXPECT_GT(title->GetAlpha(), 0.2f);
    EXPECT_LT(title->GetAlpha(), 0.8f);
    Step(20);
    EXPECT_EQ(title->GetAlpha(), 1.0f);

    // Back to the overview: it fades out, its texts emptied, and comes back empty.
    State("Home", "CityOverview");
    // The texts are emptied with the state change, before the fade-out has run.
    EXPECT_EQ(title->line1->GetText(), "");
    Step(30);
    EXPECT_EQ(title->GetAlpha(), 0.0f);
    facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
    // An arrival switches the title on again even with empty texts, unlike the arrival before the
    // first titled sub-state.
    EXPECT_TRUE(object->IsActiveSelf());
}

// Takes the button through start, opening, closing by a state change and closing by a click. The
// fill amount of its image is the animation.
TEST_F(WorldMapOverlayTest, TheBackButtonStartsHiddenClosesOnLeavingTheCarouselAndAsksForTheOverview)
{
    auto mediator = std::make_shared<WorldMapView::MenuButtonsUIMediator>();
    facade->RegisterMediator(mediator);
    Overlay();
    WorldMapView::MenuButtonUIComponent* button = mediator->GetBackButton();
    ASSERT_TRUE(button);
    Engine::GameObject* object = button->GetGameObject();
    EXPECT_FALSE(object->IsActiveSelf());
    // Overlay built it with 0.7, so the mediator has emptied it.
    EXPECT_EQ(button->image->GetFillAmount(), 0.0f);
    // Closing a hidden button does nothing.
    button->Close();
    // Gives a wrongly started closing animation time to show itself.
    Step(20);
    EXPECT_FALSE(object->IsActiveSelf());

    State("Home", "CityCarousel");
    EXPECT_TRUE(mediator->IsActive());
    // Entering the carousel makes the mediator active; the test opens the button itself.
    button->Open();
    Step(15);
    EXPECT_EQ(button->image->GetFillAmount(), 1.0f);
    EXPECT_TRUE(button->image->GetFillClockwise());
    State("Home", "CityOverview");
    EXPECT_FALSE(mediator->IsActive());
    // Closing empties the ring the other way round, so the direction has turned as soon as the
    // state changes, while the fill needs the frames below.
    EXPECT_FALSE(button->image->GetFillClockwise());
    EXPECT_EQ(button->image->GetFillOrigin(), 2);
    Step(15);
    EXPECT_FALSE(object->IsActiveSelf()) << "closed: emptied and switched off";

    // Opened again although the state is already the overview, so the closing that follows can
    // come only from the click.
    button->Open();
    Step(15);
    recorder->Clear();
    button->button->GetOnClick().Invoke();
    // The click is announced before the state is requested, and nothing else is sent. This is the
    // reverse of a segment button, where the request comes first.
    EXPECT_EQ(recorder->GetNames(),
              (std::vector<std::string>{"backButtonClicked", "Bikeloft.RequestApplicationStateChange"}));
    EXPECT_EQ(Lines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityOverview"});
    EXPECT_EQ(button->background->GetColor().a, 1.0f);
    Step(15);
    // The state never changed after the click, so the click itself closes the button.
    EXPECT_FALSE(object->IsActiveSelf());
}

// Gestures go out once the city is loaded. Subscriptions add up: a city load adds one and a
// showroom load removes one, which the test reads from how many notes a tap yields.
TEST_F(WorldMapOverlayTest, ThePlayerForwardsTheCitysGesturesOncePerCityLoad)
{
    auto mediator = std::make_shared<WorldMapView::PlayerMediator>();
    facade->RegisterMediator(mediator);
    ASSERT_TRUE(Engine::GameObject::Find("Player"));
    ASSERT_TRUE(Engine::GameObject::Find("Google"));
    ASSERT_TRUE(Engine::GameObject::Find("Google")->GetComponent<GoogleAuthComponent>());
    Step();

    const auto tapCount = [this] {
        // Clearing first makes each call count its own tap alone.
        recorder->Clear();
        script->Tap(0, {300, 300}).NextFrame();
        RunScript();
        Step(2);
        return Lines("onPinch").size();
    };
    EXPECT_EQ(tapCount(), 0u) << "nothing before the city";
    facade->SendNotification(Note::ENVIRONMENT_LOADED);
    // The record was last cleared inside tapCount, before this note, so the single line belongs to
    // this city load.
    EXPECT_EQ(Lines("hideBlackout").size(), 1u);
    // A tap may yield more than one line, so the later checks compare with this number and not
    // with 1.
    const std::size_t once = tapCount();
    EXPECT_GT(once, 0u) << "a tap goes out as onPinch";
    EXPECT_TRUE(Lines("onScale").empty());
    recorder->Clear();
    // Two fingers, unlike the tap, must produce onScale.
    script->Pinch(0, 1, {600, 300}, 100, 200, 4);
    RunScript();
    EXPECT_FALSE(Lines("onScale").empty());

    // A second city load without a showroom between: every gesture twice.
    facade->SendNotification(Note::ENVIRONMENT_LOADED);
    EXPECT_EQ(tapCount(), 2 * once);
    // A showroom takes one subscription away.
    facade->SendNotification(Note::ENVIRONMENT_LOADED, std::optional<std::string>("Scenes/Circuita"));
    EXPECT_EQ(tapCount(), once);
}

} // namespace

/*
 * Tests the world map mediator on its own by sending it the notes and states that the running app
 * would produce. No scene is loaded: two plain objects with the expected root names stand in for
 * the city and its overlay, and the loaded notes are sent by hand. What the mediator does is read
 * from the recorder, mostly as state requests. A request does not change the state here, so a test
 * announces the next state itself through State. Tests that need a finished city begin with
 * CityShown, which leaves the recorder empty.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/shell/worldmap/notes/InfoNote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"
#include "src/worldmap/views/WorldMapViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"

namespace {

using WorldMapView::Note;
using WorldMapView::WorldMapViewMediator;

class WorldMapStateTest : public WorldMapFixture {
protected:
    // The catalogue is marked complete before the mediator is registered, so that a loaded overlay
    // leads straight to CityReady. The notes of this set-up are cleared, and a test sees only what
    // it causes itself.
    void SetUp() override
    {
        WorldMapFixture::SetUp();
        catalogue->isProductDataComplete = true;
        mediator = std::make_shared<WorldMapViewMediator>();
        facade->RegisterMediator(mediator);
        facade->SendNotification(Note::APPLICATION_READY);
        recorder->Clear();
    }

    // The city's two root objects, as their scenes would bring them.
    void Scenes()
    {
        // Called before the loaded notes, as real scenes would have brought their objects by then.
        // The engine owns the objects, and the two pointers are valid until they are destroyed.
        environment = Engine::GameObject::Create(WorldMapViewMediator::ENVIRONMENT_ROOT);
        overlay = Engine::GameObject::Create(WorldMapViewMediator::UI_ROOT_NAME);
    }

    // The city shown and ready at Home/CityOverview, as after the start.
    void CityShown()
    {
        // The order is that of a real arrival: the state Home, the environment, then the overlay.
        // The sub state is set directly to CityOverview without passing through CityReady, and
        // IsReady confirms that the mediator counts both scenes as loaded.
        State("Start");
        State("Home");
        Scenes();
        facade->SendNotification(Note::ENVIRONMENT_LOADED);
        facade->SendNotification(Note::UI_LOADED, std::string("UI"));
        State("Home", "CityOverview");
        ASSERT_TRUE(mediator->IsReady());
        recorder->Clear();
    }

    std::vector<std::string> StateRequests() const
    {
        // Whole lines come back, such as "Bikeloft.RequestApplicationStateChange|Home:CityReady",
        // so a comparison covers the number, the order and the target of the requests.
        return Lines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
    }

    // Shared with the facade. A test that replaces the mediator removes the old one by name and
    // assigns the new one here, so that IsReady asks the registered one.
    std::shared_ptr<WorldMapViewMediator> mediator;
    Engine::GameObject* environment = nullptr;
    Engine::GameObject* overlay = nullptr;
};

// The code counts only with an underscore on both sides and in its exact case. "CR_Carousel" lacks
// the leading one and "Cam_cr_Info" is in lower case, so both give NONE, as does the empty name.
// With two codes the table decides and not the position in the name: "Cam_LH_CR_Info" is CIRCUITA
// although LH stands first.
TEST(WorldMapSegmentTags, TheCameraPositionsCodeNamesTheSegmentInTableOrder)
{
    struct Case {
        const char* position;
        Segments segment;
    };
    const Case cases[] = {
        {"Cam_CR_Carousel", Segments::CIRCUITA},
        {"Cam_LH_Info", Segments::LONGHAUL},
        {"Cam_VN_Carousel", Segments::VINTARO},
        {"Cam_SX_Info", Segments::STREETAX},
        {"Cam_MxRl_Carousel", Segments::MAXIROLLS},
        {"Cam_CF_Info", Segments::CITIFLUX},
        {"Cam_TW_Carousel", Segments::TRAILWILD},
        {"Cam_QDRN_Info", Segments::QUADRUN},
        {"Cam_DNRG_Carousel", Segments::DUNERIG},
        {"Cam_WKRG_Info", Segments::WORKRIG},
        {"Cam_RLRG_Carousel", Segments::RALLYRIG},
        {"Cam_LH_CR_Info", Segments::CIRCUITA}, // "_CR_" is tested first
        {"Cam_Overview", Segments::NONE},
        {"Cam_cr_Info", Segments::NONE},
        {"CR_Carousel", Segments::NONE},
        {"", Segments::NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldMapViewMediator::SegmentOfCameraPosition(c.position), c.segment) << c.position;
    }
}

TEST_F(WorldMapStateTest, TheFirstArrivalLoadsTheCityBehindTheBlackoutAndWaitsForBothScenes)
{
    State("Start");
    State("Home");
    // The exact list also fixes the order: the blackout is asked for before the environment starts
    // to load, and the change to CityLoading comes last.
    EXPECT_EQ(recorder->GetNames(),
              (std::vector<std::string>{"Bikeloft.ApplicationStateUpdated", "Bikeloft.ApplicationStateUpdated",
                                        "showBlackout", "Bikeloft.RequestChangeSegment", "loadEnvironment",
                                        "Bikeloft.RequestApplicationStateChange"}));
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityLoading"});
    State("Home", "CityLoading");
    recorder->Clear();
    Scenes();
    facade->SendNotification(Note::ENVIRONMENT_LOADED);
    // The environment alone uncovers the view and starts the overlay's load, but no state is
    // requested until the overlay has arrived too.
    EXPECT_EQ(recorder->GetNames(), (std::vector<std::string>{"environmentLoaded", "loadUI", "hideBlackout"}));
    EXPECT_TRUE(StateRequests().empty());
    facade->SendNotification(Note::UI_LOADED, std::string("UI"));
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityReady"});
}

TEST_F(WorldMapStateTest, AnOverlayLoadedBeforeTheCatalogueWaitsForItsCompletion)
{
    // The mediator from SetUp was registered with a complete catalogue, so a new one is registered
    // after the flag has been turned off. The old one goes first because both share the same name.
    facade->RemoveMediator(WorldMapViewMediator::NAME);
    catalogue->isProductDataComplete = false;
    mediator = std::make_shared<WorldMapViewMediator>();
    facade->RegisterMediator(mediator);
    facade->SendNotification(Note::APPLICATION_READY);
    State("Start");
    State("Home");
    State("Home", "CityLoading");
    Scenes();
    facade->SendNotification(Note::ENVIRONMENT_LOADED);
    recorder->Clear();
    facade->SendNotification(Note::UI_LOADED, std::string("UI"));
    // Both scenes are there, so the catalogue is all that holds CityReady back. The completion
    // note then releases it without another scene note.
    EXPECT_TRUE(StateRequests().empty());
    facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityReady"});
}

TEST_F(WorldMapStateTest, ACityDoneLoadingAfterHomeWasLeftIsUnloadedNotReturnedTo)
{
    State("Start");
    State("Home");
    State("Home", "CityLoading");
    // The user leaves before the city has loaded: not ready, nothing unloaded yet.
    State("Bikeloft");
    // With no finished city there is nothing to unload at this moment; the request has to wait for
    // the late "environmentLoaded" below.
    EXPECT_FALSE(recorder->Has(Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT.GetName()));
    recorder->Clear();
    Scenes();
    facade->SendNotification(Note::ENVIRONMENT_LOADED);
    // Compared with a normal arrival, the unload request takes the place of "loadUI". The blackout
    // is hidden in both cases, since it would otherwise cover the state the user went to.
    EXPECT_EQ(recorder->GetNames(),
              (std::vector<std::string>{"environmentLoaded", "REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT", "hideBlackout"}));
    EXPECT_TRUE(StateRequests().empty());
    EXPECT_EQ(states->GetState()->State, "Bikeloft");
}

TEST_F(WorldMapStateTest, BackInsideTheCityFollowsItsTable)
{
    CityShown();
    auto* circuita = catalogue->GetSegmentByEnum(Segments::CIRCUITA).get();
    ASSERT_TRUE(circuita);
    // One row is a place in the city with the segment chosen there, and what going back must
    // request. An empty request list means that back does nothing. The segment afterwards matters
    // for the parent case: Circuita with the parent "Longhaul" goes to CityParent and the segment
    // becomes LONGHAUL, while without a parent it goes to CityOverview and stays CIRCUITA.
    struct Case {
        const char* subState;
        Segments worldMapSegment;
        const char* parent; // the catalogue segment's parent
        std::vector<std::string> requests;
        Segments afterwards;
    };
    const Case cases[] = {
        {"CityParent",
         Segments::NONE,
         "",
         {"Bikeloft.RequestApplicationStateChange|Home:CityOverview"},
         Segments::NONE},
        {"CityCarousel",
         Segments::CIRCUITA,
         "",
         {"Bikeloft.RequestApplicationStateChange|Home:CityOverview"},
         Segments::CIRCUITA},
        {"CityCarousel",
         Segments::CIRCUITA,
         "Longhaul",
         {"Bikeloft.RequestApplicationStateChange|Home:CityParent"},
         Segments::LONGHAUL},
        {"CityInfo",
         Segments::CIRCUITA,
         "",
         {"Bikeloft.RequestApplicationStateChange|Home:CityCarousel"},
         Segments::CIRCUITA},
        {"CityOverview", Segments::CIRCUITA, "", {}, Segments::CIRCUITA},
        {"CityReady", Segments::CIRCUITA, "", {}, Segments::CIRCUITA},
    };
    for (const Case& c : cases) {
        // The segment is set after the state, so nothing that the announcement sets off can
        // replace the row's value. The parent is written for every row, because the catalogue's
        // segment object is shared by all of them, and the recorder is cleared last to leave only
        // the reaction to going back.
        State("Home", c.subState);
        data->SetCurrentSegment(c.worldMapSegment, false);
        circuita->Parent = c.parent;
        recorder->Clear();
        facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, states->GetState());
        EXPECT_EQ(StateRequests(), c.requests) << c.subState << " " << c.parent;
        EXPECT_EQ(data->GetCurrentSegment(), c.afterwards) << c.subState << " " << c.parent;
    }
}

TEST_F(WorldMapStateTest, OneEntryPerEnterClickAndAnAbandonedOneGivesTheCityBack)
{
    CityShown();
    Engine::GameObject* carousel = Engine::GameObject::Create("Cam_RLRG_Carousel");
    // The position is registered under the object's name and then made current by that name. Its
    // code RLRG stands for RALLYRIG, which appears below as the body 10.
    cameras->AddCameraPosition(carousel->GetName(), carousel);
    cameras->SetCurrentCameraPosition(carousel->GetName());

    facade->SendNotification(InfoNote::ON_ENTER_CLICK);
    // The overlay goes at the click itself, while the segment and state requests are checked after
    // the blackout has become opaque.
    EXPECT_FALSE(overlay->IsActiveSelf());
    EXPECT_EQ(recorder->Count(Note::SHOW_BLACKOUT.GetName()), 1);
    facade->SendNotification(Note::BLACKOUT_IS_OPAQUE);
    // The second report must change nothing: the lists below still hold one segment request and
    // one state request.
    facade->SendNotification(Note::BLACKOUT_IS_OPAQUE);
    EXPECT_EQ(Lines(BikeloftNotes::REQUEST_CHANGE_SEGMENT.GetName()),
              std::vector<std::string>{"Bikeloft.RequestChangeSegment|10"});
    EXPECT_EQ(StateRequests(), std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|BikeSelect:default"});
    EXPECT_FALSE(environment->IsActiveSelf());
    EXPECT_EQ(cameras->GetCurrentCameraPositionName(), "Cam_RLRG_Carousel") << "the empty name keeps the position";

    // Back in the city with no camera position: nothing is entered, the
    // blackout goes and the overlay comes back.
    facade->RemoveMediator(WorldMapViewMediator::NAME);
    mediator = std::make_shared<WorldMapViewMediator>();
    facade->RegisterMediator(mediator);
    facade->SendNotification(Note::APPLICATION_READY);
    // A fresh proxy has no current camera position, which is the condition this half needs. The
    // fixture's pointer is replaced together with the registered proxy so that both stay the same
    // object.
    facade->RemoveProxy(CameraProxy::NAME);
    cameras = std::make_shared<CameraProxy>();
    facade->RegisterProxy(cameras);
    Engine::Destroy(environment);
    Engine::Destroy(overlay);
    // The step lets the destruction take effect before CityShown creates new objects with the same
    // names; a lookup by name could otherwise meet the old ones.
    Engine::Player::Step();
    CityShown();
    facade->SendNotification(InfoNote::ON_ENTER_CLICK);
    // With no position there is no segment to enter, so the opaque blackout leads back: one hide,
    // the overlay active again and no request for a segment or state.
    facade->SendNotification(Note::BLACKOUT_IS_OPAQUE);
    EXPECT_FALSE(recorder->Has(BikeloftNotes::REQUEST_CHANGE_SEGMENT.GetName()));
    EXPECT_TRUE(StateRequests().empty());
    EXPECT_EQ(recorder->Count(Note::HIDE_BLACKOUT.GetName()), 1);
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_TRUE(environment->IsActiveSelf());
}

TEST_F(WorldMapStateTest, LeavingTheReadyCityUnloadsItOnce)
{
    CityShown();
    State("Bikeloft");
    EXPECT_EQ(recorder->Count(Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT.GetName()), 1);
    EXPECT_FALSE(mediator->IsReady());
    // The recorder is not cleared in between, so a count of 1 after both changes shows that the
    // second state asked for no further unload. Leaving has already made the mediator not ready.
    State("Settings");
    EXPECT_EQ(recorder->Count(Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT.GetName()), 1);
}

} // namespace

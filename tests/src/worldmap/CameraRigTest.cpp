/*
 * Drives the world map's camera rig frame by frame and checks where it flies, looks, pans and
 * tilts, and when it gives way to the segment camera. State changes, notifications and scripted
 * touches go in; flight targets, warnings and recorded notification lines come out, and tests
 * clear these lists so that a check sees its own stretch. The main tests need the rig, the city
 * and one frame in that order, while the content tests build incomplete scenes. The gyroscope
 * tests use a bare object and a scripted sensor, which has to be in place before the tilt
 * component starts.
 */
#include "tests/src/worldmap/RigFixture.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/SegmentVO.h"
#include "src/worldmap/components/GyroComponent.h"
#include "src/shell/worldmap/notes/CameraNote.h"

#include "platform/input/Gyroscope.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/TiltShiftEffect.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

using WorldMapView::CameraComponent;
using WorldMapView::WorldMapViewCameraMediator;

// The rig built, the city loaded and the rig's first frame run.
class CameraRigTest : public RigFixture {
protected:
    void SetUp() override
    {
        RigFixture::SetUp();
        MakeRig();
        CityLoaded();
        Step();
        // Loading the city and running the first frame may leave entries behind. They are emptied
        // last, so a test that compares the exact list of flights sees the ones it caused itself.
        moveTargets.clear();
        warnings.clear();
        recorder->Clear();
    }

    // Makes a marker to fly to. Its z scale doubles as data: above 5 it is the field of view
    // wanted on arrival, so 40 asks for 40 degrees, while 1 or 5 asks for no change.
    Engine::GameObject* Target(const std::string& aName, glm::vec3 aPosition, float aScaleZ)
    {
        Engine::GameObject* target = Marker(nullptr, aName, aPosition);
        target->GetTransform()->SetLocalScale({1, 1, aScaleZ});
        return target;
    }

    // Fixed steps (one a frame) until the flight reports its end.
    int Fly(Engine::GameObject* aTarget)
    {
        int completed = 0;
        // Registered before MoveTo, because the flight takes its first step inside that call.
        const int id = Camera()->OnMoveToComplete.AddListener([&completed] { ++completed; });
        Camera()->MoveTo(aTarget);
        const int frames = StepUntil([&completed] { return completed > 0; });
        // The listener holds a reference to the local counter, so it has to go before this method
        // returns; a later flight would otherwise write to a variable that no longer exists.
        Camera()->OnMoveToComplete.RemoveListener(id);
        return frames;
    }

    float FieldOfView() const { return Camera()->mainCamera->GetFieldOfView(); }
};

TEST_F(CameraRigTest, AFlightEasesInAboutFiftyFixedStepsAndTakesTheTargetsPose)
{
    EXPECT_FLOAT_EQ(FieldOfView(), 27.0f) << "the rig's camera starts at its own field of view";
    Engine::GameObject* target = Target("Far", {100, 50, -20}, 40.0f);
    target->GetTransform()->SetEulerAngles({30, 90, 0});
    Camera()->MoveTo(target);
    // The first step runs at once; halfway (25 steps) the quartic ease is at one half.
    Step(24);
    // MoveTo made step 1 and the 24 frames made steps 2 to 25, half of 50. From the origin, half
    // of (100, 50, -20) is (50, 25, -10). One step earlier the ease is 8 * 0.48^4 = 0.42, some 8
    // units short, so half a unit of slack pins the exact step.
    EXPECT_NEAR(glm::distance(RigTransform()->GetPosition(), glm::vec3(50, 25, -10)), 0.0f, 0.5f);
    // One sample from each half of the curve. Up to the middle it is (2t)^4 / 2, which is 0.0008
    // at 0.1; beyond it the mirrored form 1 - (2 - 2t)^4 / 2 gives 0.9872 at 0.8.
    EXPECT_NEAR(CameraComponent::Ease(0.1f, 1.0f), 0.2f * 0.2f * 0.2f * 0.2f / 2.0f, 1e-6f);
    EXPECT_NEAR(CameraComponent::Ease(0.8f, 1.0f), 1.0f - 0.4f * 0.4f * 0.4f * 0.4f / 2.0f, 1e-6f);
    // The 24 frames already run are added, so the bounds below apply to the whole flight and not
    // to its second half.
    int frames = 24 + StepUntil([this] { return !Camera()->IsMoving(); });
    EXPECT_GE(frames, 48);
    EXPECT_LE(frames, 51);
    // Compared without tolerance: the last step has to land on the target's position itself, not
    // merely close to it.
    EXPECT_EQ(RigTransform()->GetPosition(), glm::vec3(100, 50, -20));
    EXPECT_NEAR(glm::dot(RigTransform()->GetRotation(), target->GetTransform()->GetRotation()), 1.0f, 1e-4f);
    EXPECT_NEAR(FieldOfView(), 40.0f, 0.05f) << "a marker's scale z above 5 is the field of view";
    EXPECT_EQ(Camera()->targetCamPos, glm::vec3(100, 50, -20));

    // Scale z 5 or less leaves the field of view alone.
    EXPECT_GE(Fly(Target("Plain", {0, 10, 0}, 5.0f)), 48);
    // The camera still has 40 from the flight before. Staying there shows that exactly 5 does not
    // count as a field of view.
    EXPECT_NEAR(FieldOfView(), 40.0f, 0.05f);
}

// Replacing a flight has to restart both its step count and its starting point. A count carried
// over from the first flight would end the second after about 30 frames, below the 48 demanded
// here.
TEST_F(CameraRigTest, ASecondMoveToStartsAWholeNewFlightFromWhereTheRigIs)
{
    Camera()->MoveTo(Target("First", {100, 0, 0}, 1.0f));
    Step(20);
    const glm::vec3 between = RigTransform()->GetPosition();
    // At step 21 of 50 the ease is 8 * 0.42^4, about 0.25, so x is near 25. These two checks make
    // sure the rig is really under way when the second flight replaces the first.
    ASSERT_GT(between.x, 1.0f);
    ASSERT_LT(between.x, 99.0f);
    const int frames = Fly(Target("Second", {0, 0, 100}, 1.0f));
    EXPECT_GE(frames, 48) << "not the first flight's remaining 30 steps";
    EXPECT_EQ(RigTransform()->GetPosition(), glm::vec3(0, 0, 100));
}

TEST_F(CameraRigTest, TheLookTargetMovesAFifthOfTheRemainingWayEachFrame)
{
    Engine::GameObject* out = Marker(nullptr, "Out", {0, 0, 50});
    Engine::GameObject* in = Marker(nullptr, "In", {0, 10, 50});
    Camera()->SetTargets(out, in, true);
    // Set after SetTargets, since that call puts the zoom back to 0. At 1 the look target heads
    // all the way for "In", so y has to go from 0 to 10.
    Camera()->zoomPercent = 1.0f;
    Engine::Transform* look = Camera()->target->GetTransform();
    EXPECT_EQ(look->GetPosition(), glm::vec3(0, 0, 50)) << "immediate: the target jumps";
    Step();
    // The first frame covers 10 / 5 = 2, the second (10 - 2) / 5 = 1.6, which makes 3.6. After 42
    // frames 10 * 0.8^42 is left, less than 0.001.
    EXPECT_NEAR(look->GetPosition().y, 2.0f, 1e-4f);
    Step();
    EXPECT_NEAR(look->GetPosition().y, 3.6f, 1e-4f);
    Step(40);
    EXPECT_NEAR(look->GetPosition().y, 10.0f, 0.01f);
    const glm::vec3 facing = Camera()->mainCamera->GetTransform()->GetForward();
    const glm::vec3 wanted = glm::normalize(look->GetPosition() - Camera()->mainCamera->GetTransform()->GetPosition());
    EXPECT_NEAR(glm::dot(facing, wanted), 1.0f, 1e-4f) << "the camera looks at the target";

    // A new target pair puts the zoom back to 0.
    Camera()->SetTargets(out, in, false);
    EXPECT_EQ(Camera()->zoomPercent, 0.0f);
}

TEST_F(CameraRigTest, APinchAddsUpTheChangesOfItsReportsAndStaysWithinZeroAndOne)
{
    // 100 to 200 pixels apart in five steps: the first move begins the pinch,
    // each later report changes the zoom by its factor less one.
    script->Pinch(0, 1, {640, 360}, 100, 200, 5);
    RunScript();
    // The reported distances are 120, 140, 160, 180 and 200, and 120 serves as the start. The sum
    // is 0.167 + 0.143 + 0.125 + 0.111 = 0.546, which differs from the overall change 200 / 120 -
    // 1 = 0.667.
    const float expected =
        (140.0f / 120.0f - 1) + (160.0f / 140.0f - 1) + (180.0f / 160.0f - 1) + (200.0f / 180.0f - 1);
    EXPECT_NEAR(Camera()->zoomPercent, expected, 1e-3f);
    script->Pinch(0, 1, {640, 360}, 100, 400, 10);
    RunScript();
    // The zoom carries over from one pinch to the next. This one started at 0.546 and its changes
    // add up to far more than the 0.454 left, so it stops at 1. Closing from 400 to 50 then sums
    // to about -1.7, enough to reach 0 from there.
    EXPECT_FLOAT_EQ(Camera()->zoomPercent, 1.0f);
    script->Pinch(0, 1, {640, 360}, 400, 50, 10);
    RunScript();
    EXPECT_FLOAT_EQ(Camera()->zoomPercent, 0.0f);
}

TEST_F(CameraRigTest, APanIsHeldWithinItsLimitAndHeightAndGlidesBackASecondAfterTheLift)
{
    Engine::Transform* container = Pan()->GetTransform();
    const float height = container->GetPosition().y;
    Pan()->Reset();
    // Panning normally begins when a flight has ended. This test flies nowhere, so it switches the
    // component on itself.
    Pan()->SetEnabled(true);
    // 10 pixels a frame to the right and up: the view moves a unit left per
    // frame, down only by the height limit.
    script->Press(0, {600, 300}).NextFrame();
    // The finger travels 200 pixels, worth 20 units at 10 pixels a unit. That is twice the limit
    // of 10, so the second half of the drag has to be refused.
    for (int i = 1; i <= 20; ++i) {
        script->Move(0, {600.0f + 10.0f * i, 300.0f + 10.0f * i}).NextFrame();
    }
    RunScript();
    Step(40);
    EXPECT_NEAR(Pan()->idealPos.x, -10.0f, 1e-3f) << "steps beyond 10 units are refused";
    EXPECT_NEAR(container->GetPosition().x, -10.0f, 0.01f);
    // Dragging up pushes the view down, and 0.05 is the furthest it may leave its starting height.
    // The extra 1e-4 is rounding slack.
    EXPECT_GE(container->GetPosition().y, height - 0.05f - 1e-4f);
    EXPECT_LE(std::abs(container->GetPosition().y - height), 0.0501f);
    // A finger that rests moves nothing.
    EXPECT_NEAR(Pan()->idealPos.x, -10.0f, 1e-3f);

    script->Release(0, {800, 500}).NextFrame();
    RunScript();
    // These 45 frames stay inside the waiting time after the lift. The 60 that follow cover the
    // rest of it and the glide itself.
    Step(45);
    EXPECT_NEAR(container->GetPosition().x, -10.0f, 0.01f) << "still there just before the second is over";
    Step(60);
    EXPECT_LT(glm::length(Pan()->GetPanOffset()), 0.1f);
    for (Physics::BoxCollider* collider : rig->GetRig()->GetComponentsInChildren<Physics::BoxCollider>(true)) {
        EXPECT_TRUE(collider->IsEnabled()) << "colliders back on after the glide";
    }
}

TEST_F(CameraRigTest, ANewPanWithinTheSecondCancelsTheGlideBack)
{
    Pan()->Reset();
    Pan()->SetEnabled(true);
    // 50 pixels over 5 frames are 5 units to the left, which is why the container is expected
    // beyond -4.5 after it has caught up.
    script->Drag(0, {600, 300}, {650, 300}, 5);
    RunScript();
    Step(20);
    const float x = Pan()->GetTransform()->GetPosition().x;
    ASSERT_LT(x, -4.5f);
    // Half a second later a finger comes down and moves, and stays.
    script->Press(0, {600, 300}).NextFrame().Move(0, {601, 300}).NextFrame().Move(0, {602, 300}).NextFrame();
    RunScript();
    Step(90);
    // 90 frames are well past the second. Had the wait begun by the first lift gone on, the
    // container would have glided back towards 0 and x would have risen.
    EXPECT_LT(Pan()->GetTransform()->GetPosition().x, x + 0.01f);
    EXPECT_LT(Pan()->GetTransform()->GetPosition().x, -4.5f);
}

TEST_F(CameraRigTest, TouchingACameraBlockerPutsThePanOneUnitOffItsFace)
{
    // Has to exist before the first case runs, because the contact point looked for at the end is
    // logged then.
    log = std::make_unique<Engine::Testing::EngineLogCapture>();
    Engine::Transform* container = Pan()->GetTransform();
    struct Case {
        const char* blocker;
        glm::vec3 at;
        glm::vec3 expected;
        bool colliding;
    };
    const Case cases[] = {
        // The contact is the wall's point nearest the container, the ray
        // towards it meets the face at that point, its normal points back.
        {"Camera Blocker", {1, 0, 8.8f}, {1, 0, 8}, false},
        // (Out of the wall again, the contact has ended.) Its centre inside
        // the wall: the ray starts inside and misses it, so it stays at the
        // contact point, its own centre.
        {"Camera Blocker", {1, 0, 9.5f}, {1, 0, 9.5f}, true},
        // Other colliders do not block.
        {"Fence", {1, 0, 8.8f}, {1, 0, 8.8f}, false},
    };
    for (const Case& c : cases) {
        // Moving back to the origin and running two frames before the wall exists lets a case
        // begin without contact left from the one before.
        container->SetPosition({0, 0, 0});
        Step(2);
        Engine::GameObject* wall = Marker(nullptr, c.blocker, {0, 0, 10});
        // Centred on z 10 and 2 deep, the wall has its near face at z 9. The contact is therefore
        // (1, 0, 9), and one unit back along the normal gives z 8.
        wall->AddComponent<Physics::BoxCollider>()->SetSize({20, 20, 2});
        Pan()->colliding = false;
        container->SetPosition(c.at);
        Step(2);
        EXPECT_NEAR(glm::distance(container->GetPosition(), c.expected), 0.0f, 1e-3f) << c.blocker << " " << c.at.z;
        EXPECT_EQ(Pan()->colliding, c.colliding) << c.blocker << " " << c.at.z;
        Engine::DestroyImmediate(wall);
        Step(2);
        // For the case inside the wall this is where the flag falls from true to false, so
        // destroying a collider in mid-contact has to end the contact too.
        EXPECT_FALSE(Pan()->colliding) << "the contact ended";
    }
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Point of contact: (1, 0, 9)"));
}

// One rig goes through all the rows, so their order counts. The limit of 10 in the overview row is
// carried over from earlier rows, because the overview leaves it alone, and that row comes last
// because the segment it clears is checked after the loop.
TEST_F(CameraRigTest, SubStatesOfHomeChooseTheFlightAndTheTiltShift)
{
    struct Case {
        const char* subState;
        Segments segment;
        std::vector<std::string> flights;
        bool tiltShift;
        float maxDistance;
        const char* warning;
    };
    const Case cases[] = {
        {"CityCarousel", Segments::CIRCUITA, {"Cam_CR_Carousel"}, true, 10.0f, nullptr},
        {"CityParent", Segments::STREETAX, {"Cam_SX_Carousel"}, true, 10.0f, nullptr},
        {"CityInfo", Segments::CIRCUITA, {"Cam_CR_Info"}, true, 10.0f, nullptr},
        {"CityDownloadSegment", Segments::CIRCUITA, {"Cam_CR_Info"}, true, 10.0f, nullptr},
        // The info limit is set even when the flight cannot start.
        {"CityInfo", Segments::STREETAX, {}, true, 5.0f, "lookTargetsInfo does not contain data for segment: STREETAX"},
        {"CityCarousel", Segments::NONE, {}, true, 10.0f, nullptr},
        {"CityInfo", Segments::NONE, {}, true, 10.0f, nullptr},
        {"CityLoading", Segments::CIRCUITA, {}, true, 10.0f, nullptr},
        {"CityOverview", Segments::CIRCUITA, {"Cam_Overview"}, false, 10.0f, nullptr},
    };
    for (const Case& c : cases) {
        moveTargets.clear();
        warnings.clear();
        data->SetCurrentSegment(c.segment, false);
        State("Home", c.subState);
        EXPECT_EQ(moveTargets, c.flights) << c.subState << " " << SegmentTables::EnumName(c.segment);
        EXPECT_EQ(Camera()->tiltShift->IsEnabled(), c.tiltShift) << c.subState;
        EXPECT_EQ(Pan()->maxDistance, c.maxDistance) << c.subState;
        if (c.warning) {
            EXPECT_TRUE(Warned(c.warning)) << c.subState;
        }
        if (!c.flights.empty()) {
            EXPECT_EQ(cameras->GetCurrentCameraPositionName(), c.flights.back());
            EXPECT_EQ(Lines("CoreNotes.PlaySound").size(), 1u) << c.subState;
        }
        recorder->Clear();
        // A flight takes about 50 frames, so 60 let it end before the next row starts another.
        Step(60);
    }
    // The overview clears the world map's segment without announcing it.
    EXPECT_EQ(data->GetCurrentSegment(), Segments::NONE);
    EXPECT_TRUE(Lines("worldMapSegmentUpdated").empty());
    // Other states fly nowhere.
    moveTargets.clear();
    State("BikeSelect");
    EXPECT_TRUE(moveTargets.empty());
}

TEST_F(CameraRigTest, TheInfoPanLimitOfStreetaxIsKeptByTheOverviewFlight)
{
    // Adds the info look target that Streetax lacks in the standard city. The loaded note then
    // makes the rig read the scene again; without both, CityInfo would warn and not fly, as in the
    // test above.
    Marker(Engine::GameObject::Find("LookTargets"), "Streetax_LookTarget_Info", {-28, 2, 70});
    facade->SendNotification(WorldMapView::Note::ENVIRONMENT_LOADED);
    data->SetCurrentSegment(Segments::STREETAX, false);
    State("Home", "CityInfo");
    EXPECT_EQ(moveTargets, std::vector<std::string>{"Cam_SX_Info"});
    EXPECT_EQ(Pan()->maxDistance, 5.0f);
    State("Home", "CityOverview");
    EXPECT_EQ(Pan()->maxDistance, 5.0f);
    State("Home", "CityCarousel");
    EXPECT_EQ(Pan()->maxDistance, 10.0f);
}

// Rows that expect look targets alternate with rows that expect none, so the empty rows also show
// that targets left by the row before are gone on arrival.
TEST_F(CameraRigTest, ArrivalSetsTheAreasLookTargetsOnlyInCarouselAndInfo)
{
    struct Case {
        const char* subState;
        const char* lookTarget; // "" none
    };
    const Case cases[] = {
        {"CityCarousel", "Circuita_LookTarget"},
        {"CityParent", ""},
        {"CityInfo", "Circuita_LookTarget_Info"},
        {"CityDownloadSegment", ""},
    };
    for (const Case& c : cases) {
        data->SetCurrentSegment(Segments::CIRCUITA, false);
        // Cleared before the state change, so the wait below ends on this flight's own completion
        // and not on the previous row's.
        recorder->Clear();
        State("Home", c.subState);
        StepUntil([this] { return !Lines("moveToComplete").empty(); });
        ASSERT_EQ(Lines("moveToComplete").size(), 1u) << c.subState;
        const std::string name = Camera()->targetZoomOut ? Camera()->targetZoomOut->GetName() : "";
        EXPECT_EQ(name, c.lookTarget) << c.subState;
        EXPECT_EQ(Camera()->targetZoomIn ? Camera()->targetZoomIn->GetName() : "",
                  std::string(c.lookTarget).empty() ? "" : "Circuita_LookTarget_Zoom")
            << c.subState;
        EXPECT_TRUE(Pan()->IsEnabled()) << "panning starts once a flight has ended";
        EXPECT_TRUE(rig->GetGyroComponent()->gyroBool);
    }
}

TEST_F(CameraRigTest, TheOverviewIsPlacedOnceByTheScreenAndKeptOnLaterLoads)
{
    // 1280 x 720 and the main camera's 60 degrees at the first load.
    const float height = 720.0f * (350.0f / 1280.0f) / (2.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    EXPECT_NEAR(rig->GetInitOverviewCameraPosition().y, height, 1e-3f);
    Engine::GameObject* overview = cameras->GetOverviewCameraPosition(0);
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->GetName(), "Cam_Overview");
    EXPECT_NEAR(
        glm::dot(overview->GetTransform()->GetForward(), glm::normalize(-overview->GetTransform()->GetPosition())),
        1.0f, 1e-4f)
        << "it faces the World Centre";
    EXPECT_FALSE(Engine::GameObject::Find("Cameras")) << "the markers are switched off";

    // A later load in another screen size: the same place.
    Engine::Screen::SetSize(800, 1200);
    Engine::DestroyImmediate(cities.back());
    CityLoaded();
    // Five, as after a single load: the second load does not add its positions to those of the
    // first.
    ASSERT_EQ(cameras->GetCameraPositionsCount(), 5);
    // Worked out again for 800 x 1200 the height would be 525 / 1.155, about 455, so finding 170.5
    // shows that the first placement was kept.
    EXPECT_NEAR(cameras->GetOverviewCameraPosition(0)->GetTransform()->GetPosition().y, height, 1e-3f);
}

TEST_F(CameraRigTest, AShowroomLoadingChangesNothingAndEnteringASegmentHandsOver)
{
    const glm::vec3 before = RigTransform()->GetPosition();
    // The note is the one the city sends, but with a scene name as its body. That body is what
    // tells a showroom from the city, which is announced without one.
    facade->SendNotification(WorldMapView::Note::ENVIRONMENT_LOADED, std::optional<std::string>("Scenes/Circuita"));
    EXPECT_TRUE(rig->GetRig()->IsActiveSelf());
    EXPECT_EQ(cameras->GetCameraPositionsCount(), 5);
    EXPECT_EQ(RigTransform()->GetPosition(), before);
    EXPECT_FALSE(segmentCamera->IsActiveSelf()) << "the city turned the segment camera off";

    facade->SendNotification(BikeloftNotes::SEGMENT_CHANGED, std::shared_ptr<SegmentVO>());
    EXPECT_TRUE(rig->GetRig()->IsActiveSelf()) << "no segment: nothing";
    auto segment = std::make_shared<SegmentVO>();
    segment->SegmentID = Segments::CIRCUITA;
    facade->SendNotification(BikeloftNotes::SEGMENT_CHANGED, segment);
    EXPECT_FALSE(rig->GetRig()->IsActiveSelf());
    EXPECT_TRUE(segmentCamera->IsActiveSelf());
    EXPECT_TRUE(segmentCamera->GetComponent<Audio::AudioListener>()->IsEnabled());

    // Back at CityReady the rig takes over again and asks for the overview.
    State("Home", "CityReady");
    EXPECT_TRUE(rig->GetRig()->IsActiveSelf());
    EXPECT_FALSE(segmentCamera->IsActiveSelf());
    // The rig does not fly to the overview by itself here; it sends a request, and the flight
    // belongs to the state change that answers it.
    EXPECT_EQ(Lines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityOverview"});
    EXPECT_FALSE(Camera()->tiltShift->IsEnabled());
}

// Keeps the fixture's bare setup, so a test can decide what the scene holds before the rig is made
// and the city is announced.
class CameraRigContentTest : public RigFixture {};

TEST_F(CameraRigContentTest, ACityWithoutItsPartsIsWarnedAboutAndNothingCrashes)
{
    MakeRig();
    // No "Cameras", no "LookTargets": the table stays empty, no flight.
    Engine::GameObject::Create("WorldMapView_Environment");
    facade->SendNotification(WorldMapView::Note::ENVIRONMENT_LOADED);
    Step();
    EXPECT_TRUE(Warned("the scene object \"Cameras\" was not found"));
    EXPECT_TRUE(Warned("the city has no \"LookTargets\""));
    for (const char* subState : {"CityOverview", "CityCarousel", "CityInfo"}) {
        // Set again in every round, because CityOverview clears the segment. With none selected
        // the carousel and info rounds would have nothing to warn about.
        data->SetCurrentSegment(Segments::CIRCUITA, false);
        State("Home", subState);
    }
    Step(5);
    EXPECT_TRUE(moveTargets.empty());
    EXPECT_TRUE(Warned("no overview camera position"));
    EXPECT_TRUE(Warned("No camera position for: Cam_CR_Carousel"));
    EXPECT_TRUE(Warned("No camera position for: Cam_CR_Info"));

    // Positions without look targets: the carousel flight still goes, the info one does not.
    warnings.clear();
    City(false);
    facade->SendNotification(WorldMapView::Note::ENVIRONMENT_LOADED);
    data->SetCurrentSegment(Segments::CIRCUITA, false);
    State("Home", "CityCarousel");
    EXPECT_EQ(moveTargets, std::vector<std::string>{"Cam_CR_Carousel"});
    EXPECT_TRUE(Warned("lookTargets does not contain data for segment: CIRCUITA"));
    StepUntil([this] { return !Camera()->IsMoving(); });
    EXPECT_FALSE(Camera()->targetZoomOut);
}

TEST_F(CameraRigContentTest, WithoutTheMainSceneCameraTheCityStillFlies)
{
    // Removed before MakeRig, so the rig never gets to see a segment camera and has to manage
    // without one from the start.
    Engine::DestroyImmediate(segmentCamera);
    MakeRig();
    CityLoaded();
    EXPECT_TRUE(Warned("no \"Main Camera\""));
    EXPECT_TRUE(Warned("no main camera to place the overview by"));
    State("Home", "CityReady");
    State("Home", "CityOverview");
    EXPECT_EQ(moveTargets, std::vector<std::string>{"Cam_Overview"});
    auto segment = std::make_shared<SegmentVO>();
    segment->SegmentID = Segments::CIRCUITA;
    facade->SendNotification(BikeloftNotes::SEGMENT_CHANGED, segment);
    // Entering a segment still switches the rig off, although there is no segment camera to take
    // over.
    EXPECT_FALSE(rig->GetRig()->IsActiveSelf());
}

// The tilt follows quick turns only, by little, and settles back.
class GyroTest : public RigFixture {
protected:
    // The object starts at a rotation other than zero, so settling back has to mean this pose and
    // not the identity. The frame lets the component start, and it looks for the gyroscope then,
    // so Scripted() has to come first.
    WorldMapView::GyroComponent* Gyro()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Rig");
        object->GetTransform()->SetEulerAngles({40, 10, 0});
        auto* gyro = object->AddComponent<WorldMapView::GyroComponent>();
        Step();
        return gyro;
    }

    Input::ScriptedGyroscope& Scripted()
    {
        auto provider = std::make_unique<Input::ScriptedGyroscope>();
        // The reference is taken before the move, since the local pointer is empty afterwards. The
        // gyroscope service owns the object from then on, and the reference holds as long as this
        // provider stays set.
        Input::ScriptedGyroscope& scripted = *provider;
        Input::Gyroscope::SetProvider(std::move(provider));
        return scripted;
    }

    // The largest difference in a single component. It compares the stored numbers, so a
    // quaternion and its negative count as far apart although they turn alike.
    static float Apart(const glm::quat& aLeft, const glm::quat& aRight)
    {
        return std::max({std::abs(aLeft.x - aRight.x), std::abs(aLeft.y - aRight.y), std::abs(aLeft.z - aRight.z),
                         std::abs(aLeft.w - aRight.w)});
    }

    static void Turn(Input::ScriptedGyroscope& aGyroscope, float aX, float aY, int aFrames)
    {
        Input::GyroscopeReading reading;
        reading.rotationRate = {aX, aY, 0};
        for (int i = 0; i < aFrames; ++i) {
            aGyroscope.Push(reading);
        }
        // A default reading closes the turn, so the sensor does not stay at the last rate.
        aGyroscope.Push(Input::GyroscopeReading{});
    }
};

TEST_F(GyroTest, OnlyRatesBeyondTheThresholdTiltTheRig)
{
    Input::ScriptedGyroscope& gyroscope = Scripted();
    struct Case {
        float x, y;
        bool tilts;
    };
    // The threshold itself does not tilt: 0.4 stays still and 0.41 moves, in either direction, and
    // two axes at 0.4 do not add up.
    const Case cases[] = {{0.4f, 0.0f, false},  {-0.4f, 0.4f, false}, {0.41f, 0.0f, true},
                          {-0.41f, 0.0f, true}, {0.0f, 0.5f, true},   {0.0f, -0.5f, true}};
    for (const Case& c : cases) {
        WorldMapView::GyroComponent* gyro = Gyro();
        const glm::quat rest = gyro->GetTransform()->GetRotation();
        Turn(gyroscope, c.x, c.y, 1);
        Step();
        const bool tilted = Apart(gyro->GetTransform()->GetRotation(), rest) > 1e-5f;
        EXPECT_EQ(tilted, c.tilts) << c.x << ", " << c.y;
        // Uses up the closing reading, so the next case starts with its own rate.
        Step();
        Engine::DestroyImmediate(gyro->GetGameObject());
    }
}

TEST_F(GyroTest, TheTiltStopsAtTheLimitAndSettlesToRestOverThreeQuartersOfASecond)
{
    Input::ScriptedGyroscope& gyroscope = Scripted();
    WorldMapView::GyroComponent* gyro = Gyro();
    const glm::quat rest = gyro->GetTransform()->GetRotation();
    // Rates used as degrees: 1.2 rad/s turns a fifth of a degree a frame.
    Turn(gyroscope, 1.2f, 0.0f, 30);
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Step();
        largest = std::max(largest, std::abs(gyro->GetTransform()->GetRotation().x - rest.x));
    }
    // One frame's turn of 0.2 degrees expressed as a quaternion component, sin(0.1 degrees) =
    // 0.0017, plus slack. The tilt may pass the limit by that much, whereas 30 unchecked frames
    // would add up to 6 degrees.
    const float step = std::sin(glm::radians(0.2f) / 2.0f) + 1e-4f;
    EXPECT_GT(largest, 0.002f);
    EXPECT_LT(largest, 0.004f + step);
    // Still: back at rest 0.75 s later, not before.
    Step(20);
    // Both sides of the settling time are checked: after 20 still frames some tilt has to remain,
    // after 40 none.
    EXPECT_GT(Apart(gyro->GetTransform()->GetRotation(), rest), 1e-5f);
    Step(20);
    EXPECT_LT(Apart(gyro->GetTransform()->GetRotation(), rest), 1e-6f);
}

TEST_F(GyroTest, WithoutAGyroscopeTheRigNeverTilts)
{
    log = std::make_unique<Engine::Testing::EngineLogCapture>();
    WorldMapView::GyroComponent* gyro = Gyro();
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "NO GYRO"));
    const glm::quat rest = gyro->GetTransform()->GetRotation();
    // Even an explicit start must have no effect when no sensor was found.
    gyro->StartGyro();
    Step(30);
    EXPECT_LT(Apart(gyro->GetTransform()->GetRotation(), rest), 1e-6f);
}

} // namespace

/*
 * Tests the in-store attract screen at three levels: the view with its countdown, hints and video,
 * the mediator that turns the view's changes into notifications, and the reading of the kiosk
 * setting. The view tests place the real template on the main scene's canvas and advance it frame
 * by frame. The mediator tests leave the view out, call the handler directly and compare the
 * notifications in the order they were sent. The logger's warning switch is global, so each part
 * sets it before it begins.
 */
#include "src/app/MainScene.h"
#include "src/app/instore/InStoreKiosk.h"
#include "src/app/instore/InstoreTimeOutMediator.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/ComponentTypes.h"
#include "src/services/ServicesRuntime.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/instore/InStoreTimeoutBehavior.h"
#include "src/shared/instore/TouchAnimation.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/worldmap/DataProxy.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Rounds up to whole frames. The small subtraction absorbs floating-point error: 2 s at 1/60 s
// could come out a hair above 120 and would otherwise cost a 121st frame.
void StepSeconds(double aSeconds)
{
    const int frames = static_cast<int>(std::ceil(aSeconds / Engine::Time::GetCaptureDeltaTime() - 1e-6));
    for (int i = 0; i < frames; ++i)
        Engine::Player::Step();
}

// A view that brings itself to the front every frame, as the onboarding does.
class FrontRunner : public Engine::MonoBehaviour {
public:
    void Update() override { GetTransform()->SetAsLastSibling(); }
};

// The view of the template on the main scene's canvas, 1/60 s frames, a seeded hint source.
class InStoreViewTest : public Engine::Testing::RuntimeTest {
protected:
    InStoreViewTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        AppLogger::SetThrowWarnings(false);
        ComponentTypes::RegisterAll();
        // The hint ranges expected further down are worked out from this size.
        Engine::Screen::SetSize(1280, 720);
        Engine::GameObject* ui = Bikeloft::MainScene::Create();
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(
            std::string(Bikeloft::InstoreTimeOutMediator::VIEW_FOLDER) + Bikeloft::InstoreTimeOutMediator::VIEW_NAME);
        ASSERT_TRUE(original);
        Engine::GameObject* object = Engine::Instantiate(original, ui->GetTransform());
        ASSERT_TRUE(object);
        _view = object->GetComponent<InStoreTimeoutBehavior>();
        ASSERT_TRUE(_view);
        _view->SetRandomSeed(7);
        // Keeps every announcement in order, so comparing the whole list also catches one that is
        // raised twice.
        _view->OnAttractorStateChange = [this](bool aOn) { _changes.push_back(aOn); };
        Engine::Player::Step();
    }

    // The hints on the screen now (the template itself stays hidden).
    std::vector<Engine::GameObject*> Hints() const
    {
        std::vector<Engine::GameObject*> hints;
        for (TouchAnimation* hint : _view->CTALayer->GetComponentsInChildren<TouchAnimation>(false))
            hints.push_back(hint->GetGameObject());
        return hints;
    }

    // Steps aSeconds; the most hints seen at once and every hint seen, by
    // instance id: a new hint may take the place in memory of one destroyed.
    std::pair<std::size_t, std::set<int>> WatchHints(double aSeconds)
    {
        std::size_t most = 0;
        std::set<int> seen;
        const int frames = static_cast<int>(std::ceil(aSeconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            Engine::Player::Step();
            const auto hints = Hints();
            most = std::max(most, hints.size());
            // The insert succeeds only the first time an id is seen in this call, so a hint that
            // stays for many frames adds one place, not one per frame.
            for (Engine::GameObject* hint : hints)
                if (seen.insert(hint->GetInstanceID()).second)
                    _places.push_back(hint->GetTransform()->GetPosition());
        }
        return {most, seen};
    }

    // Belongs to the object created in the scene; the fixture does not delete it.
    InStoreTimeoutBehavior* _view = nullptr;
    std::vector<bool> _changes;
    std::vector<glm::vec3> _places;
};

// With an interval of 2 s, 1.9 s is 114 frames and raises nothing; 0.2 s more makes 126 frames, or
// 2.1 s, and raises the change once.
TEST_F(InStoreViewTest, TimeOutRaisesOnceAndOnlyRestartsTheCountdownWhileOn)
{
    _view->Interval = 2.0f;
    _view->Run();
    StepSeconds(1.9);
    EXPECT_TRUE(_changes.empty());
    StepSeconds(0.2);
    EXPECT_EQ(_changes, std::vector<bool>{true});
    _view->StartAttractor();
    // Longer than two intervals, so a countdown that ran out again while the screen is on would
    // add a second true.
    StepSeconds(5.0);
    EXPECT_EQ(_changes, std::vector<bool>{true});
    EXPECT_TRUE(_view->IsAttractorRunning());
    // A touch: the screen goes off, announced once.
    _view->Reset(true);
    _view->Reset(true);
    EXPECT_EQ(_changes, (std::vector<bool>{true, false}));
    // A reset puts the whole interval back on the timer.
    EXPECT_FLOAT_EQ(_view->GetTimer(), 2.0f);
}

TEST_F(InStoreViewTest, TheScreenCoversViewsThatBringThemselvesToTheFront)
{
    Engine::GameObject* other = Engine::GameObject::Create("Onboarding");
    other->GetTransform()->SetParent(_view->GetTransform()->GetParent(), false);
    other->AddComponent<FrontRunner>();
    // Lets the other view take the front first; the check below makes sure there really is a rival
    // before the screen is turned on.
    Engine::Player::Step();
    EXPECT_EQ(other->GetTransform()->GetSiblingIndex(), other->GetTransform()->GetParent()->GetChildCount() - 1);
    _view->StartAttractor();
    StepSeconds(1.0);
    Engine::Transform* own = _view->GetTransform();
    // The rival still moves itself last in each Update, so the screen has to take the front after
    // it within the same frame.
    EXPECT_EQ(own->GetSiblingIndex(), own->GetParent()->GetChildCount() - 1);
    // Off again, the other view is free to come forward.
    _view->Reset(true);
    StepSeconds(0.2);
    EXPECT_EQ(other->GetTransform()->GetSiblingIndex(), other->GetTransform()->GetParent()->GetChildCount() - 1);
}

// The first hint is due after three seconds, so 2.9 s ends just before it. The further 6 s after
// the reset would reveal a hint that was still pending when the screen went off.
TEST_F(InStoreViewTest, ATouchInTheFirstThreeSecondsShowsNoHint)
{
    _view->StartAttractor();
    EXPECT_TRUE(_view->CTALayer->IsActiveSelf());
    EXPECT_EQ(WatchHints(2.9).first, 0u);
    _view->Reset(true);
    EXPECT_FALSE(_view->CTALayer->IsActiveSelf());
    EXPECT_EQ(WatchHints(6.0).first, 0u);
}

// The first start's hint would be due two seconds after the restart, the second start's after
// three. If the reset did not end the first cycle, both would run side by side.
TEST_F(InStoreViewTest, StopAndStartWithinThreeSecondsLeaveOneHintCycle)
{
    _view->StartAttractor();
    StepSeconds(1.0);
    _view->Reset(true);
    _view->StartAttractor();
    const auto [most, seen] = WatchHints(11.0);
    EXPECT_EQ(most, 1u);
    // One cycle: a hint every 3 s plus its 0.5 s; two cycles would show twice as many.
    EXPECT_GE(seen.size(), 2u);
    // Over 11 s, hints begin at about 3, 6.5 and 10 s, so roughly three are expected; the bounds
    // leave room for one more or less.
    EXPECT_LE(seen.size(), 4u);
}

TEST_F(InStoreViewTest, HintsLieInsideTheScreen)
{
    _view->StartAttractor();
    const auto [most, seen] = WatchHints(20.0);
    // Also makes sure that the loop below has places to check.
    ASSERT_GE(seen.size(), 3u);
    // 512 x 512 hints on a 1280 x 720 screen.
    for (const glm::vec3& place : _places) {
        // A position is the hint's centre, so half its size, 256, must remain on each side: 1280 -
        // 256 = 1024 across and 720 - 256 = 464 upwards.
        EXPECT_GE(place.x, 256.0f);
        EXPECT_LE(place.x, 1024.0f);
        EXPECT_GE(place.y, 256.0f);
        EXPECT_LE(place.y, 464.0f);
    }
    // The rule on other screens: centred on an axis too short for the hint.
    std::mt19937 random(3);
    struct Case {
        float Screen, Size, Low, High;
    };
    // On an axis of 400 the hint of 512 does not fit, and both bounds are the middle, 200. At
    // exactly 512 there is one place left, 256.
    for (const Case& entry :
         std::vector<Case>{{1280, 512, 256, 1024}, {720, 512, 256, 464}, {400, 512, 200, 200}, {512, 512, 256, 256}}) {
        SCOPED_TRACE(entry.Screen);
        // One random draw could fall inside the bounds by luck, so each axis is tried many times.
        for (int i = 0; i < 200; ++i) {
            const float at = InStoreTimeoutBehavior::PlaceOnAxis(entry.Screen, entry.Size, random);
            EXPECT_GE(at, entry.Low);
            EXPECT_LE(at, entry.High);
        }
    }
}

// Start and reset follow each other without a frame between them, so the clip is stopped before it
// can be ready. The two seconds afterwards give a late end of the preparation time to arrive, and
// it must not start playback or make the image visible.
TEST_F(InStoreViewTest, StoppingWhilePreparingNeverStartsTheVideo)
{
    Video::VideoPlayer* player = _view->timeoutVideoPlayer.Get();
    ASSERT_TRUE(player);
    _view->StartAttractor();
    _view->Reset(true);
    StepSeconds(2.0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FLOAT_EQ(_view->timeoutImage->GetColor().a, 0.0f);

    // Left on, the clip plays into the image.
    _view->StartAttractor();
    // The same player is used again, so the broken-off preparation must not keep it from playing.
    StepSeconds(2.0);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(_view->timeoutImage->GetColor().a, 1.0f);
    // Compares addresses: the image has to show the player's own texture. The cast brings both
    // pointers to the same base type.
    EXPECT_EQ(_view->timeoutImage->GetTexture().get(), static_cast<Render::Texture*>(player->GetTexture().get()));
}

TEST_F(InStoreViewTest, AClipThatCannotBePlayedLeavesTheRestOfTheScreen)
{
    _view->timeoutVideoPlayer->SetClip("Videos/NoSuchClip.webm");
    _view->StartAttractor();
    // Four seconds take in the first hint, from 3 to 3.5 s, and end before the next one. The hints
    // thus run on without a video.
    const auto [most, seen] = WatchHints(4.0);
    EXPECT_FALSE(_view->timeoutVideoPlayer->IsPlaying());
    EXPECT_FLOAT_EQ(_view->timeoutImage->GetColor().a, 0.0f);
    EXPECT_TRUE(_view->CTALayer->IsActiveSelf());
    EXPECT_EQ(most, 1u);
}

// The mediator's answers to the view's changes, on the consumer app's facade.
class InstoreTimeOutMediatorTest : public Engine::Testing::RuntimeTest {
protected:
    InstoreTimeOutMediatorTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        AppLogger::SetThrowWarnings(false);
        _facade = ApplicationFacade::GetInstance();
        _facade->RegisterProxy(std::make_shared<Bikeloft::ApplicationStateProxy>());
        _facade->RegisterProxy(std::make_shared<ProductDataProxy>());
        _facade->RegisterProxy(std::make_shared<UserProfileProxy>());
        _facade->RegisterProxy(std::make_shared<DataProxy>());
        _web = WebApiProxy::Instance();
        _facade->RegisterProxy(_web);
        _mediator = std::make_shared<Bikeloft::InstoreTimeOutMediator>();
        _facade->RegisterMediator(_mediator);
    }

    void TearDown() override
    {
        // The fixture lets go of its own reference first, and the singleton is reset last, so a
        // user type set by one test does not carry over into the next.
        _web.reset();
        RuntimeTest::TearDown();
        WebApiProxy::ResetInstance();
    }

    // Changes the profile's flag and the user type together, so the tests cover both set or both
    // unset, not one without the other.
    void SetEventMode(bool aOn)
    {
        _facade->Retrieve<UserProfileProxy>()->UserSettings->EventMode = aOn;
        _web->userType = aOn ? WebApiProxy::USER_TYPE::TYPE_DEALER : WebApiProxy::USER_TYPE::TYPE_USER;
    }

    void SetState(const std::string& aState, const std::string& aSubState)
    {
        _facade->Retrieve<Bikeloft::ApplicationStateProxy>()->SetState(
            std::make_shared<Bikeloft::AppStateVO>(aState, aSubState));
    }

    // Appends to the catalogue, so the order of calls is the order of the segments. The returned
    // pointer is the catalogue's own object; a caller can still change it, as the event mode test
    // does with IsActive.
    std::shared_ptr<SegmentVO> AddSegment(Segments aId, std::vector<std::string> aModels, bool aLoaded)
    {
        auto segment = std::make_shared<SegmentVO>();
        segment->SegmentID = aId;
        segment->IsLoaded = aLoaded;
        for (const std::string& code : aModels) {
            auto model = std::make_shared<ModelVO>();
            model->Code = code;
            segment->Models.push_back(model);
        }
        _facade->Retrieve<ProductDataProxy>()->GetSegments().push_back(segment);
        return segment;
    }

    // The recorder lives only for this call, so notifications caused by preparing the state are
    // not in the result. Each line is the name, a bar and the body, and names outside the list are
    // left out.
    std::vector<std::string> Sent(bool aOn)
    {
        NotificationRecorder recorder(*_facade,
                                      {"Bikeloft.ReqMenuStateChange", "Bikeloft.RequestApplicationStateChange",
                                       "Bikeloft.RequestChangeSegment", "Bikeloft.BikeFilterSelect",
                                       "REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT", "Bikeloft.InstoreTimeOutTriggered"});
        _mediator->OnAttractorStateChangeHandler(aOn);
        return recorder.GetLines();
    }

    ApplicationFacade* _facade = nullptr;
    std::shared_ptr<WebApiProxy> _web;
    std::shared_ptr<Bikeloft::InstoreTimeOutMediator> _mediator;
};

TEST_F(InstoreTimeOutMediatorTest, OnAndOffOutsideEventMode)
{
    SetState("Home", "CityOverview");
    EXPECT_EQ(Sent(true), (std::vector<std::string>{"Bikeloft.ReqMenuStateChange|7",
                                                    "Bikeloft.RequestApplicationStateChange|InstoreAttractor:default",
                                                    "Bikeloft.InstoreTimeOutTriggered|true"}));
    // The state that was just requested is set by hand, because turning off depends on the state
    // the app is in.
    SetState("InstoreAttractor", "default");
    EXPECT_EQ(Sent(false), (std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:default",
                                                     "Bikeloft.InstoreTimeOutTriggered|false"}));
    // Already home: only the announcement.
    SetState("Home", "CityOverview");
    // The substate differs from the requested "default", yet no change is asked for: being in Home
    // is enough.
    EXPECT_EQ(Sent(false), std::vector<std::string>{"Bikeloft.InstoreTimeOutTriggered|false"});
}

TEST_F(InstoreTimeOutMediatorTest, EventModeSendsTheAppBackToABikeSelection)
{
    SetEventMode(true);
    const std::string menu = "Bikeloft.ReqMenuStateChange|7";
    const std::string select = "Bikeloft.RequestApplicationStateChange|BikeSelect:default";
    // In event mode turning on announces false, and none of the expected lists asks for the
    // attract state.
    const std::string announce = "Bikeloft.InstoreTimeOutTriggered|false";
    const std::string unload = "REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT|";
    struct Case {
        std::string Name;
        std::string State, SubState;
        // Segments of the catalogue: an inactive one, a loaded one and the world map's one.
        bool Loaded;
        bool CurrentWithModels;
        bool HasCurrent;
        std::vector<std::string> Expected;
    };
    // From the city overview the first active, loaded segment counts: the inactive one is passed
    // over, which gives segment 1 and SX1. From the carousel it is the world map's current one,
    // segment 2 and CR1, and there the unloading comes before the filter instead of after it.
    // Without a usable segment or model, the selection still opens, just with no filter.
    const std::vector<Case> cases = {
        {"bike selection", "BikeSelect", "default", true, true, true, {menu, announce}},
        {"city overview",
         "Home",
         "CityOverview",
         true,
         true,
         true,
         {menu, "Bikeloft.RequestChangeSegment|1", "Bikeloft.BikeFilterSelect|SX1", unload, select, announce}},
        {"city carousel",
         "Home",
         "CityCarousel",
         true,
         true,
         true,
         {menu, "Bikeloft.RequestChangeSegment|2", unload, "Bikeloft.BikeFilterSelect|CR1", select, announce}},
        {"another state",
         "Configurator",
         "default",
         true,
         true,
         true,
         {menu, "Bikeloft.BikeFilterSelect|CR1", select, announce}},
        {"a segment without models", "Configurator", "default", true, false, true, {menu, select, announce}},
        {"none loaded", "Home", "CityOverview", false, true, false, {menu, select, announce}},
        {"carousel without a current segment", "Home", "CityCarousel", true, true, false, {menu, select, announce}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Name);
        auto* catalogue = _facade->Retrieve<ProductDataProxy>();
        // The proxies live through the whole loop. Segments left from the previous case would come
        // first in the list and be picked instead.
        catalogue->GetSegments().clear();
        auto inactive = AddSegment(Segments::VINTARO, {"VN1"}, entry.Loaded);
        // Placed first on purpose of the check: a choice that ignored IsActive would send VN1.
        inactive->IsActive = false;
        AddSegment(Segments::STREETAX, {"SX1"}, entry.Loaded);
        auto current = AddSegment(
            Segments::CIRCUITA, entry.CurrentWithModels ? std::vector<std::string>{"CR1"} : std::vector<std::string>{},
            entry.Loaded);
        // The catalogue's own current segment differs: the world map's counts.
        catalogue->SetCurrentSegment(catalogue->GetSegmentByEnum(Segments::STREETAX));
        _facade->Retrieve<DataProxy>()->SetCurrentSegment(entry.HasCurrent ? current->SegmentID : Segments::NONE,
                                                          false);
        SetState(entry.State, entry.SubState);
        EXPECT_EQ(Sent(true), entry.Expected);
    }
}

} // namespace

// Runs without a fixture, so it saves the global warning switch and puts it back itself.
TEST(InStoreKioskSettingTest, OnlyTrueInTheApplicationDataMakesAKiosk)
{
    // A value of another type is a warning, not a failure of the start.
    const bool throwing = AppLogger::GetThrowWarnings();
    AppLogger::SetThrowWarnings(false);
    // Only the boolean true in a top-level object counts. The string "true", the number 1, an
    // object inside an array, text cut off in the middle and empty text all read as false, without
    // an exception.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"instoreKiosk": true, "segments": []})", true},
        {R"({"instoreKiosk": false})", false},
        {R"({"segments": []})", false},
        {R"({"instoreKiosk": "true"})", false},
        {R"({"instoreKiosk": 1})", false},
        {R"([{"instoreKiosk": true}])", false},
        {R"({"instoreKiosk": tru)", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Bikeloft::InStoreKiosk::ReadSetting(text), expected) << text;
    }
    // Read once more on its own, because the loop ended with empty text and the last message must
    // come from a value of the wrong type. The message has to name the key.
    Bikeloft::InStoreKiosk::ReadSetting(R"({"instoreKiosk": "yes"})");
    EXPECT_NE(AppLogger::GetLastMessage().find("instoreKiosk"), std::string::npos);
    AppLogger::SetThrowWarnings(throwing);
}

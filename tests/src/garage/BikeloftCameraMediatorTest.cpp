/*
 * Checks how the camera mediator turns application states, list mode toggles and menu
 * notifications into camera targets and settings of the orbit camera. The fixture loads one preset
 * per view, each with its own zoom, so a recorded target can be traced back to its view by the
 * zoom alone. State sends a change together with the state before it, Views translates the
 * recorded targets, and the camera's flags are read directly.
 */
#include "tests/src/services/ServicesTestSupport.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/garage/BikeloftCameraMediator.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/toolkit/input/DPIUtility.h"
#include "tests/support/NotificationRecorder.h"

#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"

#include <optional>

namespace {

using Json = nlohmann::json;
using Bikeloft::AppStateVO;

// The mediator on a running application, a main camera with its orbit
// camera, and a preset per view told apart by its zoom.
class BikeloftCameraMediatorTest : public ServicesTest::ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The width comes back as 2048.0f in the list mode test, whose expected offsets hold for
        // this screen width only.
        Engine::Screen::SetSize(2048, 1536);
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->AddComponent<Render::Camera>();
        _camera = object->AddComponent<CameraMotionBehavior>();
        // The application may have registered the proxy already; the presets then go into that one
        // instead of a second.
        if (!_facade->Retrieve<CameraDataProxy>()) {
            _facade->RegisterProxy(std::make_shared<CameraDataProxy>());
        }
        Json presets = Json::array();
        float zoom = 1.0f;
        // The views get the zooms 1 to 4 in this order, so a target with zoom 3 is "bikeLoft".
        for (const char* view : {"bikeSelection", "configurator", "bikeLoft", "bike_overview"}) {
            presets.push_back({{"views", {view}}, {"data", {{"zoom", zoom}, {"locked", false}}}, {"default", false}});
            // Small whole numbers are exact in float, so the zoom that has been through the JSON
            // still finds its key.
            _zooms[zoom] = view;
            zoom += 1.0f;
        }
        _facade->Retrieve<CameraDataProxy>()->OnDataLoaded(FeedTypes::CAMERADATA, presets.dump());
        _facade->RegisterMediator(std::make_shared<BikeloftCameraMediator>());
        // Only target changes are recorded, and only from here on, after the mediator has been
        // registered.
        _notes.emplace(*_facade, std::vector<std::string>{"CoreNotes.CameraTargetChange"});
        Engine::Player::Step();
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it has to go before the application is torn
        // down.
        _notes.reset();
        ApplicationTest::TearDown();
    }

    // The views sent, by their presets' zoom ("" for an empty target).
    std::vector<std::string> Views() const
    {
        std::vector<std::string> views;
        for (const auto& note : _notes->GetNotifications()) {
            const auto target = note.GetBody().Record<CameraTargetVO>();
            // A zoom that belongs to no preset makes at() throw, which fails the test instead of
            // passing as an unknown view.
            views.push_back(target ? _zooms.at(target->Zoom) : "");
        }
        return views;
    }

    void State(const std::string& aState, const std::string& aSubState, const std::string& aPrevious = "Home")
    {
        auto state = std::make_shared<AppStateVO>(aState, aSubState);
        // The mediator's choice depends on where the change came from as well as where it goes, so
        // each state carries its predecessor, here with the sub-state "default".
        state->PreviousState = std::make_shared<AppStateVO>(aPrevious, "default");
        _facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, state);
    }

    CameraMotionBehavior* _camera = nullptr;
    std::map<float, std::string> _zooms;
    std::optional<NotificationRecorder> _notes;
};

TEST_F(BikeloftCameraMediatorTest, EachStateSendsItsViewAndResetsTheListModesWhereItShould)
{
    struct Case {
        const char* state;
        const char* subState;
        const char* previous;
        const char* view; // nullptr: nothing sent; "": an empty target
        bool listModesKept;
    };
    // Entering the configurator from the bike selection sends its view, while a change inside the
    // configurator sends none. Clearing the list modes is decided separately: opening
    // ContactADealer sends no target and still clears them, and the bike loft sends one and keeps
    // them.
    const Case cases[] = {
        {"BikeSelect", "default", "Home", "bikeSelection", false},
        {"Configurator", "default", "BikeSelect", "configurator", true},
        {"Configurator", "default", "Configurator", nullptr, true},
        {"Configurator", "ContactADealer", "Configurator", nullptr, false},
        {"Bikeloft", "default", "Configurator", "bikeLoft", true},
        {"BikeOverview", "default", "Bikeloft", "bike_overview", false},
        {"PhotoStudio", "default", "BikeOverview", nullptr, false},
        {"Home", "CityOverview", "BikeSelect", nullptr, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.state) + "/" + test.subState + " from " + test.previous);
        // Both flags are set again for each row, so a false afterwards can only come from this
        // row's state change.
        _camera->isListMode = true;
        _camera->is2DCardMode = true;
        _notes->Clear();
        State(test.state, test.subState, test.previous);
        // An empty list stands for nothing sent, whereas a list holding "" would stand for one
        // empty target.
        EXPECT_EQ(Views(), test.view ? std::vector<std::string>{test.view} : std::vector<std::string>{});
        EXPECT_EQ(_camera->isListMode, test.listModesKept);
        EXPECT_EQ(_camera->is2DCardMode, test.listModesKept);
    }
}

TEST_F(BikeloftCameraMediatorTest, ListModesShiftTheFramingByTheMenuWidth)
{
    // These two numbers pin the calculation itself: at the same screen width and scale, a menu 500
    // wide shifts by about 0.323 and one 100 wide by about 0.051.
    EXPECT_NEAR(BikeloftCameraMediator::ListModeOffset(2048.0f, 500.0f, 1.0f), 0.323f, 5e-4f);
    EXPECT_NEAR(BikeloftCameraMediator::ListModeOffset(2048.0f, 100.0f, 1.0f), 0.051f, 5e-4f);
    const float scale = DPIUtility::UIScale();
    struct Case {
        const char* note;
        bool on;
        bool list;
        bool card;
        float menu;
    };
    // The rows run on one camera and build on each other: the second turns the card mode on and
    // thereby the list mode off, and the third clears the card mode although it is the list mode's
    // toggle. The offset stays that of the 500 wide menu even when the mode is switched off.
    const Case cases[] = {
        {"Bikeloft.ConfiguratorListModeToggle", true, true, false, 500.0f},
        {"Bikeloft.Configurator2DCardModeToggle", true, false, true, 500.0f},
        {"Bikeloft.ConfiguratorListModeToggle", false, false, false, 500.0f},
        {"Bikeloft.BikeKeyFeaturesListModeToggle", true, true, false, 100.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.note) + (test.on ? " on" : " off"));
        _facade->SendNotification(test.note, Mvc::Body(test.on));
        EXPECT_EQ(_camera->isListMode, test.list);
        EXPECT_EQ(_camera->is2DCardMode, test.card);
        // The expected value comes from the same function, so this checks which menu width the
        // mediator passes for each toggle.
        EXPECT_FLOAT_EQ(_camera->cameraPositionOffsetListMode,
                        BikeloftCameraMediator::ListModeOffset(2048.0f, test.menu, scale));
    }
    // The key-features list keeps a 2D card mode.
    _facade->SendNotification(BikeloftNotes::CONFIGURATOR_2DCARD_MODE_TOGGLE, true);
    _facade->SendNotification(BikeloftNotes::BIKE_KEY_FEATURES_LIST_MODE_TOGGLE, false);
    EXPECT_TRUE(_camera->is2DCardMode);

    _facade->SendNotification(BikeloftNotes::SELECTED_PARTTYPES_UPDATED, std::vector<std::string>{"seat", "exhaust"});
    ASSERT_EQ(_camera->CurrentPartTypes.size(), 2u);
    // The part types are stored as std::any, and the cast succeeds only if exactly a std::string
    // was put in.
    EXPECT_EQ(std::any_cast<std::string>(_camera->CurrentPartTypes[1]), "exhaust");
}

TEST_F(BikeloftCameraMediatorTest, TheMenuFreezesTheOrbitCameraAndCloseRestoresTheFirstRecord)
{
    struct Case {
        bool enabledBefore;
        int opens;
    };
    // The last row opens the settings while the camera is already frozen. Recording its state
    // again would store "disabled", and closing would then leave the camera off; the state from
    // before the first opening has to survive.
    for (const Case& test : {Case{true, 1}, Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(std::string(test.enabledBefore ? "enabled" : "disabled") + ", opened " +
                     std::to_string(test.opens) + " times");
        _camera->SetEnabled(test.enabledBefore);
        _facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Open);
        if (test.opens == 2) {
            _facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::OpenSettings);
        }
        EXPECT_FALSE(_camera->IsEnabled());
        // Each row ends with the menu closed, so the next opening records the camera's state
        // afresh.
        _facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Close);
        EXPECT_EQ(_camera->IsEnabled(), test.enabledBefore);
    }
}

} // namespace

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Notification.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/views/AppButtonsViewMediator.h"
#include "src/shell/views/BackgroundViewMediator.h"
#include "src/shell/views/BlockerViewMediator.h"
#include "src/app/StandInViewMediator.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/catalogue/Segments.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "platform/os/Files.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/CoreBehaviour.h"
#include "src/startup/ComponentTypes.h"
#include "platform/ui/Image.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/services/ServicesRuntime.h"
#include "src/shared/frame/AppButtonsViewBehavior.h"
#include "src/shared/frame/BlockerViewBehavior.h"
#include "src/shared/frame/BlockingBackgroundBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/worldmap/DataProxy.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/SourceContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

using Bikeloft::AppButtonsViewMediator;
using Bikeloft::AppStateVO;
using Visibility = AppButtonsViewMediator::Visibility;

namespace {

// The consumer views on a bare facade: the state proxy, a "UI" canvas and the
// built-in templates of the source tree.
class ScreenFrameViewsTest : public Engine::Testing::RuntimeTest {
protected:
    ScreenFrameViewsTest() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        Engine::Screen::SetSize(1280, 720);
        // Log lines are swallowed, and errors and warnings are set not to throw, so a test is
        // decided by its expectations and not by what the code under test logs.
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetLogCallback([](const std::string&) {});
        Testing::UseSourceContent();
        UI::UISystem::Install();
        ComponentTypes::RegisterAll();
        facade = ApplicationFacade::GetInstance();
        states = std::make_shared<Bikeloft::ApplicationStateProxy>();
        facade->RegisterProxy(states);
        ui = Engine::GameObject::Create("UI");
        ui->AddComponent<UI::RectTransform>();
        ui->AddComponent<UI::Canvas>();
        // Four plain children give the canvas an order to test. With a view as its sole child, the
        // first place and the last would be the same index.
        for (const char* name : {"First", "Second", "Third", "Fourth"}) {
            Engine::GameObject* child = Engine::GameObject::Create(name);
            child->AddComponent<UI::RectTransform>()->SetParent(ui->GetTransform(), false);
        }
        // Created last, so the set-up's own traffic is not in its lines. Tests that count from a
        // certain point call emplace again, which drops the old recorder and starts an empty one.
        recorder.emplace(*facade);
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it goes before the base class takes the runtime
        // down.
        recorder.reset();
        RuntimeTest::TearDown();
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    // Sends the notification alone and does not store the state in the proxy; a test whose code
    // also asks the proxy has to set it there. PreviousState stays unset, which is why tests of
    // going back or of leaving a state build their record by hand. The record is kept in lastState
    // for comparing by identity.
    void State(const std::string& aState, const std::string& aSubState = "default")
    {
        lastState = std::make_shared<AppStateVO>(aState, aSubState);
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, lastState);
    }

    ApplicationFacade* facade = nullptr;
    std::shared_ptr<Bikeloft::ApplicationStateProxy> states;
    Engine::GameObject* ui = nullptr;
    std::optional<NotificationRecorder> recorder;
    std::shared_ptr<AppStateVO> lastState;
};

// Runs the routines the application proxy queues.
class RoutineBehaviour : public CoreBehaviour {
protected:
    // Both hooks do nothing: the log callback installed by SetUp stays in place, and the component
    // adds no start-up work to the test.
    void InitializeLogger() override {}
    void OnStart() override {}
};

// Builds an expected set from names. A name that matches none of the first six sets the language
// flag, so a further button needs its own branch here and its own pair in Describe.
Visibility Shown(std::initializer_list<const char*> aNames)
{
    Visibility shown;
    for (std::string name : aNames) {
        bool* flag = name == "back"       ? &shown.back
                     : name == "menu"     ? &shown.menu
                     : name == "login"    ? &shown.login
                     : name == "overview" ? &shown.overview
                     : name == "compare"  ? &shown.compare
                     : name == "logout"   ? &shown.logout
                                          : &shown.language;
        *flag = true;
    }
    return shown;
}

// Turns the flags into names in a fixed order, so a failing row prints "back menu" against "menu"
// and not a row of booleans. No flags give an empty text.
std::string Describe(const Visibility& aShown)
{
    std::string text;
    // The first pair names its type because the bare braces after it have none; the list's element
    // type is deduced from this one.
    for (const auto& [name, on] : {std::pair{"back", aShown.back},
                                   {"menu", aShown.menu},
                                   {"login", aShown.login},
                                   {"overview", aShown.overview},
                                   {"compare", aShown.compare},
                                   {"logout", aShown.logout},
                                   {"language", aShown.language}}) {
        if (on) {
            text += std::string(text.empty() ? "" : " ") + name;
        }
    }
    return text;
}

// VisibilityFor is a static rule of state, sub-state and three flags, so the table needs no
// facade, view or frame.
TEST(AppButtonsTable, EachStateShowsItsButtons)
{
    struct Row {
        const char* state;
        const char* subState;
        bool signedIn;
        bool severalLanguages;
        bool oneModel;
        Visibility expected;
    };
    // Neighbouring rows often differ in one flag and so show what it does. At "CityOverview" a
    // single language removes the language button, and being signed in removes the sign-in button.
    // One-model mode takes back and overview from "BikeSelect" and back from "Bikeloft", while
    // "Configurator" keeps its back button.
    const Row rows[] = {
        {"Home", "CityOverview", false, true, false, Shown({"menu", "login", "language"})},
        {"Home", "CityOverview", false, false, false, Shown({"menu", "login"})},
        {"Home", "CityOverview", true, true, false, Shown({"menu", "language"})},
        {"Home", "CityCarousel", false, false, false, Shown({"back", "menu", "login"})},
        {"Home", "CityInfo", false, false, true, Shown({"menu", "login"})},
        {"BikeSelect", "default", false, true, false, Shown({"back", "menu", "overview", "language"})},
        {"BikeSelect", "default", false, true, true, Shown({"menu", "language"})},
        {"BikeSelect", "BikeKeyFeatures", false, true, false, Shown({"back", "menu"})},
        {"BikeSelect", "BikeFilter", false, true, false, Shown({"menu"})},
        {"BikeSelect", "BikeSpecs", false, false, false, Shown({"menu"})},
        {"BikeSelect", "BikeSearch", false, true, false, Shown({"menu", "overview"})},
        {"Bikeloft", "default", false, true, false, Shown({"back", "menu", "compare"})},
        {"Bikeloft", "default", false, true, true, Shown({"menu", "compare"})},
        {"Configurator", "default", false, true, true, Shown({"back", "menu", "language"})},
        {"Configurator", "ContactADealer", false, true, false, Shown({"back", "menu", "language"})},
        {"Configurator", "EditPart", false, true, false, Shown({"back", "menu"})},
        {"FindDealers", "default", false, true, false, Shown({"menu", "language"})},
        {"FindDealers", "Map", false, true, false, Shown({"menu"})},
        {"PhotoFilters", "default", true, true, false, Shown({"back", "menu"})},
        {"CompareBikes", "default", false, true, true, Shown({"menu"})},
        {"Settings", "default", false, true, false, Shown({"menu"})},
    };
    for (const Row& row : rows) {
        const Visibility shown = AppButtonsViewMediator::VisibilityFor(
            AppStateVO(row.state, row.subState), {row.signedIn, row.severalLanguages, row.oneModel});
        EXPECT_EQ(Describe(shown), Describe(row.expected))
            << row.state << "/" << row.subState << (row.signedIn ? " signed in" : "")
            << (row.severalLanguages ? " languages" : "") << (row.oneModel ? " one-model" : "");
    }
}

// Puts the buttons' mediator on the facade with two of its questions answered by the fixture:
// whether the user is signed in, and how many languages the country has. A test sets signedIn or
// languages and then sends a state, and the mediator works with the new answers.
class AppButtonsTest : public ScreenFrameViewsTest {
protected:
    void SetUp() override
    {
        ScreenFrameViewsTest::SetUp();
        facade->RegisterProxy(std::make_shared<LocalizationProxy>());
        buttons = std::make_shared<AppButtonsViewMediator>();
        buttons->IsSignedIn = [this] { return signedIn; };
        buttons->CountryLanguageCount = [this](const std::string&) { return languages; };
        facade->RegisterMediator(buttons);
    }

    // The view does not exist before this notification, so this has to come before Visible or
    // LoginX, which use the view without checking it. The frame gives the view time to appear. A
    // failed ASSERT leaves this helper, not the test that called it.
    void DataComplete()
    {
        facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
        Step();
        ASSERT_TRUE(buttons->GetView());
    }

    std::string Visible() const
    {
        // The names follow the order of GetButtons, and the two must change together. The index
        // also moves on for a null or hidden button: with back hidden and menu active, entry 1 is
        // still read as "menu".
        static const char* names[] = {"back", "menu", "login", "overview", "compare", "logout", "language"};
        std::string text;
        int index = 0;
        for (Engine::GameObject* button : buttons->GetView()->GetButtons()) {
            if (button && button->IsActiveInHierarchy()) {
                text += std::string(text.empty() ? "" : " ") + names[index];
            }
            ++index;
        }
        return text;
    }

    // The position is read from the rectangle's anchor, as the button moves within its parent and
    // is not replaced by another one.
    float LoginX() const
    {
        auto* rect = dynamic_cast<UI::RectTransform*>(buttons->GetView()->LoginButton->GetTransform());
        return rect->GetAnchoredPosition().x;
    }

    std::shared_ptr<AppButtonsViewMediator> buttons;
    bool signedIn = false;
    int languages = 1;
};

TEST_F(AppButtonsTest, TheSignInButtonSitsBesideTheLanguageButtonOrInItsPlace)
{
    DataComplete();
    // The answer is changed before the state is sent, because the state is what makes the mediator
    // ask again. Sending the same state twice with 2 and then 1 languages is enough to move the
    // sign-in button.
    languages = 2;
    State("Home", "CityOverview");
    EXPECT_EQ(Visible(), "menu login language");
    EXPECT_FLOAT_EQ(LoginX(), AppButtonsViewBehavior::BESIDE_LANGUAGE_X);
    languages = 1;
    State("Home", "CityOverview");
    EXPECT_EQ(Visible(), "menu login");
    EXPECT_FLOAT_EQ(LoginX(), AppButtonsViewBehavior::IN_LANGUAGE_PLACE_X);
    // The view is drawn above the other views.
    EXPECT_EQ(buttons->GetViewObject()->GetTransform()->GetSiblingIndex(), ui->GetTransform()->GetChildCount() - 1);
}

TEST_F(AppButtonsTest, TheLanguageButtonFollowsTheCurrentCountrysPublication)
{
    // The mediator as the app registers it: languages from the settings proxy.
    facade->RemoveMediator(AppButtonsViewMediator::NAME);
    // The member is replaced too, since DataComplete and Visible read the view through it. Just
    // the sign-in question is answered by the test this time; the language count is left as the
    // mediator sets it up.
    buttons = std::make_shared<AppButtonsViewMediator>();
    buttons->IsSignedIn = [] { return false; };
    facade->RegisterMediator(buttons);
    auto settings = std::make_shared<Bikeloft::SettingsProxy>();
    facade->RegisterProxy(settings);
    const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
    // The test data is found through this environment variable; without it the test fails here and
    // is not skipped.
    ASSERT_TRUE(source);
    settings->SetSettingsData(
        Os::ReadFile(std::filesystem::path(source) / "tools/contentstub/demotree/appsettings/index.json").value_or(""));
    // Picks the countries from the data and not by a fixed ID: one with more than one locale and
    // one with at most one. The last of each kind wins, and the two asserts below stop the test if
    // the data has no such country.
    std::string several;
    std::string single;
    for (const auto& country : settings->GetCountries()) {
        (country->AvailableLocales.size() > 1 ? several : single) = country->ID;
    }
    ASSERT_FALSE(several.empty());
    ASSERT_FALSE(single.empty());
    DataComplete();
    auto* localization = facade->Retrieve<LocalizationProxy>();
    localization->SetCurrentCountryID(several);
    State("Home", "CityOverview");
    EXPECT_EQ(Visible(), "menu login language");
    localization->SetCurrentCountryID(single);
    State("Home", "CityOverview");
    EXPECT_EQ(Visible(), "menu login");
}

TEST_F(AppButtonsTest, StatesBeforeTheDataIsCompleteWaitForIt)
{
    // Two states arrive before the data, and the later one counts: the buttons come up with
    // compare, which belongs to "Bikeloft", and not with overview, which belongs to "BikeSelect".
    State("BikeSelect", "default");
    EXPECT_FALSE(buttons->GetView());
    State("Bikeloft", "default");
    DataComplete();
    EXPECT_EQ(Visible(), "back menu compare");
}

TEST_F(AppButtonsTest, AnOpenMenuHidesAllButtonsAndClosingBringsThemBack)
{
    DataComplete();
    State("BikeSelect", "default");
    EXPECT_EQ(Visible(), "back menu overview");
    // Each of the three open states hides the whole row. Closing restores the same buttons without
    // a new state being sent, so the mediator has to remember what the last state asked for.
    for (MenuState open : {MenuState::Open, MenuState::OpenSettings, MenuState::OpenDownloadHub}) {
        facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, open);
        EXPECT_EQ(Visible(), "");
        facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Close);
        EXPECT_EQ(Visible(), "back menu overview");
    }
}

TEST_F(AppButtonsTest, PriceListAndDirectRequestsChangeTheBackButtonUntilTheNextState)
{
    DataComplete();
    State("Configurator", "default");
    // An open price list takes away the back button alone; the menu button stays, and closing the
    // list brings back the one it took.
    facade->SendNotification(Bikeloft::ViewNotes::PRICE_LIST_STATE_CHANGE, true);
    EXPECT_EQ(Visible(), "menu");
    facade->SendNotification(Bikeloft::ViewNotes::PRICE_LIST_STATE_CHANGE, false);
    EXPECT_EQ(Visible(), "back menu");

    // The direct requests last until the next state. Sending the very same state again works the
    // buttons out afresh and undoes both.
    facade->SendNotification(BikeloftNotes::SHOW_BACK_BUTTON, false);
    facade->SendNotification(BikeloftNotes::SHOW_MENU_BUTTON, false);
    EXPECT_EQ(Visible(), "");
    State("Configurator", "default");
    EXPECT_EQ(Visible(), "back menu");

    // Outside the states with back, the price list never brings it.
    State("Home", "CityOverview");
    // Signing in has no effect until a state is sent, hence the second one. Closing the price list
    // would then bring back a back button if the state allowed one; at "Home" the menu stays
    // alone.
    signedIn = true;
    State("Home", "CityOverview");
    facade->SendNotification(Bikeloft::ViewNotes::PRICE_LIST_STATE_CHANGE, false);
    EXPECT_EQ(Visible(), "menu");
}

TEST_F(AppButtonsTest, AttractModeKeepsOnlyTheRememberedBackButton)
{
    DataComplete();
    State("Bikeloft", "default");
    // "Bikeloft" shows back, menu and compare, and the timeout leaves back of these. The "Home"
    // state that arrives meanwhile changes nothing on screen but is remembered: when the mode
    // ends, its buttons appear and not those of "Bikeloft".
    facade->SendNotification(BikeloftNotes::INSTORE_TIMEOUT_TRIGGERED, true);
    EXPECT_EQ(Visible(), "back");
    State("Home", "CityOverview");
    EXPECT_EQ(Visible(), "back");
    facade->SendNotification(BikeloftNotes::INSTORE_TIMEOUT_TRIGGERED, false);
    EXPECT_EQ(Visible(), "menu login");
}

TEST_F(AppButtonsTest, TapsSendTheirRequests)
{
    DataComplete();
    State("BikeSelect", "default");
    const std::shared_ptr<AppStateVO> remembered = lastState;
    // A later state record in the proxy does not replace the remembered one.
    recorder.emplace(*facade);
    // Five taps follow in all: back, menu twice, overview and an unknown id. The back request has
    // to carry the very record the last state came with, so the pointers are compared and not the
    // contents.
    buttons->OnClickHandler("back");
    ASSERT_EQ(recorder->Count(BikeloftNotes::VIEW_GO_BACK.GetName()), 1);
    for (const Mvc::Notification& note : recorder->GetNotifications()) {
        if (note.GetName() == BikeloftNotes::VIEW_GO_BACK.GetName()) {
            EXPECT_EQ(note.GetBody().Record<AppStateVO>(), remembered);
        }
    }
    buttons->OnClickHandler("menu");
    // The same tap means something else from here on: the first menu tap asks for the menu, the
    // second, in one-model mode, for the credentials popup. So each of the two is expected once.
    states->SetOneModelMode(true);
    buttons->OnClickHandler("menu");
    buttons->OnClickHandler("overview");
    buttons->OnClickHandler("unknown");
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_MENU_STATE_CHANGE.GetName()).size(), 1u);
    EXPECT_EQ(recorder->Count(Bikeloft::ViewNotes::SHOW_CREDENTIALS_POPUP.GetName()), 1);
    EXPECT_EQ(recorder->GetLines(Bikeloft::ViewNotes::CUSTOM_BUTTON.GetName()).size(), 1u);
    // Every tap plays the small button sound, the unknown one too.
    EXPECT_EQ(recorder->Count(CoreNotes::PLAY_SOUND.GetName()), 5);

    // A tap on the button object itself reaches the mediator with its id.
    recorder.emplace(*facade);
    // Goes through the button's own click event where the taps above call the handler, so it
    // proves that the mediator listens to the button. The fresh recorder makes the count of 1
    // belong to this tap.
    buttons->GetView()->OverviewButton->OnClick.Invoke("overview");
    EXPECT_EQ(recorder->Count(Bikeloft::ViewNotes::CUSTOM_BUTTON.GetName()), 1);
}

TEST_F(AppButtonsTest, SignOutAndProfileEventsRefreshTheSignInButtonAFrameLater)
{
    Engine::GameObject* application = Engine::GameObject::Create("Application");
    // The refresh after a sign-in event is put off as a routine, so the test needs an application
    // proxy with a component that can run routines.
    facade->RegisterProxy(std::make_shared<ApplicationProxy>(application->AddComponent<RoutineBehaviour>()));
    DataComplete();
    // The record goes into the proxy as well, because State just sends the notification and a
    // refresh without a new state has to find the current one somewhere.
    states->SetState(std::make_shared<AppStateVO>("Home", "CityOverview"));
    State("Home", "CityOverview");
    ASSERT_EQ(Visible(), "menu login");
    signedIn = true;
    struct Case {
        int event;
        bool signedIn;
        const char* visible;
    };
    // The first case shows that event 0 refreshes nothing: the user already counts as signed in,
    // yet the sign-in button stays. Event 2 then removes it, and event 1, with the user signed
    // out, brings it back.
    for (const Case test : {Case{0, true, "menu login"}, Case{2, true, "menu"}, Case{1, false, "menu login"}}) {
        SCOPED_TRACE(test.event);
        signedIn = test.signedIn;
        facade->SendNotification(Bikeloft::ViewNotes::LOGIN_EVENT, test.event);
        Step(2);
        EXPECT_EQ(Visible(), test.visible);
    }
}

TEST_F(AppButtonsTest, TheSignOutButtonIsNeverShown)
{
    DataComplete();
    // Signed in is the condition under which a sign-out button would be expected, so the states
    // are tried with it.
    signedIn = true;
    for (const char* state : {"Home", "BikeSelect", "Bikeloft", "Configurator", "Settings", "Profile"}) {
        State(state);
        EXPECT_EQ(Visible().find("logout"), std::string::npos) << state;
    }
}

// Registers the blocker's mediator. The tests open the menu through the state proxy and the
// message box by notification, as the blocker serves both and has to keep track of which of them
// still needs it.
class BlockerTest : public ScreenFrameViewsTest {
protected:
    void SetUp() override
    {
        ScreenFrameViewsTest::SetUp();
        blocker = std::make_shared<Bikeloft::BlockerViewMediator>();
        facade->RegisterMediator(blocker);
    }

    // There is no view object until the blocker is first needed, and that counts as not shown.
    // Inside this class the name hides the free function Shown that builds a Visibility.
    bool Shown() const
    {
        Engine::GameObject* object = blocker->GetViewObject();
        return object && object->IsActiveInHierarchy();
    }

    std::shared_ptr<Bikeloft::BlockerViewMediator> blocker;
};

TEST_F(BlockerTest, ABoxOverTheOpenMenuLeavesTheBlockerWhenItCloses)
{
    EXPECT_FALSE(blocker->GetViewObject());
    states->SetMenuState(MenuState::Open);
    ASSERT_TRUE(Shown());
    // The box's parameters are a null pointer: for the blocker it is enough that a box opens.
    // Closing this box leaves the blocker up because the menu beneath is still open.
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, std::shared_ptr<MessageBoxParams>());
    facade->SendNotification(MessageBoxNotes::CLOSE_MESSAGE_BOX);
    EXPECT_TRUE(Shown());
    states->SetMenuState(MenuState::Close);
    EXPECT_FALSE(Shown());

    // With the menu closed a box's close removes it; the view is kept.
    Engine::Ref<Engine::GameObject> view(blocker->GetViewObject());
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, std::shared_ptr<MessageBoxParams>());
    EXPECT_TRUE(Shown());
    facade->SendNotification(MessageBoxNotes::CLOSE_MESSAGE_BOX);
    // Thirty frames give a delayed removal time to happen. After them the Ref must still point to
    // a living object, the same one the mediator returns, so the next showing can use it again.
    Step(30);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(view);
    EXPECT_EQ(blocker->GetViewObject(), view.Get());
}

// The close button closes the menu: it shows with the menu, also under a box
// opened over it, and not over a box alone, where the screen's Back button is.
TEST_F(BlockerTest, TheCloseButtonShowsOnlyWhileTheMenuIsOpen)
{
    // Answers false when the blocker has no behavior or no close button yet, so it can be asked
    // before the first showing.
    const auto closeShown = [this] {
        Bikeloft::BlockerViewBehavior* behavior = blocker->GetBehavior();
        BigIconButtonBehavior* button = behavior ? behavior->GetCloseButton() : nullptr;
        return button && button->GetGameObject()->IsActiveInHierarchy();
    };
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, std::shared_ptr<MessageBoxParams>());
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(closeShown());
    facade->SendNotification(MessageBoxNotes::CLOSE_MESSAGE_BOX);

    states->SetMenuState(MenuState::Open);
    EXPECT_TRUE(closeShown());
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, std::shared_ptr<MessageBoxParams>());
    EXPECT_TRUE(closeShown());
    facade->SendNotification(MessageBoxNotes::CLOSE_MESSAGE_BOX);
    // The box alone is tried again after the menu has been open. The view is reused, so a close
    // button switched on for the menu has to be switched off again.
    states->SetMenuState(MenuState::Close);
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, std::shared_ptr<MessageBoxParams>());
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(closeShown());
}

TEST_F(BlockerTest, ASecondShowNeitherMovesItNorTellsTheCameraAgain)
{
    states->SetMenuState(MenuState::Open);
    Engine::Transform* transform = blocker->GetViewObject()->GetTransform();
    // The place just beneath the topmost child: with five children that is index 3, and one child
    // stays in front of the blocker.
    EXPECT_EQ(transform->GetSiblingIndex(), ui->GetTransform()->GetChildCount() - 2);
    EXPECT_EQ(recorder->GetLines(CoreNotes::CAMERA_IGNORE_INPUT.GetName()),
              std::vector<std::string>{"CoreNotes.CameraIgnoreInput|true"});

    // Moved to the back by hand, so that a second placing would show. The box finds the blocker
    // already up: the index stays 0 and the camera notification is not sent again.
    transform->SetSiblingIndex(0);
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, std::shared_ptr<MessageBoxParams>());
    EXPECT_EQ(transform->GetSiblingIndex(), 0);
    EXPECT_EQ(recorder->Count(CoreNotes::CAMERA_IGNORE_INPUT.GetName()), 1);

    // The box has not been closed at this point, and closing the menu is still enough to send the
    // camera its "false".
    states->SetMenuState(MenuState::Close);
    EXPECT_EQ(recorder->GetLines(CoreNotes::CAMERA_IGNORE_INPUT.GetName()).back(), "CoreNotes.CameraIgnoreInput|false");
}

TEST_F(BlockerTest, ItsCloseButtonClosesTheMenu)
{
    states->SetMenuState(MenuState::Open);
    Bikeloft::BlockerViewBehavior* behavior = blocker->GetBehavior();
    ASSERT_TRUE(behavior);
    ASSERT_TRUE(behavior->GetCloseButton());
    // Starts counting after the menu was opened, so that opening leaves no line among those
    // expected below.
    recorder.emplace(*facade);
    behavior->GetCloseButton()->OnClick.Invoke(std::string(Bikeloft::BlockerViewMediator::CLOSE_ID));
    // An id the mediator does not know sends no request, which is why one line is expected, but it
    // does play the sound, which is why two are counted.
    blocker->OnClickHandler("other");
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_MENU_STATE_CHANGE.GetName()),
              std::vector<std::string>{"Bikeloft.ReqMenuStateChange|7"});
    EXPECT_EQ(recorder->Count(CoreNotes::PLAY_SOUND.GetName()), 2);
}

// The background's view is made when the application is ready, so SetUp sends that notification
// after registering the mediator. Both readers below use the view without checking it and rely on
// this.
class BackgroundTest : public ScreenFrameViewsTest {
protected:
    void SetUp() override
    {
        ScreenFrameViewsTest::SetUp();
        background = std::make_shared<Bikeloft::BackgroundViewMediator>();
        facade->RegisterMediator(background);
        facade->SendNotification(CoreNotes::APPLICATION_READY);
    }

    bool Active() const { return background->GetViewObject()->IsActiveSelf(); }
    // Reads the picture's own switch and not its visibility on screen. The picture can be switched
    // on while the whole background is off, as at "Home" while the city loads.
    bool HomePictureShown() const { return background->GetView()->HomeBackground->IsActiveSelf(); }

    std::shared_ptr<Bikeloft::BackgroundViewMediator> background;
};

TEST_F(BackgroundTest, ItShowsOnlyInStatesWithoutTheirOwnSceneOnceTheDataIsComplete)
{
    ASSERT_TRUE(background->GetViewObject());
    ASSERT_TRUE(background->GetView());
    // Until the data is complete the template's visibility stays.
    State("Configurator");
    EXPECT_TRUE(Active());
    // The state sent earlier takes effect now: completing the data hides the background for
    // "Configurator" without another state.
    facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
    EXPECT_FALSE(Active());
    struct Case {
        const char* state;
        bool active;
    };
    for (const Case test : {Case{"LoadData", true}, Case{"Home", false}, Case{"BikeSelect", false},
                            Case{"Settings", true}, Case{"BikeOverview", false}, Case{"PhotoStudio", false},
                            Case{"PhotoFilters", false}, Case{"Bikeloft", true}, Case{"Configurator", false}}) {
        State(test.state);
        EXPECT_EQ(Active(), test.active) << test.state;
    }
}

TEST_F(BackgroundTest, TheHomePictureOnceHiddenWhenTheCityIsReadyStaysHidden)
{
    facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
    State("Home", "CityLoading");
    EXPECT_TRUE(HomePictureShown());
    State("Home", "CityReady");
    EXPECT_FALSE(Active());
    EXPECT_FALSE(HomePictureShown());
    // States that show the background again, and "Home" itself, must not switch the picture back
    // on once the city has been ready.
    for (const char* state : {"LoadData", "Home", "Settings"}) {
        State(state);
        EXPECT_FALSE(HomePictureShown()) << state;
    }
}

TEST_F(BackgroundTest, LeavingInitPutsItBehindEveryOtherView)
{
    auto state = std::make_shared<AppStateVO>("Start", "default");
    // The previous state is what this case depends on, so the record is built by hand. The product
    // data is not complete here: the view is moved regardless. Index 0 is drawn first and so lies
    // behind its siblings.
    state->PreviousState = std::make_shared<AppStateVO>("Init", "default");
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, state);
    EXPECT_EQ(background->GetViewObject()->GetTransform()->GetSiblingIndex(), 0);
}

TEST(StandInTable, EachMissingSubsystemIsNamed)
{
    using Bikeloft::StandInViewMediator;
    struct Row {
        const char* state;
        const char* subState;
        int subsystem; // 0: no stand-in
    };
    const Row rows[] = {
        {"Home", "CityOverview", 0},
        {"BikeSelect", "default", 0},
        {"BikeSelect", "BikeKeyFeatures", 0},
        {"BikeSelect", "BikeSpecs", 0},
        {"BikeSelect", "BikeFilter", 0},
        {"BikeOverview", "default", 0},
        {"CompareBikes", "default", 0},
        {"CompareBikes", "BikeSelectionCompare", 0},
        {"Bikeloft", "default", 0},
        {"PhotoStudio", "default", 0},
        {"PhotoFilters", "default", 0},
        {"Configurator", "default", 0},
        {"Configurator", "AccessoryBundleConfigurator", 0},
        {"Configurator", "PartConfigurator", 0},
        {"Configurator", "ColorSelect", 4},
        {"Configurator", "ContactADealer", 0},
        {"Configurator", "ContactYourDealer", 0},
        {"Configurator", "SelectDealer", 11},
        {"Login", "default", 6},
        {"FindDealers", "default", 0},
        {"Profile", "default", 6},
        {"InstoreAttractor", "default", 0},
        {"Settings", "default", 10},
        {"Prepared", "default", 0},
        {"LoadData", "default", 0},
        {"Start", "default", 0},
    };
    for (const Row& row : rows) {
        // No entry is read as 0, which lets one number per row cover both outcomes.
        const auto missing = StandInViewMediator::MissingFor(row.state, row.subState);
        EXPECT_EQ(missing ? missing->subsystem : 0, row.subsystem) << row.state << "/" << row.subState;
    }
    EXPECT_EQ(StandInViewMediator::MessageFor("BikeSelect", "default", {"range browsing", 8}),
              "BikeSelect/default: range browsing (subsystem 8) is not built yet");
}

class StandInTest : public ScreenFrameViewsTest {
protected:
    void SetUp() override
    {
        ScreenFrameViewsTest::SetUp();
        // Registered, the catalogue holds the built-in segments.
        catalogue = std::make_shared<ProductDataProxy>();
        facade->RegisterProxy(catalogue);
        data = std::make_shared<DataProxy>();
        facade->RegisterProxy(data);
        standIn = std::make_shared<Bikeloft::StandInViewMediator>();
        facade->RegisterMediator(standIn);
    }

    std::shared_ptr<Bikeloft::StandInViewMediator> standIn;
    std::shared_ptr<ProductDataProxy> catalogue;
    std::shared_ptr<DataProxy> data;
};

// The city's own segment buttons take the stand-in's place at "Home": nothing of it shows there.
TEST_F(StandInTest, HomeLeavesTheCityToItsOwnSegmentButtons)
{
    State("Configurator", "ColorSelect");
    ASSERT_NE(standIn->GetMessage(), "");
    for (const char* subState : {"CityOverview", "CityParent", "CityCarousel"}) {
        State("Home", subState);
        EXPECT_EQ(standIn->GetMessage(), "") << subState;
        Engine::GameObject* view = standIn->GetViewObject();
        // A view that was never made and one that is switched off are both accepted; what matters
        // is that nothing of it shows.
        EXPECT_TRUE(!view || !view->IsActiveSelf()) << subState;
        EXPECT_FALSE(view && view->GetTransform()->Find("Segments")) << subState;
    }
}

TEST_F(StandInTest, BackGoesToThePreviousStateAndLoadingStatesHideIt)
{
    // Every screen of the bike selection is built: the stand-in shows none and leaves their back to them.
    auto select = std::make_shared<AppStateVO>("BikeSelect", "BikeSpecs");
    select->PreviousState = std::make_shared<AppStateVO>("Home", "CityOverview");
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, select);
    EXPECT_EQ(standIn->GetMessage(), "");
    recorder.emplace(*facade);
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, select);
    EXPECT_TRUE(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()).empty());
    // Elsewhere back goes to the previous state.
    auto garage = std::make_shared<AppStateVO>("Configurator", "ColorSelect");
    garage->PreviousState = std::make_shared<AppStateVO>("Home", "CityOverview");
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, garage);
    // A fresh recorder, so the request below can come from this back alone. Its target is the
    // record's previous state, written as state and sub-state: "Home:CityOverview".
    recorder.emplace(*facade);
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, garage);
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:CityOverview"});

    // The main menu shows its own states.
    const std::string message = standIn->GetMessage();
    // Opening the settings in the menu is no application state, so the message of "ColorSelect"
    // stays as it was.
    states->SetMenuState(MenuState::OpenSettings);
    EXPECT_EQ(standIn->GetMessage(), message);
    states->SetMenuState(MenuState::Close);
    State("LoadData");
    EXPECT_EQ(standIn->GetMessage(), "");
    // Hidden, back reaches it no more.
    recorder.emplace(*facade);
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, select);
    EXPECT_FALSE(recorder->Has(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()));
}

} // namespace

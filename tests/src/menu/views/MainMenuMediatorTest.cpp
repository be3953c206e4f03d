/*
 * Drives the main menu's mediator with button ids, notifications and list picks, and checks the
 * entries it shows, the states it requests and the panels it fills. SetUp supplies texts, a
 * catalogue and two countries and then calls StartMediator, which registers the proxies and the
 * mediator and starts the recorder last. Menu-state requests pass through a registered command to
 * the state proxy, whose announcement comes back to the mediator, so tests can follow the whole
 * loop. The small helpers turn recorded notes into strings or objects to compare. Tests that need
 * user settings add a profile proxy over a scratch folder, which TearDown deletes.
 */
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/SetMenuStateCommand.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/menu/views/MainMenuMediator.h"
#include "src/catalogue/LocaleVO.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/services/OfflineStorageStatusParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/ServicesRuntime.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/utilities/system/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/engine/Application.h"
#include "platform/os/Files.h"
#include "tests/src/menu/views/MainMenuFixtures.h"
#include "tests/support/NotificationRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <unistd.h>
#include <optional>
#include <string>
#include <vector>

using Bikeloft::MainMenuMediator;

namespace {

// The menu's mediator over its built-in view, with the consumer app's state
// proxy, a web proxy whose user type the test sets and two countries, one
// with a feedback address.
class MainMenuMediatorTest : public MenuTest::MainMenuMediatorFixture {
protected:
    // Texts and catalogue must be there before StartMediator, which announces the product data and
    // so brings up the view. One entry alone gets a text, so the others show what a missing text
    // looks like. GB has a feedback address and NL has none.
    void SetUp() override
    {
        MainMenuMediatorFixture::SetUp();
        MakeUiRoot();
        texts = AddLocalization({{"APP_MAIN_MENU_KORVANI_CITY_MAP", "City map"}});
        AddCatalogue();
        StartMediator(
            *texts, nlohmann::json::array(
                        {{{"countryCode", "GB"}, {"cultureName", "en-GB"}, {"feedbackemailurl", "help@bikeloft.test"}},
                         {{"countryCode", "NL"}, {"cultureName", "nl-NL"}}}));
    }

    void TearDown() override
    {
        // The shared teardown runs first, so the folder is deleted after the objects that may use
        // it have been dealt with.
        MainMenuMediatorFixture::TearDown();
        // The path stays empty unless the test called AddProfile. The error_code overload keeps a
        // failed removal from throwing out of the teardown.
        if (!data.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(data, ignored);
        }
    }

    // The settings store in a scratch folder of this process.
    UserProfileProxy* AddProfile()
    {
        // The process id keeps test processes that run side by side apart. Tests within one
        // process get the same folder name, so the removal in TearDown is what gives the next one
        // an empty store.
        data = std::filesystem::temp_directory_path() / ("bikeloft-menu-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        // Set before the profile proxy is created and registered, so that its store lies in the
        // scratch folder from the start.
        Engine::Application::SetPersistentDataPath(data.string());
        auto profile = std::make_shared<UserProfileProxy>();
        facade->RegisterProxy(profile);
        // A plain pointer to the proxy registered above; the caller does not own it.
        return profile.get();
    }

    std::filesystem::path data;

    // Reads the ids from the view's data and not from the mediator's, in display order. An entry
    // without an "id" would throw from at().
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> ids;
        for (const auto& entry : mediator->GetMenu()->ButtonData()) {
            ids.push_back(entry->at("id"));
        }
        return ids;
    }

    // Only announces a place to the mediator; the state proxy is not changed by this helper.
    // EntryClicks therefore sets the proxy as well.
    void At(const char* aState, const char* aSubState)
    {
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>(aState, aSubState));
    }

    // A line is the note's name, a bar and its body, as in "Bikeloft.ReqMenuStateChange|7".
    std::vector<std::string> Lines(const char* aName) const { return recorder->GetLines(aName); }

    // The stored login data of a signed-in account, read as at start.
    void SignIn(bool aDealer)
    {
        // Dealer and user differ only in userType, 1 or 0. The dealer name is present for both, so
        // a test of the shown name proves that the type decides and not the presence of the field.
        web->deserialize(nlohmann::json{
            {"loggedIn", true},
            {"userId", "u-17"},
            {"firstName", "Ann"},
            {"lastName", "Rider"},
            {"userType", aDealer ? 1 : 0},
            {"dealerName",
             "Moto Centrum"}}.dump());
        // A fatal assertion in a helper returns from the helper only; the calling test goes on
        // after the failure is recorded.
        ASSERT_TRUE(WebApiProxy::isLoggedIn(true));
    }

    // Cuts each line after its bar, so "Bikeloft.ReqMenuStateChange|7" becomes "7". The numbers
    // are the MenuState values: 0 is Open and 7 is Close.
    std::vector<std::string> MenuStates() const
    {
        std::vector<std::string> states;
        for (const std::string& line : Lines("Bikeloft.ReqMenuStateChange")) {
            states.push_back(line.substr(line.find('|') + 1));
        }
        return states;
    }

    // The parameters of the latest message box asked for since the recorder was last cleared, or
    // null when there was none.
    std::shared_ptr<MessageBoxParams> LastBox() const
    {
        std::shared_ptr<MessageBoxParams> box;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            if (note.GetName() == "MessageBoxNotes.ShowMessageBox") {
                box = *note.GetBody().As<std::shared_ptr<MessageBoxParams>>();
            }
        }
        return box;
    }

    // Gives one string per request, country id and locale id parted by a space, as in "BE|fr-BE
    // nl".
    std::vector<std::string> LocaleRequests() const
    {
        std::vector<std::string> requests;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            if (note.GetName() == LocalizationNotes::REQUEST_LOCALE_UPDATE.GetName()) {
                const auto& locale = *note.GetBody().As<std::shared_ptr<LocaleVO>>();
                requests.push_back(locale->CountryID + " " + locale->LocaleID);
            }
        }
        return requests;
    }

    LocalizationProxy* texts = nullptr;
};

// Runs one mediator through a table of users, segments, places and countries and compares the
// resulting entry ids in order.
TEST_F(MainMenuMediatorTest, EntriesByUserSegmentPlaceAndCountry)
{
    struct Case {
        const char* Name;
        bool Dealer;
        Segments Segment;
        const char* SubState;
        const char* Country;
        std::vector<std::string> Ids;
    };
    // In these cases "bike_loft" needs a segment and a place other than CityOverview and
    // CityParent. A dealer gains "enter_transfer_code", and "feedback_form" too if the current
    // country has a feedback address. An unknown country counts as one without an address.
    const std::vector<Case> cases = {
        {"a user without a segment",
         false,
         Segments::NONE,
         "CityOverview",
         "GB|en-GB",
         {"city_map", "find_dealer", "download_hub"}},
        {"a dealer without a segment",
         true,
         Segments::NONE,
         "CityOverview",
         "GB|en-GB",
         {"city_map", "find_dealer", "download_hub", "enter_transfer_code", "feedback_form"}},
        {"a dealer in a country without a feedback address",
         true,
         Segments::NONE,
         "CityOverview",
         "NL|nl-NL",
         {"city_map", "find_dealer", "download_hub", "enter_transfer_code"}},
        {"an unknown country",
         true,
         Segments::NONE,
         "CityOverview",
         "XX|xx-XX",
         {"city_map", "find_dealer", "download_hub", "enter_transfer_code"}},
        {"a segment at the city overview",
         false,
         Segments::VINTARO,
         "CityOverview",
         "GB|en-GB",
         {"city_map", "find_dealer", "download_hub"}},
        {"a segment at the city's parent view",
         false,
         Segments::VINTARO,
         "CityParent",
         "GB|en-GB",
         {"city_map", "find_dealer", "download_hub"}},
        {"Vintaro without a showcase address",
         false,
         Segments::VINTARO,
         "default",
         "GB|en-GB",
         {"city_map", "bike_loft", "find_dealer", "download_hub"}},
        {"another segment",
         true,
         Segments::STREETAX,
         "default",
         "GB|en-GB",
         {"city_map", "bike_loft", "find_dealer", "download_hub", "enter_transfer_code", "feedback_form"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Sets the type directly on the proxy, without login data; the list depends on the type
        // alone here.
        web->userType = c.Dealer ? WebApiProxy::USER_TYPE::TYPE_DEALER : WebApiProxy::USER_TYPE::TYPE_USER;
        texts->SetCurrentCountryID(c.Country);
        // NONE becomes a null segment. Otherwise a segment is taken from the fixture's helper and
        // given the id of the case.
        auto segment = c.Segment == Segments::NONE ? nullptr : Segment("S");
        if (segment) {
            segment->SegmentID = c.Segment;
        }
        // Segment and place have to be set before the list is filled, because the entries are
        // chosen from them at that moment.
        mediator->SetCurrentSegment(segment);
        At("Home", c.SubState);
        mediator->PopulateButtonsList(true);
        EXPECT_EQ(Shown(), c.Ids);
    }
    // Seven entries make two columns on the view.
    EXPECT_EQ(mediator->GetMenu()->GetAnimator()->GetButtonListMode(), MainMenuAnimator::MODE_TWO_COLUMNS);
    // The list is still that of the last case. Its first entry has a text, while index 2,
    // "find_dealer", has none and falls back to "NA".
    EXPECT_EQ(mediator->GetButtonData().front()->at("label"), "City map");
    EXPECT_EQ(mediator->GetButtonData()[2]->at("label"), "NA");
}

// Tells a refresh from a rebuild by watching whether the row objects survive.
TEST_F(MainMenuMediatorTest, AnUnchangedListIsNotRebuiltAndALocaleChangeAlwaysIs)
{
    mediator->PopulateButtonsList(true);
    // A copy, so the old handles can still be asked after the rebuild; a handle turns false once
    // its row is gone.
    const auto first = mediator->GetMenu()->GetButtons();
    ASSERT_FALSE(first.empty());
    mediator->PopulateButtonsList(false);
    EXPECT_TRUE(first.front()) << "the same ids keep their rows";
    // The ids are the same after a locale change, but the labels may not be, so keeping the rows
    // would leave old texts on screen.
    mediator->HandleLocaleUpdated();
    EXPECT_FALSE(first.front()) << "a locale change rebuilds them";
}

// Walks the history forward by announcements, back by the panels' back buttons and then empties it
// with Close.
TEST_F(MainMenuMediatorTest, MenuStateHistoryAndBack)
{
    // The third announcement repeats the second and must not be added, so three notes leave two
    // entries. Otherwise one press of back would lead to the same panel.
    for (MenuState state : {MenuState::Open, MenuState::OpenSettings, MenuState::OpenSettings}) {
        facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, state);
    }
    EXPECT_EQ(mediator->GetMenuStateHistory(), (std::vector<MenuState>{MenuState::Open, MenuState::OpenSettings}));
    EXPECT_EQ(mediator->GetMenu()->GetAnimState(), MainMenuAnimator::STATE_OPEN_SETTINGS_EXPANDED);
    // Back from [Open, OpenSettings] requests 0, which is Open. The history ends as [Open] and not
    // [Open, Open], because the target is taken off as well before it is announced.
    mediator->OnButtonClick("settings_back");
    EXPECT_EQ(Lines("Bikeloft.ReqMenuStateChange"), std::vector<std::string>{"Bikeloft.ReqMenuStateChange|0"});
    // The target is appended again when the state proxy announces it.
    EXPECT_EQ(mediator->GetMenuStateHistory(), std::vector<MenuState>{MenuState::Open});
    recorder->Clear();
    // Only Open is left in the history, so there is no earlier panel to return to and back asks
    // for 7, Close.
    mediator->OnButtonClick("download_hub_back");
    EXPECT_EQ(Lines("Bikeloft.ReqMenuStateChange"), std::vector<std::string>{"Bikeloft.ReqMenuStateChange|7"});
    facade->SendNotification(BikeloftNotes::MENU_STATE_UPDATED, MenuState::Close);
    EXPECT_TRUE(mediator->GetMenuStateHistory().empty());
    // The current state is read through a static method, so it needs no mediator object.
    EXPECT_EQ(MainMenuMediator::GetCurrentMenuState(), MenuState::Close);
    EXPECT_EQ(mediator->GetMenu()->GetAnimState(), MainMenuAnimator::STATE_CLOSED);
}

// Clicks an entry in a given place and compares the state requests, the menu-state requests and
// other notes with the table.
TEST_F(MainMenuMediatorTest, EntryClicks)
{
    struct Case {
        const char* Id;
        const char* State;
        const char* SubState;
        std::vector<std::string> States;     // state requests
        std::vector<std::string> MenuStates; // menu-state requests, by number (Close 7)
        std::vector<std::string> Others;     // other notes of interest
    };
    // "city_map" shows three ways: already at CityOverview it just closes the menu, from
    // CityParent it goes to CityOverview, and from outside Home it goes to CityReturnFromMenu.
    // "bike_loft" likewise asks for the configurations when already there and changes the state
    // otherwise. "download_hub" and "settings" move to another menu panel, 5 and 4, in place of
    // closing.
    const std::vector<Case> cases = {
        {"city_map", "Home", "CityOverview", {}, {"7"}, {}},
        {"city_map", "Home", "CityParent", {"Home/CityOverview"}, {"7"}, {}},
        {"city_map", "Bikeloft", "default", {"Home/CityReturnFromMenu"}, {"7"}, {}},
        {"find_dealer", "Home", "CityOverview", {"FindDealers/default"}, {"7"}, {}},
        {"download_hub", "Home", "CityOverview", {}, {"5"}, {}},
        {"settings", "Home", "CityOverview", {}, {"4"}, {}},
        {"feedback_form", "Home", "CityOverview", {}, {}, {"ViewNotes.FeedbackFormPopup"}},
        {"bike_loft", "Bikeloft", "default", {}, {"7"}, {"Bikeloft.APIGetAllConfigs"}},
        {"bike_loft", "Home", "default", {"Bikeloft/default"}, {"7"}, {"REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Id) + " in " + c.State + "/" + c.SubState);
        // The state proxy and the mediator are both brought to the case's place first. The
        // recorder is cleared after that, so what it holds afterwards comes from the click.
        states->SetState(std::make_shared<Bikeloft::AppStateVO>(c.State, c.SubState));
        At(c.State, c.SubState);
        recorder->Clear();
        mediator->OnButtonClick(c.Id);
        std::vector<std::string> requested;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            if (note.GetName() == BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()) {
                const auto* body = note.GetBody().As<std::shared_ptr<Bikeloft::AppStateVO>>();
                requested.push_back((*body)->State + "/" + (*body)->SubState);
            }
        }
        // Compares the whole list, so an empty expectation also proves that no state was
        // requested.
        EXPECT_EQ(requested, c.States);
        std::vector<std::string> menu;
        for (const std::string& line : Lines("Bikeloft.ReqMenuStateChange")) {
            menu.push_back(line.substr(line.find('|') + 1));
        }
        EXPECT_EQ(menu, c.MenuStates);
        for (const std::string& other : c.Others) {
            EXPECT_EQ(recorder->Count(other), 1) << other;
        }
        // A click gives one sound whatever it leads to, including those that change no state.
        EXPECT_EQ(recorder->GetLines("CoreNotes.PlaySound").size(), 1u);
    }
}

// Follows one toggle to three results: the setting in memory, the stored file and the
// announcement.
TEST_F(MainMenuMediatorTest, TheAudioToggleIsStoredAndAnnounced)
{
    UserProfileProxy* profile = AddProfile();
    ASSERT_TRUE(profile->UserSettings);
    // Audio has to start switched on, or finding it off later would prove nothing.
    ASSERT_TRUE(profile->UserSettings->AudioOn);
    mediator->OnButtonToggled("audio", false);
    EXPECT_FALSE(profile->UserSettings->AudioOn);
    // Parsing is told not to throw on bad text. The default of true in the next check makes a
    // missing "audioOn" key fail it.
    const auto stored = nlohmann::json::parse(Os::ReadFile(data / "settings.json").value_or(""), nullptr, false);
    EXPECT_EQ(stored.value("audioOn", true), false);
    EXPECT_EQ(Lines("Bikeloft.AudioOptionChanged"), std::vector<std::string>{"Bikeloft.AudioOptionChanged|false"});
}

TEST_F(MainMenuMediatorTest, ALoginRefreshWithTheMenuOpenRequestsCloseThroughTheStateProxy)
{
    // The state proxy holds Open; an announcement past it would leave it there and
    // drop the next tap on the menu button as unchanged.
    states->SetMenuState(MenuState::Open);
    // Makes sure the proxy's announcement has reached the view before the login event is sent.
    ASSERT_NE(mediator->GetMenu()->GetAnimState(), 0);
    recorder->Clear();
    facade->SendNotification(Bikeloft::ViewNotes::LOGIN_EVENT, 1);
    // Exactly one request, for 7, which is Close. The proxy's own state is checked next, since the
    // view alone could be closed while the proxy still held Open.
    EXPECT_EQ(Lines("Bikeloft.ReqMenuStateChange"), std::vector<std::string>{"Bikeloft.ReqMenuStateChange|7"});
    EXPECT_EQ(states->GetMenuState(), MenuState::Close);
    EXPECT_EQ(mediator->GetMenu()->GetAnimState(), MainMenuAnimator::STATE_CLOSED);
    recorder->Clear();
    // Sent as a request, so it runs through the command and the proxy like a tap. It has an effect
    // only because the proxy now holds Close.
    facade->SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Open);
    EXPECT_EQ(mediator->GetMenu()->GetAnimState(), MainMenuAnimator::STATE_OPEN) << "the next tap opens it again";
}

// Sends queue statuses signed out and signed in, and reads the button's visibility, label and
// enabled flag.
TEST_F(MainMenuMediatorTest, TheOfflineButtonFollowsTheQueueStatusWhileSignedIn)
{
    MainMenuBehavior* menu = mediator->GetMenu();
    // The arguments are the item count, then running, delayed and connected, in the order used by
    // the table below.
    auto status = [](std::int32_t aCount, bool aRunning, bool aDelayed, bool aConnected) {
        auto params = std::make_shared<OfflineStorageStatusParams>();
        params->Count = aCount;
        params->IsRunning = aRunning;
        params->IsDelayed = aDelayed;
        params->IsConnected = aConnected;
        return params;
    };
    // Nobody sees it while signed out, whatever the queue says.
    facade->SendNotification(ServiceNotes::OFFLINE_QUEUE_CHANGED, status(2, false, false, true));
    EXPECT_FALSE(menu->OfflineStorageButton->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(menu->CheckForUpdates->IsActiveSelf());

    // Signing in sends no queue note here; the next status note is what makes the mediator look at
    // the button again.
    SignIn(false);
    struct Case {
        const char* Name;
        std::shared_ptr<OfflineStorageStatusParams> Status;
        const char* Label;
        bool Enabled;
    };
    // The cases fix a precedence. A count of 0 wins even while running. A queue that is not
    // running offers to send, with or without a connection: status(4, false, false, false) gives
    // "Send items (4)". For a running queue a lost connection comes before the delay, so status(3,
    // true, true, false) reads "No connection" and not "Waiting for response". Only the offer to
    // send can be pressed.
    const Case cases[] = {
        {"empty", status(0, true, false, true), "No items to send", false},
        {"sending", status(2, true, false, true), "Sending:\n2 remaining", false},
        {"waiting", status(2, true, true, true), "Waiting for response:\n2 remaining", false},
        {"waiting without a connection", status(3, true, true, false), "No connection:\n3 remaining", false},
        {"sending without a connection", status(1, true, false, false), "No connection:\n1 remaining", false},
        {"items waiting", status(4, false, false, false), "Send items (4)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        facade->SendNotification(ServiceNotes::OFFLINE_QUEUE_CHANGED, c.Status);
        EXPECT_TRUE(menu->OfflineStorageButton->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(menu->OfflineStorageButton->GetButtonText()->GetText(), c.Label);
        EXPECT_EQ(menu->OfflineStorageButton->GetButton()->GetInteractableFlag(), c.Enabled);
        EXPECT_FALSE(menu->UpdateNowButton->GetGameObject()->IsActiveSelf()) << "a user gets no update button";
    }
}

// Event mode matters only for a signed-in dealer, who gets menu state 3 and no login start. The
// other two cases start the login and close the menu.
TEST_F(MainMenuMediatorTest, SignInOpensTheFormInEventModeAndTheProviderOtherwise)
{
    UserProfileProxy* profile = AddProfile();
    struct Case {
        const char* Name;
        bool Dealer;
        bool EventMode;
        std::vector<std::string> MenuStates;
        int LoginStarts;
    };
    // The signed-out case has to stay first: SignIn is not undone between cases. It has event mode
    // on, which shows that the mode alone does not open the form.
    const Case cases[] = {
        {"signed out", false, true, {"7"}, 1},
        {"a dealer outside event mode", true, false, {"7"}, 1},
        {"a dealer in event mode", true, true, {"3"}, 0},
    };
    for (const Case& c : cases) {
        if (c.Dealer) {
            SignIn(true);
        }
        // Changed in memory directly, so the mediator must read the setting at the time of the
        // click.
        profile->UserSettings->EventMode = c.EventMode;
        // The menu's button and the app button "login" act alike.
        for (const char* how : {"click", "app button"}) {
            SCOPED_TRACE(std::string(c.Name) + ", " + how);
            recorder->Clear();
            if (std::string(how) == "click") {
                mediator->OnButtonClick("sign_in");
            } else {
                mediator->HandleCustomButton("login");
            }
            EXPECT_EQ(MenuStates(), c.MenuStates);
            EXPECT_EQ(recorder->Count("Bikeloft.LoginStart"), c.LoginStarts);
        }
    }
}

// Takes the callback from the recorded box and answers it by hand, so no box has to be clicked.
TEST_F(MainMenuMediatorTest, LogoutAsksFirstAndOnlyYesSignsOut)
{
    AddLocalization({{"APP_LOGOUT_CONFIRMATION", "Sign out?"}});
    SignIn(false);
    mediator->OnButtonClick("logout");
    const std::shared_ptr<MessageBoxParams> box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Body, "Sign out?");
    EXPECT_EQ(box->Mode, MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO);
    ASSERT_TRUE(box->Callback);
    // Closing the box counts as No: neither answer may send the logout or touch the menu.
    for (std::uint32_t answer : {MessageBoxBehavior::RESULT_NO, MessageBoxBehavior::RESULT_CLOSE}) {
        recorder->Clear();
        box->Callback(box->ID, answer);
        EXPECT_EQ(recorder->Count("Bikeloft.LoginLogout"), 0);
        EXPECT_TRUE(MenuStates().empty());
    }
    // The recorder was cleared before the last refusal, which sent neither note, so these counts
    // belong to Yes alone.
    box->Callback(box->ID, MessageBoxBehavior::RESULT_YES);
    EXPECT_EQ(recorder->Count("Bikeloft.LoginLogout"), 1);
    EXPECT_EQ(MenuStates(), std::vector<std::string>{"7"});
}

// Checks first which layer and name the profile area shows, then which addresses its three buttons
// hand to the launcher.
TEST_F(MainMenuMediatorTest, TheProfileAreaNamesTheAccountAndItsPagesOpenWithoutTheToken)
{
    MainMenuBehavior* menu = mediator->GetMenu();
    UserProfileProxy* profile = AddProfile();
    (void)profile;
    mediator->UpdateProfileUI(false);
    EXPECT_TRUE(menu->LoginLayer->IsActiveSelf());
    EXPECT_FALSE(menu->ProfileLayer->IsActiveSelf());

    SignIn(false);
    // The login data changed without a note, so the area is refreshed by hand after each sign-in.
    mediator->UpdateProfileUI(false);
    EXPECT_TRUE(menu->ProfileLayer->IsActiveSelf());
    EXPECT_EQ(menu->ProfileNameLabel->GetText(), "Ann Rider");
    SignIn(true);
    mediator->UpdateProfileUI(false);
    EXPECT_EQ(menu->ProfileNameLabel->GetText(), "Moto Centrum") << "a dealer shows the dealer's name";

    std::vector<std::string> opened;
    // Replaces the real launcher, so addresses are collected and no browser opens. Returning true
    // reports a successful launch.
    UrlOpener::SetLauncher([&opened](const std::string& aUrl) {
        opened.push_back(aUrl);
        return true;
    });
    // {userid} is filled with "u-17" from the login data, while the query with the token
    // placeholder is cut off. The expected address therefore ends in "/profile/u-17".
    web->salesforceProfileURL = "https://id.korvani.test/profile/{userid}?token={access_token}";
    web->salesforceDeleteProfileURL = "http://id.korvani.test/profile/{userid}/delete";
    for (const char* id : {"edit_profile", "add_profile_img", "delete_profile"}) {
        SCOPED_TRACE(id);
        recorder->Clear();
        mediator->OnButtonClick(id);
        // The menu closes for all three ids, even for the page that is refused.
        EXPECT_EQ(MenuStates(), std::vector<std::string>{"7"});
    }
    // The launcher holds a reference to the local vector, so it must be removed before the test
    // returns.
    UrlOpener::SetLauncher(nullptr);
    // The delete page is plain http away from this machine: refused.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://id.korvani.test/profile/u-17",
                                                "https://id.korvani.test/profile/u-17"}));
}

// Covers both lists of the settings panel: how they are filled, and what a pick of a language or a
// country requests.
TEST_F(MainMenuMediatorTest, CountryAndLanguageChoice)
{
    // Replaces the publications from SetUp. Belgium offers two locales with "fr" as the default;
    // Germany has a default and no list of locales.
    settings->SetSettingsData(nlohmann::json{
        {"publications",
         {{{"countryCode", "BE"},
           {"countryName", "Belgique"},
           {"cultureName", "fr-BE"},
           {"defaultlocale", "fr"},
           {"availableLocales",
            {{{"name", "LANGUAGE_FR"}, {"locale", "fr"}}, {{"name", "LANGUAGE_NL"}, {"locale", "nl"}}}}},
          {{"countryCode", "DE"}, {"countryName", "Deutschland"}, {"cultureName", "de-DE"}, {"defaultlocale", "de"}}}}}
                                  .dump());
    texts->SetCurrentCountryID("BE|fr-BE");
    texts->SetCurrentLocaleID("fr");
    // Makes the mediator fill both lists again from the new settings and the current country.
    mediator->HandleLocaleUpdated();
    MainMenuBehavior* menu = mediator->GetMenu();
    ASSERT_EQ(menu->CountriesList->GetListItems().size(), 2u);
    EXPECT_EQ(menu->CountriesList->GetSelected(), 0);
    ASSERT_EQ(menu->LanguagesList->GetListItems().size(), 2u);
    EXPECT_EQ(menu->LanguagesList->GetListItems()[1].itemData, "LANGUAGE_NL") << "a name without text shows its key";

    // The menu is opened through the proxy, so that the checks for a close request below start
    // from an open menu.
    states->SetMenuState(MenuState::Open);
    recorder->Clear();
    // The view reports a pick only when it changes the selection.
    menu->LanguagesList->SetSelected(0);
    EXPECT_TRUE(LocaleRequests().empty());
    // The list itself would not report an unchanged pick, so the mediator is called directly to
    // show that it ignores the current language too.
    mediator->OnLanguageChanged(0, 0);
    EXPECT_TRUE(LocaleRequests().empty()) << "the current language";
    EXPECT_TRUE(MenuStates().empty()) << "the menu stays open";
    menu->LanguagesList->SetSelected(1);
    // Index 1 is Dutch: the request keeps the country and changes the locale, and the menu closes
    // at once.
    EXPECT_EQ(LocaleRequests(), std::vector<std::string>{"BE|fr-BE nl"});
    EXPECT_EQ(MenuStates(), std::vector<std::string>{"7"});

    recorder->Clear();
    menu->CountriesList->SetSelected(1);
    // Picking the country at index 1 sends its own id with its "defaultlocale", with no language
    // pick needed first.
    EXPECT_EQ(LocaleRequests(), std::vector<std::string>{"DE|de-DE de"}) << "the country's default, at once";
    EXPECT_TRUE(MenuStates().empty()) << "the locale update closes the menu";

    // A current country the document does not name leaves an empty, closed language list.
    texts->SetCurrentCountryID("XX|xx-XX");
    mediator->HandleLocaleUpdated();
    // No publication matches the country, so there are no locales to offer. The old entries must
    // go, and the list is disabled.
    EXPECT_TRUE(menu->LanguagesList->GetListItems().empty());
    EXPECT_FALSE(menu->LanguagesList->IsListEnabled());
}

// Supplies just two texts, so the remaining labels show their fallbacks.
TEST_F(MainMenuMediatorTest, PanelTextsAndTheirFallbacks)
{
    AddLocalization({{"APP_SETTINGS_COUNTRY", "COUNTRY"}, {"APP_FIRST_LOGIN_WELCOME_VIEW_TITLE", "WELCOME {0}"}});
    mediator->HandleLocaleUpdated();
    MainMenuBehavior* menu = mediator->GetMenu();
    EXPECT_EQ(menu->CountryLabel->GetText(), "Country") << "the first letter kept, the rest lower case";
    // No text is supplied for this label or the next, and they show readable English, unlike the
    // login title, which shows "NA".
    EXPECT_EQ(menu->LanguageLabel->GetText(), "Language");
    EXPECT_EQ(menu->OneModelLabel->GetText(), "One Unit Mode");
    EXPECT_EQ(menu->LoginTitle->GetText(), "NA");
    // The text is "WELCOME {0}". With no name to fill in, the placeholder and the space before it
    // are both gone.
    EXPECT_EQ(menu->ProfileTitle->GetText(), "WELCOME") << "the greeting without a name";
    // The ids are the strings the mediator receives on a click, as "sign_in" does in the sign-in
    // test, so they have to match exactly.
    EXPECT_EQ(menu->SignInButton->ID, "sign_in");
    EXPECT_EQ(menu->ResetTutorialsButton->ID, "reset_tutorials");
    EXPECT_EQ(menu->TermsAndConditionsButton->ID, "terms_and_conditions");
}

} // namespace

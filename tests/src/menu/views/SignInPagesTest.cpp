/*
 * Drives the menu's sign-in pages (login, password reset, new account, device code, social
 * registration) by filling fields and passing button ids, then checks the page in front, the error
 * labels and the notes sent. State changes are requested through the facade, clicks go straight to
 * the mediator, and results are read back from the menu view and the recorder. Table rows share
 * one menu, so what a row leaves open or typed can reach the next one unless the menu is closed in
 * between. Request answers arrive in later frames, so a result page can be checked only after
 * Step. Counts run from the recorder's last Clear.
 */
#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/login/NewKorvaniAccountVO.h"
#include "src/shell/login/DeviceAuthorizationResponseParams.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/SetMenuStateCommand.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/menu/components/MainMenuBehavior.h"
#include "src/menu/views/MainMenuMediator.h"
#include "src/services/ServicesRuntime.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/SocialLoginVO.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/src/menu/views/MainMenuFixtures.h"
#include "tests/support/NotificationRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Bikeloft::MainMenuMediator;

namespace {

using Errors = std::vector<std::pair<std::string, std::string>>;

// The menu over its built-in view with the routine queue, two countries and
// short texts for the error keys, so a shown error names its key and code.
class SignInPagesTest : public MenuTest::MainMenuMediatorFixture {
protected:
    void SetUp() override
    {
        MainMenuMediatorFixture::SetUp();
        MakeUiRoot();
        AddApplicationProxy();
        // The short texts make a rule readable from its label: mail-1 is an empty field, mail-2 a
        // malformed address, mail-3 unticked terms; pw-1 is an empty repetition, pw-2 a different
        // one, pw-3 a password that is too short. A new error key needs an entry here before a
        // test can expect its text.
        texts = AddLocalization({{"APP_IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_1", "mail-1"},
                                 {"APP_IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_2", "mail-2"},
                                 {"APP_IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_3", "mail-3"},
                                 {"APP_CHANGE_PASSWORD_VIEW_ERROR_1", "pw-1"},
                                 {"APP_CHANGE_PASSWORD_VIEW_ERROR_2", "pw-2"},
                                 {"APP_CHANGE_PASSWORD_VIEW_ERROR_3", "pw-3"},
                                 {"APP_REGISTRATION_ERROR_1", "date-1"},
                                 {"APP_REGISTRATION_TITLES", "Mr,Ms"},
                                 {"APP_REGISTRATION_RESULT_SUCCESS", "created"},
                                 {"APP_REGISTRATION_RESULT_ERROR", "not created"},
                                 {"APP_FORGOT_PASSWORD_RESULT_SUCCESS", "mail sent"},
                                 {"APP_FORGOT_PASSWORD_RESULT_ERROR", "mail not sent"},
                                 {"APP_DEVICE_AUTHORIZATION_DESCRIPTION", "Open {0} and type the code ({0})."}});
        AddCatalogue();
        // The order of the countries matters: index 0 is GB with publication 114, index 1 is NL
        // with 205, and the social registration test picks its country by that index.
        StartMediator(
            *texts, nlohmann::json::array({{{"countryCode", "GB"}, {"cultureName", "en-GB"}, {"publicationid", 114}},
                                           {{"countryCode", "NL"}, {"cultureName", "nl-NL"}, {"publicationid", 205}}}));
        // A fatal assertion inside a helper leaves only that helper, so SetUp would carry on after
        // it. This check stops here, before the mediator pointer is used.
        ASSERT_FALSE(HasFatalFailure());
        menu = mediator->GetMenu();
    }

    // Asks for a state the way the rest of the shell does, by a note through the facade. In the
    // test bodies MenuState(x) calls this helper, while MenuState::X still names the enum, since a
    // name before :: is looked up as a type or namespace.
    void MenuState(MenuState aState) { facade->SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, aState); }

    // Static, so that the table lambdas, which capture no test object, can call it. The assertion
    // returns from this helper alone: a missing field marks the test as failed, but the caller
    // goes on with its next line.
    static void Type(const Engine::Ref<UI::InputField>& aField, const std::string& aText)
    {
        ASSERT_TRUE(aField);
        aField->SetText(aText);
    }

    // An empty string means that no sign-in page is in front, as after the device page is switched
    // off.
    std::string Page() const { return menu->GetActiveSignInPage(); }

    LocalizationProxy* texts = nullptr;
    // Borrowed from the mediator in SetUp, so it is valid only once StartMediator has run and as
    // long as the mediator keeps its menu.
    MainMenuBehavior* menu = nullptr;
};

TEST_F(SignInPagesTest, InputChecksShowTheirCodesAndSendOnlyValidInput)
{
    // One row is one click on a filled form. Click serves twice, as the button id passed to the
    // mediator and as the key of the page to open first.
    struct Case {
        const char* Name;
        std::function<void(MainMenuBehavior&)> Fill;
        const char* Click;
        // Compared as a vector, so the labels must be listed in the order in which the menu
        // reports them. An empty list means that no error may show.
        Errors Shown;
        // The note a valid form sends, or none.
        const char* Sent;
    };
    // Each of these builders returns a Fill function that runs later, inside the loop. The text
    // pointers are captured by copy and stay valid because they point at string literals; the
    // c_str() of a temporary string would dangle by then.
    auto login = [](const char* aUser, const char* aPassword) {
        return [=](MainMenuBehavior& aMenu) {
            Type(aMenu.UserNameEditBox, aUser);
            Type(aMenu.PasswordEditBox, aPassword);
        };
    };
    auto account1 = [](const char* aUser, const char* aPassword, const char* aRepeated) {
        return [=](MainMenuBehavior& aMenu) {
            Type(aMenu.NewAccountUserNameEditBox, aUser);
            Type(aMenu.NewAccountPasswordEditBox, aPassword);
            Type(aMenu.NewAccountRepeatedPasswordEditBox, aRepeated);
        };
    };
    // The birth date is optional as a whole but not in part. Three blanks pass, while 12, blank,
    // 1990 and 31, 2, 1990 both give date-1: one lacks its month, the other names a day that
    // February does not have.
    auto account2 = [](const char* aFirst, const char* aLast, const char* aDay, const char* aMonth, const char* aYear,
                       bool aTerms) {
        return [=](MainMenuBehavior& aMenu) {
            Type(aMenu.FirstNameEditBox, aFirst);
            Type(aMenu.LastNameEditBox, aLast);
            Type(aMenu.DayEditBox, aDay);
            Type(aMenu.MonthEditBox, aMonth);
            Type(aMenu.YearEditBox, aYear);
            // Changes the tick without raising the toggle's change event, so the form is judged by
            // the click that follows.
            aMenu.NewAccountTermsAndConditionsCheckbox->SetIsOnWithoutNotify(aTerms);
        };
    };
    auto reset = [](const char* aEmail) {
        return [=](MainMenuBehavior& aMenu) { Type(aMenu.ForgotPasswordEmailEditBox, aEmail); };
    };
    auto social = [](bool aTerms) {
        return [=](MainMenuBehavior& aMenu) {
            aMenu.SocialRegistrationTermsAndConditionsCheckbox->SetIsOnWithoutNotify(aTerms);
        };
    };
    // The page 1 rows pin the password limit from both sides: 12345 (5 characters) gives pw-3 and
    // 123456 (6) passes. The repetition is judged only once the password itself passes, so 12345
    // with 123456 reports pw-3 alone, while 123456 with 1234567 reports pw-2. Name and password
    // are checked independently, hence two labels in one row. A valid login sends LoginStart, the
    // reset and account forms send LoadingStart, and the social form sends its own note.
    const Case cases[] = {
        {"login, both empty",
         login("", ""),
         "korvani_login_now",
         {{"UserNameErrorLabel", "mail-1"}, {"PasswordErrorLabel", "mail-1"}},
         nullptr},
        {"login, a malformed address",
         login("ann@", "secret"),
         "korvani_login_now",
         {{"UserNameErrorLabel", "mail-2"}},
         nullptr},
        {"login, valid", login("ann@bikeloft.test", "secret"), "korvani_login_now", {}, "Bikeloft.LoginStart"},
        {"reset, empty", reset(""), "forgot_password_send", {{"ForgotPasswordEmailErrorLabel", "mail-1"}}, nullptr},
        {"reset, malformed",
         reset("ann"),
         "forgot_password_send",
         {{"ForgotPasswordEmailErrorLabel", "mail-2"}},
         nullptr},
        {"reset, valid", reset("ann@bikeloft.test"), "forgot_password_send", {}, "CoreNotes.LoadingStart"},
        {"page 1, empty name and a 5-character password",
         account1("", "12345", "12345"),
         "new_account_next",
         {{"NewAccountUserNameErrorLabel", "mail-1"}, {"NewAccountPasswordErrorLabel", "pw-3"}},
         nullptr},
        {"page 1, no address and a different repetition",
         account1("ann", "123456", "1234567"),
         "new_account_next",
         {{"NewAccountUserNameErrorLabel", "mail-2"}, {"NewAccountRepeatPasswordErrorLabel", "pw-2"}},
         nullptr},
        {"page 1, a different repetition of a short password is not reported",
         account1("ann@bikeloft.test", "12345", "123456"),
         "new_account_next",
         {{"NewAccountPasswordErrorLabel", "pw-3"}},
         nullptr},
        {"page 1, an empty repetition",
         account1("ann@bikeloft.test", "123456", ""),
         "new_account_next",
         {{"NewAccountRepeatPasswordErrorLabel", "pw-1"}},
         nullptr},
        {"page 1, 6 characters pass",
         account1("ann@bikeloft.test", "123456", "123456"),
         "new_account_next",
         {},
         "CoreNotes.LoadingStart"},
        {"page 2, all empty",
         account2("", "", "", "", "", false),
         "new_account_send",
         {{"NewAccountFirstNameErrorLabel", "mail-1"},
          {"NewAccountLastNameErrorLabel", "mail-1"},
          {"NewAccountTermsAndConditionsErrorLabel", "mail-3"}},
         nullptr},
        {"page 2, a day its month lacks",
         account2("Ann", "Rider", "31", "2", "1990", true),
         "new_account_send",
         {{"NewAccountBirthDateErrorLabel", "date-1"}},
         nullptr},
        {"page 2, a partly filled date",
         account2("Ann", "Rider", "12", "", "1990", true),
         "new_account_send",
         {{"NewAccountBirthDateErrorLabel", "date-1"}},
         nullptr},
        {"page 2, no date at all",
         account2("Ann", "Rider", "", "", "", true),
         "new_account_send",
         {},
         "CoreNotes.LoadingStart"},
        {"social, terms not ticked",
         social(false),
         "social_registration_send",
         {{"SocialRegistrationTermsAndConditionsErrorLabel", "mail-3"}},
         nullptr},
        {"social, terms ticked", social(true), "social_registration_send", {}, "Bikeloft.CompleteSocialRegistration"},
    };
    // Each form's page in front, as its buttons bring it there.
    const std::map<std::string, std::function<void()>> pages = {
        {"korvani_login_now", [this] { MenuState(MenuState::OpenLogin); }},
        {"forgot_password_send",
         [this] {
             // The reset page is reached from the login form, so that form has to be open before
             // its button is clicked.
             MenuState(MenuState::OpenLogin);
             mediator->OnButtonClick("forgot_password");
         }},
        {"new_account_next",
         [this] {
             // The create button belongs to the options page, so the view is switched from the
             // login form to the options first.
             menu->SwitchToKorvaniCredentials(false);
             mediator->OnButtonClick("create_an_account");
         }},
        {"new_account_send",
         [this] {
             menu->SwitchToKorvaniCredentials(false);
             // Page indexes start at 0, so 1 is NewAccountLayer_2. Opening it directly avoids page
             // 1 and the name request that its next button starts.
             menu->OpenCreateAnAccountView(true, 1);
         }},
        {"social_registration_send", [this] { MenuState(MenuState::OpenSocialLoginRegistration); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Closing empties the typed fields, and the two frames let work started by the previous
        // row move on before this row opens its page.
        MenuState(MenuState::Close);
        Step(2);
        // at() throws for an unknown key, so a row with a new button also needs an entry in pages.
        pages.at(c.Click)();
        // Cleared after the page is open and before the click, so that the counts below leave out
        // notes from the previous row and from opening the page.
        recorder->Clear();
        c.Fill(*menu);
        mediator->OnButtonClick(c.Click);
        EXPECT_EQ(menu->GetShownSignInErrors(), c.Shown);
        // All three notes are checked in each row, so a form that sends the wrong one fails as
        // well. For a valid reset the expected counts are 0, 1, 0; for a rejected form they are 0,
        // 0, 0.
        for (const char* note :
             {"Bikeloft.LoginStart", "CoreNotes.LoadingStart", "Bikeloft.CompleteSocialRegistration"}) {
            // The null test has to come first: building a std::string from a null Sent is
            // undefined behaviour.
            EXPECT_EQ(recorder->Count(note), c.Sent && std::string(c.Sent) == note ? 1 : 0) << note;
        }
    }
}

TEST_F(SignInPagesTest, TheLoginSendsTheTypedPairAndTheClosedMenuKeepsNoPassword)
{
    MenuState(MenuState::OpenLogin);
    Type(menu->UserNameEditBox, "ann@bikeloft.test");
    Type(menu->PasswordEditBox, "s3cret-pw");
    std::shared_ptr<LoginCredentialsVO> sent;
    mediator->OnButtonClick("korvani_login_now");
    for (const Mvc::Notification& note : recorder->GetNotifications()) {
        if (note.GetName() == "Bikeloft.LoginStart") {
            // Copies the shared pointer out of the note, so the credentials can still be read
            // after the recorder or the menu has let go of them.
            sent = *note.GetBody().As<std::shared_ptr<LoginCredentialsVO>>();
        }
    }
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Username, "ann@bikeloft.test");
    EXPECT_EQ(sent->Password, "s3cret-pw");
    // The click alone closes the menu; no frame is stepped between it and this check.
    EXPECT_EQ(Bikeloft::MainMenuMediator::GetCurrentMenuState(), MenuState::Close);
    EXPECT_EQ(menu->PasswordEditBox->GetText(), "") << "closing empties the form";
    // Typed into the account page, then closed: neither the field nor the record keeps it.
    MenuState(MenuState::OpenLogin);
    // This second half leaves the recorder uncleared, so the search at the end covers the notes of
    // both the login and the account form.
    mediator->OnButtonClick("create_an_account");
    Type(menu->NewAccountUserNameEditBox, "ann@bikeloft.test");
    Type(menu->NewAccountPasswordEditBox, "s3cret-pw");
    Type(menu->NewAccountRepeatedPasswordEditBox, "s3cret-pw");
    mediator->OnButtonClick("new_account_next");
    // The next button stores the typed account data in the mediator before any answer arrives, so
    // the record exists here without a Step.
    ASSERT_TRUE(mediator->GetNewKorvaniAccountData());
    // The search text is just the beginning of the typed password, so a shortened copy in the
    // printed record would be found too.
    EXPECT_EQ(mediator->GetNewKorvaniAccountData()->ToString().find("s3cret"), std::string::npos);
    MenuState(MenuState::Close);
    // Closing drops the whole record, not just its password, so a reopened form starts without
    // account data.
    EXPECT_FALSE(mediator->GetNewKorvaniAccountData());
    EXPECT_EQ(menu->NewAccountPasswordEditBox->GetText(), "");
    for (const std::string& line : recorder->GetLines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
    // The mediator's JSON description is searched as one string, so the password is found under
    // whatever key it might appear.
    EXPECT_EQ(mediator->Describe().dump().find("s3cret"), std::string::npos);
}

TEST_F(SignInPagesTest, WithoutAnAccountServiceEachRequestEndsAtTheNextFrameOnItsErrorPage)
{
    // Tag is the body of both loading notes and ties the finish to its start. Open and Fill get
    // the mediator and the menu as arguments, so the table needs no capture.
    struct Case {
        const char* Tag;
        // The page the request starts from, as its buttons reach it.
        std::function<void(MainMenuMediator&, MainMenuBehavior&)> Open;
        std::function<void(MainMenuBehavior&)> Fill;
        const char* Click;
        const char* Page;
        const char* Back;
        const char* PageAfterBack;
    };
    // The name check is expected to end on page 2, whose back button leads to page 1. The other
    // two end on the last page of their group, and back leads to the form that was sent.
    const Case cases[] = {
        {"CheckUsernameAvailability",
         [](MainMenuMediator& aMediator, MainMenuBehavior& aMenu) {
             // The options page is never in front in the app: reached through the view.
             aMenu.SwitchToKorvaniCredentials(false);
             aMediator.OnButtonClick("create_an_account");
         },
         [](MainMenuBehavior& aMenu) {
             Type(aMenu.NewAccountUserNameEditBox, "ann@bikeloft.test");
             Type(aMenu.NewAccountPasswordEditBox, "123456");
             Type(aMenu.NewAccountRepeatedPasswordEditBox, "123456");
         },
         "new_account_next", "NewAccountLayer_2", "new_account_back_2", "NewAccountLayer_1"},
        {"SendNewKorvaniAccountData",
         [](MainMenuMediator&, MainMenuBehavior& aMenu) {
             aMenu.SwitchToKorvaniCredentials(false);
             // Starts at page 2 directly, so that the only request in this row is the one that
             // sends the account.
             aMenu.OpenCreateAnAccountView(true, 1);
         },
         [](MainMenuBehavior& aMenu) {
             // Names and ticked terms are enough for a valid page 2; the birth date may stay
             // blank.
             Type(aMenu.FirstNameEditBox, "Ann");
             Type(aMenu.LastNameEditBox, "Rider");
             aMenu.NewAccountTermsAndConditionsCheckbox->SetIsOnWithoutNotify(true);
         },
         "new_account_send", "NewAccountLayer_3", "new_account_back_3", "NewAccountLayer_2"},
        {"SendForgotPasswordEmail",
         [](MainMenuMediator& aMediator, MainMenuBehavior&) { aMediator.OnButtonClick("forgot_password"); },
         [](MainMenuBehavior& aMenu) { Type(aMenu.ForgotPasswordEmailEditBox, "ann@bikeloft.test"); },
         "forgot_password_send", "ForgotPasswordLayer_2", "forgot_password_back_2", "ForgotPasswordLayer_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        MenuState(MenuState::OpenLogin);
        // The frame lets the requested login state settle before Open moves on to the row's own
        // page.
        Step();
        c.Open(*mediator, *menu);
        recorder->Clear();
        c.Fill(*menu);
        mediator->OnButtonClick(c.Click);
        // A recorder line is the note's name, a bar and its body, for example
        // CoreNotes.LoadingStart|SendForgotPasswordEmail. Comparing the whole list also proves
        // that the start was sent exactly once.
        EXPECT_EQ(recorder->GetLines("CoreNotes.LoadingStart"),
                  std::vector<std::string>{std::string("CoreNotes.LoadingStart|") + c.Tag});
        EXPECT_EQ(recorder->Count("CoreNotes.LoadingFinish"), 0) << "the answer comes in a later frame";
        // The next frame's answer, then its routine from the routine queue.
        Step(4);
        EXPECT_EQ(recorder->GetLines("CoreNotes.LoadingFinish"),
                  std::vector<std::string>{std::string("CoreNotes.LoadingFinish|") + c.Tag});
        EXPECT_EQ(Page(), c.Page);
        // Cleared again so that the check for state changes covers nothing but the back click.
        recorder->Clear();
        // Never a success: the result page's back returns to the form.
        mediator->OnButtonClick(c.Back);
        EXPECT_EQ(Page(), c.PageAfterBack);
        // Back from a successful result would close the menu, which takes a state change; none may
        // be requested here.
        EXPECT_EQ(recorder->Count("Bikeloft.ReqMenuStateChange"), 0);
        MenuState(MenuState::Close);
        Step();
    }
    // Read after the loop has closed the menu, so the result texts are expected to outlive the
    // close, unlike the typed fields.
    EXPECT_EQ(menu->NewAccountResultMessageLabel->GetText(), "not created");
    EXPECT_EQ(menu->ForgotPasswordResultMessageLabel->GetText(), "mail not sent");
}

TEST_F(SignInPagesTest, OnlyARequestAnswerOf200IsASuccess)
{
    struct Case {
        const char* Answer;
        bool Success;
    };
    // Success takes a JSON object whose "request" is the number 200. The string "200", another
    // number, an array holding 200 and text that is no JSON at all count as failures, and the last
    // one must not throw.
    const Case cases[] = {{R"({"request": 200})", true},
                          {R"({"request": "200"})", false},
                          {R"({"request": 500})", false},
                          {R"([200])", false},
                          {"not json", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer);
        MenuState(MenuState::OpenLogin);
        mediator->OnButtonClick("create_an_account");
        // Both completion handlers are fed the raw answer text directly, so no request is sent and
        // the outcome depends on the parsing alone.
        mediator->OnSendNewKorvaniAccountCompleted(c.Answer);
        mediator->OnSendForgotPasswordEmailCompleted(c.Answer);
        // The handlers do not show their result at once; the labels are read after two frames.
        Step(2);
        EXPECT_EQ(menu->NewAccountResultMessageLabel->GetText(), c.Success ? "created" : "not created");
        EXPECT_EQ(menu->ForgotPasswordResultMessageLabel->GetText(), c.Success ? "mail sent" : "mail not sent");
        // The same back button has two meanings: after a success it closes the menu, after a
        // failure it returns to the form and the state stays open.
        mediator->OnButtonClick("new_account_back_3");
        EXPECT_EQ(Bikeloft::MainMenuMediator::GetCurrentMenuState() == MenuState::Close, c.Success);
        MenuState(MenuState::Close);
    }
}

TEST_F(SignInPagesTest, PageSwitching)
{
    MenuState(MenuState::Open);
    mediator->HandleLocaleUpdated();
    struct Case {
        const char* Name;
        std::function<void(MainMenuBehavior&)> Call;
        const char* Page;
    };
    // The rows run in order on a menu that is never closed in between, and each starts from the
    // page that the row before it left. After the device page, switching it off leaves no page at
    // all, hence the empty name.
    const Case cases[] = {
        {"login form", [](MainMenuBehavior& aMenu) { aMenu.SwitchToKorvaniCredentials(true); }, "KorvaniLoginLayer"},
        {"options", [](MainMenuBehavior& aMenu) { aMenu.SwitchToKorvaniCredentials(false); }, "SignInOptionsLayer"},
        {"account page 2", [](MainMenuBehavior& aMenu) { aMenu.OpenCreateAnAccountView(true, 1); },
         "NewAccountLayer_2"},
        {"account pages closed", [](MainMenuBehavior& aMenu) { aMenu.OpenCreateAnAccountView(false, 0); },
         "SignInOptionsLayer"},
        {"device page", [](MainMenuBehavior& aMenu) { aMenu.ShowDeviceAuthorizationLayer(true); },
         "DeviceAuthorizationLayer"},
        {"device page off switches nothing else on",
         [](MainMenuBehavior& aMenu) { aMenu.ShowDeviceAuthorizationLayer(false); }, ""},
        {"reset page 1",
         [](MainMenuBehavior& aMenu) {
             // The login form comes first because closing the reset pages in the next row is
             // expected to lead back to it.
             aMenu.SwitchToKorvaniCredentials(true);
             aMenu.OpenForgotPasswordView(true, 0);
         },
         "ForgotPasswordLayer_1"},
        {"reset pages closed", [](MainMenuBehavior& aMenu) { aMenu.OpenForgotPasswordView(false, 0); },
         "KorvaniLoginLayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Call(*menu);
        EXPECT_EQ(Page(), c.Page);
    }
    // Page 2 preselects the first salutation and country, page 4 its first country.
    menu->TitleList->SetSelected(1);
    menu->OpenCreateAnAccountView(true, 1);
    EXPECT_EQ(menu->TitleList->GetSelected(), 0);
    EXPECT_EQ(menu->KorvaniAccountCountrieList->GetSelected(), 0);
    menu->OpenCreateAnAccountView(true, 3);
    EXPECT_EQ(menu->SocialRegistrationCountriesList->GetSelected(), 0);
    // The localized text Mr,Ms is split at its comma into two entries.
    EXPECT_EQ(menu->TitleList->GetListItems().size(), 2u);
}

TEST_F(SignInPagesTest, TheReturnKeySubmitsOnlyTheOpenLoginForm)
{
    // The same valid pair is typed in each state, so the menu state alone decides whether a login
    // starts. OpenLogin comes last: its login closes the menu.
    for (const auto& [state, starts] :
         {std::pair{MenuState::Open, 0}, std::pair{MenuState::OpenSettings, 0}, std::pair{MenuState::OpenLogin, 1}}) {
        SCOPED_TRACE(static_cast<int>(state));
        MenuState(state);
        Type(menu->UserNameEditBox, "ann@bikeloft.test");
        Type(menu->PasswordEditBox, "secret");
        recorder->Clear();
        facade->SendNotification(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED);
        EXPECT_EQ(recorder->Count("Bikeloft.LoginStart"), starts);
    }
}

TEST_F(SignInPagesTest, ADeviceAnswerShowsItsPageAndIsCancelledOnce)
{
    // One answer object serves both rounds, so the second round also shows that a cancelled answer
    // can be received again.
    auto answer = std::make_shared<DeviceAuthorizationResponseParams>();
    answer->userCode = "QX-42";
    answer->verificationUrl = "https://bikeloft.test/device";
    // Two ways to leave the page: the menu is closed from outside, or its own back button is
    // clicked. Both have to cancel the waiting login.
    for (const char* leave : {"close", "device_authorization_back"}) {
        SCOPED_TRACE(leave);
        MenuState(MenuState::Open);
        facade->SendNotification(BikeloftNotes::DEVICE_AUTHORIZATION_RECEIVED, answer);
        EXPECT_EQ(Page(), "DeviceAuthorizationLayer");
        // Both {0} marks in the text take the verification address; the user code goes into its
        // own field, checked next.
        EXPECT_EQ(menu->DeviceAuthorizationDescription->GetText(),
                  "Open https://bikeloft.test/device and type the code (https://bikeloft.test/device).");
        EXPECT_EQ(menu->DeviceAuthorizationCodeField->GetText(), "QX-42");
        recorder->Clear();
        if (std::string(leave) == "close") {
            MenuState(MenuState::Close);
        } else {
            mediator->OnButtonClick(leave);
        }
        EXPECT_EQ(recorder->Count("Bikeloft.LoginCancel"), 1);
        // Closing once more must not cancel again, since the first way out has already dropped the
        // answer. The count therefore stays at 1 without another Clear.
        MenuState(MenuState::Close);
        EXPECT_EQ(recorder->Count("Bikeloft.LoginCancel"), 1) << "the answer is forgotten";
    }
}

TEST_F(SignInPagesTest, SocialRegistrationStoresTheCountryAndTheAgreement)
{
    // The mediator is handed no profile: it finds the registered proxy through the facade, so this
    // has to happen before the page opens.
    auto profile = std::make_shared<UserProfileProxy>();
    facade->RegisterProxy(profile);
    profile->socialLoginVO = std::make_shared<SocialLoginVO>();
    profile->socialLoginVO->email = "ann@bikeloft.test";
    profile->socialLoginVO->givenName = "Ann";
    profile->socialLoginVO->familyName = "Rider";
    mediator->HandleLocaleUpdated();
    MenuState(MenuState::OpenSocialLoginRegistration);
    EXPECT_EQ(Page(), "NewAccountLayer_4");
    EXPECT_EQ(menu->SocialRegistrationEMailLabel->GetText(), "ann@bikeloft.test");
    EXPECT_EQ(menu->SocialRegistrationLastNameLabel->GetText(), "Rider");
    // Index 1 is the NL entry of the fixture's countries, which is why publication 205 is expected
    // below; index 0 would give 114.
    menu->SocialRegistrationCountriesList->SetSelected(1);
    menu->SocialRegistrationTermsAndConditionsCheckbox->SetIsOnWithoutNotify(true);
    mediator->OnButtonClick("social_registration_send");
    // The click writes into the same profile object that filled the page, so the test reads the
    // result from it directly.
    EXPECT_TRUE(profile->socialLoginVO->agreed);
    EXPECT_EQ(profile->socialLoginVO->publicationId, 205);
    MenuState(MenuState::Close);
    // Closing also clears what came from the profile, not just what was typed.
    EXPECT_EQ(menu->SocialRegistrationEMailLabel->GetText(), "");
}

} // namespace

/*
 * Tests the change-password popup through its buttons: the field errors on submit, the clearing of
 * typed passwords, and the terms link. The mediator opens the popup on a note, the UI driver
 * clicks in it, and a recorder and a replaced link launcher catch what comes out, so no real page
 * is opened. The choice of the greeting is tested apart from the UI by passing reply texts
 * straight to the mediator's static function.
 */
#include "platform/os/Files.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "src/shell/model/ViewNotes.h"
#include "src/app/popups/ChangePasswordMediator.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/popups/ChangePasswordBehavior.h"
#include "src/utilities/system/UrlOpener.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"
#include "tests/src/app/popups/PopupsTestSupport.h"
#include "tests/src/shared/SharedFixture.h"
#include "tests/support/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Bikeloft::ChangePasswordMediator;

namespace {

// The change-password popup over its built-in template, the countries of the
// test app-settings document, and a launcher that records opened links.
class ChangePasswordViewTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        texts = AddLocalization({{"APP_CHANGE_PASSWORD_VIEW_TITLE", "Change password"},
                                 {"APP_CHANGE_PASSWORD_VIEW_ERROR_1", "Please fill in this field."},
                                 {"APP_CHANGE_PASSWORD_VIEW_ERROR_2", "The passwords do not match."},
                                 {"APP_CHANGE_PASSWORD_ERROR", "Your password could not be changed."}});
        settings = PopupsTest::AddTestAppSettings(*facade);
        // The launcher keeps each address and reports success. It captures the fixture, so
        // TearDown has to remove it before the fixture goes away.
        UrlOpener::SetLauncher([this](const std::string& aUrl) {
            opened.push_back(aUrl);
            return true;
        });
        mediator = std::make_shared<ChangePasswordMediator>();
        facade->RegisterMediator(mediator);
        // Recording starts after the mediator is registered, so that notes from the setup are not
        // counted.
        recorder.emplace(*facade);
    }

    void TearDown() override
    {
        recorder.reset();
        UrlOpener::SetLauncher(nullptr);
        SharedFixture::TearDown();
    }

    void Open()
    {
        facade->SendNotification(Bikeloft::ViewNotes::SHOW_CHANGE_PASSWORD_POPUP);
        // Half a second of engine time lets the popup finish opening before anything in it is
        // clicked. Afterwards GetPopup must return it; a failed check here leaves only this
        // helper, not the test.
        StepSeconds(0.5);
        ASSERT_TRUE(mediator->GetPopup());
    }

    // Valid only while the mediator holds a popup, as the pointer is followed without a check.
    // Call Open first.
    ChangePasswordBehavior& Popup() const { return *mediator->GetPopup(); }

    static std::string Shown(const Engine::Ref<UI::Text>& aError)
    {
        // An inactive label counts as hidden even if it still holds an old text, and so does a
        // missing one. Only the label's own active flag is read, not that of its parents.
        return aError && aError->GetGameObject()->IsActiveSelf() ? aError->GetText() : std::string("<hidden>");
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> bodies;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            if (note.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX.GetName()) {
                // A body of another type gives a null pointer and a null box is possible too; both
                // become "<no body>", so the comparison fails with a readable text instead of a
                // crash.
                const auto* box = note.GetBody().As<std::shared_ptr<MessageBoxParams>>();
                bodies.push_back(box && *box ? (*box)->Body : "<no body>");
            }
        }
        return bodies;
    }

    LocalizationProxy* texts = nullptr;
    std::shared_ptr<Bikeloft::SettingsProxy> settings;
    std::shared_ptr<ChangePasswordMediator> mediator;
    std::vector<std::string> opened;
    std::optional<NotificationRecorder> recorder;
};

TEST_F(ChangePasswordViewTest, SubmitShowsTheFieldErrorsOrSaysThatNoChangeWasMade)
{
    struct Case {
        const char* Password;
        const char* Repeated;
        const char* PasswordError;
        const char* RepeatedError;
    };
    // An empty field asks to be filled in, and the mismatch is reported only when both fields have
    // text, always at the repeated field. The pair "secret-1" and "Secret-1" shows that the
    // comparison respects case.
    for (const Case& c : {
             Case{"", "", "Please fill in this field.", "Please fill in this field."},
             Case{"", "secret-1", "Please fill in this field.", "<hidden>"},
             Case{"secret-1", "", "<hidden>", "Please fill in this field."},
             Case{"secret-1", "secret-2", "<hidden>", "The passwords do not match."},
             Case{"secret-1", "Secret-1", "<hidden>", "The passwords do not match."},
             Case{"secret-1", "secret-1", "<hidden>", "<hidden>"},
         }) {
        SCOPED_TRACE(std::string("\"") + c.Password + "\" / \"" + c.Repeated + "\"");
        Open();
        // Cleared after opening, so that the counts below belong to the submit alone and not to an
        // earlier case.
        recorder->Clear();
        Popup().Password->SetText(c.Password);
        Popup().RepeatedPassword->SetText(c.Repeated);
        ASSERT_TRUE(driver->Click("UI/ChangePasswordView/Panel/SubmitButton")) << driver->GetLastError();
        Step();
        EXPECT_EQ(Shown(Popup().PasswordError), c.PasswordError);
        EXPECT_EQ(Shown(Popup().RepeatedPasswordError), c.RepeatedError);
        // The popup stays open after a submit, whether the fields were accepted or not.
        EXPECT_TRUE(mediator->IsActive);
        // This is derived from the expected texts, not from the popup, so a wrong error label
        // cannot switch the case to the other branch.
        const bool valid = std::string(c.PasswordError) == "<hidden>" && std::string(c.RepeatedError) == "<hidden>";
        if (valid) {
            // The indicator it opens is closed again, and the box tells the truth.
            EXPECT_EQ(recorder->GetLines("CoreNotes.LoadingStart"),
                      std::vector<std::string>{"CoreNotes.LoadingStart|ChangePassword"});
            EXPECT_EQ(recorder->GetLines("CoreNotes.LoadingFinish"),
                      std::vector<std::string>{"CoreNotes.LoadingFinish|ChangePassword"});
            EXPECT_EQ(Boxes(), std::vector<std::string>{"Your password could not be changed."});
        } else {
            EXPECT_EQ(recorder->Count("CoreNotes.LoadingStart"), 0);
            EXPECT_TRUE(Boxes().empty());
        }
        // Closing through the handler ends the case; the half second lets the popup finish closing
        // before the next case opens it again.
        mediator->OnClickHandler("close");
        StepSeconds(0.5);
        EXPECT_FALSE(mediator->IsActive);
    }
}

TEST_F(ChangePasswordViewTest, TheTypedPasswordsAreClearedOnCloseAndTheTextsComeFromTheLocale)
{
    Open();
    EXPECT_EQ(Popup().Title->GetText(), "Change password");
    // The fixture loads no text for the subtitle, and "NA" is what appears in its place.
    EXPECT_EQ(Popup().SubTitle->GetText(), "NA");
    EXPECT_EQ(Popup().Password->GetContentType(), UI::InputField::ContentType::Password);
    EXPECT_EQ(Popup().RepeatedPassword->GetContentType(), UI::InputField::ContentType::Password);
    Popup().Password->SetText("half-typed");
    Popup().RepeatedPassword->SetText("half");
    // The fields are fetched before the click, since Popup() cannot be relied on once the popup is
    // closing. They are read straight after the click, with no further frame stepped in which the
    // objects could go away.
    UI::InputField* password = Popup().Password.Get();
    UI::InputField* repeated = Popup().RepeatedPassword.Get();
    ASSERT_TRUE(driver->Click("UI/ChangePasswordView/Panel/close")) << driver->GetLastError();
    EXPECT_EQ(password->GetText(), "");
    EXPECT_EQ(repeated->GetText(), "");
    // Without the web service there is nothing to fetch.
    EXPECT_EQ(recorder->Count("CoreNotes.LoadingStart"), 0);
}

TEST_F(ChangePasswordViewTest, TheTermsButtonOpensOnlyAnHttpsAddressOfTheCurrentCountry)
{
    struct Case {
        const char* Country;
        const char* Terms; // replaces the document's address when set
        std::vector<std::string> Opened;
    };
    // The first two cases use the addresses of the loaded document, and a country it does not list
    // opens nothing. The rest replace the address with plain http, a script or an empty text, and
    // none of these may reach the launcher. The replacing cases stand last because the settings
    // are not restored between rounds.
    for (const Case& c : {
             Case{"GB|en-GB", nullptr, {"https://legal.bikeloft-test.invalid/gb/terms"}},
             Case{"NL|nl-NL", nullptr, {"https://legal.bikeloft-test.invalid/nl/terms"}},
             Case{"XX|xx-XX", nullptr, {}},
             Case{"GB|en-GB", "http://legal.example/terms", {}},
             Case{"GB|en-GB", "javascript:alert(1)", {}},
             Case{"GB|en-GB", "", {}},
         }) {
        SCOPED_TRACE(std::string(c.Country) + " " + (c.Terms ? c.Terms : ""));
        // Only a null pointer keeps the document's address. An empty text is not null, so it does
        // replace it.
        if (c.Terms) {
            settings->SetSettingsData(nlohmann::json{
                {"publications",
                 {{{"countryCode", "GB"}, {"cultureName", "en-GB"}, {"termsandconditionsurl", c.Terms}}}}}
                                          .dump());
        }
        // The country is chosen before the popup is opened, as it decides which publication's
        // address the button uses.
        texts->SetCurrentCountryID(c.Country);
        opened.clear();
        Open();
        ASSERT_TRUE(driver->Click("UI/ChangePasswordView/Panel/TermsAndConditionsButton")) << driver->GetLastError();
        EXPECT_EQ(opened, c.Opened);
        EXPECT_TRUE(mediator->IsActive);
    }
}

TEST_F(ChangePasswordViewTest, TheGreetingTakesTheEarliestModifiedDealerEntryOfAKnownModel)
{
    auto known = CatalogueTest::Model("VN1", 2024, 1000.0f);
    known->ModelDetails->ProductName = "Vintaro 900";
    // Plays the catalogue with a single model: VN1 is found, and any other code gives null, which
    // makes its entry unusable for a greeting.
    const ChangePasswordMediator::ModelLookup lookup = [known](const std::string& aCode) {
        return aCode == "VN1" ? known : nullptr;
    };
    // Builds one entry of the service's list. The dealer key is left out entirely when there is no
    // dealer, rather than being set to an empty value.
    auto entry = [](int aId, const char* aModel, const char* aDate, bool aDealer) {
        nlohmann::json item = {{"id", aId}, {"model", aModel}, {"lastModDate", aDate}};
        if (aDealer) {
            item["dealer"] = {{"name", "Moto Centre"}};
        }
        return item;
    };
    struct Case {
        const char* Name;
        std::string Reply;
        // Tells whether the reply could be parsed, not whether a greeting was found: an empty list
        // and an object both count as read, while "<html>" and the cut-off array do not.
        bool Read;
        int Id; // -1: no greeting
    };
    // In the mixed list entry 1 has no dealer, entry 2 an unknown model and entry 3 an unreadable
    // date, so entry 4 wins although its date is the latest. With equal dates the earlier position
    // wins, so 7 is taken before 8.
    const std::vector<Case> cases = {
        {"two dealer entries",
         nlohmann::json{entry(7, "VN1", "2021-03-01T10:00:00Z", true), entry(8, "VN1", "2020-05-01T10:00:00Z", true)}
             .dump(),
         true, 8},
        {"the first of equal dates",
         nlohmann::json{entry(7, "VN1", "2020-05-01T10:00:00Z", true), entry(8, "VN1", "2020-05-01T10:00:00Z", true)}
             .dump(),
         true, 7},
        {"an older entry without a dealer, an unknown model, an unreadable date",
         nlohmann::json{entry(1, "VN1", "2019-01-01T10:00:00Z", false), entry(2, "XX9", "2018-01-01T10:00:00Z", true),
                        entry(3, "VN1", "yesterday", true), entry(4, "VN1", "2022-01-01T10:00:00Z", true)}
             .dump(),
         true, 4},
        {"no dealer entry", nlohmann::json{entry(1, "VN1", "2019-01-01T10:00:00Z", false)}.dump(), true, -1},
        {"an entry with a text id",
         nlohmann::json{{{"id", "5"}, {"model", "VN1"}, {"lastModDate", "2019-01-01T10:00:00Z"}, {"dealer", {}}}}
             .dump(),
         true, -1},
        {"an empty list", "[]", true, -1},
        {"an object", R"({"message":"Configuration not found"})", true, -1},
        {"no JSON", "<html>", false, -1},
        {"cut short", R"([{"id":1,"model":"VN1")", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh greeting in every round keeps an earlier result from showing through: where
        // nothing is chosen it must still read not found, -1 and an empty name.
        ChangePasswordMediator::Greeting greeting;
        EXPECT_EQ(ChangePasswordMediator::ChooseGreeting(c.Reply, lookup, greeting), c.Read);
        EXPECT_EQ(greeting.Found, c.Id >= 0);
        EXPECT_EQ(greeting.Id, c.Id);
        EXPECT_EQ(greeting.ProductName, c.Id >= 0 ? "Vintaro 900" : "");
    }
}

} // namespace

/*
 * Checks what the feedback popup shows for a country and what its two buttons hand to the system.
 * A test sets the current country, opens the popup by notification and reads texts and states by
 * their path in the UI tree. Links go through UrlOpener, whose launcher is replaced here, so a tap
 * adds the address to opened and starts nothing.
 */
#include "platform/os/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/shell/model/ViewNotes.h"
#include "src/app/popups/FeedbackFormMediator.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shared/popups/FeedbackFormBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/utilities/system/UrlOpener.h"
#include "tests/src/app/popups/PopupsTestSupport.h"
#include "tests/src/shared/SharedFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Bikeloft::FeedbackFormMediator;

namespace {

// The feedback popup over its built-in template with the countries of the
// test app-settings document (the Netherlands without a manual link) and a
// launcher that records what would open.
class FeedbackFormTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        texts = AddLocalization({{"APP_FEEDBACK_FORM_VIEW_TITLE", "Hulp nodig?"}});
        settings = PopupsTest::AddTestAppSettings(*facade);
        UrlOpener::SetLauncher([this](const std::string& aUrl) {
            opened.push_back(aUrl);
            return true;
        });
        mediator = std::make_shared<FeedbackFormMediator>();
        facade->RegisterMediator(mediator);
    }

    void TearDown() override
    {
        // The launcher is set for the whole process and captures this fixture, so it has to be
        // taken out before the fixture is gone.
        UrlOpener::SetLauncher(nullptr);
        SharedFixture::TearDown();
    }

    void Open(const std::string& aCountry)
    {
        texts->SetCurrentCountryID(aCountry);
        facade->SendNotification(Bikeloft::ViewNotes::SHOW_FEEDBACK_FORM_POPUP);
        StepSeconds(0.5);
        ASSERT_TRUE(mediator->GetPopup());
    }

    void Close()
    {
        ASSERT_TRUE(driver->Click("UI/FeedbackFormView/Panel/close")) << driver->GetLastError();
        StepSeconds(0.5);
        EXPECT_FALSE(mediator->GetPopup());
    }

    static constexpr const char* PANEL = "UI/FeedbackFormView/Panel/";

    LocalizationProxy* texts = nullptr;
    std::shared_ptr<Bikeloft::SettingsProxy> settings;
    std::shared_ptr<FeedbackFormMediator> mediator;
    std::vector<std::string> opened;
};

// The three rows are a country with both links, one without a manual and an id the settings do not
// hold. For the last the address is empty, the mail button takes no taps and nothing opens.
TEST_F(FeedbackFormTest, WhatEachCountryShowsAndWhatItsButtonsOpen)
{
    struct Case {
        const char* Country;
        const char* Address;
        bool Manual;
        std::vector<std::string> Opened; // after tapping the mail, then the manual button
    };
    for (const Case& c : {
             Case{"GB|en-GB",
                  "feedback-gb@bikeloft.test",
                  true,
                  {"mailto:feedback-gb@bikeloft.test", "https://manuals.bikeloft-test.invalid/gb"}},
             Case{"NL|nl-NL", "feedback-nl@bikeloft.test", false, {"mailto:feedback-nl@bikeloft.test"}},
             Case{"XX|xx-XX", "", false, {}},
         }) {
        SCOPED_TRACE(c.Country);
        opened.clear();
        Open(c.Country);
        // Holds until Close at the end of the row, after which the mediator has no popup.
        FeedbackFormBehavior& popup = *mediator->GetPopup();
        EXPECT_EQ(TextAt(std::string(PANEL) + "EmailButton/Label"), c.Address);
        const bool mail = *c.Address != '\0';
        EXPECT_EQ(popup.EmailButton->GetGameObject()->GetComponent<UI::Button>()->IsInteractable(), mail);
        EXPECT_EQ(ActiveAt(std::string(PANEL) + "EmailButton/EmailUnderline"), mail);
        EXPECT_EQ(ActiveAt(std::string(PANEL) + "ManualTitle"), c.Manual);
        EXPECT_EQ(ActiveAt(std::string(PANEL) + "ManualButton"), c.Manual);
        EXPECT_TRUE(ActiveAt(std::string(PANEL) + "Title"));
        EXPECT_TRUE(ActiveAt(std::string(PANEL) + "EmailTitle"));

        // Taps on a button that takes none, or on a hidden one, open nothing.
        driver->Click(std::string(PANEL) + "EmailButton");
        // Click's result is left unread, since in two of the rows this button is hidden; what
        // counts is the list of opened addresses.
        driver->Click(std::string(PANEL) + "ManualButton");
        Step();
        // Also compares the order: for GB the mail address comes first and the manual second, as
        // tapped.
        EXPECT_EQ(opened, c.Opened);
        EXPECT_TRUE(mediator->IsActive) << "the popup stays behind the mail application";
        Close();
    }
}

// Replaces the document from SetUp. Just the title has a text, so the manual label, the manual
// title and the mail title fall back to built-in English.
TEST_F(FeedbackFormTest, MissingTextsShowTheEnglishFallbacksAndABadAddressOpensNoMail)
{
    // The inner braces make a JSON list holding one object, the form the publications take.
    settings->SetSettingsData(nlohmann::json{{"publications",
                                              {{{"countryCode", "GB"},
                                                {"cultureName", "en-GB"},
                                                {"feedbackemailurl", "help@bikeloft.test?bcc=all@bikeloft.test"},
                                                {"manualurl", "http://manuals.example/gb"}}}}}
                                  .dump());
    Open("GB|en-GB");
    EXPECT_EQ(TextAt(std::string(PANEL) + "Title"), "Hulp nodig?");
    EXPECT_EQ(TextAt(std::string(PANEL) + "ManualButton/Label"), "Open Manual");
    EXPECT_EQ(TextAt(std::string(PANEL) + "ManualTitle"),
              "To get a quick answer for your question you can check the manual link below");
    EXPECT_NE(TextAt(std::string(PANEL) + "EmailTitle").find("someting went wrong"), std::string::npos);

    // Both come from the document: neither a mail with extra headers nor a plain-http page opens.
    EXPECT_TRUE(driver->Click(std::string(PANEL) + "EmailButton")) << driver->GetLastError();
    // Here the taps have to land, unlike in the table above, so the empty list shows that the
    // addresses were refused and not that the buttons were missed.
    EXPECT_TRUE(driver->Click(std::string(PANEL) + "ManualButton")) << driver->GetLastError();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(mediator->IsActive);
}

} // namespace

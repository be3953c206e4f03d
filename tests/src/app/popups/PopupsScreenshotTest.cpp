/*
 * Draws the credentials, access-code, change-password and feedback popups off-screen and saves one
 * picture of each. A test builds its mediator, registers it, opens the popup by notification,
 * steps past the fade-in and brings it into the state worth seeing before it saves. Expectations
 * on the popup or on a field error guard against a picture of the wrong state.
 */
#include "platform/render/GlCheck.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIRenderer.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/app/popups/ChangePasswordMediator.h"
#include "src/app/popups/CredentialsViewMediator.h"
#include "src/app/popups/FeedbackFormMediator.h"
#include "src/app/popups/PasswordViewMediator.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shared/popups/ChangePasswordBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "src/shared/popups/FeedbackFormBehavior.h"
#include "src/shared/popups/PasswordViewBehavior.h"
#include "tests/src/shared/DrawnSharedFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Both popups drawn off-screen; the pictures land in the build folder to be looked at.
class PopupsScreenshotTest : public SharedTest::DrawnSharedFixture {
protected:
    void SetUp() override
    {
        DrawnSharedFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that method alone, so the failure has to
        // be asked for here before the rest builds on what the base did not finish.
        if (HasFatalFailure()) {
            return;
        }
        MakeUiRoot();
        // No key for the feedback popup's own texts is among them, so its picture shows what it
        // falls back to.
        AddLocalization({{"APP_CREDENTIALS_VIEW_TITLE", "Dealer password"},
                         {"APP_CREDENTIALS_VIEW_SUBTITLE", "Please confirm with your dealer password."},
                         {"APP_LOGIN_EMAIL", "E-mail"},
                         {"APP_LOGIN_PASSWORD", "Password"},
                         {"APP_BTN_SUBMIT", "Submit"},
                         {"APP_IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_1", "Please enter your password."},
                         {"APP_CHANGE_PASSWORD_VIEW_TITLE", "Change password"},
                         {"APP_CHANGE_PASSWORD_VIEW_SUBTITLE", "Your account has a temporary password."},
                         {"APP_CHANGE_PASSWORD_VIEW_REPEAT_PASSWORD", "Repeat password"},
                         {"APP_CHANGE_PASSWORD_VIEW_DESCRIPTION",
                          "Choose a new password for your account. By submitting you accept the terms and "
                          "conditions."},
                         {"APP_CHANGE_PASSWORD_VIEW_ERROR_1", "Please fill in this field."},
                         {"APP_CHANGE_PASSWORD_VIEW_ERROR_2", "The passwords do not match."}});
    }

    void TearDown() override { DrawnSharedFixture::TearDown(); }
};

TEST_F(PopupsScreenshotTest, TheCredentialsPopupWithTheEmptyPasswordError)
{
    // No secrets are set, since an empty entry is enough to bring up the field error.
    auto mediator = std::make_shared<Bikeloft::CredentialsViewMediator>();
    facade->RegisterMediator(mediator);
    // The cast gives the body the type int32_t; without it the body would hold the enumeration's
    // own type.
    facade->SendNotification(Bikeloft::ViewNotes::SHOW_CREDENTIALS_POPUP,
                             static_cast<std::int32_t>(CredentialsViewBehavior::OpenOneUnitMode));
    StepSeconds(0.5);
    mediator->OnClickHandler("ok");
    StepSeconds(0.2);
    ASSERT_TRUE(mediator->GetPopup());
    EXPECT_TRUE(mediator->GetPopup()->PasswordError->GetGameObject()->IsActiveSelf());
    SaveScreenshot("CredentialsPopup.png");
}

TEST_F(PopupsScreenshotTest, TheAccessCodePopupWithAHalfTypedCode)
{
    auto mediator = std::make_shared<Bikeloft::PasswordViewMediator>();
    facade->RegisterMediator(mediator);
    // The callback can be empty because the code is never submitted, so nothing would run it.
    facade->SendNotification(BikeloftNotes::REQUEST_PASSWORD_PROTECTED_CONTENT, std::function<void()>([] {}));
    StepSeconds(0.5);
    ASSERT_TRUE(mediator->GetPopup());
    mediator->GetPopup()->inputField->SetText("47");
    // One step is enough to take in the change, and far from the ten seconds after which an idle
    // popup hides.
    Step();
    SaveScreenshot("AccessCodePopup.png");
}

TEST_F(PopupsScreenshotTest, TheChangePasswordPopupWithBothFieldErrors)
{
    auto mediator = std::make_shared<Bikeloft::ChangePasswordMediator>();
    facade->RegisterMediator(mediator);
    facade->SendNotification(Bikeloft::ViewNotes::SHOW_CHANGE_PASSWORD_POPUP);
    StepSeconds(0.5);
    ASSERT_TRUE(mediator->GetPopup());
    // Both entries are filled and differ in the last character, so submitting raises the error at
    // the repeated password.
    mediator->GetPopup()->Password->SetText("secret-1");
    mediator->GetPopup()->RepeatedPassword->SetText("secret-2");
    ASSERT_TRUE(driver->Click("UI/ChangePasswordView/Panel/SubmitButton")) << driver->GetLastError();
    Step();
    EXPECT_TRUE(mediator->GetPopup()->RepeatedPasswordError->GetGameObject()->IsActiveSelf());
    SaveScreenshot("ChangePasswordPopup.png");
}

TEST_F(PopupsScreenshotTest, TheFeedbackPopupOfACountryWithAManualLink)
{
    // The document is written out here, so the test needs no file from the source folder, unlike
    // AddTestAppSettings.
    auto settings = std::make_shared<Bikeloft::SettingsProxy>();
    facade->RegisterProxy(settings);
    settings->SetSettingsData(nlohmann::json{{"publications",
                                              {{{"countryCode", "GB"},
                                                {"cultureName", "en-GB"},
                                                {"feedbackemailurl", "feedback-gb@bikeloft.test"},
                                                {"manualurl", "https://manuals.bikeloft-test.invalid/gb"}}}}}
                                  .dump());
    // Retrieve finds the proxy that AddLocalization put in place during SetUp. The id has to be
    // that of the publication above, GB with en-GB, for its links to show.
    facade->Retrieve<LocalizationProxy>()->SetCurrentCountryID("GB|en-GB");
    auto mediator = std::make_shared<Bikeloft::FeedbackFormMediator>();
    facade->RegisterMediator(mediator);
    facade->SendNotification(Bikeloft::ViewNotes::SHOW_FEEDBACK_FORM_POPUP);
    StepSeconds(0.5);
    ASSERT_TRUE(mediator->GetPopup());
    SaveScreenshot("FeedbackPopup.png");
}

} // namespace

/*
 * Drives the dealer credentials popup through its mediator and checks which password is accepted
 * for which action. A test opens the popup with an action as the notification's body, sets the
 * entry's text and confirms with the keyboard-return notification; the outcome is read from the
 * notifications the recorder kept. The mediator takes its clock as a function over the fixture's
 * now, so a test passes the lock after repeated misses by moving that field, without waiting.
 */
#include "platform/engine/Application.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/app/popups/CredentialsViewMediator.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AuthCrypto.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "tests/src/shared/SharedFixture.h"
#include "tests/support/NotificationRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

using Bikeloft::CredentialsViewMediator;
using Action = CredentialsViewBehavior::CredentialsCheckAction;

namespace {

// Gives a password in the hashed form the proxy and the secrets are filled with here. The tests
// type the plain text, so a match has to go through the hash.
std::string Digest(const std::string& aCode)
{
    return AuthCrypto::HashPassword(aCode, 1000);
}

// The credentials popup over its built-in template: a signed-in dealer whose
// password is "Dealer-Pass1", the in-store password "store-2026" and the
// one-unit password "unit42".
class CredentialsViewTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        // The process id keeps the folders of test processes that run side by side apart; TearDown
        // deletes the folder again.
        data = std::filesystem::temp_directory_path() / ("bikeloft-credentials-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        Engine::Application::SetPersistentDataPath(data.string());
        MakeUiRoot();
        web = WebApiProxy::Instance();
        web->deserialize(nlohmann::json{{"userId", "dealer-1"}, {"password", Digest("Dealer-Pass1")}}.dump());
        facade->RegisterProxy(web);
        // The app's keys carry its prefix.
        AddLocalization({{"APP_IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_1", "Please enter your password"},
                         {"APP_CREDENTIALS_VIEW_PASSWORD_DOES_NOT_MATCH", "The password does not match"},
                         {"APP_CREDENTIALS_VIEW_TITLE", "Dealer password"}});
        // The lambda reads now at the time of the call, so a test that moves the field moves the
        // mediator's clock too.
        mediator = std::make_shared<CredentialsViewMediator>([this] { return now; });
        facade->RegisterMediator(mediator);
        AccessSecrets secrets;
        secrets.Set(AccessSecrets::Secret::IN_STORE_PASSWORD, Digest("store-2026"));
        secrets.Set(AccessSecrets::Secret::ONE_UNIT_PASSWORD, Digest("unit42"));
        mediator->SetSecrets(std::move(secrets));
        recorder.emplace(*facade);
    }

    void TearDown() override
    {
        recorder.reset();
        SharedFixture::TearDown();
        // With an error code passed in, remove_all reports a failure there instead of throwing, so
        // a folder that cannot be deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    void Open(std::int32_t aAction)
    {
        facade->SendNotification(Bikeloft::ViewNotes::SHOW_CREDENTIALS_POPUP, aAction);
        StepSeconds(0.5);
    }

    UI::InputField* PasswordField() const
    {
        CredentialsViewBehavior* popup = mediator->GetPopup();
        return popup ? popup->Password.Get() : nullptr;
    }

    // Confirms by the keyboard's return key rather than by a tap. A failed ASSERT_TRUE leaves just
    // this helper, not the test that called it.
    void TypeAndConfirm(const std::string& aPassword)
    {
        ASSERT_TRUE(PasswordField());
        PasswordField()->SetText(aPassword);
        facade->SendNotification(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED);
        StepSeconds(0.5);
    }

    int Count(const char* aName) const { return recorder->Count(aName); }

    // The body of the last aName sent; -1 for none.
    std::int32_t LastAction(const char* aName) const
    {
        // Later matches overwrite earlier ones, which leaves the last. A body of another type than
        // int32_t gives -2, so it can be told from a notification that was not sent at all.
        std::int32_t action = -1;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            if (note.GetName() == aName) {
                const auto* body = note.GetBody().As<std::int32_t>();
                action = body ? *body : -2;
            }
        }
        return action;
    }

    std::filesystem::path data;
    std::shared_ptr<WebApiProxy> web;
    std::shared_ptr<CredentialsViewMediator> mediator;
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    std::optional<NotificationRecorder> recorder;
};

// The dealer's password is accepted with and without the settings; the store and unit passwords
// work for their own actions and need to be configured. For example unit42 is accepted for
// OpenOneUnitMode and CloseOneUnitMode, refused for DoLogout, and refused for CloseOneUnitMode
// when the settings are unset. Letter case counts.
TEST_F(CredentialsViewTest, WhichPasswordUnlocksWhichAction)
{
    struct Case {
        const char* Typed;
        std::int32_t Action;
        bool Settings;
        bool Accepted;
    };
    for (const Case& c : {
             Case{"Dealer-Pass1", Action::DoLogout, true, true},
             Case{"dealer-Pass1", Action::DoLogout, true, false},
             Case{"store-2026", Action::OpenMenu, true, true},
             Case{"Store-2026", Action::OpenMenu, true, false},
             Case{"unit42", Action::OpenOneUnitMode, true, true},
             Case{"unit42", Action::CloseOneUnitMode, true, true},
             Case{"unit42", Action::DoLogout, true, false},
             Case{"store-2026", Action::OpenOneUnitMode, false, false},
             Case{"unit42", Action::CloseOneUnitMode, false, false},
             Case{"Dealer-Pass1", Action::OpenOneUnitMode, false, true},
         }) {
        SCOPED_TRACE(std::string(c.Typed) + " / " + std::to_string(c.Action) + (c.Settings ? "" : " unset"));
        AccessSecrets secrets;
        if (c.Settings) {
            secrets.Set(AccessSecrets::Secret::IN_STORE_PASSWORD, Digest("store-2026"));
            secrets.Set(AccessSecrets::Secret::ONE_UNIT_PASSWORD, Digest("unit42"));
        }
        mediator->SetSecrets(std::move(secrets));
        recorder->Clear();
        Open(c.Action);
        TypeAndConfirm(c.Typed);
        EXPECT_EQ(Count("Bikeloft.DealerCredentialsMatched"), c.Accepted ? 1 : 0);
        EXPECT_EQ(Count("MessageBoxNotes.ShowMessageBox"), c.Accepted ? 0 : 1);
        if (c.Accepted) {
            EXPECT_EQ(LastAction("ViewNotes.CloseCredentialsPopup"), c.Action);
            EXPECT_EQ(LastAction("Bikeloft.DealerCredentialsMatched"), c.Action);
            EXPECT_FALSE(mediator->IsActive);
        } else {
            EXPECT_TRUE(mediator->IsActive);
            ASSERT_TRUE(PasswordField());
            EXPECT_EQ(PasswordField()->GetText(), c.Typed) << "a refusal keeps the entry";
            mediator->OnClickHandler("close");
            StepSeconds(0.5);
        }
        // Refusals in this table stay under the lock's count: success resets it.
        mediator->SetSecrets(AccessSecrets());
    }
}

TEST_F(CredentialsViewTest, AnEmptyPasswordShowsTheFieldErrorAndReturnWhileHiddenDoesNothing)
{
    facade->SendNotification(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED);
    EXPECT_EQ(Count("MessageBoxNotes.ShowMessageBox"), 0);
    EXPECT_FALSE(mediator->GetPopup());

    Open(Action::OpenOneUnitMode);
    TypeAndConfirm("");
    CredentialsViewBehavior* popup = mediator->GetPopup();
    ASSERT_TRUE(popup && popup->PasswordError);
    EXPECT_TRUE(popup->PasswordError->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(popup->PasswordError->GetText(), "Please enter your password");
    EXPECT_EQ(Count("MessageBoxNotes.ShowMessageBox"), 0);
    EXPECT_EQ(popup->Title->GetText(), "Dealer password");
    EXPECT_EQ(PasswordField()->GetContentType(), UI::InputField::ContentType::Password);

    // Closed and hidden: return reaches no check.
    mediator->OnClickHandler("close");
    StepSeconds(0.5);
    // Drops what opening and closing sent, so the zeros below speak about the return key alone.
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED);
    StepSeconds(0.5);
    EXPECT_EQ(Count("MessageBoxNotes.ShowMessageBox"), 0);
    EXPECT_EQ(Count("Bikeloft.DealerCredentialsMatched"), 0);
}

// Closing without a match still reports the action, so the requester can learn that its request
// ended. The second pass sets the offline flag, with which closing also sends one menu change to
// Close.
TEST_F(CredentialsViewTest, ClosingEndsWithTheActionAndClosesTheMenuOnlyForAnOfflineDealer)
{
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline dealer" : "dealer");
        web->isOfflineDealer = offline;
        recorder->Clear();
        Open(Action::CloseOneUnitMode);
        ASSERT_TRUE(PasswordField());
        PasswordField()->SetText("half");
        mediator->OnClickHandler("close");
        StepSeconds(0.5);
        EXPECT_EQ(LastAction("ViewNotes.CloseCredentialsPopup"), Action::CloseOneUnitMode);
        EXPECT_EQ(Count("Bikeloft.DealerCredentialsMatched"), 0);
        int menuCloses = 0;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            const auto* state = note.GetBody().As<MenuState>();
            // As gives null for a body of another type, so state is tested before it is read; the
            // bool adds 1 for a match and 0 otherwise.
            menuCloses += note.GetName() == "Bikeloft.ReqMenuStateChange" && state && *state == MenuState::Close;
        }
        EXPECT_EQ(menuCloses, offline ? 1 : 0);
        EXPECT_FALSE(mediator->GetPopup()) << "a later request builds the popup anew";
    }
}

// The lock belongs to the mediator and not to one opening of the popup: closing and opening again
// does not lift it.
TEST_F(CredentialsViewTest, AfterFiveMissesEvenTheRightPasswordIsRefusedUntilTheLockEnds)
{
    Open(Action::OpenOneUnitMode);
    for (int i = 0; i < AttemptLimiter::MAX_FREE_MISSES; ++i) {
        TypeAndConfirm("wrong");
    }
    mediator->OnClickHandler("close");
    StepSeconds(0.5);
    // Forgets the message boxes of the misses, so that the one counted below is the refusal of the
    // right password.
    recorder->Clear();
    Open(Action::OpenOneUnitMode);
    TypeAndConfirm("Dealer-Pass1");
    EXPECT_EQ(Count("Bikeloft.DealerCredentialsMatched"), 0);
    EXPECT_EQ(Count("MessageBoxNotes.ShowMessageBox"), 1);

    // One second past the lock's length, clear of the question whether its last moment still
    // counts. The popup is still open from the refusal, so no new Open is needed.
    now += AttemptLimiter::LOCK + std::chrono::seconds(1);
    TypeAndConfirm("Dealer-Pass1");
    EXPECT_EQ(LastAction("Bikeloft.DealerCredentialsMatched"), Action::OpenOneUnitMode);
}

} // namespace

/*
 * Checks the access-code popup: a request carries a callback, and the right code runs it once. The
 * fixture counts the runs, submits codes through the mediator's click handler and steps the frames
 * in between. Two clocks are at work: StepSeconds moves the frame time that hides an idle popup,
 * while the now field moves the clock of the lock after too many misses.
 */
#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/app/popups/PasswordViewMediator.h"
#include "src/services/auth/AuthCrypto.h"
#include "src/shared/popups/PasswordViewBehavior.h"
#include "tests/src/shared/SharedFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

using Bikeloft::PasswordViewMediator;

namespace {

// The access-code popup over the built-in template with the code "4711" and a
// hand-driven clock for the miss limiter.
class PasswordViewTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        mediator = std::make_shared<PasswordViewMediator>([this] { return now; });
        facade->RegisterMediator(mediator);
        AccessSecrets secrets;
        secrets.Set(AccessSecrets::Secret::ACCESS_CODE, AuthCrypto::HashPassword("4711", 1000));
        mediator->SetSecrets(std::move(secrets));
    }

    void Request()
    {
        // The body is wrapped as a std::function<void()> and not sent as the bare lambda, whose
        // type no receiver could ask for by name.
        facade->SendNotification(BikeloftNotes::REQUEST_PASSWORD_PROTECTED_CONTENT,
                                 std::function<void()>([this] { ++runs; }));
        // Past the fade-in, when the buttons take taps.
        StepSeconds(0.5);
    }

    // Still gives the entry after the popup has hidden: the tests read its emptied text then.
    UI::InputField* Field() const
    {
        PasswordViewBehavior* popup = mediator->GetPopup();
        return popup ? popup->inputField.Get() : nullptr;
    }

    // Types into the entry as a user does (each letter a change) and submits.
    void Submit(const std::string& aCode)
    {
        ASSERT_TRUE(Field());
        Field()->SetText(aCode);
        mediator->OnClickHandler("submit");
        Step();
    }

    std::shared_ptr<PasswordViewMediator> mediator;
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    int runs = 0;
};

TEST_F(PasswordViewTest, TheRightCodeRunsTheCallbackOnceEmptiesTheEntryAndHides)
{
    Request();
    ASSERT_TRUE(mediator->IsActive);
    EXPECT_TRUE(warnings.empty() && engineWarnings.empty() && engineErrors.empty());
    ASSERT_TRUE(mediator->GetPopup());
    ASSERT_TRUE(Field());
    EXPECT_EQ(Field()->GetContentType(), UI::InputField::ContentType::Pin);

    Submit("4712");
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(mediator->IsActive) << "a wrong code changes nothing";
    EXPECT_EQ(Field()->GetText(), "4712");

    Submit("4711");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(mediator->IsActive);
    EXPECT_EQ(Field()->GetText(), "");

    // A second submit without a new request runs nothing.
    Submit("4711");
    EXPECT_EQ(runs, 1);
}

TEST_F(PasswordViewTest, ATapOnTheTemplatesButtonsReachesTheMediator)
{
    Request();
    ASSERT_TRUE(Field());
    Field()->SetText("4711");
    // Goes the whole way from the template's button to the mediator, where Submit calls the click
    // handler directly.
    EXPECT_TRUE(driver->Click("UI/PasswordView/Panel/SubmitButton")) << driver->GetLastError();
    Step();
    EXPECT_EQ(runs, 1);

    Request();
    ASSERT_TRUE(mediator->IsActive);
    EXPECT_TRUE(driver->Click("UI/PasswordView/CloseButton")) << driver->GetLastError();
    Step();
    EXPECT_FALSE(mediator->IsActive);
    // The floating buttons' ids count as taps on the popup's own.
    Request();
    facade->SendNotification(Bikeloft::ViewNotes::CUSTOM_BUTTON, std::string("close"));
    EXPECT_FALSE(mediator->IsActive);
    EXPECT_EQ(runs, 1);
}

TEST_F(PasswordViewTest, ThePopupHidesTenSecondsAfterTheLastChangeAndForgetsAHalfTypedCode)
{
    Request();
    // Request has already stepped 0.5 seconds, so the change comes 6.5 seconds after opening.
    // Eight more make 14.5, past ten since the opening but not since the change; the next 2.5 make
    // 10.5 since the change, and the popup hides and empties its entry.
    StepSeconds(6.0);
    ASSERT_TRUE(Field());
    Field()->SetText("47");
    StepSeconds(8.0);
    EXPECT_TRUE(mediator->IsActive) << "a change starts the time anew";
    StepSeconds(2.5);
    EXPECT_FALSE(mediator->IsActive);
    EXPECT_EQ(Field()->GetText(), "");

    // Shown again, it waits its full time once more.
    Request();
    EXPECT_TRUE(mediator->IsActive);
    // With the half second in Request this is 9.5 seconds, just short of the ten.
    StepSeconds(9.0);
    EXPECT_TRUE(mediator->IsActive);
}

TEST_F(PasswordViewTest, FiveMissesLockEvenTheRightCodeAcrossReopening)
{
    Request();
    for (int i = 0; i < AttemptLimiter::MAX_FREE_MISSES; ++i) {
        Submit("0000");
    }
    // Closing and asking again must not give new tries: the count of misses outlives the opening.
    mediator->OnClickHandler("close");
    Request();
    Submit("4711");
    EXPECT_EQ(runs, 0) << "locked for the run, not for the opening";
    EXPECT_TRUE(mediator->IsActive);

    // Just past the lock's end by the mediator's clock; the popup is still open, so the code can
    // be submitted without a new request.
    now += AttemptLimiter::LOCK + std::chrono::seconds(1);
    Submit("4711");
    EXPECT_EQ(runs, 1);
}

TEST_F(PasswordViewTest, WithoutAConfiguredCodeNothingIsAccepted)
{
    mediator->SetSecrets(AccessSecrets());
    Request();
    // With no code stored, an empty entry must not pass as equal to it.
    Submit("");
    Submit("4711");
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(mediator->IsActive);
}

} // namespace

/*
 * Drives three popups through the facade: a notification opens a popup, its fields are filled on
 * the view, and a button name or the return key's notification submits it. Results are read from
 * two places, the view for texts and error labels, and the recorder for what was or was not sent.
 * The fixture registers the mediators before it creates the recorder and takes them down in the
 * reverse order. The result popup's texts are also checked through a static function, without
 * opening it.
 */
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/handover/EmailConfigurationMediator.h"
#include "src/handover/EmailConfigurationSuccessMediator.h"
#include "src/handover/EnterTransferCodeMediator.h"
#include "src/handover/HandoverReport.h"
#include "tests/src/shared/SharedFixture.h"

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using Bikeloft::EmailConfigurationMediator;
using Bikeloft::EmailConfigurationSuccessMediator;
using Bikeloft::EnterTransferCodeMediator;
using Error = APIService::DOWNLOAD_ERROR_TYPE;

// The three popups from their templates, with texts for their keys.
class HandoverPopupsTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        AddApplicationProxy();
        texts = AddLocalization({
            {"APP_IN_STORE_ENTER_TRANSFER_CODE_VIEW_TITLE", "Enter transfer code"},
            {"APP_IN_STORE_ENTER_TRANSFER_CODE_VIEW_CODE_ERROR_1", "error 1"},
            {"APP_IN_STORE_ENTER_TRANSFER_CODE_VIEW_CODE_ERROR_2", "error 2"},
            {"APP_IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_1", "empty"},
            {"APP_IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_2", "no address"},
            {"APP_IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_3", "terms"},
            {"APP_IN_STORE_EMAIL_CONFIGURATION_SUCCESS_TITLE", "Sent"},
            {"APP_IN_STORE_EMAIL_CONFIGURATION_SUCCESS_CAPTION", "{0} {1}: {2}"},
            {"APP_IN_STORE_EMAIL_CONFIGURATION_SUCCESS_CAPTION_2", "model {0}"},
            {"APP_MESSAGE_BOX_OK", "OK"},
        });
        enter = std::make_shared<EnterTransferCodeMediator>();
        email = std::make_shared<EmailConfigurationMediator>();
        result = std::make_shared<EmailConfigurationSuccessMediator>();
        // The list names the base type so that pointers to three different mediator classes can be
        // walked in one loop.
        for (const auto& mediator : std::initializer_list<std::shared_ptr<Mvc::Mediator>>{enter, email, result}) {
            facade->RegisterMediator(mediator);
        }
        // The recorder needs the facade, so it sits in an optional and is made here rather than
        // together with the fixture object.
        notes.emplace(*facade);
    }

    void TearDown() override
    {
        // The recorder goes first, while the facade it was built on still exists; the shared
        // teardown comes last.
        notes.reset();
        for (const char* name : {EnterTransferCodeMediator::NAME, EmailConfigurationMediator::NAME,
                                 EmailConfigurationSuccessMediator::NAME}) {
            facade->RemoveMediator(name);
        }
        enter.reset();
        email.reset();
        result.reset();
        SharedFixture::TearDown();
    }

    // Asks the label's own object. A null label counts as not shown, so a check that an error is
    // hidden says nothing about whether the label exists.
    static bool Shown(const UI::Text* aText) { return aText && aText->GetGameObject()->IsActiveSelf(); }

    LocalizationProxy* texts = nullptr;
    std::shared_ptr<EnterTransferCodeMediator> enter;
    std::shared_ptr<EmailConfigurationMediator> email;
    std::shared_ptr<EmailConfigurationSuccessMediator> result;
    std::optional<NotificationRecorder> notes;
};

TEST_F(HandoverPopupsTest, TheCodeIsCheckedForItsLengthOnlyAndSentAsTyped)
{
    facade->SendNotification(Bikeloft::ViewNotes::SHOW_ENTER_TRANSFER_CODE_POPUP);
    Step(2);
    EnterTransferCodeBehavior* view = enter->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Title->GetText(), "Enter transfer code");
    EXPECT_TRUE(view->TransferCode->IsFocused());
    EXPECT_FALSE(Shown(view->TransferCodeError.Get()));

    struct Case {
        const char* Code;
        const char* Error;
    };
    // A code needs a length of four, counted in UTF-16 units: the four-byte sign takes two, so the
    // sign and "a" make 3 and are refused, while two signs make 4 and pass. Counting bytes would
    // give 5 and 8, counting code points 2 and 2. The blank in " ab1" counts as well.
    for (const Case& c : {Case{"", "error 1"}, Case{"ab1", "error 2"},
                          Case{"\xf0\x9f\x8f\x8d"
                               "a",
                               "error 2"},
                          Case{"\xf0\x9f\x8f\x8d\xf0\x9f\x8f\x8d", ""}, Case{" ab1", ""}, Case{"ab12", ""}}) {
        // Cleared for each case, since an accepted code expects exactly one recorded request.
        notes->Clear();
        view->TransferCode->SetText(c.Code);
        enter->OnClickHandler("transfer");
        if (*c.Error) {
            EXPECT_TRUE(Shown(view->TransferCodeError.Get())) << c.Code;
            EXPECT_EQ(view->TransferCodeError->GetText(), c.Error) << c.Code;
            EXPECT_FALSE(notes->Has("Bikeloft.RequestBikeOfTransferCode")) << c.Code;
        } else {
            EXPECT_FALSE(Shown(view->TransferCodeError.Get())) << c.Code;
            // The recorded line is the note's name, a bar and its body, so " ab1" must arrive with
            // its leading blank.
            EXPECT_EQ(notes->GetLines("Bikeloft.RequestBikeOfTransferCode"),
                      std::vector<std::string>{std::string("Bikeloft.RequestBikeOfTransferCode|") + c.Code});
        }
        EXPECT_TRUE(enter->IsActive) << "the popup stays open";
    }

    // The keyboard's return key submits while the popup is shown; a state
    // update closes it, after which return does nothing.
    notes->Clear();
    // The field still holds "ab12" from the last case, so the return key sends that code once.
    facade->SendNotification(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED);
    EXPECT_EQ(notes->Count("Bikeloft.RequestBikeOfTransferCode"), 1);
    facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                             std::make_shared<Bikeloft::AppStateVO>("Bikeloft", "default"));
    StepSeconds(1.0);
    EXPECT_FALSE(enter->IsActive);
    EXPECT_EQ(enter->GetView(), nullptr);
    facade->SendNotification(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED);
    // The recorder was not cleared after the first return, so 1 means that the second one added
    // nothing.
    EXPECT_EQ(notes->Count("Bikeloft.RequestBikeOfTransferCode"), 1);
}

TEST_F(HandoverPopupsTest, AnEmptyFormShowsEachFieldsErrorAndSendsNothing)
{
    facade->SendNotification(Bikeloft::ViewNotes::SHOW_EMAIL_CONFIGURATION_POPUP);
    Step(2);
    EmailConfigurationBehavior* view = email->GetView();
    ASSERT_NE(view, nullptr);
    for (UI::Text* error : {view->FirstNameError.Get(), view->LastNameError.Get(), view->EmailAddressError.Get(),
                            view->TermsAndConditionsError.Get()}) {
        // Shown would report a missing label as hidden, so null is ruled out first.
        ASSERT_NE(error, nullptr);
        EXPECT_FALSE(Shown(error));
    }
    EXPECT_FALSE(view->TermsAndConditionsCheckbox->IsOn());

    // Submits the untouched form; one pass marks the four fields together instead of stopping at
    // the first.
    facade->SendNotification(BikeloftNotes::INPUT_KEYBOARD_RETURN_PRESSED);
    EXPECT_EQ(view->FirstNameError->GetText(), "empty");
    EXPECT_EQ(view->LastNameError->GetText(), "empty");
    EXPECT_EQ(view->EmailAddressError->GetText(), "empty");
    EXPECT_EQ(view->TermsAndConditionsError->GetText(), "terms");
    EXPECT_TRUE(Shown(view->TermsAndConditionsError.Get()));

    // Corrected fields lose their errors, a wrong address gets its own.
    view->FirstName->SetText("Ada");
    view->LastName->SetText("Rider");
    // Has an @ but is still refused, with the address error rather than the one for an empty
    // field.
    view->EmailAddress->SetText("ada@example");
    view->TermsAndConditionsCheckbox->SetIsOn(true);
    email->OnClickHandler("send");
    EXPECT_FALSE(Shown(view->FirstNameError.Get()));
    EXPECT_FALSE(Shown(view->TermsAndConditionsError.Get()));
    EXPECT_TRUE(Shown(view->EmailAddressError.Get()));
    EXPECT_EQ(view->EmailAddressError->GetText(), "no address");
    EXPECT_FALSE(notes->Has("CoreNotes.LoadingStart"));
    EXPECT_TRUE(email->IsActive);

    // The dump shows the errors, and of the customer's entries only that they are there.
    const nlohmann::json dump = HandoverReport::Describe(*facade)["emailConfiguration"];
    // A field without an error is null in this list, so the place of an entry tells which field it
    // belongs to; the address is third.
    EXPECT_EQ(dump["errors"], (nlohmann::json{nullptr, nullptr, "no address", nullptr}));
    EXPECT_EQ(dump["filled"], (nlohmann::json{true, true, true, true}));
    EXPECT_EQ(dump.dump().find("Ada"), std::string::npos) << dump.dump();
    EXPECT_TRUE(HandoverReport::Describe(*facade)["enterTransferCode"].is_null());
}

TEST_F(HandoverPopupsTest, TheResultPopupSaysSentOrStoredAndOkClosesLikeClose)
{
    auto made = [](Error aType, bool aTemporary) {
        auto params = std::make_shared<EmailConfigurationSuccessParams>();
        params->FirstName = "Ada";
        params->LastName = "Rider";
        params->BikeModel = "Vintaro 900";
        params->IsTemporaryAccount = aTemporary;
        params->ErrorType = aType;
        return params;
    };
    struct Case {
        std::shared_ptr<EmailConfigurationSuccessParams> Result;
        const char* Title;
        const char* Caption;
    };
    // On success the flag picks the caption: a temporary account fills "{0} {1}: {2}" with both
    // names and the model, another one fills "model {0}" with the model alone. UNKNOWN_ERROR with
    // the flag set reads the same as SERVER_ERROR without it. A null result still gets the title
    // "Sent".
    for (const Case& c : {
             Case{nullptr, "Sent", ""},
             Case{made(Error::SUCCESS, true), "Sent", "Ada Rider: Vintaro 900"},
             Case{made(Error::SUCCESS, false), "Sent", "model Vintaro 900"},
             Case{made(Error::NO_CONNECTION, false), "Configuration stored",
                  "Currently there is no internet connection available we will retry in a minute."},
             Case{made(Error::SERVER_ERROR, false), "Configuration stored",
                  "Currently the server is not responding we will retry in a minute."},
             Case{made(Error::UNKNOWN_ERROR, true), "Configuration stored",
                  "Currently the server is not responding we will retry in a minute."},
         }) {
        // The title "Configuration stored" and its captions are not among the texts that SetUp
        // registers, so they do not come from those keys.
        const auto shown = EmailConfigurationSuccessMediator::TextsFor(c.Result.get(), *texts);
        EXPECT_EQ(shown.Title, c.Title);
        EXPECT_EQ(shown.Caption, c.Caption);
    }

    for (const char* button : {"ok", "close"}) {
        // The popup is opened anew for each button, which also shows that it can open again after
        // a close.
        facade->SendNotification(Bikeloft::ViewNotes::SHOW_EMAIL_CONFIGURATION_SUCCESS_POPUP,
                                 made(Error::SUCCESS, false));
        Step(2);
        EmailConfigurationSuccessBehavior* view = result->GetView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Title->GetText(), "Sent");
        EXPECT_EQ(view->Caption->GetText(), "model Vintaro 900");
        // A button name the popup does not know leaves it open.
        result->OnClickHandler("other");
        EXPECT_TRUE(result->IsActive);
        result->OnClickHandler(button);
        StepSeconds(1.0);
        EXPECT_FALSE(result->IsActive) << button;
        EXPECT_EQ(result->GetView(), nullptr) << button;
    }
}

} // namespace

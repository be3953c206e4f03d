/*
 * Checks what the bike overview's dealer buttons and the contact form's submit do while nobody is
 * signed in. The fixture registers the service proxy, the localized texts and a current
 * configuration with a dealer; each test adds a user profile proxy and the mediator it drives. A
 * recorder then collects the notifications, from which the tests read the message boxes and
 * confirm that no loading or saving was started.
 */
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/browsing/BikeOverviewMediator.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/dealer/ContactYourDealerMediator.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "tests/src/shared/SharedFixture.h"
#include "tests/support/NotificationRecorder.h"

namespace {

using Bikeloft::AppStateVO;
using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

// The dealer buttons and forms with nobody signed in: a box says so, and
// nothing is sent, saved or left waiting under the loading indicator.
class DealerSignInTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        AddApplicationProxy();
        // Each key has a text of its own, so the body of a box tells which key it was built from.
        AddLocalization({{"APP_CONTACT_DEALER_NOT_LOGGED_IN", "Sign in to contact a dealer"},
                         {"APP_BIKE_OVERVIEW_TRANSFER_CODE_NOT_LOGGED_IN", "Sign in for a transfer code"},
                         {"APP_CONTACT_DEALER_INTERNATIONAL_SETTING", "No dealers in the international setting"},
                         {"APP_MESSAGE_BOX_LOGIN", "Sign in"},
                         {"APP_MESSAGE_BOX_CANCEL", "Cancel"}});
        facade->RegisterProxy(WebApiProxy::Instance());
        auto configurator = std::make_shared<ConfiguratorProxy>();
        facade->RegisterProxy(configurator);
        auto config = std::make_shared<ModelConfigVO>();
        // The current configuration has an id and a dealer, so neither of these is missing when a
        // button is clicked.
        config->Id = 42;
        config->DealerInfo.VicinityId = "AB-5071";
        configurator->SetCurrentConfig(config);
    }

    void TearDown() override
    {
        // The proxy leaves the facade while the facade is still there, then the shared instance is
        // reset so that its state does not carry over into the next test.
        facade->RemoveProxy(WebApiProxy::NAME);
        WebApiProxy::ResetInstance();
        SharedFixture::TearDown();
    }

    // Picks the message boxes out of everything recorded, in the order sent, so a size of one
    // means that exactly one box was shown.
    static std::vector<std::shared_ptr<MessageBoxParams>> Boxes(const NotificationRecorder& aRecorder)
    {
        std::vector<std::shared_ptr<MessageBoxParams>> boxes;
        for (const Mvc::Notification& note : aRecorder.GetNotifications()) {
            if (note.GetName() == "MessageBoxNotes.ShowMessageBox") {
                boxes.push_back(note.GetBody().Record<MessageBoxParams>());
            }
        }
        return boxes;
    }

    static void ExpectSignInBox(const MessageBoxParams& aBox, const char* aBody = "Sign in to contact a dealer")
    {
        EXPECT_EQ(aBox.Body, aBody);
        EXPECT_EQ(aBox.Mode, Buttons::BUTTONS_YES_NO);
        // The fatal checks protect the dereferences and lookups after them. They leave only this
        // helper, so the calling test carries on after a failure here.
        ASSERT_TRUE(aBox.ButtonLabels);
        EXPECT_EQ(aBox.ButtonLabels->at(Buttons::BUTTONS_YES), "Sign in");
        EXPECT_EQ(aBox.ButtonLabels->at(Buttons::BUTTONS_NO), "Cancel");
        ASSERT_TRUE(aBox.ResultNotification);
        ASSERT_EQ(aBox.ResultNotification->count(MessageBoxBehavior::RESULT_YES), 1u);
        // The box carries the notification for its yes result with it, and that is how the "Sign
        // in" button leads to the login.
        EXPECT_EQ(aBox.ResultNotification->at(MessageBoxBehavior::RESULT_YES).Name, "Bikeloft.LoginStart");
    }
};

TEST_F(DealerSignInTest, TheOverviewButtonsShowTheirSignInBoxAndStartNothing)
{
    facade->RegisterProxy(std::make_shared<UserProfileProxy>());
    auto overview = std::make_shared<Bikeloft::BikeOverviewMediator>();
    facade->RegisterMediator(overview);
    struct Case {
        const char* Button;
        const char* Body;
        std::uint32_t Mode;
    };
    // Without a publication's country the international setting has no
    // dealers to find, whoever asks.
    for (const Case& c : {Case{"find_dealer", "No dealers in the international setting", Buttons::BUTTONS_OK},
                          Case{"contact_your_dealer", "Sign in to contact a dealer", Buttons::BUTTONS_YES_NO},
                          Case{"generate_transfer_code", "Sign in for a transfer code", Buttons::BUTTONS_YES_NO}}) {
        SCOPED_TRACE(c.Button);
        // A new recorder for each button keeps the boxes of an earlier click out of this count.
        NotificationRecorder recorder(*facade);
        overview->OnClickHandler(c.Button);
        const auto boxes = Boxes(recorder);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->Body, c.Body);
        EXPECT_EQ(boxes[0]->Mode, c.Mode);
        // The box with only an OK button offers no login, so its labels and result notification
        // are not looked at.
        if (c.Mode == Buttons::BUTTONS_YES_NO) {
            ExpectSignInBox(*boxes[0], c.Body);
        }
        // These would show that the click went on to load, save, set a way back or open the
        // transfer code popup despite the box.
        for (const char* never : {"CoreNotes.LoadingStart", "Bikeloft.ConfigRequestSave",
                                  "Bikeloft.ContactADealerBackStateSet", "ViewNotes.GenerateTransferCodePopup"}) {
            EXPECT_FALSE(recorder.Has(never)) << never;
        }
    }
    facade->RemoveMediator(Bikeloft::BikeOverviewMediator::NAME);
}

TEST_F(DealerSignInTest, ContactYourDealerSubmitAsksForASignInBeforeTheIndicatorOpens)
{
    facade->RegisterProxy(std::make_shared<UserProfileProxy>());
    auto mediator = std::make_shared<Bikeloft::ContactYourDealerMediator>();
    facade->RegisterMediator(mediator);
    auto dealer = std::make_shared<ContactADealerData>(-1, "AB-5071", "Motorrad Isartor", "Street 9", "", 0.0f);
    // The dealer is sent before the state that opens the form, and two steps let the mediator
    // become active. The fatal check on IsActive matters because submit is meant to be tried on an
    // open form.
    facade->SendNotification(BikeloftNotes::CONTACT_YOUR_DEALER_SET_DATA, dealer);
    mediator->HandleApplicationStateUpdated(std::make_shared<AppStateVO>("Configurator", "ContactYourDealer"));
    Step(2);
    ASSERT_TRUE(mediator->IsActive);

    // Recording starts only now, so whatever was sent while the form opened cannot be mistaken for
    // a result of submit.
    NotificationRecorder recorder(*facade);
    mediator->OnClickHandler("submit");
    const auto boxes = Boxes(recorder);
    ASSERT_EQ(boxes.size(), 1u);
    ExpectSignInBox(*boxes[0]);
    EXPECT_FALSE(recorder.Has("CoreNotes.LoadingStart"));
    EXPECT_FALSE(recorder.Has("CoreNotes.LoadingProgressInfo"));
    facade->RemoveMediator(Bikeloft::ContactYourDealerMediator::NAME);
}

} // namespace

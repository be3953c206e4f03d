/*
 * Runs the garage screen's mediator against the real proxies and a local service, and checks what
 * it asks of the rest of the application. Actions enter as click names, message box answers or
 * toggles on the view; outcomes are read from recorded notifications, the stored configurations
 * and the view's list of pending changes. The setup registers the mediator and gives it a segment,
 * which is enough for clicks, while tests that need the view also have to call Enter().
 */
#include "tests/src/garage/GarageTestSupport.h"

#include "src/shell/model/AppStateVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/startup/ComponentTypes.h"
#include "src/garage/GarageViewMediator.h"
#include "src/garage/components/DealerGarageViewBehavior.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "tests/support/NotificationRecorder.h"

namespace GarageTest {
namespace {

// The garage screen's mediator on the services' proxies and the stand-ins.
class GarageScreenTest : public GarageTest {
protected:
    void SetUp() override
    {
        GarageTest::SetUp();
        ComponentTypes::RegisterAll();
        _screen = std::make_shared<GarageViewMediator>();
        _facade->RegisterMediator(_screen);
        _screen->SetCurrentSegment(_facade->Retrieve<ProductDataProxy>()->GetSegmentByEnum(Segments::VINTARO));
        // A fatal failure here makes googletest skip the test body, so the tests can rely on a
        // segment.
        ASSERT_TRUE(_screen->GetCurrentSegment());
    }

    // Announces the garage state and lets a few frames pass, after which the view can be fetched
    // from the mediator.
    void Enter()
    {
        _facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                  std::make_shared<Bikeloft::AppStateVO>("Bikeloft", "default"));
        Frames(3);
    }

    std::shared_ptr<GarageViewMediator> _screen;
};

TEST_F(GarageScreenTest, AddNewBikeAsksAGuestWithABikeToSignInAndLetsOthersChooseABike)
{
    struct Case {
        const char* What;
        int Stored;
        bool SignedIn;
        const char* Box;
    };
    // The cases share one fixture and nothing is undone between them, so their order counts: the
    // empty segment has to come before the first stored bike, and both guests before the sign-in.
    const std::vector<Case> cases = {
        {"guest, empty segment", 0, false, nullptr},
        {"guest with a bike", 1, false, "second_bike_not_logged_in"},
        {"signed in with a bike", 1, true, nullptr},
    };
    for (const Case& entry : cases) {
        if (entry.Stored > 0) {
            Store(Segments::VINTARO, 0);
        }
        if (entry.SignedIn) {
            SignIn();
        }
        // Created after storing and signing in, so it holds only what the click sends.
        NotificationRecorder recorder(*_facade);
        _screen->OnClickHandler("add_new_bike");
        std::shared_ptr<MessageBoxParams> box;
        for (const Mvc::Notification& note : recorder.GetNotifications()) {
            if (note.GetName() == std::string("MessageBoxNotes.ShowMessageBox")) {
                box = note.GetBody().Record<MessageBoxParams>();
            }
        }
        if (entry.Box) {
            ASSERT_TRUE(box) << entry.What;
            EXPECT_EQ(box->ID, entry.Box) << entry.What;
            ASSERT_TRUE(box->ButtonLabels) << entry.What;
            // The box's NO button carries the OK text, so for the user the plain way out reads as
            // a confirmation, while the code still gets RESULT_NO.
            EXPECT_EQ(box->ButtonLabels->at(MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_NO),
                      _facade->Retrieve<LocalizationProxy>()->GetText("MESSAGE_BOX_OK", "NA"));
            EXPECT_FALSE(recorder.Has("Bikeloft.RequestApplicationStateChange")) << entry.What;
            // YES signs in; any other answer does nothing.
            _screen->OnMessageBoxResult(entry.Box, MessageBoxBehavior::RESULT_NO);
            EXPECT_FALSE(recorder.Has("Bikeloft.LoginStart"));
            _screen->OnMessageBoxResult(entry.Box, MessageBoxBehavior::RESULT_YES);
            EXPECT_TRUE(recorder.Has("Bikeloft.LoginStart"));
        } else {
            EXPECT_FALSE(box) << entry.What;
            const std::vector<std::string> changes = recorder.GetLines("Bikeloft.RequestApplicationStateChange");
            ASSERT_EQ(changes.size(), 1u) << entry.What;
            EXPECT_NE(changes.front().find("BikeSelect"), std::string::npos) << changes.front();
        }
    }
}

// Favourites reach the device only together with the service: without a
// session nothing is committed, and a refused request puts the stored flag back.
TEST_F(GarageScreenTest, DealerFavouritesAreCommittedOnlyOnceStoredAndSent)
{
    Store(Segments::VINTARO, 0, 7001);
    Store(Segments::VINTARO, 1, 7002);
    // Set before Enter(), because the user type decides which view the screen builds.
    _proxy->userType = WebApiProxy::USER_TYPE::TYPE_DEALER;
    Enter();
    DealerGarageViewBehavior* view = _screen->GetDealerGarageView();
    ASSERT_NE(view, nullptr) << "the dealer template";
    ASSERT_EQ(view->GetDealerConfigs().size(), 2u);
    view->OnFavoriteToggled(0);
    _screen->OnClickHandler("update_favourites");
    std::vector<int> indices;
    std::vector<bool> values;
    view->GetChangedFavouriteConfigs(indices, values);
    EXPECT_EQ(indices, (std::vector<int>{0})) << "nothing was stored or sent: still to commit";
    EXPECT_FALSE(Slot(Segments::VINTARO, 0)->IsFavorite);

    SignIn();
    // Set again after the sign-in, so the second commit runs as a dealer whatever the sign-in made
    // of the type.
    _proxy->userType = WebApiProxy::USER_TYPE::TYPE_DEALER;
    Service().FailPath("/api/bikeconfigurations", ServiceStub::FailMode::ServerError);
    // The view is not toggled again: the change to slot 0 left over from the first attempt is what
    // gets committed now.
    _screen->OnClickHandler("update_favourites");
    view->GetChangedFavouriteConfigs(indices, values);
    EXPECT_TRUE(indices.empty()) << "stored and sent";
    // Storing happens within the click and the answer arrives in a later frame, so the flag can be
    // seen set before the refusal takes it back.
    EXPECT_TRUE(Slot(Segments::VINTARO, 0)->IsFavorite);
    // The refusal comes back on the main thread: the stored flag returns and
    // the lists show it.
    ASSERT_TRUE(StepUntil([&] { return !Slot(Segments::VINTARO, 0)->IsFavorite; }, std::chrono::seconds(20)));
    Frames(2);
    // Fetched anew, since the mediator may have replaced the view while the lists were refreshed.
    view = _screen->GetDealerGarageView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetDealerConfigs()[0].IsFavourite);
}

} // namespace
} // namespace GarageTest

/*
 * Sends loading notifications through the facade to a registered mediator and checks the indicator
 * view it opens under the UI root: its text, its place above other views, its cancel button and
 * its closing. The tests do not open or close the view themselves; they send a notification and
 * then look at the scene. A closed view leaves the scene only with the next frame, so they step
 * before they expect it to be gone. Texts for the localisation are added before the first
 * notification that needs them.
 */
#include "SharedFixture.h"

#include "platform/engine/Transform.h"
#include "platform/mvc/Notification.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/NotificationParams.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/loading/LoadProgressBehavior.h"
#include "src/shared/loading/LoaderIndicatorMediator.h"
#include "src/shared/messagebox/MessageBoxMediator.h"

namespace SharedTest {
namespace {

constexpr const char* kView = "UI/ProgressLoaderInfoView";
constexpr const char* kText = "UI/ProgressLoaderInfoView/Panel/Text";

class LoaderIndicatorTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        mediator = std::make_shared<LoaderIndicatorMediator>();
        facade->RegisterMediator(mediator);
    }

    // Sends one progress report. With aShow false the same notification closes the indicator,
    // whatever the progress.
    void Progress(const std::string& aType, int aProgress, bool aShow = true)
    {
        facade->SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                                 std::make_shared<LoadingProgressVO>(aShow, aType, aProgress));
    }

    std::shared_ptr<LoaderIndicatorMediator> mediator;
};

TEST_F(LoaderIndicatorTest, TheLongLoadsShowTheLocalisedTextWithThePercentage)
{
    AddLocalization({{"APP_LOADING_INDICATOR_FEEDS", "Updating the catalogue\n{0}% done"},
                     {"APP_LOADING_INDICATOR_UPDATING_ASSETS", "Fetching bikes: {0}%"},
                     {"APP_LOADING_INDICATOR_GARAGE", "Garage {0}% ready"}});
    struct Case {
        const char* type;
        int progress;
        const char* shown;
    };
    // The number replaces {0} in the localised text. A progress of -1 means that no percentage is
    // known: the last case shows the waiting text instead of the garage text, although that one is
    // localised.
    const Case cases[] = {
        {LoadingProgressVO::FEED, 40, "Updating the catalogue\n40% done"},
        {LoadingProgressVO::ASSETS, 75, "Fetching bikes: 75%"},
        {LoadingProgressVO::GARAGE, 5, "Garage 5% ready"},
        {LoadingProgressVO::GARAGE, -1, "Please wait..."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.type) + " " + std::to_string(test.progress));
        Progress(test.type, test.progress);
        ASSERT_TRUE(ActiveAt(kView));
        EXPECT_EQ(TextAt(kText), test.shown);
        Step();
        // Checked again after a frame, since the text has to survive the first update of the new
        // view.
        EXPECT_EQ(TextAt(kText), test.shown);
        // Closing after each case makes the next one open a new view.
        facade->SendNotification(CoreNotes::LOADING_FINISH);
        Step();
        EXPECT_EQ(Find(kView), nullptr);
    }
}

TEST_F(LoaderIndicatorTest, WithoutTextsTheFallbacksShowAndOtherTypesAskToWait)
{
    // Only the waiting text is localised, so the other types have to show their built-in English
    // texts.
    AddLocalization({{"APP_IN_STORE_LOADING_INDICATOR_PLEASE_WAIT", "One moment..."}});
    struct Case {
        const char* type;
        const char* shown;
    };
    // An unknown type is no error: it gets the same waiting text as GENERAL.
    const Case cases[] = {
        {LoadingProgressVO::FEED, "Hold on, updating information.\n12% done..."},
        {LoadingProgressVO::ASSETS, "Updating assets.\n12% done..."},
        {LoadingProgressVO::INTERNET, "Checking Internet connection..."},
        {LoadingProgressVO::GPS, "Trying to find GPS location..."},
        {LoadingProgressVO::GENERAL, "One moment..."},
        {"somethingElse", "One moment..."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type);
        // The indicator stays open from case to case, so each report also has to replace the
        // previous text.
        Progress(test.type, 12);
        EXPECT_EQ(TextAt(kText), test.shown);
    }
}

TEST_F(LoaderIndicatorTest, StartShowsTheIndicatorAboveEveryViewAndTheFirstFinishClosesIt)
{
    AddApplicationProxy();
    // A message box is opened first, so that there is another view for the indicator to cover.
    facade->RegisterMediator(std::make_shared<MessageBoxMediator>());
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = "Open first";
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);

    facade->SendNotification(CoreNotes::LOADING_START, "first");
    // The second start, though forced, reuses the open view; the count below finds a single one.
    facade->SendNotification(CoreNotes::LOADING_START_FORCED, "second");
    Engine::GameObject* view = Find(kView);
    ASSERT_NE(view, nullptr);
    Engine::Transform* ui = Find("UI")->GetTransform();
    // Later siblings are drawn over earlier ones, so the last place means on top.
    EXPECT_EQ(view->GetTransform()->GetSiblingIndex(), ui->GetChildCount() - 1);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<LoadProgressBehavior>().size(), 1u);
    EXPECT_TRUE(ActiveAt(std::string(kView) + "/Panel/Icon"));
    StepSeconds(0.3);
    EXPECT_TRUE(ActiveAt(kView));

    // Starts are not counted: two have been sent, yet one finish closes the indicator. The
    // mediator lets go of the view at once, while its object stays until the next frame.
    facade->SendNotification(CoreNotes::LOADING_FINISH, "first");
    EXPECT_EQ(mediator->GetProgressView(), nullptr);
    Step();
    EXPECT_EQ(Find(kView), nullptr);
    // A second finish on the closed indicator changes nothing.
    facade->SendNotification(CoreNotes::LOADING_FINISH, "second");
    Step();
    EXPECT_EQ(Find(kView), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LoaderIndicatorTest, AReportWithShowOffClosesItAndEachOpeningStartsWithoutTheOldText)
{
    Progress(LoadingProgressVO::FEED, 50);
    EXPECT_NE(Find(kView), nullptr);
    Progress(LoadingProgressVO::FEED, 100, false);
    Step();
    EXPECT_EQ(Find(kView), nullptr);
    facade->SendNotification(CoreNotes::LOADING_START);
    Step();
    // The 50 percent text of the earlier opening must not come back; a start without a report
    // shows an empty text.
    EXPECT_EQ(TextAt(kText), "");
}

// A wait the user may give up (a sign-in in the browser): the open
// indicator offers a cancel that sends its notification once and goes; a
// withdrawn offer or a closed indicator sends nothing.
TEST_F(LoaderIndicatorTest, ACancelOfferShowsAButtonThatSendsItsNotificationOnce)
{
    const std::string button = std::string(kView) + "/Panel/CancelButton";
    AddLocalization({{"APP_MESSAGEBOX_CANCEL", "Abbrechen"}});
    int cancels = 0;
    // Listens to everything sent through the facade and counts only the offered notification.
    facade->AddSendListener(
        [&cancels](const Mvc::Notification& aNote) { cancels += aNote.GetName() == "Test.Cancel" ? 1 : 0; });
    auto offer = std::make_shared<NotificationParams>("Test.Cancel");

    // Nothing to offer it on while the indicator is closed.
    facade->SendNotification(CoreNotes::LOADING_CANCEL_OFFER, offer);
    EXPECT_EQ(Find(kView), nullptr);

    facade->SendNotification(CoreNotes::LOADING_START, "login");
    Step();
    // The offer made while the indicator was closed was dropped, not stored, so this opening shows
    // no button.
    EXPECT_FALSE(ActiveAt(button)) << "no cancel unless offered";
    facade->SendNotification(CoreNotes::LOADING_CANCEL_OFFER, offer);
    Step();
    ASSERT_TRUE(ActiveAt(button));
    EXPECT_EQ(TextAt(button + "/Label"), "Abbrechen");
    ASSERT_TRUE(driver->Click(button)) << driver->GetLastError();
    Step();
    EXPECT_EQ(cancels, 1);
    // The click uses up the offer but leaves the indicator open, so the next offer needs no new
    // start.
    EXPECT_FALSE(ActiveAt(button));

    // Withdrawn: the button goes and nothing is sent.
    facade->SendNotification(CoreNotes::LOADING_CANCEL_OFFER, offer);
    // A null pointer in place of the parameters withdraws the offer.
    facade->SendNotification(CoreNotes::LOADING_CANCEL_OFFER, std::shared_ptr<NotificationParams>());
    Step();
    EXPECT_FALSE(ActiveAt(button));
    EXPECT_FALSE(mediator->GetProgressView()->IsCancelOffered());

    // The offer ends with the indicator.
    facade->SendNotification(CoreNotes::LOADING_CANCEL_OFFER, offer);
    // Finishing with an offer still open discards it: the next opening has no button, and the
    // count stays at 1 because closing is not a cancel.
    facade->SendNotification(CoreNotes::LOADING_FINISH, "login");
    Step();
    facade->SendNotification(CoreNotes::LOADING_START, "other");
    Step();
    EXPECT_FALSE(ActiveAt(button));
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace SharedTest

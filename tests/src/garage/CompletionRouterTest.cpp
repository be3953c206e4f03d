/*
 * Checks what follows once a save or delete of a configuration reports SAVE_STATUS_COMPLETE: the
 * action decides which states, popups and updates are requested, and a failed garage or share save
 * is first queued for another try. The tests up to the last one send that notification themselves
 * with prepared parameters, let a few frames pass and compare what was recorded. The last one goes
 * through the proxy and a service that answers with errors.
 */
#include "tests/src/garage/GarageTestSupport.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/StoreFailedApiParams.h"
#include "src/utilities/logging/AppLogger.h"

namespace GarageTest {
namespace {

// Only these names take part in the comparison, so a notification that is not listed here can be
// sent without the routing test noticing. One that gets added to the routing has to be added here
// too.
const std::vector<std::string> ROUTED = {
    "Bikeloft.StoreFailedApiRequest",       "CoreNotes.LoadingFinish",
    "CoreNotes.LoadingProgressInfo",        "Bikeloft.RequestApplicationStateChange",
    "Bikeloft.ConfigRequestSaveComplete",   "ViewNotes.ShowEmailConfigurationPopup",
    "ViewNotes.SendEmailConfigurationBack", "ViewNotes.GenerateTransferCodePopup",
    "Bikeloft.APIForceConfigUpdate",        "Bikeloft.APIConfigsUpdated",
    "Bikeloft.GarageUpdateScreenshots",     "Bikeloft.ConfigDeleteCompleted"};

class CompletionRouterTest : public GarageTest {
protected:
    // Reports a finished action without running one. The parameters are returned so that a test
    // can compare the queued failure with the configuration that went in.
    std::shared_ptr<SaveConfigurationParams> Complete(Action aAction, bool aSuccess)
    {
        auto params =
            std::make_shared<SaveConfigurationParams>(NewConfig(), Segments::VINTARO, nullptr, nullptr, aAction);
        params->SaveSuccessful = aSuccess;
        params->ErrorMessage = aSuccess ? "" : "the upload could not start";
        _facade->SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, params);
        // The completion is handled in routines that run over the following frames, so the
        // notifications are not all there right after the send.
        Frames(4);
        return params;
    }

    // Gives the first state requested as "State/SubState", or an empty string when no change was
    // requested, which is how the table of cases marks such actions.
    std::string StateRequested() const
    {
        const auto notes = _notes->GetNotifications();
        for (const auto& note : notes) {
            if (note.GetName() == "Bikeloft.RequestApplicationStateChange") {
                const auto state = note.GetBody().Record<Bikeloft::AppStateVO>();
                return state->State + "/" + state->SubState;
            }
        }
        return "";
    }
};

// Every action, succeeded and failed: the notifications of its completion in
// the order sent; a failed garage or share save goes to the offline queue one
// routine before its completion, the others are routed as if they succeeded.
TEST_F(CompletionRouterTest, EachActionIsRoutedInOrderWhetherOrNotItSucceeded)
{
    const std::vector<std::string> finished = {"CoreNotes.LoadingFinish", "CoreNotes.LoadingProgressInfo"};
    // The first list is taken by value, so appending to it leaves finished as it is for the next
    // row.
    const auto with = [](std::vector<std::string> aFirst, const std::vector<std::string>& aThen) {
        aFirst.insert(aFirst.end(), aThen.begin(), aThen.end());
        return aFirst;
    };
    struct Case {
        Action action;
        std::vector<std::string> notes;
        const char* state;
    };
    // The saves start with the two notifications that end the loading indicator, whereas the
    // deletes start with APIConfigsUpdated. The order inside a row counts, because the recorded
    // list is compared as a whole.
    const Case cases[] = {
        {Action::SAVE_CONFIG_FOR_GARAGE,
         with(finished, {"Bikeloft.RequestApplicationStateChange", "Bikeloft.ConfigRequestSaveComplete"}),
         "Bikeloft/default"},
        {Action::SAVE_CONFIG_FOR_SHARE, with(finished, {"Bikeloft.RequestApplicationStateChange"}),
         "PhotoStudio/default"},
        {Action::SAVE_CONFIG_FOR_MAIL,
         with(finished, {"ViewNotes.ShowEmailConfigurationPopup", "Bikeloft.APIForceConfigUpdate"}), ""},
        {Action::SAVE_CONFIG_FOR_MAIL_BACK, with(finished, {"ViewNotes.SendEmailConfigurationBack"}), ""},
        {Action::SAVE_CONFIG_FOR_TRANSFER_CODE,
         with(finished, {"ViewNotes.GenerateTransferCodePopup", "Bikeloft.APIForceConfigUpdate"}), ""},
        {Action::SAVE_CONFIG_FOR_CONTACT_A_DEALER, with(finished, {"Bikeloft.RequestApplicationStateChange"}),
         "Configurator/ContactADealer"},
        {Action::DELETE_CONFIG_FROM_BIKE_OVERVIEW,
         {"Bikeloft.APIConfigsUpdated", "Bikeloft.RequestApplicationStateChange"},
         "Bikeloft/default"},
        // Every garage picture again: the session opens and closes the indicator (no bike on the device).
        {Action::DELETE_CONFIG_FROM_GARAGE,
         {"Bikeloft.APIConfigsUpdated", "Bikeloft.GarageUpdateScreenshots", "CoreNotes.LoadingProgressInfo",
          "CoreNotes.LoadingProgressInfo", "CoreNotes.LoadingFinish"},
         ""},
        {Action::DELETE_CONFIG_FROM_GARAGE_MORE_LIST,
         {"Bikeloft.APIConfigsUpdated", "Bikeloft.ConfigDeleteCompleted"},
         ""},
    };
    for (const Case& test : cases) {
        for (const bool success : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(test.action)) + (success ? " succeeded" : " failed"));
            // Nine actions with two outcomes make 18 completions on one recorder, so it is emptied
            // before each of them.
            _notes->Clear();
            Complete(test.action, success);
            std::vector<std::string> expected = test.notes;
            const bool queued = !success && (test.action == Action::SAVE_CONFIG_FOR_GARAGE ||
                                             test.action == Action::SAVE_CONFIG_FOR_SHARE);
            if (queued) {
                // The queue entry comes ahead of everything else. A failed garage save therefore
                // gives five names: StoreFailedApiRequest, the two for the indicator, the state
                // change and ConfigRequestSaveComplete.
                expected.insert(expected.begin(), "Bikeloft.StoreFailedApiRequest");
            }
            EXPECT_EQ(Sent(ROUTED), expected);
            EXPECT_EQ(StateRequested(), test.state);
        }
    }
}

// A save for sharing names its own slot to the photo studio, not the one a
// bike overview announced earlier, and back from the studio returns to the
// configurator.
TEST_F(CompletionRouterTest, ASaveForSharingAnnouncesItsSlotAndTheWayBackToThePhotoStudio)
{
    // Slot 1 stands for the earlier announcement and slot 5 for the saved configuration, so a 1
    // further down would mean that the old slot was used.
    _facade->SendNotification(BikeloftNotes::PHOTO_MODE_BIKE_SET, 1);
    auto config = NewConfig();
    config->index = 5;
    // Cleared after the first announcement, which would otherwise be recorded as a second
    // PhotoModeBikeSet.
    _notes->Clear();
    auto params = std::make_shared<SaveConfigurationParams>(config, Segments::VINTARO, nullptr, nullptr,
                                                            Action::SAVE_CONFIG_FOR_SHARE);
    params->SaveSuccessful = true;
    _facade->SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, params);
    Frames(4);
    // The slot and the way back go out before the state change, so both are known by the time the
    // photo studio is asked for.
    EXPECT_EQ(
        Sent({"Bikeloft.PhotoModeBikeSet", "Bikeloft.PhotoModeBackStateSet", "Bikeloft.RequestApplicationStateChange"}),
        (std::vector<std::string>{"Bikeloft.PhotoModeBikeSet", "Bikeloft.PhotoModeBackStateSet",
                                  "Bikeloft.RequestApplicationStateChange"}));
    for (const auto& note : _notes->GetNotifications()) {
        if (note.GetName() == "Bikeloft.PhotoModeBikeSet") {
            // A body that holds no int gives null here, and the fatal check stops before the
            // dereference.
            ASSERT_TRUE(note.GetBody().As<int>());
            EXPECT_EQ(*note.GetBody().As<int>(), 5);
        } else if (note.GetName() == "Bikeloft.PhotoModeBackStateSet") {
            const auto back = note.GetBody().Record<Bikeloft::AppStateVO>();
            ASSERT_TRUE(back);
            EXPECT_EQ(back->State + "/" + back->SubState, "Configurator/default");
        }
    }
}

TEST_F(CompletionRouterTest, TheQueuedFailureCarriesTheConfigurationAndItsError)
{
    const auto params = Complete(Action::SAVE_CONFIG_FOR_SHARE, false);
    const auto lines = _notes->GetNotifications();
    const auto stored = std::find_if(lines.begin(), lines.end(), [](const Mvc::Notification& aNote) {
        return aNote.GetName() == "Bikeloft.StoreFailedApiRequest";
    });
    // Fatal, because the iterator is dereferenced right after it.
    ASSERT_NE(stored, lines.end());
    const auto failed = stored->GetBody().Record<StoreFailedApiParams>();
    // Shared pointers compare by address: the queue has to refer to the very configuration whose
    // save failed, not to an equal one.
    EXPECT_EQ(failed->Config, params->ModelConfigVO);
    EXPECT_EQ(failed->ErrorMessage, "the upload could not start");
    EXPECT_EQ(failed->ErrorType, APIService::DOWNLOAD_ERROR_TYPE::NO_CONNECTION);
    EXPECT_EQ(failed->Type, OfflineStorageProxy::OfflineStorageType::SAVE_CONFIGURATION);
}

// Two failures before the routines run: both reach the queue.
TEST_F(CompletionRouterTest, TwoFailuresInOneFrameAreBothQueued)
{
    for (int i = 0; i < 2; ++i) {
        auto params = std::make_shared<SaveConfigurationParams>(NewConfig(), Segments::VINTARO, nullptr, nullptr,
                                                                Action::SAVE_CONFIG_FOR_GARAGE);
        // No frame passes between the two sends, so the second failure arrives while the first
        // still waits for its routine. Keeping just one pending failure would lose the first or
        // queue the second twice.
        _facade->SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, params);
    }
    Frames(4);
    std::vector<std::shared_ptr<ModelConfigVO>> queued;
    for (const auto& note : _notes->GetNotifications()) {
        if (note.GetName() == "Bikeloft.StoreFailedApiRequest") {
            queued.push_back(note.GetBody().Record<StoreFailedApiParams>()->Config);
        }
    }
    ASSERT_EQ(queued.size(), 2u);
    // Two entries alone would not be enough, as both could refer to the same configuration.
    EXPECT_NE(queued[0], queued[1]);
}

TEST_F(CompletionRouterTest, TheGarageDeleteAsksForEveryPictureAgain)
{
    Complete(Action::DELETE_CONFIG_FROM_GARAGE, true);
    // Only the bodies are looked at here; that both notifications are sent, and in which order, is
    // part of the routing cases above.
    for (const auto& note : _notes->GetNotifications()) {
        if (note.GetName() == "Bikeloft.GarageUpdateScreenshots") {
            const auto params = note.GetBody().Record<UpdateGarageParams>();
            EXPECT_TRUE(params->ForceReload);
            EXPECT_EQ(params->RequestSource, UpdateGarageParams::GarageUpdateSource::SOURCE_GARAGE);
        }
        if (note.GetName() == "Bikeloft.APIConfigsUpdated") {
            EXPECT_TRUE(note.GetBody().IsNone()) << "a delete's update carries no body";
        }
    }
}

// A failed upload end to end, with errors thrown as in debug builds: the
// service answers 500, the save is kept locally and queued for a retry
// before the garage is shown; a failed delete is routed as well.
TEST_F(CompletionRouterTest, AFailedUploadOrDeleteIsStillCompletedAndAFailedSaveQueued)
{
    SignIn();
    // The setting applies to the whole process, so its old value is kept and put back once the
    // upload and the delete are done.
    const bool throwing = AppLogger::GetThrowErrors();
    AppLogger::SetThrowErrors(true);
    // The path keeps failing for the rest of the test, so the delete further down runs into the
    // same error as the upload.
    Service().FailPath("/api/bikeconfigurations", ServiceStub::FailMode::ServerError);
    _notes->Clear();
    const auto params = Save(NewConfig());
    EXPECT_FALSE(params->SaveSuccessful);
    // The failed upload does not cost the user the configuration: slot 0 is filled in the local
    // profile.
    EXPECT_TRUE(Profile()->IsConfiguration(0, Segments::VINTARO));
    const auto sent = Sent({"Bikeloft.StoreFailedApiRequest", "Bikeloft.RequestApplicationStateChange"});
    EXPECT_EQ(sent,
              (std::vector<std::string>{"Bikeloft.StoreFailedApiRequest", "Bikeloft.RequestApplicationStateChange"}));

    // Slot 1 is used because slot 0 already holds the configuration whose upload failed.
    Store(Segments::VINTARO, 1, 4711);
    _notes->Clear();
    // No configuration is passed along: the slot and segment given to deleteBikeConfiguration say
    // what to delete, and the action in the parameters decides how the completion is routed.
    auto remove = std::make_shared<SaveConfigurationParams>(nullptr, Segments::VINTARO, nullptr, nullptr,
                                                            Action::DELETE_CONFIG_FROM_GARAGE);
    remove->DeleteConfig = true;
    _proxy->deleteBikeConfiguration(1, Segments::VINTARO, remove);
    // The wait ends on the notification of either garage delete action, so a wrongly routed
    // completion does not use up the 20 seconds; the count of GarageUpdateScreenshots below then
    // tells which of them came.
    StepUntil(
        [this] {
            return _notes->Count("Bikeloft.ConfigDeleteCompleted") + _notes->Count("Bikeloft.GarageUpdateScreenshots") >
                   0;
        },
        std::chrono::seconds(20));
    AppLogger::SetThrowErrors(throwing);
    EXPECT_FALSE(remove->SaveSuccessful);
    EXPECT_EQ(_notes->Count("Bikeloft.GarageUpdateScreenshots"), 1);
    EXPECT_TRUE(Profile()->IsConfiguration(1, Segments::VINTARO)) << "kept while the service has it";
}

} // namespace
} // namespace GarageTest

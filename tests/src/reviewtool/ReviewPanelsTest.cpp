/*
 * Drives the review screens of the running tool by clicks on object paths and by notifications,
 * and checks what is on screen together with what the stub service receives. SetUp signs in and
 * keeps the fetched sessions; Open selects one by id and waits for its bike. Sessions and items
 * are shared with the tool, so a test can read a new verdict directly from the item after a click.
 * Posts are answered later, so WaitForPosts comes before the stub's requests are counted. Recorder
 * and stub accumulate until cleared, so expected counts depend on the last reset.
 */
#include "tests/src/reviewtool/ReviewToolFixture.h"

#include "src/startup/ComponentTypes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/reviewtool/commands/UpdateSessionItemConfigurationCommand.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/records/SessionItemStatus.h"
#include "src/reviewtool/records/SessionItemStatusDataVO.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/reviewtool/scene/ReviewToolScene.h"
#include "src/reviewtool/state/AppStateVO.h"
#include "src/reviewtool/records/SessionStatus.h"
#include "src/reviewtool/views/ReviewToolComponents.h"
#include "src/reviewtool/views/SessionItemBehaviour.h"
#include "src/reviewtool/views/SessionItemFeedbackViewBehavior.h"
#include "src/reviewtool/views/SessionItemFeedbackViewMediator.h"
#include "src/reviewtool/views/SessionItemFinishPanelMediator.h"
#include "src/reviewtool/views/SessionItemStatusPanelMediator.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "tools/contentstub/ContentStub.h"

#include "src/assets/preload/SegmentScenePreloader.h"

#include "platform/content/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/engine/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Base64.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace ReviewTesting;
using Notes = BikeloftReviewToolNotes;
using ReviewTool::ViewNotes;
using Result = MessageBoxBehavior;

// The whole tool on a 1280x720 screen with the source tree's views and the
// built demo bundles, its client signed in as the lead artist.
class ReviewPanelsTest : public ReviewScreenTest {
protected:
    ReviewPanelsTest() : ReviewScreenTest(true) {}

    void SetUp() override
    {
        ReviewScreenTest::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so its outcome is asked for
        // here before going on with a half-built tool.
        ASSERT_FALSE(HasFatalFailure());
        StartToolWithContent();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunUntil("login"));
        _client = _facade->Retrieve<ReviewManagementProxy>();
        // Signs in on the client itself, without the login form, once the tool waits in "login";
        // the run below then carries it on to "running".
        SignInNow(*_client, "lead@bikeloft.com", "lead-pass");
        ASSERT_TRUE(_client->IsSignedIn());
        ASSERT_TRUE(RunUntil("running", 6000)) << StateNow();
        _sessions = FetchNow(*_client);
        // Drops the requests of start-up and fetching, so that a test counts its own from zero.
        _stub.ResetRequests();
    }

    // Returns null for an id that was not fetched, and then selects nothing. The recorder is
    // cleared last, so notifications of the selection and the load do not show up in a test's
    // counts.
    std::shared_ptr<Session> Open(const std::string& aId)
    {
        std::shared_ptr<Session> found;
        for (const auto& session : _sessions)
            if (session->_id == aId)
                found = session;
        if (!found)
            return nullptr;
        _facade->SendNotification(Notes::REQUEST_SELECT_SESSION, found);
        UI::UiDriver::StepFrames(3);
        WaitForBike();
        _recorder->Clear();
        return found;
    }

    // A failed click ends this helper only; the calling test runs on and may report follow-up
    // failures. The two frames let the screen react before the caller looks at it.
    void Click(const std::string& aPath)
    {
        ASSERT_TRUE(_driver->Click(aPath)) << _driver->GetLastError();
        UI::UiDriver::StepFrames(2);
    }

    // The current item's bike is in (or could not be).
    void WaitForBike()
    {
        // Waits for growth, not for presence, because loads of earlier items may still be
        // recorded: after two loads and one failure the loop ends at four. The count starts at the
        // call, so call this right after the selection that starts a load.
        const int before = _recorder->Count(ModelNotes::MODEL_LOADED) + _recorder->Count(ModelNotes::MODEL_LOAD_FAILED);
        // Running out of rounds is not reported here; it shows in whatever the caller expects
        // next.
        for (int i = 0; i < 3000; ++i) {
            if (_recorder->Count(ModelNotes::MODEL_LOADED) + _recorder->Count(ModelNotes::MODEL_LOAD_FAILED) > before)
                break;
            UI::UiDriver::StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        UI::UiDriver::StepFrames(2);
    }

    // Frames go on while requests are out, so the tool keeps running as the answers arrive. With
    // nothing in flight it returns at once, which lets a test use it before claiming that nothing
    // was posted.
    void WaitForPosts()
    {
        for (int i = 0; i < 20000 && _client->GetRequestsInFlight() > 0; ++i) {
            UI::UiDriver::StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Matches the whole path, unlike the shorter forms given to FailPath and HoldPath. The result
    // is a copy, so it has to be asked for again after a further post.
    std::vector<ReviewStub::RecordedRequest> Requests(const std::string& aPath) const
    {
        std::vector<ReviewStub::RecordedRequest> found;
        for (const auto& request : _stub.GetRequests())
            if (request.Path == aPath)
                found.push_back(request);
        return found;
    }

    // The last message box asked for; answering it is what the box does on a click.
    std::shared_ptr<MessageBoxParams> LastBox() const
    {
        // Each match replaces the one before, so the newest box remains; null means that none was
        // asked for since the recorder was last cleared.
        std::shared_ptr<MessageBoxParams> box;
        for (const auto& note : _recorder->GetNotifications())
            if (note.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX)
                box = note.GetBody().Record<MessageBoxParams>();
        return box;
    }

    // A click on aPath once its button takes taps: a message box fades in by
    // the clock, so a slow build takes more frames.
    void ClickWhenItTakesTaps(const std::string& aPath)
    {
        // Looks the button up on each call, since the box may not exist yet. A missing object, an
        // object without a button and a button that is not interactable all count as not ready.
        const auto takesTaps = [&aPath] {
            Engine::GameObject* button = Engine::GameObject::Find(aPath);
            UI::Button* found = button ? button->GetComponent<UI::Button>() : nullptr;
            return found && found->IsInteractable();
        };
        // Bounded by time, not by frames. After 20 seconds the click is tried regardless, so that
        // the driver's own error ends up in the failure.
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !takesTaps() && std::chrono::steady_clock::now() < until;) {
            UI::UiDriver::StepFrames(1);
        }
        Click(aPath);
    }

    // A click on a button of the message box on screen ("YesButton", "NoButton").
    void Answer(const std::string& aButton)
    {
        ClickWhenItTakesTaps("UI/MessageBoxView/BackPanel/TopSection/ButtonArea/" + aButton);
        // Gives the box time to act on the answer and leave the screen, since the next click is
        // often aimed at something it covered.
        UI::UiDriver::StepFrames(30);
    }

    // Null stands for a closed dialog. Submit and Cancel close it, so ask again after such a click
    // and do not keep the pointer.
    ReviewTool::SessionItemFeedbackViewBehavior* Feedback() const
    {
        auto* mediator = _facade->RetrieveMediator<ReviewTool::SessionItemFeedbackViewMediator>(
            ReviewTool::SessionItemFeedbackViewMediator::NAME);
        return mediator ? mediator->GetView() : nullptr;
    }

    static std::string TextAt(const std::string& aPath)
    {
        Engine::GameObject* object = Engine::GameObject::Find(aPath);
        UI::Text* text = object ? object->GetComponent<UI::Text>() : nullptr;
        // The marker carries the path, so a failed comparison tells a missing label from one with
        // the wrong text.
        return text ? text->GetText() : "<none at " + aPath + ">";
    }

    // Rejects the current item and types the comment into the dialog that opens.
    void RejectWith(const std::string& aComment)
    {
        // The click alone adds an entry to the item's status list, before anything is submitted;
        // leaving the dialog without submit takes it out again.
        Click("UI/SessionItemStatusPanel/Buttons/RejectButton");
        UI::UiDriver::StepFrames(2);
        ASSERT_NE(Feedback(), nullptr) << "a rejection asks for a comment";
        // An empty comment leaves the field untouched, which is how tests reach the question about
        // an empty comment.
        if (!aComment.empty()) {
            ASSERT_TRUE(_driver->Type("UI/SessionItemFeedbackView/Panel/InputComment", aComment))
                << _driver->GetLastError();
        }
    }

    // Borrowed from the facade, which the fixture keeps for the length of the test.
    ReviewManagementProxy* _client = nullptr;
    // The very objects handed to the tool on selection: a change made here before Open shows up on
    // screen, and verdicts given on screen show up here.
    std::vector<std::shared_ptr<Session>> _sessions;
};

TEST_F(ReviewPanelsTest, ARejectionIsPostedWithItsCommentAndAFullSizePictureAnApprovalWithoutOne)
{
    const auto session = Open("s-tie");
    ASSERT_NE(session, nullptr);
    const auto item = session->sessionItems.front();
    RejectWith("Seat too high");
    // Only the entry just made: no history to walk.
    EXPECT_FALSE(Feedback()->NavigatonArea->IsActiveSelf());
    EXPECT_EQ(Feedback()->CounterText->GetText(), "1/1");
    EXPECT_EQ(TextAt("UI/SessionItemFeedbackView/Panel/Reviewer"), "Lena Lead");
    Click("UI/SessionItemFeedbackView/Panel/SubmitButton");
    // The dialog closes on submit and does not wait for the service's answer, so this is checked
    // ahead of WaitForPosts.
    EXPECT_EQ(Feedback(), nullptr);
    WaitForPosts();

    auto created = Requests("/api/sessionitemstatus/create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].Body.value("siid", ""), item->_id);
    EXPECT_EQ(created[0].Body.value("status", ""), "internal rejected");
    EXPECT_EQ(created[0].Body.value("comment", ""), "Seat too high");
    ASSERT_EQ(created[0].Files.size(), 1u);
    EXPECT_NE(created[0].Files[0].Name.find(".jpg"), std::string::npos) << created[0].Files[0].Name;
    // The screen is 1280x720, so a picture of 1920x1080 cannot be a plain copy of it; it has the
    // same 16:9 shape at one and a half times the size.
    EXPECT_EQ(created[0].Files[0].Width, 1920);
    EXPECT_EQ(created[0].Files[0].Height, 1080);
    EXPECT_EQ(item->status.back()->comment, "Seat too high");

    // Without this reset the rejection's post would still be listed and the approval would make
    // the count two.
    _stub.ResetRequests();
    Click("UI/SessionItemStatusPanel/Buttons/ApproveButton");
    EXPECT_EQ(Feedback(), nullptr) << "an approval asks for nothing";
    WaitForPosts();
    created = Requests("/api/sessionitemstatus/create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].Body.value("status", ""), "internal approved");
    EXPECT_TRUE(created[0].Files.empty());
}

TEST_F(ReviewPanelsTest, AFailedPostKeepsTheEntryWithItsComment)
{
    // Only the posting of verdicts fails; it has to be set before the submit, which sends at once.
    _stub.FailPath("sessionitemstatus/create", ReviewStub::FailMode::ServerError);
    const auto session = Open("s-tie");
    const auto item = session->sessionItems.front();
    RejectWith("Mirror scratched");
    Click("UI/SessionItemFeedbackView/Panel/SubmitButton");
    WaitForPosts();
    EXPECT_EQ(Requests("/api/sessionitemstatus/create").size(), 1u);
    EXPECT_EQ(_recorder->Count(Notes::REVIEW_MANAGER_APIERROR), 1);
    // A failed post must not cost the reviewer the verdict: the entry stays in the list and can be
    // sent again.
    ASSERT_EQ(item->status.size(), 1u);
    EXPECT_EQ(item->status.back()->comment, "Mirror scratched");
    EXPECT_EQ(_recorder->Count(ViewNotes::SESSION_ITEM_STATUS_WITHDRAWN), 0) << "it was submitted";

    // The row says the verdict is not saved and shows no verdict colour.
    const std::string row = "UI/SessionItemListPanel/List/ItemsScroll/ItemsContainer/SessionItem-" + item->_id;
    Engine::GameObject* rowObject = Engine::GameObject::Find(row);
    ASSERT_NE(rowObject, nullptr) << row;
    auto* shown = rowObject->GetComponent<ReviewTool::SessionItemBehaviour>();
    ASSERT_NE(shown, nullptr);
    // A long title ends in an ellipsis where the row is too narrow.
    EXPECT_EQ(shown->SessionItemText->GetText().rfind("Not saved: " + item->title.substr(0, 8), 0), 0u)
        << shown->SessionItemText->GetText();
    EXPECT_EQ(shown->StatusIcon->GetColor(), ReviewTool::SessionItemBehaviour::NOT_SAVED_COLOUR);
    EXPECT_FALSE(_client->GetCurrentSessionFinished());

    // Retry posts it again once the service is back.
    const auto box = LastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ID, "SessionItemStatusRetry");
    EXPECT_NE(box->Body.find(item->title), std::string::npos) << box->Body;
    // The service has to work again before the answer is given, because Yes sends the entry anew.
    _stub.FailPath("sessionitemstatus/create", ReviewStub::FailMode::None);
    Answer("YesButton");
    WaitForPosts();
    UI::UiDriver::StepFrames(1);
    // The stub was not reset, so index 0 is the failed post and index 1 the retry, which must
    // carry the same comment.
    const auto posted = Requests("/api/sessionitemstatus/create");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].Body.value("comment", ""), "Mirror scratched");
    EXPECT_EQ(item->status.back()->postState, SessionItemStatusVO::PostState::Stored);
    // The row was looked up before the retry, so this also asks that the existing row is updated
    // and not replaced by a new one.
    EXPECT_EQ(shown->SessionItemText->GetText(), item->title);
    // Taken from the status text, so the expectation follows the palette instead of repeating a
    // colour value.
    const glm::vec4 rejected = SessionStatus::getStatusColor("internal rejected");
    EXPECT_EQ(shown->StatusIcon->GetColor(), Render::Color(rejected));
}

// A row says what of its item the catalogue lacks; the fixtures' own colours are the catalogue's.
TEST_F(ReviewPanelsTest, ARowNamesAnUnknownColourOrPart)
{
    std::shared_ptr<Session> tie;
    for (const auto& session : _sessions)
        if (session->_id == "s-tie")
            tie = session;
    ASSERT_NE(tie, nullptr);
    // A colour word, as the service's older sessions wrote them.
    tie->sessionItems[1]->data->configuration->modelColor = "red";
    // The colour stands in two places of the item, and both get the word before Open builds the
    // rows from them.
    tie->sessionItems[1]->data->metadata->colorcode = "red";
    Open("s-tie");
    // Finds the row by item id on each call and gives null when the list has no such row.
    const auto row = [](const std::string& aId) {
        Engine::GameObject* object =
            Engine::GameObject::Find("UI/SessionItemListPanel/List/ItemsScroll/ItemsContainer/SessionItem-" + aId);
        return object ? object->GetComponent<ReviewTool::SessionItemBehaviour>() : nullptr;
    };
    ASSERT_NE(row("i-cr500"), nullptr);
    using Row = ReviewTool::SessionItemBehaviour;
    // Each label is marked on its own: this row has an unknown part but a known colour, so only
    // the part text takes the warning colour. The next row is the other way round, and its unknown
    // word is shown with a question mark as "red?".
    EXPECT_EQ(row("i-cr500")->PartText->GetText(), "unknown part");
    EXPECT_EQ(row("i-cr500")->PartText->GetColor(), Row::UNKNOWN_COLOUR);
    EXPECT_EQ(row("i-cr500")->ColorText->GetText(), "WHT") << "a colour the model has";
    EXPECT_NE(row("i-cr500")->ColorText->GetColor(), Row::UNKNOWN_COLOUR);
    EXPECT_EQ(row("i-cr1000")->ColorText->GetText(), "red?");
    EXPECT_EQ(row("i-cr1000")->ColorText->GetColor(), Row::UNKNOWN_COLOUR);
    EXPECT_EQ(row("i-cr1000")->ModelText->GetText(), "2024-CR1000");

    auto* catalogue = _facade->Retrieve<ProductDataProxy>();
    ASSERT_NE(catalogue, nullptr);
    for (const auto& session : _sessions) {
        // Marks the gaps directly, without opening a session, so the sessions that are not on
        // screen are checked as well.
        ReviewTool::UpdateSessionItemConfigurationCommand::MarkCatalogueGaps(*catalogue, *session);
        for (const auto& item : session->sessionItems) {
            // The item id decides what is expected: i-cr1000 lacks its colour and no part, i-cr500
            // lacks one part and no colour, and the others lack nothing.
            EXPECT_EQ(item->missing.colour, item->_id == "i-cr1000") << item->_id;
            EXPECT_FALSE(item->missing.model) << item->_id;
            // Only the retired part of the tie session is unknown.
            EXPECT_EQ(item->missing.parts.size(), item->_id == "i-cr500" ? 1u : 0u) << item->_id;
        }
    }
}

// A finish the service does not take leaves the session open, says so, and
// the button works again.
TEST_F(ReviewPanelsTest, AFailedFinishSaysSoAndTheButtonStaysUsable)
{
    const auto session = Open("s-final");
    // Looked up again for each check, because the panel may be gone or rebuilt by then; null
    // covers both a missing panel and a missing button.
    const auto finishButton = [] {
        Engine::GameObject* button = Engine::GameObject::Find("UI/SessionItemFinishPanel/FinishButton");
        return button ? button->GetComponent<UI::Button>() : nullptr;
    };
    ASSERT_NE(finishButton(), nullptr);
    // The finish is held at the service until the test lets it fail; the
    // client waits for it as long as that takes in a slow build.
    _client->SetTimeouts(std::chrono::seconds(60), std::chrono::seconds(60));
    // Holding the request keeps the time between click and answer open for as long as the checks
    // need. The failure set next is what the service answers once the path is released.
    _stub.HoldPath("session/finish");
    _stub.FailPath("session/finish", ReviewStub::FailMode::ServerError);
    Click("UI/SessionItemFinishPanel/FinishButton");
    // Clicked without the extra frames of Answer, since the loop below steps on until the request
    // has arrived.
    ClickWhenItTakesTaps("UI/MessageBoxView/BackPanel/TopSection/ButtonArea/YesButton");
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         _stub.GetHeldCount("session/finish") == 0 && std::chrono::steady_clock::now() < until;) {
        UI::UiDriver::StepFrames(1);
    }
    ASSERT_EQ(_stub.GetHeldCount("session/finish"), 1) << "the finish reached the service and waits there";
    ASSERT_NE(finishButton(), nullptr) << "the panel stays while the service answers";
    // While the answer is out the button takes no taps, so a second click cannot send a second
    // finish.
    EXPECT_FALSE(finishButton()->IsInteractable());
    // Cleared while the request is held, so that the box found afterwards is the one about the
    // failure and not the question answered before it.
    _recorder->Clear();
    _stub.ReleasePath("session/finish");
    WaitForPosts();
    UI::UiDriver::StepFrames(2);
    EXPECT_EQ(StateNow(), "running/review");
    const auto box = LastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ID, "SessionItemFinishFailed");
    EXPECT_NE(box->Body.find("could not be concluded"), std::string::npos) << box->Body;
    ASSERT_NE(finishButton(), nullptr);
    EXPECT_TRUE(finishButton()->IsInteractable());
    // The failure box must go first, as the next click is aimed at the panel below it.
    Answer("OKButton");

    _stub.FailPath("session/finish", ReviewStub::FailMode::None);
    Click("UI/SessionItemFinishPanel/FinishButton");
    Answer("YesButton");
    WaitForPosts();
    UI::UiDriver::StepFrames(2);
    EXPECT_EQ(StateNow(), "running/sessions");
    // The stub was not reset in between, so the failed finish and the accepted one add up to two.
    EXPECT_EQ(Requests("/api/session/finish/s-final").size(), 2u) << "the hung one got no answer";
}

TEST_F(ReviewPanelsTest, AReviewerStoresTheExternalForms)
{
    // Takes the place of the lead's sign-in from SetUp. The same click on Reject that stores
    // "internal rejected" for the lead now has to store "external rejected".
    SignInNow(*_client, "reviewer@bikeloft.com", "reviewer-pass");
    const auto session = Open("s-tie");
    RejectWith("Too loud");
    Click("UI/SessionItemFeedbackView/Panel/SubmitButton");
    WaitForPosts();
    const auto created = Requests("/api/sessionitemstatus/create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].Body.value("status", ""), "external rejected");
}

TEST_F(ReviewPanelsTest, AVerdictLeftWithoutSubmitIsTakenBackAndAnOlderEntryStays)
{
    const auto session = Open("s-tie");
    const auto item = session->sessionItems[1];
    // Open makes the first item current, so the second one is selected here and its own bike
    // waited for.
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, item);
    WaitForBike();
    ASSERT_EQ(item->status.size(), 1u) << "the fixture's older entry";

    // Cancel.
    RejectWith("never sent");
    // The older entry and the unsent one make two; Cancel brings the list back to one and
    // announces the withdrawal once.
    EXPECT_EQ(item->status.size(), 2u);
    Click("UI/SessionItemFeedbackView/Panel/CancelButton");
    EXPECT_EQ(Feedback(), nullptr);
    EXPECT_EQ(item->status.size(), 1u);
    EXPECT_EQ(_recorder->Count(ViewNotes::SESSION_ITEM_STATUS_WITHDRAWN), 1);

    // The empty-comment box: No keeps the dialog, Close leaves without submit.
    RejectWith("");
    Click("UI/SessionItemFeedbackView/Panel/SubmitButton");
    auto box = LastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ID, "SessionItemFeedbackView");
    EXPECT_EQ(box->Body, "The comment section is empty.\nDo you want to continue?");
    Answer("NoButton");
    EXPECT_NE(Feedback(), nullptr);
    EXPECT_EQ(item->status.size(), 2u);
    // An answer under another box's id must be ignored, even a Yes, or an unrelated box could
    // submit this dialog.
    box->Callback("another box", Result::RESULT_YES);
    EXPECT_NE(Feedback(), nullptr);
    Click("UI/SessionItemFeedbackView/Panel/SubmitButton");
    // Submit asks anew, so the box is fetched again; the earlier pointer belongs to a question
    // already answered.
    box = LastBox();
    // Close is given through the callback and not by a click, so the dialog goes while the box
    // itself is still on screen.
    box->Callback(box->ID, Result::RESULT_CLOSE);
    EXPECT_EQ(Feedback(), nullptr);
    EXPECT_EQ(item->status.size(), 1u);
    Answer("NoButton"); // the box on screen goes; its No changes nothing

    // Approve with changes, then the comments button's history cancelled:
    // the older entry keeps its comment and nothing is posted.
    Click("UI/SessionItemStatusPanel/Buttons/ApproveWithChangesButton");
    Click("UI/SessionItemFeedbackView/Panel/CancelButton");
    _facade->SendNotification(ViewNotes::SHOW_SESSION_FEEDBACK);
    UI::UiDriver::StepFrames(2);
    ASSERT_NE(Feedback(), nullptr);
    EXPECT_TRUE(Feedback()->NavigatonArea->IsActiveSelf());
    // The same button that withdraws a fresh verdict must leave a stored one alone: the list stays
    // at one entry.
    Click("UI/SessionItemFeedbackView/Panel/CancelButton");
    EXPECT_EQ(item->status.size(), 1u);
    EXPECT_EQ(item->status.front()->comment, "Looks internal viewed");
    // A post still on its way would arrive during this wait, so the empty list below is not just
    // an early look.
    WaitForPosts();
    EXPECT_TRUE(Requests("/api/sessionitemstatus/create").empty());

    // Yes posts the entry with an empty comment.
    RejectWith("");
    Click("UI/SessionItemFeedbackView/Panel/SubmitButton");
    Answer("YesButton");
    EXPECT_EQ(Feedback(), nullptr);
    WaitForPosts();
    const auto created = Requests("/api/sessionitemstatus/create");
    ASSERT_EQ(created.size(), 1u);
    // The fallback "x" differs from the expected empty text, so a body without any comment field
    // fails instead of passing by default.
    EXPECT_EQ(created[0].Body.value("comment", "x"), "");
    EXPECT_EQ(item->status.size(), 2u);
}

TEST_F(ReviewPanelsTest, TheFinishPanelComesWithTheLastVerdictAndConcludesAfterSubmit)
{
    const auto session = Open("s-tie");
    Engine::GameObject* panel = nullptr;
    // The panel comes and goes in this test, so it is found by path each time and null means that
    // it is not shown.
    const auto finishPanel = [] { return Engine::GameObject::Find("UI/SessionItemFinishPanel"); };
    EXPECT_EQ(finishPanel(), nullptr) << "no item has a verdict yet";
    Click("UI/SessionItemStatusPanel/Buttons/ApproveButton");
    EXPECT_EQ(finishPanel(), nullptr) << "one of two";

    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, session->sessionItems[1]);
    WaitForBike();
    // A rejection left without submit does not finish the session.
    RejectWith("x");
    // The unsent rejection already counts as the second item's verdict, so the panel appears while
    // the dialog is still open; Cancel must therefore take it away again.
    EXPECT_NE(finishPanel(), nullptr);
    Click("UI/SessionItemFeedbackView/Panel/CancelButton");
    UI::UiDriver::StepFrames(1);
    EXPECT_EQ(finishPanel(), nullptr) << "the verdict that finished it was taken back";

    Click("UI/SessionItemStatusPanel/Buttons/ApproveButton");
    // Looked up before the post is answered: the verdict on the client is enough to bring the
    // panel.
    panel = finishPanel();
    ASSERT_NE(panel, nullptr);
    // The post's answer shows the panel as well, hidden panels or not.
    WaitForPosts();
    // Hidden with the panels, back with them.
    _facade->SendNotification(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, false);
    UI::UiDriver::StepFrames(1);
    EXPECT_EQ(finishPanel(), nullptr);
    _facade->SendNotification(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, true);
    UI::UiDriver::StepFrames(1);
    ASSERT_NE(finishPanel(), nullptr);

    _recorder->Clear();
    Click("UI/SessionItemFinishPanel/FinishButton");
    auto box = LastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ID, "SessionItemFinish");
    EXPECT_EQ(box->Body, "Sure you want to conclude this review session?");
    // Fatal, because the labels are read through the optional in the lines below.
    ASSERT_TRUE(box->ButtonLabels.has_value());
    EXPECT_EQ(box->ButtonLabels->at(MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_NO), "Cancel");
    EXPECT_EQ(box->ButtonLabels->at(MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES), "Submit");
    // The labels change the wording only: the button that reads "Cancel" is still found as
    // NoButton.
    Answer("NoButton");
    EXPECT_NE(finishPanel(), nullptr);
    EXPECT_TRUE(Requests("/api/session/finish/s-tie").empty());

    Click("UI/SessionItemFinishPanel/FinishButton");
    Answer("YesButton");
    WaitForPosts();
    EXPECT_EQ(Requests("/api/session/finish/s-tie").size(), 1u);
    // An accepted finish leads back to the list of sessions, whereas a refused one stays in
    // "running/review".
    EXPECT_EQ(StateNow(), "running/sessions");
}

TEST_F(ReviewPanelsTest, AFinishedSessionShowsItsFinishPanelWithThePanels)
{
    Open("s-final");
    // No verdict is given here; opening the session has to be enough to bring the panel.
    EXPECT_NE(Engine::GameObject::Find("UI/SessionItemFinishPanel"), nullptr);
}

// Which segment scenes show their first root object.
std::vector<std::string> ShownScenes()
{
    std::vector<std::string> shown;
    // Index 0 is left out: with three scenes loaded, 1 and 2 are looked at.
    for (int i = 1; i < Engine::SceneManager::GetSceneCount(); ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        const auto roots = scene.GetRootGameObjects();
        // The first root stands for the whole scene. The order of the conditions matters, since
        // front() must not be called on an empty list; a scene without roots counts as not shown.
        if (!roots.empty() && roots.front() && roots.front()->IsActiveSelf())
            shown.push_back(scene.GetName());
    }
    return shown;
}

TEST_F(ReviewPanelsTest, EachItemShowsItsOwnShowroomAloneWithTheModelsPictures)
{
    const auto session = Open("s-range");
    ASSERT_NE(session, nullptr);
    // Ends quietly when the rounds run out, so the comparison after each call is what reports a
    // scene that did not come.
    const auto waitForScene = [](const std::string& aName) {
        for (int i = 0; i < 3000 && Engine::SceneManager::GetActiveScene().GetName() != aName; ++i) {
            UI::UiDriver::StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    waitForScene("Vintaro");
    EXPECT_EQ(ShownScenes(), std::vector<std::string>{"Vintaro"});

    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, session->sessionItems[1]);
    WaitForBike();
    // The bike being in does not settle the scene, so the active scene is waited for separately.
    waitForScene("Circuita");
    EXPECT_EQ(ShownScenes(), std::vector<std::string>{"Circuita"}) << "both scenes are loaded, one shows";
    const CachedSceneAssetVO& circuita = SegmentScenePreloader::GetSceneAssets().at("Circuita");
    // Checked fatally before the first material is read through it below.
    ASSERT_TRUE(circuita.SceneMaterials) << "captured on the first switch to the scene";
    ASSERT_FALSE(circuita.SceneMaterials->empty());
    // Compares with the cached texture itself: the screen must show the picture whose name carries
    // this item's model, cr1000.
    EXPECT_EQ((*circuita.SceneMaterials)[0]->GetTexture("_MainTex"), circuita.CachedTextures.at("bigscreen_cr1000"));

    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, session->sessionItems[2]);
    WaitForBike();
    waitForScene("Longhaul");
    EXPECT_EQ(ShownScenes(), std::vector<std::string>{"Longhaul"});
    const CachedSceneAssetVO& longhaul = SegmentScenePreloader::GetSceneAssets().at("Longhaul");
    // Index 3 is read next, so at least four materials are needed; a scene without captured
    // materials stops the test here too.
    ASSERT_TRUE(longhaul.SceneMaterials && longhaul.SceneMaterials->size() >= 4u);
    EXPECT_EQ((*longhaul.SceneMaterials)[3]->GetTexture("_MainTex"), longhaul.CachedTextures.at("lh_painting1_lh1400"))
        << "the first painting of the model in the first slot";

    // A scene loaded before switches back at once.
    _recorder->Clear();
    // No frame is stepped before the checks, so the switch must be complete when the notification
    // returns, and it must be announced exactly once.
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, session->sessionItems[0]);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Vintaro");
    EXPECT_EQ(ShownScenes(), std::vector<std::string>{"Vintaro"});
    EXPECT_EQ(_recorder->Count(Notes::SEGMENT_SCENE_CHANGED), 1);
}

// Screenshots of the history come from addresses the service names.
TEST_F(ReviewPanelsTest, OnlyASafeSmallScreenshotIsShownAndANewEntryStopsAnOldDownload)
{
    const auto session = Open("s-final");
    const auto item = session->sessionItems[1];
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, item);
    WaitForBike();
    _facade->SendNotification(ViewNotes::SHOW_SESSION_FEEDBACK);
    UI::UiDriver::StepFrames(2);
    // The dialog stays open for the rest of the test, so this one pointer serves for all the
    // entries put into it.
    ReviewTool::SessionItemFeedbackViewBehavior* view = Feedback();
    ASSERT_NE(view, nullptr);

    // An allowed address that sends the download on to one that is not.
    _stub.PutRedirect("moved.jpg", "http://localhost:" + std::to_string(_stub.Port()) + "/files/small.jpg");
    _stub.PutFile("small.jpg", ReviewStub::MakeJpeg(64, 36));
    _stub.PutFile("big.jpg", std::string(9u * 1024u * 1024u, 'x'));
    // The folder keeps its closing slash, because path and name are separate fields of an entry
    // that together make the address.
    const std::string files = _stub.BaseUrl() + "files/";
    struct Row {
        const char* what;
        std::string path;
        std::string name;
        const char* type;
        // The served picture is 64x36, so a shown one has width 64.
        int width; // 0: no picture
    };
    const Row rows[] = {
        {"a picture", files, "small.jpg", "screenshot", 64},
        {"no screenshot file", files, "small.jpg", "jpg", 0},
        {"an empty filePath", "", "small.jpg", "screenshot", 0},
        {"404", files, "missing.jpg", "screenshot", 0},
        {"http elsewhere", "http://localhost:" + std::to_string(_stub.Port()) + "/files/", "small.jpg", "screenshot",
         0},
        {"9 MB", files, "big.jpg", "screenshot", 0},
        {"a redirect elsewhere", files, "moved.jpg", "screenshot", 0},
    };
    for (const Row& row : rows) {
        // A fresh entry for each row, handed straight to the view; it is not added to the item's
        // own list.
        auto entry = std::make_shared<SessionItemStatusVO>("v-x", item->_id, "", nullptr, "internal rejected");
        entry->data = std::make_shared<SessionItemStatusDataVO>();
        entry->data->files = std::vector<SessionItemStatusFileVO>(1);
        entry->data->files->front().fileName = row.name;
        entry->data->files->front().filePath = row.path;
        entry->data->files->front().fileType = row.type;
        view->SetData(entry, 1, 1, false);
        for (int i = 0; i < 5000 && view->IsDownloading(); ++i) {
            UI::UiDriver::StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A missing sprite counts as width 0, so one comparison serves for the shown picture and
        // for the refused ones. It also catches a picture left over from the row before.
        const std::shared_ptr<Render::Sprite> sprite = view->FeedbackImage->GetSprite();
        EXPECT_EQ(sprite ? sprite->GetTexture()->GetWidth() : 0, row.width) << row.what;
        // Without a picture the image must be fully transparent and not an empty coloured area.
        EXPECT_EQ(view->FeedbackImage->GetColor().a, row.width ? 1.0f : 0.0f) << row.what;
    }
    // The localhost addresses carry the stub's own port, so a download from there would be
    // recorded under the same path. The first row accounts for one request; following the redirect
    // as well would make it two.
    int elsewhere = 0;
    for (const auto& request : _stub.GetRequests())
        elsewhere += request.Path == "/files/small.jpg";
    EXPECT_EQ(elsewhere, 1) << "only the safe address was asked";

    // A slow picture of one entry must not land on the next.
    _stub.PutFile("slow.jpg", ReviewStub::MakeJpeg(32, 18));
    // Held so that the order is certain: the old download is under way when the new entry comes,
    // and its answer arrives last.
    _stub.HoldPath("files/slow.jpg");
    auto slow = std::make_shared<SessionItemStatusVO>("v-s", item->_id, "", nullptr, "internal rejected");
    slow->data = std::make_shared<SessionItemStatusDataVO>();
    // The braces give the name, the type and the folder in that order, unlike the assignments by
    // field name above.
    slow->data->files = std::vector<SessionItemStatusFileVO>{{"slow.jpg", "screenshot", files, ""}};
    auto fast = std::make_shared<SessionItemStatusVO>("v-f", item->_id, "", nullptr, "internal rejected");
    fast->data = std::make_shared<SessionItemStatusDataVO>();
    fast->data->files = std::vector<SessionItemStatusFileVO>{{"small.jpg", "screenshot", files, ""}};
    view->SetData(slow, 1, 2, false);
    // Goes on only once the stub holds the request; replacing the entry earlier might stop the
    // download before it was sent.
    for (int i = 0; i < 5000 && _stub.GetHeldCount("files/slow.jpg") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The two pictures differ in width, 32 against 64, so the width at the end tells whose picture
    // is shown.
    view->SetData(fast, 2, 2, false);
    for (int i = 0; i < 5000 && view->IsDownloading(); ++i) {
        UI::UiDriver::StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Released after the newer picture is in, when a late one would replace it if it were still
    // accepted.
    _stub.ReleasePath("files/slow.jpg");
    // Nothing signals that a late picture was dropped, so it gets at least 200 ms, 100 rounds of 2
    // ms, to show up wrongly.
    for (int i = 0; i < 100; ++i) {
        UI::UiDriver::StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_NE(view->FeedbackImage->GetSprite(), nullptr);
    EXPECT_EQ(view->FeedbackImage->GetSprite()->GetTexture()->GetWidth(), 64);
}

TEST(ReviewStubFiles, PostedFilesAreDecodedAndOnlyAWholeJpegCountsAsAPicture)
{
    const std::string jpeg = ReviewStub::MakeJpeg(48, 27);
    ASSERT_FALSE(jpeg.empty());
    struct Row {
        const char* what;
        std::string base64;
        // The decoded size, not the length of the Base64 text, and it is kept even for data that
        // is no picture: "just some text" gives 14 bytes and width 0.
        std::size_t bytes;
        int width;
    };
    // The cut-off row keeps the first half of a real picture. Its beginning is intact, so this row
    // asks that an incomplete file is not taken for a picture on the strength of its start.
    const Row rows[] = {
        {"a picture", Text::Base64Encode(jpeg), jpeg.size(), 48},
        {"no Base64", "not*base64!", 0, 0},
        {"no picture", Text::Base64Encode("just some text"), 14, 0},
        {"a cut-off picture", Text::Base64Encode(jpeg.substr(0, jpeg.size() / 2)), jpeg.size() / 2, 0},
        {"nothing", "", 0, 0},
    };
    for (const Row& row : rows) {
        const ReviewStub::PostedFile file = ReviewStub::DecodeFile("a.jpg", "jpg", row.base64);
        EXPECT_EQ(file.Bytes, row.bytes) << row.what;
        EXPECT_EQ(file.Width, row.width) << row.what;
        // The generated picture is 48x27, so the height is 27 where a width is expected and 0
        // elsewhere.
        EXPECT_EQ(file.Height, row.width ? 27 : 0) << row.what;
    }
}

} // namespace

// The feedback dialog is modal from its first frame on: a tap beside its
// panel, on a row of the list or on a verdict button, reaches nothing, and
// the dump names its backing a blocker with the list under it.
TEST_F(ReviewPanelsTest, ATapBesideTheOpenFeedbackDialogReachesNothing)
{
    const auto session = Open("s-range");
    ASSERT_NE(session, nullptr);
    ASSERT_GE(session->sessionItems.size(), 3u);
    // Kept to compare identity later: after the taps the client must still hold this very item.
    const std::shared_ptr<SessionItem> current = _client->GetCurrentSessionItem();
    ASSERT_NE(current, nullptr);
    const std::string row =
        "UI/SessionItemListPanel/List/ItemsScroll/ItemsContainer/SessionItem-" + session->sessionItems[2]->_id;
    ASSERT_NE(UI::UiDriver::Find(row), nullptr) << "the list shows the session's rows";

    // Clicks through the driver and steps a single frame, where the Click helper would step two,
    // so the first taps fall into the dialog's earliest frames.
    ASSERT_TRUE(_driver->Click("UI/SessionItemStatusPanel/Buttons/RejectButton")) << _driver->GetLastError();
    UI::UiDriver::StepFrames(1);
    ASSERT_NE(Feedback(), nullptr);
    // Already includes the rejection that opened the dialog, so an approval getting through would
    // change the number.
    const std::size_t entries = current->status.size();
    const Engine::Rect panel = UI::UiDriver::ScreenRectOf(*UI::UiDriver::Find("UI/SessionItemFeedbackView/Panel"));
    const Engine::Rect rowRect = UI::UiDriver::ScreenRectOf(*UI::UiDriver::Find(row));
    // A point 20 pixels in from the row's left edge at half its height: a row starting at x = 40
    // is tapped at x = 60.
    const glm::vec2 besideRow{rowRect.x + 20.0f, rowRect.GetCenter().y};
    const glm::vec2 approve =
        UI::UiDriver::CenterOf(*UI::UiDriver::Find("UI/SessionItemStatusPanel/Buttons/ApproveButton"));
    // A point inside the panel would be caught by the panel itself and say nothing about the area
    // around it, so the layout is checked first.
    for (const glm::vec2& point : {besideRow, approve})
        ASSERT_FALSE(panel.Contains(point)) << point.x << "," << point.y;

    // The same taps run twice. The second pass starts after the 40 frames that end the first, so
    // the dialog is tried both while it appears and once it stands.
    for (const char* when : {"first frame", "faded in"}) {
        SCOPED_TRACE(when);
        for (const glm::vec2& point : {besideRow, approve}) {
            _driver->ClickAt(point);
            UI::UiDriver::StepFrames(2);
        }
        EXPECT_EQ(_client->GetCurrentSessionItem(), current);
        EXPECT_EQ(current->status.size(), entries);
        EXPECT_NE(Feedback(), nullptr);
        UI::UiDriver::StepFrames(40);
    }

    // Kept in a variable because the nodes found below point into this list.
    const std::vector<UI::UiDriver::Node> nodes = UI::UiDriver::Snapshot();
    const UI::UiDriver::Node* backing = UI::UiDriver::FindNode(nodes, "UI/SessionItemFeedbackView");
    ASSERT_NE(backing, nullptr);
    EXPECT_TRUE(backing->isBlocker);
    const UI::UiDriver::Node* rowNode = UI::UiDriver::FindNode(nodes, row);
    ASSERT_NE(rowNode, nullptr);
    // The row is still listed although it is covered, and it names the object that takes its taps.
    EXPECT_EQ(rowNode->blockedBy, "UI/SessionItemFeedbackView");
}

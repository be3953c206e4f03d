/*
 * Drives a ReviewManagementProxy against the HTTP stub _stub and checks a call from three sides:
 * the state the proxy reports, the notifications _recorder caught and the requests the stub
 * received. Service calls return before their answer is in, so the tests wait with SignInNow,
 * FetchNow, ValidateNow, Settle or WaitUntil before they look at a result. FailPath and HoldPath
 * choose, per request path, how the stub answers; a test that goes on after a failure sets the
 * path to another mode first. Counts are exact, so what a preparation step recorded has to be
 * cleared before the step under test.
 */
#include "tests/src/reviewtool/ReviewToolFixture.h"

#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/records/SessionStatus.h"
#include "src/reviewtool/records/UserVO.h"

#include <sys/stat.h>

namespace {

using namespace ReviewTesting;
using ReviewTool::LoginState;
using Notes = BikeloftReviewToolNotes;

class ReviewApiClientTest : public ReviewToolTest {
protected:
    // Collects the bodies of the REVIEW_MANAGER_APIERROR notes in the order they were sent. Each
    // such body must hold a std::string, because the result of As is dereferenced without a check.
    // The list covers what was recorded since the last Clear, so a test can compare it whole with
    // the errors it expects.
    std::vector<std::string> ApiErrors() const
    {
        std::vector<std::string> texts;
        for (const auto& note : _recorder->GetNotifications()) {
            if (note.GetName() == Notes::REVIEW_MANAGER_APIERROR)
                texts.push_back(*note.GetBody().As<std::string>());
        }
        return texts;
    }

    // Signs in as the lead and then drops the notes and requests of the sign-in itself, so a test
    // that counts requests starts from zero. The caller gets a plain pointer and must not delete
    // it. A failed sign-in is reported by EXPECT, and the client is returned all the same.
    ReviewManagementProxy* SignedInClient()
    {
        ReviewManagementProxy* client = CreateClient();
        SignInNow(*client, "lead@bikeloft.com", "lead-pass");
        EXPECT_TRUE(client->IsSignedIn());
        _recorder->Clear();
        _stub.ResetRequests();
        return client;
    }
};

// Each reply says what failed: a refused pair, a service that fails, one
// that cannot be reached or does not answer in time.
TEST_F(ReviewApiClientTest, SignInReplies)
{
    // One reply of the login service and what the client must make of it. apiError is set in the
    // rows that do not sign in, a refused password included.
    struct Row {
        const char* name;
        const char* password;
        ReviewStub::FailMode fail;
        LoginState outcome;
        bool apiError;
    };
    using Fail = ReviewStub::FailMode;
    using enum LoginState;
    const std::vector<Row> rows = {
        {"accepted", "lead-pass", Fail::None, LOGIN_SUCCESSFUL, false},
        {"wrong password", "nope", Fail::None, LOGIN_UNSUCCESSFUL, true},
        {"401", "lead-pass", Fail::Unauthorized, LOGIN_UNSUCCESSFUL, true},
        {"500", "lead-pass", Fail::ServerError, LOGIN_SERVICE_ERROR, true},
        {"hang ended by the time-out", "lead-pass", Fail::Hang, LOGIN_TIMEOUT, true},
        {"not JSON", "lead-pass", Fail::BadJson, LOGIN_SERVICE_ERROR, true},
        {"envelope 500", "lead-pass", Fail::Envelope, LOGIN_SERVICE_ERROR, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        _stub.FailPath("login", row.fail);
        // The stub would hang for up to 5000 ms while the client gives up after 300 ms, so in the
        // hang row it is the client's own time-out that ends the request and gives LOGIN_TIMEOUT.
        _stub.SetHangLimit(std::chrono::milliseconds(5000));
        ReviewManagementProxy* client = CreateClient();
        client->SetTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
        SignInNow(*client, "lead@bikeloft.com", row.password);
        // The whole list is compared: the in-progress state comes first and exactly one outcome
        // follows, with no state left over from the row before.
        EXPECT_EQ(LoginStates(), (std::vector<LoginState>{LOGIN_ASYNC_CALL_IN_PROGRESS, row.outcome}));
        const bool signedIn = row.outcome == LOGIN_SUCCESSFUL;
        EXPECT_EQ(client->IsSignedIn(), signedIn);
        EXPECT_EQ(!ApiErrors().empty(), row.apiError) << _recorder->Dump();
        EXPECT_EQ(_recorder->Has(Notes::USER_CHANGED), signedIn);
        // The settings record is written by a successful sign-in alone. A row that fails must
        // leave no file behind, which is why the folder is deleted after each row.
        const auto record = _dataFolder / "configs" / "settings.json";
        EXPECT_EQ(std::filesystem::exists(record), signedIn);
        // The client, its settings folder and the login failure are all taken back here. Without
        // this the record of the accepted row would still exist in the next row and break its
        // check that no file was written.
        _facade->RemoveProxy(ReviewManagementProxy::NAME);
        std::filesystem::remove_all(_dataFolder / "configs");
        _stub.FailPath("login", Fail::None);
    }

    // Nothing listens on the discard port: the service cannot be reached.
    ReviewManagementProxy* client = CreateClient();
    client->SetApiUrl("http://127.0.0.1:9/api/");
    SignInNow(*client, "lead@bikeloft.com", "lead-pass");
    // Looks at the last state alone, as the in-progress state precedes it.
    EXPECT_EQ(LoginStates().back(), NO_INTERNET_CONNECTION);
}

// A service that does not answer holds nothing: every call returns at once,
// frames go on, and the answer (here the time-out) comes in a later frame.
TEST_F(ReviewApiClientTest, AHangingServiceNeverHoldsTheCaller)
{
    ReviewManagementProxy* client = SignedInClient();
    // The order of the three times matters: the calls must return within 500 ms, the client times
    // out at 1500 ms and the stub would hang for 10000 ms. A call that waited for its answer would
    // overrun the first bound.
    client->SetTimeouts(std::chrono::milliseconds(1500), std::chrono::milliseconds(1500));
    _stub.SetHangLimit(std::chrono::milliseconds(10000));
    _stub.FailPath("session/finish", ReviewStub::FailMode::Hang);
    _stub.FailPath("sessions", ReviewStub::FailMode::Hang);
    auto session = std::make_shared<Session>();
    session->_id = "s-final";

    const auto before = std::chrono::steady_clock::now();
    // Two requests start on different paths, both hanging: one finish and one list. That makes the
    // count of 2 below, and IsFinishing tells that the finish is one of them.
    client->SetSessionFinished(session);
    bool listed = false;
    ReviewManagementProxy::RequestResult listResult;
    client->FetchSessions([&](const ReviewManagementProxy::RequestResult& aResult, const auto&) {
        listed = true;
        listResult = aResult;
    });
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_TRUE(client->IsFinishing());
    EXPECT_EQ(client->GetRequestsInFlight(), 2);
    // Asking again while the first finish is still under way sends nothing: the count stays at 2.
    // The failure is therefore also announced once at the end, although SetSessionFinished was
    // called twice.
    client->SetSessionFinished(session);
    EXPECT_EQ(client->GetRequestsInFlight(), 2) << "one finish at a time";

    int frames = 0;
    // The predicate counts its own calls, one for each round of waiting, so more than ten calls
    // show that the loop kept turning during the time-out. ASSERT stops the test here if the
    // requests never end.
    ASSERT_TRUE(WaitUntil([&] {
        ++frames;
        return client->GetRequestsInFlight() == 0;
    }));
    EXPECT_GT(frames, 10) << "frames went on while the service hung";
    EXPECT_FALSE(client->IsFinishing());
    EXPECT_TRUE(listed);
    EXPECT_EQ(listResult.outcome, ReviewManagementProxy::RequestResult::Outcome::TimedOut);
    // A time-out counts as a failed finish: SESSION_FINISH_FAILED is sent instead of
    // SESSION_FINISHED, and IsFinishing is false again so that another attempt is possible.
    EXPECT_FALSE(_recorder->Has(Notes::SESSION_FINISHED));
    EXPECT_EQ(_recorder->Count(Notes::SESSION_FINISH_FAILED), 1);
}

TEST_F(ReviewApiClientTest, ASignInStoresThePrivateRecordWithoutPasswordOrClearToken)
{
    ReviewManagementProxy* client = CreateClient();
    SignInNow(*client, "reviewer@bikeloft.com", "reviewer-pass");
    ASSERT_TRUE(client->GetUser());
    const std::string token = client->GetUser()->access_token;
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(client->IsUserExternal());

    const auto folder = _dataFolder / "configs";
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask 0777 drops the file type bits of st_mode and leaves the permissions. 0700 lets the
    // owner alone enter the folder, and 0600 below lets the owner alone read and write the file.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((folder / "settings.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Searches the raw text of the file rather than parsed fields, so a token or password would be
    // found under whatever key it stood.
    const std::string text = *Os::ReadFile(folder / "settings.json");
    EXPECT_EQ(text.find(token), std::string::npos) << "the token is stored sealed";
    EXPECT_EQ(text.find("reviewer-pass"), std::string::npos);
    const auto stored = nlohmann::json::parse(text);
    EXPECT_EQ(stored["ID"], "u-reviewer");
    EXPECT_EQ(stored["Role"], "reviewer");
    EXPECT_FALSE(stored.contains("Password"));

    // The user's text for logs and views names no secret.
    const std::string shown = client->GetUser()->ToString();
    EXPECT_NE(shown.find("u-reviewer"), std::string::npos);
    EXPECT_EQ(shown.find(token), std::string::npos);
    // The same token and password are looked for in the log and in the recorded notes, since both
    // are further places where a secret could end up as plain text.
    EXPECT_EQ(AllLog().find(token), std::string::npos);
    EXPECT_EQ(_recorder->Dump().find("reviewer-pass"), std::string::npos);
}

TEST_F(ReviewApiClientTest, EmptyFieldsAndInsecureAddressesSendNothing)
{
    ReviewManagementProxy* client = CreateClient();
    // An empty field ends in its validation state at once. LOGIN_ASYNC_CALL_IN_PROGRESS is missing
    // from the expected list, which shows that no request was begun.
    client->SignIn("", "secret");
    client->SignIn("lead@bikeloft.com", "");
    EXPECT_EQ(LoginStates(), (std::vector<LoginState>{LoginState::LOGIN_VALIDATION_EMPTY_EMAIL,
                                                      LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD}));
    EXPECT_FALSE(ValidateNow(*client, ""));
    EXPECT_TRUE(FetchNow(*client).empty()) << "not signed in";

    // The first address has plain http with a host that is not the local machine, the second has
    // the local machine with a scheme other than http. Both are turned down before anything is
    // sent, with one error note each and the same state as an unreachable service.
    for (const std::string url : {"http://review.invalid/api/", "ftp://127.0.0.1/api/"}) {
        _recorder->Clear();
        client->SetApiUrl(url);
        SignInNow(*client, "lead@bikeloft.com", "lead-pass");
        EXPECT_EQ(LoginStates(), (std::vector<LoginState>{LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS,
                                                          LoginState::NO_INTERNET_CONNECTION}))
            << url;
        EXPECT_EQ(ApiErrors().size(), 1u) << url;
        EXPECT_FALSE(ValidateNow(*client, "token"));
    }
    // The stub's list was not reset during the test, so this covers the empty fields, the calls
    // without a sign-in and both addresses together.
    EXPECT_TRUE(_stub.GetRequests().empty());
}

TEST_F(ReviewApiClientTest, TokenChecks)
{
    ASSERT_TRUE(_stub.IssueToken("u-admin", "known-token"));
    ReviewManagementProxy* client = CreateClient();
    EXPECT_TRUE(ValidateNow(*client, "known-token"));
    EXPECT_FALSE(ValidateNow(*client, "unknown-token"));
    _stub.FailPath("login", ReviewStub::FailMode::Envelope);
    EXPECT_FALSE(ValidateNow(*client, "known-token"));
    // Three checks have run by now, yet there is one error: an unknown token is a plain "no" and
    // reports nothing, while a service that fails does report. Both make ValidateNow return false.
    EXPECT_EQ(ApiErrors(), std::vector<std::string>{"The review service failed"});
    _stub.FailPath("login", ReviewStub::FailMode::BadJson);
    EXPECT_FALSE(ValidateNow(*client, "known-token"));
    const auto requests = _stub.GetRequests();
    // Four checks, four requests: the known token is sent again each time instead of an earlier
    // answer being reused.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_FALSE(requests[0].Bearer) << "nobody is signed in yet";
    // The stub keeps the request body with the token masked, so neither this record nor the log
    // checked below shows it.
    EXPECT_EQ(requests[0].Body.dump(), R"({"accessToken":"***"})");
    EXPECT_EQ(AllLog().find("known-token"), std::string::npos);
}

TEST_F(ReviewApiClientTest, SessionsInReplyOrderWithDefaults)
{
    ReviewManagementProxy* client = SignedInClient();
    const auto sessions = FetchNow(*client);
    std::vector<std::string> ids;
    for (const auto& session : sessions)
        ids.push_back(session->_id);
    // The indexes used from here on rest on this order: 1 is s-final, 2 is s-empty and 3 is s-tie.
    // A session added to the stub's data before these would shift them.
    EXPECT_EQ(ids, (std::vector<std::string>{"s-closed", "s-final", "s-empty", "s-tie", "s-range"}));
    const auto requests = _stub.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].User, "u-lead");
    const Session& tie = *sessions[3];
    ASSERT_EQ(tie.sessionItems.size(), 2u);
    EXPECT_EQ(tie.sessionItems[0]->GetCurrentStatus(), "new") << "no status array";
    EXPECT_EQ(tie.sessionItems[0]->data->configuration->parts[0].partCode, "XX-UNKNOWN-99");
    EXPECT_EQ(tie.sessionItems[1]->data->configuration->modelCode, "2024-CR1000");
    EXPECT_FALSE(tie.sessionItems[1]->data->camera->GetCameraTarget()) << "partial camera";
    EXPECT_TRUE(sessions[2]->sessionItems.empty());
    EXPECT_EQ(sessions[2]->updatedAt, tie.updatedAt);

    client->SetCurrentSession(sessions[1]);
    client->SetCurrentSessionItem(sessions[1]->sessionItems[0]);
    // The index of the current item counts from one: the first item gives 1.
    // GetCurrentSessionItemByIndex counts from zero, so with two items index 2 is already past the
    // end and gives null, as does -1.
    EXPECT_EQ(client->GetCurrentSessionItemIndex(), 1);
    EXPECT_EQ(client->GetCurrentSessionTotalItems(), 2);
    EXPECT_FALSE(client->GetCurrentSessionItemByIndex(2));
    EXPECT_FALSE(client->GetCurrentSessionItemByIndex(-1));
    struct Row {
        std::size_t session;
        bool finished;
    };
    // A session without items (index 2) does not count as finished, although it has no item left
    // to review.
    for (const Row& row : {Row{0, true}, Row{1, true}, Row{2, false}, Row{3, false}}) {
        client->SetCurrentSession(sessions[row.session]);
        EXPECT_EQ(client->GetCurrentSessionFinished(), row.finished) << sessions[row.session]->_id;
    }

    using Outcome = ReviewManagementProxy::RequestResult::Outcome;
    ReviewManagementProxy::RequestResult result;
    // An empty list alone does not tell a failure from a service without sessions, so the outcome
    // in result has to be read as well.
    _stub.FailPath("sessions", ReviewStub::FailMode::BadJson);
    EXPECT_TRUE(FetchNow(*client, &result).empty());
    EXPECT_EQ(result.outcome, Outcome::ServiceFailed) << "a failure is no empty list";
    EXPECT_EQ(ApiErrors().size(), 1u);
    _stub.FailPath("sessions", ReviewStub::FailMode::ServerError);
    EXPECT_TRUE(FetchNow(*client, &result).empty());
    EXPECT_EQ(result.outcome, Outcome::ServiceFailed);
    client->LogOut();
    _stub.ResetRequests();
    // Without a signed-in user the fetch ends as Ok with an empty list and sends no request. Being
    // signed out is not treated as an error here.
    EXPECT_TRUE(FetchNow(*client, &result).empty());
    EXPECT_TRUE(result.Ok());
    EXPECT_TRUE(_stub.GetRequests().empty());
}

TEST_F(ReviewApiClientTest, AnUnknownBearerIsRefusedWhateverFailureIsSet)
{
    ReviewManagementProxy* client = CreateClient();
    _stub.FailPath("sessions", ReviewStub::FailMode::BadJson);
    // The user is set by hand with a token the stub did not issue. The path is also set to answer
    // with bad JSON, so the outcome Refused instead of ServiceFailed shows that the stub checks
    // the bearer before it applies the failure.
    client->SetUser(std::make_shared<UserVO>("u-lead", "Lena Lead", "", "", std::vector<std::string>{}, "forged"));
    ReviewManagementProxy::RequestResult result;
    EXPECT_TRUE(FetchNow(*client, &result).empty());
    EXPECT_EQ(result.outcome, ReviewManagementProxy::RequestResult::Outcome::Refused);
    EXPECT_EQ(ApiErrors(), std::vector<std::string>{"Not signed in"}) << "the service's own words";
    const auto requests = _stub.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].Bearer);
    EXPECT_EQ(requests[0].User, "") << "the stand-in knows no such token";
}

TEST_F(ReviewApiClientTest, TheSessionIdIsOnePathSegment)
{
    ReviewManagementProxy* client = SignedInClient();
    auto session = std::make_shared<Session>();
    // The id holds a slash and a question mark, which would otherwise split the path and start a
    // query. They must arrive as %2F and %3F, so that "a/b?c" stays the last segment of the path.
    session->_id = "a/b?c";
    client->SetSessionFinished(session);
    ASSERT_TRUE(Settle(*client));
    const auto requests = _stub.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Path, "/api/session/finish/a%2Fb%3Fc");
    EXPECT_FALSE(_recorder->Has(Notes::SESSION_FINISHED)) << "no such session";
    EXPECT_EQ(_recorder->Count(Notes::SESSION_FINISH_FAILED), 1);

    // The same session object is used again with a known id. That a finish works now also shows
    // that the failed one left no finish pending.
    session->_id = "s-final";
    client->SetSessionFinished(session);
    ASSERT_TRUE(Settle(*client));
    EXPECT_EQ(_recorder->Count(Notes::SESSION_FINISHED), 1);
    EXPECT_EQ(_stub.GetSessions()[1]["status"], "closed");
}

// The posts run in the background; an early one may end last.
TEST_F(ReviewApiClientTest, PostsEndInAnyOrder)
{
    CreateTool();
    ASSERT_TRUE(RunUntil("login"));
    auto* client = _facade->Retrieve<ReviewManagementProxy>();
    SignInNow(*client, "lead@bikeloft.com", "lead-pass");
    ASSERT_TRUE(client->IsSignedIn());
    _recorder->Clear();
    const auto sessions = FetchNow(*client);
    const auto item = sessions[3]->sessionItems[0];
    // Waits until at most aInFlight requests are open. The bound is "at most" because two posts
    // may end in the same round, which an exact comparison would miss.
    auto waitFor = [client](int aInFlight) {
        EXPECT_TRUE(WaitUntil([&] { return client->GetRequestsInFlight() <= aInFlight; }));
    };

    // Keeps the answer to the create post back, so the edit post sent after it is certain to end
    // first.
    _stub.HoldPath("sessionitemstatus/create");
    auto verdict = std::make_shared<SessionItemStatusVO>("", "i-cr500", "first", nullptr, "internal approved");
    client->UpdateSessionItemStatus(verdict);
    // The review began 2.6 seconds ago and the item gets 3.0: the time is not cut down to whole
    // seconds, which would give 2.0.
    client->SetReviewStartTime(std::chrono::system_clock::now() - std::chrono::milliseconds(2600));
    client->UpdateSessionItem(item);
    EXPECT_EQ(item->reviewTime, 3.0);
    EXPECT_EQ(client->GetRequestsInFlight(), 2);
    EXPECT_EQ(verdict->postState, SessionItemStatusVO::PostState::Posting);
    waitFor(1);
    EXPECT_EQ(client->GetRequestsInFlight(), 1) << "the later post ended first";
    EXPECT_FALSE(_recorder->Has(Notes::SESSION_ITEM_STATUS_UPDATED));
    // The client's count falls when the edit post ends, which says nothing about whether the
    // create post has reached the stub. The loop waits about five seconds at most until the stub
    // holds it, so the release has a request to let go.
    for (int i = 0; i < 5000 && _stub.GetHeldCount("sessionitemstatus/create") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _stub.ReleasePath("sessionitemstatus/create");
    waitFor(0);
    EXPECT_EQ(_recorder->Count(Notes::SESSION_ITEM_STATUS_UPDATED), 1);
    EXPECT_EQ(verdict->postState, SessionItemStatusVO::PostState::Stored);
    EXPECT_EQ(_stub.GetSessions()[3]["sessionItems"][0]["reviewTime"], 3.0);
    // This item came without a status array, so the single entry is the verdict posted above.
    EXPECT_EQ(_stub.GetSessions()[3]["sessionItems"][0]["status"].size(), 1u);

    _stub.FailPath("sessionitem/edit", ReviewStub::FailMode::ServerError);
    client->UpdateSessionItem(item);
    waitFor(0);
    EXPECT_EQ(ApiErrors(), std::vector<std::string>{"Internal server error"})
        << "an HTTP error's envelope reaches the check";

    client->SetCurrentSessionItem(item);
    // Saving adds the verdict to the item and announces it but posts nothing, hence the state
    // Local. The status list has one entry, as the first verdict was built by hand and not added
    // to the item.
    client->SaveSessionItemStatus("internal approved", std::nullopt);
    ASSERT_EQ(item->status.size(), 1u);
    EXPECT_EQ(item->GetCurrentStatus(), "internal approved");
    EXPECT_EQ(item->status[0]->creator, client->GetUser());
    EXPECT_EQ(item->status[0]->postState, SessionItemStatusVO::PostState::Local);
    EXPECT_EQ(_recorder->Count(Notes::SESSION_ITEM_STATUS_CREATED), 1);

    // A verdict the service did not take is not saved, and its item not done.
    client->SetCurrentSession(sessions[3]);
    _stub.FailPath("sessionitemstatus/create", ReviewStub::FailMode::ServerError);
    client->UpdateSessionItemStatus(item->status[0]);
    waitFor(0);
    EXPECT_EQ(item->status[0]->postState, SessionItemStatusVO::PostState::Failed);
    EXPECT_EQ(_recorder->Count(Notes::SESSION_ITEM_STATUS_POST_FAILED), 1);
    EXPECT_EQ(_recorder->Count(Notes::SESSION_ITEM_STATUS_UPDATED), 1) << "only the earlier one";
    _stub.FailPath("sessionitemstatus/create", ReviewStub::FailMode::None);
    // The verdict that failed is posted again as the same object, and its postState goes from
    // Failed to Stored. A failed post therefore leaves the verdict usable for another try.
    client->UpdateSessionItemStatus(item->status[0]);
    waitFor(0);
    EXPECT_EQ(item->status[0]->postState, SessionItemStatusVO::PostState::Stored);
}

} // namespace

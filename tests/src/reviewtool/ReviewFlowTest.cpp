/*
 * Runs the whole tool without its content and drives it by notifications, as its views would, then
 * checks the current session and item, the application state and the posts that reach the stub.
 * The fixture signs the client in, fetches the sessions and replaces the client's clock by _now,
 * so review times are exact. State changes take effect in a frame: a test sends its note, calls
 * Engine::Player::Step and then looks. Posts run in the background, so WaitForPosts comes before
 * the stub's requests are counted.
 */
#include "tests/src/reviewtool/ReviewToolFixture.h"
#include "tests/support/HeadlessDevice.h"

#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/state/AppStateVO.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/reviewtool/commands/UpdateSessionItemConfigurationCommand.h"
#include "src/reviewtool/records/SessionItemStatus.h"
#include "src/reviewtool/records/SessionItemStatusDataVO.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"

#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/text/Base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace ReviewTesting;
using Notes = BikeloftReviewToolNotes;

// The tool at its login, its client signed in as the lead artist by hand and
// a clock the test moves.
class ReviewFlowTest : public ReviewToolTest {
protected:
    // The order is needed: the proxy is retrieved once the tool has reached its login, and the
    // sessions are fetched after the sign-in, as a signed-out client gets an empty list. The
    // requests are reset last, so the tests count their own posts and not the fetch.
    void SetUp() override
    {
        ReviewToolTest::SetUp();
        CreateTool();
        ASSERT_TRUE(RunUntil("login"));
        _client = _facade->Retrieve<ReviewManagementProxy>();
        // The lambda reads _now at each call, so a later Pass is seen by the client without
        // setting the clock again. It captures this, so the fixture has to outlive the client's
        // use of the clock.
        _client->SetClock([this] { return _now; });
        SignInNow(*_client, "lead@bikeloft.com", "lead-pass");
        ASSERT_TRUE(_client->IsSignedIn());
        // Without content the start-up rests in loadManifest: nothing else moves the state.
        ASSERT_TRUE(RunUntil("loadManifest"));
        _recorder->Clear();
        _sessions = FetchNow(*_client);
        _stub.ResetRequests();
    }

    // Returns the object from _sessions itself, so changes the tool makes to a session it was
    // handed are visible in the test. An unknown id gives null.
    std::shared_ptr<Session> SessionOf(const std::string& aId) const
    {
        for (const auto& session : _sessions)
            if (session->_id == aId)
                return session;
        return nullptr;
    }

    // Moves the client's clock alone. No frame runs and no real time goes by.
    void Pass(int aSeconds) { _now += std::chrono::seconds(aSeconds); }

    // Steps the tool until no request is open, with at least a millisecond between frames. After
    // 20000 rounds it returns without reporting anything, and the checks that follow have to show
    // the missing post.
    void WaitForPosts()
    {
        for (int i = 0; i < 20000 && _client->GetRequestsInFlight() > 0; ++i) {
            Engine::Player::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // (item id, review time) of every item post, in order.
    std::vector<std::pair<std::string, double>> ItemPosts() const
    {
        // The order is that of arrival at the stub, which may differ from the order of sending. A
        // post without a review time shows up as -1.0, a value that cannot be mistaken for an item
        // with no time yet.
        std::vector<std::pair<std::string, double>> posts;
        for (const auto& request : _stub.GetRequests())
            if (request.Path == "/api/sessionitem/edit")
                posts.emplace_back(request.Body.value("_id", ""), request.Body.value("reviewTime", -1.0));
        return posts;
    }

    ReviewManagementProxy* _client = nullptr;
    // A fixed start, 57 times 365 days after the clock's epoch, so the times do not depend on when
    // the test runs.
    ReviewTime _now = ReviewTime(std::chrono::hours(24 * 365 * 57));
    std::vector<std::shared_ptr<Session>> _sessions;
};

TEST_F(ReviewFlowTest, ASessionPickedGoesCurrentWithItsFirstItemOnce)
{
    const auto session = SessionOf("s-tie");
    ASSERT_NE(session, nullptr);
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION, session);
    // Picking the current session again must not announce it or start its item over, so the count
    // below stays at 1.
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION, session);
    EXPECT_EQ(_client->GetCurrentSession(), session);
    EXPECT_EQ(_client->GetCurrentSessionItem(), session->sessionItems.front());
    EXPECT_EQ(_recorder->Count(Notes::SELECTED_SESSION_CHANGED), 1) << "the same session again changes nothing";
    // The selection is in place at once, but the change to running/review needs a frame.
    Engine::Player::Step();
    EXPECT_EQ(StateNow(), "running/review");

    Engine::Player::Step();
    // A session without items clears the current item. The item of the session before must not
    // stay, or a verdict could go to a session that is no longer shown.
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION, SessionOf("s-empty"));
    EXPECT_EQ(_client->GetCurrentSessionItem(), nullptr);
    EXPECT_EQ(_recorder->Count(Notes::SELECTED_SESSION_CHANGED), 2);
}

TEST_F(ReviewFlowTest, EveryItemPostCarriesThatItemsWholeTimeAndTheLastOneIsPostedOnLeaving)
{
    const auto session = SessionOf("s-tie");
    ASSERT_EQ(session->sessionItems.size(), 2u);
    const auto first = session->sessionItems[0];
    const auto second = session->sessionItems[1];
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION, session);
    // The review screen opens at the end of the frame, announces the current
    // item again and posts nothing yet.
    Engine::Player::Step();
    ASSERT_EQ(StateNow(), "running/review");
    EXPECT_EQ(_recorder->Count(Notes::SELECTED_SESSION_ITEM_CHANGED), 1);

    // The first item is shown for 5 s and the second for 3 s, then two changes follow with no time
    // between them, then the first is shown for 4 s more. The first item's later post carries 5 +
    // 4 = 9 s, its whole time and not the 4 s added.
    Pass(5);
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, second);
    Pass(3);
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, first);
    // Straight on again: no 0 s post.
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, second);
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, first);
    Pass(4);
    // Leaving the review screen stands in for a change of item: it posts the time of the item
    // still shown, which no later selection would do.
    _facade->SendNotification(Notes::SET_APPLICATION_STATE,
                              std::make_shared<ReviewTool::AppStateVO>("running", "sessions"));
    WaitForPosts();

    // The posts travel on their own requests, so they may arrive in any order.
    using Post = std::pair<std::string, double>;
    std::vector<Post> posts = ItemPosts();
    std::vector<Post> expected{{first->_id, 5.0}, {second->_id, 3.0}, {first->_id, 9.0}};
    // Both lists are sorted, so they compare as sets that keep duplicates. An extra post of 0 s
    // would still make them differ.
    std::sort(posts.begin(), posts.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(posts, expected);
    EXPECT_EQ(first->reviewTime, 9.0);
    EXPECT_EQ(second->reviewTime, 3.0);
    // One announcement when the screen opened and four for the selections that followed.
    EXPECT_EQ(_recorder->Count(Notes::SELECTED_SESSION_ITEM_CHANGED), 5);
    const auto visibility = Lines(ReviewTool::ViewNotes::CHANGE_REVIEW_UI_VISIBILITY.GetName());
    ASSERT_FALSE(visibility.empty());
    EXPECT_EQ(visibility.back(), "ViewNotes.ChangeReviewUIVisibility|false") << "closing the screen hides the panels";
}

// Time before the review screen shows an item (the screen and its panels
// being built, the session list) is no review time.
TEST_F(ReviewFlowTest, OnlyTimeWithTheItemOnTheReviewScreenCounts)
{
    const auto session = SessionOf("s-range");
    ASSERT_EQ(session->sessionItems.size(), 5u);
    const auto first = session->sessionItems[0];
    const auto second = session->sessionItems[1];
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION, session);
    // These 2 s pass before the frame that opens the screen, so they are not counted. The first
    // item is posted below with the 3 s of the next Pass alone, not with 5.
    Pass(2);
    Engine::Player::Step();
    ASSERT_EQ(StateNow(), "running/review");
    WaitForPosts();
    EXPECT_TRUE(ItemPosts().empty()) << "opening the session posts nothing";

    Pass(3);
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, second);
    Pass(1);
    _facade->SendNotification(Notes::SET_APPLICATION_STATE,
                              std::make_shared<ReviewTool::AppStateVO>("running", "sessions"));
    Engine::Player::Step();
    WaitForPosts();
    using Post = std::pair<std::string, double>;
    std::vector<Post> posts = ItemPosts();
    std::sort(posts.begin(), posts.end());
    EXPECT_EQ(posts, (std::vector<Post>{{first->_id, 3.0}, {second->_id, 1.0}}));

    // Back to the same session after a while on the list: that while is not the item's.
    _stub.ResetRequests();
    // Ten seconds go by on the session list. Had the clock kept running, they would be added to
    // the second item, whose time stood at 1 s when the screen was left.
    Pass(10);
    _facade->SendNotification(Notes::SET_APPLICATION_STATE,
                              std::make_shared<ReviewTool::AppStateVO>("running", "review"));
    Engine::Player::Step();
    Engine::Player::Step();
    WaitForPosts();
    // Coming back posts nothing, yet the review clock runs again, so time from here on belongs to
    // the item shown.
    EXPECT_TRUE(ItemPosts().empty());
    EXPECT_TRUE(_client->IsReviewClockRunning());
}

TEST_F(ReviewFlowTest, AFinishedSessionIsAskedForOnceAndNoSessionAsksNothing)
{
    // The empty pointer stands for a request made with no session chosen. It must send nothing, so
    // the single finish counted below belongs to s-final.
    _facade->SendNotification(Notes::REQUEST_SESSION_FINISH, std::shared_ptr<Session>());
    _facade->SendNotification(Notes::REQUEST_SESSION_FINISH, SessionOf("s-final"));
    ASSERT_TRUE(Settle(*_client));
    int finishes = 0;
    // Calling rfind with position 0 tests for a prefix, as the session id follows in the path. The
    // comparison adds 1 for a match and 0 otherwise.
    for (const auto& request : _stub.GetRequests())
        finishes += request.Path.rfind("/api/session/finish/", 0) == 0;
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(_recorder->Count(Notes::SESSION_FINISHED), 1);
}

TEST_F(ReviewFlowTest, AnApprovalIsPostedAtOnceAndARejectionWaitsWithAPictureOfTheView)
{
    // The rejection below takes a picture of the view, which needs a render device and a main
    // camera. Both are set up before the session is picked.
    ASSERT_TRUE(Testing::StartHeadlessDevice());
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->AddComponent<Render::Camera>()->SetMain(true);
    const auto session = SessionOf("s-tie");
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION, session);
    const auto item = session->sessionItems.front();

    _facade->SendNotification(Notes::REQUEST_SAVE_SESSION_ITEM_STATUS, std::string(SessionItemStatus::APPROVED));
    ASSERT_EQ(item->status.size(), 1u);
    EXPECT_EQ(item->status.back()->status, "internal approved");
    WaitForPosts();
    // The bodies are collected and not just counted, as the status, the item id and the absence of
    // a picture are all checked.
    std::vector<nlohmann::json> created;
    for (const auto& request : _stub.GetRequests())
        if (request.Path == "/api/sessionitemstatus/create")
            created.push_back(request.Body);
    ASSERT_EQ(created.size(), 1u) << "an approval asks for no comment, so it is posted at once";
    EXPECT_EQ(created[0].value("status", ""), "internal approved");
    EXPECT_EQ(created[0].value("siid", ""), item->_id);
    EXPECT_EQ(created[0].dump().find("\"fileName\""), std::string::npos) << created[0].dump();

    // The note alone changes nothing yet: the list still has one entry and gets the second in the
    // next frame, together with the picture.
    _facade->SendNotification(Notes::REQUEST_SAVE_SESSION_ITEM_STATUS, std::string(SessionItemStatus::REJECTED));
    EXPECT_EQ(item->status.size(), 1u) << "recorded at the end of the frame";
    Engine::Player::Step();
    ASSERT_EQ(item->status.size(), 2u);
    const auto& rejected = item->status.back();
    EXPECT_EQ(rejected->status, "internal rejected");
    // Checks each pointer before the next is followed, and ASSERT ends the test if one is null,
    // since front() below needs a file in the list.
    ASSERT_TRUE(rejected->data && rejected->data->files && rejected->data->files->size() == 1u);
    const SessionItemStatusFileVO& file = rejected->data->files->front();
    EXPECT_EQ(file.fileType, "jpg");
    EXPECT_TRUE(file.filePath.empty());
    EXPECT_NE(file.fileName.find(".jpg"), std::string::npos);
    // The picture travels inside the verdict as Base64 text, with filePath left empty. Decoding it
    // in two steps proves that it is a whole image and not just text of the right name.
    const std::optional<std::string> jpeg = Text::Base64Decode(file.data);
    ASSERT_TRUE(jpeg);
    Render::ImageData picture;
    ASSERT_TRUE(Render::ImageFile::Decode(reinterpret_cast<const std::uint8_t*>(jpeg->data()), jpeg->size(), picture));
    EXPECT_EQ(picture.width, 1920);
    EXPECT_EQ(picture.height, 1080);
    EXPECT_EQ(_recorder->Count(Notes::SESSION_ITEM_STATUS_CREATED), 2);
    WaitForPosts();
    int posts = 0;
    for (const auto& request : _stub.GetRequests())
        posts += request.Path == "/api/sessionitemstatus/create";
    EXPECT_EQ(posts, 1) << "a rejection is posted by the feedback view with its comment";
}

TEST(ReviewModelCode, YearPrefixesAreReadOnlyWhenTheyAreANumber)
{
    using Command = ReviewTool::UpdateSessionItemConfigurationCommand;
    struct Row {
        const char* text;
        int givenYear;
        const char* code;
        int year;
    };
    // The first four characters are tried as a number, with a sign or spaces allowed: " 99 " gives
    // 99. The fifth is dropped as a separator, so "2024_SX390" gives SX390 and 2024 wins over the
    // given 2023. In "SX125" the four characters are no number, and the year becomes 0 in place of
    // the given 2024. Texts shorter than four, such as "SX1", keep the given year.
    const Row rows[] = {
        {"2024-VN700", 0, "VN700", 2024},
        {"2024_SX390", 2023, "SX390", 2024},
        {"SX125", 2024, "SX125", 0},
        {"2024", 2020, "", 2024},
        {"2024-", 0, "", 2024},
        {"+202-CR", 0, "CR", 202},
        {" 99 -CR500", 0, "CR500", 99},
        {"SX1", 2022, "SX1", 2022},
        {"", 2021, "", 2021},
    };
    for (const Row& row : rows) {
        const Command::ModelCodeAndYear parsed = Command::ParseModelCode(row.text, row.givenYear);
        EXPECT_EQ(parsed.code, row.code) << row.text;
        EXPECT_EQ(parsed.year, row.year) << row.text;
    }
}

TEST_F(ReviewFlowTest, TheCurrentItemsBikeIsAskedForInItsColourWithPlaceholdersForUnknownParts)
{
    // Circuita review: a CR500 in white with a part the catalogue does not know.
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION, SessionOf("s-tie"));
    // An empty item leaves the session's current item in place, as the lines further down still
    // read it from the client.
    _facade->SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, std::shared_ptr<SessionItem>());
    const auto requests = _recorder->GetNotifications();
    std::shared_ptr<ModelConfigVO> config;
    std::string scene;
    // The loop goes through all notes and keeps the last match, so config and scene are those
    // asked for most recently.
    for (const auto& note : requests) {
        if (note.GetName() == ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG)
            config = note.GetBody().Record<ModelConfigVO>();
        if (note.GetName() == Notes::LOAD_SEGMENT_SCENE)
            scene = *note.GetBody().As<std::string>();
    }
    ASSERT_NE(config, nullptr) << AllLog();
    EXPECT_EQ(config->ModelCode, "CR500");
    EXPECT_EQ(scene, "Circuita");
    ASSERT_EQ(config->Parts.size(), 1u);
    EXPECT_EQ(config->Parts[0]->ID, "XX-UNKNOWN-99");
    // A part the catalogue does not know stays in the list under its code. The name is built as
    // code, " - " and a name, and the last is empty here.
    EXPECT_EQ(config->Parts[0]->Name, "XX-UNKNOWN-99 - ");
    EXPECT_NE(AllLog().find("Part XX-UNKNOWN-99 not in de data!"), std::string::npos);

    // The artist's camera once the bike is in; an unknown model asks for nothing.
    _recorder->Clear();
    _facade->SendNotification(ModelNotes::MODEL_LOADED, std::optional<Engine::Ref<Engine::GameObject>>());
    // An item may or may not bring its own camera target. The sum of 1 says that exactly one of
    // the two requests is made, whichever applies.
    EXPECT_EQ(_recorder->Count(CoreNotes::CAMERA_TARGET_CHANGE) +
                  _recorder->Count(CoreNotes::REQUEST_DEFAULT_CAMERA_TARGET),
              1);
    // Changes the current item's record in place and then announces the item by hand, as picking
    // it again might count as no change. The recorder was cleared above, so the count of 0 speaks
    // for this announcement and the model load before it.
    _client->GetCurrentSessionItem()->data->configuration->modelCode = "2024-NOPE";
    _facade->SendNotification(Notes::SELECTED_SESSION_ITEM_CHANGED, _client->GetCurrentSessionItem());
    EXPECT_EQ(_recorder->Count(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG), 0);
    EXPECT_NE(AllLog().find("ModelVO data of 2024-NOPE is unknown!"), std::string::npos);
}

} // namespace

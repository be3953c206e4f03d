/*
 * Checks the review tool's data records and their helpers in memory, without starting a service or
 * the tool itself. JSON text goes through ReviewJson into records and back, and the tests compare
 * the text, the fields or the derived values such as colours, statuses and camera targets. Most
 * tests walk a table of rows and stream the row's name or input into the failure message, so a
 * failing case can be told from its neighbours. The tests share no state, and each builds the
 * records it needs. ASSERT guards a pointer or a size that later lines rely on, EXPECT lets the
 * remaining checks go on.
 */
#include "src/catalogue/CameraTargetVO.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/records/ReviewJson.h"
#include "src/reviewtool/records/ReviewTime.h"
#include "src/reviewtool/records/SessionItemStatus.h"
#include "src/reviewtool/records/SessionStatus.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

TEST(ReviewRecordsTest, CameraTargetOnlyFromCompleteCameras)
{
    struct Row {
        const char* name;
        SessionItemDataCameraVO camera;
        bool target;
    };
    // The one complete camera: three numbers each for position and attitude, two for every pair of
    // limits. The broken cameras below are copies of it with a single field spoilt, so a null
    // target can only come from that field.
    SessionItemDataCameraVO full;
    full.position = {1, 2, 3};
    full.attitude = {10, 20, 0};
    full.rotXLimits = {-5, 40};
    full.rotYLimits = {-90, 90};
    full.zoomLimits = {2, 6};
    full.zoom = 3.5f;
    full.locked = true;
    SessionItemDataCameraVO twoPositions = full;
    twoPositions.position = {1, 2};
    SessionItemDataCameraVO noZoomLimits = full;
    noZoomLimits.zoomLimits.clear();
    // Too many numbers count as incomplete just as too few do: three entries for a pair of limits
    // give no target, they are not cut down to two.
    SessionItemDataCameraVO threeLimits = full;
    threeLimits.rotXLimits = {1, 2, 3};
    for (const Row& row : {Row{"full", full, true}, Row{"position of two", twoPositions, false},
                           Row{"no zoom limits", noZoomLimits, false}, Row{"three rotation limits", threeLimits, false},
                           Row{"empty", SessionItemDataCameraVO(), false}}) {
        EXPECT_EQ(row.camera.GetCameraTarget() != nullptr, row.target) << row.name;
    }
    // Every number differs from its neighbours in the same vector, so swapped components or
    // mixed-up limits would show in the comparisons below.
    const auto target = full.GetCameraTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->CameraPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(target->Attitude, glm::vec3(10, 20, 0));
    EXPECT_EQ(target->RotXLimits, glm::vec2(-5, 40));
    EXPECT_EQ(target->RotYLimits, glm::vec2(-90, 90));
    EXPECT_EQ(target->ZoomLimits, glm::vec2(2, 6));
    EXPECT_FLOAT_EQ(target->Zoom, 3.5f);
    EXPECT_TRUE(target->IsLocked);
    // The camera record sets no field of view here, so the target must keep the value a default
    // CameraTargetVO starts with.
    EXPECT_FLOAT_EQ(target->Fov, CameraTargetVO().Fov);
}

TEST(ReviewRecordsTest, StatusColours)
{
    // The colours are compared exactly, not within a tolerance, so getStatusColor must return
    // these same float values.
    const glm::vec4 green{0.3f, 0.64f, 0.3f, 1}, orange{1, 0.59f, 0, 1}, red{1, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1},
        white{1, 1, 1, 1};
    struct Row {
        const char* status;
        glm::vec4 colour;
    };
    // The match is on the exact lower-case text. "Internal Approved" differs from "internal
    // approved" only in case and still falls to white, the colour for unknown statuses. "Item
    // Approved" is white too, because it is a verdict that ToSessionStatus has to turn into a
    // status first.
    for (const Row& row :
         {Row{"internal approved", green}, Row{"external approved", green}, Row{"internal approved w changes", orange},
          Row{"external approved w changes", orange}, Row{"internal rejected", red}, Row{"external rejected", red},
          Row{"new", grey}, Row{"dev in progress", grey}, Row{"external viewed", grey}, Row{"closed", grey},
          Row{"Internal Approved", white}, Row{"", white}, Row{"Item Approved", white}}) {
        EXPECT_EQ(SessionStatus::getStatusColor(row.status), row.colour) << '"' << row.status << '"';
    }
}

TEST(ReviewRecordsTest, VerdictsBecomeStatusesOfTheUsersSide)
{
    struct Row {
        std::string verdict;
        std::string internal;
        std::string external;
    };
    // The flag picks the side, false for internal and true for external. Text that is not one of
    // the three verdicts passes through unchanged whatever the flag says, so "external rejected"
    // stays external even for an internal user.
    for (const Row& row :
         {Row{"Item Approved", "internal approved", "external approved"},
          Row{"Item Approved With Changes", "internal approved w changes", "external approved w changes"},
          Row{"Item Rejected", "internal rejected", "external rejected"},
          Row{"external rejected", "external rejected", "external rejected"},
          Row{"whatever", "whatever", "whatever"}}) {
        EXPECT_EQ(SessionItemStatus::ToSessionStatus(row.verdict, false), row.internal) << row.verdict;
        EXPECT_EQ(SessionItemStatus::ToSessionStatus(row.verdict, true), row.external) << row.verdict;
    }
}

TEST(ReviewRecordsTest, CloneSharesVerdictsButNotTheList)
{
    SessionItem item;
    item._id = "i-1";
    item.status.push_back(std::make_shared<SessionItemStatusVO>("v-1", "i-1", "", nullptr, "internal viewed"));
    // The copy holds the same SessionItemStatusVO objects through shared pointers but has a list
    // of its own. A comment changed through the copy therefore shows in the original, while the
    // verdict pushed onto the copy leaves the original's size at 1.
    const auto copy = item.Clone();
    copy->status.front()->comment = "seen through the copy";
    copy->status.push_back(std::make_shared<SessionItemStatusVO>());
    EXPECT_EQ(item.status.front()->comment, "seen through the copy");
    EXPECT_EQ(item.status.size(), 1u);
    EXPECT_EQ(item.GetCurrentStatus(), "internal viewed");
    // An item without any verdict reports "new" instead of reading from an empty list.
    EXPECT_EQ(SessionItem().GetCurrentStatus(), "new");
}

TEST(ReviewRecordsTest, RepliesReadLenientlyAndRequestsWriteInFieldOrder)
{
    // Two fields carry the wrong type on purpose: title is a number and reviewTime is text.
    // Neither may make the whole reply fail; title stays empty and reviewTime stays 0.
    const auto envelope = ReviewJson::ReadEnvelope<SessionsListVO>(
        R"({"status":"200","result":{"sessions":[{"_id":"s","title":7,"sessionItems":[{"_id":"i","reviewTime":"x"}]}]}})");
    ASSERT_TRUE(envelope && envelope->result && envelope->result->sessions);
    ASSERT_TRUE(envelope->result->sessions->front());
    // The reference points into the envelope, which has to live as long as the session is used.
    const Session& session = *envelope->result->sessions->front();
    EXPECT_EQ(session._id, "s");
    EXPECT_EQ(session.title, "") << "a field of another type keeps its default";
    ASSERT_EQ(session.sessionItems.size(), 1u);
    EXPECT_EQ(session.sessionItems[0]->reviewTime, 0.0);
    EXPECT_EQ(session.sessionItems[0]->GetCurrentStatus(), "new");
    // Text that does not parse and JSON whose top level is not an object both give no envelope. An
    // object without "result" does give one, with its result left empty, so callers have to test
    // both levels.
    EXPECT_FALSE(ReviewJson::ReadEnvelope<APIResultVO>("not json"));
    EXPECT_FALSE(ReviewJson::ReadEnvelope<APIResultVO>("[1,2]"));
    EXPECT_FALSE(ReviewJson::ReadEnvelope<APIResultVO>(R"({"status":"200"})")->result);

    // The dumped strings are compared whole, so the order of the keys counts. The create request
    // below is not in alphabetical order, which means ToJson has to keep the order in which fields
    // are added.
    EXPECT_EQ(ReviewJson::ToJson(APIRequestLogin{"a@b.c", "pw"}).dump(), R"({"email":"a@b.c","password":"pw"})");
    APIRequestSessionItemStatusCreate create;
    create.siid = "i";
    create.status = "internal approved";
    // Fields that were never set are still written: comment as an empty string and files as null,
    // inside a data object that is present.
    EXPECT_EQ(ReviewJson::ToJson(create).dump(),
              R"({"siid":"i","status":"internal approved","comment":"","data":{"files":null}})");
}

// Every record kind written back as it was read: keys, their order, nulls,
// empty objects, numbers and dates to the letter.
TEST(ReviewRecordsTest, EveryRecordKindWritesBackWhatItRead)
{
    const std::string user =
        R"({"_id":"u1","fullName":"Ann","email":"a@b.c","password":"pw","role":["admin","reviewer"],"access_token":"tok"})";
    // The fractions 40.5, 3.25 and 12.5 are exact in binary, so they survive the trip through a
    // float or double and print as they were read. The ".0" on whole numbers shows that the field
    // is written as floating point, whereas modelYear has to come out as an integer.
    const std::string data =
        R"({"camera":{"locked":true,"rotXLimits":[-5.0,40.5],"rotYLimits":[-90.0,90.0],"zoomLimits":[2.0,6.0],)"
        R"("attitude":[10.0,20.0,0.0],"position":[1.0,2.0,3.0],"zoom":3.25},)"
        R"("configuration":{"modelCode":"2024-VN700","modelYear":2024,"modelColor":"red",)"
        R"("parts":[{"partCode":"p1","color":"c1"},{"partCode":"p2","color":""}]},)"
        R"("metadata":{"modelcode":"m","partcode":"p","colorcode":"c"}})";
    const std::string files =
        R"({"files":[{"fileName":"a.jpg","fileType":"image/jpeg","filePath":"https://x.invalid/","data":"QUJD"}]})";
    const std::string status = R"({"_id":"v1","siid":"i1","comment":"too dark","creator":)" + user + R"(,"data":)" +
                               files +
                               R"(,"status":"internal rejected","createdDate":"2026-12-01T09:32:00.250Z",)"
                               R"("updatedDate":"2026-12-01T09:33:00.000Z","closed":true})";
    const std::string item = R"({"_id":"i1","sid":"s1","title":"One","description":"d","data":)" + data +
                             R"(,"createdAt":"2026-12-01T09:30:00.000Z","updatedAt":"2026-12-01T09:31:00.000Z",)"
                             R"("reviewTime":12.5,"status":[)" +
                             status + R"(]})";
    // The session has an empty data object and the one below has null. Both must come back as they
    // were, so the record has to remember whether data was there even when it held nothing.
    const std::string session = R"({"_id":"s1","title":"Range","description":"","owner":)" + user +
                                R"(,"assignee":null,"status":"new","data":{},"createdAt":"2026-12-01T09:30:00.000Z",)"
                                R"("updatedAt":"2026-12-02T10:00:00.000Z","sessionItems":[)" +
                                item + "]}";
    const std::string bareSession = R"({"_id":"s2","title":"","description":"","owner":null,"assignee":null,)"
                                    R"("status":"","data":null,"createdAt":"2026-01-01T00:00:00.000Z",)"
                                    R"("updatedAt":"2026-01-01T00:00:00.000Z","sessionItems":[]})";

    using ReviewJson::FromJson;
    using ReviewJson::ToJson;
    struct Row {
        const char* kind;
        std::string json;
        std::string (*roundTrip)(const std::string&);
    };
    // The argument is an empty tag that only carries the record type, so each row can name its
    // type in a plain call. The unary plus turns the inner lambda, which captures nothing, into a
    // function pointer; that gives all rows the same member type although each lambda has its own.
    const auto trip = []<class R>(std::type_identity<R>) {
        return +[](const std::string& aText) {
            // A key the reader ignores leaves the default in this fresh record, and the written
            // text then differs from the input.
            R record;
            FromJson(nlohmann::json::parse(aText), record);
            return ToJson(record).dump();
        };
    };
    for (const Row& row : {
             Row{"user", user, trip(std::type_identity<UserVO>{})},
             Row{"item data", data, trip(std::type_identity<SessionItemDataVO>{})},
             Row{"verdict files", files, trip(std::type_identity<SessionItemStatusDataVO>{})},
             Row{"verdict files none", R"({"files":null})", trip(std::type_identity<SessionItemStatusDataVO>{})},
             Row{"verdict", status, trip(std::type_identity<SessionItemStatusVO>{})},
             Row{"item", item, trip(std::type_identity<SessionItem>{})},
             Row{"session", session, trip(std::type_identity<Session>{})},
             Row{"session without data", bareSession, trip(std::type_identity<Session>{})},
             Row{"sign-in", R"({"email":"a@b.c","password":"pw"})", trip(std::type_identity<APIRequestLogin>{})},
             Row{"token check", R"({"accessToken":"tok"})", trip(std::type_identity<APIRequestAccessToken>{})},
             Row{"verdict post", R"({"siid":"i1","status":"internal approved","comment":"ok","data":)" + files + "}",
                 trip(std::type_identity<APIRequestSessionItemStatusCreate>{})},
             Row{"item edit", R"({"_id":"i1","title":"One","description":"d","reviewTime":3.0,"data":)" + data + "}",
                 trip(std::type_identity<APIRequestSessionItemEdit>{})},
             Row{"item edit without data", R"({"_id":"i1","title":"","description":"","reviewTime":0.0,"data":null})",
                 trip(std::type_identity<APIRequestSessionItemEdit>{})},
             Row{"result", R"({"message":"no"})", trip(std::type_identity<APIResultVO>{})},
             Row{"sign-in result", R"({"message":"","user":)" + user + "}", trip(std::type_identity<LoginResultVO>{})},
             Row{"token result", R"({"message":"","isAccessTokenValid":true})",
                 trip(std::type_identity<AccessTokenVO>{})},
             Row{"session list", R"({"message":"","sessions":[)" + session + "," + bareSession + "]}",
                 trip(std::type_identity<SessionsListVO>{})},
             Row{"session list without sessions", R"({"message":"","sessions":null})",
                 trip(std::type_identity<SessionsListVO>{})},
         }) {
        EXPECT_EQ(row.roundTrip(row.json), row.json) << row.kind;
    }
}

// What the service may send wrong: a value of another type keeps the field's
// value, a list entry of another kind is passed over, a date that is no date
// keeps the default, a session's data is there only as an object.
TEST(ReviewRecordsTest, WrongValuesInARecordAreLeftOut)
{
    SessionItem item;
    // Set away from 0 beforehand, so that the check for 4.0 proves the old value was kept and not
    // reset to the default.
    item.reviewTime = 4.0;
    // Both dates are checked against this one value, so the test relies on createdAt and updatedAt
    // being equal in a new item. "yesterday" has no date form at all, while the other text has the
    // form but names month 13.
    const ReviewTime created = item.createdAt;
    ReviewJson::FromJson(nlohmann::json::parse(R"({"_id":7,"reviewTime":"long","createdAt":"yesterday",)"
                                               R"("updatedAt":"2026-13-01T00:00:00Z",)"
                                               R"("status":[null,"v",{"status":"internal viewed","closed":"yes"}],)"
                                               R"("data":{"camera":{"position":[1,"2",3],"zoom":"near"},)"
                                               R"("configuration":{"modelYear":2024.5,"parts":[{"color":1},7]}}})"),
                         item);
    EXPECT_EQ(item._id, "");
    EXPECT_EQ(item.reviewTime, 4.0);
    EXPECT_EQ(item.createdAt, created);
    EXPECT_EQ(item.updatedAt, created);
    // Of the three entries null and "v" are dropped and the object stays. Its "closed" is text,
    // which leaves the flag false without losing the entry.
    ASSERT_EQ(item.status.size(), 1u);
    EXPECT_EQ(item.GetCurrentStatus(), "internal viewed");
    EXPECT_FALSE(item.status[0]->closed);
    // The JSON names no metadata, yet the pointer is set: reading an item's data object creates
    // that part as well.
    ASSERT_TRUE(item.data && item.data->camera && item.data->configuration && item.data->metadata);
    // The text "2" is passed over and the numbers close up, so three entries become {1, 3}. A
    // position of two numbers gives no camera target.
    EXPECT_EQ(item.data->camera->position, (std::vector<float>{1, 3}));
    EXPECT_EQ(item.data->camera->zoom, 0.0f);
    // 2024.5 is not an integer and is refused, not cut to 2024.
    EXPECT_EQ(item.data->configuration->modelYear, 0);
    // The number 7 is no part and is dropped; the object is kept with an empty colour, since only
    // its value was wrong.
    ASSERT_EQ(item.data->configuration->parts.size(), 1u);
    EXPECT_EQ(item.data->configuration->parts[0].color, "");

    for (const char* data : {R"("x")", "null", "[]", "1"}) {
        Session session;
        ReviewJson::FromJson(nlohmann::json::parse(std::string(R"({"data":)") + data + "}"), session);
        EXPECT_FALSE(session.hasData) << data;
    }
    const auto list = ReviewJson::ReadEnvelope<SessionsListVO>(
        R"({"status":200,"result":{"sessions":[1,{"_id":"s","owner":[],"sessionItems":"none"},null]}})");
    ASSERT_TRUE(list && list->result && list->result->sessions);
    // Here the status came as the number 200 and is read as text, so callers can compare it in one
    // form.
    EXPECT_EQ(list->status, "200");
    ASSERT_EQ(list->result->sessions->size(), 1u);
    EXPECT_FALSE(list->result->sessions->front()->owner);
    EXPECT_TRUE(list->result->sessions->front()->sessionItems.empty());
}

// Dates the clock cannot hold or that are no dates are refused, never wrapped.
TEST(ReviewRecordsTest, DatesOutsideTheClockAreRefused)
{
    // The negative rows keep the width of a proper field: "-999" fills four characters and "-1"
    // two, so checking the length alone would let them through.
    for (const char* text :
         {"4052-12-01T09:00:00.000Z", "9999-12-31T23:59:59Z", "1200-01-01T00:00:00Z", "-999-01-01T00:00:00Z",
          "2026-01-01T-1:00:00Z", "2026-01-01T00:-5:00Z", "2026-01-01T00:00:-1Z"}) {
        EXPECT_FALSE(ParseReviewTime(text)) << text;
    }
    // A signed 64-bit count of nanoseconds from 1970 reaches to about 2262, so 2200 fits even
    // there. The half second must survive as well.
    const auto kept = ParseReviewTime("2200-12-31T23:59:59.500Z");
    ASSERT_TRUE(kept);
    EXPECT_EQ(FormatReviewTime(*kept), "2200-12-31T23:59:59.500Z");
}

TEST(ReviewRecordsTest, AddressesThatMayCarryASecret)
{
    struct Row {
        const char* url;
        bool allowed;
    };
    // Https passes for any host and in any letter case; plain http passes only when the host is
    // exactly the loopback number, with or without a port. In the row with "@" that number is
    // merely the user part and the real host follows it, and in the next row it is only the start
    // of a longer host name. The name localhost is refused too.
    for (const Row& row : {Row{"https://review.invalid:3001/api/login", true}, Row{"HTTPS://review.invalid/", true},
                           Row{"http://127.0.0.1:3001/api/login", true}, Row{"http://127.0.0.1/api/", true},
                           Row{"http://review.invalid/api/login", false}, Row{"http://localhost/api/", false},
                           Row{"http://127.0.0.1@evil.invalid/api/", false},
                           Row{"http://127.0.0.1.evil.invalid/api/", false}, Row{"ftp://127.0.0.1/", false},
                           Row{"file:///etc/passwd", false}, Row{"review.invalid/api/", false}, Row{"", false}}) {
        EXPECT_EQ(ReviewManagementProxy::IsAllowedAddress(row.url), row.allowed) << row.url;
    }
}

TEST(ReviewRecordsTest, ReviewTimesRoundHalvesToEven)
{
    struct Row {
        double seconds;
        double added;
    };
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
    // would give 3 and 4. For 0.5 this means that nothing is added.
    for (const Row& row : {Row{2.5, 2}, Row{3.5, 4}, Row{0.4, 0}, Row{7.6, 8}, Row{0.5, 0}}) {
        EXPECT_EQ(ReviewManagementProxy::RoundReviewSeconds(row.seconds), row.added) << row.seconds;
    }
    const std::string guid = ReviewManagementProxy::NewGuid();
    ASSERT_EQ(guid.size(), 36u);
    // The dashes split the 36 characters into groups of 8, 4, 4, 4 and 12; everything between them
    // must be a lower-case hex digit.
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], '-');
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(guid[i])) && !std::isupper(guid[i])) << guid;
    }
    EXPECT_NE(guid, ReviewManagementProxy::NewGuid());
}

} // namespace

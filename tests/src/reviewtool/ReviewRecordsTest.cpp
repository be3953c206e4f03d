#include "src/catalogue/CameraTargetVO.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/records/ReviewJson.h"
#include "src/reviewtool/records/SessionItemStatus.h"
#include "src/reviewtool/records/SessionStatus.h"

#include <gtest/gtest.h>

namespace {

TEST(ReviewRecordsTest, CameraTargetOnlyFromCompleteCameras)
{
    struct Row {
        const char* name;
        SessionItemDataCameraVO camera;
        bool target;
    };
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
    SessionItemDataCameraVO threeLimits = full;
    threeLimits.rotXLimits = {1, 2, 3};
    for (const Row& row : {Row{"full", full, true}, Row{"position of two", twoPositions, false},
                           Row{"no zoom limits", noZoomLimits, false}, Row{"three rotation limits", threeLimits, false},
                           Row{"empty", SessionItemDataCameraVO(), false}}) {
        EXPECT_EQ(row.camera.GetCameraTarget() != nullptr, row.target) << row.name;
    }
    const auto target = full.GetCameraTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->CameraPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(target->Attitude, glm::vec3(10, 20, 0));
    EXPECT_EQ(target->RotXLimits, glm::vec2(-5, 40));
    EXPECT_EQ(target->RotYLimits, glm::vec2(-90, 90));
    EXPECT_EQ(target->ZoomLimits, glm::vec2(2, 6));
    EXPECT_FLOAT_EQ(target->Zoom, 3.5f);
    EXPECT_TRUE(target->IsLocked);
    EXPECT_FLOAT_EQ(target->Fov, CameraTargetVO().Fov);
}

TEST(ReviewRecordsTest, StatusColours)
{
    const glm::vec4 green{0.3f, 0.64f, 0.3f, 1}, orange{1, 0.59f, 0, 1}, red{1, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1},
        white{1, 1, 1, 1};
    struct Row {
        const char* status;
        glm::vec4 colour;
    };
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
    SessionItemVO wire;
    wire._id = "i-1";
    wire.status.push_back(std::make_shared<SessionItemStatusVO>("v-1", "i-1", "", nullptr, "internal viewed"));
    SessionItem item(wire);
    const auto copy = item.Clone();
    copy->status.front()->comment = "seen through the copy";
    copy->status.push_back(std::make_shared<SessionItemStatusVO>());
    EXPECT_EQ(item.status.front()->comment, "seen through the copy");
    EXPECT_EQ(item.status.size(), 1u);
    EXPECT_EQ(item.GetCurrentStatus(), "internal viewed");
    EXPECT_EQ(SessionItem().GetCurrentStatus(), "new");
}

TEST(ReviewRecordsTest, RepliesReadLenientlyAndRequestsWriteInFieldOrder)
{
    const auto envelope = ReviewJson::ReadEnvelope<SessionsListVO>(
        R"({"status":"200","result":{"sessions":[{"_id":"s","title":7,"sessionItems":[{"_id":"i","reviewTime":"x"}]}]}})");
    ASSERT_TRUE(envelope && envelope->result && envelope->result->sessions);
    const Session session(envelope->result->sessions->front());
    EXPECT_EQ(session._id, "s");
    EXPECT_EQ(session.title, "") << "a field of another type keeps its default";
    ASSERT_EQ(session.sessionItems.size(), 1u);
    EXPECT_EQ(session.sessionItems[0]->reviewTime, 0.0);
    EXPECT_EQ(session.sessionItems[0]->GetCurrentStatus(), "new");
    EXPECT_FALSE(ReviewJson::ReadEnvelope<APIResultVO>("not json"));
    EXPECT_FALSE(ReviewJson::ReadEnvelope<APIResultVO>("[1,2]"));
    EXPECT_FALSE(ReviewJson::ReadEnvelope<APIResultVO>(R"({"status":"200"})")->result);

    EXPECT_EQ(ReviewJson::ToJson(APIRequestLogin{"a@b.c", "pw"}).dump(), R"({"email":"a@b.c","password":"pw"})");
    APIRequestSessionItemStatusCreate create;
    create.siid = "i";
    create.status = "internal approved";
    EXPECT_EQ(ReviewJson::ToJson(create).dump(),
              R"({"siid":"i","status":"internal approved","comment":"","data":{"files":null}})");
}

TEST(ReviewRecordsTest, AddressesThatMayCarryASecret)
{
    struct Row {
        const char* url;
        bool allowed;
    };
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
    for (const Row& row : {Row{2.5, 2}, Row{3.5, 4}, Row{0.4, 0}, Row{7.6, 8}, Row{0.5, 0}}) {
        EXPECT_EQ(ReviewManagementProxy::RoundReviewSeconds(row.seconds), row.added) << row.seconds;
    }
    const std::string guid = ReviewManagementProxy::NewGuid();
    ASSERT_EQ(guid.size(), 36u);
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], '-');
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(guid[i])) && !std::isupper(guid[i])) << guid;
    }
    EXPECT_NE(guid, ReviewManagementProxy::NewGuid());
}

} // namespace

#include "tools/reviewstub/ReviewStubFixtures.h"

#include <cstdio>

namespace ReviewStubFixtures {

namespace {

using Json = nlohmann::json;

Json UserJson(const ReviewStub::User& aUser)
{
    return {{"_id", aUser.Id}, {"fullName", aUser.FullName}, {"email", aUser.Email}, {"role", aUser.Roles}};
}

Json FullCamera()
{
    return {{"locked", false},
            {"rotXLimits", {-10.0, 45.0}},
            {"rotYLimits", {-180.0, 180.0}},
            {"zoomLimits", {2.0, 6.0}},
            {"attitude", {15.0, 30.0, 0.0}},
            {"position", {0.0, 0.6, 0.0}},
            {"zoom", 3.5}};
}

Json PartialCamera()
{
    return {{"locked", true}, {"attitude", {0.0, 90.0, 0.0}}, {"position", {0.0, 0.5}}, {"zoom", 4.0}};
}

Json Verdict(const std::string& aId, const std::string& aItem, const std::string& aStatus, const Json& aCreator,
             const std::string& aDate)
{
    return {{"_id", aId},
            {"siid", aItem},
            {"comment", "Looks " + aStatus},
            {"creator", aCreator},
            {"data", {{"files", Json::array()}}},
            {"status", aStatus},
            {"createdDate", aDate},
            {"updatedDate", aDate},
            {"closed", false}};
}

Json Item(const std::string& aId, const std::string& aSession, const std::string& aTitle, const Json& aConfiguration,
          const Json& aCamera, const std::string& aDate)
{
    Json meta = {{"modelcode", aConfiguration.value("modelCode", "")},
                 {"partcode", ""},
                 {"colorcode", aConfiguration.value("modelColor", "")}};
    return {{"_id", aId},
            {"sid", aSession},
            {"title", aTitle},
            {"description", aTitle + " in the showroom"},
            {"data", {{"camera", aCamera}, {"configuration", aConfiguration}, {"metadata", meta}}},
            {"createdAt", aDate},
            {"updatedAt", aDate},
            {"reviewTime", 0}};
}

Json Configuration(const std::string& aCode, int aYear, const std::string& aColour, const Json& aParts)
{
    return {{"modelCode", aCode}, {"modelYear", aYear}, {"modelColor", aColour}, {"parts", aParts}};
}

Json Part(const std::string& aCode, const std::string& aColour)
{
    return {{"partCode", aCode}, {"color", aColour}};
}

Json Session(const std::string& aId, const std::string& aTitle, const Json& aOwner, const Json& aAssignee,
             const std::string& aStatus, const std::string& aDate, Json aItems)
{
    return {{"_id", aId},
            {"title", aTitle},
            {"description", aTitle + ", demo range"},
            {"owner", aOwner},
            {"assignee", aAssignee},
            {"status", aStatus},
            {"data", Json::object()},
            {"createdAt", "2026-12-01T09:00:00.000Z"},
            {"updatedAt", aDate},
            {"sessionItems", std::move(aItems)}};
}

} // namespace

std::vector<ReviewStub::User> Users()
{
    return {
        {"u-admin", "Ada Admin", "admin@bikeloft.com", "admin-pass", {"admin"}},
        {"u-lead", "Lena Lead", "lead@bikeloft.com", "lead-pass", {"lead artist"}},
        {"u-reviewer", "Rudi Reviewer", "reviewer@bikeloft.com", "reviewer-pass", {"reviewer"}},
    };
}

Json Sessions(const std::vector<ReviewStub::User>& aUsers)
{
    const Json admin = UserJson(aUsers.at(0));
    const Json lead = UserJson(aUsers.at(1));
    const Json reviewer = UserJson(aUsers.at(2));
    const std::string tie = "2026-12-20T12:00:00.000Z";

    Json closedItem =
        Item("i-vn700", "s-closed", "VN700 in red", Configuration("2024-VN700", 2024, "RED", Json::array()),
             FullCamera(), "2026-12-02T10:00:00.000Z");
    closedItem["status"] =
        Json::array({Verdict("v-1", "i-vn700", "internal approved", lead, "2026-12-03T10:00:00.000Z")});

    Json finalA = Item("i-sx125", "s-final", "SX125 seat",
                       Configuration("SX125", 0, "BLK", Json::array({Part("SX-SEAT-01", "")})), PartialCamera(),
                       "2026-12-04T10:00:00.000Z");
    finalA["status"] =
        Json::array({Verdict("v-2", "i-sx125", "external approved", reviewer, "2026-12-05T10:00:00.000Z")});
    Json finalB = Item("i-sx390", "s-final", "SX390 exhaust",
                       Configuration("2024_SX390", 2024, "BLU", Json::array({Part("SX-EXH-02", "")})), FullCamera(),
                       "2026-12-04T11:00:00.000Z");
    finalB["status"] =
        Json::array({Verdict("v-3", "i-sx390", "internal rejected", lead, "2026-12-05T11:00:00.000Z"),
                     Verdict("v-4", "i-sx390", "external approved w changes", reviewer, "2026-12-06T11:00:00.000Z")});

    // No "status" array: the item counts as new.
    Json tieA = Item("i-cr500", "s-tie", "CR500 with a retired part",
                     Configuration("CR500", 2024, "WHT", Json::array({Part("XX-UNKNOWN-99", "")})), FullCamera(), tie);
    Json tieB = Item("i-cr1000", "s-tie", "CR1000 front", Configuration("2024-CR1000", 2024, "RED", Json::array()),
                     PartialCamera(), tie);
    tieB["status"] = Json::array({Verdict("v-5", "i-cr1000", "internal viewed", lead, tie)});

    // Three segments in one session, two of five items reviewed.
    Json range = Json::array();
    const char* rangeBikes[][3] = {{"2024-VN1250", "Vintaro VN1250", "BLK"},
                                   {"2024-CR1000", "Circuita CR1000", "RED"},
                                   {"LH1400", "Longhaul LH1400", "GRY"},
                                   {"TW450", "Trailwild TW450", "ORG"},
                                   {"SX690", "Streetax SX690", "WHT"}};
    for (int i = 0; i < 5; ++i) {
        const std::string id = "i-range-" + std::to_string(i + 1);
        Json item = Item(id, "s-range", rangeBikes[i][1],
                         Configuration(rangeBikes[i][0], 2024, rangeBikes[i][2], Json::array()), FullCamera(),
                         "2026-12-10T10:00:00.000Z");
        if (i == 3)
            item["status"] = Json::array({Verdict("v-r1", id, "internal approved", lead, "2026-12-11T10:00:00.000Z")});
        if (i == 4)
            item["status"] = Json::array({Verdict("v-r2", id, "internal rejected", lead, "2026-12-11T11:00:00.000Z")});
        range.push_back(std::move(item));
    }

    return Json::array({
        Session("s-closed", "Vintaro colours", admin, lead, "closed", "2026-12-03T10:00:00.000Z",
                Json::array({closedItem})),
        Session("s-final", "SX parts", admin, reviewer, "external review in progress", "2026-12-06T11:00:00.000Z",
                Json::array({finalA, finalB})),
        Session("s-empty", "Empty session", lead, reviewer, "new", tie, Json::array()),
        Session("s-tie", "Circuita review", lead, reviewer, "internal review in progress", tie,
                Json::array({tieA, tieB})),
        Session("s-range", "Range review", admin, lead, "internal ready for review", "2026-12-11T11:00:00.000Z",
                std::move(range)),
    });
}

Json BulkSessions(const std::vector<ReviewStub::User>& aUsers, int aFirstNumber, int aCount, int aLastItems)
{
    const Json admin = UserJson(aUsers.at(0));
    const Json lead = UserJson(aUsers.at(1));
    const char* colours[] = {"RED", "BLK", "CRM"};
    Json sessions = Json::array();
    for (int i = 0; i < aCount; ++i) {
        const std::string number = std::to_string(aFirstNumber + i);
        const std::string id = "s-bulk-" + number;
        // Older than the fixtures (December), one minute apart, newest first.
        char date[32];
        std::snprintf(date, sizeof date, "2026-11-%02dT%02d:%02d:00.000Z", 28 - i / 1440 % 28, 23 - i / 60 % 24,
                      59 - i % 60);
        const int items = i + 1 == aCount ? aLastItems : 2;
        Json list = Json::array();
        for (int k = 1; k <= items; ++k) {
            const std::string item = "i-bulk-" + number + "-" + std::to_string(k);
            // Now and then a title too long for its row.
            const std::string title = k % 50 == 0 ? "VN700 variant " + std::to_string(k) +
                                                        " with the touring kit, heated grips, panniers and the tall "
                                                        "screen of the long-distance package"
                                                  : "VN700 variant " + std::to_string(k);
            list.push_back(Item(item, id, title, Configuration("2024-VN700", 2024, colours[k % 3], Json::array()),
                                FullCamera(), date));
        }
        const std::string title = i % 4 == 3 ? "Bulk session " + number +
                                                   ": every colour of the VN700 for the spring catalogue, "
                                                   "checked against the showroom lighting"
                                             : "Bulk session " + number;
        sessions.push_back(Session(id, title, admin, lead, "internal ready for review", date, std::move(list)));
    }
    return sessions;
}

} // namespace ReviewStubFixtures

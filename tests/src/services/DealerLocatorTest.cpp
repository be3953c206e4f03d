/*
 * Sends APIService requests to a local ServiceStub and checks both ends: the requests the stub
 * recorded, and the replies or errors the callbacks stored. Downloads run in the background, so a
 * test makes its calls, waits with WaitForAll and only then looks at the results. The service
 * address is static state shared by all APIService objects, which is why the fixture sets it
 * before each test and resets it afterwards.
 */
#include "src/services/APIService.h"
#include "tools/servicestub/ServiceStub.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Type = APIService::DOWNLOAD_ERROR_TYPE;

// Several downloads may report at the same time, so the callbacks take Mutex before they add to a
// list. The tests read without it, but only after WaitForAll has returned true.
struct Outcome {
    std::mutex Mutex;
    std::vector<std::string> Replies;
    std::vector<std::pair<std::string, Type>> Errors;
};

// The dealer locator of the service stand-in as the client's root.
class DealerLocatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stub must be running before its address is asked for and handed to the service.
        ASSERT_TRUE(_stub.Start(0, {}));
        APIService::SetApiUrl(_stub.DealerLocatorUrl());
    }
    void TearDown() override
    {
        // Downloads have to end before the static state is reset and before the stub, a member of
        // the fixture, is destroyed.
        EXPECT_TRUE(APIService::DownloadThread::WaitForAll(20s));
        APIService::Reset();
    }

    APIService::DownloadThread::onDownloadComplete OnReply()
    {
        // The callback holds its own shared pointer to the outcome, so the lists stay alive for as
        // long as any download still keeps the callback.
        return [outcome = _outcome](const std::string& aData) {
            std::lock_guard lock(outcome->Mutex);
            outcome->Replies.push_back(aData);
        };
    }
    APIService::DownloadThread::onDownloadError OnError()
    {
        return [outcome = _outcome](const std::string& aError, Type aType) {
            std::lock_guard lock(outcome->Mutex);
            outcome->Errors.emplace_back(aError, aType);
        };
    }

    ServiceStub _stub;
    std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

TEST_F(DealerLocatorTest, DealerSearchSendsTheServicesBodyAndReadsTheNearestFirst)
{
    APIService service;
    service.GetDealers("NL", "MC", 52.37, 4.9, OnReply(), OnError());
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(20s));
    const auto records = _stub.GetRequests();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Method, "POST");
    // No CountryID is set in this test, so 214 is the id the service uses by itself.
    EXPECT_EQ(records[0].Path, "/locator/214/dealers");
    // The body is compared as text, so key order and number format count too. MaxResults is a
    // string while Count is a number.
    EXPECT_EQ(records[0].Body, R"({"Country":"NL","Services":["MC"],"Lat":52.37,"Long":4.9,"OnlyWithEmail":false,)"
                               R"("Start":0,"Count":10,"MaxResults":"1000"})");
    EXPECT_EQ(records[0].Bearer, "none");
    ASSERT_EQ(_outcome->Replies.size(), 1u);
    EXPECT_TRUE(_outcome->Errors.empty());
    const auto reply = nlohmann::json::parse(_outcome->Replies[0]);
    EXPECT_EQ(reply.at("Results").at(0).at("City"), "Amsterdam");
}

TEST_F(DealerLocatorTest, LastUpdateOnlyForAPositivePublicationNumber)
{
    APIService service;
    // Zero, a negative number, text, an empty id, a trailing letter and a number beyond 64 bits
    // are all skipped. No request is sent and neither callback runs, so the caller hears nothing.
    for (const char* skipped : {"0", "abc", "", "-3", "12a", "99999999999999999999"}) {
        SCOPED_TRACE(skipped);
        service.GetDealersLastUpdateDate(skipped, OnReply(), OnError());
    }
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(20s));
    EXPECT_TRUE(_stub.GetRequests().empty());
    EXPECT_TRUE(_outcome->Replies.empty());
    EXPECT_TRUE(_outcome->Errors.empty());

    service.GetDealersLastUpdateDate("114", OnReply(), OnError());
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(20s));
    EXPECT_EQ(_stub.GetRequestCount("GET", "/locator/114/lastupdate"), 1);
    EXPECT_EQ(_outcome->Replies.size(), 1u);
}

TEST_F(DealerLocatorTest, NewsAndEventsBodiesAndPaths)
{
    APIService::SetRacingNewsUrl("b3BhcXVl");
    APIService service;
    service.CountryID = "114";
    // The news type only selects the path. Both calls send the same body, with 5 as Count and 2 as
    // Page.
    service.GetNewsEvents(APIService::NEWSTYPE::EVENTS, "racing", 5, 2, OnReply(), OnError());
    service.GetNewsEvents(APIService::NEWSTYPE::NEWS, "racing", 5, 2, OnReply(), OnError());
    service.GetDealerCountries(OnReply(), OnError());
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(20s));
    EXPECT_EQ(_stub.GetRequestCount("POST", "/locator/114/events"), 1);
    EXPECT_EQ(_stub.GetRequestCount("POST", "/locator/114/news"), 1);
    EXPECT_EQ(_stub.GetRequestCount("GET", "/locator/114/countries"), 1);
    // The three downloads may reach the stub in any order, so the records are picked by method,
    // not by index.
    for (const auto& record : _stub.GetRequests()) {
        if (record.Method == "POST") {
            EXPECT_EQ(record.Body, R"({"Category":"racing","Segment":null,"IncludeEurope":false,"Count":5,"Page":2,)"
                                   R"("RacingNewsUrl":"b3BhcXVl"})");
        }
    }
    EXPECT_EQ(_outcome->Replies.size(), 3u);
}

TEST_F(DealerLocatorTest, IdsCannotLeaveTheirPathSegment)
{
    // A publication id from outside with separators, a query or a fragment.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"214", "214"},
        {"../admin", "..%2Fadmin"},
        {"2?x=1#f", "2%3Fx%3D1%23f"},
        {"NL 1", "NL%201"},
    };
    // Separators are escaped but dots stay, so "../admin" becomes "..%2Fadmin" and remains a
    // single path segment.
    for (const auto& [id, segment] : cases) {
        EXPECT_EQ(APIService::PathSegment(id), segment);
    }
    APIService service;
    service.CountryID = "2?x=1";
    service.GetDealerCountries(OnReply(), OnError());
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(20s));
    const auto records = _stub.GetRequests();
    ASSERT_EQ(records.size(), 1u);
    // The stub shows the path decoded. Had the question mark been sent unescaped, "x=1/countries"
    // would have ended up in Query.
    EXPECT_EQ(records[0].Query, "");
    EXPECT_EQ(records[0].Path, "/locator/2?x=1/countries");
}

TEST_F(DealerLocatorTest, AClosedPortGivesOneNoConnection)
{
    // A port that was free a moment ago and has no listener.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which makes bind choose a free one. getsockname
    // then tells which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    ::close(probe);
    // Replaces the address from SetUp for this test; TearDown resets it.
    APIService::SetApiUrl("http://127.0.0.1:" + std::to_string(port) + "/locator/");

    APIService service;
    service.GetDealers("NL", "MC", 52.37, 4.9, OnReply(), OnError());
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(20s));
    EXPECT_TRUE(_outcome->Replies.empty());
    ASSERT_EQ(_outcome->Errors.size(), 1u);
    EXPECT_EQ(_outcome->Errors[0].second, Type::NO_CONNECTION);
}

} // namespace

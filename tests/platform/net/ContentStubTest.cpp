/*
 * Sends real requests to a ContentStub and checks which paths it serves and how it counts them. A
 * second test covers how fail modes and content types are derived from text, which needs no
 * request.
 */
#include "NetTestSupport.h"

namespace NetTest {
namespace {

class ContentStubTest : public StubFixture {};

TEST_F(ContentStubTest, ServesOnlyFilesBelowItsRootAndCountsRequests)
{
    WriteFile("served/app/filters.json", "inside");
    // One level above the served folder, so the climbing paths below point at a file that exists;
    // their 404 is a refusal, not a missing file.
    WriteFile("secret.txt", "outside");
    ContentStub served(_root / "served");
    ASSERT_TRUE(served.Start());
    const std::string base = served.BaseUrl();

    struct Case {
        std::string path;
        long code;
    };
    const Case cases[] = {
        {"app/filters.json", 200}, {"app/%2E%2E/%2E%2E/secret.txt", 404}, {"%2e%2e/secret.txt", 404}, {"app", 404},
        {"app/missing.json", 404},
    };
    for (const Case& c : cases) {
        auto request = Net::WebRequest::Get(base + c.path);
        request->SendBlocking();
        EXPECT_EQ(request->GetResponseCode(), c.code) << c.path;
        EXPECT_EQ(request->GetText().find("outside"), std::string::npos) << c.path;
    }
    // Refused requests count as well.
    EXPECT_EQ(served.GetRequestCount(), 5);
    // The stub sees the decoded climb and refuses it.
    EXPECT_EQ(served.GetRequests()[1].Path, "/app/../../secret.txt");
    EXPECT_EQ(served.GetRequestCount("app/filters.json"), 1);
    // The leading slash is optional in the lookup.
    EXPECT_EQ(served.GetRequestCount("/app/filters.json"), 1);
    served.ResetRequests();
    EXPECT_EQ(served.GetRequestCount(), 0);
    served.Stop();
    EXPECT_FALSE(served.IsRunning());
    // Stopping twice is allowed.
    served.Stop();
}

TEST_F(ContentStubTest, FailModesAreReadFromTheirNames)
{
    EXPECT_EQ(ContentStub::ParseFailMode("404"), ContentStub::FailMode::NotFound);
    // Case is ignored here, as it is for the file extension below.
    EXPECT_EQ(ContentStub::ParseFailMode("HANG"), ContentStub::FailMode::Hang);
    EXPECT_EQ(ContentStub::ParseFailMode("close"), ContentStub::FailMode::CloseEarly);
    EXPECT_FALSE(ContentStub::ParseFailMode("teapot").has_value());
    EXPECT_EQ(ContentStub::GetContentType("a/b.JSON"), "application/json");
    EXPECT_EQ(ContentStub::GetContentType("bundles/bike_frame"), "application/octet-stream");
}

} // namespace
} // namespace NetTest

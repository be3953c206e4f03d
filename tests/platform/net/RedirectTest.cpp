#include "NetTestSupport.h"
#include "platform/net/Url.h"
#include "tests/support/RedirectStandIns.h"

namespace NetTest {
namespace {

using Result = Net::WebRequestResult;

class RedirectTest : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        Net::HttpSettings settings;
        settings.ConnectTimeout = 2s;
        settings.TotalTimeout = 5s;
        Net::WebClient::SetSettings(settings);
        ASSERT_TRUE(_servers.Start());
    }

    void TearDown() override
    {
        _servers.Stop();
        Net::WebClient::Shutdown();
        Net::WebClient::SetSettings({});
        RuntimeTest::TearDown();
    }

    Testing::RedirectStandIns _servers;
};

TEST_F(RedirectTest, OnlyRedirectsWithinTheOriginAskedAreFollowed)
{
    struct Case {
        const char* Name;
        const char* Method;
        int Status;
        bool ToOther;        // the Location names the other stand-in
        bool Relative;       // the Location is a path only
        bool Follow;         // the request follows redirects
        bool Arrives;        // the reply of "/target" is the result
        const char* Refusal; // part of the error otherwise
    };
    const Case cases[] = {
        {"same origin, absolute", "GET", 302, false, false, true, true, ""},
        {"same origin, path only", "GET", 301, false, true, true, true, ""},
        {"same origin, body kept", "POST", 307, false, false, true, true, ""},
        {"other port", "GET", 302, true, false, true, false, "another origin (http://127.0.0.1:"},
        {"other port, body and credential", "POST", 307, true, false, true, false, "another origin"},
        {"other port, permanent", "PUT", 308, true, false, true, false, "another origin"},
        {"not following, same origin", "POST", 307, false, false, false, false, "not followed"},
        {"not following, other port", "GET", 303, true, false, false, false, "not followed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Relative is looked at first, so ToOther has no effect when it is set. The server URLs
        // end in a slash, which is why "target" is added without one.
        const std::string target =
            c.Relative ? "/target" : (c.ToOther ? _servers.OtherUrl() : _servers.FirstUrl()) + "target";
        _servers.Redirect(c.Status, target);
        Net::WebRequest request(c.Method, _servers.FirstUrl() + "start");
        if (std::string(c.Method) != "GET") {
            request.SetBody("client_id=bikeloft&code=secret-code&code_verifier=secret-verifier",
                            "application/x-www-form-urlencoded");
        }
        // Sent in every case, so that the followed ones can show the header arriving again at
        // "/target".
        ASSERT_TRUE(request.SetRequestHeader("Authorization", "Bearer secret-token"));
        request.SetFollowRedirects(c.Follow);
        const bool ok = request.SendBlocking();

        // The counts below are per case, so requests seen in earlier cases must be gone by now.
        const auto first = _servers.FirstSeen();
        EXPECT_TRUE(_servers.OtherSeen().empty()) << "a request reached the other origin";
        if (c.Arrives) {
            EXPECT_TRUE(ok) << request.GetError();
            EXPECT_EQ(request.GetText(), "arrived");
            // Two requests mean "/start" and then "/target". It is an ASSERT because the lines
            // below index the second entry.
            ASSERT_EQ(first.size(), 2u);
            EXPECT_EQ(first[1].Path, "/target");
            EXPECT_EQ(first[1].Authorization, "Bearer secret-token");
            // HTTP requires a 307 to be repeated with the same method and body, so the POST must
            // not turn into a GET.
            if (c.Status == 307) {
                EXPECT_EQ(first[1].Method, c.Method);
                EXPECT_EQ(first[1].Body, first[0].Body);
            }
        } else {
            // A redirect not followed is a failure, never the redirect's empty reply.
            EXPECT_FALSE(ok);
            EXPECT_EQ(request.GetResult(), Result::ConnectionError);
            EXPECT_EQ(request.GetFailureKind(), Net::FailureKind::ProtocolViolation);
            EXPECT_NE(request.GetError().find(c.Refusal), std::string::npos) << request.GetError();
            EXPECT_EQ(request.GetText(), "");
            // Only "/start" was asked for; the refused target was not tried on this server either.
            EXPECT_EQ(first.size(), 1u);
        }
    }
}

TEST_F(RedirectTest, AsynchronousRequestsRefuseTheSameWay)
{
    _servers.Redirect(307, _servers.OtherUrl() + "target");
    auto request = Net::WebRequest::Post(_servers.FirstUrl() + "start", "{\"document\":1}", "application/json");
    request->SendWebRequest();
    // An asynchronous reply is handed over by the client's dispatch, which this helper keeps
    // calling until the request is done or its limit has passed.
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_NE(request->GetError().find("another origin"), std::string::npos) << request->GetError();
    EXPECT_TRUE(_servers.OtherSeen().empty());
}

TEST(UrlOriginTest, OriginsWriteTheirPortAndResolveLocations)
{
    // The host is lowercased, path and query are dropped, and the scheme's default port is written
    // out, so an origin compares equal however it was spelled.
    EXPECT_EQ(Net::OriginOf("https://Example.org/a?b"), "https://example.org:443");
    EXPECT_EQ(Net::OriginOf("http://example.org/"), "http://example.org:80");
    EXPECT_EQ(Net::OriginOf("http://127.0.0.1:8080/x"), "http://127.0.0.1:8080");
    // A path alone has no scheme or host and therefore no origin.
    EXPECT_EQ(Net::OriginOf("/relative"), std::nullopt);
    EXPECT_EQ(Net::ResolveUrl("http://127.0.0.1:5/a/b?q", "/c"), "http://127.0.0.1:5/c");
    // A relative name replaces the last segment of the base path: "/a/b" with "c" gives "/a/c".
    EXPECT_EQ(Net::ResolveUrl("http://127.0.0.1:5/a/b", "c"), "http://127.0.0.1:5/a/c");
    EXPECT_EQ(Net::ResolveUrl("http://127.0.0.1:5/a", "https://other.example/x"), "https://other.example/x");
    // A location starting with two slashes brings its own host and takes only the scheme from the
    // base, so it can lead to another origin despite looking like a path.
    EXPECT_EQ(Net::ResolveUrl("http://127.0.0.1:5/a", "//other.example/x"), "http://other.example/x");
}

} // namespace
} // namespace NetTest

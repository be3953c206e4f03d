/*
 * Exercises the web client end to end against a local stub server: methods, headers, forms,
 * failures, time-outs, progress, aborting and shutdown. A request sent asynchronously is carried
 * out by a worker and becomes done on the test's thread when replies are dispatched, which
 * PumpUntilDone takes care of; SendBlocking needs no dispatch. Most tests write a file for the
 * stub to serve, may set a failure mode, send, and then look both at the request and at what the
 * stub received. The stub and the client settings are state shared by the requests of a test, so
 * modes and settings are changed before the next request is sent.
 */
#include "NetTestSupport.h"

#include <atomic>

namespace NetTest {
namespace {

using Result = Net::WebRequestResult;
using Clock = std::chrono::steady_clock;

class WebRequestTest : public StubFixture {};

TEST_F(WebRequestTest, GetReturnsBodyHeadersAndSendsRequestHeaders)
{
    WriteFile("zor-prod-eu/en/segments/index.json", R"({"segments":[]})");
    _stub->SetResponseHeader("X-Content-Version", "42");

    auto request = Net::WebRequest::Get(Url("zor-prod-eu/en/segments/index.json"));
    EXPECT_TRUE(request->SetRequestHeader("X-Client", "bikeloft-test"));
    // A line break in a value would begin a new header line, so the setter refuses it. The lookup
    // of "injected" further down confirms that nothing of it was sent.
    EXPECT_FALSE(request->SetRequestHeader("X-Bad", "a\r\nInjected: yes"));
    // A colon ends a header's name on the wire, so it cannot be part of one.
    EXPECT_FALSE(request->SetRequestHeader("Bad:Name", "a"));
    EXPECT_EQ(request->GetResult(), Result::NotSent);
    request->SendWebRequest();
    // Holds even if the reply is already in: a request turns done when replies are dispatched, and
    // that has not happened yet.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->GetResult(), Result::InProgress);
    ASSERT_TRUE(PumpUntilDone(*request));

    EXPECT_EQ(request->GetResult(), Result::Success);
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_FALSE(request->IsHttpError());
    EXPECT_EQ(request->GetResponseCode(), 200);
    EXPECT_EQ(request->GetText(), R"({"segments":[]})");
    EXPECT_EQ(request->GetError(), "");
    // Response headers are found whatever the case of the name; the next lookup uses capitals for
    // a header set in mixed case.
    EXPECT_EQ(request->GetResponseHeader("content-type"), "application/json");
    EXPECT_EQ(request->GetResponseHeader("X-CONTENT-VERSION"), "42");
    // {"segments":[]} is 15 bytes long. Received and announced length agree, which puts the
    // progress at exactly 1.
    EXPECT_EQ(request->GetDownloadedBytes(), 15);
    EXPECT_EQ(request->GetExpectedLength(), 15);
    EXPECT_FLOAT_EQ(request->GetDownloadProgress(), 1.0f);

    auto received = _stub->GetRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Method, "GET");
    EXPECT_EQ(received[0].GetHeader("x-client"), "bikeloft-test");
    EXPECT_EQ(received[0].GetHeader("injected"), "");
    EXPECT_EQ(received[0].GetHeader("user-agent"), "bikeloft");
}

TEST_F(WebRequestTest, FormPostsArriveDecoded)
{
    WriteFile("api/submit", "ok");

    Net::WebForm form;
    form.AddField("name", "Anna & Bo");
    // Characters with a meaning of their own in form encoding, and one outside ASCII. A plus sign
    // sent without escaping would be decoded as a space.
    form.AddField("note", "a=b+c/ü");
    auto encoded = Net::WebRequest::Post(Url("api/submit"), form);
    encoded->SendWebRequest();

    Net::MultipartForm multipart;
    multipart.AddField("slot", "3");
    // The explicit length keeps the zero byte: 0x89, P, N, G, 0 and 1 make 6 bytes, while a plain
    // C string would end after 4. The upload must therefore be handled by length.
    multipart.AddFile("image", "bike_3.png", std::string("\x89PNG\0\1", 6), "image/png");
    auto parts = Net::WebRequest::PostMultipart(Url("api/submit"), std::move(multipart));
    parts->SendWebRequest();

    ASSERT_TRUE(PumpUntilDone(*encoded));
    ASSERT_TRUE(PumpUntilDone(*parts));
    EXPECT_EQ(encoded->GetText(), "ok");
    EXPECT_EQ(parts->GetResponseCode(), 200);

    auto received = _stub->GetRequests();
    ASSERT_EQ(received.size(), 2u);
    // Both posts were under way together, so their order of arrival is open. They are told apart
    // by whether the stub found multipart parts.
    const auto& first = received[0].Parts.empty() ? received[0] : received[1];
    const auto& second = received[0].Parts.empty() ? received[1] : received[0];
    EXPECT_EQ(first.Method, "POST");
    EXPECT_EQ(first.GetHeader("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(first.Params.find("name")->second, "Anna & Bo");
    EXPECT_EQ(first.Params.find("note")->second, "a=b+c/ü");

    EXPECT_NE(second.GetHeader("content-type").find("multipart/form-data"), std::string::npos);
    ASSERT_EQ(second.Parts.size(), 2u);
    // Parts are recognised by name so that the check does not depend on their order. A plain field
    // shows an empty file name, an uploaded file its own.
    for (const auto& part : second.Parts) {
        if (part.Name == "slot") {
            EXPECT_EQ(part.Content, "3");
            EXPECT_EQ(part.FileName, "");
        } else {
            EXPECT_EQ(part.Name, "image");
            EXPECT_EQ(part.FileName, "bike_3.png");
            EXPECT_EQ(part.ContentType, "image/png");
            EXPECT_EQ(part.Content, std::string("\x89PNG\0\1", 6));
        }
    }
}

// The two requests are sent blocking, one after the other, so here the order in which the stub
// received them is fixed.
TEST_F(WebRequestTest, PutAndDeleteCarryMethodAndBody)
{
    WriteFile("configs/7", "{}");
    auto put = Net::WebRequest::Put(Url("configs/7"), R"({"name":"mine"})", "application/json");
    put->SetRequestHeader("Authorization", "Bearer token");
    auto remove = Net::WebRequest::Delete(Url("configs/7"));
    EXPECT_TRUE(put->SendBlocking());
    EXPECT_TRUE(remove->SendBlocking());

    auto received = _stub->GetRequests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Method, "PUT");
    EXPECT_EQ(received[0].Body, R"({"name":"mine"})");
    EXPECT_EQ(received[0].GetHeader("content-type"), "application/json");
    EXPECT_EQ(received[1].Method, "DELETE");
    EXPECT_EQ(received[1].Body, "");
}

TEST_F(WebRequestTest, FailuresAreClassified)
{
    // Long enough that a transfer cut short can be told from a complete one by its length.
    WriteFile("feed.json", std::string(10000, 'a'));
    struct Case {
        ContentStub::FailMode mode;
        Result result;
        long code;
        std::string errorPart;
        Net::FailureKind kind;
    };
    // An error status is still a full answer, so it is a ProtocolError with failure kind None. The
    // last row is the reverse: the status 200 had arrived before the connection closed, so a code
    // of 200 alone does not mean success.
    const Case cases[] = {
        {ContentStub::FailMode::NotFound, Result::ProtocolError, 404, "404 Not Found", Net::FailureKind::None},
        {ContentStub::FailMode::ServerError, Result::ProtocolError, 500, "500 Internal Server Error",
         Net::FailureKind::None},
        {ContentStub::FailMode::CloseEarly, Result::ConnectionError, 200, "transfer closed", Net::FailureKind::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorPart);
        _stub->FailPath("feed.json", c.mode);
        auto request = Net::WebRequest::Get(Url("feed.json"));
        request->SendWebRequest();
        ASSERT_TRUE(PumpUntilDone(*request));
        EXPECT_EQ(request->GetResult(), c.result);
        EXPECT_EQ(request->GetResponseCode(), c.code);
        // The two questions exclude each other in these rows: a 404 is an HTTP error and no
        // network error, a cut transfer the other way round.
        EXPECT_EQ(request->IsHttpError(), c.result == Result::ProtocolError);
        EXPECT_EQ(request->IsNetworkError(), c.result == Result::ConnectionError);
        EXPECT_NE(request->GetError().find(c.errorPart), std::string::npos) << request->GetError();
        EXPECT_EQ(request->GetFailureKind(), c.kind);
    }
    // Cut short: the announced length is known, the body is not complete.
    _stub->FailPath("feed.json", ContentStub::FailMode::CloseEarly);
    auto cut = Net::WebRequest::Get(Url("feed.json"));
    EXPECT_FALSE(cut->SendBlocking());
    EXPECT_EQ(cut->GetExpectedLength(), 10000);
    EXPECT_LT(cut->GetDownloadedBytes(), 10000);

    // Nothing listening at all.
    Net::WebRequest refused("GET", "http://127.0.0.1:1/feed.json");
    refused.SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(refused));
    EXPECT_EQ(refused.GetResult(), Result::ConnectionError);
    // No reply came, so there is no status and the code stays 0.
    EXPECT_EQ(refused.GetResponseCode(), 0);
    EXPECT_FALSE(refused.GetError().empty());
    EXPECT_EQ(refused.GetFailureKind(), Net::FailureKind::Connect);

    // A name that no resolver knows (".invalid" never resolves).
    Net::WebRequest unknownHost("GET", "http://bikeloft-test.invalid/feed.json");
    EXPECT_FALSE(unknownHost.SendBlocking());
    EXPECT_EQ(unknownHost.GetFailureKind(), Net::FailureKind::NameResolution) << unknownHost.GetError();
}

// Other schemes fail like a connection error and leave no text, so the content of a local file
// does not come back through a file address.
TEST_F(WebRequestTest, OnlyHttpAddressesAreFetched)
{
    WriteFile("feed.json", "{}");
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        Net::WebRequest request("GET", url);
        EXPECT_FALSE(request.SendBlocking()) << url;
        EXPECT_EQ(request.GetResult(), Result::ConnectionError) << url;
        EXPECT_EQ(request.GetText(), "");
    }
}

TEST_F(WebRequestTest, TotalTimeOutEndsAHangingRequest)
{
    WriteFile("feed.json", "{}");
    _stub->FailAll(ContentStub::FailMode::Hang);

    // Its own time-out.
    auto own = Net::WebRequest::Get(Url("feed.json"));
    own->SetTimeout(200ms);
    auto start = Clock::now();
    own->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*own, 5s));
    // The limits are nested: 200 ms for the request, 3 s for the assertion and 5 s for the pump.
    // The slack allows for a slow machine while still proving that the request's own time-out
    // ended it.
    EXPECT_LT(Clock::now() - start, 3s);
    EXPECT_EQ(own->GetResult(), Result::TimedOut);
    EXPECT_TRUE(own->IsTimedOut());
    // A time-out also counts as a network error, so callers that ask just IsNetworkError() notice
    // it.
    EXPECT_TRUE(own->IsNetworkError());
    EXPECT_NE(own->GetError().find("timed out"), std::string::npos) << own->GetError();

    // The default from the settings, for a request that set none; blocking too.
    Net::HttpSettings settings = Net::WebClient::GetSettings();
    // Applies to requests without a time-out of their own. The new default can be read from such a
    // request before it is sent.
    settings.TotalTimeout = 200ms;
    Net::WebClient::SetSettings(settings);
    auto byDefault = Net::WebRequest::Get(Url("feed.json"));
    EXPECT_EQ(byDefault->GetTimeout(), 200ms);
    start = Clock::now();
    EXPECT_FALSE(byDefault->SendBlocking());
    EXPECT_LT(Clock::now() - start, 3s);
    EXPECT_EQ(byDefault->GetResult(), Result::TimedOut);

    // No time-out is not an option: zero means the default.
    auto zero = Net::WebRequest::Get(Url("feed.json"));
    zero->SetTimeout(0ms);
    // 200 ms is the default set a few lines above, not the value passed in.
    EXPECT_EQ(zero->GetTimeout(), 200ms);
}

TEST_F(WebRequestTest, ConnectTimeOutEndsAnUnansweredConnect)
{
    // A port on which a connection attempt gets no answer, so the connect phase itself is what
    // hangs.
    Blackhole unreachable;
    auto request = Net::WebRequest::Get("http://127.0.0.1:" + std::to_string(unreachable.Port()) + "/feed.json");
    request->SetConnectTimeout(200ms);
    request->SetTimeout(5s);
    auto start = Clock::now();
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request, 6s));
    // The total limit is 5 s, so ending in under 3 s shows that the connect limit of 200 ms took
    // effect.
    EXPECT_LT(Clock::now() - start, 3s);
    EXPECT_EQ(request->GetResult(), Result::TimedOut);
    // The first letter is left out so that both "Connect" and "connect" match.
    EXPECT_NE(request->GetError().find("onnect"), std::string::npos) << request->GetError();
}

TEST_F(WebRequestTest, ProgressRisesDuringASlowDownload)
{
    const std::string body(8000, 'b');
    WriteFile("bundle.zip", body);
    _stub->FailPath("bundle.zip", ContentStub::FailMode::Slow);
    // 8000 bytes in steps of 1000 every 30 ms take roughly 240 ms. The loop below looks about
    // every 2 ms and so gets many chances to see a partial state.
    _stub->SetSlowPace(1000, 30ms);

    auto request = Net::WebRequest::Get(Url("bundle.zip"));
    request->SendWebRequest();
    float last = 0;
    bool sawPartial = false;
    while (!request->IsDone()) {
        // The loop has to dispatch by itself, since IsDone() would otherwise not change.
        Net::WebClient::DispatchReplies();
        float progress = request->GetDownloadProgress();
        // Progress may stand still between two looks but must not fall back.
        EXPECT_GE(progress, last);
        last = progress;
        if (progress > 0 && progress < 1) {
            sawPartial = true;
            EXPECT_EQ(request->GetExpectedLength(), 8000);
            // The transfer goes on while we look: the overall progress lies
            // between two readings of the download's.
            const float overall = request->GetProgress();
            EXPECT_GE(overall, progress);
            EXPECT_LE(overall, request->GetDownloadProgress());
        }
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(sawPartial);
    EXPECT_EQ(request->GetText(), body);
    EXPECT_EQ(request->GetResponseHeader("content-type"), "application/zip");
}

TEST_F(WebRequestTest, AbortEndsARequestAtOnceWithoutItsCallback)
{
    WriteFile("feed.json", "{}");
    _stub->FailAll(ContentStub::FailMode::Hang);
    bool called = false;
    auto request = Net::WebRequest::Get(Url("feed.json"));
    request->SetOnComplete([&](Net::WebRequest&) { called = true; });
    request->SendWebRequest();
    EXPECT_EQ(Net::WebClient::GetRunningCount(), 1);
    // Takes effect at once: the request is done and no longer counted without a dispatch in
    // between.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResult(), Result::Aborted);
    EXPECT_EQ(request->GetError(), "Request aborted");
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(Net::WebClient::GetRunningCount(), 0);

    // A request dropped while running aborts too; the worker goes on serving.
    auto dropped = Net::WebRequest::Get(Url("feed.json"));
    dropped->SendWebRequest();
    // Destroys the request while the stub is still holding back its answer.
    dropped.reset();
    _stub->ClearFailures();
    auto next = Net::WebRequest::Get(Url("feed.json"));
    next->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*next));
    EXPECT_EQ(next->GetText(), "{}");
    // Checked last, after replies were dispatched for another request, so a late callback of the
    // aborted one would have been noticed.
    EXPECT_FALSE(called);
}

TEST_F(WebRequestTest, CallbacksRunOnTheMainThreadOnlyWhenRepliesAreDispatched)
{
    WriteFile("feed.json", "{}");
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    auto request = Net::WebRequest::Get(Url("feed.json"));
    Net::WebRequest* seen = nullptr;
    request->SetOnComplete([&](Net::WebRequest& aRequest) {
        ++calls;
        seen = &aRequest;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(aRequest.GetText(), "{}");
    });
    request->SendWebRequest();
    // The reply is in well before this; it must still wait for the hand-back.
    for (int i = 0; i < 100 && _stub->GetRequestCount() == 0; ++i)
        std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PumpUntilDone(*request));
    // One more dispatch after completion shows that the callback is not run a second time.
    Net::WebClient::DispatchReplies();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, request.get());

    // A callback may drop its own request.
    auto owned = Net::WebRequest::Get(Url("feed.json"));
    auto* raw = owned.get();
    bool dropped = false;
    raw->SetOnComplete([&](Net::WebRequest&) {
        owned.reset();
        dropped = true;
    });
    raw->SendWebRequest();
    // The loop watches the flag and not the request, which no longer exists once the callback has
    // run. It gives up after 2000 rounds of at least 1 ms.
    for (int i = 0; i < 2000 && !dropped; ++i) {
        Net::WebClient::DispatchReplies();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(dropped);
}

TEST_F(WebRequestTest, BlockingRequestsNeedNoDispatch)
{
    WriteFile("appsettings/index.json", R"({"a":1})");
    auto request = Net::WebRequest::Get(Url("appsettings/index.json"));
    EXPECT_TRUE(request->SendBlocking());
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetText(), R"({"a":1})");
    EXPECT_EQ(request->GetResponseCode(), 200);

    auto missing = Net::WebRequest::Get(Url("nothing.json"));
    // SendBlocking returns true for success alone: a complete 404 answer gives false, though its
    // code can still be read.
    EXPECT_FALSE(missing->SendBlocking());
    EXPECT_EQ(missing->GetResponseCode(), 404);
    EXPECT_EQ(Net::WebClient::GetRunningCount(), 0);
}

TEST_F(WebRequestTest, AReplyOverItsLengthLimitFailsWhileItArrives)
{
    // 300000 spaces and two brackets make 300002 bytes, three times the first limit.
    WriteFile("big.json", std::string(300000, ' ') + "[]");
    auto request = Net::WebRequest::Get(Url("big.json"));
    request->SetMaxResponseBytes(100000);
    EXPECT_FALSE(request->SendBlocking());
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->GetError(), "the reply is longer than 100000 bytes");
    // The text kept from the refused reply stays within the limit as well.
    EXPECT_LE(request->GetText().size(), 100000u);

    auto fits = Net::WebRequest::Get(Url("big.json"));
    // Exactly the body's length, which passes: the limit is the largest size allowed, not the
    // first one refused.
    fits->SetMaxResponseBytes(300002);
    EXPECT_TRUE(fits->SendBlocking());
    EXPECT_EQ(fits->GetText().size(), 300002u);
}

TEST_F(WebRequestTest, ShutdownHandsBackRunningRequestsAsAborted)
{
    WriteFile("feed.json", "{}");
    _stub->FailAll(ContentStub::FailMode::Hang);
    int calls = 0;
    auto request = Net::WebRequest::Get(Url("feed.json"));
    request->SetOnComplete([&](Net::WebRequest& aRequest) {
        // Unlike Abort(), a shutdown does run the callback, and it runs during Shutdown() itself
        // because this test has not dispatched at that point.
        ++calls;
        EXPECT_EQ(aRequest.GetResult(), Result::Aborted);
    });
    request->SendWebRequest();
    // Up to one second for the request to reach the stub, so that the shutdown meets a transfer
    // already under way and not one still waiting to start.
    for (int i = 0; i < 200 && _stub->GetRequestCount() == 0; ++i)
        std::this_thread::sleep_for(5ms);
    Net::WebClient::Shutdown();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Net::WebClient::GetRunningCount(), 0);

    // A later request starts a new worker.
    _stub->ClearFailures();
    auto again = Net::WebRequest::Get(Url("feed.json"));
    again->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*again));
    EXPECT_EQ(again->GetText(), "{}");
}

} // namespace
} // namespace NetTest

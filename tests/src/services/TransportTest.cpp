/*
 * Sends requests to small servers on the loopback address and checks which callback runs, on which
 * thread, with what error class and text, and which headers arrive. The download tests pass an
 * Outcome to Transport, start the download and call WaitForAll before they read it, since the
 * callbacks write from another thread. The fixture's stub serves one file and can be told to fail
 * in several ways. The web client test works differently: its reply arrives while the test itself
 * calls DispatchReplies.
 */
#include "ServicesTestSupport.h"

#include "src/services/APIService.h"
#include "src/services/WebDownload.h"
#include "tools/contentstub/ContentStub.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>

namespace ServicesTest {
namespace {

using namespace std::chrono_literals;
using Type = APIService::DOWNLOAD_ERROR_TYPE;

// What the callbacks of one request saw, from the request's thread.
struct Outcome {
    // Guards the members below, which the request's thread writes and the test reads.
    std::mutex Mutex;
    // Both results are lists, so a second callback shows up as a wrong size instead of overwriting
    // the first.
    std::vector<std::string> Completed;
    std::vector<std::pair<std::string, Type>> Errors;
    // Set by the latest callback; until then it is a default id that stands for no thread.
    std::thread::id Thread;
};

// Both callbacks hold the Outcome by shared pointer, so it outlives a test that leaves early
// through a failed ASSERT while the request still runs.
std::shared_ptr<APIService::DownloadThread> Transport(const std::shared_ptr<Outcome>& aOutcome)
{
    return std::make_shared<APIService::DownloadThread>(
        [aOutcome](const std::string& aData) {
            std::lock_guard lock(aOutcome->Mutex);
            aOutcome->Completed.push_back(aData);
            aOutcome->Thread = std::this_thread::get_id();
        },
        [aOutcome](const std::string& aMessage, Type aType) {
            std::lock_guard lock(aOutcome->Mutex);
            aOutcome->Errors.emplace_back(aMessage, aType);
            aOutcome->Thread = std::this_thread::get_id();
        });
}

// Accepts one connection, reads the request head and resets the connection
// while the client still sends its body.
class ResettingServer {
public:
    // Listens before the thread starts, so Url() works as soon as the constructor returns; a
    // client that connects before accept is reached waits in the backlog.
    ResettingServer()
    {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays zero from the initialisation above, so the system picks a free one, and
        // getsockname reads it back.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 1);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] {
            // Blocks until a client connects or the destructor shuts the listener down; in the
            // second case accept returns -1 and the thread ends.
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            // One recv takes at most 4096 bytes, so the rest of a large body stays unread.
            char buffer[4096];
            ::recv(client, buffer, sizeof buffer, 0);
            // Lingering switched on with zero seconds makes close send a reset instead of an
            // orderly end.
            const linger reset{1, 0};
            ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(client);
        });
    }
    // The shutdown comes first because it wakes an accept that still blocks; without it, join
    // could wait forever if no client ever came.
    ~ResettingServer()
    {
        ::shutdown(_listener, SHUT_RDWR);
        ::close(_listener);
        _thread.join();
    }
    // Just the port matters here: the server never parses the path.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/api/configurations"; }

private:
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

class TransportTest : public DataFolderTest {
protected:
    // The file is written before the stub starts, so a request cannot arrive ahead of it.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        Write(_data / "served" / "api" / "dealers.json", R"({"dealers": []})");
        _stub = std::make_unique<ContentStub>(_data / "served");
        // Far above the 300 ms that the hang case below allows, so there the client's time-out
        // comes first.
        _stub->SetHangLimit(10s);
        ASSERT_TRUE(_stub->Start());
    }

    // Waits for running requests while the stub can still answer them, and leaves the base class,
    // set up first, for last.
    void TearDown() override
    {
        // An EXPECT, so that the clean-up below still runs when a request does not finish.
        EXPECT_TRUE(APIService::DownloadThread::WaitForAll(20s));
        _stub.reset();
        Net::WebClient::Shutdown();
        DataFolderTest::TearDown();
    }

    // Joins without a separator, so callers pass paths without a leading slash.
    std::string Url(const std::string& aPath) const { return _stub->BaseUrl() + aPath; }

    std::unique_ptr<ContentStub> _stub;
};

TEST_F(TransportTest, EveryFailureEndsInOneErrorCallbackWithItsClassAndText)
{
    struct Case {
        const char* name;
        ContentStub::FailMode mode;
        std::optional<std::string> url;
        // Zero leaves the custom request null. A row with a time-out must have a URL, because the
        // loop then dereferences it.
        std::chrono::milliseconds timeout;
        Type type;
        std::string text; // after "Download: " + URL + " failed: "
    };
    const std::string dealers = Url("api/dealers.json");
    // The class does not tell whether a server was reached: a time-out counts as SERVER_ERROR, a
    // reply cut short as NO_CONNECTION. Where the text starts with " - ", the low-level wording
    // before it is left open.
    const Case cases[] = {
        {"not found", ContentStub::FailMode::NotFound, dealers, 0ms, Type::SERVER_ERROR,
         "The remote server returned an error: (404) Not Found. - WebExceptionStatus: ProtocolError - error type: "
         "SERVER_ERROR"},
        {"server error", ContentStub::FailMode::ServerError, dealers, 0ms, Type::SERVER_ERROR,
         "The remote server returned an error: (500) Internal Server Error. - WebExceptionStatus: ProtocolError - "
         "error type: SERVER_ERROR"},
        {"no answer within the time-out", ContentStub::FailMode::Hang, dealers, 300ms, Type::SERVER_ERROR,
         " - WebExceptionStatus: Timeout - error type: SERVER_ERROR"},
        {"nothing listening", ContentStub::FailMode::None, std::string("http://127.0.0.1:1/api/dealers.json"), 0ms,
         Type::NO_CONNECTION, " - WebExceptionStatus: ConnectFailure - error type: NO_CONNECTION"},
        {"a reply cut short", ContentStub::FailMode::CloseEarly, dealers, 0ms, Type::NO_CONNECTION,
         " - WebExceptionStatus: ConnectionClosed - error type: NO_CONNECTION"},
        {"no address", ContentStub::FailMode::None, std::nullopt, 0ms, Type::UNKNOWN_ERROR,
         "URL is empty - WebExceptionStatus: UnknownError - error type: UNKNOWN_ERROR"},
    };
    // Replaces the small file from SetUp with 20000 bytes, so there is a body to cut short. It
    // need not be JSON, as no case expects a completed reply.
    Write(_data / "served" / "api" / "dealers.json", std::string(20000, 'd'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one stub, so the previous case's failure and request count must go
        // first.
        _stub->ClearFailures();
        _stub->FailPath("api/dealers.json", c.mode);
        _stub->ResetRequests();
        auto outcome = std::make_shared<Outcome>();
        std::shared_ptr<Net::WebRequest> custom;
        if (c.timeout.count() > 0) {
            custom = std::make_shared<Net::WebRequest>("GET", *c.url);
            custom->SetTimeout(c.timeout);
        }
        // The temporary gives up its reference at the end of this statement, so the test waits
        // through the static WaitForAll.
        Transport(outcome)->download(c.url, custom);
        ASSERT_TRUE(APIService::DownloadThread::WaitForAll(10s));
        std::lock_guard lock(outcome->Mutex);
        EXPECT_TRUE(outcome->Completed.empty());
        ASSERT_EQ(outcome->Errors.size(), 1u);
        EXPECT_EQ(outcome->Errors[0].second, c.type);
        const std::string& text = outcome->Errors[0].first;
        EXPECT_TRUE(text.starts_with("Download: " + c.url.value_or("") + " failed: ")) << text;
        EXPECT_TRUE(text.ends_with(c.text)) << text;
        // The size check above matters here: without a callback, Thread would be a default id and
        // differ as well.
        EXPECT_NE(outcome->Thread, std::this_thread::get_id());
        EXPECT_TRUE(_log.LoggedAbout("APIService -> handleError: " + text));
        // A request without a URL must fail before anything is sent.
        if (!c.url) {
            EXPECT_EQ(_stub->GetRequestCount(), 0);
        }
    }
}

// The three requests may overlap, so the checks go by method and not by order of arrival.
TEST_F(TransportTest, RepliesReachTheCompleteCallbackWithTheHeadersOfTheirKind)
{
    auto get = std::make_shared<Outcome>();
    Transport(get)->download(Url("api/dealers.json"));
    auto post = std::make_shared<Outcome>();
    // A body with a null request is sent as POST; below, the WebRequest passed along turns the
    // method into PUT.
    Transport(post)->download(Url("api/dealers.json"), std::string(R"({"mail": "ü"})"), nullptr);
    auto put = std::make_shared<Outcome>();
    Transport(put)->download(Url("api/dealers.json"), std::string("{}"),
                             std::make_shared<Net::WebRequest>("PUT", Url("api/dealers.json")));
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(10s));

    for (const auto& outcome : {get, post, put}) {
        std::lock_guard lock(outcome->Mutex);
        EXPECT_TRUE(outcome->Errors.empty());
        EXPECT_EQ(outcome->Completed, std::vector<std::string>{R"({"dealers": []})"});
    }
    const auto requests = _stub->GetRequests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        SCOPED_TRACE(request.Method);
        EXPECT_EQ(request.GetHeader("content-type"), "application/json");
        if (request.Method == "GET") {
            EXPECT_EQ(request.GetHeader("accept-language"), "");
        } else {
            EXPECT_EQ(request.GetHeader("accept-language"), "en-US,en");
            // The length counts bytes, not characters: the POST body has 13 characters, but ü
            // takes two bytes in UTF-8, which makes 14.
            EXPECT_EQ(request.GetHeader("content-length"), std::to_string(request.Body.size()));
        }
        if (request.Method == "POST") {
            EXPECT_EQ(request.Body, R"({"mail": "ü"})");
        }
    }
    // The loop above has no branch for PUT, so a request sent with some other method could slip
    // through it.
    int puts = 0;
    for (const auto& request : requests) {
        puts += request.Method == "PUT" ? 1 : 0;
    }
    EXPECT_EQ(puts, 1);
}

TEST_F(TransportTest, ABodyThatCannotBeSentEndsWithTheErrorCallbackAlone)
{
    ResettingServer server;
    auto outcome = std::make_shared<Outcome>();
    // 32 MiB is more than socket buffers usually take at once, so the client is still sending when
    // the reset arrives.
    Transport(outcome)->download(server.Url(), std::string(32 * 1024 * 1024, 'b'), nullptr);
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(10s));
    std::lock_guard lock(outcome->Mutex);
    EXPECT_TRUE(outcome->Completed.empty());
    ASSERT_EQ(outcome->Errors.size(), 1u) << "one request, one callback";
    // The class is left open, since a reset may show up while sending or while receiving, and
    // those statuses have different classes.
    EXPECT_NE(outcome->Errors[0].second, Type::SUCCESS);
}

TEST_F(TransportTest, TheStatusTableClassifiesEveryStatus)
{
    struct Row {
        std::int32_t status;
        const char* name;
        Type type;
    };
    // A selection of codes. The last two, 21 and -1, have no name: StatusName returns the number
    // as text and ClassOf gives UNKNOWN_ERROR.
    const Row rows[] = {
        {0, "Success", Type::SUCCESS},
        {1, "NameResolutionFailure", Type::NO_CONNECTION},
        {3, "ReceiveFailure", Type::SERVER_ERROR},
        {4, "SendFailure", Type::UNKNOWN_ERROR},
        {8, "ConnectionClosed", Type::NO_CONNECTION},
        {9, "TrustFailure", Type::SERVER_ERROR},
        {10, "SecureChannelFailure", Type::NO_CONNECTION},
        {14, "Timeout", Type::SERVER_ERROR},
        {19, "RequestProhibitedByCachePolicy", Type::NO_CONNECTION},
        {20, "RequestProhibitedByProxy", Type::NO_CONNECTION},
        {21, "21", Type::UNKNOWN_ERROR},
        {-1, "-1", Type::UNKNOWN_ERROR},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(APIService::StatusName(row.status), row.name) << row.status;
        EXPECT_EQ(APIService::ClassOf(row.status), row.type) << row.status;
    }
}

TEST_F(TransportTest, TheWebClientSendsItsTimeOutWithoutCacheAndCompletesOnTheMainThread)
{
    // The key ContentType is passed without a hyphen but must arrive as the content-type header
    // checked at the end.
    WebDownload client(5.0f, {{"ContentType", "application/json"}, {"Authorization", "Bearer abc"}});
    EXPECT_EQ(client.Timeout, 5000);
    // Seconds become whole milliseconds: 0.0125 s is 12.5 ms and gives 12, not 13.
    EXPECT_EQ(WebDownload(0.0125f, {}).Timeout, 12);
    auto request = client.GetWebRequest("GET", Url("api/dealers.json"));
    EXPECT_EQ(request->GetTimeout(), 5000ms);

    // No mutex is needed, as the handler runs inside DispatchReplies on this thread, which the
    // thread check below confirms.
    std::vector<WebDownload::Completion> completions;
    std::thread::id thread;
    client.SetCompletionHandler([&](const WebDownload::Completion& aCompletion) {
        completions.push_back(aCompletion);
        thread = std::this_thread::get_id();
    });
    ASSERT_TRUE(client.OpenReadAsync(Url("api/dealers.json")));
    EXPECT_FALSE(client.OpenReadAsync(Url("api/dealers.json"))) << "one operation at a time";
    // The reply is delivered through DispatchReplies, so the test polls, with a deadline that
    // turns a lost reply into a failure instead of a hang.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (completions.empty() && std::chrono::steady_clock::now() < end) {
        Net::WebClient::DispatchReplies();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].Failed);
    EXPECT_EQ(completions[0].Result, R"({"dealers": []})");
    EXPECT_EQ(thread, std::this_thread::get_id());
    const auto sent = _stub->GetRequests().back();
    EXPECT_EQ(sent.GetHeader("cache-control"), "no-cache, no-store");
    EXPECT_EQ(sent.GetHeader("pragma"), "no-cache");
    EXPECT_EQ(sent.GetHeader("authorization"), "Bearer abc");
    EXPECT_EQ(sent.GetHeader("content-type"), "application/json");
}

} // namespace
} // namespace ServicesTest

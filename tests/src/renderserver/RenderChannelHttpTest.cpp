#include "tests/src/renderserver/ServerTestFixture.h"

#include "src/renderserver/channel/RenderHttpChannel.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <tuple>
#include <iterator>

namespace {

using namespace ServerTesting;
using Json = nlohmann::json;

struct HttpReply {
    int Status = 0;
    std::string Body;
    std::string ContentType;
    httplib::Headers Headers;

    Json AsJson() const { return Json::parse(Body, nullptr, false); }
    std::string Header(const std::string& aName) const
    {
        const auto found = Headers.find(aName);
        return found == Headers.end() ? std::string() : found->second;
    }
};

class RenderChannelHttpTest : public ServerTest {
protected:
    void StartChannel(const std::string& aToken = "")
    {
        ServerHarness* server = CreateQueueServer();
        server->Settings.ChannelEnabled = true;
        server->Settings.Host = "127.0.0.1";
        server->Settings.Port = 0;
        server->Settings.Token = aToken;
        Step();
        ASSERT_NE(Channel(), nullptr);
        _port = Channel()->GetChannelPort();
        ASSERT_GT(_port, 0);
    }

    // One request from another thread while this one keeps the frames going.
    HttpReply Call(const std::string& aMethod, const std::string& aPath, const std::string& aBody = "",
                   const std::string& aToken = "")
    {
        const int port = _port;
        return WhileStepping([=] { return Send(port, aMethod, aPath, aBody, aToken); });
    }

    static HttpReply Send(int aPort, const std::string& aMethod, const std::string& aPath, const std::string& aBody,
                          const std::string& aToken)
    {
        httplib::Client client("127.0.0.1", aPort);
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        httplib::Headers headers;
        if (!aToken.empty()) {
            headers.emplace("Authorization", "Bearer " + aToken);
        }
        httplib::Result result = aMethod == "GET"       ? client.Get(aPath.c_str(), headers)
                                 : aMethod == "POST"    ? client.Post(aPath.c_str(), headers, aBody, "application/json")
                                 : aMethod == "PUT"     ? client.Put(aPath.c_str(), headers, aBody, "application/json")
                                 : aMethod == "OPTIONS" ? client.Options(aPath.c_str(), headers)
                                                        : client.Delete(aPath.c_str(), headers);
        HttpReply reply;
        if (result) {
            reply.Status = result->status;
            reply.Body = result->body;
            reply.ContentType = result->get_header_value("Content-Type");
            reply.Headers = result->headers;
        }
        return reply;
    }

    HttpReply Submit(const Json& aRequest) { return Call("POST", "/render", aRequest.dump()); }

    // A plain TCP connection to the channel, for what no well-behaved client sends.
    static int Connect(int aPort)
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(aPort));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(socket);
            return -1;
        }
        return socket;
    }

    // A plain TCP connection from a chosen source address: every 127.x.y.z reaches the loopback interface,
    // so each stands for another client.
    static int ConnectFrom(int aPort, const char* aSource)
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, aSource, &source.sin_addr);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(aPort));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0 ||
            ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(socket);
            return -1;
        }
        return socket;
    }

    // Sends aText on a fresh connection from aSource and returns all of the reply.
    static std::string Exchange(int aPort, const std::string& aText, const char* aSource = "127.0.0.1")
    {
        const int socket = ConnectFrom(aPort, aSource);
        if (socket < 0) {
            return "";
        }
        ::send(socket, aText.data(), aText.size(), MSG_NOSIGNAL);
        const std::string reply = ReadAll(socket);
        ::close(socket);
        return reply;
    }

    // The status code of a raw reply; 0 for none.
    static int StatusOf(const std::string& aReply)
    {
        return aReply.rfind("HTTP/1.1 ", 0) == 0 && aReply.size() >= 12 ? std::atoi(aReply.substr(9, 3).c_str()) : 0;
    }

    // Everything the server sends until it closes, or until nothing came for aQuietMilliseconds.
    static std::string ReadAll(int aSocket, int aQuietMilliseconds = 5000)
    {
        std::string text;
        char buffer[4096];
        pollfd entry{aSocket, POLLIN, 0};
        while (::poll(&entry, 1, aQuietMilliseconds) > 0) {
            const ssize_t got = ::recv(aSocket, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    static std::size_t ResidentBytes()
    {
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        std::size_t resident = 0;
        statm >> pages >> resident;
        return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    }

    int _port = 0;
};

TEST_F(RenderChannelHttpTest, SubmitStatusImageAndCancelWorkOverHttp)
{
    StartChannel();
    EXPECT_TRUE(Server()->IsConnected()) << "listening means requesters can reach the server";
    Json status = Call("GET", "/status").AsJson();
    EXPECT_EQ(status["ready"], false);
    EXPECT_EQ(status["connected"], true);
    // Nothing is taken before the server is ready: it would wait for a start that may never come.
    const HttpReply early = Submit({{"BikeId", "VN700"}});
    EXPECT_EQ(early.Status, 503) << early.Body;
    EXPECT_EQ(early.Header("Retry-After"), "5");
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());

    MakeReady();
    const HttpReply first = Submit({{"BikeId", "VN700"}, {"Format", "1X2000"}, {"ImagePath", "first"}});
    ASSERT_EQ(first.Status, 202) << first.Body;
    EXPECT_EQ(first.AsJson()["position"], 0);
    EXPECT_EQ(first.AsJson()["status"], "rendering");
    const std::string firstId = first.AsJson()["id"];
    const HttpReply second = Submit({{"BikeId", "2024-VN700"}, {"PartIds", {"B", "A"}}});
    ASSERT_EQ(second.Status, 202) << second.Body;
    EXPECT_EQ(second.AsJson()["position"], 1);
    const std::string secondId = second.AsJson()["id"];
    EXPECT_EQ(Queue()->GetRenderRequestList()[1]->PartIds, (std::vector<std::string>{"A", "B"}));

    EXPECT_EQ(Call("GET", "/render/" + firstId).AsJson()["status"], "rendering");
    EXPECT_EQ(Call("GET", "/render/" + firstId + "/image").Status, 409);
    EXPECT_EQ(Call("GET", "/render/" + secondId).AsJson()["position"], 1);

    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 0xFF, 0xD9};
    Channel()->HandleScreenshotComplete(jpeg, ".jpg");
    const Json done = Call("GET", "/render/" + firstId).AsJson();
    EXPECT_EQ(done["status"], "done");
    EXPECT_EQ(done["file"], "first.jpg");
    EXPECT_EQ(done["image"], "/render/" + firstId + "/image");
    const HttpReply image = Call("GET", "/render/" + firstId + "/image");
    EXPECT_EQ(image.Status, 200);
    EXPECT_EQ(image.ContentType, "image/jpeg");
    EXPECT_EQ(image.Body, std::string(jpeg.begin(), jpeg.end()));
    std::ifstream written(_dataFolder / "renders" / "first.jpg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), image.Body);

    // The second renders now; cancelling it lets the render end, and its image is dropped.
    EXPECT_EQ(Call("GET", "/render/" + secondId).AsJson()["status"], "rendering");
    const HttpReply cancelled = Call("DELETE", "/render/" + secondId);
    EXPECT_EQ(cancelled.Status, 200);
    EXPECT_EQ(cancelled.AsJson()["status"], "cancelled");
    Channel()->HandleScreenshotComplete(jpeg, ".jpg");
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "renders" / (secondId + ".jpg")));
    EXPECT_EQ(Call("GET", "/render/" + secondId).AsJson()["status"], "cancelled");
    EXPECT_EQ(Call("DELETE", "/render/" + firstId).Status, 409) << "a done request stays done";
    EXPECT_EQ(Call("DELETE", "/render/" + secondId).Status, 409) << "a cancelled request is cancelled once";

    Submit({{"BikeId", "A"}});
    Submit({{"BikeId", "B"}});
    const HttpReply all = Call("DELETE", "/render");
    EXPECT_EQ(all.AsJson()["cancelled"], 2);
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());
    EXPECT_EQ(Call("GET", "/render/999").Status, 404);
    EXPECT_EQ(Call("DELETE", "/render/999").Status, 404);
}

TEST_F(RenderChannelHttpTest, BadRequestsAreRefusedWithAClearErrorAndQueueNothing)
{
    StartChannel();
    struct Case {
        std::string Body;
        std::string Detail;
    };
    const std::vector<Case> cases = {
        {"not json", "JSON object"},
        {"[1]", "JSON object"},
        {R"({"BikeId": "VN700", "bikeColor": "RED"})", "unknown field \"bikeColor\""},
        {R"({"BikeId": 700})", "\"BikeId\" must be a text"},
        {R"({"BikeId": "VN700", "PartIds": "A1"})", "\"PartIds\" must be a list of texts"},
        {R"({"BikeId": "VN700", "PartIds": ["A1", 2]})", "\"PartIds\" must be a list of texts"},
    };
    for (const Case& entry : cases) {
        const HttpReply reply = Call("POST", "/render", entry.Body);
        EXPECT_EQ(reply.Status, 400) << entry.Body;
        const Json error = reply.AsJson()["error"];
        EXPECT_EQ(error["code"], 7) << entry.Body;
        EXPECT_NE(error.value("detail", "").find(entry.Detail), std::string::npos) << reply.Body;
    }

    const HttpReply noBike = Call("POST", "/render", R"({"BikeId": "  ", "Format": "800x600"})");
    EXPECT_EQ(noBike.Status, 400);
    EXPECT_EQ(noBike.AsJson()["error"]["text"], "Unable to render request: Requested data is invalid");

    for (const std::string path : {"../escape.jpg", "/tmp/abs.jpg", "sub/dir.jpg", ".."}) {
        const HttpReply reply = Call("POST", "/render", Json{{"BikeId", "VN700"}, {"ImagePath", path}}.dump());
        EXPECT_EQ(reply.Status, 400) << path;
        const std::string text = reply.AsJson()["error"]["text"];
        EXPECT_NE(text.find("ImagePath"), std::string::npos) << text;
        EXPECT_NE(text.find("inside the output folder"), std::string::npos) << text;
    }
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());
    EXPECT_EQ(Call("GET", "/status").AsJson()["queued"], 0);
}

TEST_F(RenderChannelHttpTest, ASetTokenIsRequiredAndNeverLogged)
{
    StartChannel("s3cret-token");
    EXPECT_EQ(Call("GET", "/status").Status, 401);
    EXPECT_EQ(Call("GET", "/status", "", "wrong-token!").Status, 401);
    EXPECT_EQ(Call("POST", "/render", R"({"BikeId":"VN700"})").Status, 401);
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());
    EXPECT_EQ(Call("GET", "/status", "", "s3cret-token").Status, 200);
    EXPECT_EQ(AllLog().find("s3cret"), std::string::npos);
}

TEST_F(RenderChannelHttpTest, BeyondTheLoopbackInterfaceTheChannelNeedsAToken)
{
    ServerHarness* server = CreateQueueServer();
    server->Settings.ChannelEnabled = true;
    server->Settings.Host = "0.0.0.0";
    server->Settings.Port = 0;
    Step();
    EXPECT_EQ(Channel()->GetChannelPort(), 0);
    EXPECT_FALSE(Server()->IsConnected());
    const auto warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& aLine) { return aLine.find("needs a token") != std::string::npos; }));
}

TEST_F(RenderChannelHttpTest, AReplyWaitsForTheMainThreadNoLongerThanItsTimeOut)
{
    ServerHarness* server = CreateQueueServer();
    server->Settings.ChannelEnabled = true;
    server->Settings.Port = 0;
    server->Settings.ReplyTimeoutMilliseconds = 200;
    Step();
    const int port = Channel()->GetChannelPort();
    // No frame runs while the request waits.
    const HttpReply reply = Send(port, "POST", "/render", R"({"BikeId":"VN700"})", "");
    EXPECT_EQ(reply.Status, 503);
    EXPECT_NE(reply.Body.find("did not answer in time"), std::string::npos);
    Step(3);
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty()) << "an abandoned request is not queued later";
}

TEST_F(RenderChannelHttpTest, TheChannelStopsWithTheApplication)
{
    StartChannel();
    const int port = _port;
    StopServer();
    EXPECT_EQ(Send(port, "GET", "/status", "", "").Status, 0) << "nothing listens any more";
}

TEST_F(RenderChannelHttpTest, MethodsTokensAndHostsAreCheckedAsHttpDefinesThem)
{
    StartChannel("s3cret-token");
    for (const auto& [method, path, allow] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"PUT", "/render", "POST, DELETE"},
                                                                        {"OPTIONS", "/status", "GET, HEAD"},
                                                                        {"POST", "/render/123", "GET, HEAD, DELETE"},
                                                                        {"DELETE", "/render/123/image", "GET, HEAD"}}) {
        const HttpReply reply = Call(method, path, "{}", "s3cret-token");
        EXPECT_EQ(reply.Status, 405) << method << " " << path;
        EXPECT_EQ(reply.Header("Allow"), allow) << method << " " << path;
    }
    EXPECT_EQ(Call("PUT", "/render", "{}").Status, 401) << "the token comes first";
    EXPECT_EQ(Call("GET", "/nowhere", "", "s3cret-token").Status, 404);

    // The scheme is case-insensitive, the token is not.
    const int port = _port;
    const auto withHeader = [port](const std::string& aValue) {
        return WhileStepping([port, aValue] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(10);
            const auto result = client.Get("/status", httplib::Headers{{"Authorization", aValue}});
            return result ? result->status : 0;
        });
    };
    EXPECT_EQ(withHeader("bearer s3cret-token"), 200);
    EXPECT_EQ(withHeader("BEARER s3cret-token"), 200);
    EXPECT_EQ(withHeader("Bearer S3CRET-TOKEN"), 401);
    EXPECT_EQ(withHeader("Basic s3cret-token"), 401);

    // Loopback is what the name resolves to, never what it starts with.
    EXPECT_TRUE(RenderHttpChannel::IsLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(RenderHttpChannel::IsLoopbackHost("127.1.2.3"));
    EXPECT_TRUE(RenderHttpChannel::IsLoopbackHost("::1"));
    EXPECT_TRUE(RenderHttpChannel::IsLoopbackHost("localhost"));
    EXPECT_FALSE(RenderHttpChannel::IsLoopbackHost("127.evil.example"));
    EXPECT_FALSE(RenderHttpChannel::IsLoopbackHost("0.0.0.0"));
    EXPECT_FALSE(RenderHttpChannel::IsLoopbackHost(""));
}

TEST_F(RenderChannelHttpTest, AnyBodyBeyondTheCapIsRefusedWithoutBeingReadWhole)
{
    StartChannel("s3cret-token");
    MakeReady();
    const int port = _port;
    // Sends a chunked body of aBytes in 64 KB chunks for as long as the server reads it.
    const auto sendChunked = [port](const std::string& aToken, std::size_t aBytes, std::size_t* aSent) {
        const int socket = Connect(port);
        std::string head = "POST /render HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n";
        if (!aToken.empty()) {
            head += "Authorization: Bearer " + aToken + "\r\n";
        }
        head += "\r\n";
        ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
        *aSent = 0;
        while (*aSent < aBytes) {
            pollfd entry{socket, POLLOUT, 0};
            if (::poll(&entry, 1, 2000) <= 0 || ::send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) {
                break;
            }
            *aSent += 0x10000;
        }
        const std::string reply = ReadAll(socket);
        ::close(socket);
        return reply;
    };
    // A body read whole would add all its 40 MB; the bound leaves room for
    // the server's own threads and, in a sanitized build, the allocator's
    // quarantine.
    constexpr std::size_t FORTY_MB = 40 * 1024 * 1024;
    constexpr std::size_t BOUND = 16 * 1024 * 1024;
    const std::size_t before = ResidentBytes();
    std::size_t sent = 0;
    const std::string tooLarge = WhileStepping([&] { return sendChunked("s3cret-token", FORTY_MB, &sent); });
    EXPECT_EQ(tooLarge.rfind("HTTP/1.1 413", 0), 0u) << tooLarge.substr(0, 200);
    EXPECT_LT(ResidentBytes(), before + BOUND);

    // Without the token nothing of the body is read at all.
    const std::string refused = WhileStepping([&] { return sendChunked("", FORTY_MB, &sent); });
    EXPECT_EQ(refused.rfind("HTTP/1.1 401", 0), 0u) << refused.substr(0, 200);
    EXPECT_LT(ResidentBytes(), before + BOUND);

    // A declared length beyond the cap is refused as well, and a body under it still works.
    const HttpReply declared =
        Call("POST", "/render", std::string(RenderHttpChannel::MAX_BODY_BYTES + 1, ' '), "s3cret-token");
    EXPECT_EQ(declared.Status, 413);
    EXPECT_EQ(Call("POST", "/render", R"({"BikeId": "VN700"})", "s3cret-token").Status, 202);
    EXPECT_EQ(Queue()->GetRenderRequestList().size(), 1u);
}

TEST_F(RenderChannelHttpTest, SlowClientsOfOneAddressCannotLockOthersOut)
{
    StartChannel();
    // Each opens a connection, sends half a head or half a body and leaves it open, as a slow-loris client does.
    constexpr int STALLED = 40;
    constexpr int PER_ADDRESS = 32;
    std::vector<int> stalled;
    for (int i = 0; i < STALLED; ++i) {
        const int socket = ConnectFrom(_port, "127.0.0.1");
        ASSERT_GE(socket, 0);
        const std::string partial =
            i % 2 ? "GET /status HTTP/1.1\r\nHost: x\r\n" : "POST /render HTTP/1.1\r\nContent-Length: 100\r\n\r\n{";
        ::send(socket, partial.data(), partial.size(), MSG_NOSIGNAL);
        stalled.push_back(socket);
    }
    // Those beyond the per-address limit are refused at once; the others wait for their deadlines.
    std::set<int> refused;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (static_cast<int>(refused.size()) < STALLED - PER_ADDRESS && std::chrono::steady_clock::now() < until) {
        for (const int socket : stalled) {
            char buffer[16] = {};
            if (!refused.count(socket) && ::recv(socket, buffer, sizeof(buffer) - 1, MSG_DONTWAIT | MSG_PEEK) >= 12 &&
                StatusOf(buffer) == 429) {
                refused.insert(socket);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(static_cast<int>(refused.size()), STALLED - PER_ADDRESS);

    // Another client is answered at once.
    const int port = _port;
    const auto start = std::chrono::steady_clock::now();
    const std::string status =
        WhileStepping([port] { return Exchange(port, "GET /status HTTP/1.1\r\nHost: x\r\n\r\n", "127.0.0.2"); });
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(StatusOf(status), 200) << status;
    EXPECT_NE(status.find("\"connected\":true"), std::string::npos) << status;
    // Measured well under a second; held up by the slow ones it would wait for their 5 s header
    // deadline or get 503. The limit leaves room for a loaded machine.
    EXPECT_LT(waited, std::chrono::seconds(5));

    // Past the header and body deadlines the server gives up on the others.
    for (const int socket : stalled) {
        const std::string answer = WhileStepping([socket] { return ReadAll(socket, 15000); });
        EXPECT_EQ(answer.find("202"), std::string::npos) << "a half request is never taken";
        if (!refused.count(socket)) {
            EXPECT_EQ(StatusOf(answer), 408) << answer.substr(0, 200);
        }
        ::close(socket);
    }
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());
}

TEST_F(RenderChannelHttpTest, StatusIsAnsweredWhileTheMainThreadIsBusyRendering)
{
    StartChannel();
    MakeReady();
    const HttpReply submitted = Submit({{"BikeId", "VN700"}});
    ASSERT_EQ(submitted.Status, 202) << submitted.Body;
    Submit({{"BikeId", "CR500"}});
    const std::string id = submitted.AsJson()["id"];

    // No frame runs from here on, as during a long render on the main thread.
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const HttpReply status = Send(_port, "GET", "/status", "", "");
        const auto waited = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(status.Status, 200) << status.Body;
        const Json body = status.AsJson();
        EXPECT_EQ(body["rendering"], true);
        EXPECT_EQ(body["current"], id);
        EXPECT_EQ(body["queued"], 2);
        // Well under the 5 s the main thread's answer may take; generous for a loaded machine.
        EXPECT_LT(waited, std::chrono::seconds(5));
    }
}

TEST_F(RenderChannelHttpTest, BadFramingIsRefusedAtOnceAndNothingHangs)
{
    StartChannel("s3cret-token");
    // A second channel on the same server, with deadlines short enough to wait for.
    RenderHttpChannel::Options options;
    options.Port = 0;
    options.Token = "s3cret-token";
    options.HeaderTimeoutMilliseconds = 300;
    options.BodyTimeoutMilliseconds = 300;
    RenderHttpChannel quick(_server, *Channel(), options);
    ASSERT_TRUE(quick.Start());
    const std::string token = "Authorization: Bearer s3cret-token\r\n";
    const std::string post = "POST /render HTTP/1.1\r\nHost: x\r\n" + token;
    struct Case {
        const char* Name;
        std::string Request;
        int Status;
    };
    const std::vector<Case> cases = {
        {"negative length", post + "Content-Length: -1\r\n\r\n{}", 400},
        {"signed length", post + "Content-Length: +2\r\n\r\n{}", 400},
        {"length that is no number", post + "Content-Length: 2\"}x\r\n\r\n{}", 400},
        {"two different lengths", post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
        {"length and chunks", post + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}", 400},
        {"another transfer coding", post + "Transfer-Encoding: gzip\r\n\r\n{}", 400},
        {"length beyond the cap", post + "Content-Length: 1000000000000\r\n\r\n{}", 413},
        {"length beyond 64 bits", post + "Content-Length: 99999999999999999999999\r\n\r\n{}", 400},
        {"without the token, whatever the length", "POST /render HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 401},
        {"body shorter than its length", post + "Content-Length: 100\r\n\r\n{", 408},
        {"head never finished", "GET /status HTTP/1.1\r\nHost: x\r\n", 408},
        {"bare LF in a header", "GET /status HTTP/1.1\r\nHost: x\nX-Forged: 1\r\n" + token + "\r\n", 400},
        {"folded header", "GET /status HTTP/1.1\r\n" + token + " folded\r\n\r\n", 400},
        {"NUL in the request line", std::string("GET /sta\0tus HTTP/1.1\r\n", 24) + token + "\r\n", 400},
        {"another protocol", "GET /status HTTP/2.0\r\n" + token + "\r\n", 400},
        {"head beyond the cap", "GET /status HTTP/1.1\r\nX-Long: " + std::string(20000, 'a') + "\r\n\r\n", 431},
    };
    for (const Case& entry : cases) {
        const auto start = std::chrono::steady_clock::now();
        const std::string reply = Exchange(quick.GetPort(), entry.Request);
        EXPECT_EQ(StatusOf(reply), entry.Status) << entry.Name << ": " << reply.substr(0, 200);
        const Json body = Json::parse(reply.substr(std::min(reply.size(), reply.find("\r\n\r\n") + 4)), nullptr, false);
        EXPECT_FALSE(body.value("message", "").empty()) << entry.Name << ": a clear reason in JSON";
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << entry.Name;
    }
    EXPECT_TRUE(Queue()->GetRenderRequestList().empty());
    quick.Stop();
}

TEST_F(RenderChannelHttpTest, AKeptAliveConnectionServesEachOfItsRequestsInTurn)
{
    StartChannel();
    const int port = _port;
    // Three requests in one send: each is read only after the one before it has been answered.
    const std::string replies = WhileStepping([port] {
        return Exchange(port, "GET /render/one HTTP/1.1\r\nHost: x\r\n\r\n"
                              "DELETE /render/two HTTP/1.1\r\nHost: x\r\n\r\n"
                              "GET /status HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    });
    const std::size_t first = replies.find("HTTP/1.1 404");
    const std::size_t second = replies.find("HTTP/1.1 404", first + 1);
    const std::size_t third = replies.find("HTTP/1.1 200", second + 1);
    ASSERT_NE(first, std::string::npos) << replies;
    ASSERT_NE(second, std::string::npos) << replies;
    ASSERT_NE(third, std::string::npos) << replies;
    EXPECT_NE(replies.find("No render request one"), std::string::npos) << replies;
    EXPECT_NE(replies.find("No render request two"), std::string::npos) << replies;
    EXPECT_NE(replies.find("\"connected\":true", third), std::string::npos) << replies;
}

TEST_F(RenderChannelHttpTest, UnusableFieldsAreRefusedNamingTheFieldAndTheReason)
{
    StartChannel();
    MakeReady();
    struct Case {
        Json Fields;
        std::string Field; // empty: taken
        std::string Reason;
    };
    std::vector<std::string> manyParts;
    for (int i = 0; i < 300; ++i) {
        manyParts.push_back(std::string("P").append(std::to_string(i)));
    }
    const std::vector<Case> cases = {
        {{{"Format", "0x0"}}, "Format", "each side must be 1 to 4096"},
        {{{"Format", "0x2000"}}, "Format", "each side must be 1 to 4096"},
        {{{"Format", "99999x99999"}}, "Format", "each side must be 1 to 4096"},
        {{{"Format", "abc"}}, "Format", "<width>x<height>"},
        {{{"Format", "1280x720x3"}}, "Format", "<width>x<height>"},
        {{{"Format", "1280x"}}, "Format", "<width>x<height>"},
        {{{"Camera", "nanx45x2"}}, "Camera", "finite"},
        {{{"Camera", "30x-infx2"}}, "Camera", "finite"},
        {{{"Camera", "30X45X1e99"}}, "Camera", "finite"},
        {{{"ImagePath", ".jpg"}}, "ImagePath", "dot"},
        {{{"ImagePath", "bike\u202Egpj.exe"}}, "ImagePath", "bidirectional"},
        {{{"ImagePath", "bike\n2026-01-01 - ERROR: forged"}}, "ImagePath", "control"},
        {{{"PartIds", manyParts}}, "PartIds", "at most 256"},
        {{}, "", ""},
        {{{"Format", "1280X720"}}, "", ""},
        {{{"Format", " 4096x1 "}}, "", ""},
        {{{"Camera", "30x45x2"}}, "", ""},
        {{{"Camera", "front"}}, "", ""},
        {{{"Camera", "nanx45"}}, "", ""},
        {{{"ImagePath", "K\u00f6ln"}}, "", ""},
    };
    std::size_t taken = 0;
    for (const Case& entry : cases) {
        Json request = entry.Fields;
        request["BikeId"] = "VN700";
        const HttpReply reply = Submit(request);
        if (entry.Field.empty()) {
            EXPECT_EQ(reply.Status, 202) << request.dump() << " " << reply.Body;
            taken += reply.Status == 202 ? 1 : 0;
            continue;
        }
        EXPECT_EQ(reply.Status, 400) << request.dump();
        const Json error = reply.AsJson()["error"];
        EXPECT_EQ(error["code"], 7) << request.dump();
        EXPECT_EQ(error.value("field", ""), entry.Field) << reply.Body;
        EXPECT_NE(error.value("detail", "").find(entry.Reason), std::string::npos) << reply.Body;
    }
    EXPECT_EQ(Queue()->GetRenderRequestList().size(), taken) << "nothing refused is queued";
}

TEST_F(RenderChannelHttpTest, RequestTextCannotForgeLogLinesOrWriteRawControls)
{
    StartChannel();
    MakeReady();
    Submit({{"BikeId", "VN700"}, {"ImagePath", "x\n2026-01-01 00:00:00 - ERROR: forged"}});
    Submit({{"BikeId", std::string("VN\0\x1b[2J700", 10)}});
    bool sawImagePath = false;
    bool sawBikeId = false;
    for (const std::string& line : Warnings()) {
        EXPECT_EQ(line.find_first_of(std::string("\n\r\0\x1b", 4)), std::string::npos) << line;
        sawImagePath = sawImagePath || line.find("x\\n2026-01-01 00:00:00 - ERROR: forged") != std::string::npos;
        sawBikeId = sawBikeId || line.find("BikeId=VN\\0\\x1b[2J700") != std::string::npos;
    }
    EXPECT_TRUE(sawImagePath) << AllLog();
    EXPECT_TRUE(sawBikeId) << AllLog();
}

TEST_F(RenderChannelHttpTest, AFullQueueRefusesWithRetryAfterAndDropsNothing)
{
    ServerHarness* server = CreateQueueServer();
    server->Settings.ChannelEnabled = true;
    server->Settings.Host = "127.0.0.1";
    server->Settings.Port = 0;
    server->Settings.QueueLimit = 3;
    Step();
    _port = Channel()->GetChannelPort();
    MakeReady();
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        const HttpReply reply = Submit({{"BikeId", "VN700"}});
        ASSERT_EQ(reply.Status, 202) << reply.Body;
        ids.push_back(reply.AsJson()["id"]);
    }
    const HttpReply full = Submit({{"BikeId", "VN700"}});
    EXPECT_EQ(full.Status, 503);
    EXPECT_EQ(full.Header("Retry-After"), "2");
    EXPECT_EQ(Queue()->GetRenderRequestList().size(), 3u);
    // Room again once one has gone.
    EXPECT_EQ(Call("DELETE", "/render/" + ids[2]).Status, 200);
    EXPECT_EQ(Submit({{"BikeId", "VN700"}}).Status, 202);
}

TEST_F(RenderChannelHttpTest, JobIdsAreNeverReusedAndARunningJobIsNeverForgotten)
{
    CreateQueueServer()->Settings.FinishedJobsKept = 10;
    _server->Settings.QueueLimit = 2000;
    Step();
    MakeReady();
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xD9};
    const auto submit = [this] {
        const WebSocketProxy::SubmitResult result = Channel()->Submit(MakeRequest("VN700"));
        EXPECT_TRUE(result.Accepted) << result.Message;
        return result.Id;
    };

    // Cancelling a thousand queued jobs one by one while the first renders.
    const std::string rendering = submit();
    std::vector<std::string> queued;
    for (int i = 0; i < 1000; ++i) {
        queued.push_back(submit());
    }
    for (const std::string& id : queued) {
        EXPECT_EQ(Channel()->Cancel(id), WebSocketProxy::CancelOutcome::CANCELLED);
    }
    Channel()->HandleScreenshotComplete(jpeg, ".jpg");
    ASSERT_TRUE(Channel()->GetStatus(rendering)) << "the rendering job kept its record";
    EXPECT_EQ(Channel()->GetStatus(rendering)->State, RenderJob::State::DONE);
    EXPECT_TRUE(Channel()->GetImage(rendering));
    EXPECT_TRUE(std::filesystem::exists(_dataFolder / "renders" / (rendering + ".jpg")));

    // Cancelling everything at once, the rendering one with it: its record sees its render through.
    const std::string second = submit();
    for (int i = 0; i < 1000; ++i) {
        submit();
    }
    EXPECT_EQ(Channel()->CancelAll(), 1001);
    ASSERT_TRUE(Channel()->GetStatus(second));
    Channel()->HandleScreenshotComplete(jpeg, ".jpg");
    EXPECT_EQ(Channel()->GetStatus(second)->State, RenderJob::State::CANCELLED);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(_dataFolder / "renders")) {
        ++files;
    }
    EXPECT_EQ(files, 1u) << "the cancelled render's image went nowhere";

    // A server started again hands out none of the earlier ids.
    std::set<std::string> earlier(queued.begin(), queued.end());
    earlier.insert(rendering);
    StopServer();
    Step();
    Mvc::Facade::RemoveCore(ApplicationFacade::KEY);
    CreateQueueServer();
    Step();
    MakeReady();
    for (int i = 0; i < 200; ++i) {
        const std::string id = submit();
        EXPECT_EQ(earlier.count(id), 0u) << id;
        EXPECT_EQ(id.size(), 32u);
    }
    EXPECT_FALSE(Channel()->GetStatus(rendering)) << "an old id names nothing";
}

} // namespace

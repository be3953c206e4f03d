#include "tests/src/renderserver/ServerTestFixture.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

using namespace ServerTesting;
using Json = nlohmann::json;

struct HttpReply {
    int Status = 0;
    std::string Body;
    std::string ContentType;

    Json AsJson() const { return Json::parse(Body, nullptr, false); }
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
        httplib::Result result = aMethod == "GET"    ? client.Get(aPath.c_str(), headers)
                                 : aMethod == "POST" ? client.Post(aPath.c_str(), headers, aBody, "application/json")
                                                     : client.Delete(aPath.c_str(), headers);
        HttpReply reply;
        if (result) {
            reply.Status = result->status;
            reply.Body = result->body;
            reply.ContentType = result->get_header_value("Content-Type");
        }
        return reply;
    }

    HttpReply Submit(const Json& aRequest) { return Call("POST", "/render", aRequest.dump()); }

    int _port = 0;
};

TEST_F(RenderChannelHttpTest, SubmitStatusImageAndCancelWorkOverHttp)
{
    StartChannel();
    EXPECT_TRUE(Server()->IsConnected()) << "listening means requesters can reach the server";
    Json status = Call("GET", "/status").AsJson();
    EXPECT_EQ(status["ready"], false);
    EXPECT_EQ(status["connected"], true);

    const HttpReply first = Submit({{"BikeId", "VN700"}, {"Format", "0X2000"}, {"ImagePath", "first"}});
    ASSERT_EQ(first.Status, 202) << first.Body;
    EXPECT_EQ(first.AsJson()["position"], 0);
    EXPECT_EQ(first.AsJson()["status"], "queued");
    const std::string firstId = first.AsJson()["id"];
    const HttpReply second = Submit({{"BikeId", "2024-VN700"}, {"PartIds", {"B", "A"}}});
    ASSERT_EQ(second.Status, 202) << second.Body;
    EXPECT_EQ(second.AsJson()["position"], 1);
    const std::string secondId = second.AsJson()["id"];
    EXPECT_EQ(Queue()->GetRenderRequestList()[1]->PartIds, (std::vector<std::string>{"A", "B"}));

    MakeReady();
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
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "renders" / "image.jpg"));
    EXPECT_EQ(Call("GET", "/render/" + secondId).AsJson()["status"], "cancelled");
    EXPECT_EQ(Call("DELETE", "/render/" + firstId).Status, 409) << "a done request stays done";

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
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& aLine) {
        return aLine.find("needs a token") != std::string::npos;
    }));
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

} // namespace

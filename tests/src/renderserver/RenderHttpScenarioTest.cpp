#include "tests/src/renderserver/ScenarioFixture.h"

#include <httplib.h>

// Apart from the other scenarios: the HTTP library's TLS headers and the UI
// headers cannot meet in one translation unit.

namespace {

using namespace ServerTesting;

class RenderHttpScenarioTest : public ScenarioTest {};

TEST_F(RenderHttpScenarioTest, AClientSubmitsPollsAndFetchesTheImageOverHttp)
{
    StartReadyServer(true);
    const int port = Channel()->GetChannelPort();
    ASSERT_GT(port, 0);
    const auto client = [port](auto aCall) {
        return WhileStepping([port, aCall] {
            httplib::Client http("127.0.0.1", port);
            http.set_read_timeout(30);
            return aCall(http);
        });
    };
    const auto submitted = client([](httplib::Client& aHttp) {
        auto reply = aHttp.Post("/render", R"({"BikeId": "2024-VN700", "ImagePath": "product"})", "application/json");
        return reply ? nlohmann::json::parse(reply->body) : nlohmann::json();
    });
    ASSERT_TRUE(submitted.contains("id")) << submitted.dump();
    const std::string id = submitted["id"];

    nlohmann::json status;
    for (int poll = 0; poll < 200; ++poll) {
        status = client([id](httplib::Client& aHttp) {
            auto reply = aHttp.Get(("/render/" + id).c_str());
            return reply ? nlohmann::json::parse(reply->body) : nlohmann::json();
        });
        if (status.value("status", "") == "done" || status.value("status", "") == "failed") {
            break;
        }
        Step(5);
    }
    ASSERT_EQ(status.value("status", ""), "done") << status.dump() << AllLog();
    const std::string jpeg = client([id](httplib::Client& aHttp) {
        auto reply = aHttp.Get(("/render/" + id + "/image").c_str());
        return reply && reply->status == 200 ? reply->body : std::string();
    });
    const auto image = Render::Texture2D::LoadFromBytes(std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 1280);
    EXPECT_EQ(image->GetHeight(), 720);
    EXPECT_TRUE(fs::exists(_dataFolder / "renders" / "product.jpg"));
}

} // namespace

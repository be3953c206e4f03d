/*
 * Drives a ready render server through real HTTP calls on the loopback address: one test posts a
 * request, polls its status and fetches the image, the other checks which request fields are taken
 * or refused. Both start the server with its channel on, then ask the channel for the port, since
 * the fixture configures port 0. Each HTTP call uses a new client inside WhileStepping, with the
 * port and arguments captured by value.
 */
#include "tests/src/renderserver/ScenarioFixture.h"

#include "src/catalogue/ModelColorDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"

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
        // ImagePath has no extension here, while the file looked for at the end is product.jpg.
        auto reply = aHttp.Post("/render", R"({"BikeId": "2024-VN700", "ImagePath": "product"})", "application/json");
        return reply ? nlohmann::json::parse(reply->body) : nlohmann::json();
    });
    // A missing reply becomes a null JSON value, on which contains is false, so the test stops
    // here and prints it.
    ASSERT_TRUE(submitted.contains("id")) << submitted.dump();
    const std::string id = submitted["id"];

    nlohmann::json status;
    // Both end states leave the loop, so a failed render is reported at once with its status and
    // log instead of using up all 200 polls.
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
        // Any status but 200 yields an empty string, so the body of an error reply is never handed
        // to the decoder as an image.
        return reply && reply->status == 200 ? reply->body : std::string();
    });
    const auto image = Render::Texture2D::LoadFromBytes(std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()));
    ASSERT_TRUE(image);
    // The request names no Format and the fixture sets the screen to 64 by 36, so this size is
    // what a request without a format gets.
    EXPECT_EQ(image->GetWidth(), 1280);
    EXPECT_EQ(image->GetHeight(), 720);
    EXPECT_TRUE(fs::exists(_dataFolder / "renders" / "product.jpg"));
}

TEST_F(RenderHttpScenarioTest, FieldsTheCatalogueDoesNotKnowAreRefusedNamingTheField)
{
    StartReadyServer(true);
    const int port = Channel()->GetChannelPort();
    ASSERT_GT(port, 0);
    auto* data = _facade->Retrieve<ProductDataProxy>();
    ASSERT_TRUE(data && data->IsComplete());
    const std::shared_ptr<ModelVO> model = data->GetModelByCode("VN700", 0);
    ASSERT_TRUE(model && !model->ColorDetails.empty() && !model->Parts.empty());
    const std::string colour = model->ColorDetails.front()->Key;
    const std::string part = model->Parts.front()->ID;
    ASSERT_TRUE(model->GetModelColorOfKey(colour));

    struct Case {
        nlohmann::json Fields;
        std::string Field; // empty: taken
    };
    // Outer spaces are forgiven in PartIds and EnvironmentId, but not in BikeColor. The last row
    // shows that a colour is not refused when the bike itself is unknown to the catalogue.
    const std::vector<Case> cases = {
        {{{"BikeColor", "NO-SUCH-COLOUR"}}, "BikeColor"},
        {{{"BikeColor", " " + colour}}, "BikeColor"},
        {{{"PartIds", {part, "NO-SUCH-PART"}}}, "PartIds"},
        {{{"EnvironmentId", "nowhere"}}, "EnvironmentId"},
        {{{"BikeColor", colour}, {"PartIds", {" " + part}}, {"EnvironmentId", " VINTARO "}}, ""},
        {{{"BikeId", "1999-NOSUCH"}, {"BikeColor", "ANY"}}, ""},
    };
    for (const Case& entry : cases) {
        nlohmann::json request = entry.Fields;
        if (!request.contains("BikeId")) {
            request["BikeId"] = "2024-VN700";
        }
        const auto [status, body] = WhileStepping([port, request] {
            httplib::Client http("127.0.0.1", port);
            http.set_read_timeout(30);
            auto reply = http.Post("/render", request.dump(), "application/json");
            // Parsing without exceptions turns a malformed body into a discarded value. No reply
            // gives status 0, which matches neither 202 nor 400.
            return reply ? std::make_pair(reply->status, nlohmann::json::parse(reply->body, nullptr, false))
                         : std::make_pair(0, nlohmann::json());
        });
        if (entry.Field.empty()) {
            EXPECT_EQ(status, 202) << request.dump() << " " << body.dump();
            continue;
        }
        EXPECT_EQ(status, 400) << request.dump();
        EXPECT_EQ(body["error"].value("field", ""), entry.Field) << body.dump();
        EXPECT_FALSE(body["error"].value("detail", "").empty()) << body.dump();
    }
}

} // namespace

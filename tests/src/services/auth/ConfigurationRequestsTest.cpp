#include "AuthTestSupport.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/services/SaveConfigurationParams.h"
#include "tools/servicestub/ServiceStub.h"

namespace AuthTest {
namespace {

using Json = nlohmann::json;
using Action = SaveConfigurationParams::SAVE_ACTION;

// A signed-in rider, the service stand-in trusting the provider stand-in's
// tokens, and two stored Vintaro configurations (slots 3 and 5).
class ConfigurationRequestsTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        ServiceStub::Options options;
        options.Issuer = _stub.BaseUrl();
        options.Clock = [this] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       (std::chrono::system_clock::now() + _serviceShift).time_since_epoch())
                .count();
        };
        ASSERT_TRUE(_service.Start(0, options));
        auto* catalogue = _facade->Retrieve<ProductDataProxy>();
        auto segment = std::make_shared<SegmentVO>();
        segment->Name = "Vintaro";
        segment->SegmentID = Segments::VINTARO;
        _model = CatalogueTest::Model("VN1", 2024, 1000.0f, "WHT");
        _model->SegmentID = Segments::VINTARO;
        _model->SegmentFolder = "Vintaro";
        segment->Models = {_model};
        catalogue->GetSegments().push_back(segment);
        Store(3, 0);
        Store(5, 0);
    }

    void TearDown() override
    {
        _service.Stop();
        SessionTest::TearDown();
    }

    void Store(int aSlot, int aId)
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = _model;
        config->ModelId = _model->Code;
        config->Id = aId;
        config->LastModDate = "2026-12-01T10:00:00";
        Profile()->SaveConfiguration(config, aSlot, Segments::NONE, true);
    }

    void SignInToService()
    {
        SignIn();
        ASSERT_TRUE(Account().IsUerLoggedIn());
        _proxy->bikeConfigurationUrl = _service.ConfigurationsUrl();
        _service.ResetRequests();
    }

    std::shared_ptr<ModelConfigVO> Slot(int aSlot)
    {
        return Profile()->LoadConfigurationFromFile(aSlot, Segments::VINTARO);
    }

    // Saves aSlot as the garage save does; the completion note's outcome, none without one.
    std::optional<bool> Save(int aSlot, const std::optional<std::string>& aJson = std::nullopt)
    {
        auto config = Slot(aSlot);
        config->index = aSlot;
        auto params = std::make_shared<SaveConfigurationParams>(config, Segments::VINTARO, nullptr, nullptr,
                                                                Action::SAVE_CONFIG_FOR_GARAGE);
        NotificationRecorder recorder(*_facade, {"Bikeloft.SaveStatusComplete"});
        _proxy->saveBikeConfiguration(aJson.value_or(UserProfileProxy::ModelConfigToJSON(config, false)), 0, params,
                                      aSlot, Segments::VINTARO);
        StepUntil([&recorder] { return recorder.Count("Bikeloft.SaveStatusComplete") > 0; }, std::chrono::seconds(20));
        if (recorder.Count("Bikeloft.SaveStatusComplete") != 1) {
            return std::nullopt;
        }
        return params->SaveSuccessful;
    }

    std::optional<bool> Delete(int aSlot)
    {
        auto params = std::make_shared<SaveConfigurationParams>(nullptr, Segments::VINTARO, nullptr, nullptr,
                                                                Action::DELETE_CONFIG_FROM_GARAGE);
        params->DeleteConfig = true;
        NotificationRecorder recorder(*_facade, {"Bikeloft.SaveStatusComplete"});
        _proxy->deleteBikeConfiguration(aSlot, Segments::VINTARO, params);
        StepUntil([&recorder] { return recorder.Count("Bikeloft.SaveStatusComplete") > 0; }, std::chrono::seconds(20));
        if (recorder.Count("Bikeloft.SaveStatusComplete") != 1) {
            return std::nullopt;
        }
        return params->SaveSuccessful;
    }

    ServiceStub _service;
    std::shared_ptr<ModelVO> _model;
    std::chrono::seconds _serviceShift{0};
};

TEST_F(ConfigurationRequestsTest, FirstSaveIsAPostThatStampsOnlyTheSentSlotAndTheSecondAPut)
{
    SignInToService();
    ASSERT_EQ(Save(3), true);
    auto requests = _service.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Bearer, "valid");
    EXPECT_EQ(Json::parse(requests[0].Body).at("finishAction"), 0);
    const auto stored = _service.GetConfigurations(requests[0].User);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Slot(3)->Id, stored[0].at("id"));
    EXPECT_EQ(Slot(3)->LastModDate, stored[0].at("lastModDate"));
    EXPECT_TRUE(Slot(3)->IsSaved);
    // Slot 5, also without a server id, keeps what it had.
    EXPECT_EQ(Slot(5)->Id, 0);
    EXPECT_EQ(Slot(5)->LastModDate, "2026-12-01T10:00:00");

    ASSERT_EQ(Save(3), true);
    requests = _service.GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].Method, "PUT");
    EXPECT_EQ(requests[1].Path, "/api/bikeconfigurations");
    EXPECT_EQ(_service.GetConfigurations(requests[0].User).size(), 1u);
}

TEST_F(ConfigurationRequestsTest, SaveMethodAndFinishActionByTheDocument)
{
    struct Case {
        std::string Document;
        std::int32_t Action;
        std::string Method;
        std::optional<int> FinishAction;
    };
    const std::vector<Case> cases = {
        {R"({"id":0,"model":"VN1"})", 0, "POST", 0},
        {R"({"id":-1})", 1, "POST", 1},
        {R"({"id":17})", 0, "PUT", 0},
        {R"({"id":"17"})", 0, "PUT", 0},
        {R"({"model":"VN1","finishAction":4})", 5, "POST", 5},
        {"not json", 0, "POST", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Document);
        const auto [method, body] = WebApiProxy::PrepareSave(c.Document, c.Action);
        EXPECT_EQ(method, c.Method);
        if (c.FinishAction) {
            const Json sent = Json::parse(body);
            EXPECT_EQ(sent.at("finishAction"), *c.FinishAction);
            EXPECT_EQ(sent.dump().find("finishAction"), sent.dump().rfind("finishAction"));
        } else {
            EXPECT_EQ(body, c.Document);
        }
    }
}

TEST_F(ConfigurationRequestsTest, RepliesThatFailASave)
{
    SignInToService();
    // A reply without "id" fails although the exchange succeeded.
    _service.SetSaveReply({{"request", 200}, {"message", "stored"}});
    EXPECT_EQ(Save(3), false);
    _service.SetSaveReply(nullptr);
    EXPECT_EQ(Slot(3)->Id, 0);
    // A server fault.
    _service.FailPath("/api/bikeconfigurations", ServiceStub::FailMode::ServerError);
    EXPECT_EQ(Save(3), false);
    _service.ClearFailures();
    // A bearer past its expiry is refused by the service.
    _serviceShift = std::chrono::hours(24);
    EXPECT_EQ(Save(3), false);
    EXPECT_TRUE(_service.GetRequests().back().Bearer.starts_with("invalid")) << _service.GetRequests().back().Bearer;
    EXPECT_EQ(Slot(3)->Id, 0);
}

TEST_F(ConfigurationRequestsTest, SignedOutSaveSucceedsAtOnceWithoutARequest)
{
    _proxy->bikeConfigurationUrl = _service.ConfigurationsUrl();
    auto params = std::make_shared<SaveConfigurationParams>(Slot(3), Segments::VINTARO, nullptr, nullptr,
                                                            Action::SAVE_CONFIG_FOR_GARAGE);
    NotificationRecorder recorder(*_facade, {"Bikeloft.SaveStatusComplete"});
    _proxy->saveBikeConfiguration(R"({"id":0})", 0, params, 3, Segments::VINTARO);
    EXPECT_EQ(recorder.Count("Bikeloft.SaveStatusComplete"), 1);
    EXPECT_TRUE(params->SaveSuccessful);
    EXPECT_TRUE(_service.GetRequests().empty());
}

TEST_F(ConfigurationRequestsTest, DeleteByServerId)
{
    SignInToService();
    // Never uploaded: removed locally without traffic.
    EXPECT_EQ(Delete(5), true);
    EXPECT_FALSE(Slot(5));
    EXPECT_TRUE(_service.GetRequests().empty());

    ASSERT_EQ(Save(3), true);
    const int id = Slot(3)->Id;
    // Only 200 is success: a 204 keeps the slot.
    _service.SetDeleteStatus(204);
    EXPECT_EQ(Delete(3), false);
    ASSERT_TRUE(Slot(3));
    _service.SetDeleteStatus(200);
    EXPECT_EQ(Delete(3), true);
    EXPECT_FALSE(Slot(3));
    EXPECT_EQ(_service.GetRequestCount("DELETE", "/api/bikeconfigurations/" + std::to_string(id)), 2);
}

} // namespace
} // namespace AuthTest

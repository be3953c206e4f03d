/*
 * Tests the proxy's requests to the configuration service: saving, deleting, listing, dealer mail,
 * transfer codes and the reports sent without a bearer. A local service records what it receives,
 * so most tests make a call, step the application until a note or callback arrives, then compare
 * the recorded request and the stored slot. SignInToService comes first wherever a bearer is
 * needed; it also clears the record, so counts start at zero. The service has a clock of its own,
 * moved by _serviceShift, which lets a token or code expire without the app noticing. Callbacks
 * can arrive on a request's thread, which is why several tests collect them under a mutex.
 */
#include "AuthTestSupport.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "src/catalogue/ModelConfigVO.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/RedirectStandIns.h"
#include "tools/servicestub/ServiceStub.h"

#include <fstream>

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
        // The provider's address is known by now because the base SetUp has started it. The
        // service takes it as the issuer of the tokens it accepts.
        options.Issuer = _stub.BaseUrl();
        // Real time plus the shift, in seconds since 1970. The shift is read at each call, so a
        // test can change it while the service runs.
        options.Clock = [this] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       (std::chrono::system_clock::now() + _serviceShift).time_since_epoch())
                .count();
        };
        ASSERT_TRUE(_service.Start(0, options));
        // Store reads _model, so the model has to exist before the two slots are filled.
        _model = AddVintaroModel();
        Store(3, 0);
        Store(5, 0);
    }

    void TearDown() override
    {
        _service.Stop();
        SessionTest::TearDown();
    }

    // An aId of 0 marks a configuration the server doesn't know yet: its first save is a POST, and
    // deleting it needs no request.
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
        // Drops whatever was recorded so far, so a test can expect its first save to be request
        // number 0.
        _service.ResetRequests();
    }

    // Loads the slot anew at each call, so checks see what was stored and not an object changed in
    // memory. An empty slot gives a null pointer.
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
        // The recorder has to exist before the call, since a save can complete inside it, as the
        // signed-out one does.
        NotificationRecorder recorder(*_facade, {"Bikeloft.SaveStatusComplete"});
        _proxy->saveBikeConfiguration(aJson.value_or(UserProfileProxy::ModelConfigToJSON(config, false)), 0, params,
                                      aSlot, Segments::VINTARO);
        StepUntil([&recorder] { return recorder.Count("Bikeloft.SaveStatusComplete") > 0; }, std::chrono::seconds(20));
        // No note within 20 seconds and more than one note both give no value. A test that expects
        // true or false thus also checks that completion is told exactly once.
        if (recorder.Count("Bikeloft.SaveStatusComplete") != 1) {
            return std::nullopt;
        }
        return params->SaveSuccessful;
    }

    std::optional<bool> Delete(int aSlot)
    {
        // A delete carries no configuration; the slot and segment passed to the proxy below say
        // what is to go.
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
    // Moves the service's time but not the session's, which comes from _now. The app can so go on
    // using a token that the service already refuses.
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
    // The 0 is the action number that Save passes along; the proxy writes it into the document it
    // sends.
    EXPECT_EQ(Json::parse(requests[0].Body).at("finishAction"), 0);
    const auto stored = _service.GetConfigurations(requests[0].User);
    ASSERT_EQ(stored.size(), 1u);
    // The server's id and date replace the local ones. Slot 5 also has id 0, so stamping by id
    // instead of by slot would change it too, which the checks below rule out.
    EXPECT_EQ(Slot(3)->Id, stored[0].at("id"));
    EXPECT_EQ(Slot(3)->LastModDate, stored[0].at("lastModDate"));
    EXPECT_TRUE(Slot(3)->IsSaved);
    // Slot 5, also without a server id, keeps what it had.
    EXPECT_EQ(Slot(5)->Id, 0);
    EXPECT_EQ(Slot(5)->LastModDate, "2026-12-01T10:00:00");

    // Slot 3 now carries the server's id, and that alone turns the same call into a PUT. The
    // service still holds one configuration afterwards: replaced, not added.
    ASSERT_EQ(Save(3), true);
    requests = _service.GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].Method, "PUT");
    EXPECT_EQ(requests[1].Path, "/api/bikeconfigurations");
    EXPECT_EQ(_service.GetConfigurations(requests[0].User).size(), 1u);
}

// The method follows from "id": missing, 0 or negative means POST, while 17 means PUT, as a number
// or as the text "17". The action overwrites a "finishAction" already there, so 4 in the document
// and 5 as the action send 5.
TEST_F(ConfigurationRequestsTest, SaveMethodAndFinishActionByTheDocument)
{
    struct Case {
        std::string Document;
        std::int32_t Action;
        std::string Method;
        // No value means the document can't be parsed and has to go out unchanged.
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
    // The failed save left the id at 0, so the following attempts start from the same state.
    EXPECT_EQ(Slot(3)->Id, 0);
    // A server fault.
    _service.FailPath("/api/bikeconfigurations", ServiceStub::FailMode::ServerError);
    EXPECT_EQ(Save(3), false);
    _service.ClearFailures();
    // A bearer past its expiry is refused by the service.
    _serviceShift = std::chrono::hours(24);
    // Seen from the service, the token is a day older than it is for the app. The app therefore
    // sends it, and the service's refusal fails the save.
    EXPECT_EQ(Save(3), false);
    // Bearer holds the service's verdict on the token, not the token itself; the verdict may go on
    // with a reason, hence the comparison of the beginning.
    EXPECT_TRUE(_service.GetRequests().back().Bearer.starts_with("invalid")) << _service.GetRequests().back().Bearer;
    EXPECT_EQ(Slot(3)->Id, 0);
}

// Signed out, a save counts as done once the proxy is called. The count is read without stepping
// the application, which shows that the note is sent inside the call.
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
    // Read now, because the slot and its id are gone once the delete succeeds.
    const int id = Slot(3)->Id;
    // Only 200 is success: a 204 keeps the slot.
    _service.SetDeleteStatus(204);
    EXPECT_EQ(Delete(3), false);
    ASSERT_TRUE(Slot(3));
    _service.SetDeleteStatus(200);
    EXPECT_EQ(Delete(3), true);
    EXPECT_FALSE(Slot(3));
    // Two requests for this id: the one answered with 204 and the one answered with 200. The
    // delete of slot 5 added none.
    EXPECT_EQ(_service.GetRequestCount("DELETE", "/api/bikeconfigurations/" + std::to_string(id)), 2);
}

TEST(DealerMailAddressTest, EverythingFromTheLastApiOnBecomesTheDealerMailEndPoint)
{
    struct Case {
        const char* Configurations;
        const char* DealerMails;
    };
    // The cut is made at the last "/api", so an earlier one, as in "/api/v2/api/", stays in place.
    // An address without "/api" comes back unchanged, and so does an empty one.
    for (const Case& c : {
             Case{"https://service.example/api/bikeconfigurations", "https://service.example/api/DealerMails"},
             Case{"https://service.example/api/v2/api/bikeconfigurations",
                  "https://service.example/api/v2/api/DealerMails"},
             Case{"https://service.example/api", "https://service.example/api/DealerMails"},
             Case{"https://service.example/configurations", "https://service.example/configurations"},
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.Configurations);
        EXPECT_EQ(WebApiProxy::DealerMailUrl(c.Configurations), c.DealerMails);
    }
}

TEST_F(ConfigurationRequestsTest, DealerMailFormAndItsReplies)
{
    // Signed out, or without an id: no request and one failure, at once.
    int sent = 0;
    int failed = 0;
    const auto onSent = [&sent] { ++sent; };
    const auto onFailed = [&failed] { ++failed; };
    _proxy->bikeConfigurationUrl = _service.ConfigurationsUrl();
    _proxy->bikeConfigurationsEmailDealer("42", "NL-1", std::nullopt, onSent, onFailed);
    // Checked without stepping: the refusal reaches the callback before the call returns.
    EXPECT_EQ(failed, 1);

    SignInToService();
    _proxy->bikeConfigurationsEmailDealer(std::nullopt, "NL-1", std::nullopt, onSent, onFailed);
    _proxy->bikeConfigurationsEmailDealer("42", std::nullopt, std::nullopt, onSent, onFailed);
    // One failure from the signed-out call and one for each missing id, 1 + 2 = 3.
    EXPECT_EQ(failed, 3);
    EXPECT_TRUE(_service.GetRequests().empty());

    // Sends one mail and waits until either counter moves. The result is true if exactly one
    // callback came, so a timeout and a double report both end the test at its ASSERT_TRUE.
    const auto mail = [&](const std::optional<std::string>& aMessage) {
        const int before = sent + failed;
        _proxy->bikeConfigurationsEmailDealer("42", "NL/1", aMessage, onSent, onFailed);
        StepUntil([&] { return sent + failed > before; }, std::chrono::seconds(20));
        return sent + failed == before + 1;
    };
    ASSERT_TRUE(mail(std::nullopt));
    EXPECT_EQ(sent, 1);
    auto requests = _service.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Path, "/api/DealerMails");
    EXPECT_EQ(requests[0].Bearer, "valid");
    // The slash in "NL/1" is escaped, and without a message the field is left out altogether
    // instead of being sent empty.
    EXPECT_EQ(requests[0].Body, "configurationId=42&vicinityId=NL%2F1");
    // The "&" must become %26, or the service would read " soon" as a field of its own. Spaces
    // become %20, not "+".
    ASSERT_TRUE(mail("Call me & soon"));
    EXPECT_EQ(_service.GetRequests().back().Body,
              "configurationId=42&vicinityId=NL%2F1&message=Call%20me%20%26%20soon");

    struct Case {
        Json Reply;
        bool Sent;
    };
    // The verdict is in the body: "request" must be 200, as a number or as text. A reply that
    // arrives without trouble but says 404, or has no such field, is a failure to the caller.
    for (const Case& c : {
             Case{Json{{"request", 200}}, true},
             Case{Json{{"request", "200"}}, true},
             Case{Json{{"request", "400"}}, false},
             Case{Json{{"request", 404}}, false},
             Case{Json{{"message", "ok"}}, false},
             Case{Json("[]"), false},
             Case{Json("not json"), false},
         }) {
        SCOPED_TRACE(c.Reply.dump());
        _service.SetDealerMailReply(c.Reply);
        // The counters run on through the whole test, so each case compares with the value before
        // it.
        const int sentBefore = sent;
        ASSERT_TRUE(mail(std::nullopt));
        EXPECT_EQ(sent - sentBefore, c.Sent ? 1 : 0);
    }
    _service.SetDealerMailReply(nullptr);
    _service.FailPath("/api/DealerMails", ServiceStub::FailMode::ServerError);
    const int failedBefore = failed;
    ASSERT_TRUE(mail(std::nullopt));
    EXPECT_EQ(failed, failedBefore + 1);
}

TEST_F(ConfigurationRequestsTest, AFailedDealerMailReachesItsCallerWhereErrorLinesThrow)
{
    // Debug builds of the apps throw on error lines; the form must still hear of the failure.
    SignInToService();
    // The switch belongs to the logger class and outlasts this test. It is put back before the
    // final check, and no assertion that could leave the test early stands in between.
    const bool throwing = AppLogger::GetThrowErrors();
    AppLogger::SetThrowErrors(true);
    _service.FailPath("/api/DealerMails", ServiceStub::FailMode::ServerError);
    // Atomic, as the callback may run on another thread than the one that waits here.
    std::atomic<int> failed{0};
    _proxy->bikeConfigurationsEmailDealer(
        "42", "AB-5071", "Hello", [] {}, [&failed] { ++failed; });
    StepUntil([&failed] { return failed > 0; }, std::chrono::seconds(20));
    AppLogger::SetThrowErrors(throwing);
    EXPECT_EQ(failed, 1);
}

TEST_F(ConfigurationRequestsTest, TransferCodeRoundTripAndTheRequestsWithoutBearer)
{
    SignInToService();
    _proxy->transferURL = _service.BaseUrl() + "/api/transfer";
    // A transfer code is asked for by server id, which slot 3 gets from this save.
    ASSERT_EQ(Save(3), true);
    const int id = Slot(3)->Id;

    // Replies come on the request's own thread.
    std::mutex mutex;
    std::vector<std::string> replies;
    const auto complete = [&](const std::string& aData) {
        std::lock_guard lock(mutex);
        replies.push_back(aData);
    };
    const auto error = [&](const std::string& aMessage, APIService::DOWNLOAD_ERROR_TYPE) {
        std::lock_guard lock(mutex);
        replies.push_back("error: " + aMessage);
    };
    const auto next = [&]() {
        const auto count = [&] {
            std::lock_guard lock(mutex);
            return replies.size();
        };
        const std::size_t before = count();
        StepUntil([&] { return count() > before; }, std::chrono::seconds(20));
        std::lock_guard lock(mutex);
        return replies.size() > before ? Json::parse(replies.back(), nullptr, false) : Json();
    };

    _proxy->GetTransferCode(id, "unused", complete, error);
    const Json code = next();
    ASSERT_TRUE(code.contains("data")) << code.dump();
    const std::string transferCode = code["data"]["transferCode"];
    EXPECT_EQ(_service.GetRequests().back().Path, "/api/transfer/" + std::to_string(id));

    // Redeeming gives the account a copy of its own.
    _proxy->EnterTransferCode(transferCode, "unused", complete, error);
    // A higher id shows that a new configuration was made. The default of -1 lets a reply without
    // an id fail the comparison.
    EXPECT_GT(next().value("id", -1), id);
    EXPECT_EQ(_service.GetRequests().back().Bearer, "valid");
    _proxy->EnterTransferCode("NO-SUCH-CODE", "unused", complete, error);
    // An unknown code is answered with a JSON message that arrives through the completion
    // callback, not through the error one.
    EXPECT_EQ(next().value("message", ""), "Invalid transfer code");

    _proxy->EmailConfiguration("Ada", "Rider", "ada@example.org", id, "nl-NL", complete, error);
    EXPECT_EQ(next().value("request", 0), 200);
    EXPECT_EQ(Json::parse(_service.GetRequests().back().Body),
              (Json{{"bikeConfigurationId", id},
                    {"user", {{"username", "ada@example.org"}, {"firstName", "Ada"}, {"lastName", "Rider"}}},
                    {"message", ""}}));

    // The failure report and the dealer data go without a bearer.
    _proxy->apifailureServiceURL = _service.BaseUrl() + "/api/failures";
    _proxy->SendFailedApiRequest(R"({"id":"abc"})", complete, error);
    EXPECT_EQ(next().value("request", 0), 200);
    EXPECT_EQ(_service.GetRequests().back().Bearer, "none");
    APIService::SetApiUrl(_service.DealerLocatorUrl());
    _proxy->GetDealerInfo("NL1", "214", complete, error);
    next();
    // The arguments appear in reverse order in the path: "214" comes before "dealer", "NL1" after
    // it.
    EXPECT_EQ(_service.GetRequests().back().Path, "/locator/214/dealer/NL1");
    EXPECT_EQ(_service.GetRequests().back().Bearer, "none");

    // Without a failure-report end point nothing is sent.
    _proxy->apifailureServiceURL.reset();
    const std::size_t sentBefore = _service.GetRequests().size();
    _proxy->SendFailedApiRequest("{}", complete, error);
    {
        // The error is read without waiting, as it is reported inside the call. The lock is still
        // needed for the shared list.
        std::lock_guard lock(mutex);
        EXPECT_EQ(replies.back(), "error: apifailureServiceURL is NULL");
    }
    EXPECT_EQ(_service.GetRequests().size(), sentBefore);
}

TEST_F(ConfigurationRequestsTest, TransferCodesAreSixCapitalsRedeemedOnceAndOnlyUntilTheyExpire)
{
    SignInToService();
    _proxy->transferURL = _service.BaseUrl() + "/api/transfer";
    ASSERT_EQ(Save(3), true);
    const int id = Slot(3)->Id;
    std::mutex mutex;
    // Holds one answer until next takes it. An answer that comes before the wait begins is kept
    // and found at once.
    std::optional<std::string> reply;
    const auto complete = [&](const std::string& aData) {
        std::lock_guard lock(mutex);
        reply = aData;
    };
    const auto error = [&](const std::string& aMessage, APIService::DOWNLOAD_ERROR_TYPE) {
        std::lock_guard lock(mutex);
        reply = "error: " + aMessage;
    };
    const auto next = [&]() {
        StepUntil(
            [&] {
                std::lock_guard lock(mutex);
                return reply.has_value();
            },
            std::chrono::seconds(20));
        std::lock_guard lock(mutex);
        const std::string text = reply.value_or("");
        // Emptied so that the following call waits for a new answer instead of returning this one
        // again.
        reply.reset();
        return text;
    };
    const auto code = [&]() {
        _proxy->GetTransferCode(id, "unused", complete, error);
        // Parsing with exceptions off turns an "error: ..." text into a discarded value, which is
        // no object. The lambda then returns an empty text, and the length check below fails
        // cleanly instead of throwing.
        const Json answer = Json::parse(next(), nullptr, false);
        return answer.is_object() && answer.contains("data") ? answer["data"].value("transferCode", "") : "";
    };

    const std::string first = code();
    ASSERT_EQ(first.size(), 6u);
    for (char c : first) {
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << first;
    }
    _proxy->EnterTransferCode(first, "unused", complete, error);
    EXPECT_GT(Json::parse(next(), nullptr, false).value("id", -1), id);
    // The first redemption used the code up, so the same code is now as unknown as one that never
    // existed.
    _proxy->EnterTransferCode(first, "unused", complete, error);
    EXPECT_EQ(Json::parse(next(), nullptr, false).value("message", ""), "Invalid transfer code");

    // Set before the code is made, so that the second code gets this lifetime.
    _service.SetTransferTtl(60);
    const std::string second = code();
    EXPECT_NE(second, first);
    // The code lives 60 seconds and the service's clock jumps 120, so it is 60 seconds past its
    // end without any waiting.
    _serviceShift = std::chrono::seconds(120);
    _proxy->EnterTransferCode(second, "unused", complete, error);
    EXPECT_EQ(Json::parse(next(), nullptr, false).value("message", ""), "The transfer code has expired");
    // Back to real time, so that the last request fails for its id and not for an expired token.
    _serviceShift = std::chrono::seconds(0);

    // Another id than the bearer's: 404 with a message.
    _proxy->GetTransferCode(id + 1000, "unused", complete, error);
    // rfind with position 0 looks at the start of the text only, so this asks whether the answer
    // came through the error callback.
    EXPECT_EQ(next().rfind("error: ", 0), 0u);
}

// What a list request of the configuration service ended with.
struct ListOutcome {
    std::mutex Mutex;
    int Completes = 0;
    int Errors = 0;
    std::string Text;

    // The callbacks keep a pointer to this object, so it has to stay alive until the request has
    // ended.
    APIService::DownloadThread::onDownloadComplete OnComplete()
    {
        return [this](const std::string& aData) {
            std::lock_guard lock(Mutex);
            ++Completes;
            Text = aData;
        };
    }
    APIService::DownloadThread::onDownloadError OnError()
    {
        return [this](const std::string& aMessage, APIService::DOWNLOAD_ERROR_TYPE) {
            std::lock_guard lock(Mutex);
            ++Errors;
            Text = aMessage;
        };
    }
    // Either callback ends the wait; the separate counts then tell which of them came and whether
    // it came once.
    bool Ended()
    {
        std::lock_guard lock(Mutex);
        return Completes + Errors > 0;
    }
};

TEST_F(ConfigurationRequestsTest, ARedirectToAnotherOriginFailsTheRequestAndNothingReachesIt)
{
    SignInToService();
    Testing::RedirectStandIns servers;
    ASSERT_TRUE(servers.Start());
    // A 307 keeps method and body, so a client that followed it would repeat the POST in full at
    // the other server.
    servers.Redirect(307, servers.OtherUrl() + "api/bikeconfigurations");
    _proxy->bikeConfigurationUrl = servers.FirstUrl() + "api/bikeconfigurations";

    // The save would re-send the whole document and the bearer there.
    EXPECT_EQ(Save(3), false);
    EXPECT_EQ(Slot(3)->Id, 0);
    // The list would take the other origin's "{}" as the garage.
    ListOutcome list;
    _proxy->GetBikeConfigurations(list.OnComplete(), list.OnError(), false);
    ASSERT_TRUE(StepUntil([&list] { return list.Ended(); }, std::chrono::seconds(20)));
    {
        std::lock_guard lock(list.Mutex);
        EXPECT_EQ(list.Completes, 0);
        EXPECT_EQ(list.Errors, 1);
        EXPECT_NE(list.Text.find("another origin"), std::string::npos) << list.Text;
    }
    EXPECT_TRUE(servers.OtherSeen().empty());
    const auto seen = servers.FirstSeen();
    // Two requests in all, the save's POST and the list's GET: neither was tried again after the
    // redirect.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Method, "POST");
    EXPECT_EQ(seen[1].Method, "GET");
    servers.Stop();
}

// Peak resident memory of this process, in bytes.
std::size_t PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoull(line.substr(6)) * 1024;
        }
    }
    return 0;
}

TEST_F(ConfigurationRequestsTest, AHundredMegabyteReplyIsRefusedWhileItArrives)
{
    SignInToService();
    constexpr std::size_t HUNDRED_MB = 100u << 20;
    // Declared before the server that is given it, and so destroyed after it.
    std::mutex mutex;
    StandInServer flood(mutex);
    // Streamed without a length, and announced with one: both are cut at the limit.
    ASSERT_TRUE(flood.Start(0, [](const httplib::Request& aRequest, httplib::Response& aResponse) {
        // One block of 1 MiB is sent again and again, so the server side adds little to the memory
        // measured. The providers run after this handler has returned and share ownership of the
        // block for that reason.
        auto chunk = std::make_shared<std::string>(1u << 20, ' ');
        auto provide = [chunk](std::size_t aOffset, httplib::DataSink& aSink) {
            // Reached after 100 blocks of 1 MiB. A client that hangs up sooner makes write return
            // false, which ends the stream.
            if (aOffset >= HUNDRED_MB) {
                aSink.done();
                return true;
            }
            return aSink.write(chunk->data(), chunk->size());
        };
        if (aRequest.path.find("announced") != std::string::npos) {
            aResponse.set_content_provider(HUNDRED_MB, "application/json",
                                           [chunk](std::size_t aOffset, std::size_t, httplib::DataSink& aSink) {
                                               // Keeps the last piece within the announced length:
                                               // at offset 99 MiB exactly 1 MiB is left.
                                               const std::size_t length = std::min(chunk->size(), HUNDRED_MB - aOffset);
                                               return aSink.write(chunk->data(), length);
                                           });
        } else {
            aResponse.set_chunked_content_provider("application/json", provide);
        }
    }));
    // The peak can rise but not fall, so a single comparison at the end covers both lists and the
    // save.
    const std::size_t peakBefore = PeakResidentBytes();
    for (const char* path : {"streamed/api/bikeconfigurations", "announced/api/bikeconfigurations"}) {
        SCOPED_TRACE(path);
        _proxy->bikeConfigurationUrl = flood.BaseUrl() + path;
        const auto start = std::chrono::steady_clock::now();
        ListOutcome list;
        _proxy->GetBikeConfigurations(list.OnComplete(), list.OnError(), false);
        ASSERT_TRUE(StepUntil([&list] { return list.Ended(); }, std::chrono::seconds(30)));
        // A generous limit: the refusal comes after a few megabytes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        std::lock_guard lock(list.Mutex);
        EXPECT_EQ(list.Completes, 0);
        EXPECT_NE(list.Text.find("MessageLengthLimitExceeded"), std::string::npos) << list.Text;
        EXPECT_NE(list.Text.find("longer than"), std::string::npos) << list.Text;
    }
    // The save's reply is capped the same way.
    _proxy->bikeConfigurationUrl = flood.BaseUrl() + "streamed/api/bikeconfigurations";
    EXPECT_EQ(Save(3), false);
    // Less than one reply's size: a reply held whole would add its 100 MB and
    // more (the sanitized build's freed-memory quarantine adds some tens).
    EXPECT_LT(PeakResidentBytes() - peakBefore, HUNDRED_MB);
    flood.Stop();
}

// Entry 2 is dropped because its model is not in the catalogue, and entry 4, though newer than 3,
// because it has no year. Entry 5 stays, with its year given as text. By date the rest are 3 (5
// December 2026, with fractions and a "Z"), 1 (November 2026) and 5 (January 2025).
TEST_F(ConfigurationRequestsTest, SortByDateKeepsCatalogueModelsNewestFirst)
{
    const std::vector<Json> list = {
        {{"id", 1}, {"model", "VN1"}, {"year", 2024}, {"lastModDate", "2026-11-01T10:00:00"}},
        {{"id", 2}, {"model", "XX9"}, {"year", 2024}, {"lastModDate", "2026-12-20T10:00:00"}},
        {{"id", 3}, {"model", "VN1"}, {"year", 2024}, {"lastModDate", "2026-12-05T08:30:00.123Z"}},
        {{"id", 4}, {"model", "VN1"}, {"lastModDate", "2026-12-06T10:00:00"}},
        {{"id", 5}, {"model", "VN1"}, {"year", "2024"}, {"lastModDate", "2025-01-01T10:00:00"}},
    };
    std::vector<int> ids;
    for (const Json& entry : _proxy->SortByDate(list)) {
        ids.push_back(entry["id"]);
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 5}));
}

} // namespace
} // namespace AuthTest

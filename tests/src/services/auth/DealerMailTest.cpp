/*
 * Mails a dealer through the proxy and compares the callback's outcome with the HTTP requests a
 * local service recorded; two further tests check the address and reply helpers without a service.
 * The fixture sets only the configuration address, and the mail address follows from it. Mail()
 * folds the two callbacks into one word, so a test can tell a refused request from one that was
 * never made.
 */
#include "AuthTestSupport.h"

#include "tools/servicestub/ServiceStub.h"

namespace AuthTest {
namespace {

// A signed-in rider mailing a dealer through the service stand-in.
class DealerMailTest : public SessionTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first: the issuer is read from _stub and the service address
        // is written into _proxy.
        SessionTest::SetUp();
        ServiceStub::Options options;
        options.Issuer = _stub.BaseUrl();
        ASSERT_TRUE(_service.Start(0, options));
        _proxy->bikeConfigurationUrl = _service.ConfigurationsUrl();
    }

    void TearDown() override
    {
        _service.Stop();
        SessionTest::TearDown();
    }

    // "sent", "failed", "failed without request", or "" when no callback ran.
    std::string Mail(const std::optional<std::string>& aId, const std::optional<std::string>& aVicinityId,
                     const std::optional<std::string>& aMessage)
    {
        // Both callbacks write here by reference, and the empty string means that neither has run,
        // which is what the wait polls for.
        std::string outcome;
        _proxy->bikeConfigurationsEmailDealer(
            aId, aVicinityId, aMessage, [&outcome](const WebDownload::Completion*) { outcome = "sent"; },
            [&outcome](const WebDownload::Completion* aCompletion) {
                outcome = aCompletion ? "failed" : "failed without request";
            });
        StepUntil([&outcome] { return !outcome.empty(); }, std::chrono::seconds(20));
        return outcome;
    }

    ServiceStub _service;
};

TEST_F(DealerMailTest, SignedInPostsTheFormWithTheBearer)
{
    SignIn();
    ASSERT_TRUE(Account().IsUerLoggedIn());
    // Drops what was recorded so far, so that the count of one below covers the mail alone.
    _service.ResetRequests();
    EXPECT_EQ(Mail("17", "NL-0042", "Call me & bring the red one"), "sent");
    auto requests = _service.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Path, "/api/DealerMails");
    EXPECT_EQ(requests[0].Bearer, "valid");
    // The ampersand inside the message must arrive as %26; left bare, it would end the message
    // field and start another.
    EXPECT_EQ(requests[0].Body, "configurationId=17&vicinityId=NL-0042&message=Call%20me%20%26%20bring%20the%20red%20one");

    // No message, no "message" field.
    _service.ResetRequests();
    EXPECT_EQ(Mail("17", "NL-0042", std::nullopt), "sent");
    requests = _service.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Body, "configurationId=17&vicinityId=NL-0042");

    // A missing id sends nothing.
    _service.ResetRequests();
    EXPECT_EQ(Mail(std::nullopt, "NL-0042", std::nullopt), "failed without request");
    EXPECT_EQ(Mail("17", std::nullopt, std::nullopt), "failed without request");
    EXPECT_TRUE(_service.GetRequests().empty());

    // A refusal of the service is a failure, not a success.
    _service.FailPath("/api/DealerMails", ServiceStub::FailMode::ServerError);
    EXPECT_EQ(Mail("17", "NL-0042", std::nullopt), "failed");
}

TEST_F(DealerMailTest, SignedOutSendsNothing)
{
    _service.ResetRequests();
    // Both ids are present, so only the absent session can explain the failure.
    EXPECT_EQ(Mail("17", "NL-0042", std::nullopt), "failed without request");
    EXPECT_TRUE(_service.GetRequests().empty());
}

TEST(DealerMailAddressTest, EverythingFromTheLastApiOnBecomesTheMailPath)
{
    // The second address holds "/api/" twice: only the part from the last one is replaced, and the
    // query goes with it. The third has none and comes back unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://cfg.invalid/api/bikeconfigurations", "https://cfg.invalid/api/DealerMails"},
        {"https://cfg.invalid/v2/api/x/api/bikeconfigurations?q=1", "https://cfg.invalid/v2/api/x/api/DealerMails"},
        {"https://cfg.invalid/configurations", "https://cfg.invalid/configurations"},
    };
    for (const auto& [address, mail] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(WebApiProxy::DealerMailUrl(address), mail);
    }
}

TEST(DealerMailAddressTest, OnlyARequestOf200IsAccepted)
{
    // 200.5 guards against truncation to 200, and the array and HTML cases against a search for
    // the bare digits.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"request":"200"})", true}, {R"({"request":200})", true},   {R"({"request":"400"})", false},
        {R"({"request":200.5})", false}, {R"({"message":"ok"})", false}, {"", false},
        {"[200]", false},               {"<html>200</html>", false},
    };
    for (const auto& [reply, accepted] : cases) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(WebApiProxy::IsDealerMailAccepted(reply), accepted);
    }
}

} // namespace
} // namespace AuthTest

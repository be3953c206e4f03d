/*
 * Drives the service stub over real HTTP and checks its replies, its stored configurations and its
 * request records. The fixture starts a provider stub and a service stub for each test and signs
 * in at the provider, so that Send can present a genuine identity token. The service takes the
 * provider's address as issuer and reads its time from the fixture's _now, so a test can age the
 * token by moving that one field. The transfer test starts a second service that also knows the
 * provider's accounts, and calls SignIn again to act as another user.
 */
#include "tools/servicestub/ServiceStub.h"

#include "src/services/auth/AuthCrypto.h"
#include "tools/idpstub/IdpStub.h"

#include "platform/os/Files.h"
#include "platform/text/Base64.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using Json = nlohmann::json;

// The account approved in SetUp. The tests that seed configurations rely on its token belonging to
// user id 0055000000RIDER1.
constexpr const char* RIDER = "rider@bikeloft.test";
// Nothing has to listen here: SignIn reads the code from the Location header, and the client does
// not follow redirects by default. The same text goes into both requests of the flow.
constexpr const char* REDIRECT = "http://127.0.0.1:9/callback";

// Both stand-ins on free ports and an identity token of the provider's, got
// through its code flow as the app gets one; the service's clock is the test's.
class ServiceStubTest : public ::testing::Test {
protected:
    // The provider has to start first, because port 0 lets the system pick a free port and the
    // issuer address is known only afterwards. A failed ASSERT here also keeps the test body from
    // running.
    void SetUp() override
    {
        IdpStub::Options idp;
        idp.Users = IdpStub::ReadUsers(Os::ReadFile(IDPSTUB_USERS_FILE).value_or(""));
        // With an account approved in advance, the authorize request answers at once with a
        // redirect that carries the code, so SignIn needs no login page.
        idp.AutoApprove = RIDER;
        ASSERT_TRUE(_idp.Start(0, idp));
        ServiceStub::Options options;
        options.Issuer = _idp.BaseUrl();
        // Captures the fixture and not a value, so a later change of _now is what the service sees
        // on its next look at the clock. Until SignIn has run, the clock stands at 0.
        options.Clock = [this] { return _now; };
        ASSERT_TRUE(_stub.Start(0, options));
        _token = SignIn();
        ASSERT_FALSE(_token.empty());
    }

    // Runs the authorization code flow and returns the identity token, or an empty text when a
    // step fails. The user is whoever the provider approves at that moment, so SetAutoApprove
    // followed by another call yields another user's token. It sets _now but leaves _token alone.
    std::string SignIn()
    {
        // The first request carries the verifier's SHA-256 in base64url, the second the verifier
        // itself. The two must belong together for the provider to hand out tokens.
        const std::string verifier(64, 'v');
        httplib::Client idp(_idp.BaseUrl());
        const httplib::Params params = {
            {"response_type", "code"},
            {"client_id", "bikeloft-local"},
            {"redirect_uri", REDIRECT},
            {"code_challenge", Text::Base64Encode(AuthCrypto::Sha256(verifier), Text::Base64Alphabet::Url)},
            {"code_challenge_method", "S256"},
            {"state", "s"},
            {"nonce", "n"}};
        const auto approved = idp.Get("/services/oauth2/authorize", params, httplib::Headers{});
        if (!approved) {
            return {};
        }
        const std::string location = approved->get_header_value("Location");
        const auto at = location.find("code=");
        if (at == std::string::npos) {
            return {};
        }
        const std::string code = location.substr(at + 5, location.find('&', at) - at - 5);
        const auto tokens = idp.Post("/services/oauth2/token", httplib::Params{{"grant_type", "authorization_code"},
                                                                               {"code", code},
                                                                               {"redirect_uri", REDIRECT},
                                                                               {"client_id", "bikeloft-local"},
                                                                               {"code_verifier", verifier}});
        if (!tokens || tokens->status != 200) {
            return {};
        }
        // Set once per sign-in to the real time in seconds; after that the service's clock stands
        // still until a test moves it.
        _now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                   .count();
        return Json::parse(tokens->body).value("id_token", "");
    }

    // aBearer has three meanings: "own" sends the fixture's token, an empty text sends no
    // Authorization header, and anything else becomes the whole header value, scheme included. The
    // body is dropped for GET and DELETE, and a method not named below goes out as POST. The
    // result tests false when no reply came.
    httplib::Result Send(const std::string& aMethod, const std::string& aPath, const std::string& aBody = {},
                         const std::string& aBearer = "own")
    {
        httplib::Client client(_stub.BaseUrl());
        client.set_read_timeout(std::chrono::seconds(5));
        httplib::Headers headers;
        if (aBearer == "own") {
            headers.emplace("Authorization", "Bearer " + _token);
        } else if (!aBearer.empty()) {
            headers.emplace("Authorization", aBearer);
        }
        if (aMethod == "GET") {
            return client.Get(aPath, headers);
        }
        if (aMethod == "DELETE") {
            return client.Delete(aPath, headers);
        }
        if (aMethod == "PUT") {
            return client.Put(aPath, headers, aBody, "application/json");
        }
        return client.Post(aPath, headers, aBody, "application/json");
    }

    // Members are destroyed in reverse order, so the service goes down before the provider it
    // names as issuer.
    IdpStub _idp;
    ServiceStub _stub;
    std::string _token;
    // Seconds since the Unix epoch, as the service's clock returns them.
    std::int64_t _now = 0;
};

TEST_F(ServiceStubTest, SavesAreKeptPerUserWithIdAndDateAndSecondSaveIsAPut)
{
    // Id 0 marks a configuration that has not been saved yet; the reply brings the id the service
    // gave it.
    const auto first = Send("POST", "/api/bikeconfigurations", R"({"id":0,"model":"VINTARO","finishAction":0})");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200);
    const Json reply = Json::parse(first->body);
    const std::int64_t id = reply.at("id");
    EXPECT_GT(id, 0);
    EXPECT_EQ(reply.at("request"), 200);
    EXPECT_FALSE(reply.at("lastModDate").get<std::string>().empty());

    Json changed = {{"id", id}, {"model", "VINTARO"}, {"name", "Blue"}, {"finishAction", 1}};
    const auto second = Send("PUT", "/api/bikeconfigurations", changed.dump());
    ASSERT_TRUE(second);
    EXPECT_EQ(Json::parse(second->body).at("id"), id);

    // One document after two saves shows that the PUT replaced the stored one and did not add
    // another.
    const auto list = Send("GET", "/api/bikeconfigurations");
    ASSERT_TRUE(list);
    const Json documents = Json::parse(list->body);
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].at("name"), "Blue");

    // An unknown id is refused rather than created under a number the client never chose.
    const auto unknown = Send("PUT", "/api/bikeconfigurations", R"({"id":999,"model":"X"})");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);

    const auto removed = Send("DELETE", "/api/bikeconfigurations/" + std::to_string(id));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->status, 200);
    // Looks into the store directly, under the user id that the service recorded for the first
    // request, so the test need not spell that id out.
    EXPECT_TRUE(_stub.GetConfigurations(_stub.GetRequests().front().User).empty());
}

TEST_F(ServiceStubTest, BearersThatAreNoValidIdentityTokenGet401)
{
    std::string tampered = _token;
    // Changes a character inside the signature at the token's end. The very last base64url
    // character may hold bits that decode to nothing, so an earlier one is taken; choosing between
    // 'A' and 'B' makes sure that it really differs.
    tampered[tampered.size() - 5] = tampered[tampered.size() - 5] == 'A' ? 'B' : 'A';
    // Verdict is the beginning of the text the service records for the bearer, so "invalid"
    // matches whatever reason follows it. It also picks the expected status: 200 for "valid", 401
    // otherwise.
    struct Case {
        const char* Name;
        std::string Bearer;
        std::int64_t ClockShift;
        const char* Verdict;
    };
    const std::vector<Case> cases = {
        {"none", "", 0, "none"},
        {"not a bearer", "Basic abc", 0, "invalid: not a bearer"},
        {"tampered", "Bearer " + tampered, 0, "invalid"},
        {"expired", "own", 24 * 3600, "invalid"},
        {"valid", "own", 0, "valid"},
    };
    const std::int64_t start = _now;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Leaves one record per case, which the size check below counts on.
        _stub.ResetRequests();
        // Counted from start and not from the previous case, so the valid case passes again after
        // the one that put the clock 24 hours ahead with the same token.
        _now = start + c.ClockShift;
        const auto reply = Send("GET", "/api/bikeconfigurations", {}, c.Bearer);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, std::string(c.Verdict) == "valid" ? 200 : 401);
        const auto records = _stub.GetRequests();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_TRUE(records[0].Bearer.starts_with(c.Verdict)) << records[0].Bearer;
    }
    // The records never carry the token itself.
    EXPECT_EQ(_stub.GetRequestsJson().dump().find(_token.substr(0, 40)), std::string::npos);
}

TEST_F(ServiceStubTest, DealerLocatorAnswersWithoutBearerAndSortsByDistance)
{
    const auto reply = Send("POST", "/locator/214/dealers",
                            R"({"Country":"NL","Services":["MC"],"Lat":52.37,"Long":4.9,"OnlyWithEmail":false,)"
                            R"("Start":0,"Count":10,"MaxResults":"1000"})",
                            "");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200);
    const Json results = Json::parse(reply->body).at("Results");
    ASSERT_GE(results.size(), 2u);
    // The query asks from a point in the city itself, hence a nearest dealer within 3 km. The
    // strict comparison of the first two also needs their distances to differ.
    EXPECT_EQ(results[0].at("City"), "Amsterdam");
    EXPECT_LT(results[0].at("Distance").get<double>(), 3.0);
    EXPECT_LT(results[0].at("Distance").get<double>(), results[1].at("Distance").get<double>());

    // The dealer-info address carries a doubled slash and an encoded id.
    const auto dealer = Send("GET", "/locator//214/dealer/DE%2F0003", {}, "");
    ASSERT_TRUE(dealer);
    ASSERT_EQ(dealer->status, 200);
    EXPECT_EQ(Json::parse(dealer->body).at("VicinityId"), "DE/0003");

    // Accepts 204 to 214 km. The points lie 1.4325 degrees of latitude apart, about 159 km, and
    // 2.0603 degrees of longitude, about 142 km up here, which makes some 213 km together.
    EXPECT_NEAR(ServiceStub::DistanceKm(52.37, 4.9, 50.9375, 6.9603), 209.0, 5.0);
}

TEST_F(ServiceStubTest, FailureModesPerPathPrefix)
{
    _stub.FailPath("/api/bikeconfigurations", ServiceStub::FailMode::ServerError);
    _stub.FailPath("/locator/214/lastupdate", ServiceStub::FailMode::NotFound);
    _stub.FailPath("/api/transfer", ServiceStub::FailMode::CloseEarly);
    auto saved = Send("POST", "/api/bikeconfigurations", R"({"id":0})");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 500);
    auto update = Send("GET", "/locator/214/lastupdate", {}, "");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->status, 404);
    // An early close gives no HTTP response at all, so the result itself is false and there is no
    // status to compare. The path falls under the "/api/transfer" prefix set above.
    EXPECT_FALSE(Send("GET", "/api/transfer/1"));
    // The failure report, untouched, goes without a bearer.
    auto report = Send("POST", "/api/failures", R"({"url":"x"})", "");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, 200);
    // Lifts the failures for all prefixes; the same save that got 500 must now succeed.
    _stub.ClearFailures();
    saved = Send("POST", "/api/bikeconfigurations", R"({"id":0})");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200);
}

TEST_F(ServiceStubTest, AppSettingsNameTheStandInsOwnRoots)
{
    const auto reply = Send("GET", "/appsettings/index.json", {}, "");
    ASSERT_TRUE(reply);
    const Json settings = Json::parse(reply->body);
    // The ports are picked at start, so these addresses cannot be fixed texts. The provider's
    // address below is the issuer from the options.
    EXPECT_EQ(settings.at("bikeconfigurationsendpoint"), _stub.ConfigurationsUrl());
    EXPECT_EQ(settings.at("apiserviceendpoint"), _stub.DealerLocatorUrl());
    EXPECT_EQ(settings.at("salesforceapiendpoint"), _idp.BaseUrl());
}

} // namespace

TEST_F(ServiceStubTest, SeededConfigurationsAreTheUsersOwnWithIdsAndDates)
{
    std::string error;
    ASSERT_TRUE(_stub.Seed(Json::parse(R"({
        "0055000000RIDER1": [{"model": "VN900", "lastModDate": "2026-11-01T10:00:00Z"},
                             {"id": 7, "model": "VN700"}],
        "someone-else": [{"model": "SX125"}]})"),
                           error))
        << error;
    const auto list = Send("GET", "/api/bikeconfigurations");
    ASSERT_TRUE(list);
    const Json documents = Json::parse(list->body);
    ASSERT_EQ(documents.size(), 2u) << documents.dump();
    // Id 7 stands second in the seed but first in the list, and the document without an id is
    // numbered above it. The other user's document stays out of the count.
    EXPECT_EQ(documents[0].at("id"), 7);
    EXPECT_FALSE(documents[0].at("lastModDate").get<std::string>().empty());
    EXPECT_GT(documents[1].at("id").get<std::int64_t>(), 7) << "seeded ids never repeat";
    EXPECT_EQ(documents[1].at("lastModDate"), "2026-11-01T10:00:00Z");
    // A save after the seed takes a fresh id.
    const auto saved = Send("POST", "/api/bikeconfigurations", R"({"id":0,"model":"VN1250"})");
    ASSERT_TRUE(saved);
    EXPECT_GT(Json::parse(saved->body).at("id").get<std::int64_t>(), documents[1].at("id").get<std::int64_t>());

    // Three wrong shapes: the root is no object, a user's value is no list, a list item is no
    // object.
    for (const char* bad : {R"([])", R"({"u": {"model": "VN900"}})", R"({"u": [1]})"}) {
        EXPECT_FALSE(_stub.Seed(Json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(_stub.GetConfigurations("u").empty()) << "a refused seed adds nothing";
}

// With the provider's accounts the service knows who its users are: a
// redeemed copy names its owner, and a mail to an unknown address makes a
// temporary account holding a copy from the sending dealer.
TEST_F(ServiceStubTest, TransfersNameTheOwnerAndMailsToNewAddressesMakeTemporaryAccounts)
{
    // A service of its own, because the fixture's was started without Accounts.
    ServiceStub service;
    ServiceStub::Options options;
    options.Issuer = _idp.BaseUrl();
    options.Clock = [this] { return _now; };
    options.Accounts = Json::parse(Os::ReadFile(IDPSTUB_USERS_FILE).value_or(""))["users"];
    ASSERT_TRUE(service.Start(0, options));
    std::string error;
    ASSERT_TRUE(service.Seed(Json{{"0055000000RIDER1", Json::array({{{"id", 10}, {"model", "VN900"}}})}}, error));
    const std::string rider = _token;
    // Must come before SignIn, which takes whichever account is approved at that time. The rider's
    // token stays usable beside the dealer's.
    _idp.SetAutoApprove("dealer@bikeloft.test");
    const std::string dealer = SignIn();
    ASSERT_FALSE(dealer.empty());
    // Talks to the local service and returns the parsed body, not the HTTP result: null when no
    // reply came, a discarded value when the body is no JSON. The status is not looked at.
    auto send = [&service](const std::string& aMethod, const std::string& aPath, const std::string& aToken,
                           const Json& aBody = nullptr) {
        httplib::Client client(service.BaseUrl());
        const httplib::Headers headers{{"Authorization", "Bearer " + aToken}};
        const auto reply = aMethod == "GET"   ? client.Get(aPath, headers)
                           : aMethod == "PUT" ? client.Put(aPath, headers, aBody.dump(), "application/json")
                                              : client.Post(aPath, headers, aBody.dump(), "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    };

    const std::string code = send("GET", "/api/transfer/10", rider)["data"].value("transferCode", "");
    // The copy gets a fresh id above the seeded 10. A refused code would leave the default 0 and
    // stop the test at the next line.
    const std::int64_t copy = send("POST", "/api/transfer", dealer, {{"transferCode", code}}).value("id", 0);
    ASSERT_GT(copy, 10);
    const auto held = service.GetConfigurations("0055000000DEAL01");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]["transferredFrom"]["firstName"], "Ria");
    EXPECT_EQ(held[0]["transferredFrom"]["username"], "rider@bikeloft.test");
    EXPECT_GT(held[0]["transferredFrom"]["id"].get<int>(), 0);
    EXPECT_FALSE(held[0]["transferredFrom"].contains("passwordHash"));

    // Sends the dealer's own copy. POST on this path redeems a code, while PUT mails a
    // configuration.
    auto mail = [&](const std::string& aAddress) {
        return send("PUT", "/api/transfer", dealer,
                    {{"bikeConfigurationId", copy},
                     {"user", {{"username", aAddress}, {"firstName", "Ada"}, {"lastName", "Rider"}}},
                     {"message", ""}});
    };
    // Compares the whole reply, so an additional key would fail as well. The order of the three
    // calls matters: the first mail to the new address makes the account, the next one finds it.
    EXPECT_EQ(mail("rider@bikeloft.test"), (Json{{"request", 200}, {"isTemporary", false}, {"message", ""}}));
    EXPECT_EQ(mail("ada@example.org")["isTemporary"], true);
    EXPECT_EQ(mail("ada@example.org")["isTemporary"], false) << "the account exists now";
    // Two mails went to this address, yet the account is expected to hold a single configuration.
    const auto temporary = service.GetConfigurations("TEMPORARY1");
    ASSERT_EQ(temporary.size(), 1u);
    EXPECT_EQ(temporary[0]["dealer"]["vicinityId"], "AB-5071");
    EXPECT_EQ(temporary[0]["dealer"]["name"], "Motorrad Isartor");
    EXPECT_EQ(temporary[0]["dealer"]["inStore"], true);

    const Json mails = service.GetMails();
    ASSERT_EQ(mails.size(), 3u);
    // Mails are listed in the order sent, so index 1 is the first one to the new address. The
    // sender appears as a user id, not as an address.
    EXPECT_EQ(mails[1], (Json{{"to", "ada@example.org"},
                              {"firstName", "Ada"},
                              {"lastName", "Rider"},
                              {"bikeConfigurationId", copy},
                              {"from", "0055000000DEAL01"},
                              {"isTemporary", true}}));
    httplib::Client open(service.BaseUrl());
    const auto listed = open.Get("/mails");
    ASSERT_TRUE(listed);
    EXPECT_EQ(Json::parse(listed->body), mails) << "the mails are read without a bearer";
    service.Stop();
}

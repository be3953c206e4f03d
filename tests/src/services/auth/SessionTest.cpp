/*
 * Runs sign-in, restore, cancel and logout through WebApiProxy against a provider stub on the
 * local host, with a scripted browser in place of a real one. A browser sign-in is asynchronous:
 * login() returns LOGIN_ASYNC_CALL_IN_PROGRESS at once and the outcome arrives while the player is
 * stepped, so the tests wait with StepUntil before they look at it. A session outlives its proxy
 * through the stored login data, which is why the restore tests replace the proxy and then call
 * restoreLogin(). Offline dealers are the exception: a listed pair is accepted on the spot,
 * without the provider.
 */
#include "AuthTestSupport.h"

#include "src/catalogue/OfflineDealerCredentials.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/Segments.h"
#include "src/core/notes/CoreNotes.h"
#include "src/services/auth/HandleEngineMessageReceivedCommand.h"
#include "src/services/auth/AccountNotes.h"
#include "src/services/auth/LoginDataCipher.h"
#include "src/services/auth/MainThreadQueue.h"

#include <httplib.h>

namespace AuthTest {
namespace {

using Json = nlohmann::json;

TEST_F(SessionTest, BrowserSignInStoresTheAccountSealedWithAPublicPkceClient)
{
    NotificationRecorder types(*_facade, {"Bikeloft.LoginUserTypeChanged"});
    EXPECT_EQ(SignIn(), (std::vector<std::string>{Status(LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS),
                                                  Status(LoginState::USER_PROFILE_FETCHED)}));
    ASSERT_TRUE(Account().IsUerLoggedIn());
    EXPECT_EQ(Account().getEmail(), RIDER);
    EXPECT_EQ(Account().getUserId(), "0055000000RIDER1");
    EXPECT_EQ(Account().getCulture(), "de-DE");
    EXPECT_EQ(Account().getLocation(), "DE");
    EXPECT_EQ(Account().getName(), "Ria O'Neill \"Ri\"");
    EXPECT_EQ(_proxy->userType, WebApiProxy::USER_TYPE::TYPE_USER);
    EXPECT_EQ(Account().GetAccessTokenExpirationTime() - Account().GetLoggedInTime(), std::chrono::hours(12));
    EXPECT_TRUE(Account().getProfileImageUrl()->starts_with(_stub.BaseUrl() + "/picture/"));
    EXPECT_EQ(types.GetLines(), std::vector<std::string>{"Bikeloft.LoginUserTypeChanged|0"});

    // The stored login data: sealed, nothing of the account readable.
    const std::string settings = Read(_data / "settings.json");
    const std::string stored = StoredLoginData();
    EXPECT_TRUE(stored.starts_with("v1:")) << stored.substr(0, 10);
    // Searches the whole settings file rather than the login field, so a plain copy under another
    // setting would be found too.
    for (const std::string& secret :
         {Account().GetIdToken(), Account().GetAccessToken(), Account().GetRefreshToken(), std::string(RIDER)}) {
        EXPECT_EQ(settings.find(secret), std::string::npos) << secret.substr(0, 8);
    }
    const auto opened = LoginDataCipher::Open(stored);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Json::parse(*opened).value("emailAddress", ""), RIDER);
    const fs::path key = LoginKeyStore::GetKeyFilePath();
    // The key lies in a folder of its own, apart from the settings it opens, and inside the test's
    // data directory.
    EXPECT_TRUE(key.string().starts_with((_data / "xdg").string()));
    // Masking with perms::all drops the special bits; what is left must be exactly read and write
    // for the owner, 0600.
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // What the provider saw: an S256 challenge, then the verifier; never a secret.
    bool challenged = false;
    bool verified = false;
    for (const auto& request : _stub.GetRequests()) {
        EXPECT_EQ(request.Fields.count("client_secret"), 0u) << request.Path;
        if (request.Path == "/services/oauth2/authorize") {
            // An S256 challenge is a SHA-256 hash in unpadded base64url: 32 bytes are 256 bits,
            // and at 6 bits a character that takes 43 characters.
            challenged = request.Fields.at("code_challenge_method") == "S256" &&
                         request.Fields.at("code_challenge").size() == 43 &&
                         request.Fields.at("redirect_uri").starts_with("http://127.0.0.1:");
        }
        if (request.Path == "/services/oauth2/token") {
            // The flag is assigned, not accumulated, so the last token request decides. A refresh
            // request added before this loop would turn it false, because its grant type differs.
            verified = request.Fields.at("grant_type") == "authorization_code" &&
                       request.Fields.at("code_verifier").size() == 43;
        }
    }
    EXPECT_TRUE(challenged);
    EXPECT_TRUE(verified);
    // The browser was handed the provider's page only.
    ASSERT_EQ(_browser->Opened.size(), 1u);
    EXPECT_TRUE(_browser->Opened[0].starts_with(_stub.BaseUrl() + "/services/oauth2/authorize?"));
    // Nothing of the reply or the tokens reaches the log.
    for (const auto& line : AllLogLines()) {
        EXPECT_EQ(line.find("code="), std::string::npos) << line;
        EXPECT_EQ(line.find(Account().GetAccessToken()), std::string::npos) << line;
        EXPECT_EQ(line.find(RIDER), std::string::npos) << line;
    }
}

TEST_F(SessionTest, StoredSessionIsRestoredByTheNextStart)
{
    SignIn();
    const std::string idToken = Account().GetIdToken();
    // Plays a new start of the app. The singleton, the fixture's pointer and the facade's
    // registration have to change together, or parts of the test would still talk to the old
    // proxy.
    WebApiProxy::ResetInstance();
    _proxy = WebApiProxy::Instance();
    _facade->RemoveProxy(WebApiProxy::NAME);
    _facade->RegisterProxy(_proxy);
    // The new proxy starts signed out, which proves that the session found below comes from
    // storage and not from memory.
    ASSERT_FALSE(Account().IsUerLoggedIn());

    NotificationRecorder types(*_facade, {"Bikeloft.LoginUserTypeChanged"});
    EXPECT_EQ(_proxy->restoreLogin(), LoginState::LOGIN_SUCCESSFUL);
    EXPECT_EQ(Account().GetIdToken(), idToken);
    EXPECT_EQ(Account().getEmail(), RIDER);
    EXPECT_EQ(types.GetLines(), std::vector<std::string>{"Bikeloft.LoginUserTypeChanged|0"});

    // Without its key the data is unreadable, and nothing is restored.
    fs::remove(LoginKeyStore::GetKeyFilePath());
    // The sealed text is still in the settings and just the key file is gone. The fresh proxy has
    // no session in memory to fall back on, so restoreLogin() has to report INIT.
    WebApiProxy::ResetInstance();
    _proxy = WebApiProxy::Instance();
    EXPECT_EQ(_proxy->restoreLogin(), LoginState::INIT);
    EXPECT_FALSE(Account().IsUerLoggedIn());
}

TEST_F(SessionTest, PlainLoginDataOfAnOlderVersionIsReadAndSealedAtTheNextSave)
{
    // Login data without the "v1:" prefix is read as plain JSON. Flags and numbers are strings in
    // it: "True" switches a flag on, and userType "1" comes out as TYPE_DEALER.
    Profile()->UserSettings->LoginData = Json{
        {"loggedIn", "True"},
        {"refreshToken", "r-1"},
        {"idToken", "i-1"},
        {"emailAddress", "old@bikeloft.test"},
        {"loggedInTime", "12/27/2026 10:00:00"},
        {"accessTokenExpirationTime", "01/05/2099 22:00:00"},
        {"userType", "1"},
        {"inStoreOptions", "True"},
        {"isTemporary", "false"}}.dump();
    EXPECT_EQ(_proxy->restoreLogin(), LoginState::LOGIN_SUCCESSFUL);
    EXPECT_EQ(_proxy->userType, WebApiProxy::USER_TYPE::TYPE_DEALER);
    EXPECT_TRUE(Account().InStoreOptions());
    EXPECT_FALSE(Account().IsOfflineDealer()) << "a session with tokens is the provider's";
    // The month comes first in stored times: "01/05/2099 22:00:00" is 5 January, not 1 May.
    EXPECT_EQ(Account().GetAccessTokenExpirationTime(),
              std::chrono::sys_days{std::chrono::year{2099} / 1 / 5} + std::chrono::hours(22));
    Account().serialize(true);
    EXPECT_TRUE(StoredLoginData().starts_with("v1:"));
}

TEST_F(SessionTest, StoredTimesBeyondTheClocksReachAreLeftUnread)
{
    // The clock counts nanoseconds up to the year 2262: a later year would
    // overflow it, so such a time counts as unreadable.
    for (const char* expiry : {"02/30/4054 25:61:61", "01/01/2201 00:00:00", "01/01/1899 00:00:00"}) {
        Account().deserialize(
            Json{{"loggedIn", "True"}, {"idToken", "i"}, {"refreshToken", "r"}, {"accessTokenExpirationTime", expiry}}
                .dump());
        // An unreadable time gives the default TimePoint, so that value means "no expiry known"
        // and not a real moment in 1970.
        EXPECT_EQ(Account().GetAccessTokenExpirationTime(), AccountSession::TimePoint{}) << expiry;
    }
}

TEST_F(SessionTest, RepliesThatAnswerNoWaitingSignInChangeNothing)
{
    // With this command in place a reply can be handed in as the text of an engine message,
    // without a request to the redirect address.
    _facade->RegisterCommand<HandleEngineMessageReceivedCommand>(CoreNotes::ENGINE_MESSAGE_RECEIVED);
    NotificationRecorder states(*_facade, {"Bikeloft.LoginStatus"});
    auto reply = [this](const std::string& aText) {
        _facade->SendNotification(CoreNotes::ENGINE_MESSAGE_RECEIVED, aText);
        // A few steps let work that the reply has queued for the main loop run before the test
        // looks at the result.
        for (int i = 0; i < 5; ++i) {
            Engine::Player::Step();
        }
    };
    // No sign-in at all.
    reply("http://127.0.0.1:1/callback?code=forged&state=x");
    EXPECT_TRUE(states.GetLines().empty());

    // A sign-in waiting at the provider's page (nobody approves it).
    _stub.SetAutoApprove("");
    // This browser takes the pages in place of the fixture's while it lives, so its Opened list
    // starts empty.
    ScriptedBrowser browser;
    ASSERT_EQ(_proxy->login(), LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS);
    // login() returns before the page opens, so its address has to be waited for.
    ASSERT_TRUE(StepUntil([&browser] { return !browser.Opened.empty(); }));
    const std::string page = browser.Opened[0];
    // The redirect address and the state belong to this one sign-in and can be learned from the
    // opened page's address.
    const std::string redirect = OidcClient::ParseQuery(page.substr(page.find('?') + 1)).at("redirect_uri");
    const std::string state = OidcClient::ParseQuery(page.substr(page.find('?') + 1)).at("state");
    // Right address, wrong state. The reply must be ignored without using up the waiting sign-in,
    // because the matching reply further down still has to find it.
    reply(redirect + "?code=forged&state=wrong");
    reply("garbage");
    for (int i = 0; i < 20; ++i) {
        Engine::Player::Step();
    }
    EXPECT_EQ(states.GetLines(), std::vector<std::string>{Status(LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS)});
    EXPECT_FALSE(Account().IsUerLoggedIn());

    // The right reply with a code the provider never issued: one failure, then no sign-in waits.
    reply(redirect + "?code=forged&state=" + state);
    // The state matches this time, so the code goes to the provider, which refuses it. The two
    // lines are the start of the sign-in and its one failure.
    ASSERT_TRUE(StepUntil([&states] { return states.GetLines().size() == 2; }));
    EXPECT_EQ(states.GetLines()[1], Status(LoginState::LOGIN_UNSUCCESSFUL));
    // The same reply once more: the first one ended the waiting sign-in, so its state no longer
    // matches anything.
    reply(redirect + "?code=forged&state=" + state);
    for (int i = 0; i < 20; ++i) {
        Engine::Player::Step();
    }
    EXPECT_EQ(states.GetLines().size(), 2u) << "a second reply changes nothing";
    EXPECT_FALSE(Account().IsUerLoggedIn());
    EXPECT_TRUE(StoredLoginData().empty());
}

TEST_F(SessionTest, ACancelledSignInsLateReplyStillSignsIn)
{
    NotificationRecorder states(*_facade, {"Bikeloft.LoginStatus"});
    _stub.SetAutoApprove("");
    ScriptedBrowser browser;
    ASSERT_EQ(_proxy->login(), LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS);
    ASSERT_TRUE(StepUntil([&browser] { return !browser.Opened.empty(); }));
    // Cancelling reports LOGIN_CANCELED but leaves the sign-in waiting for its reply, which is
    // what the rest of the test relies on.
    _proxy->LogInCancel();
    // The user signs in after all, on the page that stayed open.
    const std::string page = browser.Opened[0];
    // The login form sends the page's own query fields back along with the address and password;
    // with them the provider can build a redirect that carries the right state.
    auto fields = OidcClient::ParseQuery(page.substr(page.find('?') + 1));
    fields["email"] = RIDER;
    fields["password"] = "ride-along-2026";
    httplib::Client client("127.0.0.1", std::stoi(_stub.BaseUrl().substr(17)));
    httplib::Params form(fields.begin(), fields.end());
    const auto approved = client.Post("/services/oauth2/login", form);
    ASSERT_TRUE(approved);
    // The client does not follow redirects by default, so the 302 stays visible and its target can
    // be requested separately.
    ASSERT_EQ(approved->status, 302);
    // Does the browser's part: requesting the redirect address delivers the code and the state to
    // the waiting app.
    auto redirect = Net::WebRequest::Get(approved->get_header_value("Location"));
    EXPECT_TRUE(redirect->SendBlocking());
    ASSERT_TRUE(StepUntil([this] { return Account().IsUerLoggedIn(); }));
    // The canceled state is therefore not final. A listener must be ready for a completed sign-in
    // after it.
    EXPECT_EQ(states.GetLines(),
              (std::vector<std::string>{Status(LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS),
                                        Status(LoginState::LOGIN_CANCELED), Status(LoginState::USER_PROFILE_FETCHED)}));
}

TEST_F(SessionTest, NoInternetAtSignInIsReportedAndNoPageOpens)
{
    // A local address that is expected to refuse the connection plays the missing network. The
    // failure shows before any page opens, so the sign-in has to reach this address first.
    _proxy->SetAppSettingsUrl("http://127.0.0.1:9/");
    ScriptedBrowser browser;
    NotificationRecorder states(*_facade, {"Bikeloft.LoginStatus"});
    ASSERT_EQ(_proxy->login(), LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS);
    // Waits for the second line, since the first is the start of the sign-in. The long limit
    // leaves room for a request that is slow to fail.
    ASSERT_TRUE(StepUntil([&states] { return states.GetLines().size() == 2; }, std::chrono::seconds(60)));
    EXPECT_EQ(states.GetLines()[1], Status(LoginState::NO_INTERNET_CONNECTION));
    EXPECT_TRUE(browser.Opened.empty());
}

TEST_F(SessionTest, DealerOfTheProviderGetsTheDealerFieldsButNoDerivedInStorePassword)
{
    SignIn(DEALER);
    EXPECT_EQ(_proxy->userType, WebApiProxy::USER_TYPE::TYPE_DEALER);
    EXPECT_EQ(Account().DealerVicinityId(), "AB-5071");
    EXPECT_EQ(Account().DealerName(), "Dana Hendl");
    EXPECT_TRUE(Account().InStoreOptions());
    EXPECT_FALSE(Account().IsOfflineDealer());
    // "5071" is the number part of the dealer id "AB-5071" checked above, so a password made from
    // the id would be accepted here.
    EXPECT_FALSE(Account().CheckInStorePassword("5071")) << "no password derived from the dealer id";
    // This account has no in-store password, and an empty entry must not count as a match for
    // that.
    EXPECT_FALSE(Account().CheckInStorePassword(""));
    std::string email;
    std::string password;
    Account().GetStoredCredentials(email, password);
    EXPECT_TRUE(password.empty());
}

TEST_F(SessionTest, TemporaryAccountIsMarked)
{
    SignIn(NEWCOMER);
    EXPECT_TRUE(Account().IsTempAccount());
    EXPECT_EQ(Account().getCulture(), "en-GB");
    // A missing address gives nullopt and not an empty string, so a caller has to test for a value
    // first.
    EXPECT_EQ(Account().getLocation(), std::nullopt) << "no address";
}

// Gives the proxy a list with one dealer, whose address and password can be checked on the device
// against a stored hash.
class OfflineDealerTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        _proxy->SetOfflineDealers(Json::array({Dealer()}));
    }

    static Json Dealer()
    {
        return {{"emailAddress", "store@bikeloft.test"},
                {"passwordHash", OfflineDealerCredentials::HashPassword("store@bikeloft.test", "counter-7")},
                {"firstName", "Sam"},
                {"lastName", "Store"},
                {"culture", "en-GB"},
                {"country", "GB"}};
    }
};

TEST_F(OfflineDealerTest, MatchingPairSignsInAtOnceAndIsRestored)
{
    NotificationRecorder states(*_facade, {"Bikeloft.LoginStatus"});
    EXPECT_EQ(_proxy->login("store@bikeloft.test", "counter-7"), LoginState::LOGIN_SUCCESSFUL);
    // The result is the return value alone. Unlike a browser sign-in this path sends no
    // LoginStatus, so a caller must not wait for one.
    EXPECT_TRUE(states.GetLines().empty());
    EXPECT_EQ(_proxy->userType, WebApiProxy::USER_TYPE::TYPE_DEALER);
    EXPECT_TRUE(Account().InStoreOptions());
    EXPECT_TRUE(Account().IsOfflineDealer());
    // For an offline dealer the sign-in password also opens the in-store options; a dealer of the
    // provider has no such password.
    EXPECT_TRUE(Account().CheckInStorePassword("counter-7"));
    EXPECT_FALSE(Account().CheckInStorePassword("counter-8"));
    EXPECT_EQ(Read(_data / "settings.json").find("counter-7"), std::string::npos);
    EXPECT_EQ(_proxy->login("store@bikeloft.test", "counter-7"), LoginState::LOGIN_ALREADY_LOGGED_IN);

    WebApiProxy::ResetInstance();
    _proxy = WebApiProxy::Instance();
    // The list lives in the proxy and not in the stored session, so it has to be set again before
    // restoreLogin(), which checks the dealer against it.
    _proxy->SetOfflineDealers(Json::array({Dealer()}));
    EXPECT_EQ(_proxy->restoreLogin(), LoginState::LOGIN_SUCCESSFUL);
    EXPECT_TRUE(Account().IsOfflineDealer());
    EXPECT_TRUE(Account().CheckInStorePassword("counter-7"));

    // A dealer no longer listed is not restored.
    WebApiProxy::ResetInstance();
    _proxy = WebApiProxy::Instance();
    // The stored data was good enough for the restore above; what differs is that this proxy was
    // given no list.
    EXPECT_EQ(_proxy->restoreLogin(), LoginState::INIT);
    EXPECT_FALSE(Account().IsUerLoggedIn());
}

TEST_F(OfflineDealerTest, OtherPairsGoToTheProvidersPageAndAreSentNowhere)
{
    ScriptedBrowser browser;
    _stub.SetAutoApprove("");
    std::size_t pages = 0;
    // Each pair is off by one character, the first in the case of the address and the second in
    // the last digit of the password. The address is thus compared with its case.
    for (const auto& [user, password] : std::vector<std::pair<std::string, std::string>>{
             {"Store@bikeloft.test", "counter-7"}, {"store@bikeloft.test", "counter-8"}}) {
        EXPECT_EQ(_proxy->login(user, password), LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS) << user;
        EXPECT_FALSE(Account().IsUerLoggedIn());
        // The second request opens the waiting sign-in's page again.
        ++pages;
        ASSERT_TRUE(StepUntil([&browser, pages] { return browser.Opened.size() == pages; }));
    }
    // The same address twice means the same state, so one sign-in is waiting and not two.
    EXPECT_EQ(browser.Opened[0], browser.Opened[1]);
    for (const auto& request : _stub.GetRequests()) {
        for (const auto& [name, value] : request.Fields) {
            EXPECT_EQ(value.find("counter-"), std::string::npos) << name;
            // Leaving out the first letter lets one search find both "Store@" and "store@".
            EXPECT_EQ(value.find("tore@bikeloft"), std::string::npos) << name;
        }
    }
}

// No fixture is needed, since validate() is called on the class and judges the two texts alone.
TEST(AccountValidationTest, EachPairGetsItsState)
{
    // Both fields count together: a bad address has one state with a password and another without,
    // and two empty fields have a state of their own.
    const std::vector<std::tuple<std::string, std::string, LoginState>> cases = {
        {"", "", LoginState::LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD},
        {"", "secret", LoginState::LOGIN_VALIDATION_EMPTY_EMAIL},
        {"a@b.test", "", LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD},
        {"not-an-address", "", LoginState::LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD},
        {"not-an-address", "x", LoginState::LOGIN_VALIDATION_INVALID_EMAIL},
        {"a@b.test", "x", LoginState::LOGIN_SUCCESSFUL_VALIDATION},
    };
    for (const auto& [email, password, expected] : cases) {
        EXPECT_EQ(AccountSession::validate(email, password), expected) << email << " / " << password;
    }
}

TEST_F(SessionTest, LogoutEndsTheSessionAndDeletesConfigurationsOnlyWhenAsked)
{
    NotificationRecorder nothing(*_facade);
    // With nobody signed in, logout() returns INIT and sends nothing, even when asked to delete
    // the configurations.
    EXPECT_EQ(_proxy->logout(true), LoginState::INIT);
    EXPECT_TRUE(nothing.GetLines().empty());

    StoreConfiguration();
    const Segments segment = Segments::VINTARO;
    SignIn();
    EXPECT_EQ(_proxy->logout(false), LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT);
    EXPECT_TRUE(Profile()->IsConfiguration(0, segment));
    EXPECT_TRUE(StoredLoginData().empty());

    SignIn();
    // Made after the second sign-in, so that the list holds the logout's notifications alone.
    // Their order matters too: the change of user type goes out before the status.
    NotificationRecorder sent(*_facade, {"Bikeloft.LoginUserTypeChanged", "Bikeloft.LoginStatus"});
    EXPECT_EQ(_proxy->logout(true), LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT);
    EXPECT_EQ(sent.GetLines(), (std::vector<std::string>{"Bikeloft.LoginUserTypeChanged|0",
                                                         Status(LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT)}));
    EXPECT_FALSE(Profile()->IsConfiguration(0, segment));
    EXPECT_FALSE(Account().IsUerLoggedIn());
    EXPECT_TRUE(Account().GetIdToken().empty());
    EXPECT_EQ(Account().getProfileImageUrl(), std::nullopt);
    // Asking for a renewal must not bring the session back, since the logout has cleared its
    // tokens.
    EXPECT_FALSE(WebApiProxy::isLoggedIn(true));
}

} // namespace
} // namespace AuthTest

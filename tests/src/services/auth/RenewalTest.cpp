/*
 * Checks what becomes of a signed-in session once its access token has run out: it is renewed,
 * kept or ended, depending on how the provider stub answers the refresh request. The fixture signs
 * in first; a test then picks an answer mode where it needs one, moves the clock past the expiry
 * and calls WebApiProxy::isLoggedIn(true), which is what starts a renewal. The outcome is read
 * from the account's tokens, the requests the stub has counted, the stored login data and the
 * recorded notifications.
 */
#include "AuthTestSupport.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/Segments.h"

#include "platform/engine/Player.h"

#include <atomic>

namespace AuthTest {
namespace {

using namespace std::chrono_literals;
using Mode = IdpStub::RefreshMode;

// A signed-in session whose access token the test lets expire.
class RenewalTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        SignIn();
        ASSERT_TRUE(Account().IsUerLoggedIn());
        _refreshToken = Account().GetRefreshToken();
        _accessToken = Account().GetAccessToken();
    }

    // A sign-in is valid for twelve hours, so the extra second puts the clock just past the
    // expiry. The step is relative: after the 11h of the first test it ends 23 hours and one
    // second after the sign-in.
    void Expire() { _now += 12h + 1s; }

    // Tokens of the first sign-in, kept so that a test can tell a renewed or rotated token from
    // the old one.
    std::string _refreshToken;
    std::string _accessToken;
};

TEST_F(RenewalTest, AValidTokenNeedsNoRenewalAndAnExpiredOneIsRenewedOnce)
{
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    _now += 11h;
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    EXPECT_EQ(CountRequests("/services/oauth2/token", "refresh_token"), 0);

    Expire();
    EXPECT_TRUE(WebApiProxy::isLoggedIn(false)) << "an expired session still counts when no renewal is asked for";
    EXPECT_EQ(CountRequests("/services/oauth2/token", "refresh_token"), 0);
    NotificationRecorder sent(*_facade, {"Bikeloft.LoginStatus", "Bikeloft.LoginUserTypeChanged"});
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    EXPECT_EQ(CountRequests("/services/oauth2/token", "refresh_token"), 1);
    EXPECT_NE(Account().GetAccessToken(), _accessToken);
    EXPECT_NE(Account().GetRefreshToken(), _refreshToken) << "the provider rotates";
    EXPECT_FALSE(Account().IsRenewing());
    // The new validity runs from now: no second renewal.
    // Stored times keep whole seconds.
    EXPECT_LE(std::chrono::abs(Account().GetAccessTokenExpirationTime() - (_now + 12h)), 1s);
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    EXPECT_EQ(CountRequests("/services/oauth2/token", "refresh_token"), 1);
    // A renewal announces no sign-in; the stored data follows the new tokens.
    EXPECT_EQ(sent.GetLines(), std::vector<std::string>{"Bikeloft.LoginUserTypeChanged|0"});
    EXPECT_TRUE(StoredLoginData().starts_with("v1:"));
    EXPECT_EQ(Read(_data / "settings.json").find(Account().GetAccessToken()), std::string::npos);
}

TEST_F(RenewalTest, AProviderThatDoesNotRotateKeepsTheRefreshToken)
{
    _stub.SetRefreshMode(Mode::NoRotation);
    Expire();
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    EXPECT_NE(Account().GetAccessToken(), _accessToken);
    // The reply brought no new refresh token, so the old one has to survive, or the next renewal
    // would have nothing to send.
    EXPECT_EQ(Account().GetRefreshToken(), _refreshToken);
}

TEST_F(RenewalTest, AServerFaultKeepsTheSessionForTheNextTry)
{
    _stub.SetRefreshMode(Mode::ServerError);
    Expire();
    NotificationRecorder states(*_facade, {"Bikeloft.LoginStatus"});
    // A server fault says nothing about the refresh token, so the session still counts, its data
    // stays stored and no status is sent.
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    EXPECT_EQ(Account().GetAccessToken(), _accessToken);
    EXPECT_FALSE(StoredLoginData().empty());
    EXPECT_TRUE(states.GetLines().empty());

    _stub.SetRefreshMode(Mode::Normal);
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    // Two requests in all: the failed one and the one from this call.
    EXPECT_EQ(CountRequests("/services/oauth2/token", "refresh_token"), 2);
    EXPECT_NE(Account().GetAccessToken(), _accessToken);
}

TEST_F(RenewalTest, ARefusedRefreshTokenSignsOutAndKeepsTheConfigurations)
{
    // The stored configuration tells this sign-out apart from logout(true), which would delete it.
    StoreConfiguration();

    _stub.SetRefreshMode(Mode::Refuse);
    Expire();
    NotificationRecorder states(*_facade, {"Bikeloft.LoginStatus"});
    EXPECT_FALSE(WebApiProxy::isLoggedIn(true));
    EXPECT_EQ(states.GetLines(), (std::vector<std::string>{Status(LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT),
                                                           Status(LoginState::LOGIN_UNSUCCESSFUL)}));
    EXPECT_TRUE(StoredLoginData().empty());
    EXPECT_TRUE(Account().GetRefreshToken().empty());
    EXPECT_TRUE(Profile()->IsConfiguration(0, Segments::VINTARO));
}

TEST_F(RenewalTest, ASlowRenewalReturnsInTimeAndItsLateResultLandsOnTheMainThread)
{
    _stub.SetRefreshMode(Mode::Hang);
    Expire();
    // Atomic, because a notification sent from another thread is the very case the listener
    // counts.
    std::atomic<int> offMainThread{0};
    const int listener = _facade->AddSendListener(
        [&offMainThread](const Mvc::Notification&) { offMainThread += Engine::Player::IsMainThread() ? 0 : 1; });
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true)) << "the unchanged session while the answer is out";
    EXPECT_TRUE(Account().IsRenewing()) << "it returned before the provider answered";
    EXPECT_EQ(Account().GetAccessToken(), _accessToken);
    // Asking again joins the renewal under way instead of starting another.
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    EXPECT_EQ(CountRequests("/services/oauth2/token", "refresh_token"), 1);

    ASSERT_TRUE(StepUntil([this] { return !Account().IsRenewing(); }, 15s));
    EXPECT_NE(Account().GetAccessToken(), _accessToken);
    EXPECT_EQ(offMainThread, 0);
    // The listener holds a reference to a local variable, so it must go before the test returns.
    _facade->RemoveSendListener(listener);
}

TEST_F(RenewalTest, ALateResultAfterASignOutIsDropped)
{
    _stub.SetRefreshMode(Mode::Hang);
    Expire();
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    ASSERT_EQ(_proxy->logout(false), LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT);
    // Recording starts after the logout, so that the logout's own notifications are not in the
    // list.
    NotificationRecorder sent(*_facade, {"Bikeloft.LoginStatus", "Bikeloft.LoginUserTypeChanged"});
    _stub.Stop(); // releases the held request
    // The expected outcome is that nothing changes, so there is no condition to wait for; 200
    // steps of 5ms give a late result at least a second to show up.
    for (int i = 0; i < 200; ++i) {
        Engine::Player::Step();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(Account().IsUerLoggedIn());
    EXPECT_TRUE(StoredLoginData().empty());
    EXPECT_TRUE(sent.GetLines().empty());
}

TEST_F(RenewalTest, ASessionWithoutRefreshTokenStaysAfterItsValidity)
{
    // Ends the fixture's session, so that what follows comes from the JSON below alone. That data
    // has an ID token and an expiry, but no refresh token.
    _proxy->logout(false);
    Profile()->UserSettings->LoginData =
        nlohmann::json{{"loggedIn", "True"}, {"idToken", "i"}, {"accessTokenExpirationTime", "01/01/2020 00:00:00"}}
            .dump();
    EXPECT_EQ(_proxy->restoreLogin(), LoginState::LOGIN_SUCCESSFUL);
    EXPECT_TRUE(WebApiProxy::isLoggedIn(true));
    // With no refresh token there is nothing to renew with, so no renewal starts and the session
    // goes on.
    EXPECT_FALSE(Account().IsRenewing());
}

} // namespace
} // namespace AuthTest

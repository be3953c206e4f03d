/*
 * Exercises the socket that carries a custom-scheme sign-in reply from the desktop to the waiting
 * app. The fixture points XDG_RUNTIME_DIR at a folder of its own, so the socket path lies apart
 * from that of a real session. One test drives Listen, Send and Close directly and looks at file
 * modes and refused texts. The other runs a whole sign-in: the proxy opens the page, the test
 * posts the login form itself, and the redirect it gets back goes through Send to the session.
 */
#include "AuthTestSupport.h"

#include "src/services/auth/AuthReplySocket.h"

#include <httplib.h>
#include <sys/stat.h>

namespace AuthTest {
namespace {

using namespace std::chrono_literals;

// The runtime folder of the test's own.
class AuthReplySocketTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // A null from getenv must not reach std::string, hence the check. An empty text then
        // stands for "was not set", and TearDown unsets the variable in that case.
        _previousRuntime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
        // A socket path has at most 107 bytes: a short folder, as /run/user/N is.
        _runtime = fs::temp_directory_path() / ("bl-run-" + std::to_string(::getpid()));
        // The process id in the name keeps test processes that run side by side from sharing a
        // socket.
        fs::create_directories(_runtime);
        ::setenv("XDG_RUNTIME_DIR", _runtime.c_str(), 1);
    }
    void TearDown() override
    {
        if (_previousRuntime.empty()) {
            ::unsetenv("XDG_RUNTIME_DIR");
        } else {
            ::setenv("XDG_RUNTIME_DIR", _previousRuntime.c_str(), 1);
        }
        // With an error code, remove_all reports a failure here instead of throwing out of
        // TearDown, so the base class still cleans up.
        std::error_code ignored;
        fs::remove_all(_runtime, ignored);
        SessionTest::TearDown();
    }
    std::string _previousRuntime;
    fs::path _runtime;
};

TEST_F(AuthReplySocketTest, PassesRepliesOfTheAppsSchemeToTheOneListeningApp)
{
    std::vector<std::string> replies;
    std::mutex mutex;
    AuthReplySocket socket;
    ASSERT_TRUE(socket.Listen([&](const std::string& aReply) {
        std::lock_guard lock(mutex);
        replies.push_back(aReply);
    }));
    struct stat info {};
    ASSERT_EQ(::stat(AuthReplySocket::GetSocketPath().c_str(), &info), 0);
    // The mask drops the file type bits of st_mode: the owner alone may read and write the socket,
    // and below, enter its folder.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(AuthReplySocket::GetSocketPath().parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    AuthReplySocket second;
    std::string error;
    EXPECT_FALSE(second.Listen([](const std::string&) {}, &error)) << "one app waits at a time";

    EXPECT_TRUE(AuthReplySocket::Send("com.korvani.bikeloft://callback?code=c&state=s", &error)) << error;
    // Four ways to be refused: a foreign scheme, a host that merely begins with "callback", a
    // space inside the text, and a text of more than 9000 characters. The message shows 40
    // characters so that the last one stays readable.
    for (const std::string& refused :
         {std::string("https://evil.test/?code=c"), std::string("com.korvani.bikeloft://callbackx?code=c"),
          std::string("com.korvani.bikeloft://callback?code=c d"),
          std::string("com.korvani.bikeloft://callback?") + std::string(9000, 'a')}) {
        EXPECT_FALSE(AuthReplySocket::Send(refused, &error)) << refused.substr(0, 40);
    }
    socket.Close();
    EXPECT_FALSE(fs::exists(AuthReplySocket::GetSocketPath()));
    EXPECT_FALSE(AuthReplySocket::Send("com.korvani.bikeloft://callback?code=c&state=s", &error));
    // One entry proves two things: no refused text reached the listener, and neither did the one
    // sent after Close.
    EXPECT_EQ(replies, std::vector<std::string>{"com.korvani.bikeloft://callback?code=c&state=s"});
}

TEST_F(AuthReplySocketTest, ASignInThroughTheAppsSchemeCompletesFromTheDesktopsHandOver)
{
    Account().SetUseCustomScheme(true);
    _stub.SetAutoApprove("");
    ScriptedBrowser browser;
    NotificationRecorder states(*_facade, {"Bikeloft.LoginStatus"});
    ASSERT_EQ(_proxy->login(), LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS);
    ASSERT_TRUE(StepUntil([&browser] { return !browser.Opened.empty(); }));
    const std::string page = browser.Opened[0];
    // The query of the authorization page is posted back with the credentials added, so the
    // provider gets the request's own parameters again.
    auto fields = OidcClient::ParseQuery(page.substr(page.find('?') + 1));
    EXPECT_EQ(fields.at("redirect_uri"), "com.korvani.bikeloft://callback");
    // The user signs in on the provider's page; the browser hands the reply to the desktop.
    fields["email"] = NEWCOMER;
    fields["password"] = "change-me-2026";
    httplib::Client client("127.0.0.1", std::stoi(_stub.BaseUrl().substr(17)));
    // The client doesn't follow redirects by default. That leaves the 302 and its Location, the
    // custom-scheme reply, for the test to hand over.
    const auto approved = client.Post("/services/oauth2/login", httplib::Params(fields.begin(), fields.end()));
    ASSERT_TRUE(approved);
    ASSERT_EQ(approved->status, 302);
    // Send fails while nobody listens, so the socket has to exist first.
    ASSERT_TRUE(StepUntil([] { return fs::exists(AuthReplySocket::GetSocketPath()); }));
    std::string error;
    ASSERT_TRUE(AuthReplySocket::Send(approved->get_header_value("Location"), &error)) << error;
    ASSERT_TRUE(StepUntil([this] { return Account().IsUerLoggedIn(); }, 20s));
    EXPECT_EQ(Account().getEmail(), NEWCOMER);
    EXPECT_EQ(states.GetLines().back(), Status(LoginState::USER_PROFILE_FETCHED));
    EXPECT_TRUE(StepUntil([] { return !fs::exists(AuthReplySocket::GetSocketPath()); }))
        << "the socket is gone after the reply";
}

} // namespace
} // namespace AuthTest

/*
 * Runs one browser sign-in at a time on a worker thread and brings its outcome back to the main
 * thread. SignIn starts the worker; LoginAsync reads the provider's configuration, prepares to
 * receive the reply, opens the sign-in page, waits, then trades the code for tokens and asks for
 * the user info. Each return from LoginAsync goes through Finish, which clears _running and posts
 * the result.
 */
#include "src/services/auth/WebFlowClient.h"

#include "src/services/auth/AuthReplySocket.h"
#include "src/services/auth/MainThreadQueue.h"
#include "src/services/auth/Pkce.h"
#include "src/services/auth/StringExtensions.h"
#include "src/services/auth/SystemCustomTabBrowser.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/net/Url.h"

namespace OAuth {

namespace {

// The provider's page may only be opened on the authority's own origin.
bool SameOrigin(const std::string& aUrl, const std::string& aAuthority)
{
    const auto url = Net::ParseUrl(aUrl);
    const auto authority = Net::ParseUrl(aAuthority);
    if (!url || !authority || (url->Scheme != "https" && url->Scheme != "http")) {
        return false;
    }
    // Plain http only on loopback, for the local stand-in.
    if (url->Scheme == "http" && !Net::IsLoopbackHost(url->Host)) {
        return false;
    }
    // All three parts must match: for an authority on port 443, the same host on port 8443 is
    // refused.
    return url->Scheme == authority->Scheme && url->Host == authority->Host && url->Port == authority->Port;
}

} // namespace

WebFlowClient::WebFlowClient(OidcOptions aOptions, std::unique_ptr<OAuthBrowser> aBrowser)
    : OAuthClient(std::move(aOptions))
{
    _browser = aBrowser ? std::move(aBrowser) : std::make_unique<SystemCustomTabBrowser>();
}

// LoginAsync uses this object's members until it returns, so the worker is joined before they go.
// A result posted but not yet run then finds its weak pointer expired and sends nothing.
WebFlowClient::~WebFlowClient()
{
    *_alive = false;
    _browser->Close();
    if (_worker.joinable()) {
        _worker.join();
    }
}

bool WebFlowClient::UsesLoopback() const
{
    return _options.RedirectUri.empty() || _options.RedirectUri.starts_with("http://127.0.0.1");
}

void WebFlowClient::SignIn()
{
    AppLogger::Log("WebFlowClient::Signing in...");
    MainThreadQueue::Install();
    if (_running) {
        _browser->Relaunch();
        return;
    }
    // A finished worker stays joinable, and assigning over a joinable std::thread terminates the
    // program. The wait is short: with _running false, the worker is already in Finish or past it.
    if (_worker.joinable()) {
        _worker.join();
    }
    // Set before the thread starts, so that a sign-in that fails at once cannot have its cleared
    // flag overwritten here.
    _running = true;
    _worker = std::thread([this] { LoginAsync(); });
}

void WebFlowClient::OnFeedbackResponse(const std::string& aKind, const std::any& aPayload)
{
    if (aKind == KIND_REPLY) {
        // The reply carries the code: it never reaches the log.
        AppLogger::Log("authorizationFeedbackReply.response: ");
    }
    OAuthClient::OnFeedbackResponse(aKind, aPayload);
}

void WebFlowClient::Finish(AuthorizationResultVO aResult)
{
    _running = false;
    // The queue may run this after the client is gone, so the weak pointer is tested before this
    // is used.
    MainThreadQueue::Post([this, alive = std::weak_ptr<bool>(_alive), result = std::move(aResult)] {
        if (alive.lock()) {
            SendFeedback(KIND_RESULT, result);
        }
    });
}

void WebFlowClient::LoginAsync()
{
    OidcClient client = MakeClient();
    std::string error;
    auto fail = [this](const std::string& aWhy) {
        AppLogger::Log("WebFlowClient::Error authenticating: {0}", aWhy);
        Finish(AuthorizationResultVO{});
    };
    if (!client.Discover(&error)) {
        return fail(error);
    }
    if (!SameOrigin(client.GetDiscovery()->AuthorizationEndpoint, _options.Authority)) {
        return fail("the provider's sign-in page is not on its authority");
    }
    // The listener and the authorize request must share one state, so it is made before either.
    const std::string state = Pkce::RandomToken();
    LoopbackRedirect redirect;
    AuthReplySocket appScheme;
    // The callback captures a copy of the sink and no pointer to this client.
    ReplySink sink = _replySink;
    auto deliver = [sink](const std::string& aReply) {
        if (sink) {
            sink(aReply);
        }
    };
    if (UsesLoopback()) {
        if (!redirect.Open(state, deliver)) {
            return fail("no loopback port for the reply");
        }
        // Must precede PrepareLogin, so that the request is built with the listener's actual
        // address.
        client.SetRedirectUri(redirect.GetRedirectUri());
    } else if (!appScheme.Listen(deliver, &error)) {
        // The desktop hands the app's scheme to "bikeloft --auth-reply".
        return fail("the reply of the app's scheme cannot be received: " + error);
    }
    const OidcClient::LoginRequest request = client.PrepareLogin(state);
    if (!_browser->InvokeAsync(request.StartUrl, request.State)) {
        _browser->Wait(std::chrono::milliseconds(0));
        AppLogger::Log("WebFlowClient::Error authenticating: the browser cannot be opened");
        // A flag of its own lets the owner tell a missing browser from the other failures, which
        // send a default result.
        AuthorizationResultVO noBrowser;
        noBrowser.noBrowser = true;
        return Finish(std::move(noBrowser));
    }
    // Blocks the worker until a reply or the time-out; both receivers are closed either way before
    // the result is looked at.
    const std::optional<std::string> reply = _browser->Wait(_replyTimeout);
    redirect.Close();
    appScheme.Close();
    AppLogger::Log("WebFlowClient::Dismissing sign-in browser.");
    _browser->Dismiss();
    if (!reply) {
        return fail("no reply from the provider");
    }
    const auto code = OidcClient::ParseReply(*reply, &error);
    if (!code) {
        return fail(error);
    }
    const OidcClient::TokenResult tokens = client.ExchangeCode(request, code->first);
    if (!tokens.Ok) {
        return fail(tokens.Error);
    }
    AppLogger::Log("WebFlowClient::Signed in.");
    // Tokens alone do not complete the sign-in: when the user info fails, the owner gets a failure
    // and the tokens are dropped.
    const OidcClient::UserInfoResult info = client.RequestUserInfo(tokens.AccessToken);
    if (!info.Ok) {
        AppLogger::Log("OAuthClient::Failed to request user info: {0}", info.Error);
        return fail(info.Error);
    }
    AuthorizationResultVO result;
    result.result = AuthorizationResult::LOGGED_IN;
    result.accessTokenResponse =
        AccessTokenResponseVO{tokens.IdToken, tokens.AccessToken, tokens.RefreshToken, tokens.AuthTime};
    result.response = StringExtensions::ComposeJSONString(StringExtensions::ClaimsOf(info.Claims));
    AppLogger::Log("WebFlowClient SignIn -> theVO.issued_at: {0}", result.accessTokenResponse->issued_at);
    Finish(std::move(result));
}

} // namespace OAuth

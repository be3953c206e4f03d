#pragma once

#include "src/services/auth/LoopbackRedirect.h"
#include "src/services/auth/OAuthClient.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace OAuth {

// The browser sign-in: the provider's page in the desktop's browser, the
// reply through the loopback listener (or the app's own scheme, handed in by
// the native layer), then the code exchange and the user info on a thread of
// the sign-in. Its one feedback of the kind KIND_RESULT reaches the owner on
// the main thread.
class WebFlowClient : public OAuthClient {
public:
    // Called on the listener's thread with a loopback reply; the owner takes
    // it to the main thread, where it comes back through OnFeedbackResponse.
    using ReplySink = std::function<void(const std::string& aReply)>;

    explicit WebFlowClient(OidcOptions aOptions, std::unique_ptr<OAuthBrowser> aBrowser = nullptr);
    ~WebFlowClient() override;

    // A sign-in already waiting for its reply opens its page again instead.
    void SignIn() override;
    void OnFeedbackResponse(const std::string& aKind, const std::any& aPayload) override;

    void SetReplySink(ReplySink aSink) { _replySink = std::move(aSink); }
    void SetReplyTimeout(std::chrono::milliseconds aTimeout) { _replyTimeout = aTimeout; }
    bool IsSigningIn() const { return _running; }

private:
    void LoginAsync();
    bool UsesLoopback() const;
    // The outcome to the main thread.
    void Finish(AuthorizationResultVO aResult);

    std::thread _worker;
    std::atomic<bool> _running{false};
    ReplySink _replySink;
    std::chrono::milliseconds _replyTimeout = LoopbackRedirect::MAX_WAIT;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OAuth

#pragma once

#include "src/services/auth/OAuthClient.h"
#include "src/services/auth/OAuthRecords.h"
#include "src/services/auth/OidcClient.h"

#include <memory>
#include <vector>

namespace OAuth {

// The app's sign-in library: the flow's client, and one feedback list through
// which every outcome reaches the owner. WEB makes the browser client, TOKEN
// the renewal-only client, any other flow none (and every call does nothing).
class EngineOAuth {
public:
    EngineOAuth(Flow aFlow, OidcOptions aOptions, std::unique_ptr<OAuthBrowser> aBrowser = nullptr);

    void SignIn();
    void CancelSignIn();
    // Blocks the calling thread; the feedback comes on it.
    void RequestTokens(const std::string& aRefreshToken);
    void SendFeedbackResponse(const std::string& aKind, const std::any& aPayload);

    // Subscribers in order; each gets every feedback.
    void AddFeedback(FeedbackCallback aCallback) { _onFeedback.push_back(std::move(aCallback)); }

    Flow GetFlow() const { return _flow; }
    const OidcOptions& GetOptions() const { return _options; }
    OAuthClient* GetClient() const { return _client.get(); }

private:
    void Relay(const std::string& aKind, const std::any& aPayload) const;

    Flow _flow;
    OidcOptions _options;
    std::unique_ptr<OAuthClient> _client;
    std::vector<FeedbackCallback> _onFeedback;
};

} // namespace OAuth

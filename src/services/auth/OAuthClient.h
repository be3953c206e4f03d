#pragma once

#include "src/services/auth/OAuthBrowser.h"
#include "src/services/auth/OAuthRecords.h"
#include "src/services/auth/OidcClient.h"

#include <memory>
#include <string>

namespace OAuth {

// The token client: renewals with the refresh grant. A sign-in needs the
// browser of WebFlowClient; here it does nothing.
class OAuthClient {
public:
    explicit OAuthClient(OidcOptions aOptions);
    virtual ~OAuthClient() = default;
    OAuthClient(const OAuthClient&) = delete;
    OAuthClient& operator=(const OAuthClient&) = delete;

    virtual void SignIn() {}
    // A pending sign-in is not aborted: its late reply still signs in.
    virtual void CancelSignIn() {}
    // A reply (kind KIND_REPLY with an AuthorizationReplyVO) completes the
    // waiting browser; every other kind is ignored.
    virtual void OnFeedbackResponse(const std::string& aKind, const std::any& aPayload);

    // Runs on the calling thread; the outcome, on that thread, is one
    // feedback: KIND_RESULT with LOGGED_IN, or KIND_RESULT with FAIL (its
    // transportFailure telling an unanswered request from a refusal).
    void RenewTokens(const std::string& aRefreshToken);

    void SetFeedback(FeedbackCallback aCallback) { _onFeedback = std::move(aCallback); }
    const OidcOptions& GetOptions() const { return _options; }
    void SetClock(OidcClient::Clock aClock) { _clock = std::move(aClock); }
    OAuthBrowser* GetBrowser() const { return _browser.get(); }

protected:
    void SendFeedback(const std::string& aKind, const std::any& aPayload) const;
    OidcClient MakeClient() const;
    std::int64_t Now() const;

    OidcOptions _options;
    OidcClient::Clock _clock;
    std::unique_ptr<OAuthBrowser> _browser;

private:
    FeedbackCallback _onFeedback;
};

} // namespace OAuth

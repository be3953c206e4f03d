/*
 * Passes sign-in calls to the one client chosen at construction and hands its feedback to the
 * subscribers. Relay calls them directly, on whichever thread the client reports from.
 */
#include "src/services/auth/EngineOAuth.h"

#include "src/services/auth/WebFlowClient.h"

namespace OAuth {

EngineOAuth::EngineOAuth(Flow aFlow, OidcOptions aOptions, std::unique_ptr<OAuthBrowser> aBrowser)
    : _flow(aFlow), _options(std::move(aOptions))
{
    if (aFlow == Flow::WEB) {
        // Reads _options because aOptions has already been moved from in the initialiser list.
        _client = std::make_unique<WebFlowClient>(_options, std::move(aBrowser));
    } else if (aFlow == Flow::TOKEN) {
        _client = std::make_unique<OAuthClient>(_options);
    } else {
        _flow = Flow::NONE;
    }
    if (_client) {
        // The callback holds this, so the object must stay at its address while the client can
        // report; a moved engine would be called at its old place.
        _client->SetFeedback([this](const std::string& aKind, const std::any& aPayload) { Relay(aKind, aPayload); });
    }
}

void EngineOAuth::Relay(const std::string& aKind, const std::any& aPayload) const
{
    for (const auto& callback : _onFeedback) {
        callback(aKind, aPayload);
    }
}

void EngineOAuth::SignIn()
{
    if (_client) {
        _client->SignIn();
    }
}

void EngineOAuth::CancelSignIn()
{
    if (_client) {
        _client->CancelSignIn();
    }
}

void EngineOAuth::RequestTokens(const std::string& aRefreshToken)
{
    if (_client) {
        _client->RenewTokens(aRefreshToken);
    }
}

void EngineOAuth::SendFeedbackResponse(const std::string& aKind, const std::any& aPayload)
{
    if (_client) {
        _client->OnFeedbackResponse(aKind, aPayload);
    }
}

} // namespace OAuth

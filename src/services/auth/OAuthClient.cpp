#include "src/services/auth/OAuthClient.h"

#include "src/services/auth/StringExtensions.h"
#include "src/utilities/logging/AppLogger.h"

#include <chrono>

namespace OAuth {

OAuthClient::OAuthClient(OidcOptions aOptions) : _options(std::move(aOptions))
{
    AppLogger::Log("CreateAuthClient");
}

OidcClient OAuthClient::MakeClient() const
{
    OidcClient client(_options);
    if (_clock) {
        client.SetClock(_clock);
    }
    return client;
}

std::int64_t OAuthClient::Now() const
{
    if (_clock) {
        return _clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void OAuthClient::SendFeedback(const std::string& aKind, const std::any& aPayload) const
{
    if (_onFeedback) {
        _onFeedback(aKind, aPayload);
    }
}

void OAuthClient::OnFeedbackResponse(const std::string& aKind, const std::any& aPayload)
{
    if (!_browser || aKind != KIND_REPLY) {
        return;
    }
    if (const auto* reply = std::any_cast<AuthorizationReplyVO>(&aPayload)) {
        if (!_browser->OnAuthReply(reply->response)) {
            // A second reply, one for another sign-in or one with none waiting.
            AppLogger::Log("OAuthClient: a sign-in reply that answers no waiting sign-in was ignored");
        }
    }
}

void OAuthClient::RenewTokens(const std::string& aRefreshToken)
{
    OidcClient client = MakeClient();
    AuthorizationResultVO failed;
    const OidcClient::TokenResult tokens = client.RefreshTokens(aRefreshToken);
    if (!tokens.Ok) {
        AppLogger::Log("OAuthClient::RenewTokens RequestRefreshTokenAsync error: {0}", tokens.Error);
        failed.transportFailure = tokens.TransportFailure;
        SendFeedback(KIND_RESULT, failed);
        return;
    }
    AppLogger::Log("OAuthClient::RenewTokens successful.");
    const OidcClient::UserInfoResult info = client.RequestUserInfo(tokens.AccessToken);
    if (!info.Ok) {
        AppLogger::Log("OAuthClient::RenewTokens RequestUserInfo error: {0}", info.Error);
        failed.transportFailure = info.TransportFailure;
        SendFeedback(KIND_RESULT, failed);
        return;
    }
    AuthorizationResultVO result;
    result.result = AuthorizationResult::LOGGED_IN;
    // A provider that does not rotate refresh tokens answers without one.
    result.accessTokenResponse = AccessTokenResponseVO{
        tokens.IdToken, tokens.AccessToken, tokens.RefreshToken.empty() ? aRefreshToken : tokens.RefreshToken, Now()};
    result.response = StringExtensions::ComposeJSONString(StringExtensions::ClaimsOf(info.Claims));
    AppLogger::Log("RenewTokens -> theVO.issued_at: {0}", result.accessTokenResponse->issued_at);
    SendFeedback(KIND_RESULT, result);
}

} // namespace OAuth

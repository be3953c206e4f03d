#include "src/services/auth/OidcClient.h"

#include "src/services/auth/IdTokenValidator.h"
#include "src/services/auth/Pkce.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/JsonLimited.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"
#include "platform/text/Percent.h"

namespace {

using Json = nlohmann::json;

constexpr std::size_t MAX_REPLY_BYTES = 1 << 20;

std::string TrimSlash(std::string aText)
{
    while (!aText.empty() && aText.back() == '/') {
        aText.pop_back();
    }
    return aText;
}

std::string TextOf(const Json& aObject, const char* aKey)
{
    const auto it = aObject.find(aKey);
    return it != aObject.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool IsTransportFailure(const Net::WebRequest& aRequest)
{
    return aRequest.IsNetworkError() || aRequest.GetResponseCode() >= 500;
}

std::unique_ptr<Net::WebRequest> Prepared(std::unique_ptr<Net::WebRequest> aRequest, std::chrono::milliseconds aTimeout)
{
    aRequest->SetTimeout(aTimeout);
    aRequest->SetMaxResponseBytes(MAX_REPLY_BYTES);
    aRequest->SetRequestHeader("Accept", "application/json");
    return aRequest;
}

// A JSON object from a reply; the provider's texts are outside data.
Json ReadObject(const std::string& aText, const char* aWhat)
{
    std::string error;
    Json value = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, aWhat, &error);
    if (!error.empty()) {
        AppLogger::Log("OidcClient: {0}", error);
    }
    return value.is_object() ? value : Json();
}

} // namespace

OidcClient::OidcClient(OidcOptions aOptions) : _options(std::move(aOptions))
{
    _options.Authority = TrimSlash(_options.Authority);
}

std::int64_t OidcClient::Now() const
{
    if (_clock) {
        return _clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool OidcClient::Discover(std::string* aError)
{
    if (_discovery) {
        return true;
    }
    auto fail = [aError](std::string aText) {
        if (aError) {
            *aError = std::move(aText);
        }
        return false;
    };
    auto request =
        Prepared(Net::WebRequest::Get(_options.Authority + "/.well-known/openid-configuration"), _options.Timeout);
    if (!request->SendBlocking()) {
        return fail("the provider's configuration cannot be read: " + request->GetError());
    }
    std::string error;
    std::optional<Discovery> discovery = ReadDiscovery(request->GetText(), _options.Authority, &error);
    if (!discovery) {
        return fail(error);
    }
    auto keys = Prepared(Net::WebRequest::Get(discovery->JwksUri), _options.Timeout);
    if (!keys->SendBlocking()) {
        return fail("the provider's key set cannot be read: " + keys->GetError());
    }
    discovery->Keys = ReadObject(keys->GetText(), "provider key set");
    _discovery = std::move(discovery);
    return true;
}

std::optional<OidcClient::Discovery> OidcClient::ReadDiscovery(const std::string& aText, const std::string& aAuthority,
                                                               std::string* aError)
{
    std::string error;
    const Json document = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "provider configuration", &error);
    if (!document.is_object()) {
        if (aError) {
            *aError = error.empty() ? "the provider's configuration is no JSON object" : error;
        }
        return std::nullopt;
    }
    Discovery discovery{TextOf(document, "issuer"),         TextOf(document, "authorization_endpoint"),
                        TextOf(document, "token_endpoint"), TextOf(document, "userinfo_endpoint"),
                        TextOf(document, "jwks_uri"),       Json()};
    if (TrimSlash(discovery.Issuer) != TrimSlash(aAuthority) || discovery.AuthorizationEndpoint.empty() ||
        discovery.TokenEndpoint.empty() || discovery.JwksUri.empty()) {
        if (aError) {
            *aError = "the provider's configuration does not name this authority and its end points";
        }
        return std::nullopt;
    }
    return discovery;
}

OidcClient::LoginRequest OidcClient::PrepareLogin(const std::string& aState) const
{
    LoginRequest request;
    request.State = aState.empty() ? Pkce::RandomToken() : aState;
    request.Nonce = Pkce::RandomToken();
    request.Verifier = Pkce::CreateVerifier();
    request.RedirectUri = _options.RedirectUri;
    const std::string endpoint = _discovery ? _discovery->AuthorizationEndpoint : std::string();
    Net::WebForm query;
    query.AddField("response_type", "code");
    query.AddField("client_id", _options.ClientId);
    query.AddField("redirect_uri", request.RedirectUri);
    query.AddField("scope", _options.Scope);
    query.AddField("state", request.State);
    query.AddField("nonce", request.Nonce);
    query.AddField("code_challenge", Pkce::Challenge(request.Verifier));
    query.AddField("code_challenge_method", Pkce::METHOD);
    request.StartUrl = endpoint + (endpoint.find('?') == std::string::npos ? "?" : "&") + query.Encode();
    return request;
}

std::map<std::string, std::string> OidcClient::ParseQuery(const std::string& aQuery)
{
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= aQuery.size()) {
        std::size_t end = aQuery.find('&', start);
        if (end == std::string::npos) {
            end = aQuery.size();
        }
        std::string pair = aQuery.substr(start, end - start);
        for (char& c : pair) {
            c = c == '+' ? ' ' : c;
        }
        const std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            const std::string name = Text::PercentDecode(pair.substr(0, equals));
            const std::string value = equals == std::string::npos ? "" : Text::PercentDecode(pair.substr(equals + 1));
            fields.emplace(name, value); // the first of repeated names counts
        }
        start = end + 1;
    }
    return fields;
}

std::optional<std::pair<std::string, std::string>> OidcClient::ParseReply(const std::string& aReply,
                                                                          std::string* aError)
{
    std::string query = aReply;
    if (const std::size_t mark = query.find('?'); mark != std::string::npos) {
        query = query.substr(mark + 1);
    }
    if (const std::size_t hash = query.find('#'); hash != std::string::npos) {
        query = query.substr(0, hash);
    }
    const auto fields = ParseQuery(query);
    if (const auto error = fields.find("error"); error != fields.end()) {
        if (aError) {
            *aError = "the provider refused the sign-in: " + error->second;
        }
        return std::nullopt;
    }
    const auto code = fields.find("code");
    const auto state = fields.find("state");
    if (code == fields.end() || code->second.empty() || state == fields.end()) {
        if (aError) {
            *aError = "the reply carries no code";
        }
        return std::nullopt;
    }
    return std::make_pair(code->second, state->second);
}

std::string OidcClient::TokenEndpoint() const
{
    return _discovery ? _discovery->TokenEndpoint : _options.Authority + TOKEN_PATH;
}

OidcClient::TokenResult OidcClient::PostToken(const std::map<std::string, std::string>& aFields,
                                              const std::string& aNonce)
{
    TokenResult result;
    Net::WebForm form;
    for (const auto& [name, value] : aFields) {
        form.AddField(name, value);
    }
    auto request = Prepared(Net::WebRequest::Post(TokenEndpoint(), form), _options.Timeout);
    // The form carries the code, its verifier and the client id: it goes to
    // the token end point named and nowhere else, not even on the same host.
    request->SetFollowRedirects(false);
    request->SendBlocking();
    const Json reply = ReadObject(request->GetText(), "token reply");
    if (IsTransportFailure(*request) || (request->IsHttpError() && reply.is_null())) {
        result.TransportFailure = IsTransportFailure(*request);
        result.Error = request->GetError();
        return result;
    }
    if (request->IsHttpError() || reply.contains("error")) {
        result.Error = reply.is_object() && reply.contains("error") ? TextOf(reply, "error") : request->GetError();
        return result;
    }
    result.IdToken = TextOf(reply, "id_token");
    result.AccessToken = TextOf(reply, "access_token");
    result.RefreshToken = TextOf(reply, "refresh_token");
    result.TokenType = TextOf(reply, "token_type");
    if (result.AccessToken.empty() || result.IdToken.empty()) {
        result.Error = "the token reply lacks a token";
        return result;
    }
    std::string error;
    if (!_discovery) {
        Discover(&error);
    }
    if (!_discovery) {
        result.TransportFailure = true;
        result.Error = error;
        return result;
    }
    const IdTokenValidator::Expectation expectation{TrimSlash(_discovery->Issuer), _options.ClientId, aNonce, Now()};
    const auto claims = IdTokenValidator::Validate(result.IdToken, _discovery->Keys, expectation, &error);
    if (!claims) {
        result.Error = error;
        return result;
    }
    const auto authTime = claims->find("auth_time");
    result.AuthTime =
        authTime != claims->end() && authTime->is_number_integer() ? authTime->get<std::int64_t>() : Now();
    result.Ok = true;
    return result;
}

OidcClient::TokenResult OidcClient::ExchangeCode(const LoginRequest& aRequest, const std::string& aCode)
{
    return PostToken({{"grant_type", "authorization_code"},
                      {"code", aCode},
                      {"redirect_uri", aRequest.RedirectUri},
                      {"client_id", _options.ClientId},
                      {"code_verifier", aRequest.Verifier}},
                     aRequest.Nonce);
}

OidcClient::TokenResult OidcClient::RefreshTokens(const std::string& aRefreshToken)
{
    return PostToken({{"grant_type", "refresh_token"},
                      {"refresh_token", aRefreshToken},
                      {"client_id", _options.ClientId},
                      {"scope", _options.Scope}},
                     "");
}

OidcClient::UserInfoResult OidcClient::RequestUserInfo(const std::string& aAccessToken)
{
    UserInfoResult result;
    std::string error;
    if (!Discover(&error) || _discovery->UserInfoEndpoint.empty()) {
        result.TransportFailure = !_discovery.has_value();
        result.Error = _discovery ? "the provider names no user-info end point" : error;
        return result;
    }
    auto request = Prepared(Net::WebRequest::Get(_discovery->UserInfoEndpoint), _options.Timeout);
    request->SetRequestHeader("Authorization", "Bearer " + aAccessToken);
    if (!request->SendBlocking()) {
        result.TransportFailure = IsTransportFailure(*request);
        result.Error = request->GetError();
        return result;
    }
    result.Claims = ReadObject(request->GetText(), "user info");
    if (!result.Claims.is_object()) {
        result.Claims = Json::object();
        result.Error = "the user info is no JSON object";
        return result;
    }
    result.Ok = true;
    return result;
}

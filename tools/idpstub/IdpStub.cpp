/*
 * Plays an OpenID Connect provider for a single client, with the authorization code flow, PKCE and
 * refresh tokens. Handle routes each request: Authorize shows a form or approves at once,
 * LoginForm checks the password, and both end in Approve, which stores a grant under a random code
 * and redirects. Token trades that code, or a refresh token, for new tokens through IssueTokens,
 * and UserInfo turns an access token back into the user's claims. Server threads and the owner
 * share the codes, tokens, request records and switchable options under _mutex, while the key and
 * the other options are set in Start before the server runs.
 */
#include "tools/idpstub/IdpStub.h"

#include "src/services/auth/AuthCrypto.h"

#include "platform/text/Base64.h"

#include <httplib.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <chrono>

namespace {

using Json = nlohmann::json;

constexpr const char* AUTHORIZE_PATH = "/services/oauth2/authorize";
// The target of the sign-in form that Authorize writes; the discovery document does not list it.
constexpr const char* LOGIN_PATH = "/services/oauth2/login";
constexpr const char* TOKEN_PATH = "/services/oauth2/token";
constexpr const char* USERINFO_PATH = "/services/oauth2/userinfo";
constexpr const char* KEYS_PATH = "/id/keys";
constexpr const char* PICTURE_PREFIX = "/picture/";
// How long a code can wait between Approve and its exchange in Token.
constexpr std::chrono::minutes CODE_LIFETIME{2};
// Fields the stub never writes into its records.
constexpr const char* HIDDEN_FIELDS[] = {"password", "code", "refresh_token"};

// A 64x64 picture of a head and shoulders (PNG).
constexpr unsigned char PICTURE[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x40, 0x00, 0x00, 0x00, 0x40, 0x08, 0x02, 0x00, 0x00, 0x00, 0x25, 0x0b, 0xe6, 0x89, 0x00, 0x00, 0x00, 0xc4, 0x49,
    0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xd8, 0xdd, 0x0d, 0x83, 0x30, 0x0c, 0x46, 0xd1, 0x6f, 0x9c, 0xce, 0xc4, 0x88,
    0x1d, 0xa7, 0x1b, 0xf0, 0xcc, 0x12, 0xed, 0x02, 0x85, 0x80, 0x0d, 0xfe, 0xc9, 0x95, 0x3c, 0xc0, 0x3d, 0x52, 0x44,
    0x70, 0xf4, 0x5a, 0xde, 0xa5, 0x47, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xee, 0x9b, 0x6d,
    0xfd, 0xd4, 0x03, 0xfc, 0xa2, 0xff, 0x4d, 0x76, 0xc0, 0x4e, 0xfa, 0x4d, 0x0c, 0x3d, 0x5f, 0xef, 0x6b, 0x50, 0x48,
    0xbd, 0xa3, 0x41, 0x51, 0xf5, 0x5e, 0x06, 0x00, 0x86, 0x7a, 0x17, 0x03, 0x00, 0x00, 0xc1, 0x00, 0x63, 0xbd, 0xdd,
    0xc0, 0x11, 0x02, 0x00, 0x80, 0x9b, 0xb8, 0x03, 0xa0, 0xfc, 0xdf, 0x68, 0x87, 0x7d, 0xa0, 0xc3, 0x46, 0xd6, 0x61,
    0x27, 0x6e, 0xf2, 0x2a, 0xc1, 0xc3, 0x16, 0x47, 0x68, 0xba, 0xaf, 0x50, 0xe1, 0x9b, 0xb8, 0xf6, 0x42, 0xe3, 0x52,
    0x6f, 0x34, 0x28, 0x3c, 0xdd, 0xc8, 0x50, 0x9e, 0xfa, 0x6b, 0x06, 0xa5, 0xaa, 0xbf, 0x60, 0x50, 0xb6, 0xfa, 0xb3,
    0x06, 0x25, 0xac, 0x3f, 0x65, 0x98, 0x06, 0xf0, 0x70, 0xfd, 0xb8, 0x41, 0x69, 0xeb, 0x07, 0x0d, 0x13, 0x00, 0x02,
    0xeb, 0x47, 0x0c, 0xdd, 0x01, 0xe1, 0xf5, 0x87, 0x06, 0x00, 0x99, 0x01, 0x49, 0xea, 0xf7, 0x0d, 0x00, 0x00, 0x00,
    0x00, 0x10, 0x0b, 0xf8, 0x02, 0xaa, 0x1f, 0x45, 0x3d, 0x04, 0x41, 0x9a, 0xa2, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
    0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The URL alphabet lets the result stand in a query or a header unescaped. The length grows by a
// third: 24 bytes give a 32-character code, 6 bytes an 8-character key id suffix.
std::string Random(std::size_t aBytes)
{
    return Text::Base64Encode(AuthCrypto::RandomBytes(aBytes), Text::Base64Alphabet::Url);
}

// Whole seconds since the Unix epoch, the unit of a JWT's iat and exp. Code lifetimes use the
// steady clock instead, which does not jump when the wall clock is set.
std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Escapes text for use in HTML, quotes included, because Authorize puts request values inside
// quoted attributes, where a bare quote would end the value early.
std::string Html(const std::string& aText)
{
    std::string out;
    for (const char c : aText) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::map<std::string, std::string> Fields(const httplib::Request& aRequest)
{
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : aRequest.params) {
        // The request's parameters may repeat a name; emplace keeps the first value and ignores
        // later ones, so a=1 followed by a=2 reads as 1.
        fields.emplace(name, value);
    }
    return fields;
}

// A missing field and an empty one look the same to the callers, so their checks need no separate
// test for absence.
std::string Field(const std::map<std::string, std::string>& aFields, const char* aName)
{
    const auto it = aFields.find(aName);
    return it == aFields.end() ? std::string() : it->second;
}

void JsonReply(httplib::Response& aResponse, int aStatus, const Json& aBody)
{
    aResponse.status = aStatus;
    // Replies can carry tokens, which no cache should keep.
    aResponse.set_header("Cache-Control", "no-store");
    aResponse.set_content(aBody.dump(), "application/json");
}

// Loopback redirects (any port) and the app's own scheme.
bool IsAllowedRedirect(const std::string& aUri)
{
    // The loopback prefixes end in the colon, so such an address must name a port; one without a
    // port is refused.
    return aUri.starts_with("http://127.0.0.1:") || aUri.starts_with("http://[::1]:") ||
           aUri.starts_with("com.korvani.bikeloft://");
}

// Narrower than IsAllowedRedirect: it leaves out the app's own scheme, so automatic approval does
// not apply to that one and the form is shown.
bool IsLoopbackRedirect(const std::string& aUri)
{
    return aUri.starts_with("http://127.0.0.1:") || aUri.starts_with("http://[::1]:");
}

// Reads one number of the key as big-endian bytes without leading zeros, the form a JWK wants for
// n and e. An exponent of 65537 gives the three bytes 01 00 01. Empty if the key has no such
// number.
std::string BigNumber(const EVP_PKEY* aKey, const char* aName)
{
    // Starts as null so that OpenSSL allocates the number; it is then ours to free.
    BIGNUM* number = nullptr;
    if (EVP_PKEY_get_bn_param(aKey, aName, &number) != 1) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(number);
    return bytes;
}

} // namespace

// Owns the OpenSSL key. Freeing null is allowed, so a holder whose key generation failed can be
// destroyed like any other.
struct IdpStub::KeyHolder {
    EVP_PKEY* Key = nullptr;
    ~KeyHolder() { EVP_PKEY_free(Key); }
};

// What Approve keeps of an authorize request until the code is redeemed. Token compares the
// redirect, client and challenge with the exchange, and passes the nonce on into the id token.
struct IdpStub::Grant {
    std::string Email;
    std::string ClientId;
    std::string RedirectUri;
    std::string Challenge;
    std::string Nonce;
    std::chrono::steady_clock::time_point Expires;
};

// Defined here, after KeyHolder and Grant, because deleting them through a unique_ptr needs their
// complete types.
IdpStub::IdpStub() = default;

IdpStub::~IdpStub()
{
    // The server's handler holds this, so the server is stopped before the members it uses are
    // destroyed.
    Stop();
}

// The options and the key must be in place before the server starts, since its handlers read them.
// Each start makes a new key and key id, so an id token signed before a restart does not match the
// key published after it. Returns false if the key cannot be made or the server does not start.
bool IdpStub::Start(int aPort, Options aOptions)
{
    _options = std::move(aOptions);
    _key = std::make_unique<KeyHolder>();
    _key->Key = EVP_RSA_gen(2048);
    if (!_key->Key) {
        return false;
    }
    _keyId = "stub-" + Random(6);
    return _server.Start(
        aPort, [this](const httplib::Request& aRequest, httplib::Response& aResponse) { Handle(aRequest, aResponse); });
}

void IdpStub::Stop()
{
    _server.Stop();
}

std::string IdpStub::BaseUrl() const
{
    return _server.Origin();
}

// May be called while the server runs. A refresh request copies the mode once under the lock, so a
// change reaches later requests and not one already past that point.
void IdpStub::SetRefreshMode(RefreshMode aMode)
{
    std::lock_guard lock(_mutex);
    _options.Refresh = aMode;
}

// An empty address turns automatic approval off and brings the form back.
void IdpStub::SetAutoApprove(std::string aEmail)
{
    std::lock_guard lock(_mutex);
    _options.AutoApprove = std::move(aEmail);
}

// Returns a copy, so the caller can walk it while new requests are being recorded.
std::vector<IdpStub::RecordedRequest> IdpStub::GetRequests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

Json IdpStub::GetRequestsJson() const
{
    Json list = Json::array();
    // Works on the copy from GetRequests, so the lock is not held while the JSON is built.
    for (const auto& request : GetRequests()) {
        list.push_back({{"method", request.Method},
                        {"path", request.Path},
                        {"fields", request.Fields},
                        {"authorization", request.HadAuthorization}});
    }
    return list;
}

std::string IdpStub::HashPassword(const std::string& aPassword, int aIterations)
{
    return AuthCrypto::HashPassword(aPassword, aIterations);
}

bool IdpStub::CheckPassword(const std::string& aHash, const std::string& aPassword)
{
    return AuthCrypto::CheckPasswordHash(aHash, aPassword);
}

Json IdpStub::ReadUsers(const std::string& aText)
{
    // With exceptions off, broken text gives a discarded value, which is not an object and so
    // takes the same null return as a document without a users array.
    const Json document = Json::parse(aText, nullptr, false);
    if (!document.is_object() || !document.contains("users") || !document["users"].is_array()) {
        return nullptr;
    }
    return document["users"];
}

// Compares the address exactly, case included, and returns the first match. The pointer leads into
// _options.Users, so it holds only as long as that list is not changed. Null when nobody matches
// or the list is not an array.
const Json* IdpStub::FindUser(const std::string& aEmail) const
{
    if (!_options.Users.is_array()) {
        return nullptr;
    }
    for (const auto& user : _options.Users) {
        if (user.is_object() && user.value("email", "") == aEmail) {
            return &user;
        }
    }
    return nullptr;
}

void IdpStub::Record(const httplib::Request& aRequest)
{
    RecordedRequest record{aRequest.method, aRequest.path, Fields(aRequest), aRequest.has_header("Authorization")};
    // Only fields that were sent are masked, so a record still shows whether, for example, a code
    // was present. The Authorization header is kept merely as a yes or no.
    for (const char* hidden : HIDDEN_FIELDS) {
        if (auto it = record.Fields.find(hidden); it != record.Fields.end()) {
            it->second = "(hidden)";
        }
    }
    std::lock_guard lock(_mutex);
    _requests.push_back(std::move(record));
}

void IdpStub::Handle(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    // Recorded before routing, so requests that end in 404 are listed too, and a call to /requests
    // finds itself in its own answer.
    Record(aRequest);
    const std::string base = BaseUrl();
    const std::string& path = aRequest.path;
    // The addresses are built from the running server's origin. The issuer has to equal the iss
    // claim that IssueTokens writes, and both come from BaseUrl. Where a branch below also tests
    // the method, a wrong method falls through to the 404.
    if (path == "/.well-known/openid-configuration") {
        JsonReply(aResponse, 200,
                  {{"issuer", base},
                   {"authorization_endpoint", base + AUTHORIZE_PATH},
                   {"token_endpoint", base + TOKEN_PATH},
                   {"userinfo_endpoint", base + USERINFO_PATH},
                   {"jwks_uri", base + KEYS_PATH},
                   {"response_types_supported", {"code"}},
                   {"grant_types_supported", {"authorization_code", "refresh_token"}},
                   {"code_challenge_methods_supported", {"S256"}},
                   {"token_endpoint_auth_methods_supported", {"none"}},
                   {"id_token_signing_alg_values_supported", {"RS256"}},
                   {"subject_types_supported", {"public"}}});
    } else if (path == KEYS_PATH) {
        // The kid is the one SignJwt puts into the token header, which lets a client pick this
        // key. The extra pair of braces makes keys an array of one object, as a key set requires.
        JsonReply(
            aResponse, 200,
            {{"keys",
              {{{"kty", "RSA"},
                {"use", "sig"},
                {"alg", "RS256"},
                {"kid", _keyId},
                {"n", Text::Base64Encode(BigNumber(_key->Key, OSSL_PKEY_PARAM_RSA_N), Text::Base64Alphabet::Url)},
                {"e", Text::Base64Encode(BigNumber(_key->Key, OSSL_PKEY_PARAM_RSA_E), Text::Base64Alphabet::Url)}}}}});
    } else if (path == AUTHORIZE_PATH && aRequest.method == "GET") {
        Authorize(aRequest, aResponse);
    } else if (path == LOGIN_PATH && aRequest.method == "POST") {
        LoginForm(aRequest, aResponse);
    } else if (path == TOKEN_PATH && aRequest.method == "POST") {
        Token(aRequest, aResponse);
    } else if (path == USERINFO_PATH) {
        UserInfo(aRequest, aResponse);
    } else if (path.starts_with(PICTURE_PREFIX)) {
        // The explicit size is needed because the PNG contains zero bytes, at which a plain C
        // string would end. The same picture answers for any id.
        aResponse.set_content(std::string(reinterpret_cast<const char*>(PICTURE), sizeof PICTURE), "image/png");
    } else if (path == "/appsettings/index.json") {
        JsonReply(aResponse, 200, {{"lastModDate", "2026-12-01T00:00:00Z"}, {"salesforceapiendpoint", base}});
    } else if (path == "/requests") {
        JsonReply(aResponse, 200, GetRequestsJson());
    } else {
        aResponse.status = 404;
        aResponse.set_content("not found", "text/plain");
    }
}

void IdpStub::Authorize(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    const auto fields = Fields(aRequest);
    const std::string redirect = Field(fields, "redirect_uri");
    std::string error;
    // The first failed check decides the message. The challenge is the URL-safe Base64 of a
    // SHA-256 hash: 32 bytes are 256 bits, at 6 bits a character that makes 43 characters without
    // padding, so anything shorter cannot be one.
    if (Field(fields, "response_type") != "code") {
        error = "unsupported_response_type";
    } else if (Field(fields, "client_id") != _options.ClientId) {
        error = "unknown client";
    } else if (!IsAllowedRedirect(redirect)) {
        error = "redirect_uri not registered";
    } else if (Field(fields, "code_challenge_method") != "S256" || Field(fields, "code_challenge").size() < 43) {
        error = "PKCE with S256 is required";
    }
    if (!error.empty()) {
        // Never redirect to an address that is not registered.
        aResponse.status = 400;
        aResponse.set_content("Bad authorize request: " + error, "text/plain");
        return;
    }
    std::string autoApprove;
    {
        // SetAutoApprove may change the address from another thread, so it is copied under the
        // lock and used after it.
        std::lock_guard lock(_mutex);
        autoApprove = _options.AutoApprove;
    }
    if (!autoApprove.empty() && IsLoopbackRedirect(redirect)) {
        // If the address belongs to no user, control goes on to the form below.
        if (const Json* user = FindUser(autoApprove)) {
            Approve(fields, *user, aResponse);
            return;
        }
    }
    // Nothing is stored between the form and its submission. The authorize request travels as
    // hidden fields instead, and LoginForm reads it back under the same names.
    std::string hidden;
    for (const char* name :
         {"client_id", "redirect_uri", "scope", "state", "nonce", "code_challenge", "code_challenge_method"}) {
        hidden +=
            "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" + Html(Field(fields, name)) + "\">";
    }
    aResponse.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sign in</title></head><body>"
                          "<h1>Sign in</h1><form method=\"post\" action=\"" +
                              std::string(LOGIN_PATH) + "\">" + hidden +
                              "<label>E-mail <input name=\"email\" type=\"email\"></label>"
                              "<label>Password <input name=\"password\" type=\"password\"></label>"
                              "<button type=\"submit\">Sign in</button></form></body></html>",
                          "text/html; charset=utf-8");
}

void IdpStub::LoginForm(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    const auto fields = Fields(aRequest);
    const Json* user = FindUser(Field(fields, "email"));
    // The hidden fields come back from the browser and may differ from what Authorize checked, so
    // redirect, client and method are tested again before a code can be sent anywhere.
    if (!IsAllowedRedirect(Field(fields, "redirect_uri")) || Field(fields, "client_id") != _options.ClientId ||
        Field(fields, "code_challenge_method") != "S256") {
        aResponse.status = 400;
        aResponse.set_content("Bad sign-in form", "text/plain");
        return;
    }
    // An unknown address and a wrong password get the same answer, so the reply does not tell
    // which of the two was wrong.
    if (!user || !CheckPassword(user->value("passwordHash", ""), Field(fields, "password"))) {
        aResponse.status = 401;
        aResponse.set_content("Wrong e-mail or password", "text/plain");
        return;
    }
    Approve(fields, *user, aResponse);
}

// Ends both ways of signing in. aAuthorize holds the authorize request's fields, straight from the
// query or back from the form; the caller has already checked them and the user.
void IdpStub::Approve(const std::map<std::string, std::string>& aAuthorize, const Json& aUser,
                      httplib::Response& aResponse)
{
    const std::string code = Random(24);
    auto grant = std::make_unique<Grant>();
    grant->Email = aUser.value("email", "");
    grant->ClientId = Field(aAuthorize, "client_id");
    grant->RedirectUri = Field(aAuthorize, "redirect_uri");
    grant->Challenge = Field(aAuthorize, "code_challenge");
    grant->Nonce = Field(aAuthorize, "nonce");
    grant->Expires = std::chrono::steady_clock::now() + CODE_LIFETIME;
    {
        // The grant is stored before the reply carries the code away, so the client can redeem it
        // as soon as it arrives.
        std::lock_guard lock(_mutex);
        _codes[code] = std::move(grant);
    }
    const std::string redirect = Field(aAuthorize, "redirect_uri");
    httplib::Params query{{"code", code}, {"state", Field(aAuthorize, "state")}};
    aResponse.status = 302;
    // A redirect that already has a query is extended with an ampersand, any other starts one: an
    // address ending in cb?x=1 continues with &code=, one ending in cb with ?code=. The state goes
    // back unchanged so that the client can match the reply to its request.
    aResponse.set_header("Location", redirect + (redirect.find('?') == std::string::npos ? "?" : "&") +
                                         httplib::detail::params_to_query_str(query));
}

// Builds a compact JWT: header and claims, each as URL-safe Base64 and joined by a dot, are signed
// as that exact text with RS256, and the signature follows after a second dot.
std::string IdpStub::SignJwt(const Json& aClaims) const
{
    const Json header = {{"alg", "RS256"}, {"typ", "JWT"}, {"kid", _keyId}};
    const std::string input = Text::Base64Encode(header.dump(), Text::Base64Alphabet::Url) + "." +
                              Text::Base64Encode(aClaims.dump(), Text::Base64Alphabet::Url);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::size_t length = 0;
    std::string signature;
    // The first signing call has no buffer and only reports the space needed, 256 bytes for a
    // 2048-bit key. The second writes the signature and sets length to the bytes used, to which
    // the string is then cut.
    if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, _key->Key) == 1 &&
        EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char*>(input.data()), input.size()) ==
            1) {
        signature.resize(length);
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(input.data()), input.size());
        signature.resize(length);
    }
    EVP_MD_CTX_free(context);
    return input + "." + Text::Base64Encode(signature, Text::Base64Alphabet::Url);
}

// Makes one set of tokens for a user and remembers the opaque ones by e-mail. It takes _mutex
// itself, so callers must have released it. With AccessTokenSeconds at 3600, a token issued at
// second 1000 has an exp of 4600, while expires_in stays the relative 3600.
Json IdpStub::IssueTokens(const Json& aUser, const std::string& aNonce, bool aWithRefresh)
{
    const std::int64_t now = Now();
    Json claims = {{"iss", BaseUrl()},         {"sub", aUser.value("user_id", "")},
                   {"aud", _options.ClientId}, {"iat", now},
                   {"auth_time", now},         {"exp", now + _options.AccessTokenSeconds}};
    // Set only when the authorize request had a nonce; a refresh passes an empty one, and its id
    // token carries no such claim.
    if (!aNonce.empty()) {
        claims["nonce"] = aNonce;
    }
    const std::string access = Random(32);
    Json reply = {{"access_token", access},
                  {"id_token", SignJwt(claims)},
                  {"token_type", "Bearer"},
                  {"expires_in", _options.AccessTokenSeconds},
                  {"scope", "openid profile email refresh_token web"}};
    // Taken only now, so the slow RSA signature does not hold up other requests.
    std::lock_guard lock(_mutex);
    _accessTokens[access] = aUser.value("email", "");
    if (aWithRefresh) {
        const std::string refresh = Random(32);
        _refreshTokens[refresh] = aUser.value("email", "");
        reply["refresh_token"] = refresh;
    }
    return reply;
}

// The client id is checked before the grant type, so a wrong client gets 401 whatever it asks for.
// The code exchange returns inside its own block; everything after it handles the refresh token.
void IdpStub::Token(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    const auto fields = Fields(aRequest);
    const std::string grantType = Field(fields, "grant_type");
    if (Field(fields, "client_id") != _options.ClientId) {
        JsonReply(aResponse, 401, {{"error", "invalid_client"}});
        return;
    }
    if (grantType == "authorization_code") {
        std::unique_ptr<Grant> grant;
        {
            std::lock_guard lock(_mutex);
            // A code is good for one exchange.
            if (auto it = _codes.find(Field(fields, "code")); it != _codes.end()) {
                // Taking the grant and erasing it under one lock means that two simultaneous
                // exchanges cannot both get it. As this comes before the checks, a failed attempt
                // uses the code up as well.
                grant = std::move(it->second);
                _codes.erase(it);
            }
        }
        const std::string verifier = Field(fields, "code_verifier");
        // The null test must come first, since the later ones read the grant. Hashing the verifier
        // has to reproduce the challenge from the authorize request, which proves that the same
        // client started the flow. All failures share one answer, invalid_grant.
        if (!grant || grant->Expires < std::chrono::steady_clock::now() ||
            grant->RedirectUri != Field(fields, "redirect_uri") || grant->ClientId != Field(fields, "client_id") ||
            verifier.size() < 43 ||
            !AuthCrypto::EqualInTime(Text::Base64Encode(AuthCrypto::Sha256(verifier), Text::Base64Alphabet::Url),
                                     grant->Challenge)) {
            JsonReply(aResponse, 400, {{"error", "invalid_grant"}});
            return;
        }
        const Json* user = FindUser(grant->Email);
        if (!user) {
            JsonReply(aResponse, 400, {{"error", "invalid_grant"}});
            return;
        }
        JsonReply(aResponse, 200, IssueTokens(*user, grant->Nonce, true));
        return;
    }
    if (grantType != "refresh_token") {
        JsonReply(aResponse, 400, {{"error", "unsupported_grant_type"}});
        return;
    }
    RefreshMode mode;
    std::chrono::milliseconds hang;
    {
        // Copied so that the lock is free during the pause below; otherwise every other request
        // that needs it would wait as well.
        std::lock_guard lock(_mutex);
        mode = _options.Refresh;
        hang = _options.HangFor;
    }
    if (mode == RefreshMode::ServerError) {
        JsonReply(aResponse, 500, {{"error", "server_error"}});
        return;
    }
    // After the pause the refresh goes on as usual with rotation, under the mode read before it.
    if (mode == RefreshMode::Hang) {
        _server.Pause(hang);
    }
    std::string email;
    {
        std::lock_guard lock(_mutex);
        const auto it = _refreshTokens.find(Field(fields, "refresh_token"));
        // Refuse leaves the stored token alone, so it can work again once the mode changes.
        // NoRotation keeps it for reuse, and the reply then has no refresh_token. Otherwise the
        // token is erased and IssueTokens supplies its successor, so a second use of the old one
        // gets invalid_grant.
        if (mode != RefreshMode::Refuse && it != _refreshTokens.end()) {
            email = it->second;
            if (mode != RefreshMode::NoRotation) {
                _refreshTokens.erase(it);
            }
        }
    }
    const Json* user = email.empty() ? nullptr : FindUser(email);
    if (!user) {
        JsonReply(aResponse, 400, {{"error", "invalid_grant"}});
        return;
    }
    JsonReply(aResponse, 200, IssueTokens(*user, "", mode != RefreshMode::NoRotation));
}

// Only the listed keys are copied, and only if the user has them, so other entries such as
// passwordHash stay out of the reply. The picture address uses the prefix that Handle serves: id
// 42 gives /picture/42.png on this server.
Json IdpStub::Claims(const Json& aUser) const
{
    Json claims = Json::object();
    for (const char* key :
         {"user_id", "email", "given_name", "family_name", "locale", "address", "isTemporary", "custom_attributes"}) {
        if (aUser.contains(key)) {
            claims[key] = aUser[key];
        }
    }
    const std::string id = aUser.value("user_id", "");
    claims["sub"] = id;
    claims["picture"] = BaseUrl() + PICTURE_PREFIX + id + ".png";
    claims["profile"] = BaseUrl() + "/profile/" + id;
    return claims;
}

void IdpStub::UserInfo(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    const std::string header = aRequest.get_header_value("Authorization");
    std::string email;
    // The scheme and its space are 7 characters, which substr skips. A missing header reads as
    // empty text, leaves email empty and ends in the same 401 as an unknown token.
    if (header.starts_with("Bearer ")) {
        std::lock_guard lock(_mutex);
        if (const auto it = _accessTokens.find(header.substr(7)); it != _accessTokens.end()) {
            email = it->second;
        }
    }
    const Json* user = email.empty() ? nullptr : FindUser(email);
    if (!user) {
        aResponse.set_header("WWW-Authenticate", "Bearer error=\"invalid_token\"");
        JsonReply(aResponse, 401, {{"error", "invalid_token"}});
        return;
    }
    JsonReply(aResponse, 200, Claims(*user));
}

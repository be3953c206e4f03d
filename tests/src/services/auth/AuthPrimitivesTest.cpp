/*
 * Tests the parts of a browser sign-in separately: the PKCE verifier, sealing, token checks, the
 * link opener, the wait for the browser's reply, the token request and the local listener. In a
 * sign-in these connect: the state given at the start must come back in the reply, the reply
 * yields a code, and the code is exchanged together with the verifier. Tokens are signed here with
 * generated keys, and the HTTP tests use local servers. UrlOpener's launcher is static, so the
 * test that replaces it also puts it back.
 */
#include "src/services/auth/AuthCrypto.h"
#include "src/services/auth/IdTokenValidator.h"
#include "src/services/auth/LoopbackRedirect.h"
#include "src/services/auth/OAuthBrowser.h"
#include "src/services/auth/OidcClient.h"
#include "src/services/auth/Pkce.h"
#include "src/services/auth/StringExtensions.h"
#include "src/utilities/system/UrlOpener.h"
#include "tests/support/RedirectStandIns.h"

#include "platform/text/Base64.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

TEST(PkceTest, ChallengeOfTheRfcVerifierAndFreshVerifiersAreWellFormed)
{
    // RFC 7636, appendix B.
    EXPECT_EQ(Pkce::Challenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    const std::string first = Pkce::CreateVerifier();
    // 43 characters is the shortest verifier the RFC allows, and what 32 bytes give in Base64url
    // without padding.
    EXPECT_EQ(first.size(), 43u);
    // The RFC's whole alphabet for verifiers; any other character might need escaping.
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~"),
              std::string::npos);
    EXPECT_NE(first, Pkce::CreateVerifier());
}

TEST(AuthCryptoTest, SealedTextOpensOnlyUnchangedAndWithItsKey)
{
    const std::string key = AuthCrypto::RandomBytes(AuthCrypto::KEY_BYTES);
    const auto sealed = AuthCrypto::Seal(key, "{\"idToken\":\"abc\"}");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->find("idToken"), std::string::npos);
    EXPECT_EQ(AuthCrypto::Open(key, *sealed), "{\"idToken\":\"abc\"}");

    std::string changed = *sealed;
    // One flipped bit must be enough: Open has to refuse the text, not return a slightly different
    // one. The lines below do the same for a lost last byte and another key.
    changed[14] ^= 1;
    EXPECT_FALSE(AuthCrypto::Open(key, changed));
    EXPECT_FALSE(AuthCrypto::Open(key, sealed->substr(0, sealed->size() - 1)));
    EXPECT_FALSE(AuthCrypto::Open(AuthCrypto::RandomBytes(AuthCrypto::KEY_BYTES), *sealed));
    // The key length is checked when sealing, so a wrong key fails here and not later in Open.
    EXPECT_FALSE(AuthCrypto::Seal("short key", "x"));
    EXPECT_NE(AuthCrypto::Seal(key, "same"), AuthCrypto::Seal(key, "same")) << "a nonce is never reused";
}

TEST(AuthCryptoTest, Base64UrlRoundTripsAndRefusesTheOtherAlphabet)
{
    // The length is given because the third byte is zero and would end a plain C string. The bits
    // fall into the groups 62, 63, 60, 0, 0 and 16, written "-_8AAQ"; 62 and 63 are where the two
    // alphabets differ.
    const std::string bytes("\xfb\xff\x00\x01", 4);
    EXPECT_EQ(Text::Base64Encode(bytes, Text::Base64Alphabet::Url), "-_8AAQ");
    EXPECT_EQ(Text::Base64Decode("-_8AAQ", Text::Base64Alphabet::Url), bytes);
    EXPECT_FALSE(Text::Base64Decode("+/8AAQ", Text::Base64Alphabet::Url));
    // A single character carries six bits, less than one byte, so it cannot be a whole encoding.
    EXPECT_FALSE(Text::Base64Decode("A", Text::Base64Alphabet::Url));
}

// Signs tokens as a provider would, with a key of its own.
class TokenSigner {
public:
    // Every signer generates its own RSA key, so two signers never vouch for each other's tokens.
    TokenSigner() : _key(EVP_RSA_gen(2048)) {}
    ~TokenSigner() { EVP_PKEY_free(_key); }

    // Gives the public half as a key set: "keys" is an array, here with one entry, and holds the
    // modulus and exponent but nothing private.
    Json KeySet(const std::string& aKid) const
    {
        return {{"keys",
                 {{{"kty", "RSA"},
                   {"kid", aKid},
                   {"use", "sig"},
                   {"n", Number(OSSL_PKEY_PARAM_RSA_N)},
                   {"e", Number(OSSL_PKEY_PARAM_RSA_E)}}}}};
    }

    // Builds header.claims.signature. The key id and algorithm just fill the header; the signature
    // is made with this signer's RSA key and SHA-256 whatever they say. A token marked HS256 or k2
    // is therefore properly signed and has to be refused for its header.
    std::string Sign(const Json& aClaims, const std::string& aKid = "k1", const std::string& aAlg = "RS256") const
    {
        // The signature covers this encoded text, not the JSON, so a verifier must check the
        // characters exactly as received.
        const std::string input =
            Text::Base64Encode(Json{{"alg", aAlg}, {"kid", aKid}}.dump(), Text::Base64Alphabet::Url) + "." +
            Text::Base64Encode(aClaims.dump(), Text::Base64Alphabet::Url);
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        // The first EVP_DigestSign has no buffer and reports the largest size needed; the second
        // writes the signature and sets the real length, to which the result is cut.
        std::size_t length = 0;
        EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, _key);
        EVP_DigestSign(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(input.data()),
                       input.size());
        std::string signature(length, '\0');
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(input.data()), input.size());
        return input + "." + Text::Base64Encode(signature.substr(0, length), Text::Base64Alphabet::Url);
    }

private:
    // Writes a number as key sets want it: big-endian, without leading zero bytes, in Base64url.
    // The usual exponent 65537 is the bytes 01 00 01 and becomes "AQAB".
    std::string Number(const char* aName) const
    {
        // Has to start as null: OpenSSL then allocates the number, and this method must free it.
        BIGNUM* number = nullptr;
        EVP_PKEY_get_bn_param(_key, aName, &number);
        std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
        BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
        BN_free(number);
        return Text::Base64Encode(bytes, Text::Base64Alphabet::Url);
    }

    // Owned: generated in the constructor, freed in the destructor. The tests never copy a signer,
    // as two copies would free the same key.
    EVP_PKEY* _key;
};

TEST(IdTokenValidatorTest, AcceptsOnlyATokenOfTheIssuerForUsAndThisSignIn)
{
    const TokenSigner provider;
    const TokenSigner stranger;
    const Json keys = provider.KeySet("k1");
    // A fixed time, passed in through the expectation, so the expiry checks do not depend on the
    // clock of the machine.
    const std::int64_t now = 1'800'000'000;
    const Json good = {{"iss", "https://id.test"}, {"aud", "app"}, {"exp", now + 300}, {"nonce", "n-1"}, {"sub", "7"}};
    const IdTokenValidator::Expectation expect{"https://id.test", "app", "n-1", now};

    std::string error;
    const auto claims = IdTokenValidator::Validate(provider.Sign(good), keys, expect, &error);
    ASSERT_TRUE(claims) << error;
    EXPECT_EQ(claims->value("sub", ""), "7");

    // Copies the good claims and changes one, so a refusal can be put down to that claim.
    auto with = [&good](const char* aKey, Json aValue) {
        Json claims = good;
        claims[aKey] = std::move(aValue);
        return claims;
    };
    std::string tampered = provider.Sign(good);
    // Replaces the second character of the claims part with another valid Base64url character. The
    // claims start with {" and so with "ey"; the y becomes A, and the signature no longer fits.
    tampered.replace(tampered.find('.') + 2, 1, tampered[tampered.find('.') + 2] == 'A' ? "B" : "A");
    struct Case {
        const char* Name;
        std::string Token;
    };
    // Two rows are easily misread. The one with several audiences names no authorised party at
    // all; adding "azp" further down makes the same list acceptable. The expired one lies 120
    // seconds back, so it does not test the exact limit.
    const std::vector<Case> refused = {
        {"another issuer", provider.Sign(with("iss", "https://evil.test"))},
        {"another audience", provider.Sign(with("aud", "other-app"))},
        {"several audiences, issued to another", provider.Sign(with("aud", {"app", "x"}))},
        {"expired", provider.Sign(with("exp", now - 120))},
        {"exp as text", provider.Sign(with("exp", "never"))},
        {"another sign-in's nonce", provider.Sign(with("nonce", "n-2"))},
        {"signed by a stranger", stranger.Sign(good)},
        {"unknown key id", provider.Sign(good, "k2")},
        {"not RS256", provider.Sign(good, "k1", "HS256")},
        {"changed claims", tampered},
        {"no signature part", provider.Sign(good).substr(0, provider.Sign(good).rfind('.'))},
        {"empty", ""},
    };
    for (const Case& item : refused) {
        EXPECT_FALSE(IdTokenValidator::Validate(item.Token, keys, expect, &error)) << item.Name;
    }
    // With several audiences, "azp" must say that the token was issued to this client.
    Json azp = with("aud", {"app", "x"});
    azp["azp"] = "app";
    EXPECT_TRUE(IdTokenValidator::Validate(provider.Sign(azp), keys, expect, &error)) << error;
    // A renewal's token carries no nonce.
    EXPECT_TRUE(IdTokenValidator::Validate(provider.Sign(good), keys, {"https://id.test", "app", "", now}, &error));
}

TEST(StringExtensionsTest, ClaimsBecomeOneJsonObjectWithObjectClaimsKept)
{
    // Takes claims as "name: value" lines. Values stay text, so true becomes "true", and quotes
    // are escaped. A value that parses as a JSON object is put in as an object; one that merely
    // starts with a brace stays text.
    const std::string json = StringExtensions::ComposeJSONString(
        {"sub: 42", "email: a@b.test", "name: Ann \"Bee\" O'Neill", "address: {\"country\":\"DE\",\"zip\":5}",
         "email_verified: true", "odd: {not json"});
    // With exceptions switched off, bad JSON gives a discarded value, so the next line can fail
    // and print the text.
    const Json parsed = Json::parse(json, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << json;
    EXPECT_EQ(parsed["sub"], "42");
    EXPECT_EQ(parsed["name"], "Ann \"Bee\" O'Neill");
    EXPECT_EQ(parsed["address"]["country"], "DE");
    EXPECT_EQ(parsed["address"]["zip"], 5);
    EXPECT_EQ(parsed["email_verified"], "true");
    EXPECT_EQ(parsed["odd"], "{not json");
    EXPECT_EQ(StringExtensions::ComposeJSONString({}), "{}");

    // The way back: ClaimsOf turns a JSON object into such lines. The number 1 returns as the text
    // "1", while "x: y" shows that a value may contain the separator.
    const auto claims = StringExtensions::ClaimsOf({{"a", 1}, {"b", "x: y"}, {"c", {{"d", true}}}});
    EXPECT_EQ(Json::parse(StringExtensions::ComposeJSONString(claims)),
              Json({{"a", "1"}, {"b", "x: y"}, {"c", {{"d", true}}}}));
}

TEST(UrlOpenerTest, OpensWebAndMailLinksOnlyAndHandsThemOnUnchanged)
{
    std::vector<std::string> opened;
    // Stands in for the real launcher, so no program is started, and records what would have been
    // opened.
    UrlOpener::SetLauncher([&opened](const std::string& aUrl) {
        opened.push_back(aUrl);
        return true;
    });
    // The scheme is matched without regard to case, but the link is passed on as written, with
    // HTTP still in capitals.
    const std::vector<std::string> allowed = {"https://id.test/authorize?a=1&b=2", "HTTP://127.0.0.1:8/x",
                                              "mailto:dealer@example.test?subject=Hi"};
    // A web scheme alone is not enough: the two slashes must follow, and a space or line break
    // anywhere spoils the link. Entries with leading dashes could be taken for options by a
    // command that opens links.
    const std::vector<std::string> refused = {"javascript:alert(1)",
                                              "file:///etc/passwd",
                                              "ftp://x.test/",
                                              "https:relative",
                                              "http://a.test/ b",
                                              "http://a.test/\n--x",
                                              "--help",
                                              "com.korvani.bikeloft://callback",
                                              ""};
    for (const auto& url : allowed) {
        EXPECT_TRUE(UrlOpener::Open(url)) << url;
    }
    for (const auto& url : refused) {
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    }
    // The lambda refers to a local variable, so it must be removed before the test ends. The
    // checks above are EXPECTs, which always let the test get here.
    UrlOpener::SetLauncher(nullptr);
    // Comparing the whole list also shows that no refused link reached the launcher.
    EXPECT_EQ(opened, allowed);
}

// Overrides the launch step, so a sign-in can start without opening a browser, and keeps the
// addresses it was given.
class RecordingBrowser : public OAuth::OAuthBrowser {
public:
    bool Launch(const std::string& aUrl) override
    {
        Launched.push_back(aUrl);
        return true;
    }
    std::vector<std::string> Launched;
};

TEST(OAuthBrowserTest, TakesOneReplyOfTheWaitingSignInOnly)
{
    RecordingBrowser browser;
    EXPECT_FALSE(browser.OnAuthReply("http://127.0.0.1:1/callback?code=c&state=s1")) << "nothing waits";
    ASSERT_TRUE(browser.InvokeAsync("https://id.test/authorize", "s1"));
    EXPECT_FALSE(browser.OnAuthReply("http://127.0.0.1:1/callback?code=c&state=s2")) << "another sign-in's";
    EXPECT_FALSE(browser.OnAuthReply("http://127.0.0.1:1/callback?code=c")) << "no state";
    // The two refused replies above did not end the wait, so the right one is still taken.
    EXPECT_TRUE(browser.OnAuthReply("http://127.0.0.1:1/callback?code=c&state=s1"));
    EXPECT_FALSE(browser.OnAuthReply("http://127.0.0.1:1/callback?code=d&state=s1")) << "a second reply";
    // The reply is already there, so a wait of zero milliseconds is enough to fetch it.
    EXPECT_EQ(browser.Wait(std::chrono::milliseconds(0)), "http://127.0.0.1:1/callback?code=c&state=s1");
    EXPECT_FALSE(browser.OnAuthReply("http://127.0.0.1:1/callback?code=c&state=s1")) << "after the wait";
    EXPECT_EQ(browser.Launched, std::vector<std::string>{"https://id.test/authorize"});
}

TEST(OidcClientTest, TheTokenEndPointFollowsNoRedirect)
{
    // Two servers: the first plays the authority and sends the redirects, the other is a different
    // origin that must see nothing.
    Testing::RedirectStandIns servers;
    ASSERT_TRUE(servers.Start());
    OidcOptions options;
    options.Authority = servers.FirstUrl();
    options.ClientId = "bikeloft-local";
    options.Timeout = std::chrono::seconds(5);
    OidcClient client(options);
    OidcClient::LoginRequest login = client.PrepareLogin();
    // No listener runs at this address; it is just sent along in the token request.
    login.RedirectUri = "http://127.0.0.1:1/callback";
    // To another origin, and within the same one: the code goes nowhere but the end point named.
    for (const std::string& target : {servers.OtherUrl() + "services/oauth2/token", std::string("/target")}) {
        SCOPED_TRACE(target);
        // A 307 asks the client to repeat the request with the same method and body, so following
        // it would hand the code and verifier to the target.
        servers.Redirect(307, target);
        const OidcClient::TokenResult result = client.ExchangeCode(login, "the-code");
        EXPECT_FALSE(result.Ok);
        EXPECT_NE(result.Error.find("not followed"), std::string::npos) << result.Error;
        EXPECT_TRUE(servers.OtherSeen().empty());
        const auto seen = servers.FirstSeen();
        // For "/target" this count is the real check: a followed redirect would show up as a
        // second request on the same server.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Path, OidcClient::TOKEN_PATH);
        EXPECT_NE(seen[0].Body.find("code_verifier="), std::string::npos);
    }
    // The refresh token needs the same protection, since it travels in a request body too.
    servers.Redirect(307, servers.OtherUrl() + "services/oauth2/token");
    EXPECT_FALSE(client.RefreshTokens("the-refresh-token").Ok);
    EXPECT_TRUE(servers.OtherSeen().empty());
    servers.Stop();
}

TEST(OidcClientTest, RepliesGiveTheirCodeOrNothing)
{
    std::string error;
    // The result is the code, then the state, whatever their order in the query. Values are
    // form-decoded: %2B becomes a plus sign, and a plus sign becomes a space.
    EXPECT_EQ(OidcClient::ParseReply("http://127.0.0.1:5/callback?state=a%2Bb&code=x+y", &error),
              std::make_pair(std::string("x y"), std::string("a+b")));
    // A custom scheme works too, and the fragment after # does not become part of the state.
    EXPECT_EQ(OidcClient::ParseReply("com.korvani.bikeloft://callback?code=c&state=s#_", &error),
              std::make_pair(std::string("c"), std::string("s")));
    // An error reply gives no result even though its state is there; the provider's error code
    // ends up in the message.
    EXPECT_FALSE(OidcClient::ParseReply("http://127.0.0.1:5/callback?error=access_denied&state=s", &error));
    EXPECT_NE(error.find("access_denied"), std::string::npos);
    EXPECT_FALSE(OidcClient::ParseReply("http://127.0.0.1:5/callback?state=s", &error));
    EXPECT_FALSE(OidcClient::ParseReply("exit", &error));
}

TEST(OidcClientTest, TheConfigurationMustNameTheAuthorityAndItsEndPoints)
{
    const std::string endPoints =
        R"("authorization_endpoint": "https://id.test/a", "token_endpoint": "https://id.test/t",
                                     "userinfo_endpoint": "https://id.test/u", "jwks_uri": "https://id.test/k")";
    struct Case {
        std::string Document;
        std::string Error; // empty: accepted
    };
    const std::vector<Case> cases = {
        {R"({"issuer": "https://id.test", )" + endPoints + "}", ""},
        {R"({"issuer": "https://id.test/", )" + endPoints + "}", ""},
        {R"({"issuer": "https://id.test.example", )" + endPoints + "}", "does not name this authority"},
        {R"({"issuer": "https://id.test", "authorization_endpoint": "https://id.test/a", "token_endpoint": 7,
             "jwks_uri": "https://id.test/k"})",
         "does not name this authority and its end points"},
        {R"(["https://id.test"])", "is no JSON object"},
        {"{\"issuer\": ", "provider configuration: is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Document);
        std::string error;
        const auto discovery = OidcClient::ReadDiscovery(c.Document, "https://id.test/", &error);
        // An empty expected error marks an accepted document, so this one line covers both kinds
        // of case.
        EXPECT_EQ(discovery.has_value(), c.Error.empty());
        if (c.Error.empty()) {
            ASSERT_TRUE(discovery);
            EXPECT_EQ(discovery->TokenEndpoint, "https://id.test/t");
            EXPECT_EQ(discovery->JwksUri, "https://id.test/k");
        } else {
            EXPECT_NE(error.find(c.Error), std::string::npos) << error;
        }
    }
}

TEST(LoopbackRedirectTest, AnswersTheSignInsReplyOnceAndTurnsOthersAway)
{
    std::vector<std::string> replies;
    // The callback may run on a thread of the listener, so it takes this lock before it appends.
    std::mutex mutex;
    LoopbackRedirect redirect;
    ASSERT_TRUE(redirect.Open("st", [&](const std::string& aReply) {
        std::lock_guard lock(mutex);
        replies.push_back(aReply);
    }));
    const std::string uri = redirect.GetRedirectUri();
    ASSERT_TRUE(uri.starts_with("http://127.0.0.1:") && uri.ends_with("/callback")) << uri;
    httplib::Client client("127.0.0.1", std::stoi(uri.substr(17, uri.rfind('/') - 17)));
    // A wrong state or path is turned away without ending the wait, so the right reply below still
    // gets through.
    EXPECT_EQ(client.Get("/callback?code=c&state=other")->status, 400);
    EXPECT_EQ(client.Get("/elsewhere?state=st")->status, 404);
    const auto answer = client.Get("/callback?code=c&state=st");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // Closed before the list is read below, so no further reply can be added to it.
    redirect.Close();
    EXPECT_FALSE(client.Get("/callback?code=c2&state=st")) << "closed after its reply";
    // The reply handed on is the full redirect address with its query, the form that ParseReply
    // reads.
    EXPECT_EQ(replies, std::vector<std::string>{uri + "?code=c&state=st"});
}

TEST(LoopbackRedirectTest, ClosesWhenNoReplyCameInTime)
{
    LoopbackRedirect redirect;
    // The third argument limits the wait to 50 ms, after which the listener must close without
    // being told.
    ASSERT_TRUE(redirect.Open(
        "st", [](const std::string&) {}, std::chrono::milliseconds(50)));
    // Polls for at most 200 times 10 ms, about two seconds, and stops as soon as the listener has
    // closed.
    for (int i = 0; i < 200 && redirect.IsOpen(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(redirect.IsOpen());
    // Calls Close on a listener that has already closed by itself, which must work as well.
    redirect.Close();
}

} // namespace

/*
 * Decides whether an identity token is accepted and returns its claims only after the last check
 * has passed. Validate wraps ValidateChecked, which splits and decodes the token, proves the
 * signature against the key set and only then compares the claims. The helpers keep no state, and
 * a failure puts one sentence into aError when the caller passed a string.
 */
#include "src/services/auth/IdTokenValidator.h"

#include "src/services/auth/AuthCrypto.h"

#include "platform/text/Base64.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <memory>
#include <vector>

namespace {

using Json = nlohmann::json;

struct KeyFree {
    void operator()(EVP_PKEY* aKey) const { EVP_PKEY_free(aKey); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

bool Fail(std::string* aError, const std::string& aText)
{
    if (aError) {
        *aError = aText;
    }
    return false;
}

Key RsaKeyFromJwk(const Json& aJwk)
{
    if (!aJwk.is_object() || aJwk.value("kty", "") != "RSA" || !aJwk.contains("n") || !aJwk.contains("e") ||
        !aJwk["n"].is_string() || !aJwk["e"].is_string()) {
        return nullptr;
    }
    // A JWK carries both numbers as base64url text of big-endian bytes, the form BN_bin2bn reads.
    // The common exponent "AQAB" decodes to 01 00 01, which is 65537.
    const auto n = Text::Base64Decode(aJwk["n"].get<std::string>(), Text::Base64Alphabet::Url);
    const auto e = Text::Base64Decode(aJwk["e"].get<std::string>(), Text::Base64Alphabet::Url);
    if (!n || !e || n->empty() || e->empty()) {
        return nullptr;
    }
    std::unique_ptr<BIGNUM, decltype(&BN_free)> modulus(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(n->data()), static_cast<int>(n->size()), nullptr), BN_free);
    std::unique_ptr<BIGNUM, decltype(&BN_free)> exponent(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(e->data()), static_cast<int>(e->size()), nullptr), BN_free);
    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder refers to the two BIGNUMs until OSSL_PARAM_BLD_to_param runs, so they have to
    // stay alive up to that call.
    if (!modulus || !exponent || !builder ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) != 1) {
        return nullptr;
    }
    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(builder.get()),
                                                                   OSSL_PARAM_free);
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        return nullptr;
    }
    return Key(key);
}

bool VerifyRs256(EVP_PKEY* aKey, const std::string& aSigned, const std::string& aSignature)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // EVP_DigestVerify gives 0 for a wrong signature and may give a negative value for other
    // errors, so only exactly 1 counts as verified.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, aKey) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(aSignature.data()), aSignature.size(),
                            reinterpret_cast<const unsigned char*>(aSigned.data()), aSigned.size()) == 1;
}

std::optional<Json> DecodePart(const std::string& aPart)
{
    const auto bytes = Text::Base64Decode(aPart, Text::Base64Alphabet::Url);
    if (!bytes) {
        return std::nullopt;
    }
    // With exceptions off, broken JSON yields a discarded value. That is no object either, so the
    // next test refuses it together with arrays and plain values.
    Json value = Json::parse(*bytes, nullptr, false);
    if (!value.is_object()) {
        return std::nullopt;
    }
    return value;
}

bool AudienceMatches(const Json& aClaims, const std::string& aAudience)
{
    const auto audience = aClaims.find("aud");
    if (audience == aClaims.end()) {
        return false;
    }
    if (audience->is_string()) {
        return audience->get<std::string>() == aAudience;
    }
    if (!audience->is_array()) {
        return false;
    }
    bool listed = false;
    for (const auto& entry : *audience) {
        listed = listed || (entry.is_string() && entry.get<std::string>() == aAudience);
    }
    // With several audiences the token must be issued to us.
    return listed && (audience->size() == 1 || aClaims.value("azp", "") == aAudience);
}

} // namespace

std::optional<Json> IdTokenValidator::Validate(const std::string& aToken, const Json& aKeySet,
                                               const Expectation& aExpectation, std::string* aError)
{
    // nlohmann's value() throws when a member exists with another type, such as a number for
    // "iss". Catching it here turns such a token into an ordinary refusal.
    try {
        return ValidateChecked(aToken, aKeySet, aExpectation, aError);
    } catch (const Json::exception&) {
        // A claim of an unexpected JSON type.
        Fail(aError, "the identity token holds a malformed claim");
        return std::nullopt;
    }
}

std::optional<Json> IdTokenValidator::ValidateChecked(const std::string& aToken, const Json& aKeySet,
                                                      const Expectation& aExpectation, std::string* aError)
{
    const std::size_t first = aToken.find('.');
    const std::size_t second = first == std::string::npos ? first : aToken.find('.', first + 1);
    // Exactly two dots are required: "a.b" and "a.b.c.d" are both refused.
    if (second == std::string::npos || aToken.find('.', second + 1) != std::string::npos) {
        Fail(aError, "the identity token is no signed JWT");
        return std::nullopt;
    }
    const auto header = DecodePart(aToken.substr(0, first));
    const auto claims = DecodePart(aToken.substr(first + 1, second - first - 1));
    const auto signature = Text::Base64Decode(aToken.substr(second + 1), Text::Base64Alphabet::Url);
    if (!header || !claims || !signature) {
        Fail(aError, "the identity token cannot be decoded");
        return std::nullopt;
    }
    // The token does not get to choose its algorithm: "none" or an HMAC name ends here, before any
    // key is tried.
    if (header->value("alg", "") != "RS256") {
        Fail(aError, "the identity token is not signed with RS256");
        return std::nullopt;
    }
    const std::string kid = header->value("kid", "");
    // The signature covers the encoded header and payload with the dot between them, exactly as
    // received. Encoding the parsed JSON again could give other bytes.
    const std::string signedPart = aToken.substr(0, second);
    bool verified = false;
    if (aKeySet.is_object() && aKeySet.contains("keys") && aKeySet["keys"].is_array()) {
        for (const auto& jwk : aKeySet["keys"]) {
            // Without a "kid" in the header, each key not marked for another use is tried until
            // one verifies.
            if (!kid.empty() && jwk.value("kid", "") != kid) {
                continue;
            }
            if (jwk.contains("use") && jwk.value("use", "") != "sig") {
                continue;
            }
            // An entry that is no usable RSA key gives null, and the loop goes on, so a key set
            // may mix key types.
            Key key = RsaKeyFromJwk(jwk);
            if (key && VerifyRs256(key.get(), signedPart, *signature)) {
                verified = true;
                break;
            }
        }
    }
    if (!verified) {
        Fail(aError, "the identity token's signature matches no key of the provider");
        return std::nullopt;
    }
    // The comparison is exact, so even a trailing slash makes it another issuer.
    if (claims->value("iss", "") != aExpectation.Issuer) {
        Fail(aError, "the identity token comes from another issuer");
        return std::nullopt;
    }
    if (!AudienceMatches(*claims, aExpectation.Audience)) {
        Fail(aError, "the identity token is meant for another client");
        return std::nullopt;
    }
    const auto expiry = claims->find("exp");
    // With "exp" 1000 and a leeway of 60, the token passes at 1059 and is refused at 1060. A token
    // without "exp" is refused too.
    if (expiry == claims->end() || !expiry->is_number() ||
        expiry->get<std::int64_t>() + aExpectation.LeewaySeconds <= aExpectation.Now) {
        Fail(aError, "the identity token has expired");
        return std::nullopt;
    }
    // When a nonce is expected, a token without one reads as an empty string and fails.
    if (!aExpectation.Nonce.empty() && claims->value("nonce", "") != aExpectation.Nonce) {
        Fail(aError, "the identity token answers another sign-in");
        return std::nullopt;
    }
    return *claims;
}

/*
 * Passes arbitrary bytes to the readers behind settings, sign-in, links, the offline queue and
 * configuration lists. SignInReply and DiscoveryDocument also check a result and trap when it does
 * not hold; the other targets only need their calls to return. IdToken and KeySet exercise the
 * same validator from opposite sides: one fixes the key set and varies the token, the other does
 * the reverse, both with the same expected values. Where a reader has a gate in front of it, as in
 * AuthReply and DeepLink, the target applies that gate first.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "src/app/popups/ChangePasswordMediator.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/garage/ConfigurationsMediator.h"
#include "src/shell/campaign/CampaignModeMediator.h"
#include "src/shell/campaign/DeepLinkService.h"
#include "src/services/OfflineStorageProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/AuthReplySocket.h"
#include "src/services/auth/IdTokenValidator.h"
#include "src/services/auth/LoginKeyStore.h"
#include "src/services/auth/OidcClient.h"
#include "src/services/auth/StringExtensions.h"

#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Fuzz {

void UserSettings(const std::uint8_t* aData, std::size_t aSize)
{
    UserSettingsVO settings;
    settings.ReadText(std::string(reinterpret_cast<const char*>(aData), aSize));
    // The default handler throws on a string that is not valid UTF-8, which arbitrary input easily
    // gives. With replace, such bytes become the replacement character and the dump goes through.
    settings.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ConsumerAppSettings(const std::uint8_t* aData, std::size_t aSize)
{
    WebApiProxy proxy;
    proxy.ApplyAppSettingsDocument(std::string(reinterpret_cast<const char*>(aData), aSize));
    // The getters run whether or not the document was accepted, so they have to work after a
    // refused one too.
    proxy.GetShopcraftUrl();
    proxy.GetEditProfileUrl();
    proxy.GetDeleteProfileUrl();
}

void Publications(const std::uint8_t* aData, std::size_t aSize)
{
    const std::string text(reinterpret_cast<const char*>(aData), aSize);
    // The answer is ignored on purpose of coverage: SetSettingsData below also gets the texts this
    // check turns down.
    Bikeloft::SettingsProxy::IsUsableDocument(text);
    Bikeloft::SettingsProxy proxy;
    proxy.SetSettingsData(text);
    for (const std::string& name : proxy.GetCountryNamesList()) {
        proxy.GetCountryIDByLocale(name);
    }
    // Asked for even when the list of countries is empty, so index 0 may be out of range here.
    proxy.GetCountryDataByIndex(0);
}

// In the key set's nested braces, a list of pairs that start with a string becomes an object and
// the extra pair of braces an array, so "keys" holds an array of one key object. Being static, it
// is built once and reused for each input.
void IdToken(const std::uint8_t* aData, std::size_t aSize)
{
    // A key set of the provider's form; the token is the outside part.
    static const nlohmann::json keys = {{"keys",
                                         {{{"kty", "RSA"},
                                           {"kid", "k1"},
                                           {"n", "sXchDaQebHnPiGvyDOAT4saGEUetSyo9MKLOoWFsueri23bOdgWp4Dy1Wl"
                                                 "UzewbgBHod5pcM9H95GQRV3JDXboIRROSBigeC5yjU1hGzHHyXss8UDpre"
                                                 "cbAYxknTcQkhslANGRUZmdTOQ5qTRsLAt6BTYuyvVRdhS8exSZEy_c4gs_"
                                                 "7svlJJQ4H9_NxsiIoLwAEk7-Q3UXERGYw_75IDrGA84-lA_-Ct4eTlXHBI"
                                                 "Y2EaV7t7LjJaynVJCpkv4LKjTTAumiGUIuQhrNhZLuF_RJLqHpM2kgWFLU"
                                                 "7-VTdL1VbC2tejvcI2BlMkEpk1BzBZI0KQB0GaDWFLN-aEAw3vRw"},
                                           {"e", "AQAB"}}}}};
    const std::string token(reinterpret_cast<const char*>(aData), aSize);
    std::string error;
    IdTokenValidator::Validate(token, keys, {"https://id.test", "app", "n", 1800000000}, &error);
}

void SignInReply(const std::uint8_t* aData, std::size_t aSize)
{
    const std::string text(reinterpret_cast<const char*>(aData), aSize);
    std::string error;
    // One text serves two readers: first as the sign-in reply, then as the user info document.
    // Neither depends on the other's outcome.
    OidcClient::ParseReply(text, &error);
    const nlohmann::json info = Engine::ReadJsonLimited(text, Engine::JsonKind::Document, "user info");
    // There is no check for a discarded document, so ClaimsOf must cope with whatever the reader
    // returned, and the composed string must be valid JSON even then.
    const std::string claims = StringExtensions::ComposeJSONString(StringExtensions::ClaimsOf(info));
    // This accept() only checks the syntax and does not throw. The trap ends the process, so the
    // fuzzer records the input, and unlike assert it stays active when NDEBUG is set.
    if (!nlohmann::json::accept(claims)) {
        __builtin_trap(); // the claims JSON must always be valid
    }
}

void AuthReply(const std::uint8_t* aData, std::size_t aSize)
{
    // What the hand-over socket passes on from a second start: only a reply
    // of the app's own scheme reaches the sign-in.
    const std::string text(reinterpret_cast<const char*>(aData), aSize);
    // The size is tested first, so a longer text never reaches the scheme check. A text of exactly
    // MAX_REPLY bytes still goes on.
    if (text.size() > AuthReplySocket::MAX_REPLY || !AuthReplySocket::IsAppReply(text))
        return;
    std::string error;
    OidcClient::ParseReply(text, &error);
}

void DeepLink(const std::uint8_t* aData, std::size_t aSize)
{
    const std::string url(reinterpret_cast<const char*>(aData), aSize);
    std::string why;
    // The two readers below only see addresses that passed this check.
    if (!DeepLinkService::IsAcceptable(url, &why))
        return;
    DeepLinkService::QueryOf(url);
    Bikeloft::CampaignModeMediator::SkuOf(url);
}

void KeySet(const std::uint8_t* aData, std::size_t aSize)
{
    // The provider's key set is the outside part; the token names key "k1".
    static const std::string token =
        "eyJhbGciOiJSUzI1NiIsImtpZCI6ImsxIn0."
        "eyJpc3MiOiJodHRwczovL2lkLnRlc3QiLCJhdWQiOiJhcHAiLCJub25jZSI6Im4iLCJleHAiOjE5MDAwMDAwMDAsInN1YiI6IngifQ.c2ln";
    const nlohmann::json keys = Engine::ReadJsonLimited(std::string_view(reinterpret_cast<const char*>(aData), aSize),
                                                        Engine::JsonKind::Document, "provider key set");
    // Text that could not be read as JSON ends here; any other JSON value, an object or not, goes
    // on to the validator as the key set.
    if (keys.is_discarded())
        return;
    std::string error;
    IdTokenValidator::Validate(token, keys, {"https://id.test", "app", "n", 1800000000}, &error);
}

void LoginData(const std::uint8_t* aData, std::size_t aSize)
{
    // Set before the proxy and its account exist, so the target does not use the secret service of
    // the machine it runs on.
    LoginKeyStore::SetUseSecretService(false);
    WebApiProxy proxy;
    proxy.GetAccount().deserialize(std::string(reinterpret_cast<const char*>(aData), aSize));
    // Runs whatever deserialize made of the input, so an account left empty or partly filled has
    // to serialise as well.
    proxy.GetAccount().serialize(false);
    proxy.GetAccount().isLoggedIn(false);
}

void OfflineStorage(const std::uint8_t* aData, std::size_t aSize)
{
    // The queue's file and the service replies it reads.
    const std::string text(reinterpret_cast<const char*>(aData), aSize);
    // The queue takes its time from this function. A fixed clock makes the same input give the
    // same run.
    OfflineStorageProxy queue([] { return DateTime(2026, 12, 1, 10, 0, 0); });
    queue.ReadStorage(text);
    static_cast<void>(queue.GetAllQueues().size());
    OfflineStorageProxy::ParseResponse(text);
}

void ConfigurationsList(const std::uint8_t* aData, std::size_t aSize)
{
    // Every code is a known model, so the whole choice runs.
    static const auto model = std::make_shared<ModelVO>();
    Bikeloft::ChangePasswordMediator::Greeting greeting;
    Bikeloft::ChangePasswordMediator::ChooseGreeting(
        std::string_view(reinterpret_cast<const char*>(aData), aSize), [](const std::string&) { return model; },
        greeting);
}

void ServiceConfigurationList(const std::uint8_t* aData, std::size_t aSize)
{
    // The configuration service's list as the garage merge reads it: decoded,
    // then ordered by date.
    std::vector<nlohmann::json> list;
    std::string error;
    if (ConfigurationsMediator::DecodeServiceList(std::string(reinterpret_cast<const char*>(aData), aSize), list,
                                                  error)) {
        // Reached only for a list that was decoded. The comparator must be a strict weak ordering
        // for whatever entries came through, or the sort is undefined; entries it ranks equal keep
        // the service's order.
        std::stable_sort(list.begin(), list.end(), ConfigurationsMediator::CompareByDate());
    }
}

void DiscoveryDocument(const std::uint8_t* aData, std::size_t aSize)
{
    // The provider's configuration, read before the key set; the sign-in
    // opens its authorize end point.
    std::string error;
    const auto discovery =
        OidcClient::ReadDiscovery(std::string(reinterpret_cast<const char*>(aData), aSize), "https://id.test/", &error);
    // Passes for a document with an empty error (true against true) and for no document with a
    // message (false against false). A document with a message, or a silent refusal, makes the
    // sides differ and traps.
    if (discovery.has_value() != error.empty()) {
        __builtin_trap(); // a refused document always says why, an accepted one never
    }
}

} // namespace Fuzz

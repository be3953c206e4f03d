/*
 * Runs the user's account session: signing in through the browser or as a listed offline dealer,
 * keeping the session in the user settings, renewing its access token and signing out. Each source
 * of login data (provider claims, offline dealer entry, stored text) becomes one JSON object that
 * ReadLoginData merges into the fields, and serialize writes the fields back, sealed. The user
 * type, user id and offline-dealer flag live in the WebApiProxy, which also sends the
 * notifications. Renewal runs on a worker thread, and its result is applied on the main thread.
 * EndSession detaches a running renewal, so a late answer cannot revive a closed session.
 */
#include "src/services/auth/AccountSession.h"

#include "src/catalogue/OfflineDealerCredentials.h"
#include "src/catalogue/Segments.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountNotes.h"
#include "src/services/auth/AuthCrypto.h"
#include "src/services/auth/LoginDataCipher.h"
#include "src/services/auth/MainThreadQueue.h"
#include "src/services/auth/WebFlowClient.h"
#include "src/toolkit/input/EngineMessageReceiver.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/validation/DataValidationUtility.h"
#include "src/utilities/validation/MD5HashUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Player.h"

#include <cstdio>
#include <ctime>

// The client ids are settings of the build (src/services/CMakeLists.txt).
#if !defined(BIKELOFT_OAUTH_CLIENT_ID) || !defined(BIKELOFT_OAUTH_CLIENT_ID_STAGING)
#error "the build names the OAuth client ids"
#endif
#ifndef BIKELOFT_IDENTITY_URL
#define BIKELOFT_IDENTITY_URL "https://identity.invalid"
#endif

using Bikeloft::LoginState;
using Json = nlohmann::json;

// One token renewal, shared by the worker thread, the callers waiting for it and the task queued
// for the main thread. Its own mutex guards its fields, while _renewalMutex guards the session's
// pointer to it. Shared ownership keeps it valid for a waiter after the session has let go of it.
struct AccountSession::Renewal {
    std::mutex mutex;
    std::condition_variable changed;
    // The wait in isLoggedIn tests this flag, so an answer that arrives before the wait begins is
    // not missed.
    bool done = false;
    // Applied, or dropped because the session ended meanwhile.
    bool settled = false;
    OAuth::AuthorizationResultVO result;
};

namespace {

// Writes a time as UTC in whole seconds, month first: 5 March 2024, 14:07:09 UTC becomes
// "03/05/2024 14:07:09". ParseTime reads the same layout, so the two must change together.
std::string FormatTime(std::chrono::system_clock::time_point aTime)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(aTime);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    // Fixed digits and separators, whatever the culture.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

// Years a stored time may name: the clock's nanoseconds reach only to 2262,
// and a stored session's times lie near today.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;

// Reads what FormatTime wrote. Text that does not fit gives nullopt, and ReadLoginData then keeps
// the time it already has.
std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& aText)
{
    std::tm parts{};
    int month = 0;
    int day = 0;
    int year = 0;
    char tail = 0;
    // The trailing %c is there to catch leftover text: "03/05/2024 14:07:09" converts six items
    // and passes, while the same text with a "Z" behind it converts seven and is refused. Too few
    // numbers also miss the count of six.
    if (std::sscanf(aText.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &parts.tm_hour, &parts.tm_min,
                    &parts.tm_sec, &tail) != 6 ||
        month < 1 || month > 12 || day < 1 || day > 31 || year < kFirstYear || year > kLastYear) {
        return std::nullopt;
    }
    // The tm structure counts months from 0 and years from 1900, so March 2024 is stored as 2 and
    // 124.
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_year = year - 1900;
    // timegm takes the parts as UTC, matching gmtime_r in FormatTime. A local-time conversion
    // would shift stored times by the device's offset at each load.
    return std::chrono::system_clock::from_time_t(timegm(&parts));
}

// A value as text: strings as they stand, other scalars in their JSON form.
std::string TextOf(const Json& aValue)
{
    if (aValue.is_string()) {
        return aValue.get<std::string>();
    }
    return aValue.is_null() ? std::string() : aValue.dump();
}

// Accepts the JSON value true as well as the texts "true" and "True", because claims and stored
// data use both forms. Anything else is false, including the number 1, whose text is "1".
bool IsTrue(const Json& aValue)
{
    std::string text = TextOf(aValue);
    for (char& c : text) {
        // Only ASCII capitals are shifted, so the result does not depend on the locale.
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return text == "true";
}

// A missing key, a null value and a parent that is no object all give an empty text, so callers
// can pass optional claims without checking them first.
std::string Member(const Json& aObject, const char* aKey)
{
    const auto it = aObject.is_object() ? aObject.find(aKey) : aObject.end();
    return aObject.is_object() && it != aObject.end() ? TextOf(*it) : std::string();
}

// Null while there is no facade; callers have to check it before use.
UserProfileProxy* Profile()
{
    auto* facade = ApplicationFacade::GetInstance();
    return facade ? facade->Retrieve<UserProfileProxy>() : nullptr;
}

} // namespace

AccountSession::AccountSession(WebApiProxy& aProxy) : _proxy(aProxy)
{}

// Joins the renewal threads before the members are destroyed, since destroying a joinable
// std::thread ends the program. This can block until a running request returns. Tasks still in the
// main-thread queue hold only a weak pointer to _alive and do nothing once the session is gone.
AccountSession::~AccountSession()
{
    *_alive = false;
    for (auto& thread : _renewalThreads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

// A clock set in _clock replaces the system clock for the expiry checks and the stored times
// alike.
AccountSession::TimePoint AccountSession::Now() const
{
    return _clock ? _clock() : std::chrono::system_clock::now();
}

void AccountSession::Notify(LoginState aState)
{
    _proxy.SendNotification(AccountNotes::LOGIN_STATUS, static_cast<int>(aState));
}

void AccountSession::NotifyUserType()
{
    _proxy.SendNotification(AccountNotes::LOGIN_USER_TYPE_CHANGED, static_cast<int>(_proxy.userType));
}

// --- sign-in ---------------------------------------------------------------

LoginState AccountSession::validate(const std::string& aEmail, const std::string& aPassword)
{
    // The combined cases come before the single ones, so that one state can report both problems.
    // An address that fails the check with an empty password, for instance, gives
    // LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD rather than only one of the two.
    if (aEmail.empty() && aPassword.empty()) {
        return LoginState::LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD;
    }
    if (aEmail.empty()) {
        return LoginState::LOGIN_VALIDATION_EMPTY_EMAIL;
    }
    const bool valid = DataValidationUtility::IsValidEmailAddress(aEmail);
    if (aPassword.empty()) {
        return valid ? LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD
                     : LoginState::LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD;
    }
    return valid ? LoginState::LOGIN_SUCCESSFUL_VALIDATION : LoginState::LOGIN_VALIDATION_INVALID_EMAIL;
}

// Returns before the outcome is known; it arrives later as a LOGIN_STATUS notification. With an
// expired token the check for a running session may first wait for a renewal.
LoginState AccountSession::login()
{
    if (isLoggedIn(true)) {
        return LoginState::LOGIN_ALREADY_LOGGED_IN;
    }
    StartBrowserSignIn();
    return LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS;
}

// Offline dealers are matched against the local list and signed in at once, without a network. Any
// other valid pair leads to the browser flow.
LoginState AccountSession::login(const std::string& aEmail, const std::string& aPassword)
{
    if (isLoggedIn(true)) {
        return LoginState::LOGIN_ALREADY_LOGGED_IN;
    }
    const LoginState validation = validate(aEmail, aPassword);
    if (validation != LoginState::LOGIN_SUCCESSFUL_VALIDATION) {
        return validation;
    }
    // The typed pair stays in these members until the next serialize turns it into digests and
    // clears it.
    email = aEmail;
    password = aPassword;
    if (const WebApiProxy::OfflineDealerVO* dealer = GetOfflineDealer(aEmail, aPassword)) {
        AppLogger::Log("Offline Dealer logging in");
        // Carries no tokens, and that is how ReadLoginData tells an offline dealer from a provider
        // account. It also has no times, but with an empty refresh token isLoggedIn does not end
        // the session over its expiry.
        Json data = {{"emailAddress", dealer->emailAddress},
                     {"firstName", dealer->firstName},
                     {"lastName", dealer->lastName},
                     {"culture", dealer->culture},
                     {"country", dealer->country},
                     {"userType", 1},
                     {"inStoreOptions", true},
                     {"isTemporary", false},
                     {"loggedIn", "True"}};
        ReadLoginData(data);
        serialize(true);
        // This path reports success by the return value; only the user-type notification goes out,
        // from serialize.
        return LoginState::LOGIN_SUCCESSFUL;
    }
    // The typed pair goes nowhere: the provider's own page asks again.
    StartBrowserSignIn();
    return LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS;
}

void AccountSession::StartBrowserSignIn()
{
    Notify(LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS);
    // The connection check can answer after the session is destroyed, so the callbacks test this
    // weak pointer before they touch it.
    std::weak_ptr<bool> alive = _alive;
    _proxy.checkInternetConnection(
        [this, alive](const WebDownload::Completion*) {
            if (alive.lock()) {
                onInternetAvailable();
            }
        },
        [this, alive](const WebDownload::Completion* aCompletion) {
            if (alive.lock()) {
                onInternetUnavailable(aCompletion ? aCompletion->Error : std::string());
            }
        });
}

void AccountSession::onInternetUnavailable(const std::string& aReason)
{
    AppLogger::Log("WebApiProxy.onInternetUnavailable()");
    if (!aReason.empty()) {
        AppLogger::Log("onInternetUnavailable {0}", aReason);
    }
    Notify(LoginState::NO_INTERNET_CONNECTION);
}

// The receiver starts watching before SignIn, so that it is ready when the reply comes. A missing
// receiver is only logged and the sign-in still starts.
void AccountSession::onInternetAvailable()
{
    CreateOAuthClient();
    if (Engine::GameObject* object = Engine::GameObject::Find(EngineMessageReceiver::OBJECT_NAME)) {
        if (auto* receiver = object->GetComponent<EngineMessageReceiver>()) {
            AppLogger::Log("Found EngineMessageReceiver -> StartWatchForReply()");
            receiver->StartWatchForReply();
        } else {
            AppLogger::Log("The EngineMessageReceiver component is missing in the EngineMessageReceiver object");
        }
    } else {
        AppLogger::Log("EngineMessageReceiver is missing in the main scene");
    }
    oAuthClient->SignIn();
}

// The proxy's address wins, then the default authority, then the one set at build time. An empty
// text counts as not set at both steps.
std::string AccountSession::GetSalesforceApiUrl() const
{
    if (_proxy.salesforceAPIURL && !_proxy.salesforceAPIURL->empty()) {
        return *_proxy.salesforceAPIURL;
    }
    return _defaultAuthority.empty() ? BIKELOFT_IDENTITY_URL : _defaultAuthority;
}

// An explicitly set id is used as it stands; otherwise the proxy's environment picks between the
// two build settings.
std::string AccountSession::GetClientId() const
{
    if (_clientId) {
        return *_clientId;
    }
    return _proxy.GetEnvironment() == WebApiProxy::API_ENVIRONMENT::STAGING ? BIKELOFT_OAUTH_CLIENT_ID_STAGING
                                                                            : BIKELOFT_OAUTH_CLIENT_ID;
}

// An existing client is kept, so a changed authority, client id or timeout does not reach it.
// Renewals build their own options each time and do see such changes.
void AccountSession::CreateOAuthClient()
{
    if (oAuthClient) {
        return;
    }
    AppLogger::Log("## CreateOAuthClient - FLOW: WEB");
    OidcOptions options;
    options.Authority = GetSalesforceApiUrl();
    options.ClientId = GetClientId();
    options.Scope = DEFAULT_SCOPE;
    options.RedirectUri = _useCustomScheme ? CUSTOM_SCHEME_REDIRECT : "";
    options.Timeout = _requestTimeout;
    AppLogger::Log("# Authority: {0}", options.Authority);
    AppLogger::Log("# ClientId: {0}", options.ClientId);
    AppLogger::Log("# Scope: {0}", options.Scope);
    oAuthClient = std::make_unique<OAuth::EngineOAuth>(OAuth::Flow::WEB, options);
    oAuthClient->AddFeedback(
        [this](const std::string& aKind, const std::any& aPayload) { OnFeedbackHandler(aKind, aPayload); });
    // Only the web flow's client has a reply sink; for another client type the cast gives null and
    // the step is skipped.
    if (auto* client = dynamic_cast<OAuth::WebFlowClient*>(oAuthClient->GetClient())) {
        // A loopback reply reaches the app as the native layer's would.
        std::weak_ptr<bool> alive = _alive;
        client->SetReplySink([this, alive](const std::string& aReply) {
            // The reply is copied into the task because the reference ends with the callback. The
            // liveness test belongs inside the task, as the session may go away while the task is
            // queued.
            MainThreadQueue::Post([this, alive, aReply] {
                if (!alive.lock()) {
                    return;
                }
                Engine::GameObject* object = Engine::GameObject::Find(EngineMessageReceiver::OBJECT_NAME);
                if (auto* receiver = object ? object->GetComponent<EngineMessageReceiver>() : nullptr) {
                    receiver->OnAuthReply(aReply);
                } else {
                    // With no receiver in the scene the reply goes straight to the client, so the
                    // sign-in can still finish.
                    SendFeedbackResponse(OAuth::KIND_REPLY, OAuth::AuthorizationReplyVO{aReply});
                }
            });
        });
    }
}

// The cancellation is announced even when no client exists yet. Session fields are left alone.
void AccountSession::LogInCancel()
{
    AppLogger::Log("LogInCancel called");
    if (oAuthClient) {
        oAuthClient->CancelSignIn();
    }
    Notify(LoginState::LOGIN_CANCELED);
}

// Passes on replies only, and only once a client exists; anything else is dropped after the log
// line, which names the kind but not the content.
void AccountSession::SendFeedbackResponse(const std::string& aKind, const OAuth::AuthorizationReplyVO& aValue)
{
    AppLogger::Log("SendFeedbackResponse -> type: {0} - value: AuthorizationReplyVO", aKind);
    if (aKind == OAuth::KIND_REPLY && oAuthClient) {
        oAuthClient->SendFeedbackResponse(aKind, OAuth::AuthorizationReplyVO{aValue.response});
    }
}

void AccountSession::OnFeedbackHandler(const std::string& aKind, const std::any& aPayload)
{
    AppLogger::Log("OnFeedbackHandler: {0}", aKind);
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // unrelated feedback falls through to the return below.
    const auto* result = std::any_cast<OAuth::AuthorizationResultVO>(&aPayload);
    if (aKind != OAuth::KIND_RESULT || !result) {
        return;
    }
    // Set before the notification goes out, so a listener can already read why the sign-in failed.
    // A success resets it.
    _noBrowser = result->result != OAuth::AuthorizationResult::LOGGED_IN && result->noBrowser;
    if (result->result != OAuth::AuthorizationResult::LOGGED_IN) {
        AppLogger::Log("OnFeedbackHandler -> Failed state");
        Notify(LoginState::LOGIN_UNSUCCESSFUL);
        return;
    }
    // Fields and stored data are updated first, so listeners of USER_PROFILE_FETCHED find the new
    // session in place.
    ApplySignIn(*result);
    Notify(LoginState::USER_PROFILE_FETCHED);
}

// Shared by a browser sign-in and a successful renewal. The times must be set before
// LoginDataFromClaims, which writes them into the data that ReadLoginData then reads back.
void AccountSession::ApplySignIn(const OAuth::AuthorizationResultVO& aResult)
{
    _loggedIn = true;
    loggedInTime = Now();
    // The expiry comes from the session's own validity setting, not from the token response: with
    // 3600 seconds, a sign-in at 10:00:00 expires at 11:00:00.
    accessTokenExpirationTime = loggedInTime + std::chrono::seconds(accessTokenValiditySeconds);
    ReadLoginData(LoginDataFromClaims(aResult));
    serialize(true);
}

// Translates the provider's claim names into the keys of the stored login data, so that
// ReadLoginData serves both. Unreadable claims are logged and do not stop the sign-in; the profile
// values are then empty texts.
Json AccountSession::LoginDataFromClaims(const OAuth::AuthorizationResultVO& aResult) const
{
    std::string error;
    const Json claims =
        Engine::ReadJsonLimited(aResult.response, Engine::JsonKind::Document, "user-info claims", &error);
    if (!error.empty()) {
        AppLogger::LogWarning("OnFeedbackHandler: {0}", error);
    }
    if (claims.is_object()) {
        // Names only: the values are the user's data.
        std::string names;
        for (const auto& item : claims.items()) {
            names += (names.empty() ? "" : ", ") + item.key();
        }
        AppLogger::Log("OnFeedbackHandler: Logged_in -> claims: {0}", names);
    }
    const OAuth::AccessTokenResponseVO tokens = aResult.accessTokenResponse.value_or(OAuth::AccessTokenResponseVO{});
    Json data = {{"tokenType", "Bearer"},
                 {"idToken", tokens.id_token},
                 {"accessToken", tokens.access_token},
                 {"refreshToken", tokens.refresh_token},
                 {"loggedIn", "True"},
                 {"loggedInTime", FormatTime(loggedInTime)},
                 {"accessTokenExpirationTime", FormatTime(accessTokenExpirationTime)}};
    data["firstName"] = Member(claims, "given_name");
    data["lastName"] = Member(claims, "family_name");
    data["userId"] = Member(claims, "user_id");
    data["emailAddress"] = Member(claims, "email");
    std::string locale = Member(claims, "locale");
    for (char& c : locale) {
        // Claims may write the locale with an underscore; the culture is kept with a hyphen, so
        // "en_US" becomes "en-US".
        c = c == '_' ? '-' : c;
    }
    data["culture"] = locale;
    // A null value stands in for a missing address, and Member turns it into an empty country.
    const Json address = claims.is_object() && claims.contains("address") ? claims["address"] : Json();
    data["country"] = Member(address, "country");
    data["profileImageUrl"] = Member(claims, "picture");
    data["profileUrl"] = Member(claims, "profile");
    const Json custom =
        claims.is_object() && claims.contains("custom_attributes") ? claims["custom_attributes"] : Json();
    const bool dealer = custom.is_object() && custom.contains("isDealer") && IsTrue(custom["isDealer"]);
    data["userType"] = dealer ? 1 : 0;
    // The custom attribute takes precedence; the top-level claim counts only when the attribute is
    // absent.
    if (custom.is_object() && custom.contains("isTemporary")) {
        data["isTemporary"] = IsTrue(custom["isTemporary"]);
    } else {
        data["isTemporary"] = claims.is_object() && claims.contains("isTemporary") && IsTrue(claims["isTemporary"]);
    }
    if (dealer) {
        const std::string first = data["firstName"].get<std::string>();
        // The space is added only after a first name, so an account with just a last name gets no
        // leading blank.
        data["dealerName"] = first + (first.empty() ? "" : " ") + data["lastName"].get<std::string>();
        data["inStoreOptions"] = custom.contains("dealerInStore") && IsTrue(custom["dealerInStore"]);
        data["vicinityId"] = Member(custom, "vicinityId");
        AppLogger::Log("custom_attributes included: isDealer TRUE - vicinityId: {0}", Member(custom, "vicinityId"));
    }
    return data;
}

// --- stored login data -------------------------------------------------------

std::string AccountSession::serialize(bool aSaveUserData)
{
    AppLogger::Log("WebApiProxy.serialize()");
    // Typed values are consumed once. On a later save, such as after a renewal, both are empty,
    // and the digests already held are written again instead of being hashed a second time.
    if (!email.empty()) {
        storedEmail = MD5HashUtility::GetMD5Hash(email);
        email.clear();
    }
    if (!password.empty()) {
        // Only a typed password is kept, and only as a salted digest.
        storedPassword = AuthCrypto::HashPassword(password, PASSWORD_ITERATIONS);
        password.clear();
    }
    Json data = Json::object();
    // Empty texts are left out, and ReadLoginData treats an absent key as "no change".
    auto put = [&data](const char* aKey, const std::string& aValue) {
        if (!aValue.empty()) {
            data[aKey] = aValue;
        }
    };
    put("idToken", idToken);
    put("accessToken", accessToken);
    put("refreshToken", refreshToken);
    put("tokenType", tokenType);
    put("prefix", prefix);
    put("userId", userId);
    put("firstName", firstName);
    put("lastName", lastName);
    put("emailAddress", emailAddress);
    put("city", city);
    put("culture", culture.value_or(""));
    put("country", country);
    put("profileImageUrl", profileImageUrl.value_or(""));
    put("profileUrl", profileUrl.value_or(""));
    data["email"] = storedEmail;
    data["password"] = storedPassword;
    put("dealerName", dealerName);
    put("vicinityId", dealerVicinityId);
    data["userType"] = static_cast<int>(_proxy.userType);
    data["inStoreOptions"] = inStoreOptions;
    data["isTemporary"] = isTempAccount;
    data["loggedIn"] = _loggedIn ? "True" : "False";
    data["loggedInTime"] = FormatTime(loggedInTime);
    data["accessTokenExpirationTime"] = FormatTime(accessTokenExpirationTime);
    data["accessTokenValiditySeconds"] = std::to_string(accessTokenValiditySeconds);
    const std::string json = data.dump();
    if (aSaveUserData) {
        // Without a profile or its settings nothing is stored, but the user type is still
        // announced and the JSON returned.
        UserProfileProxy* profile = Profile();
        if (profile && profile->UserSettings) {
            if (std::optional<std::string> sealed = LoginDataCipher::Seal(json)) {
                profile->UserSettings->LoginData = *sealed;
            } else {
                // Never in the clear: without a key the session is not kept.
                AppLogger::LogError("The login data cannot be sealed; it is not stored");
                // Clearing also removes an earlier sealed session, which would otherwise be
                // restored at the next start.
                profile->UserSettings->LoginData.clear();
            }
            if (profileImageUrl && !profileImageUrl->empty()) {
                profile->UpdateProfileImage(*profileImageUrl);
            }
            profile->SaveSettings();
        }
        NotifyUserType();
    }
    // This is the unsealed text with the tokens in it, whether or not the sealing worked, so it
    // must not be logged.
    return json;
}

// Reports no result: text that cannot be opened or parsed leaves the session fields as they were.
// The user type is announced in each case, so listeners get an answer even on failure.
void AccountSession::deserialize(const std::string& aLoginData)
{
    if (aLoginData.empty()) {
        AppLogger::Log("No LoginData for deserialize");
        _proxy.userType = WebApiProxy::USER_TYPE::TYPE_USER;
        NotifyUserType();
        return;
    }
    AppLogger::Log("Deserialize login data to parameters");
    const std::optional<std::string> opened = LoginDataCipher::Open(aLoginData);
    // Preset for the case that Open fails and the parser, which reports through the same string,
    // is not run.
    std::string error = "the stored login data cannot be opened";
    const Json data =
        opened ? Engine::ReadJsonLimited(*opened, Engine::JsonKind::Document, "login data", &error) : Json();
    if (!data.is_object()) {
        // The reason only: the text holds the account's tokens.
        AppLogger::LogWarning("Error during deserialization: {0}", opened && error.empty() ? "no JSON object" : error);
    } else {
        ReadLoginData(data);
    }
    NotifyUserType();
}

// Merges rather than replaces: an absent or null key keeps the field's value, while an empty text
// overwrites it in the plain reads. A caller that needs a fresh start has to clear the fields
// first.
void AccountSession::ReadLoginData(const Json& aData)
{
    auto read = [&aData](const char* aKey, std::string& aField) {
        if (const auto it = aData.find(aKey); it != aData.end() && !it->is_null()) {
            aField = TextOf(*it);
        }
    };
    auto readOptional = [&aData](const char* aKey, std::optional<std::string>& aField) {
        if (const auto it = aData.find(aKey); it != aData.end() && !it->is_null()) {
            aField = TextOf(*it);
        }
    };
    read("idToken", idToken);
    read("accessToken", accessToken);
    read("refreshToken", refreshToken);
    read("tokenType", tokenType);
    read("userId", userId);
    read("prefix", prefix);
    read("firstName", firstName);
    read("lastName", lastName);
    read("emailAddress", emailAddress);
    read("city", city);
    // Unlike the other texts, an empty country does not overwrite a known one, so claims without
    // an address keep the earlier value.
    if (const auto it = aData.find("country"); it != aData.end() && !TextOf(*it).empty()) {
        country = TextOf(*it);
    }
    readOptional("culture", culture);
    readOptional("profileImageUrl", profileImageUrl);
    readOptional("profileUrl", profileUrl);
    if (const auto it = aData.find("loggedIn"); it != aData.end()) {
        _loggedIn = IsTrue(*it);
    }
    // Both times go through ParseTime, and an unreadable one leaves its field unchanged.
    for (auto [key, field] : {std::pair{"loggedInTime", &loggedInTime},
                              std::pair{"accessTokenExpirationTime", &accessTokenExpirationTime}}) {
        if (const auto it = aData.find(key); it != aData.end()) {
            if (const auto time = ParseTime(TextOf(*it))) {
                *field = *time;
            }
        }
    }
    read("email", storedEmail);
    read("password", storedPassword);
    // Must come before the offline-dealer test below, which depends on it. The numbers 0 and 1 and
    // their texts are read alike: "0", null or an empty text means a user, and any other value a
    // dealer.
    if (const auto it = aData.find("userType"); it != aData.end()) {
        const std::string text = TextOf(*it);
        _proxy.userType =
            !text.empty() && text != "0" ? WebApiProxy::USER_TYPE::TYPE_DEALER : WebApiProxy::USER_TYPE::TYPE_USER;
    }
    read("dealerName", dealerName);
    read("vicinityId", dealerVicinityId);
    if (const auto it = aData.find("inStoreOptions"); it != aData.end()) {
        inStoreOptions = IsTrue(*it);
    }
    if (const auto it = aData.find("isTemporary"); it != aData.end()) {
        isTempAccount = IsTrue(*it);
    }
    // An offline dealer's session carries no tokens; it stands only while
    // the dealer is still listed.
    _proxy.isOfflineDealer = _loggedIn && idToken.empty() && refreshToken.empty() &&
                             _proxy.userType == WebApiProxy::USER_TYPE::TYPE_DEALER &&
                             IsOfflineDealerListed(emailAddress);
    AppLogger::Log("Setting OfflineDealer flag: {0}", _proxy.isOfflineDealer ? "True" : "False");
    // The proxy keeps its own copies for requests and profile links, so they are refreshed after
    // each merge.
    _proxy.SetUserId(userId);
    _proxy.SetLoginProfileUrl(profileUrl);
}

// Tells only that something is stored, not that it can be opened.
bool AccountSession::hasLoginData() const
{
    const UserProfileProxy* profile = Profile();
    return profile && profile->UserSettings && !profile->UserSettings->LoginData.empty();
}

// A stored session counts only with a token or a dealer who is still listed. If its access token
// has expired, the last check renews it, so this call may wait.
LoginState AccountSession::restoreLogin()
{
    if (!hasLoginData()) {
        return LoginState::INIT;
    }
    // Profile and settings are known to exist here because hasLoginData has just checked both.
    deserialize(Profile()->UserSettings->LoginData);
    const bool tokenless = idToken.empty() && refreshToken.empty();
    if (_loggedIn && tokenless && !_proxy.isOfflineDealer) {
        // Neither tokens nor a listed offline dealer: nothing stands behind it.
        AppLogger::Log("The stored session belongs to no listed offline dealer; it is not restored");
        // EndSession instead of logout: the stored data goes and the configurations stay, but no
        // logged-out notification is sent for a session that was never restored.
        EndSession(false);
        return LoginState::INIT;
    }
    return isLoggedIn(true) ? LoginState::LOGIN_SUCCESSFUL : LoginState::INIT;
}

// --- validity and renewal ----------------------------------------------------

bool AccountSession::IsRenewing() const
{
    std::lock_guard lock(_renewalMutex);
    return _renewal != nullptr;
}

// Answers whether a session exists, and renews its token only on request. With an expiry of
// 11:00:00, a call at 10:59:59 returns at once and one at 11:00:00 starts a renewal. Passing false
// never waits.
bool AccountSession::isLoggedIn(bool aRefreshAccessTokenIfExpired)
{
    if (!_loggedIn) {
        return false;
    }
    const TimePoint now = Now();
    if (now < accessTokenExpirationTime || !aRefreshAccessTokenIfExpired) {
        return true;
    }
    // An offline dealer's session has no refresh token and stays signed in through this branch.
    if (refreshToken.empty()) {
        AppLogger::Log("WebApiProxy.RequestTokens() No refresh token set");
        return true;
    }
    AppLogger::Log("Access token expired - now = {0} > accessTokenExpirationTime = {1}", FormatTime(now),
                   FormatTime(accessTokenExpirationTime));
    std::shared_ptr<Renewal> renewal;
    {
        std::lock_guard lock(_renewalMutex);
        // One renewal at a time: a second caller finds the pointer set and waits for the same
        // answer, since a provider may accept a refresh token only once.
        if (!_renewal) {
            _renewal = std::make_shared<Renewal>();
            OidcOptions options;
            options.Authority = GetSalesforceApiUrl();
            options.ClientId = GetClientId();
            options.Scope = DEFAULT_SCOPE;
            options.Timeout = _requestTimeout;
            MainThreadQueue::Install();
            AppLogger::Log("WebApiProxy.RequestTokens()");
            // Options and token are copied into the thread, so it reads no session fields while
            // the main thread may be changing them.
            _renewalThreads.emplace_back(
                [this, alive = std::weak_ptr<bool>(_alive), renewal = _renewal, options, token = refreshToken] {
                    OAuth::OAuthClient client(options);
                    client.SetFeedback([renewal](const std::string&, const std::any& aPayload) {
                        std::lock_guard lock(renewal->mutex);
                        if (const auto* result = std::any_cast<OAuth::AuthorizationResultVO>(&aPayload)) {
                            renewal->result = *result;
                        }
                        // Set even when the payload is no result, so that waiters are released in
                        // either case.
                        renewal->done = true;
                        renewal->changed.notify_all();
                    });
                    client.RenewTokens(token);
                    // A late result is applied on the main thread.
                    MainThreadQueue::Post([this, alive, renewal] {
                        if (alive.lock()) {
                            ApplyRenewal(renewal);
                        }
                    });
                });
        }
        renewal = _renewal;
    }
    {
        // _renewalMutex is already released here, so IsRenewing and EndSession do not block during
        // the wait. The predicate covers spurious wake-ups, and the time limit lets the caller go
        // on while the request still runs.
        std::unique_lock lock(renewal->mutex);
        renewal->changed.wait_for(lock, RENEWAL_WAIT, [&renewal] { return renewal->done; });
    }
    // Only the main thread changes the session. It applies the result directly because the queued
    // task cannot run while this call holds that thread; on other threads the task does it later.
    if (Engine::Player::IsMainThread()) {
        ApplyRenewal(renewal);
    }
    // Still true after a timeout or a missing answer; false once a refusal has been applied.
    return _loggedIn;
}

// Can be called twice for the same renewal, by the waiting caller and by the queued task. The
// settled flag lets only the first call with a finished result act.
void AccountSession::ApplyRenewal(const std::shared_ptr<Renewal>& aRenewal)
{
    OAuth::AuthorizationResultVO result;
    {
        std::lock_guard lock(aRenewal->mutex);
        if (!aRenewal->done || aRenewal->settled) {
            return;
        }
        aRenewal->settled = true;
        result = aRenewal->result;
    }
    {
        std::lock_guard lock(_renewalMutex);
        // The pointer is null after EndSession, or names a newer renewal. In both cases the old
        // tokens must not be applied.
        if (_renewal != aRenewal) {
            return; // the session ended while it ran
        }
        // Cleared before the result is used, so the next expiry can start a new renewal. The lock
        // has to end with this block, because logout below leads to EndSession, which takes the
        // same mutex.
        _renewal.reset();
    }
    if (result.result == OAuth::AuthorizationResult::LOGGED_IN) {
        ApplySignIn(result);
        return;
    }
    // The expiry time stays in the past, which is what makes the next isLoggedIn(true) start
    // another renewal.
    if (result.transportFailure) {
        // No answer is no refusal: the session stays, the next check tries again.
        AppLogger::Log("The token renewal got no answer; the session is kept");
        return;
    }
    AppLogger::Log("OAuth Exception: the refresh token was refused");
    // The configurations stay: they may hold changes not uploaded yet.
    if (_loggedIn) {
        // Listeners get LOGIN_SUCCESSFUL_LOGGED_OUT from logout first and then LOGIN_UNSUCCESSFUL,
        // which tells a refused renewal from a sign-out by the user.
        logout(false);
        Notify(LoginState::LOGIN_UNSUCCESSFUL);
    }
}

// --- sign-out --------------------------------------------------------------

LoginState AccountSession::logout(bool aDeleteConfigs)
{
    AppLogger::Log("## Log out: {0}", _loggedIn ? "True" : "False");
    if (!_loggedIn) {
        return LoginState::INIT;
    }
    // The session is cleared before the notifications, so listeners see the signed-out state. A
    // second logout returns INIT above and sends nothing.
    EndSession(aDeleteConfigs);
    NotifyUserType();
    Notify(LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT);
    return LoginState::LOGIN_SUCCESSFUL_LOGGED_OUT;
}

// Does the work of signing out without telling anyone; logout adds the notifications.
void AccountSession::EndSession(bool aDeleteConfigs)
{
    {
        // A renewal still under way no longer belongs to a session.
        std::lock_guard lock(_renewalMutex);
        _renewal.reset();
    }
    if (UserProfileProxy* profile = Profile()) {
        if (aDeleteConfigs) {
            // Relies on the segments being numbered from 0 without gaps and on NONE being the
            // last; a segment placed after it would keep its configurations.
            for (int value = 0; value < static_cast<int>(Segments::NONE); ++value) {
                const auto segment = static_cast<Segments>(value);
                // The loop runs over its own list, since DeleteConfiguration changes the profile's
                // configurations meanwhile.
                const UserProfileProxy::ConfigList configs = profile->GetLocalConfigs(segment);
                for (const auto& config : configs) {
                    profile->DeleteConfiguration(config->index, segment, true);
                }
            }
            AppLogger::Log("Garage list is empty now");
        }
        if (profile->UserSettings) {
            profile->UserSettings->LoginData.clear();
            profile->SaveSettings();
        }
    }
    // Runs even without a profile, so the session in memory ends in any case.
    ClearFields();
}

// Resets the account's fields and the proxy's copies together, so the two do not disagree. The
// digests in storedEmail and storedPassword are not among them.
void AccountSession::ClearFields()
{
    for (std::string* field : {&idToken, &accessToken, &refreshToken, &tokenType, &userId, &prefix, &firstName,
                               &lastName, &emailAddress, &city, &country, &dealerName, &dealerVicinityId}) {
        field->clear();
    }
    culture.reset();
    profileImageUrl.reset();
    profileUrl.reset();
    _loggedIn = false;
    _proxy.isOfflineDealer = false;
    inStoreOptions = false;
    isTempAccount = false;
    // Equal times leave no validity over; isLoggedIn looks at _loggedIn first, so they start no
    // renewal.
    loggedInTime = accessTokenExpirationTime = Now();
    _proxy.userType = WebApiProxy::USER_TYPE::TYPE_USER;
    _proxy.SetUserId("");
    _proxy.SetLoginProfileUrl(std::nullopt);
}

// --- readers and offline dealers ---------------------------------------------

bool AccountSession::IsOfflineDealer() const
{
    return _proxy.isOfflineDealer;
}

// The city is preferred as the more precise place, with the country as the fallback.
std::optional<std::string> AccountSession::getLocation() const
{
    if (!city.empty()) {
        return city;
    }
    if (!country.empty()) {
        return country;
    }
    return std::nullopt;
}

std::optional<std::string> AccountSession::getProfileImageUrl() const
{
    // An empty address is reported like a missing one, so callers need to test only the optional.
    if (!profileImageUrl || profileImageUrl->empty()) {
        return std::nullopt;
    }
    return profileImageUrl;
}

// Gives out digests, not what was typed: an MD5 of the email and a salted hash of the password.
void AccountSession::GetStoredCredentials(std::string& aEmail, std::string& aPassword) const
{
    aEmail = storedEmail;
    aPassword = storedPassword;
}

// Compares with the digest from the last typed password that serialize has processed.
bool AccountSession::CheckInStorePassword(const std::string& aPassword) const
{
    return AuthCrypto::CheckPasswordHash(storedPassword, aPassword);
}

// Returns a pointer into the proxy's list, valid only while that list is unchanged, or null when
// no entry matches. The email must match exactly, including case.
const WebApiProxy::OfflineDealerVO* AccountSession::GetOfflineDealer(const std::string& aEmail,
                                                                     const std::string& aPassword) const
{
    for (const auto& dealer : _proxy.GetOfflineDealers()) {
        if (dealer.emailAddress == aEmail &&
            OfflineDealerCredentials::CheckPassword(
                Json{{"emailAddress", dealer.emailAddress},
                     {OfflineDealerCredentials::PASSWORD_HASH_KEY, dealer.passwordHash}},
                aPassword)) {
            return &dealer;
        }
    }
    return nullptr;
}

// Needs no password, as it only confirms that the dealer of an already accepted session is still
// in the list.
bool AccountSession::IsOfflineDealerListed(const std::string& aEmail) const
{
    // Without this, a session lacking an email could match a list entry that has none either.
    if (aEmail.empty()) {
        return false;
    }
    for (const auto& dealer : _proxy.GetOfflineDealers()) {
        if (dealer.emailAddress == aEmail) {
            return true;
        }
    }
    return false;
}

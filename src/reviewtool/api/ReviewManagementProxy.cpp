/*
 * Talks to the review service over HTTP and holds the signed-in user, the current session and
 * item, and the review clock. Request methods build their JSON and pass it to Send, which checks
 * the address, adds the token and keeps the request until it completes. The reply returns as a
 * small map that Classify turns into an outcome and ReadSuccess into a typed envelope, announcing
 * failures on the way. The callbacks then update the shared state and send the notifications.
 * Session and item requests are not sent without a signed-in user.
 */
#include "src/reviewtool/api/ReviewManagementProxy.h"

#include "src/core/ApplicationFacade.h"
#include "src/reviewtool/BikeloftReviewToolBehaviour.h"
#include "src/reviewtool/api/StoredLogin.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/records/ReviewJson.h"
#include "src/reviewtool/records/SessionStatus.h"
#include "src/reviewtool/records/UserRole.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/text/Ascii.h"
#include "platform/text/Hex.h"
#include "platform/text/Percent.h"

#include <charconv>
#include <cmath>
#include <random>

namespace {

using Reply = ReviewManagementProxy::ReplyMap;

// A reply map holds ResponseCode plus either Result, when an HTTP answer arrived, or Error, when
// none did. Classify tells the two apart by the presence of Error.
constexpr const char* KEY_RESPONSE_CODE = "ResponseCode";
constexpr const char* KEY_RESULT = "Result";
constexpr const char* KEY_ERROR = "Error";
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* NOT_JSON = "The review service's reply is not JSON";

std::string StatusName(long aCode)
{
    switch (aCode) {
    case 200:
        return "OK";
    case 400:
        return "BadRequest";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "NotFound";
    case 500:
        return "InternalServerError";
    case 502:
        return "BadGateway";
    case 503:
        return "ServiceUnavailable";
    default:
        // A code without a name comes back as its digits, so 418 gives "418".
        return std::to_string(aCode);
    }
}

std::string FailureName(Net::WebRequestResult aResult)
{
    switch (aResult) {
    case Net::WebRequestResult::TimedOut:
        // Classify compares with this exact text to tell a time-out from an unreachable service,
        // so both places must change together.
        return "Timeout";
    case Net::WebRequestResult::Aborted:
        return "RequestCanceled";
    default:
        return "ConnectFailure";
    }
}

// Shaped like a network failure, so Classify reports Unreachable and a sign-in to a refused
// address ends as NO_INTERNET_CONNECTION.
Reply Refused()
{
    return {{KEY_RESPONSE_CODE, "InsecureAddress"},
            {KEY_ERROR, "The review service address must use https (http only on 127.0.0.1); nothing was sent"}};
}

} // namespace

ReviewManagementProxy::ReviewManagementProxy()
    : Mvc::Proxy(NAME), API_URL(ReviewToolSettings::DEFAULT_API_URL),
      _reviewStartTime(std::chrono::system_clock::now()), _requestTimeout(ReviewToolSettings().RequestTimeout),
      _postTimeout(ReviewToolSettings().PostTimeout)
{}

ReviewManagementProxy::~ReviewManagementProxy() = default;

void ReviewManagementProxy::OnRegister()
{
    // If the facade is missing or of another type, GetSettingsOf receives null and answers with
    // the defaults.
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    const ReviewToolSettings& settings =
        BikeloftReviewToolBehaviour::GetSettingsOf(facade ? facade->GetAppBehavior() : nullptr);
    API_URL = settings.ApiUrl;
    SetTimeouts(settings.RequestTimeout, settings.PostTimeout);
}

void ReviewManagementProxy::SetTimeouts(std::chrono::milliseconds aRequest, std::chrono::milliseconds aPost)
{
    _requestTimeout = aRequest;
    _postTimeout = aPost;
}

// Accepts https to any host, but plain http only to the local machine, because passwords and
// access tokens travel in these requests. Lower-casing first makes the test independent of the
// case of the address.
bool ReviewManagementProxy::IsAllowedAddress(const std::string& aUrl)
{
    const std::string lower = Text::ToLowerAscii(aUrl);
    // The prefix is 8 characters long, so the bare scheme without a host is turned down.
    if (lower.rfind("https://", 0) == 0)
        return lower.size() > 8;
    if (lower.rfind("http://", 0) != 0)
        return false;
    const std::string rest = lower.substr(7);
    // Cuts at the first path, query or fragment mark: "host:3001/api" leaves "host:3001", and the
    // port is removed below.
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    // With user information in front, the text before the first colon need not be the host, so the
    // comparison below would look at the wrong part.
    if (authority.find('@') != std::string::npos)
        return false;
    const std::string host = authority.substr(0, authority.find(':'));
    // Compared as text, without any name lookup, so "localhost" is refused as well.
    return host == "127.0.0.1";
}

bool ReviewManagementProxy::IsSignedIn() const
{
    // A user whose token is empty counts as signed out.
    return _user && !_user->access_token.empty();
}

bool ReviewManagementProxy::IsUserExternal() const
{
    return _user && _user->HasRole(UserRole::REVIEWER);
}

void ReviewManagementProxy::AnnounceApiError(const std::string& aMessage)
{
    SendNotification(BikeloftReviewToolNotes::REVIEW_MANAGER_APIERROR, aMessage);
}

// Sorts a reply in three steps: no HTTP answer, an answer without a readable envelope, and an
// envelope, whose own status decides. A status of "200" in the envelope therefore gives Done even
// if the HTTP code was 500.
ReviewManagementProxy::RequestResult ReviewManagementProxy::Classify(const ReplyMap& aReply)
{
    using Outcome = RequestResult::Outcome;
    const auto code = aReply.find(KEY_RESPONSE_CODE);
    const std::string codeText = code == aReply.end() ? std::string() : code->second;
    if (auto error = aReply.find(KEY_ERROR); error != aReply.end())
        return {codeText == "Timeout" ? Outcome::TimedOut : Outcome::Unreachable, error->second};
    long httpCode = 0;
    // Text without leading digits leaves httpCode at 0, which passes none of the error tests
    // below.
    std::from_chars(codeText.data(), codeText.data() + codeText.size(), httpCode);
    const auto result = aReply.find(KEY_RESULT);
    // Read as APIResultVO whatever the request was, because just the status and the message matter
    // here. ReadSuccess reads the text again as the type its caller wants.
    const auto envelope =
        ReviewJson::ReadEnvelope<APIResultVO>(result == aReply.end() ? std::string() : result->second);
    if (!envelope) {
        // With an unreadable body the HTTP code is all there is: 403 gives Refused with
        // "Forbidden", 502 gives ServiceFailed with "BadGateway", and 200 falls through to the
        // not-JSON message.
        if (httpCode >= 400)
            return {httpCode == 401 || httpCode == 403 ? Outcome::Refused : Outcome::ServiceFailed,
                    StatusName(httpCode)};
        return {Outcome::ServiceFailed, NOT_JSON};
    }
    if (envelope->status == "200")
        return {Outcome::Done, std::string()};
    const std::string message = envelope->result ? envelope->result->message : std::string();
    // A refusal can show in the envelope or in the HTTP code, and either one is enough.
    const bool refused = envelope->status == "401" || envelope->status == "403" || httpCode == 401 || httpCode == 403;
    return {refused ? Outcome::Refused : Outcome::ServiceFailed,
            message.empty() ? "The review service answered status " + envelope->status : message};
}

// Gives an envelope only when the request succeeded, and announces a failure itself, so callers
// need not announce it again. A caller that has to tell failures apart passes aResult, which is
// filled in on success too.
template <class R>
std::optional<APIResponseVO<R>> ReviewManagementProxy::ReadSuccess(const ReplyMap& aReply, RequestResult* aResult)
{
    RequestResult outcome = Classify(aReply);
    std::optional<APIResponseVO<R>> envelope;
    if (outcome.Ok()) {
        envelope = ReviewJson::ReadEnvelope<R>(aReply.at(KEY_RESULT));
        // Text that Classify could read may still not read as R; the success then becomes a
        // service failure.
        if (!envelope)
            outcome = {RequestResult::Outcome::ServiceFailed, NOT_JSON};
    }
    if (!outcome.Ok())
        AnnounceApiError(outcome.message);
    if (aResult)
        *aResult = outcome;
    return outcome.Ok() ? envelope : std::nullopt;
}

// --- Transports ---------------------------------------------------------------

void ReviewManagementProxy::Send(const std::string& aMethod, const std::string& aUrl, const std::string& aBody,
                                 std::chrono::milliseconds aTimeout, ReplyCallback aCallback)
{
    // A refused address is answered inside this call, whereas a sent request is answered from its
    // completion callback. Callers must therefore set their flags and states before calling, or
    // they would overwrite what the callback has just set.
    if (!IsAllowedAddress(aUrl)) {
        aCallback(Refused());
        return;
    }
    auto request = aMethod == "POST" ? Net::WebRequest::Post(aUrl, aBody, JSON_TYPE) : Net::WebRequest::Get(aUrl);
    // Added whenever a user is set, so a login request made while one is still known carries the
    // old token.
    if (_user)
        request->SetRequestHeader("Authorization", "Bearer " + _user->access_token);
    request->SetTimeout(aTimeout);
    // The connect limit may not exceed the whole time-out; the minimum lowers it when needed and
    // never raises it.
    request->SetConnectTimeout(std::min(aTimeout, request->GetConnectTimeout()));
    const std::uint64_t id = ++_nextRequest;
    // The proxy owns the request, so the callback never runs once the proxy is gone.
    request->SetOnComplete([this, id, callback = std::move(aCallback)](Net::WebRequest& aDone) {
        // Everything needed from aDone is copied into the reply first, because the request leaves
        // _requests before the callback runs.
        ReplyMap reply;
        if (aDone.IsNetworkError())
            reply = {{KEY_RESPONSE_CODE, FailureName(aDone.GetResult())}, {KEY_ERROR, aDone.GetError()}};
        else
            reply = {{KEY_RESPONSE_CODE, std::to_string(aDone.GetResponseCode())}, {KEY_RESULT, aDone.GetText()}};
        // The hand-back lets a callback destroy its request; this one is done.
        _requests.erase(id);
        callback(reply);
    });
    request->SendWebRequest();
    _requests.emplace(id, std::move(request));
}

void ReviewManagementProxy::ExecuteHTTPPostRequest(const std::string& aUrl, const std::string& aBody,
                                                   ReplyCallback aCallback)
{
    Send("POST", aUrl, aBody, _requestTimeout, std::move(aCallback));
}

void ReviewManagementProxy::ExecuteHTTPGetRequest(const std::string& aUrl, ReplyCallback aCallback)
{
    Send("GET", aUrl, std::string(), _requestTimeout, std::move(aCallback));
}

void ReviewManagementProxy::ExecutePostRequest(const std::string& aUrl, const std::string& aBody,
                                               ReplyCallback aCallback)
{
    AppLogger::LogWarning("ExecutePostRequest Start");
    // Differs from ExecuteHTTPPostRequest in its time-out: 30 seconds by default instead of 15.
    Send("POST", aUrl, aBody, _postTimeout, std::move(aCallback));
}

// --- Requests -----------------------------------------------------------------

void ReviewManagementProxy::SignIn(const std::string& aEmail, const std::string& aPassword)
{
    using ReviewTool::LoginState;
    if (aEmail.empty()) {
        SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_VALIDATION_EMPTY_EMAIL);
        return;
    }
    if (aPassword.empty()) {
        SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD);
        return;
    }
    // A second attempt during a running sign-in is dropped without a notification. The empty-field
    // checks come earlier, so they still answer in that time.
    if (_signingIn)
        return;
    _signingIn = true;
    SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS);
    const std::string body = ReviewJson::ToJson(APIRequestLogin{aEmail, aPassword}).dump();
    ExecuteHTTPPostRequest(API_URL + "login", body, [this](const ReplyMap& aReply) {
        // Cleared before any notification goes out, so a listener can start the next sign-in
        // straight away.
        _signingIn = false;
        using Outcome = RequestResult::Outcome;
        RequestResult outcome;
        const auto envelope = ReadSuccess<LoginResultVO>(aReply, &outcome);
        if (envelope && envelope->result && envelope->result->user) {
            // Set before the notifications, so their listeners already find the new user in the
            // proxy.
            _user = envelope->result->user;
            StoreLogin(*_user);
            SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_SUCCESSFUL);
            SendNotification(BikeloftReviewToolNotes::USER_CHANGED, _user);
            return;
        }
        // Stands for ServiceFailed, which has no branch of its own below.
        LoginState state = LoginState::LOGIN_SERVICE_ERROR;
        if (envelope) {
            // "200" without a user: the service did not take the pair.
            AnnounceApiError(envelope->result ? envelope->result->message : std::string());
            state = LoginState::LOGIN_UNSUCCESSFUL;
        } else if (outcome.outcome == Outcome::Refused) {
            state = LoginState::LOGIN_UNSUCCESSFUL;
        } else if (outcome.outcome == Outcome::Unreachable) {
            state = LoginState::NO_INTERNET_CONNECTION;
        } else if (outcome.outcome == Outcome::TimedOut) {
            state = LoginState::LOGIN_TIMEOUT;
        }
        SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, state);
    });
}

// Writes the keys that CheckLoginStatus reads back, so the names must match on both sides. The
// roles A and B are joined to "A,B" and split at the commas there, which means a role name must
// not contain one.
void ReviewManagementProxy::StoreLogin(const UserVO& aUser)
{
    std::string roles;
    for (const std::string& role : aUser.role)
        roles += (roles.empty() ? "" : ",") + role;
    nlohmann::json record = {{"ID", aUser._id},
                             {"Fullname", aUser.fullName},
                             {"Email", aUser.email},
                             {"Role", roles},
                             {"AccessToken", aUser.access_token}};
    StoredLogin().Write(record);
}

// Posts to the same login address as SignIn, with the token as the body instead of the email and
// password. An empty token is answered with false at once and nothing is sent.
void ReviewManagementProxy::ValidateAccessToken(const std::string& aAccessToken, std::function<void(bool)> aDone)
{
    if (aAccessToken.empty()) {
        if (aDone)
            aDone(false);
        return;
    }
    const std::string body = ReviewJson::ToJson(APIRequestAccessToken{aAccessToken}).dump();
    ExecuteHTTPPostRequest(API_URL + "login", body, [this, done = std::move(aDone)](const ReplyMap& aReply) {
        if (auto result = aReply.find(KEY_RESULT); result != aReply.end()) {
            // The reply holds only the validity flag and the message.
            Engine::Log::Info("ValidateAccessToken " + result->second);
        }
        const auto envelope = ReadSuccess<AccessTokenVO>(aReply);
        // A failed request, a missing result and a cleared flag all become false. The caller
        // cannot tell a rejected token from an unreachable service; that difference shows only in
        // the announced error.
        const bool valid = envelope && envelope->result && envelope->result->isAccessTokenValid;
        if (done)
            done(valid);
    });
}

void ReviewManagementProxy::FetchSessions(SessionsCallback aDone)
{
    // Answers at once with a default result and no sessions, and announces no error.
    if (!IsSignedIn()) {
        if (aDone)
            aDone(RequestResult{}, {});
        return;
    }
    ExecuteHTTPGetRequest(API_URL + "sessions", [this, done = std::move(aDone)](const ReplyMap& aReply) {
        RequestResult outcome;
        const auto envelope = ReadSuccess<SessionsListVO>(aReply, &outcome);
        // Stays empty both after a failure and when the service sends no list; the outcome passed
        // along tells the two apart.
        std::vector<std::shared_ptr<Session>> sessions;
        if (envelope && envelope->result && envelope->result->sessions)
            sessions = *envelope->result->sessions;
        if (done)
            done(outcome, sessions);
    });
}

void ReviewManagementProxy::SetSessionFinished(const std::shared_ptr<Session>& aSession)
{
    // One finish request runs at a time: until it is answered, further calls are ignored,
    // whichever session they name.
    if (!IsSignedIn() || !aSession || _finishing)
        return;
    _finishing = true;
    // The id is the service's: one path segment, whatever it holds.
    const std::string url =
        API_URL + "session/finish/" + Text::PercentEncode(aSession->_id, Text::PercentKeep::Unreserved);
    ExecuteHTTPGetRequest(url, [this](const ReplyMap& aReply) {
        // Cleared before the notification, so a listener to SESSION_FINISH_FAILED can try again
        // immediately.
        _finishing = false;
        RequestResult outcome;
        if (ReadSuccess<APIResultVO>(aReply, &outcome))
            SendNotification(BikeloftReviewToolNotes::SESSION_FINISHED);
        else
            SendNotification(BikeloftReviewToolNotes::SESSION_FINISH_FAILED, outcome.message);
    });
}

void ReviewManagementProxy::UpdateSessionItemStatus(const std::shared_ptr<SessionItemStatusVO>& aStatus)
{
    if (!IsSignedIn() || !aStatus)
        return;
    APIRequestSessionItemStatusCreate request;
    request.siid = aStatus->siid;
    request.status = aStatus->status;
    request.comment = aStatus->comment;
    if (aStatus->data)
        request.data = *aStatus->data;
    // Must come before the post: a refused address runs the callback inside the call, and its
    // Failed would otherwise be overwritten with Posting.
    aStatus->postState = SessionItemStatusVO::PostState::Posting;
    ExecutePostRequest(API_URL + "sessionitemstatus/create", ReviewJson::ToJson(request).dump(),
                       [this, aStatus](const ReplyMap& aReply) {
                           // The callback shares ownership of aStatus, so the verdict lives until
                           // the answer arrives, and the session's copy of the pointer sees the
                           // new state.
                           if (ReadSuccess<APIResultVO>(aReply)) {
                               aStatus->postState = SessionItemStatusVO::PostState::Stored;
                               SendNotification(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_UPDATED, aStatus);
                           } else {
                               aStatus->postState = SessionItemStatusVO::PostState::Failed;
                               SendNotification(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_POST_FAILED, aStatus);
                           }
                       });
}

double ReviewManagementProxy::RoundReviewSeconds(double aSeconds)
{
    // In the default rounding mode halves go to the even number: 0.5 gives 0, 1.5 gives 2 and 2.5
    // gives 2.
    return std::nearbyint(aSeconds);
}

void ReviewManagementProxy::UpdateSessionItem(const std::shared_ptr<SessionItem>& aItem)
{
    AppLogger::LogWarning("UpdateSessionItem - Called");
    if (!IsSignedIn() || !aItem)
        return;
    // Measures from _reviewStartTime but does not move it. The caller has to do that afterwards,
    // as StoreCurrentItemReviewTime does, or the next call counts the same seconds again.
    const double elapsed = std::chrono::duration<double>(Now() - _reviewStartTime).count();
    // The total is raised before the post and stays raised if the post fails. With 10 seconds
    // stored and 4.6 elapsed it becomes 15, and the request carries that total, not the increase.
    aItem->reviewTime += RoundReviewSeconds(elapsed);
    APIRequestSessionItemEdit request;
    request._id = aItem->_id;
    request.title = aItem->title;
    request.description = aItem->description;
    request.reviewTime = aItem->reviewTime;
    request.data = aItem->data;
    ExecutePostRequest(API_URL + "sessionitem/edit", ReviewJson::ToJson(request).dump(),
                       // Success needs nothing further.
                       [this](const ReplyMap& aReply) { ReadSuccess<APIResultVO>(aReply); });
}

// Draws two 64-bit numbers, takes 16 hex digits from each, lowest four bits first, and groups the
// 32 digits as 8-4-4-4-12. All digits are random, with no fixed version or variant digits.
std::string ReviewManagementProxy::NewGuid()
{
    // One generator per thread, seeded on that thread's first call, so no lock is needed.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::string hex;
    for (int i = 0; i < 2; ++i) {
        std::uint64_t value = generator();
        for (int digit = 0; digit < 16; ++digit, value >>= 4)
            hex += Text::HexDigit(static_cast<unsigned>(value & 15));
    }
    hex = Text::ToLowerAscii(hex);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

void ReviewManagementProxy::SaveSessionItemStatus(const std::string& aStatus,
                                                  const std::optional<SessionItemStatusFileVO>& aFile)
{
    if (!_currentSessionItem)
        return;
    auto data = std::make_shared<SessionItemStatusDataVO>();
    // Creates the list even when no file is given, so such a verdict carries an empty list instead
    // of none.
    data->files.emplace();
    if (aFile)
        data->files->push_back(*aFile);
    auto status =
        std::make_shared<SessionItemStatusVO>(NewGuid(), _currentSessionItem->_id, std::string(), data, aStatus);
    status->creator = _user;
    // Nothing is sent from here. UpdateSessionItemStatus later moves the verdict to Posting and
    // then to Stored or Failed.
    status->postState = SessionItemStatusVO::PostState::Local;
    // Appended before the notification, so listeners already find it as the item's newest verdict.
    _currentSessionItem->status.push_back(status);
    SendNotification(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_CREATED, status);
}

// --- Current session ----------------------------------------------------------

void ReviewManagementProxy::SetCurrentSession(const std::shared_ptr<Session>& aSession)
{
    // The current item is left as it is, so it may still belong to the previous session until
    // SetCurrentSessionItem is called.
    if (aSession != _currentSession)
        _currentSession = aSession;
}

void ReviewManagementProxy::SetCurrentSessionItem(const std::shared_ptr<SessionItem>& aItem)
{
    AppLogger::LogWarning("Set Current session item.");
    // The clock is not touched. Time spent on the old item has to be stored with
    // StoreCurrentItemReviewTime before the switch, or it is added to the new one.
    if (aItem != _currentSessionItem)
        _currentSessionItem = aItem;
}

void ReviewManagementProxy::StoreCurrentItemReviewTime()
{
    const ReviewTime now = Now();
    const double elapsed = std::chrono::duration<double>(now - _reviewStartTime).count();
    // The rounded value is tested, so a very short stay causes no post: 0.4 seconds rounds to 0
    // and is skipped, 0.6 rounds to 1 and is stored.
    if (_reviewClockRunning && _currentSessionItem && RoundReviewSeconds(elapsed) > 0)
        UpdateSessionItem(_currentSessionItem);
    // Moves on even when nothing was stored, so skipped time is not carried into the next
    // interval.
    _reviewStartTime = now;
}

void ReviewManagementProxy::StartReviewClock()
{
    _reviewStartTime = Now();
    // Until this is set, StoreCurrentItemReviewTime stores nothing, so the time since the proxy
    // was created is not charged to an item.
    _reviewClockRunning = true;
}

void ReviewManagementProxy::SetReviewStartTime(ReviewTime aTime)
{
    if (aTime != _reviewStartTime)
        _reviewStartTime = aTime;
}

// Counts from 1 and uses 0 for "none": the third item gives 3. Items are matched by id, so another
// object for the same item is found too.
int ReviewManagementProxy::GetCurrentSessionItemIndex() const
{
    if (!_currentSession || !_currentSessionItem)
        return 0;
    const auto& items = _currentSession->sessionItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->_id == _currentSessionItem->_id)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int ReviewManagementProxy::GetCurrentSessionTotalItems() const
{
    // Without a current item the total is 0 even if the session has items.
    return _currentSession && _currentSessionItem ? static_cast<int>(_currentSession->sessionItems.size()) : 0;
}

std::shared_ptr<SessionItemDataVO> ReviewManagementProxy::GetCurrentSessionItemData() const
{
    return _currentSessionItem ? _currentSessionItem->data : nullptr;
}

// Counts from 0, unlike GetCurrentSessionItemIndex: for the third item that method gives 3, but it
// is fetched here with 2. An index out of range gives null.
std::shared_ptr<SessionItem> ReviewManagementProxy::GetCurrentSessionItemByIndex(int aIndex) const
{
    if (!_currentSession || aIndex < 0 || aIndex >= static_cast<int>(_currentSession->sessionItems.size()))
        return nullptr;
    return _currentSession->sessionItems[static_cast<std::size_t>(aIndex)];
}

bool ReviewManagementProxy::GetCurrentSessionFinished() const
{
    // An empty session is not finished; without this test the comparison at the end would be 0
    // against 0 and give true.
    if (!_currentSession || _currentSession->sessionItems.empty())
        return false;
    std::size_t finals = 0;
    for (const auto& item : _currentSession->sessionItems) {
        // A verdict the service could not store does not count.
        const bool unsaved = item && !item->status.empty() && item->status.back() &&
                             item->status.back()->postState == SessionItemStatusVO::PostState::Failed;
        // A null item is not counted here but is part of the session's size, so it keeps the
        // session unfinished.
        if (item && !unsaved && SessionStatus::IsFinal(item->GetCurrentStatus()))
            ++finals;
    }
    // With three final verdicts of which the last failed to post, this compares 2 with 3 and gives
    // false.
    return finals == _currentSession->sessionItems.size();
}

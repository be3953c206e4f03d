#include "src/reviewtool/api/ReviewManagementProxy.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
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

#include <cmath>
#include <random>

namespace {

using Reply = ReviewManagementProxy::ReplyMap;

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
        return std::to_string(aCode);
    }
}

std::string FailureName(Net::WebRequestResult aResult)
{
    switch (aResult) {
    case Net::WebRequestResult::TimedOut:
        return "Timeout";
    case Net::WebRequestResult::Aborted:
        return "RequestCanceled";
    default:
        return "ConnectFailure";
    }
}

Reply Refused()
{
    return {{KEY_RESPONSE_CODE, "InsecureAddress"},
            {KEY_ERROR, "The review service address must use https (http only on 127.0.0.1); nothing was sent"}};
}

} // namespace

ReviewManagementProxy::ReviewManagementProxy()
    : Mvc::Proxy(NAME), API_URL(ReviewToolSettings::DEFAULT_API_URL),
      _reviewStartTime(std::chrono::system_clock::now()), _blockingTimeout(ReviewToolSettings().BlockingTimeout),
      _postTimeout(ReviewToolSettings().PostTimeout)
{}

void ReviewManagementProxy::OnRegister()
{
    const ReviewToolSettings& settings = BikeloftReviewToolBehaviour::GetSettingsOf(GetBehaviour());
    API_URL = settings.ApiUrl;
    SetTimeouts(settings.BlockingTimeout, settings.PostTimeout);
}

void ReviewManagementProxy::SetTimeouts(std::chrono::milliseconds aBlocking, std::chrono::milliseconds aPost)
{
    _blockingTimeout = aBlocking;
    _postTimeout = aPost;
}

CoreBehaviour* ReviewManagementProxy::GetBehaviour() const
{
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    return facade ? facade->GetAppBehavior() : nullptr;
}

bool ReviewManagementProxy::IsAllowedAddress(const std::string& aUrl)
{
    const std::string lower = Text::ToLowerAscii(aUrl);
    if (lower.rfind("https://", 0) == 0)
        return lower.size() > 8;
    if (lower.rfind("http://", 0) != 0)
        return false;
    const std::string rest = lower.substr(7);
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string::npos)
        return false;
    const std::string host = authority.substr(0, authority.find(':'));
    return host == "127.0.0.1";
}

bool ReviewManagementProxy::IsSignedIn() const
{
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

template <class R>
std::optional<APIResponseVO<R>> ReviewManagementProxy::ReadSuccess(const ReplyMap& aReply)
{
    if (auto error = aReply.find(KEY_ERROR); error != aReply.end()) {
        AnnounceApiError(error->second);
        return std::nullopt;
    }
    auto envelope = ReviewJson::ReadEnvelope<R>(aReply.at(KEY_RESULT));
    if (!envelope) {
        AnnounceApiError(NOT_JSON);
        return std::nullopt;
    }
    if (envelope->status != "200") {
        AnnounceApiError(envelope->result ? envelope->result->message : std::string());
        return std::nullopt;
    }
    return envelope;
}

// --- Transports ---------------------------------------------------------------

void ReviewManagementProxy::Blocking(const std::string& aMethod, const std::string& aUrl, const std::string& aBody,
                                     const ReplyCallback& aCallback)
{
    if (!IsAllowedAddress(aUrl)) {
        aCallback(Refused());
        return;
    }
    auto request = aMethod == "POST" ? Net::WebRequest::Post(aUrl, aBody, JSON_TYPE) : Net::WebRequest::Get(aUrl);
    if (_user)
        request->SetRequestHeader("Authorization", "Bearer " + _user->access_token);
    request->SetTimeout(_blockingTimeout);
    request->SetConnectTimeout(std::min(_blockingTimeout, request->GetConnectTimeout()));
    request->SendBlocking();
    if (request->IsNetworkError()) {
        aCallback({{KEY_RESPONSE_CODE, FailureName(request->GetResult())}, {KEY_ERROR, request->GetError()}});
        return;
    }
    const long code = request->GetResponseCode();
    if (code == 200)
        aCallback({{KEY_RESPONSE_CODE, StatusName(code)}, {KEY_RESULT, request->GetText()}});
    else
        aCallback({{KEY_RESPONSE_CODE, StatusName(code)}, {KEY_ERROR, StatusName(code)}});
}

void ReviewManagementProxy::ExecuteHTTPPostRequest(const std::string& aUrl, const std::string& aBody,
                                                   const ReplyCallback& aCallback)
{
    Blocking("POST", aUrl, aBody, aCallback);
}

void ReviewManagementProxy::ExecuteHTTPGetRequest(const std::string& aUrl, const ReplyCallback& aCallback)
{
    Blocking("GET", aUrl, std::string(), aCallback);
}

void ReviewManagementProxy::ExecutePostRequest(const std::string& aUrl, const std::string& aBody,
                                               ReplyCallback aCallback)
{
    AppLogger::LogWarning("ExecutePostRequest Start");
    if (!IsAllowedAddress(aUrl)) {
        aCallback(Refused());
        return;
    }
    CoreBehaviour* behaviour = GetBehaviour();
    if (!behaviour) {
        aCallback({{KEY_RESPONSE_CODE, "0"}, {KEY_ERROR, "no application behaviour to run the request"}});
        return;
    }
    ++_postsInFlight;
    behaviour->StartCoroutine(AwaitPost(weak_from_this(), aUrl, aBody, _user ? _user->access_token : std::string(),
                                        _postTimeout, std::move(aCallback)));
}

Engine::Routine ReviewManagementProxy::AwaitPost(std::weak_ptr<ReviewManagementProxy> aSelf, std::string aUrl,
                                                 std::string aBody, std::string aToken,
                                                 std::chrono::milliseconds aTimeout, ReplyCallback aCallback)
{
    auto request = Net::WebRequest::Post(aUrl, std::move(aBody), JSON_TYPE);
    if (!aToken.empty())
        request->SetRequestHeader("Authorization", "Bearer " + aToken);
    request->SetTimeout(aTimeout);
    request->SetConnectTimeout(std::min(aTimeout, request->GetConnectTimeout()));
    co_await request->SendWebRequest();
    auto self = aSelf.lock();
    if (!self)
        co_return;
    --self->_postsInFlight;
    const std::string code = std::to_string(request->GetResponseCode());
    if (request->IsNetworkError())
        aCallback({{KEY_RESPONSE_CODE, code}, {KEY_ERROR, request->GetError()}});
    else
        aCallback({{KEY_RESPONSE_CODE, code}, {KEY_RESULT, request->GetText()}});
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
    const std::string body = ReviewJson::ToJson(APIRequestLogin{aEmail, aPassword}).dump();
    ExecuteHTTPPostRequest(API_URL + "login", body, [this](const ReplyMap& aReply) {
        auto failed = [this](const std::string& aMessage) {
            AnnounceApiError(aMessage);
            SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_UNSUCCESSFUL);
        };
        if (auto error = aReply.find(KEY_ERROR); error != aReply.end()) {
            failed(error->second);
            return;
        }
        const auto envelope = ReviewJson::ReadEnvelope<LoginResultVO>(aReply.at(KEY_RESULT));
        if (!envelope) {
            failed(NOT_JSON);
            return;
        }
        if (envelope->status == "200" && !envelope->result)
            return;
        if (envelope->status == "200" && envelope->result->user) {
            _user = envelope->result->user;
            StoreLogin(*_user);
            SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_SUCCESSFUL);
            SendNotification(BikeloftReviewToolNotes::USER_CHANGED, _user);
            return;
        }
        failed(envelope->result ? envelope->result->message : std::string());
    });
}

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

bool ReviewManagementProxy::ValidateAccessToken(const std::string& aAccessToken)
{
    if (aAccessToken.empty())
        return false;
    bool valid = false;
    const std::string body = ReviewJson::ToJson(APIRequestAccessToken{aAccessToken}).dump();
    ExecuteHTTPPostRequest(API_URL + "login", body, [this, &valid](const ReplyMap& aReply) {
        if (auto error = aReply.find(KEY_ERROR); error != aReply.end()) {
            AnnounceApiError(error->second);
            return;
        }
        const std::string& text = aReply.at(KEY_RESULT);
        // The reply holds only the validity flag and the message.
        Engine::Log::Info("ValidateAccessToken " + text);
        const auto envelope = ReviewJson::ReadEnvelope<AccessTokenVO>(text);
        if (!envelope) {
            AnnounceApiError(NOT_JSON);
            return;
        }
        if (envelope->status != "200") {
            AnnounceApiError(envelope->result ? envelope->result->message : std::string());
            return;
        }
        valid = envelope->result && envelope->result->isAccessTokenValid;
    });
    return valid;
}

std::vector<std::shared_ptr<Session>> ReviewManagementProxy::GetSessions()
{
    std::vector<std::shared_ptr<Session>> sessions;
    if (!IsSignedIn())
        return sessions;
    ExecuteHTTPGetRequest(API_URL + "sessions", [this, &sessions](const ReplyMap& aReply) {
        const auto envelope = ReadSuccess<SessionsListVO>(aReply);
        if (!envelope || !envelope->result || !envelope->result->sessions)
            return;
        sessions = *envelope->result->sessions;
    });
    return sessions;
}

void ReviewManagementProxy::SetSessionFinished(const std::shared_ptr<Session>& aSession)
{
    if (!IsSignedIn() || !aSession)
        return;
    // The id is the service's: one path segment, whatever it holds.
    const std::string url =
        API_URL + "session/finish/" + Text::PercentEncode(aSession->_id, Text::PercentKeep::Unreserved);
    ExecuteHTTPGetRequest(url, [this](const ReplyMap& aReply) {
        if (ReadSuccess<APIResultVO>(aReply))
            SendNotification(BikeloftReviewToolNotes::SESSION_FINISHED);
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
    const std::weak_ptr<ReviewManagementProxy> self = weak_from_this();
    ExecutePostRequest(API_URL + "sessionitemstatus/create", ReviewJson::ToJson(request).dump(),
                       [self, aStatus](const ReplyMap& aReply) {
                           auto proxy = self.lock();
                           if (proxy && proxy->ReadSuccess<APIResultVO>(aReply))
                               proxy->SendNotification(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_UPDATED, aStatus);
                       });
}

double ReviewManagementProxy::RoundReviewSeconds(double aSeconds)
{
    return std::nearbyint(aSeconds);
}

void ReviewManagementProxy::UpdateSessionItem(const std::shared_ptr<SessionItem>& aItem)
{
    AppLogger::LogWarning("UpdateSessionItem - Called");
    if (!IsSignedIn() || !aItem)
        return;
    const double elapsed = std::chrono::duration<double>(Now() - _reviewStartTime).count();
    aItem->reviewTime += RoundReviewSeconds(elapsed);
    APIRequestSessionItemEdit request;
    request._id = aItem->_id;
    request.title = aItem->title;
    request.description = aItem->description;
    request.reviewTime = aItem->reviewTime;
    request.data = aItem->data;
    const std::weak_ptr<ReviewManagementProxy> self = weak_from_this();
    ExecutePostRequest(API_URL + "sessionitem/edit", ReviewJson::ToJson(request).dump(),
                       [self](const ReplyMap& aReply) {
                           // Success needs nothing further.
                           if (auto proxy = self.lock())
                               proxy->ReadSuccess<APIResultVO>(aReply);
                       });
}

std::string ReviewManagementProxy::NewGuid()
{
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
    data->files.emplace();
    if (aFile)
        data->files->push_back(*aFile);
    auto status =
        std::make_shared<SessionItemStatusVO>(NewGuid(), _currentSessionItem->_id, std::string(), data, aStatus);
    status->creator = _user;
    _currentSessionItem->status.push_back(status);
    SendNotification(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_CREATED, status);
}

// --- Current session ----------------------------------------------------------

void ReviewManagementProxy::SetCurrentSession(const std::shared_ptr<Session>& aSession)
{
    if (aSession != _currentSession)
        _currentSession = aSession;
}

void ReviewManagementProxy::SetCurrentSessionItem(const std::shared_ptr<SessionItem>& aItem)
{
    AppLogger::LogWarning("Set Current session item.");
    if (aItem != _currentSessionItem)
        _currentSessionItem = aItem;
}

void ReviewManagementProxy::StoreCurrentItemReviewTime()
{
    const ReviewTime now = Now();
    const double elapsed = std::chrono::duration<double>(now - _reviewStartTime).count();
    if (_currentSessionItem && RoundReviewSeconds(elapsed) > 0)
        UpdateSessionItem(_currentSessionItem);
    _reviewStartTime = now;
}

void ReviewManagementProxy::SetReviewStartTime(ReviewTime aTime)
{
    if (aTime != _reviewStartTime)
        _reviewStartTime = aTime;
}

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
    return _currentSession && _currentSessionItem ? static_cast<int>(_currentSession->sessionItems.size()) : 0;
}

std::shared_ptr<SessionItemDataVO> ReviewManagementProxy::GetCurrentSessionItemData() const
{
    return _currentSessionItem ? _currentSessionItem->data : nullptr;
}

std::shared_ptr<SessionItem> ReviewManagementProxy::GetCurrentSessionItemByIndex(int aIndex) const
{
    if (!_currentSession || aIndex < 0 || aIndex >= static_cast<int>(_currentSession->sessionItems.size()))
        return nullptr;
    return _currentSession->sessionItems[static_cast<std::size_t>(aIndex)];
}

bool ReviewManagementProxy::GetCurrentSessionFinished() const
{
    if (!_currentSession || _currentSession->sessionItems.empty())
        return false;
    std::size_t finals = 0;
    for (const auto& item : _currentSession->sessionItems) {
        if (item && SessionStatus::IsFinal(item->GetCurrentStatus()))
            ++finals;
    }
    return finals == _currentSession->sessionItems.size();
}

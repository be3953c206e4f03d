#pragma once

#include "platform/mvc/Proxy.h"
#include "src/reviewtool/records/APIResponseVO.h"
#include "src/reviewtool/records/ReviewTime.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItemStatusFileVO.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserVO;
namespace Net {
class WebRequest;
}

// The review tool's client of the review-management service and holder of
// what the review flow shares: the signed-in user, the current session and
// item and when the item's review started. Every request runs in the
// background and completes in a later frame, so the window never waits for
// the service; results go out as notifications or to the caller's callback.
//
// The password and the bearer token only ever go to an https address, or to
// plain http on 127.0.0.1 (the local stand-in); to any other address nothing
// is sent and the request fails as an API error. Neither is ever logged.
class ReviewManagementProxy : public Mvc::Proxy, public std::enable_shared_from_this<ReviewManagementProxy> {
public:
    static constexpr const char* NAME = "ReviewManagementProxy";

    // "ResponseCode" (the HTTP code, or the failure's name), "Result" (the
    // body, whatever the HTTP status), "Error" (the failure text, when no
    // reply came).
    using ReplyMap = std::map<std::string, std::string>;
    using ReplyCallback = std::function<void(const ReplyMap&)>;

    // How a request ended, for the caller that shows it.
    struct RequestResult {
        enum class Outcome {
            Done,
            Refused,       // the service answered no (HTTP or envelope 401 or 403)
            ServiceFailed, // an error reply, another envelope status, or no JSON
            Unreachable,   // no reply: no connection, or an address refused here
            TimedOut,      // no reply within the time-out
        };
        Outcome outcome = Outcome::Done;
        std::string message;
        bool Ok() const { return outcome == Outcome::Done; }
    };
    using SessionsCallback = std::function<void(const RequestResult&, const std::vector<std::shared_ptr<Session>>&)>;

    ReviewManagementProxy();
    ~ReviewManagementProxy() override;

    // Takes the address and time-outs from the review tool's settings.
    void OnRegister() override;

    const std::string& GetApiUrl() const { return API_URL; }
    void SetApiUrl(std::string aUrl) { API_URL = std::move(aUrl); }
    // Sign-in, token check, session list and finish; verdict and item posts.
    void SetTimeouts(std::chrono::milliseconds aRequest, std::chrono::milliseconds aPost);

    // Announces LOGIN_ASYNC_CALL_IN_PROGRESS, then the outcome: success and
    // the user; LOGIN_UNSUCCESSFUL when the service refuses the pair;
    // NO_INTERNET_CONNECTION, LOGIN_TIMEOUT or LOGIN_SERVICE_ERROR when it
    // cannot answer. A second sign-in while one is under way is ignored.
    void SignIn(const std::string& aEmail, const std::string& aPassword);
    bool IsSigningIn() const { return _signingIn; }
    // aDone gets whether the service accepts the token (false at once for an
    // empty one).
    void ValidateAccessToken(const std::string& aAccessToken, std::function<void(bool)> aDone);
    // The sessions the signed-in user may see, in reply order; none and no
    // request without a user. aDone runs in a later frame, unless the proxy
    // is gone by then.
    void FetchSessions(SessionsCallback aDone);
    // "BikeloftReviewToolNotes.SessionFinished" on success, else
    // "BikeloftReviewToolNotes.SessionFinishFailed" with the reason.
    void SetSessionFinished(const std::shared_ptr<Session>& aSession);
    bool IsFinishing() const { return _finishing; }
    // The verdict is Posting until the reply: Stored and "SessionItemStatusUpdated",
    // or Failed and "SessionItemStatusPostFailed".
    void UpdateSessionItemStatus(const std::shared_ptr<SessionItemStatusVO>& aStatus);
    void UpdateSessionItem(const std::shared_ptr<SessionItem>& aItem);
    void SaveSessionItemStatus(const std::string& aStatus, const std::optional<SessionItemStatusFileVO>& aFile);

    bool IsUserExternal() const;
    std::shared_ptr<UserVO> GetUser() const { return _user; }
    // The user a valid stored login names becomes the signed-in one.
    void SetUser(std::shared_ptr<UserVO> aUser) { _user = std::move(aUser); }
    void LogOut() { _user.reset(); }
    bool IsSignedIn() const;

    std::shared_ptr<Session> GetCurrentSession() const { return _currentSession; }
    void SetCurrentSession(const std::shared_ptr<Session>& aSession);
    std::shared_ptr<SessionItem> GetCurrentSessionItem() const { return _currentSessionItem; }
    void SetCurrentSessionItem(const std::shared_ptr<SessionItem>& aItem);
    ReviewTime GetReviewStartTime() const { return _reviewStartTime; }
    void SetReviewStartTime(ReviewTime aTime);
    // The clock of review times (the system clock unless a test sets one).
    void SetClock(std::function<ReviewTime()> aClock) { _clock = std::move(aClock); }
    ReviewTime Now() const { return _clock ? _clock() : std::chrono::system_clock::now(); }
    // While the review clock runs: adds the time since the review start to
    // the current item's own total and posts it (nothing for less than half a
    // second); then restarts the clock. Every item's post carries its whole
    // time so far, once.
    void StoreCurrentItemReviewTime();
    // The clock runs from the moment an item is shown on the review screen
    // until the screen closes or a session is picked, so time spent before
    // the reviewer saw the item (opening a session, building its panels) is
    // no review time.
    void StartReviewClock();
    void StopReviewClock() { _reviewClockRunning = false; }
    bool IsReviewClockRunning() const { return _reviewClockRunning; }

    int GetCurrentSessionItemIndex() const;
    int GetCurrentSessionTotalItems() const;
    std::shared_ptr<SessionItemDataVO> GetCurrentSessionItemData() const;
    std::shared_ptr<SessionItem> GetCurrentSessionItemByIndex(int aIndex) const;
    bool GetCurrentSessionFinished() const;

    // The service supplies no content roots: the start command's own apply.
    std::string GetFeedEndPoint() const { return {}; }
    std::string GetAssetsEndPoint() const { return {}; }

    // An address a password or token may go to.
    static bool IsAllowedAddress(const std::string& aUrl);
    // Seconds rounded to whole ones, halves to the even neighbour.
    static double RoundReviewSeconds(double aSeconds);
    // 8-4-4-4-12 lower-case hex digits.
    static std::string NewGuid();
    // Requests sent and not answered yet.
    int GetRequestsInFlight() const { return static_cast<int>(_requests.size()); }

    // How a reply map ended (the envelope is read as the plain result record).
    static RequestResult Classify(const ReplyMap& aReply);

private:
    void ExecuteHTTPPostRequest(const std::string& aUrl, const std::string& aBody, ReplyCallback aCallback);
    void ExecuteHTTPGetRequest(const std::string& aUrl, ReplyCallback aCallback);
    void ExecutePostRequest(const std::string& aUrl, const std::string& aBody, ReplyCallback aCallback);
    void Send(const std::string& aMethod, const std::string& aUrl, const std::string& aBody,
              std::chrono::milliseconds aTimeout, ReplyCallback aCallback);
    void AnnounceApiError(const std::string& aMessage);
    // The envelope of a reply with status "200"; none after announcing the
    // failure (transfer, no JSON, other status) as an API error. aResult,
    // when given, gets how the request ended.
    template <class R>
    std::optional<APIResponseVO<R>> ReadSuccess(const ReplyMap& aReply, RequestResult* aResult = nullptr);
    void StoreLogin(const UserVO& aUser);

    std::string API_URL;
    std::shared_ptr<UserVO> _user;
    std::shared_ptr<Session> _currentSession;
    std::shared_ptr<SessionItem> _currentSessionItem;
    std::function<ReviewTime()> _clock;
    ReviewTime _reviewStartTime;
    std::chrono::milliseconds _requestTimeout;
    std::chrono::milliseconds _postTimeout;
    // Owned here, so a request never outlives the proxy (destroying one aborts it).
    std::map<std::uint64_t, std::unique_ptr<Net::WebRequest>> _requests;
    std::uint64_t _nextRequest = 0;
    bool _signingIn = false;
    bool _finishing = false;
    bool _reviewClockRunning = false;
};

#pragma once

#include "platform/engine/Routine.h"
#include "platform/mvc/Proxy.h"
#include "src/reviewtool/records/APIResponseVO.h"
#include "src/reviewtool/records/ReviewTime.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItemStatusFileVO.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CoreBehaviour;
class UserVO;

// The review tool's client of the review-management service and holder of
// what the review flow shares: the signed-in user, the current session and
// item and when the item's review started. Sign-in, token check, session list
// and finish block until their reply is read; verdict and review-time posts
// complete in a later frame. Results go out as notifications.
//
// The password and the bearer token only ever go to an https address, or to
// plain http on 127.0.0.1 (the local stand-in); to any other address nothing
// is sent and the request fails as an API error. Neither is ever logged.
class ReviewManagementProxy : public Mvc::Proxy, public std::enable_shared_from_this<ReviewManagementProxy> {
public:
    static constexpr const char* NAME = "ReviewManagementProxy";

    // "ResponseCode", "Result" (the body), "Error" (the failure text).
    using ReplyMap = std::map<std::string, std::string>;
    using ReplyCallback = std::function<void(const ReplyMap&)>;

    ReviewManagementProxy();

    // Takes the address and time-outs from the review tool's settings.
    void OnRegister() override;

    const std::string& GetApiUrl() const { return API_URL; }
    void SetApiUrl(std::string aUrl) { API_URL = std::move(aUrl); }
    void SetTimeouts(std::chrono::milliseconds aBlocking, std::chrono::milliseconds aPost);

    void SignIn(const std::string& aEmail, const std::string& aPassword);
    bool ValidateAccessToken(const std::string& aAccessToken);
    std::vector<std::shared_ptr<Session>> GetSessions();
    void SetSessionFinished(const std::shared_ptr<Session>& aSession);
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
    // Adds the time since the review start to the current item's own total
    // and posts it (nothing for less than half a second), then restarts the
    // clock: every item's post carries its whole time so far, once.
    void StoreCurrentItemReviewTime();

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
    // Asynchronous posts not yet completed.
    int GetPostsInFlight() const { return _postsInFlight; }

private:
    void ExecuteHTTPPostRequest(const std::string& aUrl, const std::string& aBody, const ReplyCallback& aCallback);
    void ExecuteHTTPGetRequest(const std::string& aUrl, const ReplyCallback& aCallback);
    void ExecutePostRequest(const std::string& aUrl, const std::string& aBody, ReplyCallback aCallback);
    void Blocking(const std::string& aMethod, const std::string& aUrl, const std::string& aBody,
                  const ReplyCallback& aCallback);
    static Engine::Routine AwaitPost(std::weak_ptr<ReviewManagementProxy> aSelf, std::string aUrl, std::string aBody,
                                     std::string aToken, std::chrono::milliseconds aTimeout, ReplyCallback aCallback);
    CoreBehaviour* GetBehaviour() const;
    void AnnounceApiError(const std::string& aMessage);
    // The envelope of a reply with status "200"; none after announcing the
    // failure (transfer, no JSON, other status) as an API error.
    template <class R>
    std::optional<APIResponseVO<R>> ReadSuccess(const ReplyMap& aReply);
    void StoreLogin(const UserVO& aUser);

    std::string API_URL;
    std::shared_ptr<UserVO> _user;
    std::shared_ptr<Session> _currentSession;
    std::shared_ptr<SessionItem> _currentSessionItem;
    std::function<ReviewTime()> _clock;
    ReviewTime _reviewStartTime;
    std::chrono::milliseconds _blockingTimeout;
    std::chrono::milliseconds _postTimeout;
    int _postsInFlight = 0;
};

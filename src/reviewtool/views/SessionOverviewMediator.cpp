/*
 * Opens and closes the session overview and fills it from the review service. CHANGE_VIEW with
 * "sessions" shows the view and then sends REQUEST_UPDATE_SESSION_DATA, which this mediator
 * handles itself; another view name closes it. The loading text stays until FetchSessions answers,
 * and then the sorted sessions or an error message take its place. _fetch numbers the requests and
 * _alive tells a late answer whether the mediator can still be used.
 */
#include "src/reviewtool/views/SessionOverviewMediator.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/UserVO.h"
#include "src/reviewtool/views/SessionOverviewBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <algorithm>

namespace ReviewTool {

SessionOverviewMediator::SessionOverviewMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
}

SessionOverviewMediator::~SessionOverviewMediator()
{
    *_alive = false;
    Unwire();
}

void SessionOverviewMediator::OnRemove()
{
    *_alive = false;
    BaseViewMediator::OnRemove();
}

void SessionOverviewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(ViewNotes::CHANGE_VIEW,
            [this](const std::string& aView) {
                if (aView == "sessions") {
                    HandleShowView();
                    // Has to follow HandleShowView, because OnSetSessionData returns at once when
                    // there is no view.
                    SendNotification(BikeloftReviewToolNotes::REQUEST_UPDATE_SESSION_DATA);
                } else {
                    HandleCloseView();
                }
            })
        .On(BikeloftReviewToolNotes::REQUEST_UPDATE_SESSION_DATA, [this] { OnSetSessionData(); })
        .On(BikeloftReviewToolNotes::USER_CHANGED,
            [this](const std::shared_ptr<UserVO>& aUser) { OnUserRoleChanged(aUser); });
}

void SessionOverviewMediator::Unwire()
{
    if (SessionOverviewBehaviour* view = _View.Get()) {
        // Both callbacks capture a raw this, so they are emptied before the view or the mediator
        // goes.
        view->OnMenuClick = nullptr;
        view->OnSessionClick = nullptr;
    }
}

bool SessionOverviewMediator::CheckSuperUser(const std::vector<std::string>* aRoles)
{
    // Null stands for "no user" and gives no extra rights. The role names are compared exactly:
    // "reviewer" with "manager" passes, "Admin" alone does not.
    if (!aRoles)
        return false;
    return std::any_of(aRoles->begin(), aRoles->end(),
                       [](const std::string& aRole) { return aRole == "admin" || aRole == "manager"; });
}

void SessionOverviewMediator::SortSessions(std::vector<std::shared_ptr<Session>>& aSessions)
{
    std::stable_sort(aSessions.begin(), aSessions.end(),
                     [](const std::shared_ptr<Session>& aLeft, const std::shared_ptr<Session>& aRight) {
                         // Null entries go to the end, and two nulls count as equal, as the sort
                         // needs a strict order. Update times 3, null, 5 become 5, 3, null: the
                         // newest comes first, and sessions with equal times keep the order they
                         // arrived in.
                         if (!aLeft || !aRight)
                             return aLeft != nullptr && aRight == nullptr;
                         return aLeft->updatedAt > aRight->updatedAt;
                     });
}

void SessionOverviewMediator::HandleShowView()
{
    SessionOverviewBehaviour* view = InstantiateView<SessionOverviewBehaviour>();
    // With a view already held, the callbacks are in place and are not set again.
    if (!view || _View)
        return;
    _View = Engine::Ref<SessionOverviewBehaviour>(view);
    view->OnMenuClick = [this] { OnMenuClickHandler(); };
    view->OnSessionClick = [this](const std::shared_ptr<Session>& aSession) { OnSesionClickHandler(aSession); };
}

void SessionOverviewMediator::HandleCloseView()
{
    // Comes before DestroyView, while _View still leads to the callbacks.
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

void SessionOverviewMediator::OnSetSessionData()
{
    SessionOverviewBehaviour* view = _View.Get();
    auto* client = Retrieve<ReviewManagementProxy>();
    const std::shared_ptr<UserVO> user = client ? client->GetUser() : nullptr;
    // The user is also null when there is no client, so this check covers the use of client below.
    if (!view || !user)
        return;
    const bool superUser = CheckSuperUser(&user->role);
    view->SetUserRole(superUser);
    view->ShowListMessage(LOADING_TEXT);
    // Only the latest request fills the list; an answer after the screen
    // closed, or after the mediator went, is dropped.
    const std::uint64_t fetch = ++_fetch;
    const std::weak_ptr<bool> alive = _alive;
    client->FetchSessions([this, alive, fetch, superUser](const ReviewManagementProxy::RequestResult& aResult,
                                                          const std::vector<std::shared_ptr<Session>>& aSessions) {
        const auto living = alive.lock();
        // The alive test stands first because _fetch and _View are read through this. If request 2
        // starts while request 1 is pending, _fetch is 2 and the answer to 1 is dropped, even when
        // it arrives last.
        SessionOverviewBehaviour* current = living && *living && fetch == _fetch ? _View.Get() : nullptr;
        if (!current)
            return;
        if (!aResult.Ok()) {
            current->ShowListMessage(std::string(LOAD_FAILED_TEXT) + " (" + aResult.message + ")" + RETRY_HINT);
            return;
        }
        // The answer is const and the sort works in place, so it needs its own vector; the
        // sessions themselves stay shared.
        std::vector<std::shared_ptr<Session>> sessions = aSessions;
        SortSessions(sessions);
        // Uses the role found when the request was sent, not one looked up again now.
        current->SetSessionData(superUser, &sessions);
    });
}

void SessionOverviewMediator::OnUserRoleChanged(const std::shared_ptr<UserVO>& aUser)
{
    // A null user counts as an ordinary one, which hides the reviewer column.
    if (SessionOverviewBehaviour* view = _View.Get())
        view->SetUserRole(CheckSuperUser(aUser ? &aUser->role : nullptr));
}

void SessionOverviewMediator::OnMenuClickHandler()
{
    SendNotification(ViewNotes::OPEN_MAIN_MENU);
}

void SessionOverviewMediator::OnSesionClickHandler(const std::shared_ptr<Session>& aSession)
{
    SendNotification(BikeloftReviewToolNotes::REQUEST_SELECT_SESSION, aSession);
}

} // namespace ReviewTool

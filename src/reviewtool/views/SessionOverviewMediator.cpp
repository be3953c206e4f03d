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
    Unwire();
}

void SessionOverviewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(ViewNotes::CHANGE_VIEW,
            [this](const std::string& aView) {
                if (aView == "sessions") {
                    HandleShowView();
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
        view->OnMenuClick = nullptr;
        view->OnSessionClick = nullptr;
    }
}

bool SessionOverviewMediator::CheckSuperUser(const std::vector<std::string>* aRoles)
{
    if (!aRoles)
        return false;
    return std::any_of(aRoles->begin(), aRoles->end(),
                       [](const std::string& aRole) { return aRole == "admin" || aRole == "manager"; });
}

void SessionOverviewMediator::SortSessions(std::vector<std::shared_ptr<Session>>& aSessions)
{
    std::stable_sort(aSessions.begin(), aSessions.end(),
                     [](const std::shared_ptr<Session>& aLeft, const std::shared_ptr<Session>& aRight) {
                         if (!aLeft || !aRight)
                             return aLeft != nullptr && aRight == nullptr;
                         return aLeft->updatedAt > aRight->updatedAt;
                     });
}

void SessionOverviewMediator::HandleShowView()
{
    SessionOverviewBehaviour* view = InstantiateView<SessionOverviewBehaviour>();
    if (!view || _View)
        return;
    _View = Engine::Ref<SessionOverviewBehaviour>(view);
    view->OnMenuClick = [this] { OnMenuClickHandler(); };
    view->OnSessionClick = [this](const std::shared_ptr<Session>& aSession) { OnSesionClickHandler(aSession); };
}

void SessionOverviewMediator::HandleCloseView()
{
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

void SessionOverviewMediator::OnSetSessionData()
{
    SessionOverviewBehaviour* view = _View.Get();
    auto* client = Retrieve<ReviewManagementProxy>();
    const std::shared_ptr<UserVO> user = client ? client->GetUser() : nullptr;
    if (!view || !user)
        return;
    const bool superUser = CheckSuperUser(&user->role);
    view->SetUserRole(superUser);
    std::vector<std::shared_ptr<Session>> sessions = client->GetSessions();
    SortSessions(sessions);
    // The request blocked; the view may have gone meanwhile only if the bus closed it.
    if (SessionOverviewBehaviour* current = _View.Get())
        current->SetSessionData(superUser, &sessions);
}

void SessionOverviewMediator::OnUserRoleChanged(const std::shared_ptr<UserVO>& aUser)
{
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

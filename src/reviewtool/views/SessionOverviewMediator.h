#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

class Session;
class UserVO;

namespace ReviewTool {

class SessionOverviewBehaviour;

// The session list of state running/sessions: built afresh at every show
// from the service's list, newest first; a row opens its session.
class SessionOverviewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionOverviewMediator";
    static constexpr const char* VIEW_NAME = "SessionOverviewView";

    SessionOverviewMediator();
    ~SessionOverviewMediator() override;

    // An "admin" or a "manager" sees the reviewer column.
    static bool CheckSuperUser(const std::vector<std::string>* aRoles);
    // Newest first; equal times keep the service's order.
    static void SortSessions(std::vector<std::shared_ptr<Session>>& aSessions);

    void HandleShowView() override;
    void HandleCloseView() override;
    void OnSetSessionData();
    void OnUserRoleChanged(const std::shared_ptr<UserVO>& aUser);
    void OnMenuClickHandler();
    void OnSesionClickHandler(const std::shared_ptr<Session>& aSession);

    SessionOverviewBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<SessionOverviewBehaviour> _View;
};

} // namespace ReviewTool

#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Session;
class UserVO;

namespace ReviewTool {

class SessionOverviewBehaviour;

// The session list of state running/sessions: built afresh at every show
// from the service's list, newest first; a row opens its session. While the
// list comes in the screen says so, and a failed request says that the list
// could not be loaded (the menu's "Session List" asks again).
class SessionOverviewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "SessionOverviewMediator";
    static constexpr const char* VIEW_NAME = "SessionOverviewView";
    static constexpr const char* LOADING_TEXT = "Loading the review sessions...";
    static constexpr const char* LOAD_FAILED_TEXT = "The session list could not be loaded";
    static constexpr const char* RETRY_HINT = ".\nOpen the menu and choose Session List to try again.";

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
    void OnRemove() override;

    SessionOverviewBehaviour* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<SessionOverviewBehaviour> _View;
    std::uint64_t _fetch = 0;
    // Answers of the service find the mediator through this.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ReviewTool

#pragma once

#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <memory>
#include <string>

class UserVO;

namespace ReviewTool {

class MainMenuBehavior;

// The side menu: exists while the state is running, opens and closes on the
// menu notes, and turns its entries into a log-out or a state change; every
// click closes it.
class MainMenuMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "MainMenuMediator";
    static constexpr const char* VIEW_NAME = "MainMenuView";
    static constexpr int MENU_SIBLING_INDEX = 100;

    MainMenuMediator();
    ~MainMenuMediator() override;

    void HandleApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState) override;
    void HandleLocaleUpdated() override;
    void HandleCloseView() override;
    void HandleShowView() override;
    void HandleUserChanged(const std::shared_ptr<UserVO>& aUser);
    void OnButtonClick(const std::string& aId);

    MainMenuBehavior* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnLogOutClick();
    void OnSessionsClick();
    void OnQuitClick();
    void Unwire() override;

    Engine::Ref<MainMenuBehavior> _View;
};

} // namespace ReviewTool

#pragma once

#include "src/reviewtool/state/LoginState.h"
#include "src/reviewtool/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <string>

namespace ReviewTool {

class LoginBehavior;

// The sign-in form, shown in state login and closed once a sign-in
// succeeds; any other login value becomes its error text and field marks.
class LoginMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "LoginMediator";
    static constexpr const char* VIEW_NAME = "LoginView";

    LoginMediator();
    ~LoginMediator() override;

    void Show();
    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;
    void HandleLoginStatusChanged(LoginState aState);
    void OnSubmitHandler(const std::string& aEmail, const std::string& aPassword);

    LoginBehavior* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Unwire() override;

    Engine::Ref<LoginBehavior> _View;
};

} // namespace ReviewTool

#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"
#include "src/services/auth/AccessSecrets.h"
#include "src/services/auth/AttemptLimiter.h"

#include <functional>
#include <string>

class PasswordViewBehavior;
class Timer;

namespace Bikeloft {

// The access-code popup in front of password-protected content. The code is
// checked against its salted digest (AccessSecrets); misses are limited for
// the whole run, across openings. The popup hides after INACTIVITY_SECONDS
// without a change of the entry and keeps its view for the next request.
class PasswordViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "PasswordViewMediator";
    static constexpr const char* VIEW_NAME = "PasswordView";
    static constexpr int DEFAULT_SIBLING_INDEX = 3;
    static constexpr float INACTIVITY_SECONDS = 10.0f;

    explicit PasswordViewMediator(AttemptLimiter::Clock aClock = nullptr);
    ~PasswordViewMediator() override;

    void OnRegister() override;
    void OnRemove() override;

    // Keeps aCallback and shows the popup; an open popup stays as it is.
    void OnHandlePasswordRequest(std::function<void()> aCallback);
    void OnClickHandler(const std::string& aId);
    void InstantiateComponent() override;
    void ShowView(bool aShow) override;
    void HandleCloseView() override {}

    // The secrets read at registration; tests set their own.
    void SetSecrets(AccessSecrets aSecrets) { _secrets = std::move(aSecrets); }
    const AttemptLimiter& GetLimiter() const { return _limiter; }
    PasswordViewBehavior* GetPopup() const { return _Behavior.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnSubmitClick();
    void Submit();
    void RestartTimer();
    void ClearEntry();
    void Unwire();

    Engine::Ref<PasswordViewBehavior> _Behavior;
    Engine::Ref<Timer> _timer;
    std::function<void()> Callback;
    AccessSecrets _secrets;
    AttemptLimiter _limiter;
    int _changeListener = -1;
};

} // namespace Bikeloft

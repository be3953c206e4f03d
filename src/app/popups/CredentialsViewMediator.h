#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"
#include "src/services/auth/AccessSecrets.h"
#include "src/services/auth/AttemptLimiter.h"

#include <cstdint>
#include <string>

class CredentialsViewBehavior;

namespace Bikeloft {

// The dealer-credentials popup before one-unit mode and other dealer actions.
// The typed password is checked against the signed-in account's salted
// digest and the in-store and one-unit secrets (AccessSecrets), letter-exact;
// misses are limited for the whole run. Typed text is never logged and is
// cleared whenever the popup closes.
class CredentialsViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "CredentialsViewMediator";
    static constexpr const char* VIEW_NAME = "CredentialsView";
    static constexpr const char* ERROR_KEY = "IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_";
    static constexpr const char* NO_MATCH_KEY = "CREDENTIALS_VIEW_PASSWORD_DOES_NOT_MATCH";

    explicit CredentialsViewMediator(AttemptLimiter::Clock aClock = nullptr);
    ~CredentialsViewMediator() override;

    void OnRegister() override;
    void OnRemove() override;

    void ShowCredentialsPopup(std::int32_t aAction);
    void OnClickHandler(const std::string& aId);
    void InstantiateComponent() override;
    void HandleKeyboardReturnPressed() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;

    void SetSecrets(AccessSecrets aSecrets) { _secrets = std::move(aSecrets); }
    CredentialsViewBehavior* GetPopup() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Submit();
    void Close();
    void Unwire();
    void ClearFields();

    Engine::Ref<CredentialsViewBehavior> _View;
    std::int32_t _action = 0;
    AccessSecrets _secrets;
    AttemptLimiter _limiter;
};

} // namespace Bikeloft

#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ChangePasswordBehavior;
class ModelVO;

namespace Bikeloft {

// The change-password popup of a temporary account. The configuration
// service has no password change, so a valid submit ends in the
// "CHANGE_PASSWORD_ERROR" box rather than claiming a change. Closing fetches
// the account's configurations and greets the user with the bike a dealer
// configured; the reply is read on the main thread.
class ChangePasswordMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "ChangePasswordMediator";
    static constexpr const char* VIEW_NAME = "ChangePasswordView";
    static constexpr const char* ERROR_KEY = "CHANGE_PASSWORD_VIEW_ERROR_";
    static constexpr const char* CHANGE_FAILED_KEY = "CHANGE_PASSWORD_ERROR";
    static constexpr const char* CHANGE_PASSWORD_TAG = "ChangePassword";
    static constexpr const char* GET_CONFIGURATIONS_TAG = "GetBikeConfigurations";

    // Per field: 0 no error, 1 empty, 2 (repeated entry only) the entries differ.
    static void ValidateData(const std::string& aPassword, const std::string& aRepeatedPassword, int& aPasswordError,
                             int& aRepeatedPasswordError);

    struct Greeting {
        bool Found = false;
        int Id = -1;
        std::string ProductName;
    };
    using ModelLookup = std::function<std::shared_ptr<ModelVO>(const std::string& aCode)>;
    // The dealer-configured entry of a configurations list to greet with:
    // among entries with a "dealer" member, a known "model" and a readable
    // "lastModDate", the earliest-modified one (the first of equal dates).
    // False when the reply is no JSON; an empty greeting when none fits.
    static bool ChooseGreeting(std::string_view aReply, const ModelLookup& aModelByCode, Greeting& aGreeting);

    ChangePasswordMediator();
    ~ChangePasswordMediator() override;

    void OnRemove() override;

    void ShowChangePasswordPopup();
    void OnClickHandler(const std::string& aId);
    void HandleLocaleUpdated() override;
    void HandleCloseView() override;

    ChangePasswordBehavior* GetPopup() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void Submit();
    void OpenTerms();
    void Close();
    void FetchConfigurations();
    void OnConfigurationsReply(const std::string& aReply);
    void OnConfigurationsError(const std::string& aError);
    void Unwire();

    Engine::Ref<ChangePasswordBehavior> _View;
    int _lastDealerConfiguredBikeId = -1;
    std::string _lastDealerConfiguredBikeModel;
    // Replies handed to the main thread find it false once the mediator is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Bikeloft

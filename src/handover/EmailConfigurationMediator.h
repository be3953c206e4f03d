#pragma once

#include "src/handover/HandoverPopupMediator.h"
#include "src/handover/components/EmailConfigurationBehavior.h"
#include "src/services/APIService.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class StoreFailedApiParams;

namespace Bikeloft {

// Mails the configuration on screen to a customer through the configuration
// service: the form ("ViewNotes.ShowEmailConfigurationPopup") collects the
// customer, a send-back ("ViewNotes.SendEmailConfigurationBack") takes the
// customer a transferred configuration came from. A request that fails, or
// one for a configuration the service does not hold yet, goes to the offline
// queue; the result popup tells the dealer either way.
class EmailConfigurationMediator : public HandoverPopupMediator<EmailConfigurationBehavior>,
                                   public std::enable_shared_from_this<EmailConfigurationMediator> {
public:
    static constexpr const char* NAME = "EmailConfigurationMediator";
    static constexpr const char* VIEW_NAME = "EmailConfigurationView";
    static constexpr const char* LOADING_TAG = "EmailConfiguration";
    static constexpr const char* ERROR_KEY = "IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_";

    // First name, last name, e-mail address, terms: 0 accepted; 1 empty;
    // 2 not an e-mail address; 3 terms not accepted.
    using Results = std::array<int, 4>;
    static Results ValidateData(const std::string& aFirstName, const std::string& aLastName,
                                const std::string& aEmailAddress, bool aAcceptedTerms);

    // What a reply of the service says: accepted (with the account kind) or
    // the failure class and the service's message.
    struct Reply {
        APIService::DOWNLOAD_ERROR_TYPE ErrorType = APIService::DOWNLOAD_ERROR_TYPE::SUCCESS;
        std::string Message;
        std::optional<bool> IsTemporaryAccount;
    };
    static Reply ReadReply(const std::string& aReply);

    EmailConfigurationMediator();

    void ShowEmailConfigurationPopup();
    // None for a send-back: the customer comes from the configuration.
    void SendEmailConfiguration(const std::optional<EmailConfigurationBehavior::FormData>& aCustomer);
    void SendConfigurationBack();
    void HandleLocaleUpdated() override;
    void HandleKeyboardReturnPressed() override;
    void HandleThemesUpdated() override {}

    void OnClickHandler(const std::string& aId) override;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnSendClick();
    void OnEmailConfigurationReply(const Reply& aReply);
    void EmailConfigurationSuccess();

    std::string _bikeModel;
    std::string _firstName;
    std::string _lastName;
    bool _isTemporaryAccount = false;
    std::shared_ptr<StoreFailedApiParams> _lastAPIParams;
};

} // namespace Bikeloft

#pragma once

#include "src/handover/HandoverPopupMediator.h"
#include "src/handover/EmailConfigurationSuccessParams.h"
#include "src/handover/components/EmailConfigurationSuccessBehavior.h"

#include <memory>
#include <string>

class LocalizationProxy;

namespace Bikeloft {

// The result popup after a configuration was mailed to a customer
// ("ViewNotes.ShowEmailConfigurationSuccessPopup"): sent, or stored for a
// later try with the reason.
class EmailConfigurationSuccessMediator : public HandoverPopupMediator<EmailConfigurationSuccessBehavior> {
public:
    static constexpr const char* NAME = "EmailConfigurationSuccessMediator";
    static constexpr const char* VIEW_NAME = "EmailConfigurationSuccessView";

    struct Texts {
        std::string Title;
        std::string Caption;
    };
    // The title and caption for a result (none: the title alone).
    static Texts TextsFor(const EmailConfigurationSuccessParams* aResult, const LocalizationProxy& aTexts);

    EmailConfigurationSuccessMediator();

    void ShowEmailConfigurationSuccessPopup(const std::shared_ptr<EmailConfigurationSuccessParams>& aResult);
    void HandleLocaleUpdated() override;
    void HandleThemesUpdated() override {}

    void OnClickHandler(const std::string& aId) override;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    std::shared_ptr<EmailConfigurationSuccessParams> _ViewData;
};

} // namespace Bikeloft

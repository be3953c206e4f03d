#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <string>

class FeedbackFormBehavior;

namespace Bikeloft {

// The feedback popup: a mail to the current country's feedback address and
// its manual link, both from the app-settings document. The address goes to
// the mail application only when it is a valid address; the link only when
// it is https.
class FeedbackFormMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "FeedbackFormMediator";
    static constexpr const char* VIEW_NAME = "FeedbackFormView";

    FeedbackFormMediator();
    ~FeedbackFormMediator() override;

    void OnRemove() override;

    void ShowFeedbackFormPopup();
    void OnClickHandler(const std::string& aId);
    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;
    // The in-store time-out leaves the popup open.
    void HandleInStoreTimeOutTriggered(bool) override {}

    FeedbackFormBehavior* GetPopup() const { return _View.Get(); }
    const std::string& GetEmailUrl() const { return emailURL; }
    const std::string& GetManualUrl() const { return manualURL; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnSendEmailClick();
    void OnOpenManualClick();
    void Unwire();

    Engine::Ref<FeedbackFormBehavior> _View;
    std::string emailURL;
    std::string manualURL;
};

} // namespace Bikeloft

#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/dealer/components/ContactYourDealerBehavior.h"

#include "platform/engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Mvc {
class Proxy;
}

namespace Bikeloft {

// The contact-your-dealer flow: shows the form in "Configurator" /
// "ContactYourDealer" with the dealer record its opener sent, and mails the
// current configuration with the typed message (and a test-ride request)
// to that dealer.
class ContactYourDealerMediator : public BaseViewMediator,
                                  public std::enable_shared_from_this<ContactYourDealerMediator> {
public:
    static constexpr const char* NAME = "ContactYourDealerMediator";
    static constexpr const char* VIEW_NAME = "ContactYourDealerView";
    static constexpr const char* LOADING_TAG_SEND = "SendDealerMessage";

    ContactYourDealerMediator();
    ~ContactYourDealerMediator() override;

    void InstantiateComponent() override;
    void SetSegmentSpecificUI() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;

    void OnClickHandler(const std::string& aId);
    // The text sent: the typed message, with a test ride requested a line
    // break and the test-ride text after it (also after an empty message).
    static std::string MessageFor(const ContactYourDealerBehavior::FormData& aForm);

    ContactYourDealerBehavior* GetView() const { return _View.Get(); }
    const std::shared_ptr<ContactADealerData>& GetDealerData() const { return _dealerData; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnSubmitClick();
    void Submit();
    void OnSendResult(bool aSent);

    Engine::Ref<ContactYourDealerBehavior> _View;
    std::shared_ptr<ContactADealerData> _dealerData;
    std::shared_ptr<AppStateVO> _backState;
};

} // namespace Bikeloft

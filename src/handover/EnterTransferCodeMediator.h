#pragma once

#include "src/app/views/BaseViewMediator.h"
#include "src/handover/components/EnterTransferCodeBehavior.h"

#include "platform/engine/Ref.h"

#include <string>

namespace Bikeloft {

// The code-entry popup ("ViewNotes.ShowEnterTransferCodePopup"): checks the
// typed code's form and hands it to "Bikeloft.RequestBikeOfTransferCode".
// It stays open until a redeemed configuration changes the app's state.
class EnterTransferCodeMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "EnterTransferCodeMediator";
    static constexpr const char* VIEW_NAME = "EnterTransferCodeView";
    static constexpr const char* ERROR_KEY = "IN_STORE_ENTER_TRANSFER_CODE_VIEW_CODE_ERROR_";

    // 0 accepted, 1 empty, 2 shorter than 4 UTF-16 units. Nothing else is
    // checked: spaces count and stay.
    static int IsValidTransferCode(const std::string& aCode);

    EnterTransferCodeMediator();
    ~EnterTransferCodeMediator() override;

    void ShowEnterTransferCodePopup();
    void InstantiateComponent() override;
    void HandleLocaleUpdated() override;
    void HandleKeyboardReturnPressed() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleCloseView() override;
    void HandleThemesUpdated() override {}
    void HandleInStoreTimeOutTriggered(bool) override {}

    void OnClickHandler(const std::string& aId);

    EnterTransferCodeBehavior* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    Engine::Ref<EnterTransferCodeBehavior> _View;
};

} // namespace Bikeloft

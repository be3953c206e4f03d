#pragma once

#include "src/handover/HandoverPopupMediator.h"
#include "src/handover/components/EnterTransferCodeBehavior.h"

#include <string>

namespace Bikeloft {

// The code-entry popup ("ViewNotes.ShowEnterTransferCodePopup"): checks the
// typed code's form and hands it to "Bikeloft.RequestBikeOfTransferCode".
// It stays open until a redeemed configuration changes the app's state.
class EnterTransferCodeMediator : public HandoverPopupMediator<EnterTransferCodeBehavior> {
public:
    static constexpr const char* NAME = "EnterTransferCodeMediator";
    static constexpr const char* VIEW_NAME = "EnterTransferCodeView";
    static constexpr const char* ERROR_KEY = "IN_STORE_ENTER_TRANSFER_CODE_VIEW_CODE_ERROR_";

    // 0 accepted, 1 empty, 2 shorter than 4 UTF-16 units. Nothing else is
    // checked: spaces count and stay.
    static int IsValidTransferCode(const std::string& aCode);

    EnterTransferCodeMediator();

    void ShowEnterTransferCodePopup();
    void HandleLocaleUpdated() override;
    void HandleKeyboardReturnPressed() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleThemesUpdated() override {}

    void OnClickHandler(const std::string& aId) override;

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnTransferClick();
};

} // namespace Bikeloft

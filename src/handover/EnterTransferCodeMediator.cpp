/*
 * Takes a typed transfer code, checks its length and passes it on as a notification for the
 * configuration to be fetched. The button and the keyboard's return key share one path through
 * OnClickHandler to OnTransferClick, which either shows an error in the popup or sends the code.
 * Sending does not close the popup: the close button does, or a change of the application state.
 */
#include "src/handover/EnterTransferCodeMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/services/TrackerUtil.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/text/Utf8.h"

namespace Bikeloft {

EnterTransferCodeMediator::EnterTransferCodeMediator() : HandoverPopupMediator(NAME, VIEW_NAME)
{}

void EnterTransferCodeMediator::RegisterHandlers(Handlers& aHandlers)
{
    HandoverPopupMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ViewNotes::SHOW_ENTER_TRANSFER_CODE_POPUP, [this] { ShowEnterTransferCodePopup(); });
}

// The result doubles as the suffix of the error text's key, so a new number needs a matching
// ERROR_KEY text.
int EnterTransferCodeMediator::IsValidTransferCode(const std::string& aCode)
{
    if (aCode.empty()) {
        return 1;
    }
    // The length as the service counts it: characters beyond the basic
    // plane take two units.
    std::size_t units = 0;
    // Two letters and one emoji give 1 + 1 + 2 = 4 units and pass; three letters give 3 and return
    // 2.
    if (const std::optional<std::u32string> text = Text::Utf8::Decode(aCode)) {
        for (const char32_t c : *text) {
            units += c > 0xFFFF ? 2 : 1;
        }
    } else {
        // Text that does not decode as UTF-8 is measured in bytes instead.
        units = aCode.size();
    }
    return units < 4 ? 2 : 0;
}

void EnterTransferCodeMediator::ShowEnterTransferCodePopup()
{
    InstantiateComponent();
    // The texts are already filled by InstantiateComponent; Init runs before the view is shown.
    if (EnterTransferCodeBehavior* view = _View.Get()) {
        view->Init();
    }
    ShowView(true);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_TRANSFERCODE, TrackerUtil::ACTION_ENTER_CODE_VIEW_STARTED, "1");
}

void EnterTransferCodeMediator::HandleLocaleUpdated()
{
    EnterTransferCodeBehavior* view = _View.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!view || !texts) {
        return;
    }
    nlohmann::json table = nlohmann::json::object();
    table["title"] = Label("IN_STORE_ENTER_TRANSFER_CODE_VIEW_TITLE");
    table["subTitle"] = Label("IN_STORE_ENTER_TRANSFER_CODE_VIEW_SUBTITLE");
    table["closeButton"] = {{"id", "close"}, {"buttonIcon", "close"}};
    table["transferButton"] = {{"id", "transfer"}, {"label", TextFor("IN_STORE_ENTER_TRANSFER_CODE_VIEW_TRANSFER")}};
    view->SetUIData(table);
}

void EnterTransferCodeMediator::HandleKeyboardReturnPressed()
{
    // A return press while this popup is not active must not submit a code.
    if (IsActive) {
        // Uses the button's id, so the key gets the same sound, check and error display as a
        // click.
        OnClickHandler("transfer");
    }
}

void EnterTransferCodeMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO>)
{
    if (IsActive) {
        ShowView(false);
    }
}

void EnterTransferCodeMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<EnterTransferCodeMediator> kRoutes[] = {
        {"close", &EnterTransferCodeMediator::OnCloseClick}, {"transfer", &EnterTransferCodeMediator::OnTransferClick}};
    RouteButton(*this, kRoutes, aId);
}

void EnterTransferCodeMediator::OnCloseClick()
{
    PlayGenericButtonSound(false);
    ShowView(false);
}

void EnterTransferCodeMediator::OnTransferClick()
{
    PlayGenericButtonSound(false);
    EnterTransferCodeBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    const std::string code = view->GetTransferCode();
    const int result = IsValidTransferCode(code);
    if (result != 0) {
        const auto* texts = Retrieve<LocalizationProxy>();
        // The code "abc" gives result 2 and so the key ending in "CODE_ERROR_2".
        view->SetTransferCodeError(texts ? TextFor(ERROR_KEY + std::to_string(result)) : "");
        view->ShowTransferCodeError(true);
        TrackerUtil::TrackEvent(TrackerUtil::CAT_TRANSFERCODE, TrackerUtil::ACTION_INVALID_ERROR, code);
        return;
    }
    // Clears the error a previous attempt may have left before the code goes out.
    view->ShowTransferCodeError(false);
    SendNotification(BikeloftNotes::REQUEST_BIKE_OF_TRANSFER_CODE, code);
}

} // namespace Bikeloft

/*
 * Asks for a dealer password on behalf of a numbered action and announces a match together with
 * that number. ShowCredentialsPopup stores the action, Submit checks the entry through the attempt
 * limiter and the loaded secrets, and HandleCloseView passes the same number on in its closing
 * note. The secrets are loaded in OnRegister, which therefore has to come before the first submit.
 * The ok button and the Return key share one path.
 */
#include "src/app/popups/CredentialsViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"

namespace Bikeloft {

// The limiter's clock comes from the caller, so its time source can be replaced.
CredentialsViewMediator::CredentialsViewMediator(AttemptLimiter::Clock aClock)
    : BaseViewMediator(NAME, VIEW_NAME, "Prefabs/Views/InStore/"), _limiter(std::move(aClock))
{
    SharedComponentTypes::Register();
}

CredentialsViewMediator::~CredentialsViewMediator()
{
    Unwire();
}

void CredentialsViewMediator::OnRegister()
{
    BaseViewMediator::OnRegister();
    _secrets.Load();
}

// The entries are wiped while the view is still held, before the base class does its own removal.
void CredentialsViewMediator::OnRemove()
{
    ClearFields();
    Unwire();
    BaseViewMediator::OnRemove();
}

// The callback captures this; the destructor calls this too, so a surviving view cannot call into
// a destroyed mediator.
void CredentialsViewMediator::Unwire()
{
    if (CredentialsViewBehavior* view = _View.Get()) {
        view->OnClick = nullptr;
    }
}

void CredentialsViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ViewNotes::SHOW_CREDENTIALS_POPUP, &CredentialsViewMediator::ShowCredentialsPopup);
}

// The setup runs once. When no view is found _View stays empty, and ShowCredentialsPopup stops at
// its own check.
void CredentialsViewMediator::InstantiateComponent()
{
    if (IsInstantiated) {
        return;
    }
    _View = FindView<CredentialsViewBehavior>();
    BringViewToFront();
    if (CredentialsViewBehavior* popup = _View.Get()) {
        popup->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
        HandleLocaleUpdated();
    }
}

void CredentialsViewMediator::HandleLocaleUpdated()
{
    CredentialsViewBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    auto* texts = Retrieve<LocalizationProxy>();
    // Without the localization proxy the labels are empty, but the button ids are still set, so
    // clicks keep their routes.
    auto text = [texts](const char* aKey) { return texts ? texts->GetText(aKey) : std::string(); };
    popup->SetUIData({
        {"closeButton", {{"id", "close"}}},
        {"title", {{"label", text("CREDENTIALS_VIEW_TITLE")}}},
        {"subTitle", {{"label", text("CREDENTIALS_VIEW_SUBTITLE")}}},
        {"emailAddressLabel", {{"label", text("LOGIN_EMAIL")}}},
        {"passwordLabel", {{"label", text("LOGIN_PASSWORD")}}},
        {"okButton", {{"id", "ok"}, {"label", text("BTN_SUBMIT")}}},
    });
}

void CredentialsViewMediator::ShowCredentialsPopup(std::int32_t aAction)
{
    InstantiateComponent();
    CredentialsViewBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    // Each show replaces the action of the one before; it is left unchanged if there is no popup.
    _action = aAction;
    popup->Init();
    if (Engine::GameObject* ui = GetUI()) {
        popup->GetTransform()->SetParent(ui->GetTransform(), false);
    }
    popup->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    ShowView(true);
}

// Return acts like the ok button, but only while the view is active and held.
void CredentialsViewMediator::HandleKeyboardReturnPressed()
{
    if (IsActive && _View) {
        OnClickHandler("ok");
    }
}

void CredentialsViewMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<CredentialsViewMediator> kRoutes[] = {{"ok", &CredentialsViewMediator::Submit},
                                                                       {"close", &CredentialsViewMediator::Close}};
    RouteButton(*this, kRoutes, aId);
}

void CredentialsViewMediator::Submit()
{
    CredentialsViewBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    PlayGenericButtonSound(true);
    std::string email;
    std::string password;
    popup->GetData(email, password);
    auto* texts = Retrieve<LocalizationProxy>();
    // An empty password is turned away before the limiter is asked, so it does not count as an
    // attempt. Without texts the submit still ends here, just with no message.
    if (password.empty()) {
        if (texts) {
            popup->SetErrorMessages("", texts->GetText(std::string(ERROR_KEY) + "1"));
            popup->SetShowErrorMessages(false, true);
        }
        return;
    }
    popup->SetErrorMessages("", "");
    popup->SetShowErrorMessages(false, false);
    auto* web = Retrieve<WebApiProxy>();
    if (!web) {
        return;
    }
    // Taken once, so the check and the note below agree on the action even if _action changes
    // while the popup is being hidden.
    const std::int32_t action = _action;
    // While locked even the right password is refused, and says so the same way.
    if (_limiter.Try([&] { return _secrets.AcceptsDealerPassword(&web->GetAccount(), action, password); })) {
        // The fields are emptied and the popup hidden before the note goes out, so its receivers
        // start with the dialog already dismissed.
        ClearFields();
        ShowView(false);
        SendNotification(BikeloftNotes::DEALER_CREDENTIALS_MATCHED, action);
        return;
    }
    if (!texts) {
        return;
    }
    // After a mismatch the popup stays open with its entries in place, so the user can correct
    // them.
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = texts->GetText(NO_MATCH_KEY);
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Leaves without a match note. For an offline dealer the menu is asked to close as well.
void CredentialsViewMediator::Close()
{
    PlayGenericButtonSound(true);
    ClearFields();
    ShowView(false);
    if (ProfileUtility::IsOfflineDealer()) {
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
    }
}

void CredentialsViewMediator::ClearFields()
{
    if (CredentialsViewBehavior* popup = _View.Get()) {
        for (UI::InputField* field : {popup->EmailAddress.Get(), popup->Password.Get()}) {
            if (field) {
                // Set without notifying, so wiping a field does not run its change listeners as if
                // the user had typed.
                field->SetTextWithoutNotify("");
            }
        }
    }
}

// The closing note is sent after a match as well as after a cancel, so it says which action ended
// but not how. _View is reset last because Unwire and Destroy still need it.
void CredentialsViewMediator::HandleCloseView()
{
    Unwire();
    if (CredentialsViewBehavior* popup = _View.Get()) {
        Engine::Destroy(popup);
    }
    _View.Reset();
    SendNotification(ViewNotes::CLOSE_CREDENTIALS_POPUP, _action);
    BaseViewMediator::HandleCloseView();
}

} // namespace Bikeloft

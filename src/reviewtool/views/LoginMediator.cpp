/*
 * Connects the sign-in form to the application's notifications. A show request creates and wires
 * the view, a submit goes out as LOGIN_USER, and LOGIN_STATUS_CHANGED either closes the form or
 * becomes an error on it. _View doubles as the sign that wiring is done, so closing has to clear
 * it for the next show to wire again.
 */
#include "src/reviewtool/views/LoginMediator.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/UserVO.h"
#include "src/reviewtool/views/LoginBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <unordered_map>

namespace ReviewTool {

LoginMediator::LoginMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
}

LoginMediator::~LoginMediator()
{
    // The view's callback captures this mediator, so it is removed before the mediator goes away.
    Unwire();
}

void LoginMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::SHOW_LOGIN_POPUP, [this] { Show(); })
        .On(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED,
            [this](const LoginState& aState) { HandleLoginStatusChanged(aState); });
}

void LoginMediator::Unwire()
{
    if (LoginBehavior* view = _View.Get())
        view->OnSubmit = nullptr;
}

void LoginMediator::InstantiateComponent()
{
    BaseViewMediator::InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    if (!object)
        return;
    object->GetTransform()->SetAsLastSibling();
    // A view that is already bound keeps its callback and texts; a repeated call only moves it to
    // the end of its siblings.
    if (_View)
        return;
    _View = Engine::Ref<LoginBehavior>(FindView<LoginBehavior>());
    LoginBehavior* view = _View.Get();
    if (!view)
        return;
    view->OnSubmit = [this](const std::string& aEmail, const std::string& aPassword) {
        OnSubmitHandler(aEmail, aPassword);
    };
    if (Engine::GameObject* ui = GetUI())
        object->GetTransform()->SetParent(ui->GetTransform(), false);
    // Repeated because SetParent may have put the object under a different parent, where the
    // earlier position no longer counts.
    object->GetTransform()->SetAsLastSibling();
    // Needs _View, so the texts can be filled in only after the binding above.
    HandleLocaleUpdated();
}

void LoginMediator::Show()
{
    InstantiateComponent();
    LoginBehavior* view = _View.Get();
    if (!view)
        return;
    if (Engine::GameObject* ui = GetUI())
        view->GetTransform()->SetParent(ui->GetTransform(), false);
    view->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    ShowView(true);
}

void LoginMediator::HandleCloseView()
{
    // Unwire reaches the view through _View, so it has to run before the reset.
    Unwire();
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

void LoginMediator::HandleLocaleUpdated()
{
    LoginBehavior* view = _View.Get();
    if (!Retrieve<LocalizationProxy>() || !view)
        return;
    view->SetUIData({
        {"title", Text("LOGIN_TITLE_NEW")},
        {"email_placeholder", Text("LOGIN_EMAIL_PLACEHOLDER")},
        {"password_placeholder", Text("LOGIN_PASSWORD_PLACEHOLDER")},
    });
}

void LoginMediator::HandleLoginStatusChanged(LoginState aState)
{
    // Status changes are ignored while the form is not active, and INIT carries no result to show.
    if (!IsActive || aState == LoginState::INIT)
        return;
    if (aState == LoginState::LOGIN_SUCCESSFUL) {
        HandleCloseView();
        return;
    }
    LoginBehavior* view = _View.Get();
    if (!view)
        return;
    // The state's name serves as the localization key for the message. States in neither list
    // below show this text without marking a field.
    view->SetErrorMessage(Text(LoginStateName(aState)));
    using enum LoginState;
    // The two tests are independent, so a state may mark both fields:
    // LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD is in both lists, LOGIN_VALIDATION_EMPTY_EMAIL
    // only in this one. Marks are only added here; the view takes them off when an edit ends.
    if (aState == LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD || aState == LOGIN_VALIDATION_EMPTY_EMAIL ||
        aState == LOGIN_VALIDATION_INVALID_EMAIL || aState == LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD)
        view->SetErrorField(true, InputFieldType::EMAIL);
    if (aState == LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD || aState == LOGIN_VALIDATION_EMPTY_PASSWORD ||
        aState == LOGIN_VALIDATION_INVALID_PASSWORD || aState == LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD)
        view->SetErrorField(true, InputFieldType::PASSWORD);
}

void LoginMediator::OnSubmitHandler(const std::string& aEmail, const std::string& aPassword)
{
    // The form stays open after this; it closes when LOGIN_SUCCESSFUL comes back as a status.
    SendNotification(BikeloftReviewToolNotes::LOGIN_USER, std::make_shared<UserVO>(aEmail, aPassword));
}

} // namespace ReviewTool

/*
 * Keeps the side menu in step with the application and turns its clicks into actions. The menu's
 * view is shown while the application state is RUNNING, and separate notifications slide it open
 * or shut. The ids given to the buttons in HandleLocaleUpdated come back through OnClick and
 * select a handler in OnButtonClick, so both places must use the same strings. The view is wired
 * once per binding, and closing clears _View so that a later show can wire it again.
 */
#include "src/reviewtool/views/MainMenuMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/UserVO.h"
#include "src/reviewtool/state/AppStateVO.h"
#include "src/reviewtool/state/ApplicationState.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/reviewtool/views/MainMenuBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace ReviewTool {

MainMenuMediator::MainMenuMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = MENU_SIBLING_INDEX;
}

MainMenuMediator::~MainMenuMediator()
{
    Unwire();
}

void MainMenuMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(ViewNotes::OPEN_MAIN_MENU,
            [this] {
                // The view is looked up when the notification arrives; before the first show or
                // after a close there is none and the request is dropped.
                if (MainMenuBehavior* view = _View.Get())
                    view->SetMenuOpen(true);
            })
        .On(ViewNotes::HIDE_MAIN_MENU,
            [this] {
                if (MainMenuBehavior* view = _View.Get())
                    view->SetMenuOpen(false);
            })
        .On(BikeloftReviewToolNotes::APPLICATION_STATE_UPDATED,
            [this](const std::shared_ptr<AppStateVO>& aState) { HandleApplicationStateUpdated(aState); })
        .On(BikeloftReviewToolNotes::USER_CHANGED,
            [this](const std::shared_ptr<UserVO>& aUser) { HandleUserChanged(aUser); })
        .On(BikeloftReviewToolNotes::INPUT_KEYBOARD_RETURN_PRESSED, [] {})
        .On(LocalizationNotes::LOCALE_UPDATED, [this] { HandleLocaleUpdated(); });
}

void MainMenuMediator::Unwire()
{
    if (MainMenuBehavior* view = _View.Get())
        view->OnClick = nullptr;
}

void MainMenuMediator::HandleApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    // A null state counts as not running and hides the menu.
    HandleViewState(aState && aState->State == ApplicationState::RUNNING);
}

void MainMenuMediator::HandleShowView()
{
    InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    if (!object)
        return;
    // Only a newly bound view needs its callback and texts; later shows skip this block.
    if (!_View) {
        _View = Engine::Ref<MainMenuBehavior>(FindView<MainMenuBehavior>());
        if (MainMenuBehavior* view = _View.Get())
            view->OnClick = [this](const std::string& aId) { OnButtonClick(aId); };
        HandleLocaleUpdated();
    }
    // Done on every show, not just the first, because opening or closing the menu moves its object
    // to the end of its siblings.
    object->GetTransform()->SetSiblingIndex(MENU_SIBLING_INDEX);
}

void MainMenuMediator::HandleCloseView()
{
    // The callback is removed while _View still points at the view; after the reset Unwire would
    // find nothing.
    Unwire();
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

void MainMenuMediator::HandleLocaleUpdated()
{
    MainMenuBehavior* view = _View.Get();
    if (!view)
        return;
    std::map<std::string, WidgetData> data;
    auto* client = Retrieve<ReviewManagementProxy>();
    // Without a user the key is left out, so the name on display stays as it is.
    if (const std::shared_ptr<UserVO> user = client ? client->GetUser() : nullptr)
        data["profileTitle"] = {{"label", user->fullName}};
    // Ids and labels are set together, so until the localization proxy exists the buttons keep
    // their old object names as well as their old labels.
    if (Retrieve<LocalizationProxy>()) {
        data["logoutButton"] = {{"id", "logOut"}, {"label", Text("LOGOUT")}};
        data["sessionsButton"] = {{"id", "sessions"}, {"label", Text("SESSIONS")}};
        data["quitButton"] = {{"id", "quit"}, {"label", Text("QUIT")}};
    }
    view->SetUIData(data);
}

void MainMenuMediator::HandleUserChanged(const std::shared_ptr<UserVO>& aUser)
{
    // Unlike a locale update, a null user here sends an empty label, so the name disappears when
    // the user is cleared. The button keys are absent and their entries stay unchanged.
    if (MainMenuBehavior* view = _View.Get())
        view->SetUIData({{"profileTitle", {{"label", aUser ? aUser->fullName : std::string()}}}});
}

void MainMenuMediator::OnButtonClick(const std::string& aId)
{
    PlayGenericButtonSound(false);
    // Maps each id to its handler. A click on the log-out entry arrives as "logOut", runs
    // OnLogOutClick and so sends LOGOUT_USER.
    static constexpr Bikeloft::ButtonRoute<MainMenuMediator> kRoutes[] = {
        {"logOut", &MainMenuMediator::OnLogOutClick},
        {"sessions", &MainMenuMediator::OnSessionsClick},
        {"quit", &MainMenuMediator::OnQuitClick}};
    Bikeloft::RouteButton(*this, kRoutes, aId);
    // Sent after the entry's action, whichever it was, and answered by this mediator's own
    // handler. If the action has already closed the view, that handler finds none and does
    // nothing.
    SendNotification(ViewNotes::HIDE_MAIN_MENU);
}

void MainMenuMediator::OnLogOutClick()
{
    SendNotification(BikeloftReviewToolNotes::LOGOUT_USER);
}

void MainMenuMediator::OnSessionsClick()
{
    const std::shared_ptr<AppStateVO>& now = ApplicationStateProxy::State();
    // On the list already the state stays; the list is asked for again (after a failure, say).
    if (now && now->State == ApplicationState::RUNNING && now->SubState == ApplicationSubState::SESSIONS) {
        SendNotification(BikeloftReviewToolNotes::REQUEST_UPDATE_SESSION_DATA);
        return;
    }
    if (auto* state = Retrieve<ApplicationStateProxy>())
        state->SetState(std::make_shared<AppStateVO>(ApplicationState::RUNNING, ApplicationSubState::SESSIONS));
}

void MainMenuMediator::OnQuitClick()
{
    // Quitting is requested as a state change; nothing is shut down here.
    if (auto* state = Retrieve<ApplicationStateProxy>())
        state->SetState(std::make_shared<AppStateVO>(ApplicationState::QUIT, ApplicationSubState::DEFAULT));
}

} // namespace ReviewTool

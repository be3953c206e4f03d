/*
 * Shows and hides the blocker in answer to menu and message-box notifications. Both can want it at
 * once, so closing a box first asks the state proxy whether the menu is still open. ShowView
 * creates the view on the first show, places it among its siblings and tells the camera whether to
 * ignore input. A click on the close button only requests a menu change; the blocker hides when
 * the resulting menu state comes back.
 */
#include "src/shell/views/BlockerViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/frame/BlockerViewBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

#include <algorithm>

namespace Bikeloft {

BlockerViewMediator::BlockerViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{
    SiblingIndex = DEFAULT_SIBLING_INDEX;
}

void BlockerViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(BikeloftNotes::MENU_STATE_UPDATED,
            [this](const MenuState& aState) {
                // ShowView goes first because it may have to create the view; until then
                // ShowCloseButton finds no button to switch.
                ShowView(aState != MenuState::Close);
                ShowCloseButton(aState != MenuState::Close);
            })
        .On(MessageBoxNotes::SHOW_MESSAGE_BOX,
            [this](const auto&) {
                ShowView(true);
                // A box opened over the menu keeps the close button, while a box on its own hides
                // it.
                ShowCloseButton(MenuOpen());
            })
        .On(MessageBoxNotes::CLOSE_MESSAGE_BOX, &BlockerViewMediator::HandleCloseMessageBox);
}

// Without a facade or a state proxy the menu counts as closed, so closing a box then hides the
// blocker.
bool BlockerViewMediator::MenuOpen() const
{
    // The state proxy keeps the menu's state.
    Mvc::Facade* facade = GetFacade();
    const auto* states = facade ? facade->Retrieve<ApplicationStateProxy>() : nullptr;
    return states && states->GetMenuState() != MenuState::Close;
}

void BlockerViewMediator::HandleCloseMessageBox()
{
    // The blocker stays while the menu is open.
    if (!MenuOpen()) {
        ShowView(false);
    }
}

void BlockerViewMediator::ShowCloseButton(bool aShow)
{
    // The button closes the menu; over a message box alone it would close
    // nothing and lie over the screen's Back button.
    BlockerViewBehavior* behavior = _Behavior.Get();
    BigIconButtonBehavior* button = behavior ? behavior->GetCloseButton() : nullptr;
    if (button) {
        button->GetGameObject()->SetActive(aShow);
    }
}

void BlockerViewMediator::InstantiateComponent()
{
    BlockerViewBehavior* found = FindView<BlockerViewBehavior>();
    Engine::GameObject* object = GetViewObject();
    if (!object) {
        return;
    }
    // The check keeps a second call from adding another click listener, which would make each
    // click count twice.
    if (!_Behavior) {
        _Behavior = found;
        if (BlockerViewBehavior* behavior = _Behavior.Get()) {
            _clickListener = behavior->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
        }
    }
    // The view starts hidden; ShowView activates it right after this method returns.
    object->SetActive(false);
    // Called by hand because the locale and theme notifications are not registered here. This call
    // is what gives the close button its id.
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

void BlockerViewMediator::OnRemove()
{
    // The view outlives the mediator; its clicks must not reach it.
    if (BlockerViewBehavior* behavior = _Behavior.Get()) {
        behavior->OnClick.RemoveListener(_clickListener);
    }
    BaseViewMediator::OnRemove();
}

void BlockerViewMediator::ShowView(bool aShow)
{
    Engine::GameObject* object = GetViewObject();
    // A show while already showing does nothing, for example when a box opens over the menu: the
    // sibling position stays and the camera note is not sent again. Hides are not filtered this
    // way.
    if (aShow && IsActive && object && object->IsActiveSelf()) {
        return;
    }
    if (aShow) {
        if (!IsInstantiated) {
            InstantiateComponent();
            // The object is fetched again because the pointer read above dates from before the
            // view was created.
            object = GetViewObject();
        }
        if (object) {
            object->SetActive(true);
        }
    }
    BaseViewMediator::ShowView(aShow);
    if (object) {
        if (aShow) {
            if (Engine::Transform* parent = object->GetTransform()->GetParent()) {
                // Aims for the place just below the last sibling: with 6 children the index is 4,
                // under the one at 5. With a single child the sum gives -1, which is raised to 0.
                object->GetTransform()->SetSiblingIndex(std::max(0, parent->GetChildCount() - 2));
            }
        } else {
            object->SetActive(false);
        }
    }
    // The note carries the same flag as the show, so hiding the blocker gives the camera its input
    // back.
    SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, aShow);
}

void BlockerViewMediator::HandleLocaleUpdated()
{
    BaseViewMediator::HandleLocaleUpdated();
    if (BlockerViewBehavior* behavior = _Behavior.Get()) {
        // OnClickHandler compares against this same id, so the two must stay equal for the button
        // to close the menu.
        behavior->SetUIData({{BlockerViewBehavior::CLOSE_BUTTON_KEY, {{"id", CLOSE_ID}}}});
    }
}

void BlockerViewMediator::OnClickHandler(const std::string& aId)
{
    PlayGenericButtonSound(false);
    if (aId == CLOSE_ID) {
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
    }
}

} // namespace Bikeloft

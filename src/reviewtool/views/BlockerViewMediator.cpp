/*
 * Shows and hides the shade in answer to menu and view notifications, and turns a click on it into
 * a request to hide the menu. The view is created on first show, wired to this mediator and given
 * its button data; closing undoes the wiring before the base takes the object down. The click does
 * not hide the shade directly: it sends HIDE_MAIN_MENU, which comes back through the handler
 * registered here.
 */
#include "src/reviewtool/views/BlockerViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/core/notes/LocalizationNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/views/BlockerViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace ReviewTool {

BlockerViewMediator::BlockerViewMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = BLOCKER_SIBLING_INDEX;
}

BlockerViewMediator::~BlockerViewMediator()
{
    // The view's callback holds a bare this, so it must be cleared before the mediator is gone.
    Unwire();
}

void BlockerViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    // The base version is not called, so the locale note has to be registered here for
    // HandleLocaleUpdated to run.
    aHandlers
        .On(ViewNotes::CHANGE_VIEW,
            [this](const std::string& aView) {
                if (aView == "default" || aView == "start" || aView == "quit")
                    ShowView(false);
            })
        .On(ViewNotes::OPEN_MAIN_MENU, [this] { ShowView(true); })
        .On(ViewNotes::HIDE_MAIN_MENU, [this] { ShowView(false); })
        .On(LocalizationNotes::LOCALE_UPDATED, [this] { HandleLocaleUpdated(); });
}

void BlockerViewMediator::Unwire()
{
    if (BlockerViewBehavior* view = _Behavior.Get())
        view->OnClick = nullptr;
}

void BlockerViewMediator::ShowView(bool aShow)
{
    // Nothing to hide before the blocker was first shown.
    if (!aShow && !IsInstantiated)
        return;
    BaseViewMediator::ShowView(aShow);
    if (aShow) {
        // Repeated on each show, not just at creation, because siblings added or moved since may
        // have changed the order.
        if (Engine::GameObject* object = GetViewObject())
            object->GetTransform()->SetSiblingIndex(BLOCKER_SIBLING_INDEX);
    }
}

void BlockerViewMediator::InstantiateComponent()
{
    // Keeps a repeated show from wiring and filling the view again.
    if (IsInstantiated)
        return;
    BaseViewMediator::InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    if (!object)
        return;
    _Behavior = Engine::Ref<BlockerViewBehavior>(FindView<BlockerViewBehavior>());
    if (BlockerViewBehavior* view = _Behavior.Get())
        view->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    // Fills the button straight away; otherwise it would have no data until the next locale
    // change.
    HandleLocaleUpdated();
}

void BlockerViewMediator::HandleCloseView()
{
    // Unwire reaches the view through _Behavior, so it has to run before the reset.
    Unwire();
    _Behavior.Reset();
    BaseViewMediator::HandleCloseView();
}

void BlockerViewMediator::HandleLocaleUpdated()
{
    // "closeButton" picks the widget in SetUIData, while the id "close" is what a click is
    // expected to bring back and must match the route in OnClickHandler.
    if (BlockerViewBehavior* view = _Behavior.Get())
        view->SetUIData({{"closeButton", {{"id", "close"}}}});
}

void BlockerViewMediator::OnClickHandler(const std::string& aId)
{
    // Sounds for any id, before the route is looked up.
    PlayGenericButtonSound(false);
    static constexpr Bikeloft::ButtonRoute<BlockerViewMediator> kRoutes[] = {
        {"close", &BlockerViewMediator::OnCloseClick}};
    Bikeloft::RouteButton(*this, kRoutes, aId);
}

void BlockerViewMediator::OnCloseClick()
{
    // Sent as a note so that other receivers can react to the close as well.
    SendNotification(ViewNotes::HIDE_MAIN_MENU);
}

} // namespace ReviewTool

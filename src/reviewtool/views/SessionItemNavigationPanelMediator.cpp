/*
 * Shows the navigation panel, keeps its buttons in step with the current item and turns their
 * clicks into selection requests. The current position is read afresh from ReviewManagementProxy
 * on each click and is not stored here. A request leads back through SELECTED_SESSION_ITEM_CHANGED
 * to OpenSessionItem, which updates the buttons.
 */
#include "src/reviewtool/views/SessionItemNavigationPanelMediator.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/views/SessionItemNavigationPanelBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ReviewTool {

SessionItemNavigationPanelMediator::SessionItemNavigationPanelMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = PANEL_SIBLING_INDEX;
}

SessionItemNavigationPanelMediator::~SessionItemNavigationPanelMediator()
{
    // The view's callbacks capture a raw this and must not outlast the mediator.
    Unwire();
}

void SessionItemNavigationPanelMediator::RegisterHandlers(Handlers& aHandlers)
{
    // Visibility alone drives this panel; unlike the list and single panels, it does not listen
    // for the list mode.
    aHandlers.On(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, [this](const bool& aVisible) { HandleViewState(aVisible); })
        .On(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED,
            [this](const std::shared_ptr<SessionItem>&) { OpenSessionItem(); });
}

void SessionItemNavigationPanelMediator::Unwire()
{
    if (SessionItemNavigationPanelBehaviour* view = _View.Get()) {
        view->OnRightClick = nullptr;
        view->OnLeftClick = nullptr;
    }
}

void SessionItemNavigationPanelMediator::HandleShowView()
{
    SessionItemNavigationPanelBehaviour* view = InstantiateView<SessionItemNavigationPanelBehaviour>();
    // Wiring and filling happen only while no view is held.
    if (!view || _View)
        return;
    _View = Engine::Ref<SessionItemNavigationPanelBehaviour>(view);
    view->OnRightClick = [this] { OnNavigationRightClickHandler(); };
    view->OnLeftClick = [this] { OnNavigationLeftClickHandler(); };
    auto* client = Retrieve<ReviewManagementProxy>();
    view->SetData(client ? client->GetCurrentSession() : nullptr);
    if (client)
        OpenSessionItem();
}

void SessionItemNavigationPanelMediator::HandleCloseView()
{
    // Needs _View to still reach the view, so it comes before DestroyView.
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

void SessionItemNavigationPanelMediator::OpenSessionItem()
{
    SessionItemNavigationPanelBehaviour* view = _View.Get();
    auto* client = Retrieve<ReviewManagementProxy>();
    // A null current item is passed on deliberately: the panel answers it by disabling both
    // buttons.
    if (view && client)
        view->SetSessionItem(client->GetCurrentSessionItem(), client->GetCurrentSessionItemIndex(),
                             client->GetCurrentSessionTotalItems());
}

void SessionItemNavigationPanelMediator::OnNavigationRightClickHandler()
{
    auto* client = Retrieve<ReviewManagementProxy>();
    if (!client)
        return;
    const int position = client->GetCurrentSessionItemIndex();
    // The position counts from 1 but the lookup counts from 0, so the position itself is the index
    // of the next item. At position 2 of 5, index 2 is the third item; at 5 of 5 nothing is sent.
    if (position < client->GetCurrentSessionTotalItems())
        SendNotification(BikeloftReviewToolNotes::REQUEST_SELECT_SESSION_ITEM,
                         client->GetCurrentSessionItemByIndex(position));
}

void SessionItemNavigationPanelMediator::OnNavigationLeftClickHandler()
{
    auto* client = Retrieve<ReviewManagementProxy>();
    if (!client)
        return;
    const int position = client->GetCurrentSessionItemIndex();
    // Going back takes one step for the 0-based lookup and one for the previous item: position 3
    // gives index 1, the second item. At position 1 nothing is sent, which keeps the index from
    // going negative.
    if (position > 1)
        SendNotification(BikeloftReviewToolNotes::REQUEST_SELECT_SESSION_ITEM,
                         client->GetCurrentSessionItemByIndex(position - 2));
}

} // namespace ReviewTool

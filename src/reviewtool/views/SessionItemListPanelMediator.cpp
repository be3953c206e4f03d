/*
 * Opens, fills and closes the item list panel in response to notifications, and turns the panel's
 * clicks into notifications of its own. Showing the view wires its callbacks, gives it the current
 * session and then selects the current item; closing it undoes the wiring first. Item changes and
 * status changes reach the open view through OpenSessionItem and RedrawRows, which do nothing
 * while no view is held.
 */
#include "src/reviewtool/views/SessionItemListPanelMediator.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/views/SessionItemListBehaviour.h"
#include "src/reviewtool/views/SessionItemListPanelBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ReviewTool {

SessionItemListPanelMediator::SessionItemListPanelMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = PANEL_SIBLING_INDEX;
}

SessionItemListPanelMediator::~SessionItemListPanelMediator()
{
    // The view's callbacks capture a raw this, so they must be emptied before the mediator goes
    // away. In a destructor the virtual call resolves to this class's own Unwire.
    Unwire();
}

void SessionItemListPanelMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY,
            [this](const bool& aVisible) {
                // Only hiding is handled here; a true value is ignored, and opening is left to the
                // list mode note below.
                if (!aVisible)
                    HandleCloseView();
            })
        .On(ViewNotes::CHANGE_REVIEW_UI_LIST_MODE_STATE, [this](const bool& aListMode) { HandleViewState(aListMode); })
        .On(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED,
            [this](const std::shared_ptr<SessionItem>&) { OpenSessionItem(); })
        // The item's status dot and comments button follow its verdicts.
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_CREATED,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { RedrawRows(); })
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_UPDATED,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { RedrawRows(); })
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_POST_FAILED,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { RedrawRows(); })
        .On(ViewNotes::SESSION_ITEM_STATUS_WITHDRAWN,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { RedrawRows(); });
}

void SessionItemListPanelMediator::Unwire()
{
    // An empty callback is a valid state for the panel, which tests each one before calling it.
    if (SessionItemListPanelBehaviour* view = _View.Get()) {
        view->OnMenuClick = nullptr;
        view->OnSessionItemClick = nullptr;
        view->OnCommentClick = nullptr;
        view->OnToggleButtonClick = nullptr;
    }
}

void SessionItemListPanelMediator::HandleShowView()
{
    SessionItemListPanelBehaviour* view = InstantiateView<SessionItemListPanelBehaviour>();
    // The set-up below runs only while no view is held, so an open view keeps its wiring and data.
    if (!view || _View)
        return;
    _View = Engine::Ref<SessionItemListPanelBehaviour>(view);
    view->OnMenuClick = [this] { SendNotification(ViewNotes::OPEN_MAIN_MENU); };
    view->OnSessionItemClick = [this](const std::shared_ptr<SessionItem>& aItem) {
        // A click only requests the selection; the highlight moves when
        // SELECTED_SESSION_ITEM_CHANGED comes back and runs OpenSessionItem.
        SendNotification(BikeloftReviewToolNotes::REQUEST_SELECT_SESSION_ITEM, aItem);
    };
    view->OnCommentClick = [this] { SendNotification(ViewNotes::SHOW_SESSION_FEEDBACK); };
    // False means single mode: this mediator hands the same value to HandleViewState, while the
    // single panel's mediator negates it.
    view->OnToggleButtonClick = [this] { SendNotification(ViewNotes::CHANGE_REVIEW_UI_LIST_MODE_STATE, false); };
    auto* client = Retrieve<ReviewManagementProxy>();
    // The list must have its items before OpenSessionItem marks one of them as current.
    view->SetData(client ? client->GetCurrentSession() : nullptr);
    if (client)
        OpenSessionItem();
}

void SessionItemListPanelMediator::HandleCloseView()
{
    // Unwire reaches the view through _View, so it has to run before DestroyView.
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

void SessionItemListPanelMediator::RedrawRows()
{
    // A status note may concern an item other than the current one, so the whole list is redrawn
    // and the note's payload is not read.
    SessionItemListPanelBehaviour* view = _View.Get();
    if (SessionItemListBehaviour* list = view ? view->SessionItemList.Get() : nullptr)
        list->RedrawRows();
}

void SessionItemListPanelMediator::OpenSessionItem()
{
    // The review clock restarts when an item becomes current (the selection
    // command), so showing the list again keeps the time so far.
    SessionItemListPanelBehaviour* view = _View.Get();
    auto* client = Retrieve<ReviewManagementProxy>();
    const std::shared_ptr<SessionItem> item = client ? client->GetCurrentSessionItem() : nullptr;
    // Without a current item the view is left as it is, so SetSessionItem gets no null from here.
    if (view && item)
        view->SetSessionItem(item, client->GetCurrentSessionItemIndex(), client->GetCurrentSessionTotalItems());
}

} // namespace ReviewTool

/*
 * Opens the single item panel when list mode is switched off, closes it when the review panels are
 * hidden, and refreshes it when the current item or a status changes. Each refresh goes through
 * OpenSessionItem, which takes item, position and total from ReviewManagementProxy instead of from
 * the notification. The panel's clicks go out as notifications.
 */
#include "src/reviewtool/views/SessionItemSinglePanelMediator.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/views/SessionItemSinglePanelBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ReviewTool {

SessionItemSinglePanelMediator::SessionItemSinglePanelMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = PANEL_SIBLING_INDEX;
}

SessionItemSinglePanelMediator::~SessionItemSinglePanelMediator()
{
    // The view's callbacks hold a raw this, so they are cleared before the mediator is gone.
    Unwire();
}

void SessionItemSinglePanelMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY,
            [this](const bool& aVisible) {
                // Hiding closes the panel; a true value does nothing here, as opening depends on
                // the mode note below.
                if (!aVisible)
                    HandleCloseView();
            })
        .On(ViewNotes::CHANGE_REVIEW_UI_LIST_MODE_STATE, [this](const bool& aListMode) { HandleViewState(!aListMode); })
        .On(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED,
            [this](const std::shared_ptr<SessionItem>&) { OpenSessionItem(); })
        // The item's status dot and comments button follow its verdicts.
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_CREATED,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { OpenSessionItem(); })
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_UPDATED,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { OpenSessionItem(); })
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_POST_FAILED,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { OpenSessionItem(); })
        .On(ViewNotes::SESSION_ITEM_STATUS_WITHDRAWN,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { OpenSessionItem(); });
}

void SessionItemSinglePanelMediator::Unwire()
{
    // Covers both callbacks that HandleShowView sets; one added there has to be cleared here too.
    if (SessionItemSinglePanelBehaviour* view = _View.Get()) {
        view->OnCommentClick = nullptr;
        view->OnToggleButtonClick = nullptr;
    }
}

void SessionItemSinglePanelMediator::HandleShowView()
{
    SessionItemSinglePanelBehaviour* view = InstantiateView<SessionItemSinglePanelBehaviour>();
    // An already held view is not wired or filled a second time.
    if (!view || _View)
        return;
    _View = Engine::Ref<SessionItemSinglePanelBehaviour>(view);
    view->OnCommentClick = [this] { SendNotification(ViewNotes::SHOW_SESSION_FEEDBACK); };
    // True asks for list mode. The handler above negates it, so the same note that opens the list
    // closes this panel.
    view->OnToggleButtonClick = [this] { SendNotification(ViewNotes::CHANGE_REVIEW_UI_LIST_MODE_STATE, true); };
    auto* client = Retrieve<ReviewManagementProxy>();
    view->SetData(client ? client->GetCurrentSession() : nullptr);
    if (client)
        OpenSessionItem();
}

void SessionItemSinglePanelMediator::HandleCloseView()
{
    // Must precede DestroyView, as the callbacks are reached through _View.
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

void SessionItemSinglePanelMediator::OpenSessionItem()
{
    SessionItemSinglePanelBehaviour* view = _View.Get();
    auto* client = Retrieve<ReviewManagementProxy>();
    const std::shared_ptr<SessionItem> item = client ? client->GetCurrentSessionItem() : nullptr;
    // Status notes also end up here, so the same item is often set again; that redraws its status
    // and leaves the position as it is. With no view or no current item nothing changes.
    if (view && item)
        view->SetSessionItem(item, client->GetCurrentSessionItemIndex(), client->GetCurrentSessionTotalItems());
}

} // namespace ReviewTool

/*
 * Links the verdict buttons to the notification system and offers a retry for verdicts whose post
 * failed. A click goes out as REQUEST_SAVE_SESSION_ITEM_STATUS. A failed post puts its status in
 * _unsaved and opens one message box, whose answer empties that list and, on Yes, sends the
 * statuses that are still failed again. The view's callback uses a raw this and is cut off by
 * Unwire; the box's callback is guarded by _alive.
 */
#include "src/reviewtool/views/SessionItemStatusPanelMediator.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/reviewtool/views/SessionItemStatusPanelBehaviour.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <algorithm>

namespace ReviewTool {

SessionItemStatusPanelMediator::SessionItemStatusPanelMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = PANEL_SIBLING_INDEX;
}

SessionItemStatusPanelMediator::~SessionItemStatusPanelMediator()
{
    *_alive = false;
    // The view's callback captures this, so a view that is still there must not keep it.
    Unwire();
}

void SessionItemStatusPanelMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, [this](const bool& aVisible) { HandleViewState(aVisible); })
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_POST_FAILED,
            [this](const std::shared_ptr<SessionItemStatusVO>& aStatus) { HandlePostFailed(aStatus); });
}

void SessionItemStatusPanelMediator::OnRemove()
{
    *_alive = false;
    BaseViewMediator::OnRemove();
}

void SessionItemStatusPanelMediator::HandlePostFailed(const std::shared_ptr<SessionItemStatusVO>& aStatus)
{
    if (!aStatus)
        return;
    // Compared by pointer: the same record failing twice is queued once, while two records for one
    // item are both kept.
    if (std::find(_unsaved.begin(), _unsaved.end(), aStatus) == _unsaved.end())
        _unsaved.push_back(aStatus);
    // One box at a time; its retry sends every verdict that failed meanwhile.
    if (_retryBoxOpen)
        return;
    // Set before the box is requested, so a failure reported in the meantime only joins the list.
    _retryBoxOpen = true;
    std::string title;
    auto* client = Retrieve<ReviewManagementProxy>();
    // The title only serves the message. Without a client, a session or a matching item it stays
    // empty, and the body leaves out the " on ..." part.
    if (const std::shared_ptr<Session> session = client ? client->GetCurrentSession() : nullptr) {
        for (const auto& item : session->sessionItems) {
            if (item && item->_id == aStatus->siid)
                title = item->title;
        }
    }
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = RETRY_BOX_ID;
    box->Mode = Buttons::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    box->Body = "The review service did not save the verdict" + (title.empty() ? std::string() : " on " + title) +
                ".\nIts item is marked as not saved until a post succeeds.";
    box->ButtonLabels =
        std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_NO, "Later"}, {Buttons::BUTTONS_YES, "Retry"}};
    // The box can answer late. The weak pointer expires when the mediator is destroyed, and the
    // bool is already false after OnRemove, while the object may still exist; both are checked
    // before this is used.
    const std::weak_ptr<bool> alive = _alive;
    box->Callback = [this, alive](const std::string& aBoxId, std::uint32_t aResult) {
        if (const auto living = alive.lock(); living && *living && aBoxId == RETRY_BOX_ID)
            OnRetryBoxResult(aResult);
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void SessionItemStatusPanelMediator::OnRetryBoxResult(std::uint32_t aResult)
{
    _retryBoxOpen = false;
    // Swapped out before anything is sent: a resend that fails at once would make HandlePostFailed
    // grow _unsaved during the loop. This way it lands in an empty list and, with the flag
    // cleared, opens a new box.
    std::vector<std::shared_ptr<SessionItemStatusVO>> unsaved;
    unsaved.swap(_unsaved);
    // Any other answer drops the whole batch, as the list has already been emptied.
    if (aResult != MessageBoxBehavior::RESULT_YES)
        return;
    for (const auto& status : unsaved) {
        // A later verdict on the item may have been saved meanwhile.
        if (status->postState == SessionItemStatusVO::PostState::Failed)
            SendNotification(BikeloftReviewToolNotes::REQUEST_UPDATE_SESSION_ITEM_STATUS, status);
    }
}

void SessionItemStatusPanelMediator::Unwire()
{
    if (SessionItemStatusPanelBehaviour* view = _View.Get())
        view->OnSessionItemStatusChanged = nullptr;
}

void SessionItemStatusPanelMediator::HandleShowView()
{
    SessionItemStatusPanelBehaviour* view = InstantiateView<SessionItemStatusPanelBehaviour>();
    // A view that is already held keeps its callback and the session it was given.
    if (!view || _View)
        return;
    _View = Engine::Ref<SessionItemStatusPanelBehaviour>(view);
    view->OnSessionItemStatusChanged = [this](const std::string& aVerdict) {
        OnSessionItemStatusChangedHandler(aVerdict);
    };
    auto* client = Retrieve<ReviewManagementProxy>();
    view->SetData(client ? client->GetCurrentSession() : nullptr);
}

void SessionItemStatusPanelMediator::HandleCloseView()
{
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

void SessionItemStatusPanelMediator::OnSessionItemStatusChangedHandler(const std::string& aVerdict)
{
    SendNotification(BikeloftReviewToolNotes::REQUEST_SAVE_SESSION_ITEM_STATUS, aVerdict);
}

} // namespace ReviewTool

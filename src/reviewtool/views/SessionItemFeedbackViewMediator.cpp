/*
 * Runs the feedback dialog from two triggers: a request to see the history, and a created status
 * other than the two approved ones, which is also kept in _unsubmitted. Both end in Show, which
 * copies the current item's status list, builds or reuses the view and puts the last entry on
 * screen. The view's callbacks lead back here for paging, cancelling and submitting. CloseFeedback
 * also withdraws _unsubmitted, so a submit has to clear that pointer first. Positions count from
 * 1, while the list itself is indexed from 0.
 */
#include "src/reviewtool/views/SessionItemFeedbackViewMediator.h"

#include "src/core/notes/MessageBoxNotes.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/records/SessionItemStatus.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/reviewtool/records/SessionStatus.h"
#include "src/reviewtool/views/SessionItemFeedbackViewBehavior.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace ReviewTool {

SessionItemFeedbackViewMediator::SessionItemFeedbackViewMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
}

SessionItemFeedbackViewMediator::~SessionItemFeedbackViewMediator()
{
    *_alive = false;
    // The view's callbacks hold a raw this, so a view still in place must not keep them once this
    // object is gone.
    Unwire();
}

void SessionItemFeedbackViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::SHOW_SESSION_FEEDBACK, [this] { HandleShowSessionItemFeedback(false); })
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_CREATED,
            [this](const std::shared_ptr<SessionItemStatusVO>& aStatus) {
                // Both approvals pass without a dialog; a null status is dropped by the same test.
                if (aStatus && aStatus->status != SessionStatus::EXTERNAL_APPROVED &&
                    aStatus->status != SessionStatus::INTERNAL_APPROVED)
                    HandleSessionStatusCreated(aStatus);
            });
}

void SessionItemFeedbackViewMediator::OnRemove()
{
    *_alive = false;
    BaseViewMediator::OnRemove();
}

void SessionItemFeedbackViewMediator::Unwire()
{
    if (SessionItemFeedbackViewBehavior* view = _View.Get()) {
        view->OnSubmit = nullptr;
        view->OnCancel = nullptr;
        view->OnRightClick = nullptr;
        view->OnLeftClick = nullptr;
    }
}

// The same entry announced twice is not withdrawn, since the pointers are compared. An older entry
// leaves its item before the dialog copies the list, so it is no longer part of the history shown.
void SessionItemFeedbackViewMediator::HandleSessionStatusCreated(const std::shared_ptr<SessionItemStatusVO>& aStatus)
{
    // A verdict given while an earlier one still waits for its comment replaces it.
    if (_unsubmitted && _unsubmitted != aStatus)
        WithdrawUnsubmitted();
    _unsubmitted = aStatus;
    HandleShowSessionItemFeedback(true);
}

void SessionItemFeedbackViewMediator::HandleShowSessionItemFeedback(bool aNew)
{
    auto* client = Retrieve<ReviewManagementProxy>();
    if (!client)
        return;
    // An item without a status has no entry to display, so the dialog is not opened and a warning
    // is logged.
    const std::shared_ptr<SessionItem> item = client->GetCurrentSessionItem();
    if (!item || item->status.empty()) {
        AppLogger::LogWarning("There are no session item status to the current session item.");
        return;
    }
    Show(item->status, aNew);
}

void SessionItemFeedbackViewMediator::Show(const std::vector<std::shared_ptr<SessionItemStatusVO>>& aList, bool aNew)
{
    // A copy of the list, so withdrawing an entry from the item later does not shift the positions
    // being paged through. The entries themselves are shared.
    SessionItemFeedbackList = aList;
    InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    if (!object || !_View)
        return;
    // InstantiateComponent returns early for a view already wired, so the parent is set here too
    // for a dialog that is shown again.
    if (Engine::GameObject* ui = GetUI())
        object->GetTransform()->SetParent(ui->GetTransform(), false);
    object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    // Out of range, so it yields the last entry: 4 for a list of four. An empty list gives -1, and
    // the view then gets no data.
    const int position = GetValidFeedbackItemIndex(-1);
    if (position > 0)
        SetFeedbackItem(position, aNew);
    ShowView(true);
}

void SessionItemFeedbackViewMediator::InstantiateComponent()
{
    BaseViewMediator::InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    // A filled _View means the callbacks are already in place, so wiring happens once per view.
    if (!object || _View)
        return;
    if (Engine::GameObject* ui = GetUI())
        object->GetTransform()->SetParent(ui->GetTransform(), false);
    object->GetTransform()->SetAsLastSibling();
    _View = Engine::Ref<SessionItemFeedbackViewBehavior>(FindView<SessionItemFeedbackViewBehavior>());
    SessionItemFeedbackViewBehavior* view = _View.Get();
    if (!view)
        return;
    // These callbacks use this without a guard and rely on Unwire having run before the mediator
    // goes.
    view->OnSubmit = [this](const std::shared_ptr<SessionItemStatusVO>& aEntry, const std::string& aComment) {
        OnSubmit(aEntry, aComment);
    };
    view->OnCancel = [this](const std::string& aComment) { OnCancel(aComment); };
    view->OnRightClick = [this] { OnRightClickHandler(); };
    view->OnLeftClick = [this] { OnLeftClickHandler(); };
}

void SessionItemFeedbackViewMediator::HandleCloseView()
{
    // Callbacks go before the view does, so nothing it raises while being destroyed reaches the
    // mediator.
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

// Maps a position outside 1..count to the last one. With three entries, 2 stays 2 while 0, -1 and
// 4 become 3; an empty list gives -1, which callers must test for.
int SessionItemFeedbackViewMediator::GetValidFeedbackItemIndex(int aIndex) const
{
    if (SessionItemFeedbackList.empty())
        return -1;
    const int count = static_cast<int>(SessionItemFeedbackList.size());
    if (aIndex < 1 || aIndex > count)
        return count;
    return aIndex;
}

// Position 1 is element 0. A position outside the list gives null instead of reading past the
// vector's ends.
std::shared_ptr<SessionItemStatusVO> SessionItemFeedbackViewMediator::GetFeedbackItem(int aPosition) const
{
    if (aPosition < 1 || aPosition > static_cast<int>(SessionItemFeedbackList.size()))
        return nullptr;
    return SessionItemFeedbackList[static_cast<std::size_t>(aPosition - 1)];
}

void SessionItemFeedbackViewMediator::SetFeedbackItem(int aPosition, bool aNew)
{
    CurrentFeedbackIndex = aPosition;
    if (SessionItemFeedbackViewBehavior* view = _View.Get())
        view->SetData(GetFeedbackItem(aPosition), aPosition, static_cast<int>(SessionItemFeedbackList.size()), aNew);
}

// Stops at the last entry: of three, position 2 moves to 3 and a further click does nothing.
void SessionItemFeedbackViewMediator::OnRightClickHandler()
{
    if (CurrentFeedbackIndex < static_cast<int>(SessionItemFeedbackList.size()))
        SetFeedbackItem(CurrentFeedbackIndex + 1, false);
}

void SessionItemFeedbackViewMediator::OnLeftClickHandler()
{
    if (CurrentFeedbackIndex > 1)
        SetFeedbackItem(CurrentFeedbackIndex - 1, false);
}

// An empty comment needs a yes from the user first; other text, blanks included, is sent at once.
void SessionItemFeedbackViewMediator::OnSubmit(const std::shared_ptr<SessionItemStatusVO>& aEntry,
                                               const std::string& aComment)
{
    if (aComment.empty())
        ShowConfirmationModal(aEntry, aComment);
    else
        SubmitItemStatus(aEntry, aComment);
}

void SessionItemFeedbackViewMediator::OnCancel(const std::string&)
{
    CloseFeedback();
}

void SessionItemFeedbackViewMediator::ShowConfirmationModal(const std::shared_ptr<SessionItemStatusVO>& aEntry,
                                                            const std::string& aComment)
{
    // The box answers with just its id and a result, so the entry and comment wait here until
    // then.
    CurrentData = aEntry;
    CurrentComment = aComment;
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = MESSAGE_BOX_ID;
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    box->Body = "The comment section is empty.\nDo you want to continue?";
    // The expired weak_ptr covers a mediator already destroyed, the flag one that was removed but
    // still exists. Either way the callback ends before using this.
    std::weak_ptr<bool> alive = _alive;
    box->Callback = [this, alive](const std::string& aBoxId, std::uint32_t aResult) {
        if (const auto living = alive.lock(); living && *living)
            OnMessageBoxResultHandler(aBoxId, aResult);
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void SessionItemFeedbackViewMediator::OnMessageBoxResultHandler(const std::string& aBoxId, std::uint32_t aResult)
{
    // No leaves the dialog open, so a comment can still be typed. A result other than yes or no
    // closes it, which takes back a verdict not yet submitted.
    if (aBoxId != MESSAGE_BOX_ID || aResult == MessageBoxBehavior::RESULT_NO)
        return;
    if (aResult == MessageBoxBehavior::RESULT_YES)
        SubmitItemStatus(CurrentData, CurrentComment);
    else
        CloseFeedback();
}

void SessionItemFeedbackViewMediator::SubmitItemStatus(const std::shared_ptr<SessionItemStatusVO>& aEntry,
                                                       const std::string& aComment)
{
    if (aEntry) {
        // Changes the shared record in place, so the item's own history carries the new status and
        // comment before the request goes out.
        aEntry->status = TranslateStatus(aEntry->status);
        aEntry->comment = aComment;
        // Must come before CloseFeedback, which would otherwise withdraw the very entry being
        // submitted.
        if (aEntry == _unsubmitted)
            _unsubmitted.reset();
        SendNotification(BikeloftReviewToolNotes::REQUEST_UPDATE_SESSION_ITEM_STATUS, aEntry);
    }
    CloseFeedback();
}

// An empty status counts as approved. Without the proxy it can't be told whether the user is
// external, so the status goes through unchanged.
std::string SessionItemFeedbackViewMediator::TranslateStatus(const std::string& aStatus) const
{
    if (aStatus.empty())
        return ::SessionItemStatus::APPROVED;
    auto* client = Retrieve<ReviewManagementProxy>();
    if (!client)
        return aStatus;
    return ::SessionItemStatus::ToSessionStatus(aStatus, client->IsUserExternal());
}

void SessionItemFeedbackViewMediator::CloseFeedback()
{
    HandleCloseView();
    WithdrawUnsubmitted();
}

// Searches the whole session and not just the current item, which may have changed since the
// verdict was given.
void SessionItemFeedbackViewMediator::WithdrawUnsubmitted()
{
    // Taken out of the member first, so a handler of the notification below finds nothing left to
    // withdraw. The entry is given up even when there is no session or no match.
    const std::shared_ptr<SessionItemStatusVO> entry = std::move(_unsubmitted);
    _unsubmitted.reset();
    auto* client = Retrieve<ReviewManagementProxy>();
    const std::shared_ptr<Session> session = client ? client->GetCurrentSession() : nullptr;
    if (!entry || !session)
        return;
    for (const std::shared_ptr<SessionItem>& item : session->sessionItems) {
        if (!item)
            continue;
        // Compares pointers, so another entry with equal content stays.
        const auto found = std::find(item->status.begin(), item->status.end(), entry);
        if (found == item->status.end())
            continue;
        item->status.erase(found);
        SendNotification(ViewNotes::SESSION_ITEM_STATUS_WITHDRAWN, entry);
        // Leaves at once: the entry is dealt with, and a handler may have changed the lists being
        // looped over.
        return;
    }
}

} // namespace ReviewTool

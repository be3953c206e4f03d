/*
 * Keeps the finish panel in step with the session: status notes recompute IsShowing from the
 * proxy, and a finished session brings the panel up. A click on its button opens a confirmation
 * box, and a yes turns the button off and sends the finish request. A failure note turns the
 * button on again and shows the reason. Between box and request the session waits in
 * CurrentSession.
 */
#include "src/reviewtool/views/SessionItemFinishPanelMediator.h"

#include "src/core/notes/MessageBoxNotes.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/state/ApplicationState.h"
#include "src/reviewtool/views/SessionFinishBehavior.h"
#include "src/reviewtool/views/SessionItemFinishPanelBehaviour.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ReviewTool {

SessionItemFinishPanelMediator::SessionItemFinishPanelMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = PANEL_SIBLING_INDEX;
}

SessionItemFinishPanelMediator::~SessionItemFinishPanelMediator()
{
    *_alive = false;
    // The view's callback holds a raw this and must not stay behind.
    Unwire();
}

void SessionItemFinishPanelMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::CHANGE_VIEW, [this](const std::string& aView) { HandleViewChange(aView); })
        .On(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY,
            [this](const bool& aVisible) {
                // Visibility changes count only while the panel is due; otherwise a general show
                // would bring it up for an unfinished session.
                if (IsShowing)
                    HandleViewState(aVisible);
            })
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_UPDATED,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { HandleSessionItemStatusUpdated(); })
        .On(BikeloftReviewToolNotes::SESSION_ITEM_STATUS_CREATED,
            [this](const std::shared_ptr<SessionItemStatusVO>&) { HandleSessionItemStatusUpdated(); })
        .On(ViewNotes::SESSION_ITEM_STATUS_WITHDRAWN,
            [this](const std::shared_ptr<SessionItemStatusVO>&) {
                // The verdict that finished the session may be the one taken back.
                IsShowing = IsCurrentSessionFinished();
                if (!IsShowing)
                    HandleCloseView();
            })
        .On(BikeloftReviewToolNotes::SESSION_FINISH_FAILED,
            [this](const std::string& aReason) { HandleSessionFinishFailed(aReason); });
}

void SessionItemFinishPanelMediator::OnRemove()
{
    *_alive = false;
    // The flag is down before the base class cleans up, so a box answered from then on is ignored.
    BaseViewMediator::OnRemove();
}

void SessionItemFinishPanelMediator::Unwire()
{
    if (SessionItemFinishPanelBehaviour* view = _View.Get())
        view->OnSessionFinish = nullptr;
}

// Without the proxy the session counts as not finished.
bool SessionItemFinishPanelMediator::IsCurrentSessionFinished() const
{
    auto* client = Retrieve<ReviewManagementProxy>();
    return client && client->GetCurrentSessionFinished();
}

// Updates just the flag, and only on entering the review; other views leave it as it was.
void SessionItemFinishPanelMediator::HandleViewChange(const std::string& aView)
{
    if (aView == ApplicationSubState::REVIEW)
        IsShowing = IsCurrentSessionFinished();
}

// Shows but does not close: a false result only lowers IsShowing, and the withdrawal handler does
// the closing.
void SessionItemFinishPanelMediator::HandleSessionItemStatusUpdated()
{
    IsShowing = IsCurrentSessionFinished();
    if (IsShowing)
        HandleShowView();
}

void SessionItemFinishPanelMediator::HandleShowView()
{
    SessionItemFinishPanelBehaviour* view = InstantiateView<SessionItemFinishPanelBehaviour>();
    // A filled _View means the panel is already wired, so callback and session are set once per
    // view.
    if (!view || _View)
        return;
    _View = Engine::Ref<SessionItemFinishPanelBehaviour>(view);
    view->OnSessionFinish = [this](const std::shared_ptr<Session>& aSession) { OnSessionFinishHandler(aSession); };
    auto* client = Retrieve<ReviewManagementProxy>();
    view->SetData(client ? client->GetCurrentSession() : nullptr);
    // A panel built while a finish request is still running starts with its button off, so it
    // can't start a second one.
    SetFinishEnabled(!(client && client->IsFinishing()));
}

void SessionItemFinishPanelMediator::SetFinishEnabled(bool aEnabled)
{
    SessionItemFinishPanelBehaviour* view = _View.Get();
    // Does nothing without a panel or button, so a failure note may arrive after the panel was
    // closed.
    if (ReviewTool::SessionFinishBehavior* button = view ? view->SessionFinishBehavior.Get() : nullptr)
        button->SetEnabled(aEnabled);
}

void SessionItemFinishPanelMediator::HandleSessionFinishFailed(const std::string& aReason)
{
    // The session stays open and the button usable, so the reviewer can try again.
    SetFinishEnabled(true);
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = FAILED_BOX_ID;
    box->Mode = Buttons::BUTTONS_OK;
    box->ResizeByTextSize = true;
    // A reason of "timeout" gives "... could not be concluded (timeout)."; an empty one leaves out
    // the brackets as well.
    box->Body = std::string(FINISH_FAILED_TEXT) + (aReason.empty() ? std::string() : " (" + aReason + ")") +
                ".\nThe session stays open: press Finish to try again.";
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void SessionItemFinishPanelMediator::HandleCloseView()
{
    // Unwire reaches the callback through _View, so it runs before the view is destroyed.
    Unwire();
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

void SessionItemFinishPanelMediator::OnSessionFinishHandler(const std::shared_ptr<Session>& aSession)
{
    ShowConfirmationModal(aSession);
}

void SessionItemFinishPanelMediator::ShowConfirmationModal(const std::shared_ptr<Session>& aSession)
{
    // The box's answer carries no session, so it is kept here for SubmitSessionFinish.
    CurrentSession = aSession;
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = MESSAGE_BOX_ID;
    box->Mode = Buttons::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    box->Body = "Sure you want to conclude this review session?";
    box->ButtonLabels =
        std::map<std::uint32_t, std::string>{{Buttons::BUTTONS_NO, "Cancel"}, {Buttons::BUTTONS_YES, "Submit"}};
    // The answer may come after removal or destruction; the callback then ends before using this.
    std::weak_ptr<bool> alive = _alive;
    box->Callback = [this, alive](const std::string& aBoxId, std::uint32_t aResult) {
        if (const auto living = alive.lock(); living && *living)
            OnMessageBoxResultHandler(aBoxId, aResult);
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void SessionItemFinishPanelMediator::OnMessageBoxResultHandler(const std::string& aBoxId, std::uint32_t aResult)
{
    // An answer other than yes leaves the panel and its button as they are.
    if (aBoxId != MESSAGE_BOX_ID || aResult != MessageBoxBehavior::RESULT_YES)
        return;
    // The panel stays, its button off until the service has answered.
    SetFinishEnabled(false);
    // Sent after the button is off: a failure reported during the send turns it on again, and the
    // reverse order would undo that.
    SubmitSessionFinish();
}

void SessionItemFinishPanelMediator::SubmitSessionFinish()
{
    SendNotification(BikeloftReviewToolNotes::REQUEST_SESSION_FINISH, CurrentSession);
}

} // namespace ReviewTool

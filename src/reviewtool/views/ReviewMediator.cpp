/*
 * Opens and closes the review screen on view-change notes and passes its visibility on to other
 * listeners as notes. HandleShowView creates and wires the view, then hands it the current
 * session; HandleCloseView stores the review time, unwires and destroys the view.
 */
#include "src/reviewtool/views/ReviewMediator.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/views/ReviewBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ReviewTool {

ReviewMediator::ReviewMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
}

ReviewMediator::~ReviewMediator()
{
    // The view's callback captures a raw this, so it must be cleared before the mediator goes
    // away.
    Unwire();
}

void ReviewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(ViewNotes::CHANGE_VIEW,
            [this](const std::string& aView) {
                if (aView == "review")
                    HandleShowView();
                else
                    HandleCloseView();
            })
        .On(ViewNotes::CHANGE_REVIEW_UI_LIST_MODE_STATE, [this](const bool& aListMode) { ListModeState = aListMode; });
}

void ReviewMediator::Unwire()
{
    if (ReviewBehaviour* view = _View.Get())
        view->OnUIVisibilityChange = nullptr;
}

void ReviewMediator::HandleShowView()
{
    ReviewBehaviour* found = InstantiateView<ReviewBehaviour>();
    // The callback is set just once per view; showing the screen again while _View is held reuses
    // the existing wiring.
    if (found && !_View) {
        _View = Engine::Ref<ReviewBehaviour>(found);
        found->OnUIVisibilityChange = [this](bool aVisible) { OnUIVisibilityChange(aVisible); };
    }
    if (auto* client = Retrieve<ReviewManagementProxy>()) {
        if (ReviewBehaviour* view = _View.Get())
            view->SetData(client->GetCurrentSession());
        // The null item asks for no item to be selected, so an earlier selection does not carry
        // over into this showing.
        SendNotification(BikeloftReviewToolNotes::REQUEST_SELECT_SESSION_ITEM, std::shared_ptr<SessionItem>());
    } else if (ReviewBehaviour* view = _View.Get()) {
        view->SetData(nullptr);
    }
    // List mode is set before the report below, which sends it along. With a null session SetData
    // reports nothing, so that call is then the one report of visibility.
    ListModeState = true;
    OnUIVisibilityChange(true);
}

void ReviewMediator::HandleCloseView()
{
    // The time on the item shown last belongs to it, however the screen was left.
    if (_View) {
        if (auto* client = Retrieve<ReviewManagementProxy>()) {
            client->StoreCurrentItemReviewTime();
            client->StopReviewClock();
        }
    }
    // Unwiring reads _View, so it has to precede the Reset below.
    Unwire();
    if (ReviewBehaviour* view = _View.Get()) {
        Engine::Destroy(view);
        _View.Reset();
        SendNotification(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, false);
    }
    BaseViewMediator::HandleCloseView();
}

void ReviewMediator::OnUIVisibilityChange(bool aVisible)
{
    SendNotification(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, aVisible);
    // The list mode goes out just when the panels become visible, after the visibility note;
    // hiding them leaves ListModeState untouched for the next show.
    if (aVisible)
        SendNotification(ViewNotes::CHANGE_REVIEW_UI_LIST_MODE_STATE, ListModeState);
}

} // namespace ReviewTool

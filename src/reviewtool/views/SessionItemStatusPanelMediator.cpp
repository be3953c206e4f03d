#include "src/reviewtool/views/SessionItemStatusPanelMediator.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/views/SessionItemStatusPanelBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ReviewTool {

SessionItemStatusPanelMediator::SessionItemStatusPanelMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SiblingIndex = PANEL_SIBLING_INDEX;
}

SessionItemStatusPanelMediator::~SessionItemStatusPanelMediator()
{
    Unwire();
}

void SessionItemStatusPanelMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, [this](const bool& aVisible) { HandleViewState(aVisible); });
}

void SessionItemStatusPanelMediator::Unwire()
{
    if (SessionItemStatusPanelBehaviour* view = _View.Get())
        view->OnSessionItemStatusChanged = nullptr;
}

void SessionItemStatusPanelMediator::HandleShowView()
{
    SessionItemStatusPanelBehaviour* view = InstantiateView<SessionItemStatusPanelBehaviour>();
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

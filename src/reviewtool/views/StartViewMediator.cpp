#include "src/reviewtool/views/StartViewMediator.h"

#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/views/StartViewBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ReviewTool {

StartViewMediator::StartViewMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
}

void StartViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::CHANGE_VIEW, [this](const std::string& aView) { HandleViewChange(aView); });
}

void StartViewMediator::HandleViewChange(const std::string& aView)
{
    if (aView == "start")
        HandleShowView();
    else
        HandleCloseView();
}

void StartViewMediator::HandleShowView()
{
    StartViewBehaviour* view = InstantiateView<StartViewBehaviour>();
    if (!view || _View)
        return;
    _View = Engine::Ref<StartViewBehaviour>(view);
    view->EnableHomeBackground(true);
}

void StartViewMediator::HandleCloseView()
{
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

} // namespace ReviewTool

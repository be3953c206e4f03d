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
    InstantiateComponent();
    Engine::GameObject* object = GetViewObject();
    if (!object || _View)
        return;
    _View = Engine::Ref<StartViewBehaviour>(object->GetComponentInChildren<StartViewBehaviour>(true));
    if (StartViewBehaviour* view = _View.Get())
        view->EnableHomeBackground(true);
}

void StartViewMediator::HandleCloseView()
{
    if (StartViewBehaviour* view = _View.Get())
        Engine::Destroy(view);
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

void StartViewMediator::HandleViewState(bool aShow)
{
    if (aShow)
        HandleShowView();
    else
        HandleCloseView();
}

} // namespace ReviewTool

/*
 * Creates the start view when the view name becomes "start", closes it for any other name, and
 * turns the application state into the line shown on it. The two notes arrive independently: state
 * updates are remembered in _State even while no view exists, and a view that opens later reads
 * the text from there. ShowProgress is the meeting point of both paths.
 */
#include "src/reviewtool/views/StartViewMediator.h"

#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/state/AppStateVO.h"
#include "src/reviewtool/state/ApplicationState.h"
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
    aHandlers.On(ViewNotes::CHANGE_VIEW, [this](const std::string& aView) { HandleViewChange(aView); })
        .On(BikeloftReviewToolNotes::APPLICATION_STATE_UPDATED,
            [this](const std::shared_ptr<AppStateVO>& aState) { HandleStateUpdated(aState); });
}

void StartViewMediator::HandleStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    if (!aState)
        return;
    // Stored before the view is refreshed, because ProgressText reads _State and not the note.
    _State = aState->State;
    ShowProgress();
}

std::string StartViewMediator::ProgressText() const
{
    if (_State == ApplicationState::READY || _State == ApplicationState::LOAD_SETTINGS ||
        _State == ApplicationState::LOAD_LOCALIZATION)
        return Text("START_PREPARING");
    if (_State == ApplicationState::CHECK_LOGIN || _State == ApplicationState::LOGOUT)
        return Text("START_CHECKING_LOGIN");
    if (_State == ApplicationState::LOAD_DATA)
        return Text("START_LOADING_DATA");
    if (_State == ApplicationState::LOAD_MANIFEST)
        return Text("START_LOADING_CONTENT");
    // In any other state the empty text makes the view hide its progress line, which keeps the
    // line from staying up after the last loading state.
    return {};
}

void StartViewMediator::ShowProgress()
{
    if (StartViewBehaviour* view = _View.Get())
        view->ShowProgress(ProgressText());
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
    // The state note may have come before the view existed, so the line is filled from _State here
    // instead of waiting for the next note.
    ShowProgress();
}

void StartViewMediator::HandleCloseView()
{
    // The view goes first, while _View still refers to it; the base class then does its own
    // closing.
    DestroyView(_View);
    BaseViewMediator::HandleCloseView();
}

} // namespace ReviewTool

/*
 * Turns the background object on or off as the application state changes. States that arrive
 * before the product data are only remembered; HandleProductDataLoaded then opens the FirstInit
 * gate and replays the last one through HandleApplicationStateUpdated. The view reference is
 * filled by FindView, which may be called again until it succeeds.
 */
#include "src/shell/views/BackgroundViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shared/frame/BlockingBackgroundBehavior.h"

#include <array>
#include <string_view>

namespace Bikeloft {

BackgroundViewMediator::BackgroundViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

bool BackgroundViewMediator::HasOwnScene(const std::string& aState)
{
    static constexpr std::array<std::string_view, 6> SCENE_STATES{
        ApplicationState::HOME,          ApplicationState::CONFIGURATOR, ApplicationState::BIKE_SELECT,
        ApplicationState::BIKE_OVERVIEW, ApplicationState::PHOTO_STUDIO, ApplicationState::PHOTO_FILTERS};
    for (std::string_view state : SCENE_STATES) {
        if (aState == state) {
            return true;
        }
    }
    return false;
}

void BackgroundViewMediator::FindView()
{
    // Once found, the component is kept and later calls cost nothing.
    if (_View) {
        return;
    }
    if (Engine::GameObject* object = GetViewObject()) {
        _View = object->GetComponentInChildren<BlockingBackgroundBehavior>(true);
    }
}

void BackgroundViewMediator::HandleApplicationReady()
{
    BaseViewMediator::HandleApplicationReady();
    InstantiateComponent();
    FindView();
}

void BackgroundViewMediator::HandleProductDataLoaded()
{
    BaseViewMediator::HandleProductDataLoaded();
    if (!GetViewObject() || !_View) {
        return;
    }
    // The gate must open before the replay below, since HandleApplicationStateUpdated stops early
    // while FirstInit is false.
    FirstInit = true;
    if (CurrentState) {
        HandleApplicationStateUpdated(CurrentState);
    }
}

void BackgroundViewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    // Stored before the view check, so a state that comes before the view exists is still there to
    // replay.
    CurrentState = aState;
    Engine::GameObject* object = GetViewObject();
    if (!object) {
        return;
    }
    // Runs ahead of the FirstInit gate, so the drawing order is set on leaving INIT even if the
    // product data is still missing.
    if (aState->PreviousState && aState->PreviousState->State == ApplicationState::INIT) {
        // Behind every other view.
        object->GetTransform()->SetAsFirstSibling();
    }
    if (!FirstInit) {
        return;
    }
    FindView();
    object->SetActive(!HasOwnScene(aState->State));
    if (aState->State == ApplicationState::HOME && aState->SubState == ApplicationSubState::CITY_READY) {
        if (BlockingBackgroundBehavior* view = _View.Get()) {
            view->EnableHomeBackground(false);
        }
    }
}

} // namespace Bikeloft

/*
 * Turns application notes into camera target notes and into settings on the main camera's motion
 * behaviour. A state change picks a view name, whose preset is looked up and sent, and on several
 * screens it also clears the list modes. The list, menu and part type handlers write straight to
 * the behaviour, which they fetch through GetCamera, and do nothing when there is none. They share
 * that kept reference, and the menu handler also remembers whether the behaviour was enabled
 * before the menu opened.
 */
#include "src/garage/BikeloftCameraMediator.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/garage/BikeloftCameraViewState.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/toolkit/input/DPIUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"

#include <any>

using Bikeloft::ApplicationState;

BikeloftCameraMediator::BikeloftCameraMediator() : Mvc::Mediator(NAME)
{}

void BikeloftCameraMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(BikeloftNotes::APPLICATION_STATE_UPDATED, &BikeloftCameraMediator::HandleApplicationStateUpdated)
        .On(BikeloftNotes::SELECTED_PARTTYPES_UPDATED, &BikeloftCameraMediator::HandleSelectedPartTypes)
        .On(BikeloftNotes::MENU_STATE_UPDATED, &BikeloftCameraMediator::HandleMenuStateChanged)
        .On(BikeloftNotes::CONFIGURATOR_LIST_MODE_TOGGLE,
            [this](const bool& aOn) { HandleConfigListModeToggle(aOn, false); })
        .On(BikeloftNotes::CONFIGURATOR_2DCARD_MODE_TOGGLE,
            [this](const bool& aOn) { HandleConfigListModeToggle(aOn, true); })
        .On(BikeloftNotes::BIKE_KEY_FEATURES_LIST_MODE_TOGGLE,
            &BikeloftCameraMediator::HandleBikeKeyFeaturesListModeToggle);
}

CameraMotionBehavior* BikeloftCameraMediator::GetCamera()
{
    if (CameraMotionBehavior* kept = _Camera.Get()) {
        return kept;
    }
    Render::Camera* main = Render::Camera::GetMain();
    CameraMotionBehavior* camera = main ? main->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr;
    // A null result is not final: with nothing kept, the next call looks for the main camera
    // again.
    _Camera = Engine::Ref<CameraMotionBehavior>(camera);
    return camera;
}

void BikeloftCameraMediator::HandleApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState)
{
    if (!aState) {
        return;
    }
    const std::string& state = aState->State;
    const bool fromConfigurator =
        aState->PreviousState && aState->PreviousState->State == ApplicationState::CONFIGURATOR;
    if (state == ApplicationState::BIKE_SELECT) {
        SendView(BikeloftCameraViewState::VIEW_BIKESELECTION);
        ResetListModes();
    } else if (state == ApplicationState::CONFIGURATOR) {
        // Coming back from a sub-state such as the dealer form to the default one keeps the
        // present framing, because the previous state was already the configurator. Entering from
        // bike selection sends the view. A sub-state other than the default sends none and only
        // ends the list modes.
        if (aState->SubState != Bikeloft::ApplicationSubState::DEFAULT) {
            ResetListModes();
        } else if (!fromConfigurator) {
            SendView(BikeloftCameraViewState::VIEW_CONFIGURATOR);
        }
    } else if (state == ApplicationState::BIKE_LOFT) {
        SendView(BikeloftCameraViewState::VIEW_BIKELOFT);
    } else if (state == ApplicationState::BIKE_OVERVIEW) {
        SendView(BikeloftCameraViewState::VIEW_BIKE_OVERVIEW);
        ResetListModes();
    } else if (state == ApplicationState::PHOTO_STUDIO) {
        ResetListModes();
    }
}

void BikeloftCameraMediator::SendView(const char* aView)
{
    // Recorded before the lookup, so it names the requested view even when a null target goes out.
    _lastView = aView;
    const auto* cameras = GetFacade() ? GetFacade()->Retrieve<CameraDataProxy>() : nullptr;
    // Sent even without a preset: the camera mediator ignores an empty target.
    SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, cameras ? cameras->GetTargetByView(aView) : nullptr);
}

void BikeloftCameraMediator::ResetListModes()
{
    // Both calls are needed, as only the first clears is2DCardMode. The second runs last, so the
    // offset left behind is the one for the narrower key-features list.
    HandleConfigListModeToggle(false, false);
    HandleBikeKeyFeaturesListModeToggle(false);
}

float BikeloftCameraMediator::ListModeOffset(float aScreenWidth, float aMenuWidth, float aScale)
{
    // The ratio of the full width to the width left beside the menu, less one. On 1920 pixels at
    // scale 1, a menu of 500 units gives 1920 / 1420 - 1, about 0.35; no menu gives 0. The scaled
    // menu must be narrower than the screen, or the divisor reaches zero or turns negative.
    return aScreenWidth / (aScreenWidth - aMenuWidth * aScale) - 1.0f;
}

void BikeloftCameraMediator::HandleConfigListModeToggle(bool aOn, bool a2DCard)
{
    CameraMotionBehavior* camera = GetCamera();
    if (!camera) {
        return;
    }
    camera->cameraPositionOffsetListMode =
        ListModeOffset(static_cast<float>(Engine::Screen::GetWidth()), MENU_WIDTH, DPIUtility::UIScale());
    camera->isListMode = aOn && !a2DCard;
    camera->is2DCardMode = a2DCard;
}

void BikeloftCameraMediator::HandleBikeKeyFeaturesListModeToggle(bool aOn)
{
    CameraMotionBehavior* camera = GetCamera();
    if (!camera) {
        return;
    }
    // The key-features list covers a fifth of the menu width.
    camera->cameraPositionOffsetListMode =
        ListModeOffset(static_cast<float>(Engine::Screen::GetWidth()), 0.2f * MENU_WIDTH, DPIUtility::UIScale());
    camera->isListMode = aOn;
}

void BikeloftCameraMediator::HandleMenuStateChanged(MenuState aState)
{
    CameraMotionBehavior* camera = GetCamera();
    if (!camera) {
        return;
    }
    if (aState != MenuState::Close) {
        // Only the first opening note records the state. A second one, from switching between
        // menus, would find the camera already disabled, store 0 and leave it disabled after
        // closing.
        if (_menuState == -1) {
            _menuState = camera->IsEnabled() ? 1 : 0;
            camera->SetEnabled(false);
        }
        return;
    }
    camera->SetEnabled(_menuState == 1);
    _menuState = -1;
}

void BikeloftCameraMediator::HandleSelectedPartTypes(const std::vector<std::string>& aPartTypes)
{
    if (CameraMotionBehavior* camera = GetCamera()) {
        // Replaces the earlier selection as a whole. Without a camera the selection is dropped,
        // not kept for a later one.
        camera->CurrentPartTypes.assign(aPartTypes.begin(), aPartTypes.end());
    }
}

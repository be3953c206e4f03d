/*
 * Lets the garage code reach the application proxy, the main camera's motion component and new
 * state objects through small inline helpers, which keep no state of their own and pass a failed
 * lookup on as null.
 */
#pragma once

#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/core/ApplicationProxy.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

#include <memory>
#include <string>

// What the garage screen's parts share: box ids and kinds, states, the orbit camera.
namespace GarageView {

using Box = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
using Action = SaveConfigurationParams::SAVE_ACTION;
using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

inline constexpr const char* BOX_ASSETS = "assets_not_downloaded";
inline constexpr const char* BOX_SECOND_BIKE = "second_bike_not_logged_in";

// The result is null for a null facade, for an unregistered proxy and for one of another type, so
// callers test it before use.
inline std::shared_ptr<ApplicationProxy> GetApplication(const Mvc::Facade* aFacade)
{
    return aFacade ? std::dynamic_pointer_cast<ApplicationProxy>(aFacade->RetrieveProxy(ApplicationProxy::NAME))
                   : nullptr;
}

// The pointer is borrowed from the camera's game object; without a main camera it is null.
inline CameraMotionBehavior* MainOrbitCamera()
{
    Render::Camera* main = Render::Camera::GetMain();
    return main ? main->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr;
}

inline std::shared_ptr<AppStateVO> State(const char* aState, const char* aSubState)
{
    return std::make_shared<AppStateVO>(aState, aSubState);
}

} // namespace GarageView

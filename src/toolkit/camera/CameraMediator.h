#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Mediator.h"
#include "src/toolkit/camera/CameraTargetTable.h"

#include <memory>
#include <string>
#include <vector>

class CameraMotionBehavior;
class CameraTargetVO;

// Connects the bus to the orbit camera of the current main camera: camera
// targets (with or without keeping the present view) and the ignore-input
// flag of views that cover the scene.
class CameraMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "CameraMediator";

    CameraMediator();

    // The orbit camera on the main camera, looked up again once the cached
    // one is gone; null when there is none.
    CameraMotionBehavior* GetCamera();

    static CameraTargetTable ConvertTarget(const CameraTargetVO& aTarget);

    void HandleCameraTargetChanged(const std::shared_ptr<CameraTargetVO>& aTarget, bool aKeepCurrentView);
    void HandleCameraIgnore(bool aIgnore);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    Engine::Ref<CameraMotionBehavior> _Camera;
};

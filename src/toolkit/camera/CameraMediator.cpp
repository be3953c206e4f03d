/*
 * Turns camera notes from the bus into calls on the CameraMotionBehavior of the main camera. Both
 * target notes end in HandleCameraTargetChanged and differ in one flag, which says whether the
 * present view is kept. GetCamera finds the receiver for each note, and without one the note is
 * dropped.
 */
#include "src/toolkit/camera/CameraMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

#include <algorithm>

CameraMediator::CameraMediator() : Mvc::Mediator(NAME)
{}

void CameraMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(CoreNotes::CAMERA_TARGET_CHANGE,
            [this](const std::shared_ptr<CameraTargetVO>& aTarget) { HandleCameraTargetChanged(aTarget, false); })
        .On(CoreNotes::CAMERA_TARGET_CHANGE_LIMITS,
            [this](const std::shared_ptr<CameraTargetVO>& aTarget) { HandleCameraTargetChanged(aTarget, true); })
        // Heard, but the camera has nothing to do with new presets until a target follows.
        .On(CoreNotes::CAMERA_DATA_LOADED, [] {})
        .On(CoreNotes::CAMERA_IGNORE_INPUT, &CameraMediator::HandleCameraIgnore);
}

CameraMotionBehavior* CameraMediator::GetCamera()
{
    // The cached camera is returned as long as it exists, without asking again which camera is the
    // main one.
    if (CameraMotionBehavior* cached = _Camera.Get()) {
        return cached;
    }
    Render::Camera* main = Render::Camera::GetMain();
    CameraMotionBehavior* camera = main ? main->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr;
    _Camera = Engine::Ref<CameraMotionBehavior>(camera);
    return camera;
}

CameraTargetTable CameraMediator::ConvertTarget(const CameraTargetVO& aTarget)
{
    CameraTargetTable table;
    table.CameraPosition = aTarget.CameraPosition;
    table.Attitude = aTarget.Attitude;
    table.RotXLimits = aTarget.RotXLimits;
    table.RotYLimits = aTarget.RotYLimits;
    table.Zoom = aTarget.Zoom;
    table.ZoomLimits = aTarget.ZoomLimits;
    table.IsLocked = aTarget.IsLocked;
    return table;
}

void CameraMediator::HandleCameraTargetChanged(const std::shared_ptr<CameraTargetVO>& aTarget, bool aKeepCurrentView)
{
    if (!aTarget) {
        return;
    }
    CameraMotionBehavior* camera = GetCamera();
    if (!camera) {
        return;
    }
    // A target also switches on a camera that was disabled, before the values are handed over.
    camera->SetEnabled(true);
    CameraTargetTable table = ConvertTarget(*aTarget);
    if (aKeepCurrentView) {
        // The present distance already holds the camera's distance offset,
        // which the camera takes off the zoom once more: add it back here.
        const float present = std::min(std::max(camera->distance, table.ZoomLimits.x), table.ZoomLimits.y);
        // With a distance of 4, an offset z of 0.5 and limits of 1 to 10, Zoom becomes 4.5 and
        // SetCameraTarget takes 0.5 off again, so the distance stays 4. The pivot and the limits
        // still come from the new target.
        table.Zoom = present + camera->z;
        table.Attitude = {camera->x, camera->y, camera->z};
    }
    camera->SetCameraTarget(table);
}

void CameraMediator::HandleCameraIgnore(bool aIgnore)
{
    if (CameraMotionBehavior* camera = GetCamera()) {
        camera->SetIgnoreInput(aIgnore);
    }
}

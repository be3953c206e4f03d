/*
 * Turns one camera-target request into a look-up on the camera proxy and sends the target it finds
 * back over the bus. The notification's name picks the look-up and the body supplies its keys.
 * When the look-up gives nothing, the request ends with a log line and no answer is sent.
 */
#include "src/catalogue/CameraTargetCommand.h"

#include "platform/mvc/Facade.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetParams.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <memory>

void CameraTargetCommand::Execute(const std::shared_ptr<CameraTargetParams>& aParams)
{
    // A request without a body runs with empty keys and no limit reset, so the default-camera
    // request needs no parameters.
    const CameraTargetParams params = aParams ? *aParams : CameraTargetParams{};
    const auto* cameraData = Retrieve<CameraDataProxy>();
    if (!cameraData) {
        return;
    }
    const std::string& name = GetNotification().GetName();
    AppLogger::Log("CameraTargetCommand -> " + name);

    std::shared_ptr<CameraTargetVO> target;
    if (name == CoreNotes::REQUEST_CAMERA_TARGET_BY_VIEW) {
        target = cameraData->GetTargetByView(params.View, params.ModelCode);
    } else if (name == CoreNotes::REQUEST_CAMERA_TARGET_BY_CAT_TYPE) {
        target = cameraData->GetTargetByCategoryType(params.CategoryTypes, params.ModelCode);
    } else if (name == CoreNotes::REQUEST_CAMERA_TARGET_BY_PART_TYPE) {
        target = cameraData->GetTargetByPartType(params.PartTypes, params.ModelCode);
    } else if (name == CoreNotes::REQUEST_CAMERA_TARGET_BY_PRESET_ID) {
        target = cameraData->GetTargetByPresetID(params.PresetID, params.ModelCode);
    } else if (name == CoreNotes::REQUEST_DEFAULT_CAMERA_TARGET) {
        target = cameraData->GetDefaultCameraTarget();
    }
    // A notification name that matches none of the branches ends here too, since the target starts
    // out null.
    if (!target) {
        AppLogger::Log(NO_TARGET_MESSAGE + name);
        return;
    }
    SendNotification(
        params.ResetCameraLimits ? CoreNotes::CAMERA_TARGET_CHANGE_LIMITS : CoreNotes::CAMERA_TARGET_CHANGE, target);
}

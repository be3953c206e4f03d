/*
 * Turns the number lists stored with an item into a camera target, optionally with the limits of
 * the content's default target in place of the item's own.
 */
#include "src/reviewtool/records/SessionItemDataCameraVO.h"

#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetVO.h"

std::shared_ptr<CameraTargetVO> SessionItemDataCameraVO::GetCameraTarget(const CameraTargetVO* aContentLimits) const
{
    // The sizes are checked before any element is read. The item's own limits must be complete
    // even when aContentLimits would replace them: an empty zoomLimits gives null either way.
    if (position.size() != 3 || attitude.size() != 3 || rotXLimits.size() != 2 || rotYLimits.size() != 2 ||
        zoomLimits.size() != 2)
        return nullptr;
    auto target = std::make_shared<CameraTargetVO>();
    target->CameraPosition = {position[0], position[1], position[2]};
    target->Attitude = {attitude[0], attitude[1], attitude[2]};
    target->RotXLimits = {rotXLimits[0], rotXLimits[1]};
    target->RotYLimits = {rotYLimits[0], rotYLimits[1]};
    target->ZoomLimits = {zoomLimits[0], zoomLimits[1]};
    target->Zoom = zoom;
    target->IsLocked = locked;
    // Only the three limits are replaced; position, attitude, zoom and lock stay the item's.
    if (aContentLimits) {
        target->RotXLimits = aContentLimits->RotXLimits;
        target->RotYLimits = aContentLimits->RotYLimits;
        target->ZoomLimits = aContentLimits->ZoomLimits;
    }
    return target;
}

std::shared_ptr<CameraTargetVO> ContentCameraLimits(const CameraDataProxy* aCameraData)
{
    return aCameraData ? aCameraData->GetDefaultCameraTarget() : nullptr;
}

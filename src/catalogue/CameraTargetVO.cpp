/*
 * Builds, copies and prints camera targets. Clone goes through the seven-argument constructor, so
 * a field that constructor does not take, such as Fov, is back at its default in the copy.
 */
#include "src/catalogue/CameraTargetVO.h"

#include <cstdio>

CameraTargetVO::CameraTargetVO(glm::vec3 aCameraPosition, glm::vec3 aAttitude, float aZoom, glm::vec2 aRotXLimits,
                               glm::vec2 aRotYLimits, glm::vec2 aZoomLimits, bool aIsLocked)
    : CameraPosition(aCameraPosition), Attitude(aAttitude), Zoom(aZoom), ZoomLimits(aZoomLimits),
      RotXLimits(aRotXLimits), RotYLimits(aRotYLimits), IsLocked(aIsLocked)
{}

std::shared_ptr<CameraTargetVO> CameraTargetVO::Clone() const
{
    return std::make_shared<CameraTargetVO>(CameraPosition, Attitude, Zoom, RotXLimits, RotYLimits, ZoomLimits,
                                            IsLocked);
}

std::string CameraTargetVO::ToString() const
{
    char text[256];
    // snprintf cuts the text to fit the buffer, terminator included; the limits are left out.
    std::snprintf(text, sizeof text, "CameraTargetVO(position %g,%g,%g attitude %g,%g,%g zoom %g%s)", CameraPosition.x,
                  CameraPosition.y, CameraPosition.z, Attitude.x, Attitude.y, Attitude.z, Zoom,
                  IsLocked ? " locked" : "");
    return text;
}

/*
 * Fills a switch request by moving the strings in, and prints it as segment, scene and model code.
 */
#include "src/assets/preload/SwitchSceneVO.h"

#include <utility>

SwitchSceneVO::SwitchSceneVO(Segments aSegment, std::string aSceneName, std::string aModelCode)
    : Segment(aSegment), SceneName(std::move(aSceneName)), ModelCode(std::move(aModelCode))
{}

std::string SwitchSceneVO::ToString() const
{
    return SegmentTables::EnumName(Segment) + " " + SceneName + " " + ModelCode;
}

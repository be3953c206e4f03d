#pragma once

#include "src/catalogue/Segments.h"

#include <string>

// A request to show one loaded segment scene and hide the others, for the
// model whose pictures the scene should show.
class SwitchSceneVO {
public:
    SwitchSceneVO() = default;
    SwitchSceneVO(Segments aSegment, std::string aSceneName, std::string aModelCode);

    Segments Segment = Segments::NONE;
    std::string SceneName;
    std::string ModelCode;

    std::string ToString() const;
};

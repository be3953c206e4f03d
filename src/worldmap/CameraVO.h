#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>
#include <utility>
#include <vector>

// The world map's named camera positions, in the order they were added (the
// child order of the city's "Cameras"), and the one the camera flew to last.
class CameraVO {
public:
    std::string currentPosition;
    int currentPositionIndex = 0;
    std::vector<std::pair<std::string, Engine::Ref<Engine::GameObject>>> positions;
};

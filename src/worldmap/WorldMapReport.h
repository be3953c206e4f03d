#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Mvc {
class Facade;
}

// The world map's part of `bikeloft --dump-state` and of a script's dump:
// DataProxy's record, the loaded scenes and the active one, fog, sky box,
// the blackout's alpha (null without a layer), the camera's position, the
// camera rig, the area title and the segment buttons.
class WorldMapReport {
public:
    static nlohmann::json Describe(const Mvc::Facade& aFacade);
};
